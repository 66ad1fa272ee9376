// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/ResultFormat.h"
#include "text/Str.h"
#include "text/Val.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Expected value for rows that overflow; Exact prints it with its sign, so +inf and -inf never
// match each other.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every bit of a double, sign of zero included, so that a comparison can neither round nor
// confuse -0 with +0 (QCOMPARE on doubles is fuzzy).
QString Exact(double x)
{
    // The sign is taken from signbit and the magnitude from fabs, so the sign appears exactly
    // once; 17 significant digits are enough to tell any two finite doubles apart, and infinity
    // prints as "+inf" or "-inf".
    return (std::signbit(x) ? QStringLiteral("-") : QStringLiteral("+"))
           + QString::number(std::fabs(x), 'g', 17);
}

// Takes a view so u"" literals can be passed directly; a piece of several characters is repeated
// whole, e.g. u",000" three times gives ",000,000,000".
QString Repeat(QStringView piece, qsizetype times)
{
    return piece.toString().repeated(times);
}

// Counts UTF-16 characters, not bytes: 1048576 of them.
constexpr qsizetype kMegabyte = 1024 * 1024;

// The decimal expansion of 1 + 2^-53, exactly halfway between 1 and the next double.
const QString kHalfwayAboveOne =
    QStringLiteral("1.00000000000000011102230246251565404236316680908203125");

} // namespace

// QtTest runs each slot once for every row added by its _data companion, fetching that row's
// columns by name.
class TestText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void val_data();
    void val();
    void valLongTexts_data();
    void valLongTexts();
    void strFixedTexts();
    void strReadsBack_data();
    void strReadsBack();
    void scanNumber_data();
    void scanNumber();
    void scientificOrOverflow_data();
    void scientificOrOverflow();
    void fixedForm_data();
    void fixedForm();
};

// Every expected value goes through Exact, so a row expecting 0.0 also requires the result to be
// +0, not -0.
void TestText::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // Plain numbers, signs and white space.
    QTest::newRow("decimal point") << QStringLiteral("17.5") << 17.5;
    QTest::newRow("minus") << QStringLiteral("-3") << -3.0;
    QTest::newRow("no integer digits") << QStringLiteral(".5") << 0.5;
    QTest::newRow("no fraction digits") << QStringLiteral("5.") << 5.0;
    QTest::newRow("blanks around") << QStringLiteral(" 12 ") << 12.0;
    QTest::newRow("tab and newline around") << QStringLiteral("\t12\n") << 12.0;
    // U+00A0 counts as a blank for trimming, and U+2212 counts as a minus sign in both the
    // mantissa and the exponent.
    QTest::newRow("no-break spaces around") << QStringLiteral("\u00A012\u00A0") << 12.0;
    QTest::newRow("plus") << QStringLiteral("+5") << 5.0;
    QTest::newRow("minus sign U+2212") << QStringLiteral("\u22125") << -5.0;
    QTest::newRow("leading zeros") << QStringLiteral("007") << 7.0;

    // Exponents.
    QTest::newRow("exponent") << QStringLiteral("1e3") << 1000.0;
    QTest::newRow("capital E, negative exponent") << QStringLiteral("1.5E-2") << 0.015;
    // An e counts only when at least one digit follows it, after an optional sign; otherwise the
    // number ends before the e.
    QTest::newRow("e without digits") << QStringLiteral("2e") << 2.0;
    QTest::newRow("e and sign without digits") << QStringLiteral("2e+") << 2.0;
    QTest::newRow("e followed by a letter") << QStringLiteral("2e-x") << 2.0;
    QTest::newRow("own scientific form") << QStringLiteral("1.23457e15") << 1234570000000000.0;
    QTest::newRow("exponent with plus") << QStringLiteral("1e+300") << 1e300;
    QTest::newRow("exponent with U+2212") << QStringLiteral("1e\u22122") << 0.01;
    QTest::newRow("exponent with leading zeros") << QStringLiteral("1e00000000002") << 100.0;
    QTest::newRow("point then exponent") << QStringLiteral("5.e1") << 50.0;
    // Without any mantissa digit the text is no number, and an exponent alone gives 0.
    QTest::newRow("exponent without mantissa") << QStringLiteral("e5") << 0.0;
    QTest::newRow("point and exponent without digits") << QStringLiteral(".e5") << 0.0;
    // 4294967297 is 2^32 + 1; a 32-bit exponent would wrap to 1 and read as 10, but this row
    // requires infinity.
    QTest::newRow("exponent past 2^32 does not wrap") << QStringLiteral("1e4294967297") << kInf;
    QTest::newRow("negative exponent past 2^32") << QStringLiteral("1e-4294967297") << 0.0;
    // 0.(99990 zeros)1 is 1e-99991: with the exponent capped at 99999 it reads as 1e8, uncapped
    // it would be 1e9.
    QTest::newRow("exponent capped at 99999")
        << QStringLiteral("0.") + Repeat(u"0", 99990) + QStringLiteral("1e100000") << 1e8;

    // Grouping in thousands.
    QTest::newRow("grouped with fraction") << QStringLiteral("1,234.56") << 1234.56;
    QTest::newRow("grouped negative") << QStringLiteral("-1,234.56") << -1234.56;
    QTest::newRow("two groups") << QStringLiteral("1,234,567.89") << 1234567.89;
    // A comma is read as a thousands separator only after one to three integer digits without a
    // leading zero and before exactly three digits; in every other case it is a decimal comma.
    QTest::newRow("one group") << QStringLiteral("1,234") << 1234.0;
    QTest::newRow("two-digit lead group") << QStringLiteral("12,500") << 12500.0;
    QTest::newRow("three-digit lead, three groups")
        << QStringLiteral("123,456,789,012") << 123456789012.0;
    // Once grouping has started, a comma that is not followed by exactly three digits ends the
    // number instead of becoming a decimal comma.
    QTest::newRow("grouping ends at a short group") << QStringLiteral("1,234,5") << 1234.0;
    QTest::newRow("grouped, then exponent") << QStringLiteral("1,234e3") << 1234000.0;

    // Decimal comma.
    QTest::newRow("decimal comma") << QStringLiteral("12,5") << 12.5;
    QTest::newRow("decimal comma after zero") << QStringLiteral("0,75") << 0.75;
    QTest::newRow("four-digit integer, comma") << QStringLiteral("1234,567") << 1234.567;
    // If this comma were read as grouping, the result would be 500; the leading zero makes it
    // decimal, giving 0.5.
    QTest::newRow("leading zero forbids grouping") << QStringLiteral("0,500") << 0.5;
    QTest::newRow("four digits after the comma") << QStringLiteral("1,2345") << 1.2345;
    QTest::newRow("decimal comma, then exponent") << QStringLiteral("1,5e3") << 1500.0;
    // A comma not followed by a digit ends the number, and the digits before it stand.
    QTest::newRow("comma before a non-digit") << QStringLiteral("5,-") << 5.0;
    // After a decimal point a comma ends the number, so the dot-grouped form reads as 1.234, not
    // 1234.56.
    QTest::newRow("German grouping stops at the comma") << QStringLiteral("1.234,56") << 1.234;
    // Only a point, not a comma, may open a number without integer digits: ".5" gives 0.5, but
    // ",5" gives 0.
    QTest::newRow("comma without integer digits") << QStringLiteral(",5") << 0.0;

    // Text after the number, and text that is no number.
    QTest::newRow("percent sign after") << QStringLiteral("12%") << 12.0;
    QTest::newRow("currency after") << QStringLiteral("19.99 EUR") << 19.99;
    // Text after the number is ignored, but any text before it other than blanks and one sign
    // makes the whole text no number.
    QTest::newRow("currency before") << QStringLiteral("$19.99") << 0.0;
    QTest::newRow("letters") << QStringLiteral("abc") << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("sign alone") << QStringLiteral("-") << 0.0;
    QTest::newRow("point alone") << QStringLiteral(".") << 0.0;
    QTest::newRow("two signs") << QStringLiteral("--5") << 0.0;
    // The sign must touch the first digit.
    QTest::newRow("blank after the sign") << QStringLiteral("- 5") << 0.0;
    // Special names are not accepted; they read as no number.
    QTest::newRow("inf") << QStringLiteral("inf") << 0.0;
    QTest::newRow("nan") << QStringLiteral("nan") << 0.0;
    QTest::newRow("infinity") << QStringLiteral("infinity") << 0.0;
    QTest::newRow("hexadecimal") << QStringLiteral("0x1A") << 0.0;
    // Only ASCII 0-9 count as digits.
    QTest::newRow("full-width digits") << QStringLiteral("\uFF11\uFF12") << 0.0;

    // Limits of the double range; a zero never keeps a minus.
    QTest::newRow("too large") << QStringLiteral("1e999") << kInf;
    QTest::newRow("too large, negative") << QStringLiteral("-1e999") << -kInf;
    QTest::newRow("too small") << QStringLiteral("1e-999") << 0.0;
    QTest::newRow("too small, negative") << QStringLiteral("-1e-999") << 0.0;
    QTest::newRow("minus zero") << QStringLiteral("-0") << 0.0;
    QTest::newRow("minus zero with decimals") << QStringLiteral("-0.00") << 0.0;
    QTest::newRow("minus zero with exponent") << QStringLiteral("\u22120e5") << 0.0;
    QTest::newRow("largest double")
        << QStringLiteral("1.7976931348623157e308") << std::numeric_limits<double>::max();
    // This text lies more than half a unit in the last place above the largest double, so correct
    // rounding gives infinity.
    QTest::newRow("rounds past the largest double")
        << QStringLiteral("1.7976931348623159e308") << kInf;
    QTest::newRow("smallest subnormal")
        << QStringLiteral("4.9406564584124654e-324") << std::numeric_limits<double>::denorm_min();
    // Half the smallest subnormal is the rounding boundary: text just above it rounds up to the
    // subnormal, and text just below rounds to zero.
    QTest::newRow("just above half the smallest subnormal")
        << QStringLiteral("2.4703282292062328e-324") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("just below half the smallest subnormal")
        << QStringLiteral("2.4703282292062327e-324") << 0.0;

    // Long digit strings still round correctly.
    QTest::newRow("309 digits") << QStringLiteral("1") + Repeat(u"0", 308) << 1e308;
    QTest::newRow("400 digits") << QStringLiteral("1") + Repeat(u"0", 399) << kInf;
    QTest::newRow("300 zeros after the point")
        << QStringLiteral("0.") + Repeat(u"0", 300) + QStringLiteral("1") << 1e-301;
    QTest::newRow("500 zeros after the point")
        << QStringLiteral("0.") + Repeat(u"0", 500) + QStringLiteral("1") << 0.0;
    // 1.0 has an even last mantissa bit, so the exact tie stays at 1.0 rather than rounding up.
    QTest::newRow("exact tie rounds to even") << kHalfwayAboveOne << 1.0;
    QTest::newRow("tie with trailing zeros rounds to even")
        << kHalfwayAboveOne + Repeat(u"0", 2000) << 1.0;
    // A single nonzero digit 2000 places beyond the tie breaks it upward, so the reader cannot cut
    // the digit string off at any fixed length.
    QTest::newRow("tie decided by a digit 2000 places later")
        << kHalfwayAboveOne + Repeat(u"0", 2000) + QStringLiteral("1") << std::nextafter(1.0, 2.0);
    // The same tie written a thousand times larger, grouped, and scaled back by the exponent.
    QTest::newRow("grouped, tie decided 2000 places later, exponent")
        << QStringLiteral("1,000.") + kHalfwayAboveOne.mid(5) + Repeat(u"0", 2000)
               + QStringLiteral("1e-3")
        << std::nextafter(1.0, 2.0);
}

// Comparing the Exact texts makes a -0 result or the wrong infinity fail, which plain QCOMPARE on
// doubles would not catch.
void TestText::val()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(Exact(Val(text)), Exact(expected));
}

// A megabyte pasted into a field: the answer must come back (the test's time limit catches
// anything slower than linear) and make sense.
void TestText::valLongTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // About a million integer digits give a value near 10^1048575, which rounds to infinity.
    QTest::newRow("megabyte of digits") << Repeat(u"1", kMegabyte) << kInf;
    QTest::newRow("megabyte of zeros") << Repeat(u"0", kMegabyte) << 0.0;
    // Leading zeros are skipped without limit, and the number after them is still read in full.
    QTest::newRow("megabyte of zeros, then a number")
        << Repeat(u"0", kMegabyte) + QStringLiteral("7.5") << 7.5;
    // Every digit must be scanned, but the result must still round to exactly the double nearest
    // one third.
    QTest::newRow("a third to a megabyte of digits")
        << QStringLiteral("0.") + Repeat(u"3", kMegabyte) << 1.0 / 3.0;
    // The value is 10^-1048577, far below the smallest subnormal, so it reads as +0.
    QTest::newRow("megabyte of fraction zeros, then a digit")
        << QStringLiteral("0.") + Repeat(u"0", kMegabyte) + QStringLiteral("1") << 0.0;
    // kMegabyte / 4 groups of four characters each fill a megabyte; the value is 10^786432, so it
    // gives infinity.
    QTest::newRow("megabyte of thousands groups")
        << QStringLiteral("1") + Repeat(u",000", kMegabyte / 4) << kInf;
    // The megabyte of leading zeros is dropped; "1" and 99998 zeros is 10^99998, and times
    // 10^-99999 this gives 0.1, within the exponent cap.
    QTest::newRow("megabyte of digits, exponent brings it back")
        << Repeat(u"0", kMegabyte) + QStringLiteral("1") + Repeat(u"0", 99998)
               + QStringLiteral("e-99999")
        << 0.1;
    // The exponent saturates at the cap instead of overflowing, so 1e99999 still gives infinity
    // and the negative form still gives +0.
    QTest::newRow("megabyte of exponent digits")
        << QStringLiteral("1e") + Repeat(u"9", kMegabyte) << kInf;
    QTest::newRow("megabyte of negative exponent digits")
        << QStringLiteral("1e-") + Repeat(u"9", kMegabyte) << 0.0;
    QTest::newRow("megabyte of letters") << Repeat(u"x", kMegabyte) << 0.0;
    // The text opens with ".,", and no digit ever follows the point, so the whole megabyte reads
    // as no number.
    QTest::newRow("megabyte of punctuation") << Repeat(u".,-+e", kMegabyte / 5) << 0.0;
    // The first comma is not followed by three digits, so the number ends at it.
    QTest::newRow("number, then a megabyte of commas")
        << QStringLiteral("1") + Repeat(u",", kMegabyte) << 1.0;
    // Trimming must skip half a megabyte of blanks on each side.
    QTest::newRow("number inside a megabyte of blanks")
        << Repeat(u" ", kMegabyte / 2) + QStringLiteral("12") + Repeat(u" ", kMegabyte / 2) << 12.0;
}

void TestText::valLongTexts()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(Exact(Val(text)), Exact(expected));
}

void TestText::strFixedTexts()
{
    QCOMPARE(Str(17.5), QStringLiteral("17.5"));
    QCOMPARE(Str(119.99), QStringLiteral("119.99"));
    QCOMPARE(Str(0.1 + 0.2), QStringLiteral("0.30000000000000004"));
    QCOMPARE(Str(-1), QStringLiteral("-1"));
    QCOMPARE(Str(533), QStringLiteral("533"));
    QCOMPARE(Str(std::numeric_limits<int>::min()), QStringLiteral("-2147483648"));
}

// Whatever Str writes into the preferences file, Val reads back to the very same double.
void TestText::strReadsBack_data()
{
    QTest::addColumn<double>("x");

    QTest::newRow("price") << 119.99;
    QTest::newRow("one tenth") << 0.1;
    QTest::newRow("one third") << 1.0 / 3.0;
    QTest::newRow("negative with decimals") << -1234.5678;
    // 2^53 + 2, above the point where doubles still hold every integer.
    QTest::newRow("beyond 2^53") << 9007199254740994.0;
    QTest::newRow("1e22") << 1e22;
    QTest::newRow("1e300") << 1e300;
    QTest::newRow("tiny") << 1.5e-300;
    // The extremes show that Str does not clip to a fixed number of digits or a fixed exponent
    // range.
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("largest double") << std::numeric_limits<double>::max();
    QTest::newRow("largest negative double") << std::numeric_limits<double>::lowest();
}

void TestText::strReadsBack()
{
    QFETCH(double, x);
    QCOMPARE(Exact(Val(Str(x))), Exact(x));
}

// The exact reading behind the calculation's cents: the very digits and exponent of the text.
void TestText::scanNumber_data()
{
    // A DecimalNumber stands for (negative ? -1 : 1) x digits x 10^exponent, with digits free of
    // leading and trailing zeros; e.g. "119.99" is 11999 x 10^-2.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<qint64>("exponent");

    QTest::newRow("price") << QStringLiteral("119.99") << false << QStringLiteral("11999")
                           << qint64(-2);
    // "-1,234.50": the separator is dropped, and the trailing zero is dropped with it, leaving
    // 12345 x 10^-1.
    QTest::newRow("grouped, negative, trailing zero")
        << QStringLiteral("-1,234.50") << true << QStringLiteral("12345") << qint64(-1);
    QTest::newRow("decimal comma")
        << QStringLiteral("12,5") << false << QStringLiteral("125") << qint64(-1);
    QTest::newRow("leading zeros dropped")
        << QStringLiteral("007.10") << false << QStringLiteral("71") << qint64(-1);
    // 1200 is kept as 12 x 10^2, so a long run of trailing zeros adds nothing to digits.
    QTest::newRow("trailing zeros move into the exponent")
        << QStringLiteral("1200") << false << QStringLiteral("12") << qint64(2);
    QTest::newRow("exponent and fraction together")
        << QStringLiteral("1.5E-2") << false << QStringLiteral("15") << qint64(-3);
    // The cap applies to the written exponent before the decimal point shifts it.
    QTest::newRow("exponent capped at 99999")
        << QStringLiteral("1e4294967297") << false << QStringLiteral("1") << qint64(99999);
    QTest::newRow("far below the smallest double")
        << QStringLiteral("\u22127e-99999") << true << QStringLiteral("7") << qint64(-99999);
    // 200000 zeros and then a 1 after the point shift the value by -200001; adding the capped
    // -99999 gives -300000, so the combined exponent can pass the cap.
    QTest::newRow("beyond the exponent cap by fraction digits")
        << QStringLiteral("0.") + Repeat(u"0", 200000) + QStringLiteral("1e-99999") << false
        << QStringLiteral("1") << qint64(-300000);
    // A zero value always has an empty digit string, exponent 0 and no minus, whatever sign or
    // exponent was written.
    QTest::newRow("minus zero is plain zero")
        << QStringLiteral("-0.00") << false << QString() << qint64(0);
    // Text that is no number gives the same zero reading, and its minus is cleared too.
    QTest::newRow("not a number is zero")
        << QStringLiteral("-abc") << false << QString() << qint64(0);
    QTest::newRow("megabyte of zeros is zero")
        << Repeat(u"0", kMegabyte) + QStringLiteral("e5") << false << QString() << qint64(0);
    // All 1048576 digits stay in digits, and the exponent is -1048576.
    QTest::newRow("every digit of a megabyte kept")
        << QStringLiteral("0.") + Repeat(u"3", kMegabyte) << false << Repeat(u"3", kMegabyte)
        << qint64(-kMegabyte);
}

void TestText::scanNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, negative);
    QFETCH(QString, digits);
    QFETCH(qint64, exponent);

    const DecimalNumber number = ScanNumber(text);
    QCOMPARE(number.negative, negative);
    QCOMPARE(QString::fromStdString(number.digits), digits);
    // Converted so that both sides of QCOMPARE have the same type.
    QCOMPARE(qint64(number.exponent), exponent);
    // The double of the same reading is Val's.
    QCOMPARE(Exact(number.ToDouble()), Exact(Val(text)));
}

// The two results a double decides on its own; every other result has two decimals.
void TestText::scientificOrOverflow_data()
{
    // An empty optional means the value gets the two-decimal form; a magnitude from 10^15 up gets
    // six significant digits in scientific form, and infinity or NaN gives "overflow".
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("expected");

    const QString fixed; // no text: the result shows two decimals
    QTest::newRow("zero") << 0.0 << fixed;
    // 999999999999999.875 is the largest double below 10^15, since doubles there are 0.125 apart,
    // so the switch happens exactly at 10^15 in magnitude.
    QTest::newRow("largest fixed") << 999999999999999.875 << fixed;
    QTest::newRow("largest fixed, negative") << -999999999999999.875 << fixed;
    QTest::newRow("scientific from 10^15") << 1e15 << QStringLiteral("1.00000e15");
    QTest::newRow("scientific negative") << -2.5e20 << QStringLiteral("-2.50000e20");
    // These rows expect the sixth significant digit to round half away from zero on both signs,
    // while ...5649 stays at ...56.
    QTest::newRow("scientific tie goes away from zero")
        << 1.234565e20 << QStringLiteral("1.23457e20");
    QTest::newRow("scientific negative tie") << -1.234565e20 << QStringLiteral("-1.23457e20");
    QTest::newRow("scientific below the tie") << 1.2345649e20 << QStringLiteral("1.23456e20");
    // 9.999996 rounds to 10.00000, so the mantissa resets to 1.00000 and the exponent rises from
    // 15 to 16.
    QTest::newRow("scientific carry into the exponent")
        << 9.999996e15 << QStringLiteral("1.00000e16");
    // A three-digit exponent is written as it is, with no padding or plus sign.
    QTest::newRow("scientific three-digit exponent")
        << std::numeric_limits<double>::max() << QStringLiteral("1.79769e308");
    QTest::newRow("infinity") << kInf << QStringLiteral("overflow");
    QTest::newRow("negative infinity") << -kInf << QStringLiteral("overflow");
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN()
                                  << QStringLiteral("overflow");
}

void TestText::scientificOrOverflow()
{
    QFETCH(double, x);
    QFETCH(QString, expected);
    // value_or turns an empty optional into a null QString, which compares equal to the rows'
    // empty expected text.
    QCOMPARE(ScientificOrOverflow(x).value_or(QString()), expected);
}

// Whole cents written with two decimals.
void TestText::fixedForm_data()
{
    // Cents are an integer in decimal text, with an optional minus; the result puts the last two
    // digits after the point and, with Grouping::Thousands, a comma every three integer digits.
    QTest::addColumn<QString>("cents");
    QTest::addColumn<Grouping>("grouping");
    QTest::addColumn<QString>("expected");

    const auto none = Grouping::None;
    const auto thousands = Grouping::Thousands;
    QTest::newRow("zero") << QStringLiteral("0") << none << QStringLiteral("0.00");
    QTest::newRow("minus zero has no sign")
        << QStringLiteral("-0") << thousands << QStringLiteral("0.00");
    // Fewer than three digits are padded with zeros: "50" becomes 0.50 and "1" becomes 0.01.
    QTest::newRow("zero integer digit shown")
        << QStringLiteral("50") << none << QStringLiteral("0.50");
    QTest::newRow("one cent") << QStringLiteral("1") << none << QStringLiteral("0.01");
    QTest::newRow("negative below one") << QStringLiteral("-25") << none << QStringLiteral("-0.25");
    QTest::newRow("no separator below a thousand")
        << QStringLiteral("99999") << thousands << QStringLiteral("999.99");
    QTest::newRow("first separator")
        << QStringLiteral("100000") << thousands << QStringLiteral("1,000.00");
    QTest::newRow("groups of millions")
        << QStringLiteral("123456700") << thousands << QStringLiteral("1,234,567.00");
    QTest::newRow("negative grouped")
        << QStringLiteral("-123457") << thousands << QStringLiteral("-1,234.57");
    QTest::newRow("ungrouped millions")
        << QStringLiteral("123456700") << none << QStringLiteral("1234567.00");
    // 10^17 - 1 cents, the largest amount below 10^15 units, is still written out.
    QTest::newRow("largest two-decimal value below 10^15")
        << QStringLiteral("99999999999999999") << thousands
        << QStringLiteral("999,999,999,999,999.99");
    // From 10^17 cents, which is 10^15 units, no text comes back; this is the same bound from
    // which ScientificOrOverflow expects scientific text.
    QTest::newRow("none from 10^15")
        << QStringLiteral("100000000000000000") << thousands << QString();
    // The cents arrive as text, so a value with 27 digits, past the qint64 range, is still judged
    // and gets no text.
    QTest::newRow("none from 10^15, negative")
        << QStringLiteral("-123456789012345678901234567") << none << QString();
}

void TestText::fixedForm()
{
    QFETCH(QString, cents);
    QFETCH(Grouping, grouping);
    QFETCH(QString, expected);
    QCOMPARE(FixedForm(cents.toStdString(), grouping).value_or(QString()), expected);
}

// The main it generates runs TestText without creating a QApplication.
QTEST_APPLESS_MAIN(TestText)
#include "tst_text.moc"
