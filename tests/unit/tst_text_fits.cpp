// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// No text of the calculator window is clipped with the platform's default font; run at scale 1
// and again with QT_SCALE_FACTOR=2. A result wider than its label is drawn smaller, never cut.
#include "AppTestMain.h"
#include "TempConfigFolder.h"

#include "calc/MainWindow.h"
#include "calc/ResultLabel.h"
#include "prefs/SupPrefs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

namespace {
QString ClippedText(QLabel *label)
{
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
        if (label->heightForWidth(room.width()) > room.height())
            return label->objectName() + QStringLiteral(": wrapped text taller than the label");
        return QString();
    }
    const QFontMetrics metrics(label->font());
    if (metrics.horizontalAdvance(label->text()) > room.width() || metrics.height() > room.height())
        return label->objectName() + QStringLiteral(": \"") + label->text() + QStringLiteral("\"");
    return QString();
}

QString ClippedText(QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics(button->font());
    if (metrics.horizontalAdvance(button->text()) > room.width()
        || metrics.height() > room.height())
        return button->objectName() + QStringLiteral(": \"") + button->text()
               + QStringLiteral("\"");
    return QString();
}
} // namespace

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
        auto *window = MainWindow();
        window->Calc(); // shows the hint
        QStringList clipped;
        for (QLabel *label : window->centralWidget()->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                clipped << ClippedText(label);
        }
        for (QPushButton *button : window->centralWidget()->findChildren<QPushButton *>())
            clipped << ClippedText(button);
        clipped.removeAll(QString());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
        QVERIFY(window->stClick()->geometry().bottom() < window->btnClear()->geometry().top());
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
        auto *window = MainWindow();
        window->edPercent()->setText(percent);
        window->edValue()->setText(value);
        window->Calc();
        for (ResultLabel *result : {window->stAmount(), window->stPlus(), window->stMinus()}) {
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
        QCOMPARE(window->stAmount()->text().left(2), QStringLiteral("= "));
        if (value == QLatin1String("123456789012345.5"))
            QCOMPARE(window->stAmount()->text(), QStringLiteral("= 123,456,789,012,345.50"));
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
        auto *window = MainWindow();

        QCOMPARE(window->stClick()->font().pixelSize(), qRound(17 * 11.0 / 13.0));
        window->edPercent()->setText(QStringLiteral("300"));
        window->edValue()->setText(QStringLiteral("999999999.9999"));
        window->Calc();
        ResultLabel *amount = window->stAmount();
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
