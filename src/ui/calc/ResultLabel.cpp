// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ResultLabel.h"

#include "common/AccessibleInterface.h"
#include "common/ScaledFont.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

// What a screen reader sees of a result: its text as the name, the description the window gives
// it, and one action that copies it.
class ResultAccessible : public QAccessibleWidget
{
public:
    explicit ResultAccessible(ResultLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QString text(QAccessible::Text kind) const override
    {
        // What is read is what is shown, also while the result is empty.
        if (kind == QAccessible::Name)
            return Label()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.readOnly = true; // a label, like the window's other labels
        return shown;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    QString localizedActionDescription(const QString &name) const override
    {
        if (name == pressAction())
            return ResultLabel::tr("Copies the number to the clipboard");
        return QAccessibleWidget::localizedActionDescription(name);
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction())
            Q_EMIT Label()->CopyRequested();
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name != pressAction() || Label()->CopyShortcut().isEmpty())
            return {};
        return {Label()->CopyShortcut().toString(QKeySequence::NativeText)};
    }

private:
    ResultLabel *Label() const { return static_cast<ResultLabel *>(widget()); }
};

} // namespace

ResultLabel::ResultLabel(QWidget *parent) : QLabel(parent)
{
    UseAccessibleInterface<ResultLabel, ResultAccessible>();
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setCursor(Qt::PointingHandCursor);
    connect(this, &ResultLabel::CopyRequested, this, &ResultLabel::CopyTo);
}

void ResultLabel::SetResult(const QString &sign, const QString &number)
{
    m_number = number;
    setText(sign + u' ' + number);
}

void ResultLabel::ClearResult()
{
    m_number.clear();
    clear();
}

void ResultLabel::CopyTo()
{
    if (!m_number.isEmpty())
        QGuiApplication::clipboard()->setText(m_number);
}

void ResultLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    Q_EMIT CopyRequested();
}

void ResultLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the second press of a double click as a double-click event; it is a press all
    // the same.
    QLabel::mouseDoubleClickEvent(event);
    Q_EMIT CopyRequested();
}

void ResultLabel::SetCopyShortcut(const QKeySequence &keys)
{
    if (m_copy == nullptr) {
        m_copy = new QAction(this);
        m_copy->setShortcutContext(Qt::WindowShortcut);
        connect(m_copy, &QAction::triggered, this, &ResultLabel::CopyRequested);
        addAction(m_copy);
    }
    m_copy->setShortcut(keys);
}

QKeySequence ResultLabel::CopyShortcut() const
{
    return m_copy != nullptr ? m_copy->shortcut() : QKeySequence();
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
