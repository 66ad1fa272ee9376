// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Val.h"

#include <algorithm>
#include <utility>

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
    bool At(QStringView piece, qsizetype offset = 0) const
    {
        return !piece.isEmpty()
               && m_text.sliced(std::min(m_at + offset, m_text.size())).startsWith(piece);
    }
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
    qsizetype Position() const { return m_at; }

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

// The C form: "," groups thousands where it can, is a decimal comma where it cannot, and "." is
// the decimal point.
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

// The length of the user's group separator at the offset when a group of exactly three digits
// follows it; 0 when none does. Where the separator is a space, any of the three kinds counts,
// and where it is an apostrophe, either kind: people and programs write them interchangeably.
qsizetype UserGroupAt(const Scanner &s, const NumberFormat &format, qsizetype offset)
{
    qsizetype length = 0;
    const QChar c = s.Peek(offset);
    if (format.GroupsWithSpace()) {
        length = c == u' ' || c == u'\u00A0' || c == u'\u202F' ? 1 : 0;
    } else if (format.GroupsWithApostrophe()) {
        length = c == u'\'' || c == u'\u2019' ? 1 : 0;
    } else if (s.At(format.GroupSeparator(), offset)) {
        length = format.GroupSeparator().size();
    }
    if (length == 0)
        return 0;
    const qsizetype at = offset + length;
    const bool threeDigits =
        s.AtDigit(at) && s.AtDigit(at + 1) && s.AtDigit(at + 2) && !s.AtDigit(at + 3);
    return threeDigits ? length : 0;
}

// The user's form: integer digits grouped in threes by the user's group separator (as in the C
// form, a first group of one to three digits not starting with "0"), then the user's decimal
// separator and the fraction.
void ReadUserMantissa(Scanner &s, Mantissa &m, const NumberFormat &format)
{
    const qsizetype integerRun = s.DigitRun();
    const bool grouped =
        integerRun >= 1 && integerRun <= 3 && !s.At(u'0') && UserGroupAt(s, format, integerRun) > 0;

    for (qsizetype i = 0; i < integerRun; ++i)
        m.AddIntegerDigit(s.Take());
    if (grouped) {
        while (const qsizetype separator = UserGroupAt(s, format, 0)) {
            s.Skip(separator);
            for (int i = 0; i < 3; ++i)
                m.AddIntegerDigit(s.Take());
        }
    }
    if (s.At(format.DecimalSeparator())) {
        s.Skip(format.DecimalSeparator().size());
        while (s.AtDigit())
            m.AddFractionDigit(s.Take());
    }
}

// The length of a currency sign at the scanner (two for one outside the Basic Multilingual Plane,
// such as U+1E2FF), 0 when there is none.
qsizetype CurrencyLengthAt(const Scanner &s)
{
    const QChar first = s.Peek();
    const QChar second = s.Peek(1);
    if (first.isHighSurrogate() && second.isLowSurrogate())
        return QChar::category(QChar::surrogateToUcs4(first, second)) == QChar::Symbol_Currency ? 2
                                                                                                : 0;
    return first.category() == QChar::Symbol_Currency ? 1 : 0;
}

// One currency sign and the blanks after it ("€ 1.234,56", "$5").
bool SkipCurrency(Scanner &s)
{
    const qsizetype length = CurrencyLengthAt(s);
    if (length == 0)
        return false;
    s.Skip(length);
    while (s.Peek().isSpace())
        s.Skip(1);
    return true;
}

// Before the sign or between it and the number, one currency sign and the blanks around it
// ("$-5", "-€5", "- € 5"); a blank alone after the sign still ends the number ("- 5" is 0).
void SkipCurrencyAndSign(Scanner &s, DecimalNumber &number)
{
    const bool skipped = SkipCurrency(s);
    if (IsSign(s.Peek()))
        number.negative = s.Take() != u'+';
    if (skipped)
        return;
    qsizetype blanks = 0;
    while (s.Peek(blanks).isSpace())
        ++blanks;
    Scanner after(s);
    after.Skip(blanks);
    if (SkipCurrency(after))
        s = after;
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

// One reading of the mantissa from where the sign left the scanner: the number so far and how
// far it read.
struct Reading
{
    Reading(const Scanner &from, const DecimalNumber &sign) : scanner(from), number(sign) {}

    Scanner scanner;
    DecimalNumber number;
    bool hasDigits = false;
};

Reading CReading(const Scanner &from, const DecimalNumber &sign)
{
    Reading r(from, sign);
    Mantissa mantissa(r.number);
    ReadMantissa(r.scanner, mantissa);
    r.hasDigits = mantissa.HasDigits();
    return r;
}

Reading UserReading(const Scanner &from, const DecimalNumber &sign, const NumberFormat &format)
{
    Reading r(from, sign);
    Mantissa mantissa(r.number);
    ReadUserMantissa(r.scanner, mantissa, format);
    r.hasDigits = mantissa.HasDigits();
    return r;
}

} // namespace

DecimalNumber ScanNumber(QStringView text, const NumberFormat &format)
{
    Scanner s(text.trimmed());
    DecimalNumber number;
    if (format.IsCForm()) {
        if (IsSign(s.Peek()))
            number.negative = s.Take() != u'+';
    } else {
        SkipCurrencyAndSign(s, number);
    }

    Reading reading = CReading(s, number);
    if (!format.IsCForm()) {
        // The user's form beside the C form: the one that reads more of the text wins, the user's
        // on a tie ("1.234" is 1234 under German settings, "119.99" still 119.99).
        Reading user = UserReading(s, number, format);
        if (user.scanner.Position() >= reading.scanner.Position())
            reading = std::move(user);
    }
    if (!reading.hasDigits)
        return DecimalNumber();
    reading.number.exponent += ReadExponent(reading.scanner);
    reading.number.Normalise();
    return std::move(reading.number);
}

double Val(QStringView text, const NumberFormat &format)
{
    return ScanNumber(text, format).ToDouble();
}
