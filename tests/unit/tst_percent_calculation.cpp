// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/ExactDecimal.h"
#include "calculation/PercentCalculation.h"
#include "text/Val.h"

#include "ExactLabels.h"

#include <QLocale>
#include <QTest>
#include <gmpxx.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

constexpr qsizetype kMegabyte = 1024 * 1024;

// A result label's number piece, for reading back: the label minus its sign piece ("= ").
QString NumberPiece(const QString &label)
{
    return label.mid(2);
}

// Calculates value x rate as the program does and counts a disagreement with ExactLabels,
// keeping the first one for the failure message.
class ExactComparison
{
public:
    // The texts are typed, and the labels expected, in the given number format.
    explicit ExactComparison(const NumberFormat &format = NumberFormat(), bool grouped = false)
        : m_format(format), m_grouped(grouped)
    {}

    void Compare(qint64 valueCents, qint64 rateHundredths)
    {
        const QString percentText = CentsText(rateHundredths, false, m_format);
        const QString valueText = CentsText(valueCents, m_grouped, m_format);
        const ResultTexts expected = ExactLabels(valueCents, 2, rateHundredths, 2, m_format);
        const ResultTexts results = CalculateResults(percentText, valueText, m_format);
        if (results.amount == expected.amount && results.increased == expected.increased
            && results.decreased == expected.decreased)
            return;
        if (m_mismatches++ == 0) {
            m_first = QStringLiteral("%1 % of %2: got %3 | %4 | %5, expected %6 | %7 | %8")
                          .arg(percentText, valueText, results.amount, results.increased,
                               results.decreased, expected.amount, expected.increased,
                               expected.decreased);
        }
    }
    int Mismatches() const { return m_mismatches; }
    QString Report() const
    {
        return QStringLiteral("%1 mismatching cases, the first: %2").arg(m_mismatches).arg(m_first);
    }

private:
    NumberFormat m_format;
    bool m_grouped;
    int m_mismatches = 0;
    QString m_first;
};

// digits x 10^exponent written out in plain decimals: "0.00123", "45.6", "7000".
QString PlainDecimal(const std::string &digits, qint64 exponent)
{
    QString text = QString::fromStdString(digits);
    if (exponent >= 0)
        return text + QString(exponent, u'0');
    const qsizetype fractionDigits = -exponent;
    if (fractionDigits >= text.size())
        return u"0." + QString(fractionDigits - text.size(), u'0') + text;
    return text.insert(text.size() - fractionDigits, u'.');
}

} // namespace

class TestPercentCalculation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultLabels_data();
    void resultLabels();
    void everyCentAgreesWithExactArithmetic();
    void everyCentAgreesInEveryNumberFormat_data();
    void everyCentAgreesInEveryNumberFormat();
    void largeValuesAgreeWithExactArithmetic();
    void lastDigitOfAMegabyteValueDecides();
    void exactCents_data();
    void exactCents();
};

void TestPercentCalculation::resultLabels_data()
{
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("increased");
    QTest::addColumn<QString>("decreased");

    const auto row = [](const char *name, const QString &percent, const QString &value,
                        const QString &amount, const QString &increased, const QString &decreased) {
        QTest::newRow(name) << percent << value << amount << increased << decreased;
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

    // Cents that a double cannot hold: exact arithmetic on the digits as typed.
    row("exact 1,257,268,771.914998", "172.43", "729147347.86", "= 1,257,268,771.91",
        "+ 1986416119.77", "- -528121424.05");
    row("exact 105,047,089,384.06465", "169.3", "62047896860.05", "= 105,047,089,384.06",
        "+ 167094986244.11", "- -42999192524.01");
    row("ties at 10^12", "50", "2,000,000,000,000.01", "= 1,000,000,000,000.01",
        "+ 3000000000000.02", "- 1000000000000.01");
    row("largest two-decimal value below 10^15 is 10^15 as a double", "0", "999999999999999.99",
        "= 0.00", "+ 1.00000e15", "- 1.00000e15");
    row("largest two-decimal value a double keeps below 10^15", "0", "999999999999999.93", "= 0.00",
        "+ 999999999999999.93", "- 999999999999999.93");
    // Beyond a thousand digits only the leading ones and whether anything follows decide the
    // double; just below 10^15 that double decides the form.
    row("a long value just below 10^15 stays fixed", "0",
        QStringLiteral("999999999999999.93") + QString(1000, u'0') + u'1', "= 0.00",
        "+ 999999999999999.93", "- 999999999999999.93");
    row("a long value whose double is 10^15 is scientific", "0",
        QStringLiteral("999999999999999.99") + QString(1000, u'9'), "= 0.00", "+ 1.00000e15",
        "- 1.00000e15");
    row("the whole value taken away leaves nothing", "100", "1e21", "= 1.00000e21", "+ 2.00000e21",
        "- 0.00");
    // The doubles of 9e30 - 9e30 leave 1.12590e15: the exact result, nothing, decides the form.
    row("cancelled in double above 10^15, nothing exactly", "100", "9e30", "= 9.00000e30",
        "+ 1.80000e31", "- 0.00");
    row("a percent far below the smallest double still breaks a tie", "1e-99999", "0.005", "= 0.00",
        "+ 0.01", "- 0.00");
    // Where the doubles cancel to almost nothing, the exact result decides how large it is.
    row("cancelled in double, 10^18 exactly", "100.00000000000000000001", "1e40", "= 1.00000e40",
        "+ 2.00000e40", "- -1.00000e18");
    row("cancelled in double, no 281-digit label", "100.000000000000000001", "1e300",
        "= 1.00000e300", "+ 2.00000e300", "- -1.00000e280");

    // A pasted megabyte counts to its last digit.
    const QString megabyteOfZeros(kMegabyte, u'0');
    row("a megabyte percent whose last digit breaks a tie", u"0.5" + megabyteOfZeros + u"1", "1",
        "= 0.01", "+ 1.01", "- 0.99");
    row("the same megabyte percent ending in 0 is the tie", u"0.5" + megabyteOfZeros + u"0", "1",
        "= 0.01", "+ 1.01", "- 1.00");
    row("a megabyte of nines stays below the ties", "100.5", u"0." + QString(kMegabyte, u'9'),
        "= 1.00", "+ 2.00", "- 0.00");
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
    const qint64 rates[] = {100,  250,  500,  750,  825,  1000, 1250,  1500,  1750,
                            1900, 2000, 2100, 2500, 3333, 5000, 10000, 15000, 30000};
    ExactComparison comparison;
    for (const qint64 rate : rates) {
        for (qint64 valueCents = 1; valueCents <= 999; ++valueCents)
            comparison.Compare(valueCents, rate);
    }
    QVERIFY2(comparison.Mismatches() == 0, qPrintable(comparison.Report()));
}

// The same every cent, typed and shown as people in other countries write them, and large
// grouped values: each cent stays exact whichever reading the text gets.
void TestPercentCalculation::everyCentAgreesInEveryNumberFormat_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *locale : {"en_US", "de_DE", "de_CH", "fr_FR", "es_ES"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

void TestPercentCalculation::everyCentAgreesInEveryNumberFormat()
{
    QFETCH(QString, locale);
    const NumberFormat format{QLocale(locale)};
    const qint64 rates[] = {100,  250,  500,  750,  825,  1000, 1250,  1500,  1750,
                            1900, 2000, 2100, 2500, 3333, 5000, 10000, 15000, 30000};
    ExactComparison comparison(format);
    for (const qint64 rate : rates) {
        for (qint64 valueCents = 1; valueCents <= 999; ++valueCents)
            comparison.Compare(valueCents, rate);
    }
    // Grouped values typed in the locale's own form, from a thousand to beyond a billion.
    ExactComparison grouped(format, true);
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 20000; ++i) {
        const qint64 valueCents = 100000 + qint64(random() % 1000000000000);
        grouped.Compare(valueCents, 1 + qint64(random() % 29999));
    }
    QVERIFY2(comparison.Mismatches() == 0, qPrintable(comparison.Report()));
    QVERIFY2(grouped.Mismatches() == 0, qPrintable(grouped.Report()));
}

// Large two-decimal values (10^8 to 2.5 x 10^14, every decade alike) at two-decimal rates up to
// 299.99 %, so that every result stays below 10^15 and shows its cents. A double holds about 16
// significant digits, which is not enough here: only exact arithmetic gets all of them right.
void TestPercentCalculation::largeValuesAgreeWithExactArithmetic()
{
    constexpr int kCases = 100000;
    constexpr qint64 kLargestValueCents = 25000000000000000; // 2.5 x 10^14
    std::mt19937_64 random(20260309);
    ExactComparison comparison;
    for (int i = 0; i < kCases; ++i) {
        const int decade = 8 + int(random() % 7);
        qint64 low = 100;
        for (int d = 0; d < decade; ++d)
            low *= 10;
        const qint64 high = std::min(low * 10, kLargestValueCents);
        const qint64 valueCents = low + qint64(random() % quint64(high - low));
        const qint64 rateHundredths = 1 + qint64(random() % 29999);
        comparison.Compare(valueCents, rateHundredths);
    }
    QVERIFY2(comparison.Mismatches() == 0, qPrintable(comparison.Report()));
}

// A value of a megabyte of digits whose very last digit puts the amount on a tie or just below
// it: 5^K x 10^-E (its E digits after the point end in 5) at 5 x 2^K x 10^(E-K-1) percent is
// 0.005 exactly, since 5^K x 2^K = 10^K. The same value ending in 4 is below the tie. Only
// arithmetic on every digit tells the two apart.
void TestPercentCalculation::lastDigitOfAMegabyteValueDecides()
{
    constexpr unsigned long kPower = 1500200; // 5^K has a little over a megabyte of digits
    mpz_class fives;
    mpz_ui_pow_ui(fives.get_mpz_t(), 5, kPower);
    mpz_class twos;
    mpz_ui_pow_ui(twos.get_mpz_t(), 2, kPower);
    const std::string fiveDigits = fives.get_str();
    const qint64 e = qint64(fiveDigits.size());
    QVERIFY(e > kMegabyte);
    QCOMPARE(fiveDigits.back(), '5');

    const QString percent = PlainDecimal(mpz_class(5 * twos).get_str(), e - qint64(kPower) - 1);
    QString value = PlainDecimal(fiveDigits, -e);
    QCOMPARE(CalculateResults(percent, value).amount, QStringLiteral("= 0.01"));
    value.back() = u'4';
    QCOMPARE(CalculateResults(percent, value).amount, QStringLiteral("= 0.00"));
}

// Rounding an exact number to whole cents, half away from zero, however far its digits reach.
void TestPercentCalculation::exactCents_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cents");

    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("0");
    QTest::newRow("whole cents") << QStringLiteral("123.45") << QStringLiteral("12345");
    QTest::newRow("tie goes away from zero") << QStringLiteral("0.005") << QStringLiteral("1");
    QTest::newRow("negative tie goes away from zero")
        << QStringLiteral("-0.005") << QStringLiteral("-1");
    QTest::newRow("just below the tie") << QStringLiteral("0.00499") << QStringLiteral("0");
    QTest::newRow("negative below half a cent is zero")
        << QStringLiteral("-0.004") << QStringLiteral("0");
    QTest::newRow("carry into a new integer digit")
        << QStringLiteral("9.995") << QStringLiteral("1000");
    QTest::newRow("tie written with an exponent") << QStringLiteral("5e-3") << QStringLiteral("1");
    QTest::newRow("positive exponent") << QStringLiteral("1.5e3") << QStringLiteral("150000");
    QTest::newRow("beyond a double's digits")
        << QStringLiteral("12345678901234567890.125") << QStringLiteral("1234567890123456789013");
    QTest::newRow("far below a cent") << QStringLiteral("4e-99999") << QStringLiteral("0");
    QTest::newRow("a megabyte of nines below the tie")
        << u"0.004" + QString(kMegabyte, u'9') << QStringLiteral("0");
    QTest::newRow("a megabyte later, above the tie")
        << u"-0.005" + QString(kMegabyte, u'0') + u"1" << QStringLiteral("-1");
}

void TestPercentCalculation::exactCents()
{
    QFETCH(QString, text);
    QFETCH(QString, cents);
    QCOMPARE(QString::fromStdString(ExactDecimal(ScanNumber(text)).Cents()), cents);
}

QTEST_APPLESS_MAIN(TestPercentCalculation)
#include "tst_percent_calculation.moc"
