// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Val.h"

namespace {

constexpr int kExponentCap = 99999;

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

// Collects the digits of the mantissa into a DecimalNumber: leading zeros are dropped as they come,
// so a megabyte of them never grows the string, and each fraction digit lowers the exponent.
class Mantissa
{
public:
    explicit Mantissa(DecimalNumber &number) : m_number(number) {}

    void AddIntegerDigit(QChar c) { Add(c); }
    void AddFractionDigit(QChar c)
    {
        Add(c);
        --m_number.exponent;
    }
    bool HasDigits() const { return m_anyDigit; }

private:
    void Add(QChar c)
    {
        m_anyDigit = true;
        if (!m_number.digits.empty() || c != u'0')
            m_number.digits += char(c.unicode());
    }

    DecimalNumber &m_number;
    bool m_anyDigit = false;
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

} // namespace

DecimalNumber ScanNumber(QStringView text)
{
    Scanner s(text.trimmed());
    DecimalNumber number;
    if (IsSign(s.Peek()))
        number.negative = s.Take() != u'+';

    Mantissa mantissa(number);
    ReadMantissa(s, mantissa);
    if (!mantissa.HasDigits())
        return DecimalNumber();
    number.exponent += ReadExponent(s);
    number.Normalise();
    return number;
}

double Val(QStringView text)
{
    return ScanNumber(text).ToDouble();
}
