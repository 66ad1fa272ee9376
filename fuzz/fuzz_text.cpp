// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes through the number functions, read as UTF-8 and as UTF-16 text, as raw doubles
// and as two numbers short enough for integer arithmetic, under the C form and the number settings
// of several countries. Beyond surviving them: Val never yields NaN, the exact reading is
// normalised, every label has its sign piece and one of the documented shapes in its number
// format, and the cents of every fixed label agree with an oracle in integers, whichever way the
// two numbers are written in that format.
#include "calculation/PercentCalculation.h"
#include "text/NumberFormat.h"
#include "text/ResultFormat.h"
#include "text/Val.h"

#include "ExactLabels.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <array>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>

namespace {

void Check(bool condition, const char *promise, const QString &text)
{
    if (!condition) {
        std::cerr << "broken promise: " << promise << " (" << text.toStdString() << ")"
                  << std::endl;
        std::abort();
    }
}

// A number format and the shapes of the numbers written in it.
struct Shapes
{
    NumberFormat format;
    QRegularExpression scientific;
    QRegularExpression plain;
    QRegularExpression grouped;
};

Shapes ShapesOf(const NumberFormat &format)
{
    const QString ds = QRegularExpression::escape(format.DecimalSeparator());
    const QString gs = QRegularExpression::escape(format.GroupSeparator());
    return Shapes{
        format,
        QRegularExpression(u"^-?[1-9]" + ds + u"[0-9]{5}e[1-9][0-9]*$"),
        QRegularExpression(u"^-?[0-9]+" + ds + u"[0-9]{2}$"),
        QRegularExpression(u"^-?[1-9][0-9]{0,2}(" + gs + u"[0-9]{3})*" + ds + u"[0-9]{2}$|^-?0" + ds
                           + u"[0-9]{2}$"),
    };
}

// The C form first; then German, Swiss German (U+2019 groups), French (U+202F) and Spanish.
const std::array<Shapes, 5> &AllShapes()
{
    static const std::array<Shapes, 5> shapes = {
        ShapesOf(NumberFormat()),
        ShapesOf(NumberFormat(QLocale(QLocale::German, QLocale::Germany))),
        ShapesOf(NumberFormat(QLocale(QLocale::German, QLocale::Switzerland))),
        ShapesOf(NumberFormat(QLocale(QLocale::French, QLocale::France))),
        ShapesOf(NumberFormat(QLocale(QLocale::Spanish, QLocale::Spain))),
    };
    return shapes;
}

bool IsScientificOrOverflow(const QString &number, const Shapes &shapes)
{
    return number == QStringLiteral("overflow") || shapes.scientific.match(number).hasMatch();
}

bool IsFixed(const QString &number, Grouping grouping, const Shapes &shapes)
{
    const QRegularExpression &shape =
        grouping == Grouping::Thousands ? shapes.grouped : shapes.plain;
    return shape.match(number).hasMatch()
           && number != u"-0" + shapes.format.DecimalSeparator() + u"00";
}

void CheckLabel(const QString &label, const char *signPiece, Grouping grouping,
                const Shapes &shapes)
{
    Check(label.startsWith(QLatin1String(signPiece)), "label starts with its sign piece", label);
    const QString number = label.mid(2);
    Check(IsScientificOrOverflow(number, shapes) || IsFixed(number, grouping, shapes),
          "overflow, the scientific form or two decimals", label);
}

void CheckText(const QString &text)
{
    const qsizetype bar = text.indexOf(u'|');
    const QStringView percent = bar < 0 ? QStringView(text) : QStringView(text).first(bar);
    const QStringView value = bar < 0 ? QStringView() : QStringView(text).sliced(bar + 1);
    for (const Shapes &shapes : AllShapes()) {
        const NumberFormat &format = shapes.format;
        Check(!std::isnan(Val(text, format)), "Val never yields NaN", text);
        const DecimalNumber number = ScanNumber(text, format);
        Check(number.digits.find_first_not_of("0123456789") == std::string::npos,
              "the exact reading holds digits only", text);
        Check(number.IsZero() ? !number.negative && number.exponent == 0
                              : number.digits.front() != '0' && number.digits.back() != '0',
              "the exact reading has no leading or trailing zeros, and zero no sign", text);

        const ResultTexts results = CalculateResults(percent, value, format);
        CheckLabel(results.amount, "= ", Grouping::Thousands, shapes);
        CheckLabel(results.increased, "+ ", Grouping::None, shapes);
        CheckLabel(results.decreased, "- ", Grouping::None, shapes);
    }
}

// Reads the bytes in order, as many as are left.
class ByteReader
{
public:
    ByteReader(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool Has(size_t n) const { return m_size - m_at >= n; }
    template <typename T> T Next()
    {
        T value{};
        std::memcpy(&value, m_data + m_at, sizeof value);
        m_at += sizeof value;
        return value;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

// A number the fuzzer chose, short enough for integer arithmetic: units x 10^-decimals.
struct ShortNumber
{
    std::int64_t units = 0;
    int decimals = 0;
};

ShortNumber NextShortNumber(ByteReader &bytes)
{
    constexpr std::int64_t kLimit = 1000000000000000000; // 10^18
    ShortNumber n;
    n.units = bytes.Next<std::int64_t>() % kLimit;
    n.decimals = bytes.Next<uint8_t>() % 10;
    return n;
}

QString GroupedInteger(QString integer, const QString &separator)
{
    for (qsizetype at = integer.size() - 3; at > 0; at -= 3)
        integer.insert(at, separator);
    return integer;
}

// The same number as a person may type it. In the C form: plain, grouped in thousands, with a
// decimal comma where that cannot be grouping, or as digits and an exponent. In another format:
// plain or grouped with its own separators, as digits and an exponent, or grouped after a currency
// sign. With the one minus sign or the other, and blanks or a currency after it.
QString Written(const ShortNumber &n, uint8_t style, const NumberFormat &format)
{
    const QString digits =
        QString::number(n.units < 0 ? -n.units : n.units).rightJustified(n.decimals + 1, u'0');
    const QString integer = digits.left(digits.size() - n.decimals);
    const QString fraction = digits.right(n.decimals);
    const QString exponentForm =
        digits + (n.decimals > 0 ? u"e-" + QString::number(n.decimals) : QString());
    const auto withFraction = [&fraction](const QString &whole,
                                          const QString &separator) -> QString {
        return whole + (fraction.isEmpty() ? QString() : separator + fraction);
    };
    QString number;
    if (format.IsCForm()) {
        switch (style % 4) {
        case 0:
            number = withFraction(integer, QStringLiteral("."));
            break;
        case 1:
            number =
                withFraction(GroupedInteger(integer, QStringLiteral(",")), QStringLiteral("."));
            break;
        case 2: {
            const bool readsAsGrouping =
                integer.size() <= 3 && integer[0] != u'0' && fraction.size() == 3;
            number =
                withFraction(integer, readsAsGrouping ? QStringLiteral(".") : QStringLiteral(","));
            break;
        }
        default:
            number = exponentForm;
            break;
        }
    } else {
        const QString &ds = format.DecimalSeparator();
        const QString grouped = withFraction(GroupedInteger(integer, format.GroupSeparator()), ds);
        switch (style % 4) {
        case 0:
            number = withFraction(integer, ds);
            break;
        case 1:
            number = grouped;
            break;
        case 2:
            number = exponentForm;
            break;
        default:
            number = u"\u20AC " + grouped;
            break;
        }
    }
    const QString sign = n.units >= 0  ? QString()
                         : (style & 4) ? QStringLiteral("\u2212")
                                       : QStringLiteral("-");
    const QString after = (style & 8) ? QStringLiteral(" EUR") : QString();
    // A currency sign goes before the minus sign ("€ -5").
    if (number.startsWith(u'\u20AC'))
        return number.first(2) + sign + number.sliced(2) + after;
    return sign + number + after;
}

void CheckAgainstOracle(ByteReader &bytes)
{
    if (!bytes.Has(2 * (sizeof(std::int64_t) + 1) + 2))
        return;
    const ShortNumber percent = NextShortNumber(bytes);
    const ShortNumber value = NextShortNumber(bytes);
    const uint8_t percentStyle = bytes.Next<uint8_t>();
    const uint8_t valueStyle = bytes.Next<uint8_t>();
    // One more byte, when there is one, chooses the number format.
    const Shapes &shapes =
        AllShapes()[bytes.Has(1) ? bytes.Next<uint8_t>() % AllShapes().size() : 0];
    const NumberFormat &format = shapes.format;
    const QString percentText = Written(percent, percentStyle, format);
    const QString valueText = Written(value, valueStyle, format);
    const ResultTexts results = CalculateResults(percentText, valueText, format);
    const ResultTexts exact =
        ExactLabels(value.units, value.decimals, percent.units, percent.decimals, format);

    // The exact results' own doubles decide which labels show two decimals; those must be exact.
    const ExactDoubles nearest =
        ExactResultDoubles(value.units, value.decimals, percent.units, percent.decimals);
    const struct
    {
        double x;
        const QString &shown;
        const QString &expected;
    } labels[] = {{nearest.amount, results.amount, exact.amount},
                  {nearest.increased, results.increased, exact.increased},
                  {nearest.decreased, results.decreased, exact.decreased}};
    for (const auto &label : labels) {
        const QString context = percentText + u" % of " + valueText + u": " + label.shown
                                + u", exact " + label.expected;
        // The exact result shows with two decimals when neither its double nor its cents reach
        // 10^15, that is while it has at most 15 integer digits.
        const QString expectedNumber =
            label.expected.mid(2).remove(format.GroupSeparator()).remove(u'-');
        if (std::fabs(label.x) < 1e15 && expectedNumber.indexOf(format.DecimalSeparator()) <= 15)
            Check(label.shown == label.expected, "fixed labels show exact cents", context);
        else
            Check(IsScientificOrOverflow(label.shown.mid(2), shapes),
                  "large results are scientific", context);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto *chars = reinterpret_cast<const char *>(data);
    const qsizetype length = static_cast<qsizetype>(size);
    CheckText(QString::fromUtf8(chars, length));

    QString utf16(length / 2, Qt::Uninitialized);
    std::memcpy(utf16.data(), data, static_cast<size_t>(utf16.size()) * sizeof(QChar));
    CheckText(utf16);

    if (size >= sizeof(double)) {
        double x = 0;
        std::memcpy(&x, data, sizeof x);
        const Shapes &c = AllShapes()[0];
        const std::optional<QString> outer = ScientificOrOverflow(x);
        Check(outer.has_value() == !(std::fabs(x) < 1e15), "two decimals exactly below 10^15",
              QString::number(x, 'g', 17));
        if (!std::isfinite(x)) {
            Check(outer == QStringLiteral("overflow"), "a non-finite result is overflow", *outer);
        } else if (outer) {
            Check(IsScientificOrOverflow(*outer, c), "scientific shape from 10^15", *outer);
            // Written in any format, it reads back under that format to six digits of x.
            for (const Shapes &shapes : AllShapes()) {
                const QString written = *ScientificOrOverflow(x, shapes.format);
                Check(std::fabs(Val(written, shapes.format) - x) <= 5.00001e-6 * std::fabs(x),
                      "scientific form keeps six significant digits", written);
            }
        }
    }

    ByteReader bytes(data, size);
    CheckAgainstOracle(bytes);
    return 0;
}
