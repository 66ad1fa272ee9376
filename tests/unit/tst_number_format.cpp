// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as each user writes them: typed texts read, and results shown, under the number settings
// of several countries, each handed to the core as a QLocale, so that no test changes the
// process's locale.
#include "calculation/PercentCalculation.h"
#include "text/NumberFormat.h"
#include "text/Val.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Every bit of a double, sign of zero included (QCOMPARE on doubles is fuzzy).
QString Exact(double x)
{
    // The sign is taken from signbit, so -0.0 gives "-0" and +0.0 gives "+0". Seventeen
    // significant digits tell any two distinct finite doubles apart: 0.1 becomes
    // "+0.10000000000000001". Comparing these strings is therefore exact where comparing doubles
    // is not.
    return (std::signbit(x) ? QStringLiteral("-") : QStringLiteral("+"))
           + QString::number(std::fabs(x), 'g', 17);
}

NumberFormat FormatOf(const QString &localeName)
{
    // The name "C" maps to QLocale::c(); every other name is passed to the QLocale constructor.
    // Each NumberFormat carries its own locale.
    return localeName == u"C" ? NumberFormat(QLocale::c()) : NumberFormat(QLocale(localeName));
}

// shownNumbersReadBack_data crosses these six locales with each of its cases.
const QString kLocales[] = {QStringLiteral("C"),     QStringLiteral("en_US"),
                            QStringLiteral("de_DE"), QStringLiteral("de_CH"),
                            QStringLiteral("fr_FR"), QStringLiteral("es_ES")};

// The group separators the program writes for French and Swiss German settings: the ones
// spreadsheets read, where Qt's locale data has a narrow no-break space and U+2019.
const QString kNoBreakSpace = QStringLiteral("\u00A0");
// The ASCII apostrophe is the Swiss German group separator the program writes.
const QString kApostrophe = QStringLiteral("'");

} // namespace

// Each slot ending in _data fills a table, and QtTest runs the slot of the same name once per row,
// reading that row's columns with QFETCH.
class TestNumberFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void separators_data();
    void separators();
    void typedText_data();
    void typedText();
    void resultNumbers_data();
    void resultNumbers();
    void shownNumbersReadBack_data();
    void shownNumbersReadBack();
};

// What Qt's locale data says each country writes, and what the program writes: the same, but for
// the two group separators that LibreOffice 7.4 does not take for grouping.
void TestNumberFormat::separators_data()
{
    // localeGroup is Qt's own group separator; group is the one NumberFormat writes. cForm is true
    // only in the C and en_US rows, whose decimal separator is "." and group separator is ",".
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("localeGroup");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("cForm");

    QTest::newRow("C") << "C"
                       << ","
                       << "."
                       << "," << true;
    QTest::newRow("en_US") << "en_US"
                           << ","
                           << "."
                           << "," << true;
    QTest::newRow("de_DE") << "de_DE"
                           << "."
                           << ","
                           << "." << false;
    // The decimal separator is "." as in the C form, yet cForm is false, because the group
    // separator differs.
    QTest::newRow("de_CH") << "de_CH"
                           << "\u2019"
                           << "." << kApostrophe << false;
    // Qt gives the narrow no-break space; the program writes the ordinary no-break space instead.
    QTest::newRow("fr_FR") << "fr_FR"
                           << "\u202F"
                           << "," << kNoBreakSpace << false;
    QTest::newRow("es_ES") << "es_ES"
                           << "."
                           << ","
                           << "." << false;
}

void TestNumberFormat::separators()
{
    QFETCH(QString, locale);
    QFETCH(QString, localeGroup);
    QFETCH(QString, decimal);
    QFETCH(QString, group);
    QFETCH(bool, cForm);
    // Qt's data is pinned first, so a change in Qt's separators fails here, apart from any change
    // in what the program writes.
    QCOMPARE(locale == u"C" ? QLocale::c().groupSeparator() : QLocale(locale).groupSeparator(),
             localeGroup);
    const NumberFormat format = FormatOf(locale);
    QCOMPARE(format.DecimalSeparator(), decimal);
    QCOMPARE(format.GroupSeparator(), group);
    QCOMPARE(format.IsCForm(), cForm);
}

void TestNumberFormat::typedText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // The locale arrives as a char pointer so that rows in the loops below can pass their loop
    // variable.
    const auto row = [](const QByteArray &name, const char *locale, const QString &text,
                        double expected) {
        QTest::newRow(name.constData()) << QString::fromLatin1(locale) << text << expected;
    };

    // C and English settings: the C form alone, exactly as before.
    for (const char *locale : {"C", "en_US"}) {
        const QByteArray l(locale);
        // Only "," groups in the C form, so the "." here is read as the decimal point.
        row(l + ": grouped amount", locale, "1,234.56", 1234.56);
        // "1.234" is read, then ",56" stops the number: a comma followed by only two digits
        // neither groups nor starts a fraction once a decimal point has been read.
        row(l + ": German grouping stops at the comma", locale, "1.234,56", 1.234);
        // A comma followed by a single digit cannot group, so it is taken as a decimal comma,
        // giving 12.5.
        row(l + ": decimal comma where it cannot group", locale, "12,5", 12.5);
        // Under C and en_US a currency sign in front ends the reading at once, so the result is 0.
        // Compare the de_DE row "$1,234.56".
        row(l + ": a currency sign before is no number", locale, "$19.99", 0.0);
        row(l + ": first-run percent", locale, "17.5", 17.5);
    }

    // German: "." groups, "," is the decimal separator; the longer reading wins.
    row("de_DE: the user's form reads all of it", "de_DE", "1.234,56", 1234.56);
    // Each "." is followed by exactly three digits, so both separators keep grouping and the
    // German reading covers the whole text.
    row("de_DE: two groups", "de_DE", "1.234.567,89", 1234567.89);
    row("de_DE: negative, grouped", "de_DE", "-1.234,56", -1234.56);
    row("de_DE: minus sign U+2212", "de_DE", "\u22121.234,5", -1234.5);
    row("de_DE: ungrouped with decimal comma", "de_DE", "13580,16", 13580.16);
    // The German reading stops at "119" (3 characters), since ".99" is no group of three. The C
    // reading takes all 6 characters, so 119.99 wins.
    row("de_DE: the C form reads more of 119.99", "de_DE", "119.99", 119.99);
    row("de_DE: first-run percent in the C form", "de_DE", "17.5", 17.5);
    row("de_DE: the program's own C amount", "de_DE", "1,234.56", 1234.56);
    // Both readings cover all 5 characters: German gives 1234 and C gives 1.234. On a tie the
    // locale's own reading wins.
    row("de_DE: tie, 1.234 groups", "de_DE", "1.234", 1234.0);
    // Again a 5-character tie: German reads a decimal comma (1.234) and C reads a group (1234).
    // The German reading wins.
    row("de_DE: tie, 1,234 is a decimal comma", "de_DE", "1,234", 1.234);
    // The German reading stops at "0"; the C reading takes "0.500" in full.
    row("de_DE: a first group cannot start with 0", "de_DE", "0.500", 0.5);
    // The German reading stops at "12345" because the digits before the first "." number more than
    // three.
    row("de_DE: a first group has at most three digits", "de_DE", "12345.678", 12345.678);
    // The German reading stops at "1"; the C reading's 1.23 is longer.
    row("de_DE: a group of two digits ends the grouping", "de_DE", "1.23", 1.23);
    row("de_DE: decimal comma without integer digits", "de_DE", ",5", 0.5);
    row("de_DE: decimal comma, then exponent", "de_DE", "1,5e3", 1500.0);
    // Six significant digits with a decimal comma, as the program shows numbers from 10^15 up in
    // this locale.
    row("de_DE: own scientific form", "de_DE", "1,23457e15", 1234570000000000.0);
    // Neither reading accepts the space, so both stop after "1".
    row("de_DE: a space is no German group separator", "de_DE", "1 234,56", 1.0);
    row("de_DE: percent sign after", "de_DE", "17,5 %", 17.5);
    row("de_DE: euro after", "de_DE", "1.234,56 €", 1234.56);
    row("de_DE: euro and blank before", "de_DE", "€ 1.234,56", 1234.56);
    row("de_DE: euro before, decimal comma", "de_DE", "€ 99,90", 99.9);
    row("de_DE: dollar before an English amount", "de_DE", "$1,234.56", 1234.56);
    // A currency sign may come before or after the minus sign; both give -5.
    row("de_DE: currency before the sign", "de_DE", "€-5", -5.0);
    row("de_DE: currency after the sign", "de_DE", "-€5", -5.0);
    row("de_DE: blanks around the currency after the sign", "de_DE", "- € 5", -5.0);
    // With no currency sign, a blank after the minus sign ends the number before any digit, giving
    // 0.
    row("de_DE: a blank alone after the sign ends the number", "de_DE", "- 5", 0.0);
    row("de_DE: pound sign", "de_DE", "£12", 12.0);
    // A second currency sign makes the whole text read as 0.
    row("de_DE: only one currency sign", "de_DE", "€€5", 0.0);
    row("de_DE: a currency sign alone", "de_DE", "€", 0.0);
    row("de_DE: letters are no currency sign", "de_DE", "EUR 5", 0.0);
    // Exact tells -0 from +0, so this row requires Val to return positive zero for a negative text
    // that is zero.
    row("de_DE: minus zero", "de_DE", "-0,00", 0.0);
    // The exponent lies beyond the double range, so the result is +infinity rather than a failure
    // value.
    row("de_DE: too large", "de_DE", "1e999", std::numeric_limits<double>::infinity());

    // Swiss German: "." is the decimal point, U+2019 groups.
    row("de_CH: grouped with U+2019", "de_CH", "1\u2019234.56", 1234.56);
    row("de_CH: grouped with an ASCII apostrophe", "de_CH", "1'234.56", 1234.56);
    // The ASCII apostrophe and U+2019 are both accepted as group separators, even within one
    // number.
    row("de_CH: the two apostrophes mixed", "de_CH", "1'234\u2019567", 1234567.0);
    row("de_CH: two groups", "de_CH", "1\u2019234\u2019567.5", 1234567.5);
    row("de_CH: the C form's grouping", "de_CH", "1,234.56", 1234.56);
    // One digit after the comma cannot be a group, so the comma is read as a decimal comma.
    row("de_CH: decimal comma where it cannot group", "de_CH", "1,5", 1.5);
    row("de_CH: franc sign before", "de_CH", "\u20A3 5.50", 5.5);

    // French: a space groups (the narrow no-break space, the no-break space or a plain one).
    row("fr_FR: narrow no-break space", "fr_FR", "1\u202F234,56", 1234.56);
    row("fr_FR: no-break space", "fr_FR", "1\u00A0234,56", 1234.56);
    row("fr_FR: plain space", "fr_FR", "1 234,56", 1234.56);
    // All three space kinds group, in any mix, as long as each is followed by three digits.
    row("fr_FR: the three spaces mixed", "fr_FR", "1 234\u00A0567\u202F890,5", 1234567890.5);
    // Two digits after the space are no group, so only "1" is read.
    row("fr_FR: a short group ends the number", "fr_FR", "1 23", 1.0);
    row("fr_FR: first-run price in the C form", "fr_FR", "119.99", 119.99);
    // The French reading stops at "1" because "." does not group here. The C reading takes
    // "1.234", then stops at ",56".
    row("fr_FR: German grouping read in the C form", "fr_FR", "1.234,56", 1.234);
    row("fr_FR: euro after, with blanks", "fr_FR", "1 234,56 €", 1234.56);
    row("fr_FR: euro before", "fr_FR", "€1 234,56", 1234.56);

    // Spanish: as German.
    row("es_ES: grouped with decimal comma", "es_ES", "1.234,56", 1234.56);
    row("es_ES: decimal comma", "es_ES", "0,75", 0.75);
    row("es_ES: tie, 1.234 groups", "es_ES", "1.234", 1234.0);
    // The Spanish reading stops at "99"; the C reading's "99.5" is longer.
    row("es_ES: the C form reads more", "es_ES", "99.5", 99.5);
}

void TestNumberFormat::typedText()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);
    // Comparing Exact strings makes the sign of zero and every bit of the double count.
    QCOMPARE(Exact(Val(text, FormatOf(locale))), Exact(expected));
}

void TestNumberFormat::resultNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("increased");
    QTest::addColumn<QString>("decreased");

    const auto row = [](const QByteArray &name, const QString &locale, const QString &percent,
                        const QString &value, const QString &amount, const QString &increased,
                        const QString &decreased) {
        QTest::newRow(name.constData())
            << locale << percent << value << amount << increased << decreased;
    };

    // These local copies let the concatenations below use short names.
    const QString nbsp = kNoBreakSpace;
    const QString quote = kApostrophe;

    // The same calculations everywhere, typed in the C form, which every locale reads.
    for (const char *locale : {"C", "en_US"}) {
        const QByteArray l(locale);
        // 10 % of 12345.6 is 1234.56, shown grouped. Increased (13580.16) and decreased (11111.04)
        // are written without grouping.
        row(l + ": grouping in the amount only", locale, "10", "12345.6", "1,234.56", "13580.16",
            "11111.04");
        // 300 % of 999999999.9999 is 2999999999.9997, which rounds to 3,000,000,000.00. The
        // increased and decreased results, 3999999999.9996 and -1999999999.9998, round to whole
        // billions.
        row(l + ": wider than the label", locale, "300", "999999999.9999", "3,000,000,000.00",
            "4000000000.00", "-2000000000.00");
        // The amount, 1234567890123456.7, is at least 10^15, so it is shown with six significant
        // digits: 1.23457e15.
        row(l + ": scientific from 10^15", locale, "10", "12345678901234567", "1.23457e15",
            "1.35802e16", "1.11111e16");
        // -4.1979, -24.1879 and -15.7921 each round half away from zero to two decimals.
        row(l + ": negative value", locale, "21", "-19.99", "-4.20", "-24.19", "-15.79");
        // -0.0001, -0.0011 and -0.0009 all round to zero, which is written without a minus sign.
        row(l + ": never -0.00", locale, "10", "-0.001", "0.00", "0.00", "0.00");
    }
    for (const char *locale : {"de_DE", "es_ES"}) {
        const QByteArray l(locale);
        // The value "12345.6" is read in the C form, because the German reading stops at "12345".
        // Only the separators in the output change.
        row(l + ": grouping in the amount only", locale, "10", "12345.6", "1.234,56", "13580,16",
            "11111,04");
        row(l + ": wider than the label", locale, "300", "999999999.9999", "3.000.000.000,00",
            "4000000000,00", "-2000000000,00");
        row(l + ": scientific from 10^15", locale, "10", "12345678901234567", "1,23457e15",
            "1,35802e16", "1,11111e16");
        row(l + ": negative value", locale, "21", "-19.99", "-4,20", "-24,19", "-15,79");
        row(l + ": never -0,00", locale, "10", "-0.001", "0,00", "0,00", "0,00");
        // The product 1e308 x 100 exceeds the largest double, and all three results become the
        // untranslated word.
        row(l + ": overflow is a word", locale, "100", "1e308", "overflow", "overflow", "overflow");
    }
    // Under de_CH the "." is the decimal point, so the value reads in full. Only the amount
    // carries the ASCII apostrophe.
    row("de_CH: grouping in the amount only", "de_CH", "10", "12345.6", u"1" + quote + u"234.56",
        "13580.16", "11111.04");
    row("de_CH: wider than the label", "de_CH", "300", "999999999.9999",
        u"3" + quote + u"000" + quote + u"000" + quote + u"000.00", "4000000000.00",
        "-2000000000.00");
    // Scientific results keep the locale's decimal separator, here "." for de_CH, and carry no
    // grouping.
    row("de_CH: scientific from 10^15", "de_CH", "10", "12345678901234567", "1.23457e15",
        "1.35802e16", "1.11111e16");
    row("fr_FR: grouping in the amount only", "fr_FR", "10", "12345.6", u"1" + nbsp + u"234,56",
        "13580,16", "11111,04");
    row("fr_FR: wider than the label", "fr_FR", "300", "999999999.9999",
        u"3" + nbsp + u"000" + nbsp + u"000" + nbsp + u"000,00", "4000000000,00", "-2000000000,00");
    row("fr_FR: scientific from 10^15", "fr_FR", "10", "12345678901234567", "1,23457e15",
        "1,35802e16", "1,11111e16");
    row("fr_FR: negative value", "fr_FR", "21", "-19.99", "-4,20", "-24,19", "-15,79");

    // Each country's own way of typing the value.
    row("de_DE: 19 % of 1.234,56", "de_DE", "19", "1.234,56", "234,57", "1469,13", "999,99");
    // 12.5 % of 99.90 is 12.4875, rounded to 12,49; increased 112.3875 and decreased 87.4125 round
    // to 112,39 and 87,41.
    row("de_DE: 12,5 % of a euro amount", "de_DE", "12,5", "€ 99,90", "12,49", "112,39", "87,41");
    // The C reading takes the whole "1,234.56" after the dollar sign. 10 % gives 123.456, 1358.016
    // and 1111.104.
    row("de_DE: a dollar amount pasted", "de_DE", "10", "$1,234.56", "123,46", "1358,02",
        "1111,10");
    // 17.5 % of 119.99 is 20.99825, which rounds to 21,00; increased 140.98825 and decreased
    // 98.99175 round to 140,99 and 98,99.
    row("de_DE: first-run texts", "de_DE", "17.5", "119.99", "21,00", "140,99", "98,99");
    // 8.1 % of 1234.50 is 99.9945, so the amount rounds down while decreased (1134.5055) rounds
    // up.
    row("de_CH: 8.1 % of 1'234.50", "de_CH", "8.1", "1'234.50", "99.99", "1334.49", "1134.51");
    row("de_CH: 8.1 % of 1234.50 grouped with U+2019", "de_CH", "8.1", "1\u2019234.50", "99.99",
        "1334.49", "1134.51");
    // 20 % of 1234.56 is 246.912; increased 1481.472 and decreased 987.648 round to 1481,47 and
    // 987,65.
    row("fr_FR: 20 % of 1 234,56 with a no-break space", "fr_FR", "20", "1\u00A0234,56", "246,91",
        "1481,47", "987,65");
    row("fr_FR: 20 % of 1 234,56 with a narrow no-break space", "fr_FR", "20", "1\u202F234,56",
        "246,91", "1481,47", "987,65");
    // The value is typed with plain spaces, but the amount is written with no-break spaces.
    row("fr_FR: 50 % of 2 000 000 typed with plain spaces", "fr_FR", "50", "2 000 000",
        u"1" + nbsp + u"000" + nbsp + u"000,00", "3000000,00", "1000000,00");
    row("es_ES: 21 % of 1.000,00", "es_ES", "21", "1.000,00", "210,00", "1210,00", "790,00");
}

void TestNumberFormat::resultNumbers()
{
    QFETCH(QString, locale);
    QFETCH(QString, percent);
    QFETCH(QString, value);
    QFETCH(QString, amount);
    QFETCH(QString, increased);
    QFETCH(QString, decreased);

    // CalculateResultNumbers returns the bare number pieces; CalculateResults below returns the
    // same numbers prefixed by their sign pieces.
    const ResultNumbers results = CalculateResultNumbers(percent, value, FormatOf(locale));
    QCOMPARE(results.amount, amount);
    QCOMPARE(results.increased, increased);
    QCOMPARE(results.decreased, decreased);
    // The sign pieces do not depend on the locale.
    const ResultTexts labels = CalculateResults(percent, value, FormatOf(locale));
    QCOMPARE(labels.amount, u"= " + amount);
    QCOMPARE(labels.decreased, u"- " + decreased);
}

// Whatever the program shows under a locale, a copy pasted back under the same locale is the
// number shown: the same digits as the C form's label of the same calculation.
void TestNumberFormat::shownNumbersReadBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("value");

    // Percent and value are typed in the C form, which each locale reads as well as its own form.
    const char *const cases[][3] = {
        {"worked example", "15", "200"},
        {"grouping in the amount", "10", "12345.6"},
        {"one group exactly", "10", "12340"},
        {"below one", "5", "0.90"},
        {"negative", "150", "-1234567.89"},
        {"wider than the label", "300", "999999999.9999"},
        {"fixed up to 15 integer digits", "100", "999999999999999"},
        {"scientific", "10", "12345678901234567"},
        {"scientific, negative", "150", "-1e300"},
        {"the whole value taken away", "100", "1e21"},
    };
    for (const QString &locale : kLocales) {
        for (const auto &c : cases) {
            // Row names join the locale and the case name, so each of the 60 rows is distinct.
            QTest::newRow(qPrintable(locale + u": " + QLatin1String(c[0])))
                << locale << QString::fromLatin1(c[1]) << QString::fromLatin1(c[2]);
        }
    }
}

void TestNumberFormat::shownNumbersReadBack()
{
    QFETCH(QString, locale);
    QFETCH(QString, percent);
    QFETCH(QString, value);

    const NumberFormat format = FormatOf(locale);
    const ResultNumbers shown = CalculateResultNumbers(percent, value, format);
    // Without a format, the C form is used. Its pieces are the reference against which each
    // locale's output is scanned.
    const ResultNumbers c = CalculateResultNumbers(percent, value);
    // The pair holds references to the strings in shown and c, which both outlive the loop.
    const std::pair<const QString &, const QString &> pairs[] = {
        {shown.amount, c.amount}, {shown.increased, c.increased}, {shown.decreased, c.decreased}};
    for (const auto &[number, cNumber] : pairs) {
        // The pieces are compared after scanning, as sign, digit string and exponent, not as
        // doubles. "1.234,56" under de_DE must therefore give the same triple as "1,234.56" in the
        // C form.
        const DecimalNumber read = ScanNumber(number, format);
        const DecimalNumber expected = ScanNumber(cNumber);
        // On failure the message shows the locale's text alongside what it scanned to.
        const QString context = number + u" read as " + QString::fromStdString(read.digits) + u"e"
                                + QString::number(read.exponent);
        QVERIFY2(read.negative == expected.negative && read.digits == expected.digits
                     && read.exponent == expected.exponent,
                 qPrintable(context));
    }
    // An ungrouped result pasted as the value at 0 % comes back as shown, to the last character.
    for (const QString &number : {shown.increased, shown.decreased}) {
        // Scientific results and the overflow word are skipped. At 0 % the increased result equals
        // the value, so an ungrouped two-decimal number must come back unchanged.
        if (!number.contains(u'e') && number != u"overflow")
            QCOMPARE(CalculateResultNumbers(u"0", number, format).increased, number);
    }
}

// No QApplication is created; the tests use only QLocale and strings.
QTEST_APPLESS_MAIN(TestNumberFormat)
#include "tst_number_format.moc"
