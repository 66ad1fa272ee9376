// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Val.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

namespace {

// 768 significant digits decide the rounding of any decimal number to a double: every point
// halfway between two doubles has fewer. Digits beyond these only matter as "something nonzero
// follows", which one extra '1' digit stands in for, so a pasted megabyte converts in linear time
// without handing the converter a megabyte.
constexpr std::size_t kKeptDigits = 800;
constexpr int kExponentCap = 99999;
// Outside these decimal exponents of the first significant digit the result is certain: at least
// 1e310 is beyond the largest double, below 1e-325 rounds to zero.
constexpr std::int64_t kOverflowExponent = 309;
constexpr std::int64_t kUnderflowExponent = -326;

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsSign(QChar c)
{
    return c == u'+' || c == u'-' || c == u'\u2212';
}

// Reads the text from left to right; offsets look ahead of the next character without taking it.
class Scanner
{
public:
    explicit Scanner(QStringView text) : m_text(text) {}

    QChar Peek(qsizetype offset = 0) const
    {
        const qsizetype i = m_at + offset;
        return i < m_text.size() ? m_text[i] : QChar();
    }
    bool At(char16_t c, qsizetype offset = 0) const { return Peek(offset) == c; }
    bool AtDigit(qsizetype offset = 0) const { return IsDigit(Peek(offset)); }
    // ",ddd" followed by a non-digit or the end: one thousands group.
    bool AtGroup(qsizetype offset = 0) const
    {
        return At(u',', offset) && AtDigit(offset + 1) && AtDigit(offset + 2) && AtDigit(offset + 3)
               && !AtDigit(offset + 4);
    }
    qsizetype DigitRun() const
    {
        qsizetype n = 0;
        while (AtDigit(n))
            ++n;
        return n;
    }
    QChar Take() { return m_text[m_at++]; }
    void Skip(qsizetype n) { m_at += n; }

private:
    QStringView m_text;
    qsizetype m_at = 0;
};

// The significant digits of the mantissa, kept short, and where the decimal point sits.
class Mantissa
{
public:
    void AddIntegerDigit(QChar c)
    {
        ++m_integerDigits;
        Add(c);
    }
    void AddFractionDigit(QChar c) { Add(c); }
    bool HasDigits() const { return m_anyDigit; }
    bool IsZero() const { return m_significant.empty(); }
    // Decimal exponent of the first significant digit, before the written exponent is applied.
    std::int64_t LeadExponent() const { return m_integerDigits - m_leadingZeros - 1; }
    // "d.ddd" (plus a sticky '1' when nonzero digits were dropped), ready for an exponent.
    std::string Digits() const
    {
        std::string s;
        s.reserve(m_significant.size() + 2);
        s += m_significant[0];
        s += '.';
        s.append(m_significant, 1);
        if (m_dropped)
            s += '1';
        return s;
    }

private:
    void Add(QChar c)
    {
        m_anyDigit = true;
        const char d = char(c.unicode());
        if (m_significant.empty() && d == '0')
            ++m_leadingZeros;
        else if (m_significant.size() < kKeptDigits)
            m_significant += d;
        else if (d != '0')
            m_dropped = true;
    }

    std::string m_significant;
    std::int64_t m_integerDigits = 0;
    std::int64_t m_leadingZeros = 0;
    bool m_anyDigit = false;
    bool m_dropped = false;
};

void ReadMantissa(Scanner &s, Mantissa &m)
{
    const qsizetype integerRun = s.DigitRun();
    const bool grouped = integerRun >= 1 && integerRun <= 3 && !s.At(u'0') && s.AtGroup(integerRun);

    for (qsizetype i = 0; i < integerRun; ++i)
        m.AddIntegerDigit(s.Take());

    if (grouped) {
        while (s.AtGroup()) {
            s.Skip(1);
            for (int i = 0; i < 3; ++i)
                m.AddIntegerDigit(s.Take());
        }
    } else if (integerRun > 0 && s.At(u',') && s.AtDigit(1)) {
        // A comma that cannot be grouping is a decimal comma ("12,5", "1234,567").
        s.Skip(1);
        while (s.AtDigit())
            m.AddFractionDigit(s.Take());
        return;
    }
    if (s.At(u'.')) {
        s.Skip(1);
        while (s.AtDigit())
            m.AddFractionDigit(s.Take());
    }
}

// "e" or "E", an optional sign and at least one digit; otherwise the exponent is 0 and nothing
// is consumed, so "2e" reads as 2.
int ReadExponent(Scanner &s)
{
    if (!s.At(u'e') && !s.At(u'E'))
        return 0;
    const bool hasSign = IsSign(s.Peek(1));
    const qsizetype digitsAt = hasSign ? 2 : 1;
    if (!s.AtDigit(digitsAt))
        return 0;
    const bool negative = hasSign && s.Peek(1) != u'+';
    s.Skip(digitsAt);
    int magnitude = 0;
    while (s.AtDigit()) {
        const int digit = s.Take().unicode() - u'0';
        if (magnitude <= kExponentCap)
            magnitude = magnitude * 10 + digit;
    }
    if (magnitude > kExponentCap)
        magnitude = kExponentCap;
    return negative ? -magnitude : magnitude;
}

double Convert(const Mantissa &m, int exponent)
{
    if (m.IsZero())
        return 0.0;
    const std::int64_t lead = m.LeadExponent() + exponent;
    if (lead > kOverflowExponent)
        return std::numeric_limits<double>::infinity();
    if (lead < kUnderflowExponent)
        return 0.0;

    std::string text = m.Digits();
    char exponentText[24] = {'e'};
    const auto written = std::to_chars(exponentText + 1, std::end(exponentText), lead).ptr;
    text.append(exponentText, written);
    double result = 0.0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), result);
    // Rounding can still carry past the largest double or below the smallest one.
    if (parsed.ec == std::errc::result_out_of_range)
        return lead > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return result;
}

} // namespace

double Val(QStringView text)
{
    Scanner s(text.trimmed());
    bool negative = false;
    if (IsSign(s.Peek()))
        negative = s.Take() != u'+';

    Mantissa mantissa;
    ReadMantissa(s, mantissa);
    if (!mantissa.HasDigits())
        return 0.0;
    const double magnitude = Convert(mantissa, ReadExponent(s));
    // Adding +0 turns a negative zero into +0 and leaves every other value alone.
    return (negative ? -magnitude : magnitude) + 0.0;
}
