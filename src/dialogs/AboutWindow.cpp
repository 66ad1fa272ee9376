// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AboutWindow.h"

#include "app/App.h"
#include "app/ProductInfo.h"
#include "dialogs/Pictures.h"
#include "platform/ShowUrl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Link blue on a light window; on a dark one pure blue is hard to read, so a lighter shade.
const QColor kLinkBlue(0x00, 0x00, 0xFF);
const QColor kLinkBlueOnDark(0x8A, 0xB4, 0xF8);

// The layout was drawn for a 13-point system font, where the name is 16 points.
QFont ScaledFont(QFont font, qreal numerator, qreal denominator)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * numerator / denominator);
    else
        font.setPixelSize(qRound(font.pixelSize() * numerator / denominator));
    return font;
}

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    return label;
}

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
    setWindowTitle(QStringLiteral("About"));
}

void AboutWindow::CreateControls()
{
    CreateControls0();
}

void AboutWindow::CreateControls0()
{
    m_stProgramName = MakeLabel(this, QStringLiteral("stProgramName"),
                                QStringLiteral("ProgramName"), QRect(20, 14, 238, 20));
    QFont nameFont = ScaledFont(font(), 16, 13);
    nameFont.setBold(true);
    m_stProgramName->setFont(nameFont);

    m_stVersion = MakeLabel(this, QStringLiteral("stVersion"), QStringLiteral("Version"),
                            QRect(20, 46, 238, 20));
    m_stCopyright = MakeLabel(this, QStringLiteral("stCopyright"), QStringLiteral("Copyright"),
                              QRect(20, 68, 316, 20));

    m_stEmail = MakeLabel(this, QStringLiteral("stEmail"), ProductInfo::kSupportEmail,
                          QRect(20, 100, 160, 20));
    m_stEmail->setToolTip(QStringLiteral("Open default email application to compose an email"));
    m_stURL =
        MakeLabel(this, QStringLiteral("stURL"), ProductInfo::kWebSite, QRect(20, 124, 160, 20));
    m_stURL->setToolTip(QStringLiteral("Open default web browser and go to applications' website"));
    for (QLabel *link : {m_stEmail, m_stURL}) {
        QFont linkFont = link->font();
        linkFont.setUnderline(true);
        link->setFont(linkFont);
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    ApplyLinkColour();

    m_Canvas1 = new QLabel(this);
    m_Canvas1->setObjectName(QStringLiteral("Canvas1"));
    m_Canvas1->setGeometry(288, 14, 48, 48);
    m_Canvas1->setFocusPolicy(Qt::NoFocus);

    m_btnOK = new QPushButton(QStringLiteral("OK"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setGeometry(138, 161, 80, 20);
    // In a QDialog a focused push button becomes the default unless told otherwise; Return must
    // not close this window.
    m_btnOK->setAutoDefault(false);
    m_btnOK->setDefault(false);
    connect(m_btnOK, &QPushButton::clicked, this, &AboutWindow::btnOK_Action);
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
    stVersion()->setText(VersionText(App()->MajorVersion, App()->MinorVersion));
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

void AboutWindow::changeEvent(QEvent *event)
{
    // Following the desktop between light and dark appearance.
    if (event->type() == QEvent::PaletteChange && m_stEmail != nullptr)
        ApplyLinkColour();
    QDialog::changeEvent(event);
}

void AboutWindow::ApplyLinkColour()
{
    const QPalette window = palette();
    const bool dark =
        window.color(QPalette::Window).lightness() < window.color(QPalette::WindowText).lightness();
    for (QLabel *link : {m_stEmail, m_stURL}) {
        QPalette colours = link->palette();
        colours.setColor(QPalette::WindowText, dark ? kLinkBlueOnDark : kLinkBlue);
        link->setPalette(colours);
    }
}

void AboutWindow::FitTexts()
{
    int right = width() - 20;
    for (QLabel *label : {m_stProgramName, m_stVersion, m_stCopyright, m_stEmail, m_stURL}) {
        FitToText(label);
        right = std::max(right, label->geometry().right() + 1);
    }
    setFixedSize(right + 20, height());
}

class AboutWindow *AboutWindow()
{
    // A closed window lingers until its deferred deletion; it must never be handed out again.
    static QPointer<class AboutWindow> s_open;
    if (s_open.isNull() || s_open->IsClosed())
        s_open = new class AboutWindow(QApplication::activeWindow());
    return s_open;
}

QString VersionText(int major, int minor)
{
    // As the number pattern "00" writes it: at least two digits, the sign before the zeros.
    const qint64 value = minor;
    QString padded =
        QString::number(value < 0 ? -value : value).rightJustified(2, QLatin1Char('0'));
    if (value < 0)
        padded.prepend(QLatin1Char('-'));
    return QStringLiteral("Version ") + QString::number(major) + QLatin1Char('.') + padded;
}
