// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ResultLabel.h"

#include "common/ScaledFont.h"

#include <QPainter>
#include <QStyle>

ResultLabel::ResultLabel(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

QFont ResultLabel::FittedFont() const
{
    QFont fitted = font();
    const int available = contentsRect().width();
    int needed = QFontMetrics(fitted).horizontalAdvance(text());
    // Shrink in small steps, down to a tenth at most; a font's width does not scale exactly with
    // its size.
    for (qreal factor = 1.0; needed > available && factor > 0.1;) {
        factor *= qMax<qreal>(0.5, 0.97 * available / needed);
        fitted = ScaledFont(font(), factor);
        needed = QFontMetrics(fitted).horizontalAdvance(text());
    }
    return fitted;
}

void ResultLabel::paintEvent(QPaintEvent *event)
{
    const QFont fitted = FittedFont();
    if (fitted == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(fitted);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                          text(), foregroundRole());
}
