// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window: its controls, the button rule, Return handling, Clear, copying a result,
// the single window and the reopen request.
#include "AppTestMain.h"
#include "ButtonRuleRows.h"
#include "DesktopPalette.h"
#include "TempConfigFolder.h"

#include "calc/MainWindow.h"
#include "calc/ResultLabel.h"
#include "common/FieldLength.h"
#include "common/WindowEvents.h"
#include "menus/MenuBar1.h"
#include "prefs/FirstRun.h"
#include "prefs/SupPrefs.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include <optional>

// Each test function, and each data row of it, starts from a new configuration folder, because
// init re-emplaces m_config and so destroys the previous one first. Cleanup closes every window,
// so MainWindow::Instance() in the next test builds a new window.
class TestMainWindow : public QObject
{
    Q_OBJECT

    std::optional<TempConfigFolder> m_config;

    // A window restored from an empty preferences file: both fields empty, nothing calculated.
    MainWindow *OpenBlankWindow()
    {
        // The "What" preference restores the percent field and "Value" the value field, as
        // overlongStoredTextIsLeftOut shows. Both are stored empty before the window exists so
        // that it opens blank.
        SupPrefs::PutPref(QStringLiteral("What"), QString());
        SupPrefs::PutPref(QStringLiteral("Value"), QString());
        auto *window = MainWindow::Instance();
        // Focus and key tests need an active window. The wait's result is deliberately ignored,
        // and the tests that depend on focus check QApplication::focusWidget() themselves.
        window->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window);
        return window;
    }

    // setText emits the fields' change signals, so the button rule runs exactly as it would for
    // typing. The menu bar test, by contrast, blocks these signals.
    static void Fill(MainWindow *window, const QString &percent, const QString &value)
    {
        Find<QLineEdit>(window, "edPercent")->setText(percent);
        Find<QLineEdit>(window, "edValue")->setText(value);
    }

    // Empty fields, no results, no hint, and Calculate and Clear disabled as buttons and menu
    // items.
    static void VerifyEmpty(MainWindow *window)
    {
        QVERIFY(Find<QLineEdit>(window, "edPercent")->text().isEmpty());
        QVERIFY(Find<QLineEdit>(window, "edValue")->text().isEmpty());
        // stAmount, stPlus and stMinus are the amount, increased and decreased results, and all
        // three must be empty text.
        for (const char *result : {"stAmount", "stPlus", "stMinus"})
            QVERIFY(Find<ResultLabel>(window, result)->text().isEmpty());
        QVERIFY(Find<QLabel>(window, "stClick")->isHidden());
        QVERIFY(!Find<QPushButton>(window, "btnCalc")->isEnabled());
        QVERIFY(!Find<QPushButton>(window, "btnClear")->isEnabled());
        QVERIFY(!MenuBar1::Instance()->miCalculate->isEnabled());
        QVERIFY(!MenuBar1::Instance()->miClear->isEnabled());
    }

    // Press and release are sent as two separate events at the widget's centre. The copy on a
    // result label fires on the press, so this amounts to a full click that also works for labels.
    static void PressOn(QWidget *widget)
    {
        QTest::mousePress(widget, Qt::LeftButton, {}, widget->rect().center());
        QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->rect().center());
    }

private Q_SLOTS:
    // init runs before every row, so preferences written by one row never reach the next.
    void init() { m_config.emplace(); }

    // A closed window is never reused, so closing everything here makes the next OpenBlankWindow
    // build a fresh window.
    void cleanup() { CloseAllWindows(); }

    // Rectangles are in pixels relative to each control's parent. The rows fix both the exact
    // layout and each control's exact class.
    void freshWindowHasItsControlsInPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("% of") << "StaticText1" << "QLabel" << QRect(127, 14, 36, 20) << "% of";
        QTest::newRow("percent field") << "edPercent" << "QLineEdit" << QRect(71, 13, 50, 22) << "";
        QTest::newRow("value field") << "edValue" << "QLineEdit" << QRect(162, 13, 89, 22) << "";
        QTest::newRow("increased") << "stPlus" << "ResultLabel" << QRect(234, 76, 119, 20) << "";
        QTest::newRow("decreased") << "stMinus" << "ResultLabel" << QRect(234, 108, 119, 20) << "";
        QTest::newRow("Calculate") << "btnCalc" << "QPushButton" << QRect(263, 14, 90, 20)
                                   << "Calculate";
        QTest::newRow("Clear") << "btnClear" << "QPushButton" << QRect(20, 108, 59, 20) << "Clear";
        QTest::newRow("amount") << "stAmount" << "ResultLabel" << QRect(234, 44, 119, 20) << "";
        QTest::newRow("What is") << "StaticText2" << "QLabel" << QRect(20, 13, 47, 20) << "What is";
        // clang-format on
    }
    void freshWindowHasItsControlsInPlace()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        auto *window = OpenBlankWindow();
        // The lookup searches the central widget recursively. The "text" property exists on
        // QLabel, QLineEdit and QPushButton alike, so one comparison covers every row.
        auto *control = window->centralWidget()->findChild<QWidget *>(name);
        QVERIFY(control != nullptr);
        // The class name is compared exactly, so a subclass in place of the expected class fails
        // the row.
        QCOMPARE(control->metaObject()->className(), kind);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->property("text").toString(), text);
    }

    void freshWindowState()
    {
        // An earlier window left Calculate and Clear enabled in the shared menu.
        MenuBar1::Instance()->miCalculate->setEnabled(true);
        // The menu bar is a single shared instance, so these items outlive any one window. Opening
        // a blank window must turn them off again.
        MenuBar1::Instance()->miClear->setEnabled(true);
        auto *window = OpenBlankWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("Quorril"));
        // Equal minimum and maximum sizes make the window non-resizable, which is why no maximize
        // button is expected.
        QCOMPARE(window->centralWidget()->size(), QSize(373, 149));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Both inputs restored empty: nothing shown, nothing to calculate or clear, in the
        // buttons and the menu.
        VerifyEmpty(window);
        // With neither default nor autoDefault, Return in a field is never routed to the Calculate
        // button. That is why Enter still calculates in
        // enterInTheValueFieldCalculatesEvenWhenCalculateIsDisabled.
        QVERIFY(!Find<QPushButton>(window, "btnCalc")->isDefault()
                && !Find<QPushButton>(window, "btnCalc")->autoDefault());
    }

    // The shared rows supply the percent, value, calculate and clear columns. The menu bar test
    // checks the same rule through the File menu's opening.
    void buttonsFollowTheFields_data() { AddButtonRuleRows(); }
    void buttonsFollowTheFields()
    {
        QFETCH(QString, percent);
        QFETCH(QString, value);
        QFETCH(bool, calculate);
        QFETCH(bool, clear);
        auto *window = OpenBlankWindow();
        // Pass through another state first so both fields really change.
        Fill(window, QStringLiteral("1"), QStringLiteral("1"));
        // The fields start blank, and a row with empty fields would otherwise set the same text
        // and emit no change. Passing through "1" first forces a real change on both fields.
        Fill(window, percent, value);
        QCOMPARE(Find<QPushButton>(window, "btnCalc")->isEnabled(), calculate);
        QCOMPARE(Find<QPushButton>(window, "btnClear")->isEnabled(), clear);
        QCOMPARE(MenuBar1::Instance()->miCalculate->isEnabled(), calculate);
        QCOMPARE(MenuBar1::Instance()->miClear->isEnabled(), clear);
    }

    void calculateShowsTheThreeResults()
    {
        auto *window = OpenBlankWindow();
        // 10% of 12345.6 is 1234.56, shown grouped as "= 1,234.56". Increased is 12345.6 + 1234.56
        // = 13580.16 and decreased is 12345.6 − 1234.56 = 11111.04; both are shown without
        // grouping.
        Fill(window, QStringLiteral("10"), QStringLiteral("12345.6"));
        QTest::mouseClick(Find<QPushButton>(window, "btnCalc"), Qt::LeftButton);
        QCOMPARE(Find<ResultLabel>(window, "stAmount")->text(), QStringLiteral("= 1,234.56"));
        QCOMPARE(Find<ResultLabel>(window, "stPlus")->text(), QStringLiteral("+ 13580.16"));
        QCOMPARE(Find<ResultLabel>(window, "stMinus")->text(), QStringLiteral("- 11111.04"));
        QVERIFY(Find<QLabel>(window, "stClick")->isVisible());

        // Editing afterwards leaves the results and the hint as they were.
        QTest::keyClicks(Find<QLineEdit>(window, "edValue"), QStringLiteral("9"));
        // The value field now reads "12345.69", but results are only recomputed by an explicit
        // calculate.
        QCOMPARE(Find<ResultLabel>(window, "stAmount")->text(), QStringLiteral("= 1,234.56"));
        QVERIFY(Find<QLabel>(window, "stClick")->isVisible());
    }

    void returnMovesOnThenCalculates()
    {
        auto *window = OpenBlankWindow();
        Find<QLineEdit>(window, "edPercent")->setFocus();
        QTest::keyClicks(Find<QLineEdit>(window, "edPercent"), QStringLiteral("15"));
        // Return in the percent field only hands focus to the value field, which is what lets the
        // next keyClicks land there.
        QTest::keyClick(Find<QLineEdit>(window, "edPercent"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(window, "edValue"));
        QVERIFY2(Find<ResultLabel>(window, "stAmount")->text().isEmpty(),
                 "Return in the percent field calculates nothing");

        QTest::keyClicks(Find<QLineEdit>(window, "edValue"), QStringLiteral("200"));
        QTest::keyClick(Find<QLineEdit>(window, "edValue"), Qt::Key_Return);
        // 15% of 200 is 30, giving "= 30.00", "+ 230.00" and "- 170.00". The percent field keeps
        // "15", so calculating does not rewrite the inputs.
        QCOMPARE(Find<ResultLabel>(window, "stAmount")->text(), QStringLiteral("= 30.00"));
        QCOMPARE(Find<ResultLabel>(window, "stPlus")->text(), QStringLiteral("+ 230.00"));
        QCOMPARE(Find<ResultLabel>(window, "stMinus")->text(), QStringLiteral("- 170.00"));
        QCOMPARE(Find<QLineEdit>(window, "edPercent")->text(), QStringLiteral("15"));
    }

    void enterInTheValueFieldCalculatesEvenWhenCalculateIsDisabled_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void enterInTheValueFieldCalculatesEvenWhenCalculateIsDisabled()
    {
        QFETCH(int, key);
        auto *window = OpenBlankWindow();
        Fill(window, QString(), QStringLiteral("119.99"));
        QVERIFY(!Find<QPushButton>(window, "btnCalc")->isEnabled());
        // Keypad Enter carries KeypadModifier, as a real keypad key would. An empty percent counts
        // as 0 here, so the amount is 0.00 and both other results equal the value, 119.99.
        QTest::keyClick(Find<QLineEdit>(window, "edValue"), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(Find<ResultLabel>(window, "stAmount")->text(), QStringLiteral("= 0.00"));
        QCOMPARE(Find<ResultLabel>(window, "stPlus")->text(), QStringLiteral("+ 119.99"));
        QCOMPARE(Find<ResultLabel>(window, "stMinus")->text(), QStringLiteral("- 119.99"));
    }

    void tabMovesFromPercentToValueWithoutTyping()
    {
        auto *window = OpenBlankWindow();
        Find<QLineEdit>(window, "edPercent")->setFocus();
        // Tab must move focus without inserting anything, so both fields stay empty.
        QTest::keyClick(Find<QLineEdit>(window, "edPercent"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(window, "edValue"));
        QVERIFY(Find<QLineEdit>(window, "edPercent")->text().isEmpty());
        QVERIFY(Find<QLineEdit>(window, "edValue")->text().isEmpty());
    }

    // The keyboard's whole round: fields, then buttons; the results and labels never take the
    // focus, so the copy shortcuts are the keyboard's way to them.
    void tabOrderIsFieldsThenButtons()
    {
        auto *window = OpenBlankWindow();
        // Both buttons take focus only while enabled, so the fields are filled first to enable
        // Calculate and Clear.
        Fill(window, QStringLiteral("15"), QStringLiteral("200"));
        Calculate(window);
        const QList<QWidget *> order{
            Find<QLineEdit>(window, "edPercent"), Find<QLineEdit>(window, "edValue"),
            Find<QPushButton>(window, "btnCalc"), Find<QPushButton>(window, "btnClear")};
        Find<QLineEdit>(window, "edPercent")->setFocus(Qt::TabFocusReason);
        // Forward steps 1 to 4 expect indexes 1, 2, 3 and then 4 % 4 = 0, so the round ends back
        // on edPercent. The backward loop then expects btnClear (3), btnCalc (2), edValue (1) and
        // edPercent (0).
        for (qsizetype step = 1; step <= order.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order.at(step % order.size()));
        }
        for (qsizetype step = order.size() - 1; step >= 0; --step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), order.at(step));
        }
        // ResultLabel is found here as a QLabel (pressOnAResultCopiesItsNumber looks it up the
        // same way), so this loop covers the three results as well as the plain labels.
        for (QWidget *label : window->centralWidget()->findChildren<QLabel *>())
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    void copyShortcutsCopyTheResults_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("copied");
        // clang-format off
        QTest::newRow("Ctrl+1 copies the amount from the percent field") << "edPercent" << int(Qt::Key_1) << "1,234.56";
        QTest::newRow("Ctrl+2 copies the increased value from the value field") << "edValue" << int(Qt::Key_2) << "13580.16";
        QTest::newRow("Ctrl+3 copies the decreased value from Calculate") << "btnCalc" << int(Qt::Key_3) << "11111.04";
        QTest::newRow("Ctrl+1 from Clear") << "btnClear" << int(Qt::Key_1) << "1,234.56";
        // clang-format on
    }
    void copyShortcutsCopyTheResults()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, copied);
        auto *window = OpenBlankWindow();
        Fill(window, QStringLiteral("10"), QStringLiteral("12345.6"));
        Calculate(window);
        // The clipboard is seeded first, so a shortcut that copied nothing would leave "before"
        // and fail the comparison.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        auto *focused = window->centralWidget()->findChild<QWidget *>(focus);
        focused->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focused, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        // The key went to the copy alone: nothing typed, the focus where it was.
        QCOMPARE(Find<QLineEdit>(window, "edPercent")->text(), QStringLiteral("10"));
        QCOMPARE(Find<QLineEdit>(window, "edValue")->text(), QStringLiteral("12345.6"));
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    void copyShortcutsCopyNothingWithoutResults()
    {
        auto *window = OpenBlankWindow();
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        // With all three results empty, no shortcut may overwrite the clipboard.
        for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3})
            QTest::keyClick(Find<QLineEdit>(window, "edPercent"), key, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    void clearEmptiesEverything_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Clear button") << false;
        QTest::newRow("Clear menu item") << true;
    }
    void clearEmptiesEverything()
    {
        QFETCH(bool, fromMenu);
        auto *window = OpenBlankWindow();
        Fill(window, QStringLiteral("15"), QStringLiteral("200"));
        Calculate(window);
        // Focus is parked on Calculate first, so the later check proves that Clear itself moves
        // focus to the percent field.
        Find<QPushButton>(window, "btnCalc")->setFocus();
        if (fromMenu)
            MenuBar1::Instance()->miClear->trigger();
        else
            QTest::mouseClick(Find<QPushButton>(window, "btnClear"), Qt::LeftButton);
        VerifyEmpty(window);
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(window, "edPercent"));
    }

    void menuCalculateMatchesTheButton()
    {
        auto *window = OpenBlankWindow();
        // 21% of −19.99 is −4.1979, which rounds to "= -4.20". The menu results are recorded,
        // cleared, and then compared with the button's results for the same input.
        Fill(window, QStringLiteral("21"), QStringLiteral("-19.99"));
        MenuBar1::Instance()->miCalculate->trigger();
        const QStringList fromMenu{Find<ResultLabel>(window, "stAmount")->text(),
                                   Find<ResultLabel>(window, "stPlus")->text(),
                                   Find<ResultLabel>(window, "stMinus")->text()};
        QTest::mouseClick(Find<QPushButton>(window, "btnClear"), Qt::LeftButton);
        Fill(window, QStringLiteral("21"), QStringLiteral("-19.99"));
        QTest::mouseClick(Find<QPushButton>(window, "btnCalc"), Qt::LeftButton);
        QCOMPARE(fromMenu, (QStringList{Find<ResultLabel>(window, "stAmount")->text(),
                                        Find<ResultLabel>(window, "stPlus")->text(),
                                        Find<ResultLabel>(window, "stMinus")->text()}));
        QCOMPARE(fromMenu.first(), QStringLiteral("= -4.20"));
    }

    void pressOnAResultCopiesItsNumber_data()
    {
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("copied");
        // clang-format off
        QTest::newRow("amount") << "15" << "200" << "stAmount" << "30.00";
        QTest::newRow("increased") << "15" << "200" << "stPlus" << "230.00";
        QTest::newRow("decreased") << "15" << "200" << "stMinus" << "170.00";
        QTest::newRow("grouped amount as shown") << "10" << "12345.6" << "stAmount" << "1,234.56";
        // 25% of −20 is −5.00, and the increased value is −20 + (−5) = −25.00.
        QTest::newRow("negative amount keeps its sign") << "25" << "-20" << "stAmount" << "-5.00";
        QTest::newRow("negative increased keeps its sign") << "25" << "-20" << "stPlus" << "-25.00";
        // 150% of 200 is 300, so the decreased value is 200 − 300 = −100.00.
        QTest::newRow("negative decreased keeps its sign")
            << "150" << "200" << "stMinus" << "-100.00";
        // 10% of 12345678901234567 is about 1.2345678901234567e15, which is shown and copied in
        // six significant digits.
        QTest::newRow("scientific form whole")
            << "10" << "12345678901234567" << "stAmount" << "1.23457e15";
        // 100% of 1e308 adds 1e308 to itself. That exceeds the largest double, so the increased
        // result reads "overflow" and that word is what gets copied.
        QTest::newRow("overflow whole") << "100" << "1e308" << "stPlus" << "overflow";
        // clang-format on
    }
    void pressOnAResultCopiesItsNumber()
    {
        QFETCH(QString, percent);
        QFETCH(QString, value);
        QFETCH(QString, label);
        QFETCH(QString, copied);
        auto *window = OpenBlankWindow();
        Fill(window, percent, value);
        Calculate(window);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // A plain QLabel lookup finds the ResultLabel because it derives from QLabel.
        auto *result = window->findChild<QLabel *>(label);
        // The copy happens on the press itself.
        QTest::mousePress(result, Qt::LeftButton, {}, result->rect().center());
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QTest::mouseRelease(result, Qt::LeftButton, {}, result->rect().center());
    }

    // A field takes a paste whole up to its bound, and refuses a longer one whole: cut short,
    // the text would be another number (9,996 zeros and then 12.5 is 12.5).
    void longPasteIsTakenWholeOrRefusedWhole_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("amount");
        // The string is kMaxFieldLength − 4 zeros plus the four characters "12.5", which is
        // exactly the bound. One more character makes it refused.
        const QString longest = QString(kMaxFieldLength - 4, u'0') + QStringLiteral("12.5");
        QTest::newRow("as long as a field takes") << longest << QStringLiteral("= 12.50");
        QTest::newRow("one character more") << longest + u'5' << QStringLiteral("= 50.00");
        // 1 << 20 is 1,048,576 characters, far over the bound, and it is likewise refused whole.
        QTest::newRow("a megabyte") << QString(1 << 20, u'7') << QStringLiteral("= 50.00");
    }
    void longPasteIsTakenWholeOrRefusedWhole()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, amount);
        auto *window = OpenBlankWindow();
        Fill(window, QStringLiteral("100"), QStringLiteral("50"));
        auto *value = Find<QLineEdit>(window, "edValue");
        QGuiApplication::clipboard()->setText(pasted);
        value->setFocus();
        // Selecting everything first makes an accepted paste replace the whole text, so the field
        // then equals the pasted string exactly.
        value->selectAll();
        value->paste();
        const bool fits = pasted.size() <= kMaxFieldLength;
        // A refused paste leaves the earlier "50" untouched rather than a truncated prefix.
        QCOMPARE(value->text(), fits ? pasted : QStringLiteral("50"));
        // The person is told why nothing happened, beside the field.
        if (!fits) {
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(
                QToolTip::text(),
                QStringLiteral("Too long for a number: a field takes at most 10,000 characters."));
            // The tooltip is hidden here so it cannot linger into the next row.
            QToolTip::hideText();
        }
        Calculate(window);
        // An accepted paste gives 100% of 12.5, shown as "= 12.50". A refused one keeps 100% of
        // 50, shown as "= 50.00".
        QCOMPARE(Find<ResultLabel>(window, "stAmount")->text(), amount);
    }

    // An overlong text stored by an older version is left out when the window opens, so the
    // window opens as quickly as ever; the other field is restored as usual.
    void overlongStoredTextIsLeftOut()
    {
        // The stored percent text is one character over the bound, while the value is an ordinary
        // "80".
        SupPrefs::PutPrefs({{QStringLiteral("What"), QString(kMaxFieldLength + 1, u'1')},
                            {QStringLiteral("Value"), QStringLiteral("80")}});
        auto *window = MainWindow::Instance();
        QCOMPARE(Find<QLineEdit>(window, "edPercent")->text(), QString());
        QCOMPARE(Find<QLineEdit>(window, "edValue")->text(), QStringLiteral("80"));
    }

    // Every press copies: with any button, and the second press of a double click, which Qt
    // delivers as a double-click event, even when the clipboard changed in between.
    void everyPressCopies_data()
    {
        QTest::addColumn<int>("eventType");
        QTest::addColumn<int>("button");
        // A double-click event arrives in place of a second press. Without its own handling, that
        // second press would not copy again.
        QTest::newRow("second press of a double click")
            << int(QEvent::MouseButtonDblClick) << int(Qt::LeftButton);
        QTest::newRow("right button") << int(QEvent::MouseButtonPress) << int(Qt::RightButton);
        QTest::newRow("middle button") << int(QEvent::MouseButtonPress) << int(Qt::MiddleButton);
    }
    void everyPressCopies()
    {
        QFETCH(int, eventType);
        QFETCH(int, button);
        auto *window = OpenBlankWindow();
        Fill(window, QStringLiteral("15"), QStringLiteral("200"));
        Calculate(window);
        // The first ordinary press puts "230.00" on the clipboard. The clipboard is then
        // overwritten, so the second event must copy again even though the label's text is
        // unchanged.
        PressOn(Find<ResultLabel>(window, "stPlus"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("230.00"));
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted elsewhere"));
        const QPointF at = Find<ResultLabel>(window, "stPlus")->rect().center();
        // The raw event is built and sent with sendEvent so that its type, either press or double
        // click, and its button come straight from the row. Both button and buttons are set to
        // that one button.
        QMouseEvent press(QEvent::Type(eventType), at,
                          Find<ResultLabel>(window, "stPlus")->mapToGlobal(at),
                          Qt::MouseButton(button), Qt::MouseButton(button), Qt::NoModifier);
        QApplication::sendEvent(Find<ResultLabel>(window, "stPlus"), &press);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("230.00"));
    }

    void pressesElsewhereCopyNothing()
    {
        auto *window = OpenBlankWindow();
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        // Empty results before any calculation.
        for (QWidget *result : {static_cast<QWidget *>(Find<ResultLabel>(window, "stAmount")),
                                static_cast<QWidget *>(Find<ResultLabel>(window, "stPlus")),
                                static_cast<QWidget *>(Find<ResultLabel>(window, "stMinus"))})
            PressOn(result);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

        Fill(window, QStringLiteral("15"), QStringLiteral("200"));
        Calculate(window);
        // After calculating, presses on the hint, the static labels and the fields must still
        // leave the clipboard alone. Only the three results copy.
        for (QWidget *other : {static_cast<QWidget *>(Find<QLabel>(window, "stClick")),
                               static_cast<QWidget *>(Find<QLabel>(window, "StaticText1")),
                               static_cast<QWidget *>(Find<QLabel>(window, "StaticText2")),
                               static_cast<QWidget *>(Find<QLineEdit>(window, "edPercent")),
                               static_cast<QWidget *>(Find<QLineEdit>(window, "edValue"))})
            PressOn(other);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    void oneWindowAtATimeAndNeverReused()
    {
        auto *first = OpenBlankWindow();
        QCOMPARE(MainWindow::Instance(), first);
        // QPointer turns null when the window is destroyed, which is what the later check relies
        // on.
        QPointer<QWidget> closed = first;
        first->close();
        auto *second = MainWindow::Instance();
        // Instance() already returns a different window while the closed one may still await
        // deletion.
        QVERIFY(second != closed.data());
        FlushDeletes();
        // Nullness is checked only after FlushDeletes has processed deferred deletions.
        QVERIFY2(closed.isNull(), "a closed window is released");
        QCOMPARE(MainWindow::Instance(), second);
        QCOMPARE(second->windowTitle(), QStringLiteral("Quorril"));
    }

    // The blue results and the green hint take a lighter shade on a dark desktop, and follow the
    // desktop when it switches while the window is open.
    void inksFollowTheDesktopPalette()
    {
        PaletteScope scope;
        // The light palette gives exact colours: #004080 for the results and #008000 for the hint.
        QApplication::setPalette(DesktopPalette(false));
        auto *window = OpenBlankWindow();
        const auto ink = [](QWidget *widget) {
            return widget->palette().color(QPalette::WindowText);
        };
        QCOMPARE(ink(Find<ResultLabel>(window, "stAmount")), QColor(0x00, 0x40, 0x80));
        QCOMPARE(ink(Find<QLabel>(window, "stClick")), QColor(0x00, 0x80, 0x00));

        QApplication::setPalette(DesktopPalette(true));
        // The palette change reaches the widgets through posted events, so these are delivered
        // before the colours are read.
        QCoreApplication::sendPostedEvents();
        for (QWidget *result :
             {Find<ResultLabel>(window, "stAmount"), Find<ResultLabel>(window, "stPlus"),
              Find<ResultLabel>(window, "stMinus")}) {
            // On the dark palette each result must be at least 80 lightness units above the window
            // colour and must stay bluish, with blue greater than red.
            QVERIFY(ink(result).lightness()
                    > DesktopPalette(true).color(QPalette::Window).lightness() + 80);
            QVERIFY(ink(result).blue() > ink(result).red());
        }
        // The hint must stay green-dominant and become lighter than its light-desktop #008000.
        QVERIFY(ink(Find<QLabel>(window, "stClick")).green()
                > ink(Find<QLabel>(window, "stClick")).red());
        QVERIFY(ink(Find<QLabel>(window, "stClick")).lightness()
                > QColor(0x00, 0x80, 0x00).lightness());

        // Switching back must restore the exact light colour, not leave the lighter shade behind.
        QApplication::setPalette(DesktopPalette(false));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(ink(Find<ResultLabel>(window, "stPlus")), QColor(0x00, 0x40, 0x80));
    }

    // Start-up keeps what the first frame does not need (the window icon) until after it.
    void workWaitsForTheFirstPaint()
    {
        QWidget window;
        int runs = 0;
        // The callback must not run while the widget is hidden, even after events are processed.
        // It must run once the widget is exposed, and a later repaint must not run it again.
        AfterFirstPaint(&window, [&runs] { ++runs; });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(runs, 1);
        window.update();
        QTest::qWait(50);
        QCOMPARE(runs, 1);
    }

    // Starting Quorril again: the open window comes back where it stands, as it is; a closed
    // one is made anew, restored from what the closed one saved.
    void reopenRequest()
    {
        auto *open = OpenBlankWindow();
        Find<QLineEdit>(open, "edPercent")->setText(QStringLiteral("typed"));
        open->showMinimized();
        // An empty argument is passed. The minimized window must come back un-minimized, with its
        // typed text intact and no new instance created.
        App::Instance()->Reopen(QString());
        QCOMPARE(MainWindow::Instance(), open);
        QCOMPARE(Find<QLineEdit>(open, "edPercent")->text(), QStringLiteral("typed"));
        QVERIFY(!open->isMinimized());

        open->close();
        FlushDeletes();
        // OpenInstance reports the existing window without creating one, unlike Instance, so null
        // here proves that no window remains.
        QCOMPARE(MainWindow::OpenInstance(), nullptr);
        App::Instance()->Reopen(QString());
        auto *reopened = MainWindow::OpenInstance();
        QVERIFY(reopened != nullptr);
        QVERIFY(reopened->isVisible());
        // The new window shows "typed", so closing the earlier window saved the percent field and
        // the reopen restored it.
        QCOMPARE(Find<QLineEdit>(reopened, "edPercent")->text(), QStringLiteral("typed"));
    }

    void applicationFacts()
    {
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.1.0"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("com.larkspan.Quorril"));
        // Closing the last window does not quit the application. Quitting goes through the File
        // menu's Quit, as the menu bar test shows.
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
    }

    void firstRunDefaultsReachTheFirstWindow()
    {
        // An empty preferences file name means no file exists yet in this test's fresh folder.
        QVERIFY(SupPrefs::PrefFileName().isEmpty());
        StoreFirstRunDefaults();
        auto *window = MainWindow::Instance();
        QCOMPARE(Find<QLineEdit>(window, "edPercent")->text(), QStringLiteral("17.5"));
        QCOMPARE(Find<QLineEdit>(window, "edValue")->text(), QStringLiteral("119.99"));
        // 17.5% of 119.99 is 20.99825, shown as "= 21.00". Adding and subtracting it gives
        // 140.98825 and 98.99175, which round to 140.99 and 98.99.
        QCOMPARE(Find<ResultLabel>(window, "stAmount")->text(), QStringLiteral("= 21.00"));
        QCOMPARE(Find<ResultLabel>(window, "stPlus")->text(), QStringLiteral("+ 140.99"));
        QCOMPARE(Find<ResultLabel>(window, "stMinus")->text(), QStringLiteral("- 98.99"));
        QVERIFY(Find<QLabel>(window, "stClick")->isVisible());
    }

    void anExistingFileIsNeverResetToTheDefaults()
    {
        // Writing one preference creates the file. The defaults must then leave it as it stands,
        // with "What" and "X" still empty.
        SupPrefs::PutPref(QStringLiteral("Value"), QStringLiteral("50"));
        StoreFirstRunDefaults();
        QCOMPARE(SupPrefs::GetPref(QStringLiteral("What")), QString());
        QCOMPARE(SupPrefs::GetPref(QStringLiteral("X")), QString());
        auto *window = MainWindow::Instance();
        QVERIFY(Find<QLineEdit>(window, "edPercent")->text().isEmpty());
        // With only the value restored, the window does no calculation at all.
        QVERIFY2(Find<ResultLabel>(window, "stAmount")->text().isEmpty(),
                 "nothing is calculated with one input");
    }
};

QUORRIL_APP_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
