// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered window: where a new window opens for a stored position, what closing it stores.
// Runs on a fixed 1440 x 877 offscreen main screen without window frames, once alone and once
// to the right of another screen: positions are measured from the main screen's corner, so the
// same table holds for both.
#include "AppTestMain.h"
#include "TempConfigFolder.h"

#include "calc/MainWindow.h"
#include "calc/ResultLabel.h"
#include "prefs/FirstRun.h"
#include "prefs/SupPrefs.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>
#include <optional>

class TestWindowSettings : public QObject
{
    Q_OBJECT

    std::optional<TempConfigFolder> m_config;

    // The main screen's own corner; positions are relative to it. (Offscreen screens have no
    // panels: their usable area is the whole screen, so centring is within the same rectangle.)
    static QPoint Origin() { return QGuiApplication::primaryScreen()->geometry().topLeft(); }

    static void Store(const QString &key, const QString &value)
    {
        if (!value.isNull())
            SupPrefs::PutPref(key, value);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1440, 877));
    }

    void init() { m_config.emplace(); }

    void cleanup() { CloseAllWindows(); }

    void firstRunOpensCentredWithTheExample()
    {
        StoreFirstRunDefaults();
        QCOMPARE(m_config->ReadPrefs(), QByteArray("X=-1\nY=-1\nWhat=17.5\nValue=119.99\n"));
        auto *window = MainWindow::Instance();
        QCOMPARE(window->width(), 373);
        // 1440 / 2 - 373 / 2 = 533.5, truncated.
        QCOMPARE(window->pos().x() - Origin().x(), 533);
        QCOMPARE(window->pos().y() - Origin().y(), int(877 / 2.0 - window->height() / 2.0));
        QCOMPARE(QGuiApplication::screenAt(window->geometry().center()),
                 QGuiApplication::primaryScreen());
        QCOMPARE(Find<QLineEdit>(window, "edPercent")->text(), QStringLiteral("17.5"));
    }

    void storedPositionIsTestedAgainstTheScreen_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top"); // -1: centred vertically
        // clang-format off
        QTest::newRow("a plain position") << "100" << "200" << 100 << 200;
        QTest::newRow("-1 means no position") << "-1" << "-1" << 533 << -1;
        QTest::newRow("-0.5 truncates to 0, on screen") << "-0.5" << "0" << 0 << 0;
        QTest::newRow("a fraction truncates") << "100.9" << "50.99" << 100 << 50;
        QTest::newRow("left equal to the available width is kept") << "1440" << "877" << 1440 << 877;
        QTest::newRow("one more is centred, per axis") << "1441" << "10" << 533 << 10;
        QTest::newRow("below the screen is centred") << "10" << "878" << 10 << -1;
        QTest::newRow("missing Y centres only vertically") << "300" << QString() << 300 << -1;
        QTest::newRow("empty X centres only horizontally") << "" << "20" << 533 << 20;
        QTest::newRow("huge X is unusable") << "1e300" << "20" << 533 << 20;
        QTest::newRow("infinite Y is unusable") << "20" << "-1e999" << 20 << -1;
        QTest::newRow("2^31 is unusable") << "2147483648" << "20" << 533 << 20;
        QTest::newRow("text that is no number reads as 0") << "abc" << "abc" << 0 << 0;
        QTest::newRow("grouped digits read back") << "1,200" << "3e2" << 1200 << 300;
        // clang-format on
    }
    void storedPositionIsTestedAgainstTheScreen()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(int, left);
        QFETCH(int, top);
        Store(QStringLiteral("X"), x);
        Store(QStringLiteral("Y"), y);
        auto *window = MainWindow::Instance();
        const int centredTop = int(877 / 2.0 - window->height() / 2.0);
        QCOMPARE(window->pos() - Origin(), QPoint(left, top == -1 ? centredTop : top));
    }

    void restoreFillsAndCalculatesOnlyWhenBothAreStored_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("amount");
        // clang-format off
        QTest::newRow("both stored") << "15" << "200" << "= 30.00";
        QTest::newRow("empty percent stored") << "" << "200" << "";
        QTest::newRow("value missing") << "15" << QString() << "";
        QTest::newRow("text that is no number is calculated as 0") << "abc" << "100" << "= 0.00";
        QTest::newRow("a value holding = comes back whole") << "5" << "1=2" << "= 0.05";
        // clang-format on
    }
    void restoreFillsAndCalculatesOnlyWhenBothAreStored()
    {
        QFETCH(QString, what);
        QFETCH(QString, value);
        QFETCH(QString, amount);
        Store(QStringLiteral("What"), what);
        Store(QStringLiteral("Value"), value);
        auto *window = MainWindow::Instance();
        QCOMPARE(Find<QLineEdit>(window, "edPercent")->text(), what.isNull() ? QString() : what);
        QCOMPARE(Find<QLineEdit>(window, "edValue")->text(), value.isNull() ? QString() : value);
        QCOMPARE(Find<ResultLabel>(window, "stAmount")->text(), amount);
    }

    void closingStoresPositionAndInputs()
    {
        StoreFirstRunDefaults();
        auto *window = MainWindow::Instance();
        window->move(Origin() + QPoint(123, 45));
        Find<QLineEdit>(window, "edPercent")->setText(QString());
        Find<QLineEdit>(window, "edValue")->setText(QStringLiteral(" 7 = x "));
        window->close();
        QCOMPARE(m_config->ReadPrefs(), QByteArray("X=123\nY=45\nWhat=\nValue= 7 = x \n"));

        // The next window opens there, with exactly those texts.
        auto *next = MainWindow::Instance();
        QCOMPARE(next->pos() - Origin(), QPoint(123, 45));
        QCOMPARE(Find<QLineEdit>(next, "edPercent")->text(), QString());
        QCOMPARE(Find<QLineEdit>(next, "edValue")->text(), QStringLiteral(" 7 = x "));
    }

    // A change saves at once when the person turns to another window: a hard kill or a lost
    // display a moment later must not take it along. Nothing closes here, and the file is read
    // long before the save a second after the change would come.
    void turningToAnotherWindowSavesAtOnce()
    {
        StoreFirstRunDefaults();
        QWidget other;
        other.show();
        auto *window = MainWindow::Instance();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        Find<QLineEdit>(window, "edValue")->setText(QStringLiteral("250"));
        QVERIFY(SupPrefs::GetPref(QStringLiteral("Value")) == QStringLiteral("119.99"));
        QElapsedTimer clock;
        clock.start();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(SupPrefs::GetPref(QStringLiteral("Value")), QStringLiteral("250"));
        QVERIFY2(clock.elapsed() < 500, "the check came too late to tell the paths apart");
        QVERIFY(window->isVisible());
    }

    // A window that is not the active one saves when it is closed: no deactivation comes to
    // save it first.
    void closingAnInactiveWindowSavesItsLastChange()
    {
        StoreFirstRunDefaults();
        auto *window = MainWindow::Instance();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!window->isActiveWindow());
        Find<QLineEdit>(window, "edPercent")->setText(QStringLiteral("8"));
        window->close();
        QCOMPARE(SupPrefs::GetPref(QStringLiteral("What")), QStringLiteral("8"));
    }

    void quitSavesOnce()
    {
        auto *window = MainWindow::Instance();
        window->move(Origin() + QPoint(10, 20));
        QSignalSpy destroyed(window, &QObject::destroyed);
        App::Quit();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(destroyed.size(), 1);
        QCOMPARE(SupPrefs::GetPref(QStringLiteral("X")), QStringLiteral("10"));
        // A second close of the same (already closed) window stores nothing again.
        SupPrefs::PutPref(QStringLiteral("X"), QStringLiteral("marker"));
        QApplication::closeAllWindows();
        QCOMPARE(SupPrefs::GetPref(QStringLiteral("X")), QStringLiteral("marker"));
    }
};

int main(int argc, char **argv)
{
    // QUORRIL_SCREENS names another screen layout in the tests folder.
    const QByteArray screens = qEnvironmentVariableIsSet("QUORRIL_SCREENS")
                                   ? qgetenv("QUORRIL_SCREENS")
                                   : QByteArray("screen-1440x877.json");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORRIL_TESTS_DIR "/" + screens);
    return RunAppTest<TestWindowSettings>(argc, argv);
}

#include "tst_window_settings.moc"
