// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClippedTexts.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {
// Builds one report line, the widget's objectName, its text in quotes, then the reason, so a
// failed check says which control clipped and what it showed.
QString Describe(const QWidget *widget, const QString &text, const char *why)
{
    return widget->objectName() + QStringLiteral(": \"") + text + QStringLiteral("\" ")
           + QLatin1String(why);
}
} // namespace

QString ClippedText(const QLabel *label)
{
    // The room inside the label's frame and margins; the window test uses the label's full size
    // instead.
    const QRect room = label->contentsRect();
    // The label's rectangle in window coordinates: a label partly off the window is reported
    // before its text is even measured.
    const QRect inWindow(label->mapTo(label->window(), QPoint(0, 0)), label->size());
    if (!label->window()->rect().contains(inWindow))
        return Describe(label, label->text(), "reaches beyond its window");
    // A wrapping label is judged only by the height its text needs at the current width, since it
    // never runs wide.
    if (label->wordWrap()) {
        if (label->heightForWidth(label->width()) > label->height())
            return Describe(label, label->text(), "needs more lines than fit");
        return QString();
    }
    const QFontMetricsF metrics(label->font());
    if (metrics.horizontalAdvance(label->text()) > room.width())
        return Describe(label, label->text(), "is wider than the label");
    if (metrics.height() > room.height())
        return Describe(label, label->text(), "is taller than the label");
    return QString();
}

QString ClippedText(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // The room the style leaves for the caption inside the bevel and padding, narrower than the
    // button itself.
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetricsF metrics(button->font());
    if (metrics.horizontalAdvance(button->text()) > room.width())
        return Describe(button, button->text(), "is wider than the button");
    // The caption's height is compared with the whole button, not with the contents rectangle.
    if (metrics.height() > button->height())
        return Describe(button, button->text(), "is taller than the button");
    return QString();
}

QStringList ClippedTexts(const QWidget *window)
{
    QStringList clipped;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // Empty or hidden labels are skipped; every button is measured whatever its text or
        // visibility.
        if (!label->text().isEmpty() && label->isVisibleTo(window))
            clipped << ClippedText(label);
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>())
        clipped << ClippedText(button);
    // Each check gives an empty text when nothing is cut off, so removing those leaves only the
    // reports.
    clipped.removeAll(QString());
    return clipped;
}
