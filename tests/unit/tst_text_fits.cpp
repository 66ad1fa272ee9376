// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// No text of the calculator window, the About window or the message window is clipped with the
// platform's default font; run at scale 1 and again with QT_SCALE_FACTOR=2, in English and in
// each language the program ships (QUORRIL_TEST_LOCALE). A result wider than its label is drawn
// smaller, never cut.
#include "AppTestMain.h"
#include "ClippedTexts.h"
#include "TempConfigFolder.h"

#include "calc/MainWindow.h"
#include "calc/ResultLabel.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/NotifyWindow.h"
#include "menus/MenuBar1.h"
#include "prefs/SupPrefs.h"
#include "text/NumberFormat.h"

#include <QAction>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

// The least room, in logical pixels, between a label's last letter and the field it names: less
// reads as the letter touching the border.
constexpr qreal kMinimumGap = 3;

class TestTextFits : public QObject
{
    Q_OBJECT

    TempConfigFolder m_config;

private Q_SLOTS:
    void initTestCase()
    {
        qInfo("scale factor %s, default font %s", qgetenv("QT_SCALE_FACTOR").constData(),
              qPrintable(QApplication::font().toString()));
    }

    void everyFixedTextShowsWhole()
    {
        auto *window = MainWindow::Instance();
        Calculate(window); // shows the hint
        QStringList clipped = ClippedTexts(window->centralWidget());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
        QVERIFY(Find<QLabel>(window, "stClick")->geometry().bottom()
                < Find<QPushButton>(window, "btnClear")->geometry().top());
    }

    // A label that names the field after it must end visibly before the field's border, not only
    // fit its own box: the boxes overlap the fields by design of the fixed layout.
    void labelsKeepAGapBeforeTheirFields()
    {
        auto *window = MainWindow::Instance();
        const struct
        {
            QLabel *label;
            QWidget *field;
        } pairs[] = {{Find<QLabel>(window, "StaticText2"), Find<QLineEdit>(window, "edPercent")},
                     {Find<QLabel>(window, "StaticText1"), Find<QLineEdit>(window, "edValue")}};
        for (const auto &pair : pairs) {
            const QRect room = pair.label->contentsRect().translated(pair.label->pos());
            const qreal textEnd =
                room.left()
                + QFontMetricsF(pair.label->font()).horizontalAdvance(pair.label->text());
            const qreal gap = pair.field->geometry().left() - textEnd;
            qInfo("\"%s\" ends %.1f px before %s", qPrintable(pair.label->text()), gap,
                  qPrintable(pair.field->objectName()));
            QVERIFY2(gap >= kMinimumGap,
                     qPrintable(QStringLiteral("\"%1\" leaves %2 px before %3, less than %4")
                                    .arg(pair.label->text())
                                    .arg(gap, 0, 'f', 1)
                                    .arg(pair.field->objectName())
                                    .arg(kMinimumGap)));
        }
    }

    void dialogTextsShowWhole()
    {
        // The message for a missing calculator, as the menu command shows it (the test's
        // applications folders hold none), and the About window over it.
        MenuBar1::Instance()->miLaunch->trigger();
        auto *message = NotifyWindow::Instance();
        QVERIFY(message->isVisible());
        QVERIFY(Find<QLabel>(message, "stMsg")->text().contains(u'/'));
        auto *about = AboutWindow::Instance();
        about->ShowModal();
        QStringList clipped = ClippedTexts(message) + ClippedTexts(about);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
        // The translated texts fit the drawn layout as it stands; the About window may only grow
        // for its untranslated copyright line.
        QCOMPARE(Find<QLabel>(about, "stVersion")->geometry(), QRect(20, 46, 238, 20));
        QCOMPARE(Find<QPushButton>(about, "btnOK")->geometry(), QRect(138, 161, 80, 20));
        QCOMPARE(about->height(), 201);
        QCOMPARE(message->size(), QSize(387, 146));
        CloseAllWindows();
    }

    void wideResultsShrinkInsteadOfBeingCut_data()
    {
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("value");
        // clang-format off
        QTest::newRow("fifteen integer digits") << "100" << "123456789012345.5";
        QTest::newRow("billions") << "300" << "999999999.9999";
        QTest::newRow("scientific") << "50" << "-1e300";
        QTest::newRow("everyday") << "15" << "200";
        // clang-format on
    }
    void wideResultsShrinkInsteadOfBeingCut()
    {
        QFETCH(QString, percent);
        QFETCH(QString, value);
        auto *window = MainWindow::Instance();
        Find<QLineEdit>(window, "edPercent")->setText(percent);
        Find<QLineEdit>(window, "edValue")->setText(value);
        Calculate(window);
        for (ResultLabel *result :
             {Find<ResultLabel>(window, "stAmount"), Find<ResultLabel>(window, "stPlus"),
              Find<ResultLabel>(window, "stMinus")}) {
            const QFont drawn = result->FittedFont();
            QVERIFY2(QFontMetrics(drawn).horizontalAdvance(result->text())
                         <= result->contentsRect().width(),
                     qPrintable(result->text()));
            // Shrunk only as far as needed: an everyday result keeps the window's font.
            if (QFontMetrics(result->font()).horizontalAdvance(result->text())
                <= result->contentsRect().width())
                QCOMPARE(drawn, result->font());
            else
                QVERIFY(drawn.pointSizeF() >= result->font().pointSizeF() * 0.5);
        }
        auto *amount = Find<ResultLabel>(window, "stAmount");
        QCOMPARE(amount->text().left(2), QStringLiteral("= "));
        // The widest amount, grouped with the separators of the user's number settings.
        if (value == QLatin1String("123456789012345.5")) {
            const NumberFormat numbers{QLocale::system()};
            const QString gs = numbers.GroupSeparator();
            QCOMPARE(amount->text(), u"= 123" + gs + u"456" + gs + u"789" + gs + u"012" + gs
                                         + u"345" + numbers.DecimalSeparator() + u"50");
        }
    }

    // Desktops may set their font in pixels, and such a font has no point size: the hint and a
    // wide result must still be drawn smaller.
    void pixelSizedDesktopFontScalesToo()
    {
        CloseAllWindows();
        const QFont saved = QApplication::font();
        QFont pixelFont = saved;
        pixelFont.setPixelSize(17);
        QApplication::setFont(pixelFont);
        const auto restore = qScopeGuard([&saved] {
            CloseAllWindows();
            QApplication::setFont(saved);
        });
        auto *window = MainWindow::Instance();

        QCOMPARE(Find<QLabel>(window, "stClick")->font().pixelSize(), qRound(17 * 11.0 / 13.0));
        Find<QLineEdit>(window, "edPercent")->setText(QStringLiteral("300"));
        Find<QLineEdit>(window, "edValue")->setText(QStringLiteral("999999999.9999"));
        Calculate(window);
        ResultLabel *amount = Find<ResultLabel>(window, "stAmount");
        QVERIFY2(QFontMetrics(amount->font()).horizontalAdvance(amount->text())
                     > amount->contentsRect().width(),
                 "the fixture must be too wide for the label, or it proves nothing");
        const QFont drawn = amount->FittedFont();
        QVERIFY(drawn.pixelSize() < 17 && drawn.pixelSize() >= 17 / 2);
        QVERIFY(QFontMetrics(drawn).horizontalAdvance(amount->text())
                <= amount->contentsRect().width());
    }
};

QUORRIL_APP_TEST_MAIN(TestTextFits)
#include "tst_text_fits.moc"
