// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QLabel>

class QAction;

// A single-line, right-aligned result. A number wider than the label is drawn in a smaller font
// instead of being cut: a right-aligned QLabel clips on the left, which would show a plainly wrong
// number. text() always holds the whole result, so copying it is exact.
// A screen reader reads the result as shown, with the accessible description saying which result
// it is, and finds a "Press" action on it that asks for the copy, as the copy shortcut does. The
// label itself never takes the keyboard focus.
class ResultLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ResultLabel(QWidget *parent = nullptr);

    // The font the current text is drawn in: the label's own, or a smaller one that fits.
    QFont FittedFont() const;

    // A key that asks for the copy while the label's window is active.
    void SetCopyShortcut(const QKeySequence &keys);
    QKeySequence CopyShortcut() const;

Q_SIGNALS:
    // The copy shortcut or a screen reader's action asks for this result to be copied.
    void CopyRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QAction *m_copy = nullptr;
};
