// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens for a stored position as monitors and panels come and go: a laptop's
// screen with a 30 px panel along its top, docked to a second monitor on its left so that the
// laptop's screen (the main one) moves to x = 1440. Qt 6.4 on X11 honours the panel only while
// there is one monitor; with two it reports the whole screen as usable.
#include "platform/WindowPlacement.h"

#include <QTest>

namespace {
const QSize kFrame(373, 190);

struct Layout
{
    QRect screen;
    QRect available;
};

// Alone: the panel is honoured. Docked: the screen moved right, the panel is not honoured.
const Layout kUndocked{{0, 0, 1440, 900}, {0, 30, 1440, 870}};
const Layout kDocked{{1440, 0, 1440, 900}, {1440, 0, 1440, 900}};
// Docked with a desktop that does report the panel on the main screen.
const Layout kDockedWithPanel{{1440, 0, 1440, 900}, {1440, 30, 1440, 870}};

// Closing stores the window's offset; the next window opens where the stored offset says.
QPoint SaveAndRestore(const QPoint &position, const Layout &from, const Layout &to)
{
    const QPoint stored = WindowPlacement::StoredOffset(from.screen, position);
    return WindowPlacement::RestoredPosition(
        to.screen, to.available, kFrame, QString::number(stored.x()), QString::number(stored.y()));
}
} // namespace

Q_DECLARE_METATYPE(Layout)

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noDriftOverDockCycles_data()
    {
        QTest::addColumn<Layout>("first");
        QTest::addColumn<Layout>("second");
        QTest::addColumn<QPoint>("offset"); // from the main screen's corner, where it was left
        // clang-format off
        QTest::newRow("just below the panel, docked and undocked")
            << kUndocked << kDocked << QPoint(100, 30);
        QTest::newRow("lower down, docked and undocked") << kUndocked << kDocked << QPoint(700, 400);
        QTest::newRow("at the top of the docked screen, undocked and docked")
            << kDocked << kUndocked << QPoint(200, 30);
        QTest::newRow("a desktop that reports the panel when docked")
            << kUndocked << kDockedWithPanel << QPoint(100, 30);
        // clang-format on
    }
    void noDriftOverDockCycles()
    {
        QFETCH(Layout, first);
        QFETCH(Layout, second);
        QFETCH(QPoint, offset);
        const QPoint start = first.screen.topLeft() + offset;
        QPoint position = start;
        for (int cycle = 1; cycle <= 3; ++cycle) {
            const QPoint across = SaveAndRestore(position, first, second);
            QCOMPARE(across - second.screen.topLeft(), offset);
            position = SaveAndRestore(across, second, first);
            QCOMPARE(position, start);
        }
    }

    void restoredPositionIsTestedAgainstTheUsableArea_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QPoint>("expected");
        const int centredLeft = int(1440 / 2.0 - 373 / 2.0); // 533.5, truncated
        const int centredTop = 30 + int(870 / 2.0 - 190 / 2.0);
        // clang-format off
        QTest::newRow("an offset from the screen's corner")
            << kUndocked << "100" << "200" << QPoint(100, 200);
        QTest::newRow("on the main screen to the right of another")
            << kDocked << "100" << "200" << QPoint(1540, 200);
        QTest::newRow("the usable area's extent is kept")
            << kUndocked << "1440" << "870" << QPoint(1440, 870);
        QTest::newRow("beyond it is centred in the usable area, that axis alone")
            << kUndocked << "100" << "871" << QPoint(100, centredTop);
        QTest::newRow("none stored: centred in the usable area")
            << kUndocked << "" << QString() << QPoint(centredLeft, centredTop);
        QTest::newRow("-1, the first run's mark: centred")
            << kUndocked << "-1" << "-1" << QPoint(centredLeft, centredTop);
        QTest::newRow("unusable numbers: centred")
            << kUndocked << "1e300" << "-1e999" << QPoint(centredLeft, centredTop);
        // A screen whose right edge is the largest int: the arithmetic must not overflow on the
        // way (a QRect reaching further would itself be undefined).
        QTest::newRow("a screen at the far end of an int's range")
            << Layout{{2147482207, 0, 1440, 900}, {2147482207, 0, 1440, 900}}
            << "1440" << "0" << QPoint(2147483647, 0);
        // clang-format on
    }
    void restoredPositionIsTestedAgainstTheUsableArea()
    {
        QFETCH(Layout, layout);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QPoint, expected);
        QCOMPARE(WindowPlacement::RestoredPosition(layout.screen, layout.available, kFrame, x, y),
                 expected);
    }

    // Earlier versions measured from the usable area's corner: a window left just below the
    // panel was stored as Y=0. It opens once a panel's height higher, and then stays.
    void positionFromTheUsableAreaMovesOnceThenStays()
    {
        const QPoint first =
            WindowPlacement::RestoredPosition(kUndocked.screen, kUndocked.available, kFrame,
                                              QStringLiteral("100"), QStringLiteral("0"));
        QCOMPARE(first, QPoint(100, 0));
        QPoint position = first;
        for (int cycle = 1; cycle <= 3; ++cycle)
            position =
                SaveAndRestore(SaveAndRestore(position, kUndocked, kDocked), kDocked, kUndocked);
        QCOMPARE(position, first);
    }

    void storedOffsetIsClampedToAnInt()
    {
        const QRect farLeft(-2147483647, 0, 100, 100);
        QCOMPARE(WindowPlacement::StoredOffset(farLeft, QPoint(2147483647, 5)),
                 QPoint(2147483647, 5));
        QCOMPARE(WindowPlacement::StoredOffset(kDocked.screen, QPoint(1400, -10)),
                 QPoint(-40, -10));
    }
};

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
