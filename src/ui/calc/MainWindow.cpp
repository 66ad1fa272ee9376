// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/MainWindow.h"

#include "calc/ResultLabel.h"
#include "calc/WindowState.h"
#include "calculation/ButtonRule.h"
#include "calculation/PercentCalculation.h"
#include "common/Appearance.h"
#include "common/Controls.h"
#include "common/FixedSizeWindow.h"
#include "common/ScaledFont.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/ErrorMsg.h"
#include "menus/DoHelp.h"
#include "menus/MenuBar1.h"
#include "platform/DesktopCalculator.h"
#include "text/Str.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {
constexpr QSize kContentSize(373, 149);
// The layout was drawn for a system font of 13 points; the hint is 11 of those.
constexpr qreal kHintFontRatio = 11.0 / 13.0;
// The hint may wrap into the free space above the Clear button, never under it.
constexpr int kHintMaxBottom = 104;

// Ctrl with the result's row, top to bottom. Neither the fields (which claim the standard editing
// keys) nor the menus (Ctrl+Q, Ctrl+L and the Edit keys) use a digit.
constexpr QKeyCombination kCopyAmount = Qt::CTRL | Qt::Key_1;
constexpr QKeyCombination kCopyIncreased = Qt::CTRL | Qt::Key_2;
constexpr QKeyCombination kCopyDecreased = Qt::CTRL | Qt::Key_3;

ResultLabel *MakeResult(QWidget *parent, QLatin1StringView name, QRect place,
                        QKeyCombination copyKeys)
{
    auto *label = MakeControl<ResultLabel>(parent, name, place);
    label->SetCopyShortcut(copyKeys);
    return label;
}
} // namespace

QPointer<MainWindow> MainWindow::s_open;

MainWindow::MainWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Not resizable, no zoom or full screen; minimise and close only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // Qt's own frame on Wayland shows a maximise button whatever these flags say.
    KeepFixedSizeWindowNormal(this);
    setWindowTitle(QStringLiteral("Quorril"));
    MenuBar1::Instance()->InstallInto(menuBar());
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(kContentSize);
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    CreateControls();
    DescribeControls();
    ConnectMenus();
    ApplyColours();
    Appearance::FollowPalette(this, [this] { ApplyColours(); });
    FitHint();
    // Settle the fixed size now: the restore step centres the window with it.
    layout()->activate();

    m_state = new WindowState(this, m_edPercent, m_edValue);
    m_state->Restore();
    // A field set to the text it already has (empty to empty) reports no change, so the rule
    // runs here in any case.
    HandleMenuStatus();
    if (CanCalculate(m_edPercent->text(), m_edValue->text()))
        Calc();
}

MainWindow::~MainWindow() = default;

MainWindow *MainWindow::Instance()
{
    if (s_open.isNull()) {
        s_open = new MainWindow();
        s_open->show();
    }
    return s_open;
}

MainWindow *MainWindow::OpenInstance()
{
    return s_open;
}

void MainWindow::SaveSettings()
{
    m_state->SaveNow();
}

void MainWindow::CreateControls()
{
    QWidget *content = centralWidget();
    m_StaticText2 =
        MakeLabel(content, QLatin1StringView("StaticText2"), {20, 13, 47, 20}, tr("What is"));
    m_edPercent = MakeField(content, QLatin1StringView("edPercent"), {71, 13, 50, 22});
    m_StaticText1 =
        MakeLabel(content, QLatin1StringView("StaticText1"), {127, 14, 36, 20}, tr("% of"));
    m_edValue = MakeField(content, QLatin1StringView("edValue"), {162, 13, 89, 22});
    m_btnCalc =
        MakeButton(content, QLatin1StringView("btnCalc"), {263, 14, 90, 20}, tr("Calculate"));

    m_stClick = MakeLabel(content, QLatin1StringView("stClick"), {20, 44, 208, 17},
                          tr("Click on a result to copy to clipboard:"));
    m_stClick->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_stClick->setWordWrap(true);
    m_stClick->setFont(ScaledFont(m_stClick->font(), kHintFontRatio));
    m_stClick->hide();

    m_stAmount =
        MakeResult(content, QLatin1StringView("stAmount"), {234, 44, 119, 20}, kCopyAmount);
    m_stPlus = MakeResult(content, QLatin1StringView("stPlus"), {234, 76, 119, 20}, kCopyIncreased);
    m_stMinus =
        MakeResult(content, QLatin1StringView("stMinus"), {234, 108, 119, 20}, kCopyDecreased);
    m_btnClear = MakeButton(content, QLatin1StringView("btnClear"), {20, 108, 59, 20}, tr("Clear"));
    m_btnClear->setEnabled(false);

    setTabOrder(m_edPercent, m_edValue);
    setTabOrder(m_edValue, m_btnCalc);
    setTabOrder(m_btnCalc, m_btnClear);

    // Return in the percent field moves on to the value; in the value field it calculates
    // whatever the fields hold, even while Calculate is disabled.
    connect(m_edPercent, &QLineEdit::returnPressed, this,
            [this] { m_edValue->setFocus(Qt::TabFocusReason); });
    connect(m_edValue, &QLineEdit::returnPressed, this, &MainWindow::Calc);
    connect(m_edPercent, &QLineEdit::textChanged, this, &MainWindow::HandleMenuStatus);
    connect(m_edValue, &QLineEdit::textChanged, this, &MainWindow::HandleMenuStatus);
    connect(m_btnCalc, &QPushButton::clicked, this, &MainWindow::Calc);
    connect(m_btnClear, &QPushButton::clicked, this, &MainWindow::ClearFields);
}

void MainWindow::DescribeControls()
{
    // "What is [percent] % of [value]": each label names the field after it.
    m_edPercent->setAccessibleName(tr("Percent"));
    m_StaticText2->setBuddy(m_edPercent);
    m_edValue->setAccessibleName(tr("Value"));
    m_StaticText1->setBuddy(m_edValue);

    // A result's name is its text; the description says which result it is.
    m_stAmount->setAccessibleDescription(tr("The amount: the percent of the value"));
    m_stPlus->setAccessibleDescription(tr("The value increased by the amount"));
    m_stMinus->setAccessibleDescription(tr("The value decreased by the amount"));
}

void MainWindow::ConnectMenus()
{
    // The menus are shared by every calculator window; each connection ends with its window.
    const MenuBar1 *menus = MenuBar1::Instance();
    m_menuConnections = {
        connect(menus->FileAbout, &QAction::triggered, this, &MainWindow::ShowAbout),
        connect(menus->miCalculate, &QAction::triggered, this, &MainWindow::Calc),
        connect(menus->miClear, &QAction::triggered, this, &MainWindow::ClearFields),
        connect(menus->miLaunch, &QAction::triggered, this, &MainWindow::LaunchCalcApp),
        connect(menus->miManual, &QAction::triggered, this, [] { DoHelp(); }),
        // Calculate and Clear must be current whenever the File menu opens.
        connect(menus->FileMenu, &QMenu::aboutToShow, this, &MainWindow::HandleMenuStatus),
    };
}

void MainWindow::Calc()
{
    // Numbers are read and shown in the user's number settings, not the language of the texts.
    const ResultNumbers results = CalculateResultNumbers(m_edPercent->text(), m_edValue->text(),
                                                         NumberFormat(QLocale::system()));
    m_stAmount->SetResult(QStringLiteral("="), results.amount);
    m_stPlus->SetResult(QStringLiteral("+"), results.increased);
    m_stMinus->SetResult(QStringLiteral("-"), results.decreased);
    m_stClick->show();
}

void MainWindow::ClearFields()
{
    // The fields' change handlers bring the buttons and menu items up to date.
    m_edPercent->clear();
    m_edValue->clear();
    for (ResultLabel *result : {m_stAmount, m_stPlus, m_stMinus})
        result->ClearResult();
    m_stClick->hide();
    m_edPercent->setFocus(Qt::OtherFocusReason);
}

void MainWindow::HandleMenuStatus()
{
    const bool canCalculate = CanCalculate(m_edPercent->text(), m_edValue->text());
    const bool canClear = CanClear(m_edPercent->text(), m_edValue->text());
    m_btnCalc->setEnabled(canCalculate);
    m_btnClear->setEnabled(canClear);
    MenuBar1::Instance()->miCalculate->setEnabled(canCalculate);
    MenuBar1::Instance()->miClear->setEnabled(canClear);
}

void MainWindow::LaunchCalcApp()
{
    const CalculatorLaunch launch = LaunchDesktopCalculator();
    switch (launch.outcome) {
    case CalculatorLaunch::Outcome::Launched:
        break;
    case CalculatorLaunch::Outcome::NotFound:
        ErrorMsg(tr("The application Calculator.app does not exist in the folder %1")
                     .arg(launch.searchedFolder));
        break;
    case CalculatorLaunch::Outcome::Failed:
        ErrorMsg(
            tr("Unable to launch Calculator application (error %1)").arg(Str(launch.errorCode)));
        break;
    }
}

void MainWindow::ShowAbout()
{
    AboutWindow::Instance()->ShowModal();
}

void MainWindow::FitHint()
{
    // A full word-wrap layout is only worth its cost when the text cannot stand on one line.
    const QFontMetrics metrics(m_stClick->font());
    const int width = m_stClick->width();
    const int needed = metrics.horizontalAdvance(m_stClick->text()) <= width
                           ? metrics.height()
                           : m_stClick->heightForWidth(width);
    const int top = m_stClick->y();
    m_stClick->resize(m_stClick->width(), qBound(17, needed, kHintMaxBottom - top));
}

void MainWindow::ApplyColours()
{
    for (QWidget *result : {m_stAmount, m_stPlus, m_stMinus})
        Appearance::SetInk(result, Appearance::Ink::Result);
    Appearance::SetInk(m_stClick, Appearance::Ink::Hint);
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_stClick != nullptr)
        FitHint();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The window state has been saved by now (WindowState sees the close first). A closed window
    // only waits for its deletion: the shared menus no longer reach it, and Instance() makes a
    // new one.
    if (s_open == this)
        s_open.clear();
    for (const QMetaObject::Connection &connection : std::as_const(m_menuConnections))
        disconnect(connection);
    QMainWindow::closeEvent(event);
}
