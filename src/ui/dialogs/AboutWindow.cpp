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

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// A desktop font wider or taller than the one the layout was drawn for must not cut a text off:
// the label grows to the right, and a taller line grows it evenly up and down so the text stays
// where it was.
void FitToText(QLabel *label)
{
    // The label keeps its width unless the text needs more (rounded up). The height grows by the
    // amount the line is taller than the label, and the top moves up by half of it, rounded down.
    // Example: a label 20 high with a line of 23 gets extra 3, moves up 1 and becomes 23 high.
    const QFontMetricsF metrics(label->font());
    const QRect r = label->geometry();
    const int width = std::max(r.width(), int(std::ceil(metrics.horizontalAdvance(label->text()))));
    const int extra = std::max(0, int(std::ceil(metrics.height())) - r.height());
    label->setGeometry(r.x(), r.y() - extra / 2, width, r.height() + extra);
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent) : OneShotDialog(parent)
{
    // CustomizeWindowHint turns off the default decorations, so the title bar shows only the title
    // and the close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // The size the layout was drawn for; FitTexts may widen it afterwards but never changes its
    // height.
    setFixedSize(356, 201);
    setWindowTitle(tr("About"));
    CreateControls();
    // Must come after CreateControls, as it measures the labels made there.
    FitTexts();
}

void AboutWindow::CreateControls()
{
    // The layout was drawn for a 13-point system font: the name is 16 of those, the other texts
    // 12.
    const QFont textFont = ScaledFont(font(), 12.0 / 13.0);
    // Every text but the program name uses textFont; capturing it by reference holds because the
    // lambda is used only inside this function.
    const auto makeText = [this, &textFont](QLatin1StringView name, QRect place,
                                            const QString &text) {
        QLabel *label = MakeLabel(this, name, place, text);
        label->setFont(textFont);
        return label;
    };
    m_stProgramName = MakeLabel(this, QLatin1StringView("stProgramName"), {20, 14, 238, 20},
                                ProductInfo::kProgramName);
    QFont nameFont = ScaledFont(font(), 16.0 / 13.0);
    nameFont.setBold(true);
    m_stProgramName->setFont(nameFont);
    m_stVersion = makeText(QLatin1StringView("stVersion"), {20, 46, 238, 20},
                           VersionText(ProductInfo::kMajorVersion, ProductInfo::kMinorVersion));
    m_stCopyright =
        makeText(QLatin1StringView("stCopyright"), {20, 68, 316, 20}, ProductInfo::kCopyright);

    const auto makeLink = [this, &textFont](QLatin1StringView name, QRect place,
                                            const QString &address, const QString &toolTip) {
        // Links take the text font underlined, plus the pointing hand, as the only marks that they
        // can be pressed.
        auto *link = MakeControl<LinkLabel>(this, name, place);
        link->setText(address);
        link->setToolTip(toolTip);
        QFont linkFont = textFont;
        linkFont.setUnderline(true);
        link->setFont(linkFont);
        link->setCursor(Qt::PointingHandCursor);
        return link;
    };
    m_stEmail =
        makeLink(QLatin1StringView("stEmail"), {20, 100, 160, 20}, ProductInfo::kSupportEmail,
                 tr("Open default email application to compose an email"));
    m_stURL = makeLink(QLatin1StringView("stURL"), {20, 124, 160, 20}, ProductInfo::kWebSite,
                       tr("Open default web browser and go to applications' website"));
    connect(m_stEmail, &LinkLabel::Activated, this, &AboutWindow::OpenEmail);
    connect(m_stURL, &LinkLabel::Activated, this, &AboutWindow::OpenWebSite);
    // The colour is applied once now, and the same call is handed to Appearance::FollowPalette.
    ApplyLinkColour();
    Appearance::FollowPalette(this, [this] { ApplyLinkColour(); });

    m_Canvas1 = MakeControl<QLabel>(this, QLatin1StringView("Canvas1"), {288, 14, 48, 48});
    // The icon takes no focus, so Tab moves only between OK and the two links.
    m_Canvas1->setFocusPolicy(Qt::NoFocus);
    m_Canvas1->setPixmap(App48());

    m_btnOK = MakeButton(this, QLatin1StringView("btnOK"), {138, 161, 80, 20}, tr("OK"));
    // Closing with WA_DeleteOnClose set deletes the window.
    connect(m_btnOK, &QPushButton::clicked, this, &AboutWindow::close);

    // The keyboard starts on OK, so Return opens nothing; Tab then visits the two links.
    setTabOrder(m_btnOK, m_stEmail);
    setTabOrder(m_stEmail, m_stURL);
    m_btnOK->setFocus();
}

void AboutWindow::ShowModal()
{
    // Sets the modality and shows the window without blocking, unlike exec().
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

void AboutWindow::OpenEmail()
{
    // The address shown is the address opened, with mailto: put in front.
    ShowURL(QStringLiteral("mailto:") + m_stEmail->text());
}

void AboutWindow::OpenWebSite()
{
    ShowURL(ProductInfo::kWebSite);
}

void AboutWindow::ApplyLinkColour()
{
    for (LinkLabel *link : {m_stEmail, m_stURL})
        Appearance::SetInk(link, Appearance::Ink::Link);
}

void AboutWindow::FitTexts()
{
    // `right` starts at the layout's 20-pixel right margin; any label reaching further pushes it
    // out (geometry().right() is the last pixel, hence +1), and the window ends 20 pixels beyond
    // that. Example: width 356 gives 336; a label widened to end at 350 makes the window 370 wide.
    int right = width() - 20;
    for (QLabel *label : std::initializer_list<QLabel *>{m_stProgramName, m_stVersion,
                                                         m_stCopyright, m_stEmail, m_stURL}) {
        FitToText(label);
        right = std::max(right, label->geometry().right() + 1);
    }
    setFixedSize(right + 20, height());
}

AboutWindow *AboutWindow::Instance()
{
    // The lambda makes a window only when one is needed; its parent is whichever window is active
    // at that moment, which can be none.
    static SingleInstance<AboutWindow> instance;
    return instance.Get([] { return new AboutWindow(QApplication::activeWindow()); });
}

QString VersionText(int major, int minor)
{
    // As the number pattern "00" writes it: at least two digits, the sign before the zeros.
    const qint64 value = minor;
    // The value is widened to qint64 so that negating the smallest int cannot overflow. Examples:
    // minor 1 gives "01", -5 gives "-05", 123 stays "123"; major 1 and minor 1 make "Version
    // 1.01".
    QString padded =
        QString::number(value < 0 ? -value : value).rightJustified(2, QLatin1Char('0'));
    if (value < 0)
        padded.prepend(QLatin1Char('-'));
    return AboutWindow::tr("Version %1").arg(QString::number(major) + QLatin1Char('.') + padded);
}
