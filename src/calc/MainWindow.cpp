// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/MainWindow.h"

#include "calc/ResultLabel.h"
#include "menus/MenuBar1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace {
// The one window MainWindow() hands out; QPointer turns null when the window is deleted, which
// WA_DeleteOnClose does after a close.
QPointer<class MainWindow> g_openWindow;

// Fixed size of the central widget; the SetFixedSize constraint in Layout then fixes the whole
// window to this plus the menu bar.
constexpr QSize kContentSize(373, 149);
// The layout was drawn for a system font of 13 points; the hint is 11 of those.
constexpr qreal kHintFontRatio = 11.0 / 13.0;
// The hint may wrap into the free space above the Clear button, never under it.
constexpr int kHintMaxBottom = 104;

// Light palettes get the darker colour of each pair and dark palettes the lighter one;
// ApplyColours picks between them.
const QColor kResultColour(0x00, 0x40, 0x80);
const QColor kResultColourOnDark(0x8c, 0xc0, 0xff);
const QColor kHintColour(0x00, 0x80, 0x00);
const QColor kHintColourOnDark(0x6c, 0xd0, 0x6c);

bool IsDark(const QPalette &palette)
{
    // lightness() runs from 0 to 255, so a window colour below the midpoint, such as 0x202020 with
    // lightness 32, counts as dark.
    return palette.color(QPalette::Window).lightness() < 128;
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    // Only WindowText changes; the rest of the widget's current palette is kept.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLabel *NewLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                 Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    // Vertical centring is always added to the requested horizontal alignment.
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

ResultLabel *NewResult(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new ResultLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    // The pointing hand marks the results as clickable; eventFilter turns a left click on one into
    // that label's MouseDown handler.
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

QLineEdit *NewField(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(geometry);
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return field;
}

QPushButton *NewButton(QWidget *parent, const char *name, const QRect &geometry,
                       const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // Neither button becomes default, so Return in a field is left to the field's KeyDown handler
    // instead of pressing a button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}
} // namespace

MainWindow::MainWindow()
{
    // Layout must come first: CreateControls0 places its widgets in the central widget that Layout
    // creates, and Event_Open then restores settings into the finished fields.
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
    // A placeholder that Event_Open replaces with the program name.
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
    ApplyColours();
    FitHint();
    // Tab moves through the percent field, the value field, Calculate and then Clear.
    setTabOrder(m_edPercent, m_edValue);
    setTabOrder(m_edValue, m_btnCalc);
    setTabOrder(m_btnCalc, m_btnClear);
    // Settle the fixed size now: the restore step centres the window with it.
    layout()->activate();
}

void MainWindow::CreateControls0()
{
    QWidget *content = centralWidget();
    const Qt::Alignment left = Qt::AlignLeft;

    m_StaticText1 = NewLabel(content, "StaticText1", {127, 14, 36, 20}, tr("% of"), left);

    m_edPercent = NewField(content, "edPercent", {71, 13, 50, 22});
    // The window filters the fields' key presses and the results' mouse presses; see eventFilter.
    m_edPercent->installEventFilter(this);
    connect(m_edPercent, &QLineEdit::textChanged, this,
            [this] { edPercent_TextChange(m_edPercent); });

    m_edValue = NewField(content, "edValue", {162, 13, 89, 22});
    m_edValue->installEventFilter(this);
    connect(m_edValue, &QLineEdit::textChanged, this, [this] { edValue_TextChange(m_edValue); });

    m_stPlus = NewResult(content, "stPlus", {234, 76, 119, 20});
    m_stPlus->installEventFilter(this);
    m_stMinus = NewResult(content, "stMinus", {234, 108, 119, 20});
    m_stMinus->installEventFilter(this);

    m_btnCalc = NewButton(content, "btnCalc", {263, 14, 90, 20}, tr("Calculate"));
    connect(m_btnCalc, &QPushButton::clicked, this, [this] { btnCalc_Action(m_btnCalc); });
    m_btnClear = NewButton(content, "btnClear", {20, 108, 59, 20}, tr("Clear"));
    m_btnClear->setEnabled(false);
    connect(m_btnClear, &QPushButton::clicked, this, [this] { btnClear_Action(m_btnClear); });

    m_stAmount = NewResult(content, "stAmount", {234, 44, 119, 20});
    m_stAmount->installEventFilter(this);

    m_StaticText2 = NewLabel(content, "StaticText2", {20, 13, 47, 20}, tr("What is"), left);

    m_stClick = NewLabel(content, "stClick", {20, 44, 208, 17},
                         tr("Click on a result to copy to clipboard:"), left);
    m_stClick->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_stClick->setWordWrap(true);
    QFont hintFont = m_stClick->font();
    // Scales the inherited size by 11/13: a 13-point font becomes 11 points, and a 10-point one
    // about 8.46.
    hintFont.setPointSizeF(hintFont.pointSizeF() * kHintFontRatio);
    m_stClick->setFont(hintFont);
    m_stClick->hide();
}

// The hint wraps; give it the height its lines need, within the free space above Clear.
void MainWindow::FitHint()
{
    // A full word-wrap layout is only worth its cost when the text cannot stand on one line.
    const QFontMetrics metrics(m_stClick->font());
    // With top 44 and kHintMaxBottom 104 the height is clamped to between 17 and 60; a text that
    // fits on one line keeps metrics.height(), raised to 17 if smaller.
    const int width = m_stClick->width();
    const int needed = metrics.horizontalAdvance(m_stClick->text()) <= width
                           ? metrics.height()
                           : m_stClick->heightForWidth(width);
    const int top = m_stClick->y();
    m_stClick->resize(m_stClick->width(), qBound(17, needed, kHintMaxBottom - top));
}

void MainWindow::ApplyColours()
{
    // Never force a palette: the black texts and white fields come from the desktop's palette;
    // only the blue results and the green hint are ours, lighter on a dark palette.
    m_applyingColours = true;
    const bool dark = IsDark(palette());
    for (QWidget *result : {static_cast<QWidget *>(m_stAmount), static_cast<QWidget *>(m_stPlus),
                            static_cast<QWidget *>(m_stMinus)})
        SetTextColour(result, dark ? kResultColourOnDark : kResultColour);
    SetTextColour(m_stClick, dark ? kHintColourOnDark : kHintColour);
    m_applyingColours = false;
}

void MainWindow::Event_Open()
{
    // The title replaces the placeholder set in Layout, and RestoreSettings fills the fields.
    setWindowTitle(QStringLiteral("Quorril"));
    RestoreSettings();
}

void MainWindow::Event_Close()
{
    SaveSettings();
}

bool MainWindow::IsEventImplemented(const QString &eventName) const
{
    // Only these three event names count as implemented; any other name, including one that
    // differs in case, gives false.
    return eventName == QLatin1String("Open") || eventName == QLatin1String("Close")
           || eventName == QLatin1String("EnableMenuItems");
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The close is never refused; the state is saved once per window, however it is closed.
    if (!m_closed) {
        // Set before Event_Close, so any later closeEvent on the same window skips the save.
        m_closed = true;
        Event_Close();
    }
    event->accept();
    // Clearing here, instead of waiting for the deferred delete, lets MainWindow() build a fresh
    // window at once; a window that is not g_openWindow leaves the pointer alone.
    if (g_openWindow == this)
        g_openWindow.clear();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        // Change events can arrive while the constructor is still building, before m_stClick
        // exists; the null check skips them until CreateControls0 has run.
        if (!m_applyingColours && m_stClick != nullptr)
            ApplyColours();
        break;
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
        // A new font changes the hint's line breaks, so its height is fitted again.
        if (m_stClick != nullptr)
            FitHint();
        break;
    default:
        break;
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        // Return and keypad Enter both arrive as a carriage return.
        const bool isReturn = keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter;
        // Other keys pass their text, which is empty for keys such as arrows or Shift.
        const QString key = isReturn ? QStringLiteral("\r") : keyEvent->text();
        // The handler's result decides whether the key is consumed.
        if (watched == m_edPercent)
            return edPercent_KeyDown(m_edPercent, key);
        if (watched == m_edValue)
            return edValue_KeyDown(m_edValue, key);
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouseEvent = static_cast<QMouseEvent *>(event);
        // Only left presses reach the handlers; other buttons pass through untouched.
        if (mouseEvent->button() != Qt::LeftButton)
            return false;
        // Coordinates are local to the clicked label.
        const QPoint at = mouseEvent->position().toPoint();
        if (watched == m_stAmount)
            return stAmount_MouseDown(m_stAmount, at.x(), at.y());
        if (watched == m_stPlus)
            return stPlus_MouseDown(m_stPlus, at.x(), at.y());
        if (watched == m_stMinus)
            return stMinus_MouseDown(m_stMinus, at.x(), at.y());
    }
    // Events of other types, or from other watched objects, go to the base filter.
    return QMainWindow::eventFilter(watched, event);
}

class MainWindow *MainWindow()
{
    // At most one window exists at a time: the first call, or the first after a close, builds and
    // shows one, and later calls return that same window.
    if (g_openWindow.isNull()) {
        g_openWindow = new class MainWindow();
        g_openWindow->show();
    }
    return g_openWindow;
}
