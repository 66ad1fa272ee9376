// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/NotifyWindow.h"

#include "common/AccessibleInterface.h"
#include "common/Controls.h"
#include "common/SingleInstance.h"
#include "dialogs/Pictures.h"
#include "product/ProductInfo.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// A screen reader meets the message window as an alert and reads the message with it.
class NotifyAccessible : public QAccessibleWidget
{
public:
    explicit NotifyAccessible(NotifyWindow *window)
        : QAccessibleWidget(window, QAccessible::AlertMessage)
    {}

    QString text(QAccessible::Text kind) const override
    {
        const QLabel *message = widget()->findChild<QLabel *>(QStringLiteral("stMsg"));
        if (kind == QAccessible::Description && message != nullptr)
            return message->text();
        return QAccessibleWidget::text(kind);
    }
};

} // namespace

NotifyWindow::NotifyWindow(QWidget *parent) : OneShotDialog(parent)
{
    UseAccessibleInterface<NotifyWindow, NotifyAccessible>();
    // No close button: the message has to be acknowledged with OK.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(387, 146);
    setWindowTitle(ProductInfo::kProgramName);
    CreateControls();
}

void NotifyWindow::CreateControls()
{
    m_btnOk = MakeButton(this, QLatin1StringView("btnOk"), {287, 106, 80, 20}, tr("OK"));
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &NotifyWindow::close);

    // Messages carry file paths and error codes, never markup.
    m_stMsg = MakeLabel(this, QLatin1StringView("stMsg"), {80, 14, 287, 80}, QString());
    // A fixed size keeps a long message from growing the label: what does not fit is cut off.
    m_stMsg->setFixedSize(287, 80);
    m_stMsg->setWordWrap(true);
    m_stMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text is clipped at the bottom of the label's contents; ending them after the last line
    // that fits whole keeps a cut-off message from showing half a line.
    const QFontMetrics metrics(m_stMsg->font());
    const int wholeLines =
        1 + std::max(0, m_stMsg->height() - metrics.height()) / metrics.lineSpacing();
    const int shown = (wholeLines - 1) * metrics.lineSpacing() + metrics.height();
    m_stMsg->setContentsMargins(0, 0, 0, std::max(0, m_stMsg->height() - shown));

    m_Canvas1 = MakeControl<QLabel>(this, QLatin1StringView("Canvas1"), {20, 14, 48, 48});
    m_Canvas1->setFocusPolicy(Qt::NoFocus);
}

void NotifyWindow::ShowMessage(const QString &message)
{
    // A picture that could not be read leaves the canvas empty; the message still shows.
    m_Canvas1->setPixmap(alert48());
    m_stMsg->setText(message);
    ShowModal();
}

void NotifyWindow::ShowModal()
{
    if (!isVisible()) {
        setWindowModality(Qt::ApplicationModal);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void NotifyWindow::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button, so Escape must not dismiss the message the way QDialog would.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

NotifyWindow *NotifyWindow::Instance()
{
    static SingleInstance<NotifyWindow> instance;
    return instance.Get([] { return new NotifyWindow; });
}
