// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QLabel>

class QAction;

// One result: a sign piece ("=", "+" or "-") and the number, shown right-aligned on one line as
// "= 21.00". It copies its number to the clipboard, exactly as shown and without the sign piece,
// on any press (whatever the button, the second press of a double click included), on its copy
// shortcut and on a screen reader's "Press" action. A number wider than the label is drawn in a
// smaller font instead of being cut: a right-aligned QLabel clips on the left, which would show a
// plainly wrong number. The label never takes the keyboard focus.
class ResultLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ResultLabel(QWidget *parent = nullptr);

    void SetResult(const QString &sign, const QString &number);
    void ClearResult();
    // The number as shown, without its sign piece; empty while there is no result.
    QString Number() const { return m_number; }

    // The font the current text is drawn in: the label's own, or a smaller one that fits.
    QFont FittedFont() const;

    // A key that asks for the copy while the label's window is active.
    void SetCopyShortcut(const QKeySequence &keys);
    QKeySequence CopyShortcut() const;

Q_SIGNALS:
    // A press, the copy shortcut or a screen reader's action asks for the number to be copied.
    void CopyRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    // Puts the number on the clipboard; nothing while there is no result.
    void CopyTo();

private:
    QString m_number;
    QAction *m_copy = nullptr;
};
