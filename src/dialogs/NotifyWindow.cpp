// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/NotifyWindow.h"

#include "app/ProductInfo.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

NotifyWindow::NotifyWindow(QWidget *parent) : OneShotDialog(parent)
{
    Layout();
    CreateControls();
    Event_Open();
}

void NotifyWindow::Layout()
{
    // No close button: the message has to be acknowledged with OK.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(387, 146);
    setWindowTitle(QStringLiteral("Untitled"));
}

void NotifyWindow::CreateControls()
{
    CreateControls0();
}

void NotifyWindow::CreateControls0()
{
    m_btnOk = new QPushButton(QStringLiteral("OK"), this);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnOk->setGeometry(287, 106, 80, 20);
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &NotifyWindow::btnOk_Action);

    m_stMsg = new QLabel(QStringLiteral("Message"), this);
    m_stMsg->setObjectName(QStringLiteral("stMsg"));
    m_stMsg->setGeometry(80, 14, 287, 80);
    // A fixed size keeps a long message from growing the label: what does not fit is cut off.
    m_stMsg->setFixedSize(287, 80);
    // Messages carry file paths and error codes, never markup.
    m_stMsg->setTextFormat(Qt::PlainText);
    m_stMsg->setWordWrap(true);
    m_stMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text is clipped at the bottom of the label's contents; ending them after the last line
    // that fits whole keeps a cut-off message from showing half a line.
    const QFontMetrics metrics(m_stMsg->font());
    const int wholeLines =
        1 + std::max(0, m_stMsg->height() - metrics.height()) / metrics.lineSpacing();
    const int shown = (wholeLines - 1) * metrics.lineSpacing() + metrics.height();
    m_stMsg->setContentsMargins(0, 0, 0, std::max(0, m_stMsg->height() - shown));

    m_Canvas1 = new QLabel(this);
    m_Canvas1->setObjectName(QStringLiteral("Canvas1"));
    m_Canvas1->setGeometry(20, 14, 48, 48);
    m_Canvas1->setFocusPolicy(Qt::NoFocus);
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

void NotifyWindow::btnOk_Action()
{
    close();
}

void NotifyWindow::Event_Open()
{
    setWindowTitle(ProductInfo::kProgramName);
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

class NotifyWindow *NotifyWindow()
{
    // A closed window lingers until its deferred deletion; it must never be handed out again.
    static QPointer<class NotifyWindow> s_open;
    if (s_open.isNull() || s_open->IsClosed())
        s_open = new class NotifyWindow;
    return s_open;
}
