// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes through the number functions, read as UTF-8 and as UTF-16 text, as raw doubles
// and as two numbers short enough for integer arithmetic. Beyond surviving them: Val never yields
// NaN, the exact reading is normalised, every label has its sign piece and one of the documented
// shapes, and the cents of every fixed label agree with an oracle in integers, whichever way the
// two numbers are written.
#include "calculation/PercentCalculation.h"
#include "text/ResultFormat.h"
#include "text/Val.h"

#include "ExactLabels.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>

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

bool IsScientificOrOverflow(const QString &number)
{
    static const QRegularExpression scientific(QStringLiteral("^-?[1-9]\\.[0-9]{5}e[1-9][0-9]*$"));
    return number == QStringLiteral("overflow") || scientific.match(number).hasMatch();
}

bool IsFixed(const QString &number, Grouping grouping)
{
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]+\\.[0-9]{2}$"));
    static const QRegularExpression grouped(
        QStringLiteral("^-?[1-9][0-9]{0,2}(,[0-9]{3})*\\.[0-9]{2}$|^-?0\\.[0-9]{2}$"));
    const QRegularExpression &shape = grouping == Grouping::Thousands ? grouped : plain;
    return shape.match(number).hasMatch() && number != QStringLiteral("-0.00");
}

void CheckLabel(const QString &label, const char *signPiece, Grouping grouping)
{
    Check(label.startsWith(QLatin1String(signPiece)), "label starts with its sign piece", label);
    const QString number = label.mid(2);
    Check(IsScientificOrOverflow(number) || IsFixed(number, grouping),
          "overflow, the scientific form or two decimals", label);
}

void CheckText(const QString &text)
{
    Check(!std::isnan(Val(text)), "Val never yields NaN", text);
    const DecimalNumber number = ScanNumber(text);
    Check(number.digits.find_first_not_of("0123456789") == std::string::npos,
          "the exact reading holds digits only", text);
    Check(number.IsZero() ? !number.negative && number.exponent == 0
                          : number.digits.front() != '0' && number.digits.back() != '0',
          "the exact reading has no leading or trailing zeros, and zero no sign", text);

    const qsizetype bar = text.indexOf(u'|');
    const QStringView percent = bar < 0 ? QStringView(text) : QStringView(text).first(bar);
    const QStringView value = bar < 0 ? QStringView() : QStringView(text).sliced(bar + 1);
    const ResultTexts results = CalculateResults(percent, value);
    CheckLabel(results.amount, "= ", Grouping::Thousands);
    CheckLabel(results.increased, "+ ", Grouping::None);
    CheckLabel(results.decreased, "- ", Grouping::None);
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

// The same number as a person may type it: plain, grouped in thousands, with a decimal comma
// where that cannot be grouping, or as digits and an exponent; with the one minus sign or the
// other, and blanks or a currency after it.
QString Written(const ShortNumber &n, uint8_t style)
{
    const QString digits =
        QString::number(n.units < 0 ? -n.units : n.units).rightJustified(n.decimals + 1, u'0');
    QString integer = digits.left(digits.size() - n.decimals);
    const QString fraction = digits.right(n.decimals);
    QString number;
    switch (style % 4) {
    case 0:
        number = integer + (fraction.isEmpty() ? QString() : u'.' + fraction);
        break;
    case 1:
        for (qsizetype at = integer.size() - 3; at > 0; at -= 3)
            integer.insert(at, u',');
        number = integer + (fraction.isEmpty() ? QString() : u'.' + fraction);
        break;
    case 2: {
        const bool readsAsGrouping =
            integer.size() <= 3 && integer[0] != u'0' && fraction.size() == 3;
        const QChar separator = readsAsGrouping ? u'.' : u',';
        number = integer + (fraction.isEmpty() ? QString() : separator + fraction);
        break;
    }
    default:
        number = digits + (n.decimals > 0 ? u"e-" + QString::number(n.decimals) : QString());
        break;
    }
    const QString sign = n.units >= 0  ? QString()
                         : (style & 4) ? QStringLiteral("\u2212")
                                       : QStringLiteral("-");
    const QString after = (style & 8) ? QStringLiteral(" EUR") : QString();
    return sign + number + after;
}

void CheckAgainstOracle(ByteReader &bytes)
{
    if (!bytes.Has(2 * (sizeof(std::int64_t) + 1) + 2))
        return;
    const ShortNumber percent = NextShortNumber(bytes);
    const ShortNumber value = NextShortNumber(bytes);
    const QString percentText = Written(percent, bytes.Next<uint8_t>());
    const QString valueText = Written(value, bytes.Next<uint8_t>());
    const ResultTexts results = CalculateResults(percentText, valueText);
    const ResultTexts exact =
        ExactLabels(value.units, value.decimals, percent.units, percent.decimals);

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
        const QString expectedNumber = label.expected.mid(2).remove(u',').remove(u'-');
        if (std::fabs(label.x) < 1e15 && expectedNumber.indexOf(u'.') <= 15)
            Check(label.shown == label.expected, "fixed labels show exact cents", context);
        else
            Check(IsScientificOrOverflow(label.shown.mid(2)), "large results are scientific",
                  context);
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
        const std::optional<QString> outer = ScientificOrOverflow(x);
        Check(outer.has_value() == !(std::fabs(x) < 1e15), "two decimals exactly below 10^15",
              QString::number(x, 'g', 17));
        if (!std::isfinite(x)) {
            Check(outer == QStringLiteral("overflow"), "a non-finite result is overflow", *outer);
        } else if (outer) {
            Check(IsScientificOrOverflow(*outer), "scientific shape from 10^15", *outer);
            Check(std::fabs(Val(*outer) - x) <= 5.00001e-6 * std::fabs(x),
                  "scientific form keeps six significant digits", *outer);
        }
    }

    ByteReader bytes(data, size);
    CheckAgainstOracle(bytes);
    return 0;
}
