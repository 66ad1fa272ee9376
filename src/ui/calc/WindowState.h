// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QLineEdit;
class QWidget;

// The calculator window's remembered state: its position and its two inputs, kept in the
// preferences file between runs. The window is placed and the fields are filled once, when it
// opens; after that every real change (the person typing, pasting or moving the window) reaches
// the disk about a second later, however long the typing goes on, at once when the window loses
// activation with a change pending, and when the window closes. All four values go in one
// rewrite, and a save of what is already stored writes nothing.
class WindowState : public QObject
{
    Q_OBJECT
public:
    WindowState(QWidget *window, QLineEdit *percent, QLineEdit *value);

    // Places the window and fills the fields from the file. Runs once; later calls do nothing.
    void Restore();
    // Writes the state now, wherever a save soon stands.
    void SaveNow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Puts the window where the stored position says, or centres it on an axis without a usable
    // one; the window must have its final size.
    void SetWindowPos(const QString &storedX, const QString &storedY);
    // Asks for a save about a second from the first change not yet on disk. Later changes do not
    // push it back, so steady typing is saved every second rather than never.
    void SaveSoon();

    QWidget *m_window;
    QLineEdit *m_percent;
    QLineEdit *m_value;
    QTimer m_pendingSave;
    // Where the window was put or last saved: a move elsewhere is a change worth saving, the
    // placement itself (the window being shown where it was put) is not.
    QPoint m_knownPos;
    bool m_restored = false;
    bool m_closed = false;
};
