// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/MainWindow.h"

#include "calc/ResultLabel.h"
#include "common/Appearance.h"
#include "common/Controls.h"
#include "common/ScaledFont.h"
#include "common/SingleInstance.h"
#include "menus/MenuBar1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {
constexpr QSize kContentSize(373, 149);
// The layout was drawn for a system font of 13 points; the hint is 11 of those.
constexpr qreal kHintFontRatio = 11.0 / 13.0;
// The hint may wrap into the free space above the Clear button, never under it.
constexpr int kHintMaxBottom = 104;
// How long the state waits after the last change before it is saved.
constexpr int kSaveDelayMs = 1000;

ResultLabel *MakeResult(QWidget *parent, QLatin1StringView name, QRect place)
{
    auto *label = MakeControl<ResultLabel>(parent, name, place);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}
} // namespace

MainWindow::MainWindow()
{
    m_pendingSave.setSingleShot(true);
    m_pendingSave.setInterval(kSaveDelayMs);
    connect(&m_pendingSave, &QTimer::timeout, this, &MainWindow::SaveSettings);
    Layout();
    CreateControls();
    AddMenuHandlers(this);
    Event_Open();
}

MainWindow::~MainWindow() = default;

void MainWindow::Layout()
{
    MenuBar1()->InstallInto(menuBar());
    setAttribute(Qt::WA_DeleteOnClose);
    // Not resizable, no zoom or full screen; minimise and close only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("MainWindow"));
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(kContentSize);
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::CreateControls()
{
    CreateControls0();
    DescribeControls();
    AddCopyShortcuts();
    ApplyColours();
    Appearance::FollowPalette(this, [this] { ApplyColours(); });
    FitHint();
    setTabOrder(m_edPercent, m_edValue);
    setTabOrder(m_edValue, m_btnCalc);
    setTabOrder(m_btnCalc, m_btnClear);
    // Settle the fixed size now: the restore step centres the window with it.
    layout()->activate();
}

void MainWindow::CreateControls0()
{
    QWidget *content = centralWidget();

    m_StaticText1 =
        MakeLabel(content, QLatin1StringView("StaticText1"), {127, 14, 36, 20}, tr("% of"));

    m_edPercent = MakeField(content, QLatin1StringView("edPercent"), {71, 13, 50, 22});
    m_edPercent->installEventFilter(this);
    connect(m_edPercent, &QLineEdit::textChanged, this,
            [this] { edPercent_TextChange(m_edPercent); });
    connect(m_edPercent, &QLineEdit::textChanged, this, &MainWindow::SaveSoon);

    m_edValue = MakeField(content, QLatin1StringView("edValue"), {162, 13, 89, 22});
    m_edValue->installEventFilter(this);
    connect(m_edValue, &QLineEdit::textChanged, this, [this] { edValue_TextChange(m_edValue); });
    connect(m_edValue, &QLineEdit::textChanged, this, &MainWindow::SaveSoon);

    m_stPlus = MakeResult(content, QLatin1StringView("stPlus"), {234, 76, 119, 20});
    m_stPlus->installEventFilter(this);
    m_stMinus = MakeResult(content, QLatin1StringView("stMinus"), {234, 108, 119, 20});
    m_stMinus->installEventFilter(this);

    m_btnCalc =
        MakeButton(content, QLatin1StringView("btnCalc"), {263, 14, 90, 20}, tr("Calculate"));
    connect(m_btnCalc, &QPushButton::clicked, this, [this] { btnCalc_Action(m_btnCalc); });
    m_btnClear = MakeButton(content, QLatin1StringView("btnClear"), {20, 108, 59, 20}, tr("Clear"));
    m_btnClear->setEnabled(false);
    connect(m_btnClear, &QPushButton::clicked, this, [this] { btnClear_Action(m_btnClear); });

    m_stAmount = MakeResult(content, QLatin1StringView("stAmount"), {234, 44, 119, 20});
    m_stAmount->installEventFilter(this);

    m_StaticText2 =
        MakeLabel(content, QLatin1StringView("StaticText2"), {20, 13, 47, 20}, tr("What is"));

    m_stClick = MakeLabel(content, QLatin1StringView("stClick"), {20, 44, 208, 17},
                          tr("Click on a result to copy to clipboard:"));
    m_stClick->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_stClick->setWordWrap(true);
    m_stClick->setFont(ScaledFont(m_stClick->font(), kHintFontRatio));
    m_stClick->hide();
}

// The hint wraps; give it the height its lines need, within the free space above Clear.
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

void MainWindow::Event_Open()
{
    setWindowTitle(QStringLiteral("Quorril"));
    RestoreSettings();
}

void MainWindow::Event_Close()
{
    SaveSettings();
}

bool MainWindow::IsEventImplemented(const QString &eventName) const
{
    return eventName == QLatin1String("Open") || eventName == QLatin1String("Close")
           || eventName == QLatin1String("EnableMenuItems");
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The close is never refused; the state is saved once per window, however it is closed.
    if (!m_closed) {
        m_closed = true;
        Event_Close();
    }
    event->accept();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_stClick != nullptr)
        FitHint();
    // The person turns to another window: what they left here is saved now.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && m_pendingSave.isActive())
        SaveSettings();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    SaveSoon();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        // Return and keypad Enter both arrive as a carriage return.
        const bool isReturn = keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter;
        const QString key = isReturn ? QStringLiteral("\r") : keyEvent->text();
        if (watched == m_edPercent)
            return edPercent_KeyDown(m_edPercent, key);
        if (watched == m_edValue)
            return edValue_KeyDown(m_edValue, key);
    } else if (event->type() == QEvent::MouseButtonPress
               || event->type() == QEvent::MouseButtonDblClick) {
        // Every press copies, whatever the button: Qt delivers the second press of a double
        // click as a double-click event, and it is a press all the same.
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (watched == m_stAmount)
            return stAmount_MouseDown(m_stAmount, at.x(), at.y());
        if (watched == m_stPlus)
            return stPlus_MouseDown(m_stPlus, at.x(), at.y());
        if (watched == m_stMinus)
            return stMinus_MouseDown(m_stMinus, at.x(), at.y());
    }
    return QMainWindow::eventFilter(watched, event);
}

namespace {
SingleInstance<class MainWindow> g_instance;
} // namespace

class MainWindow *OpenMainWindow()
{
    return g_instance.Open();
}

class MainWindow *MainWindow()
{
    return g_instance.Get([] {
        auto *window = new class MainWindow();
        window->show();
        return window;
    });
}
