// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A single-line, right-aligned result. A number wider than the label is drawn in a smaller font
// instead of being cut: a right-aligned QLabel clips on the left, which would show a plainly wrong
// number. text() always holds the whole result, so copying it is exact.
class ResultLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ResultLabel(QWidget *parent = nullptr);

    // The font the current text is drawn in: the label's own, or a smaller one that fits.
    QFont FittedFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
