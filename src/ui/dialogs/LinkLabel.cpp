// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/LinkLabel.h"

#include "common/AccessibleInterface.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// Presents the label to assistive tools with the Link role and a press action that opens it.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(LinkLabel *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        // The address is the name; the tooltip, which says what opening it does, the description.
        if (kind == QAccessible::Name)
            return static_cast<LinkLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        // The press action is listed first, ahead of whatever actions the base class offers.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        // The press action emits the same Activated signal as the keyboard and the mouse; any
        // other action goes to the base class.
        if (name == pressAction())
            Q_EMIT static_cast<LinkLabel *>(widget())->Activated();
        else
            QAccessibleWidget::doAction(name);
    }
};

} // namespace

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
    UseAccessibleInterface<LinkLabel, LinkAccessible>();
    // Plain text shows every character of the address as it is, without rich-text interpretation.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label neither selects text nor opens links itself, so presses reach mousePressEvent.
    setTextInteractionFlags(Qt::NoTextInteraction);
    // Tab reaches it; a press opens the link rather than taking the focus.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key opens the link only once, but repeats are accepted as well, so Return never
        // reaches the dialog's default button.
        if (!event->isAutoRepeat())
            Q_EMIT Activated();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    // The base handler runs for every button; only the left one activates the link.
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT Activated();
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Where the keyboard is: the style's focus frame around the text.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // The focus frame follows the text's bounds under the label's alignment, widened by a pixel on
    // each side and clipped to the widget.
    const QRect text = fontMetrics().boundingRect(contentsRect(), int(alignment()), this->text());
    option.rect = text.adjusted(-1, 0, 1, 0).intersected(rect());
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
