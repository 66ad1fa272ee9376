// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/PercentCalculation.h"
#include "text/Val.h"

#include <QLocale>
#include <QTest>

#include <cstdlib>

namespace {

// A result label's number piece, for reading back: the label minus its sign piece ("= ").
QString NumberPiece(const QString &label)
{
    return label.mid(2);
}

// Integer n / d rounded half away from zero; d is positive and even.
qint64 DivideRoundingHalfAway(qint64 n, qint64 d)
{
    const qint64 magnitude = (std::llabs(n) + d / 2) / d;
    return n < 0 ? -magnitude : magnitude;
}

// A whole number of cents as a person writes it with two decimals: "-0.05", "12.30", "0.00".
QString CentsText(qint64 cents)
{
    const qint64 magnitude = std::llabs(cents);
    return QLatin1String(cents < 0 ? "-" : "") + QString::number(magnitude / 100) + u'.'
           + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

class TestPercentCalculation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultLabels_data();
    void resultLabels();
    void everyCentAgreesWithExactArithmetic();
};

void TestPercentCalculation::resultLabels_data()
{
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("increased");
    QTest::addColumn<QString>("decreased");

    const auto row = [](const char *name, const char *percent, const char *value,
                        const char *amount, const char *increased, const char *decreased) {
        QTest::newRow(name) << QString::fromUtf8(percent) << QString::fromUtf8(value)
                            << QString::fromUtf8(amount) << QString::fromUtf8(increased)
                            << QString::fromUtf8(decreased);
    };
    row("worked example", "15", "200", "= 30.00", "+ 230.00", "- 170.00");
    row("grouping in the amount only", "10", "12345.6", "= 1,234.56", "+ 13580.16", "- 11111.04");
    row("above 100 %", "150", "200", "= 300.00", "+ 500.00", "- -100.00");
    row("negative percent counts as 0", "-5", "200", "= 0.00", "+ 200.00", "- 200.00");
    row("Return in the value field, no percent", "", "119.99", "= 0.00", "+ 119.99", "- 119.99");
    row("first-run defaults", "17.5", "119.99", "= 21.00", "+ 140.99", "- 98.99");
    row("ties 0.045 / 0.945 / 0.855", "5", "0.90", "= 0.05", "+ 0.95", "- 0.86");
    row("ties 0.015 / 0.165 / 0.135", "10", "0.15", "= 0.02", "+ 0.17", "- 0.14");
    row("tie 0.005", "12.5", "0.04", "= 0.01", "+ 0.05", "- 0.04");
    row("tie 0.075", "7.5", "1", "= 0.08", "+ 1.08", "- 0.93");
    row("tie on an exact binary value", "12.5", "1", "= 0.13", "+ 1.13", "- 0.88");
    row("ties 1.005 / 0.995", "0.5", "1.00", "= 0.01", "+ 1.01", "- 1.00");
    row("0.065 after cancellation", "93.5", "1", "= 0.94", "+ 1.94", "- 0.07");
    row("8.555 after cancellation", "90", "85.55", "= 77.00", "+ 162.55", "- 8.56");
    row("1.1055 / 0.9045", "10", "1.005", "= 0.10", "+ 1.11", "- 0.90");
    row("amount tie 1.005", "100", "1.005", "= 1.01", "+ 2.01", "- 0.00");
    row("0.0525 is no tie at two decimals", "17.5", "0.3", "= 0.05", "+ 0.35", "- 0.25");
    row("negative value", "21", "-19.99", "= -4.20", "+ -24.19", "- -15.79");
    row("never -0.00", "10", "-0.001", "= 0.00", "+ 0.00", "- 0.00");
    row("amount is -0 in double", "0", "-5", "= 0.00", "+ -5.00", "- -5.00");
    row("percent -0", "-0", "5", "= 0.00", "+ 5.00", "- 5.00");
    row("decreased -0.0025", "100.5", "0.5", "= 0.50", "+ 1.00", "- 0.00");
    row("decimal comma; German grouping reads as 1.234", "12,5", "1.234,56", "= 0.15", "+ 1.39",
        "- 1.08");
    row("the program's own amount pasted back", "19", "1,234.56", "= 234.57", "+ 1469.13",
        "- 999.99");
    row("not a number", "abc", "100", "= 0.00", "+ 100.00", "- 100.00");
    row("wider than the label", "300", "999999999.9999", "= 3,000,000,000.00", "+ 4000000000.00",
        "- -2000000000.00");
    row("tie 2499999999.975", "150", "999999999.99", "= 1,499,999,999.99", "+ 2499999999.98",
        "- -500000000.00");
    row("fixed up to 15 integer digits", "100", "999999999999999", "= 999,999,999,999,999.00",
        "+ 2.00000e15", "- 0.00");
    row("scientific from 10^15", "10", "12345678901234567", "= 1.23457e15", "+ 1.35802e16",
        "- 1.11111e16");
    row("no 300-digit label", "50", "1e300", "= 5.00000e299", "+ 1.50000e300", "- 5.00000e299");
    row("the product overflows", "100", "1e308", "= overflow", "+ overflow", "- overflow");
    row("inf x 0", "0", "1e999", "= overflow", "+ overflow", "- overflow");
}

// The labels of a calculation, and the program reading its own labels back: what a copy pastes
// into a field is the number that was shown.
void TestPercentCalculation::resultLabels()
{
    QFETCH(QString, percent);
    QFETCH(QString, value);
    QFETCH(QString, amount);
    QFETCH(QString, increased);
    QFETCH(QString, decreased);

    const ResultTexts results = CalculateResults(percent, value);
    QCOMPARE(results.amount, amount);
    QCOMPARE(results.increased, increased);
    QCOMPARE(results.decreased, decreased);

    for (const QString &label : {results.amount, results.increased, results.decreased}) {
        const QString piece = NumberPiece(label);
        if (piece == u"overflow")
            continue;
        bool ok = false;
        const double shown = QLocale::c().toDouble(QString(piece).remove(u','), &ok);
        QVERIFY2(ok, qPrintable(piece));
        QVERIFY2(Val(piece) == shown, qPrintable(piece));
    }
}

// Every price from 0.01 to 9.99 at common rates, against the same sums done in whole numbers:
// a slide back to binary rounding shows up here as a wrong cent.
void TestPercentCalculation::everyCentAgreesWithExactArithmetic()
{
    const struct
    {
        const char *text;
        qint64 hundredths;
    } rates[] = {{"1", 100},     {"2.5", 250},   {"5", 500},    {"7.5", 750},    {"8.25", 825},
                 {"10", 1000},   {"12.5", 1250}, {"15", 1500},  {"17.5", 1750},  {"19", 1900},
                 {"20", 2000},   {"21", 2100},   {"25", 2500},  {"33.33", 3333}, {"50", 5000},
                 {"100", 10000}, {"150", 15000}, {"300", 30000}};

    int mismatches = 0;
    QString first;
    for (const auto &rate : rates) {
        const QString percentText = QString::fromLatin1(rate.text);
        for (qint64 valueCents = 1; valueCents <= 999; ++valueCents) {
            const QString valueText = CentsText(valueCents);
            // In millionths: value (cents, 1/100) x rate (1/100 of a percent) / 100 %.
            const qint64 amount = valueCents * rate.hundredths;
            const qint64 value = valueCents * 10000;
            // Every result here stays below 1000, so the amount needs no thousands separator.
            const QString expectedAmount = u"= " + CentsText(DivideRoundingHalfAway(amount, 10000));
            const QString expectedIncreased =
                u"+ " + CentsText(DivideRoundingHalfAway(value + amount, 10000));
            const QString expectedDecreased =
                u"- " + CentsText(DivideRoundingHalfAway(value - amount, 10000));

            const ResultTexts results = CalculateResults(percentText, valueText);
            if (results.amount == expectedAmount && results.increased == expectedIncreased
                && results.decreased == expectedDecreased)
                continue;
            if (mismatches++ == 0) {
                first = QStringLiteral("%1 % of %2: got %3 | %4 | %5, expected %6 | %7 | %8")
                            .arg(percentText, valueText, results.amount, results.increased,
                                 results.decreased, expectedAmount, expectedIncreased,
                                 expectedDecreased);
            }
        }
    }
    QVERIFY2(mismatches == 0,
             qPrintable(
                 QStringLiteral("%1 mismatching cases, the first: %2").arg(mismatches).arg(first)));
}

QTEST_APPLESS_MAIN(TestPercentCalculation)
#include "tst_percent_calculation.moc"
