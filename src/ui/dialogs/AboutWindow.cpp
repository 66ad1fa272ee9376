// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AboutWindow.h"

#include "common/Appearance.h"
#include "common/Controls.h"
#include "common/ScaledFont.h"
#include "common/ShowUrl.h"
#include "common/SingleInstance.h"
#include "dialogs/LinkLabel.h"
#include "dialogs/Pictures.h"
#include "product/ProductInfo.h"
#include "product/VersionData.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// A desktop font wider or taller than the one the layout was drawn for must not cut a text off:
// the label grows to the right, and a taller line grows it evenly up and down so the text stays
// where it was.
void FitToText(QLabel *label)
{
    const QFontMetricsF metrics(label->font());
    const QRect r = label->geometry();
    const int width = std::max(r.width(), int(std::ceil(metrics.horizontalAdvance(label->text()))));
    const int extra = std::max(0, int(std::ceil(metrics.height())) - r.height());
    label->setGeometry(r.x(), r.y() - extra / 2, width, r.height() + extra);
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent) : OneShotDialog(parent)
{
    Layout();
    CreateControls();
    Event_Open();
}

void AboutWindow::Layout()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(356, 201);
    setWindowTitle(tr("About"));
}

void AboutWindow::CreateControls()
{
    CreateControls0();
}

void AboutWindow::CreateControls0()
{
    m_stProgramName = MakeLabel(this, QLatin1StringView("stProgramName"), {20, 14, 238, 20},
                                QStringLiteral("ProgramName"));
    // The layout was drawn for a 13-point system font, where the name is 16 points.
    QFont nameFont = ScaledFont(font(), 16.0 / 13.0);
    nameFont.setBold(true);
    m_stProgramName->setFont(nameFont);

    m_stVersion = MakeLabel(this, QLatin1StringView("stVersion"), {20, 46, 238, 20},
                            QStringLiteral("Version"));
    m_stCopyright = MakeLabel(this, QLatin1StringView("stCopyright"), {20, 68, 316, 20},
                              QStringLiteral("Copyright"));

    const auto makeLink = [this](QLatin1StringView name, QRect place, const QString &address,
                                 const QString &toolTip, bool (AboutWindow::*open)()) {
        auto *link = MakeControl<LinkLabel>(this, name, place);
        link->setText(address);
        link->setToolTip(toolTip);
        connect(link, &LinkLabel::Activated, this, [this, open] { (this->*open)(); });
        return link;
    };
    m_stEmail = makeLink(
        QLatin1StringView("stEmail"), {20, 100, 160, 20}, ProductInfo::kSupportEmail,
        tr("Open default email application to compose an email"), &AboutWindow::stEmail_MouseDown);
    m_stURL = makeLink(QLatin1StringView("stURL"), {20, 124, 160, 20}, ProductInfo::kWebSite,
                       tr("Open default web browser and go to applications' website"),
                       &AboutWindow::stURL_MouseDown);
    for (LinkLabel *link : {m_stEmail, m_stURL}) {
        QFont linkFont = link->font();
        linkFont.setUnderline(true);
        link->setFont(linkFont);
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    ApplyLinkColour();
    Appearance::FollowPalette(this, [this] { ApplyLinkColour(); });

    m_Canvas1 = MakeControl<QLabel>(this, QLatin1StringView("Canvas1"), {288, 14, 48, 48});
    m_Canvas1->setFocusPolicy(Qt::NoFocus);

    m_btnOK = MakeButton(this, QLatin1StringView("btnOK"), {138, 161, 80, 20}, tr("OK"));
    connect(m_btnOK, &QPushButton::clicked, this, &AboutWindow::btnOK_Action);

    // The keyboard starts on OK, so Return opens nothing; Tab then visits the two links.
    setTabOrder(m_btnOK, m_stEmail);
    setTabOrder(m_stEmail, m_stURL);
    m_btnOK->setFocus();
}

void AboutWindow::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

bool AboutWindow::stEmail_MouseDown()
{
    ShowURL(QStringLiteral("mailto:") + stEmail()->text());
    return false;
}

bool AboutWindow::stURL_MouseDown()
{
    ShowURL(ProductInfo::kWebSite);
    return false;
}

void AboutWindow::btnOK_Action()
{
    close();
}

void AboutWindow::Event_Open()
{
    Canvas1()->setPixmap(App48());
    stCopyright()->setText(ProductInfo::kCopyright);
    stProgramName()->setText(ProductInfo::kProgramName);
    const VersionData *version = RunningVersion();
    stVersion()->setText(
        version != nullptr ? VersionText(version->MajorVersion, version->MinorVersion) : QString());
    stEmail()->setText(ProductInfo::kSupportEmail);
    stURL()->setText(ProductInfo::kWebSite);
    FitTexts();
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The links answer the press itself, not the release, and leave the event to go on.
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == m_stEmail)
            return stEmail_MouseDown();
        if (watched == m_stURL)
            return stURL_MouseDown();
    }
    return QDialog::eventFilter(watched, event);
}

void AboutWindow::ApplyLinkColour()
{
    for (LinkLabel *link : {m_stEmail, m_stURL})
        Appearance::SetInk(link, Appearance::Ink::Link);
}

void AboutWindow::FitTexts()
{
    int right = width() - 20;
    for (QLabel *label : std::initializer_list<QLabel *>{m_stProgramName, m_stVersion,
                                                         m_stCopyright, m_stEmail, m_stURL}) {
        FitToText(label);
        right = std::max(right, label->geometry().right() + 1);
    }
    setFixedSize(right + 20, height());
}

class AboutWindow *AboutWindow()
{
    static SingleInstance<class AboutWindow> s_instance;
    return s_instance.Get([] { return new class AboutWindow(QApplication::activeWindow()); });
}

QString VersionText(int major, int minor)
{
    // As the number pattern "00" writes it: at least two digits, the sign before the zeros.
    const qint64 value = minor;
    QString padded =
        QString::number(value < 0 ? -value : value).rightJustified(2, QLatin1Char('0'));
    if (value < 0)
        padded.prepend(QLatin1Char('-'));
    return AboutWindow::tr("Version %1").arg(QString::number(major) + QLatin1Char('.') + padded);
}
