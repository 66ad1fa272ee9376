// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes through the number functions, read as UTF-8 and as UTF-16 text and taken as
// raw doubles. Beyond surviving them: Val never yields NaN, every result has its sign piece and
// a number of the documented shapes, and Val reads each shown number back to the result.
#include "calculation/PercentCalculation.h"
#include "text/ResultFormat.h"
#include "text/Val.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

void Check(bool condition, const char *promise, const QString &text)
{
    if (!condition) {
        std::cerr << "broken promise: " << promise << " (" << text.toStdString() << ")"
                  << std::endl;
        std::abort();
    }
}

// The number piece of a label for the result x.
void CheckNumber(const QString &number, double x, Grouping grouping)
{
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]+\\.[0-9]{2}$"));
    static const QRegularExpression grouped(
        QStringLiteral("^-?[0-9]{1,3}(,[0-9]{3})*\\.[0-9]{2}$"));
    static const QRegularExpression scientific(QStringLiteral("^-?[1-9]\\.[0-9]{5}e[1-9][0-9]*$"));

    if (!std::isfinite(x)) {
        Check(number == QStringLiteral("overflow"), "a non-finite result is overflow", number);
        return;
    }
    const double shown = Val(number);
    if (std::fabs(x) >= 1e15) {
        Check(scientific.match(number).hasMatch(), "scientific shape from 10^15", number);
        Check(std::fabs(shown - x) <= 5.00001e-6 * std::fabs(x),
              "scientific form keeps six significant digits", number);
        return;
    }
    const QRegularExpression &shape = grouping == Grouping::Thousands ? grouped : plain;
    Check(shape.match(number).hasMatch(), "fixed shape with two decimals", number);
    Check(number != QStringLiteral("-0.00"), "never minus zero", number);
    // Cents come from x written with at least three decimals, so a shown number may lie up to
    // half a cent plus half a mill away from x.
    Check(std::fabs(shown - x) <= 0.00551 + std::fabs(x) * 1e-15,
          "the shown cents are the result rounded", number);
}

void CheckLabel(const QString &label, const char *signPiece)
{
    Check(label.startsWith(QLatin1String(signPiece)), "label starts with its sign piece", label);
    const QString number = label.mid(2);
    Check(number == QStringLiteral("overflow") || std::isfinite(Val(number)),
          "a shown number reads back finite", label);
}

void CheckText(const QString &text)
{
    Check(!std::isnan(Val(text)), "Val never yields NaN", text);
    const qsizetype bar = text.indexOf(u'|');
    const QStringView percent = bar < 0 ? QStringView(text) : QStringView(text).first(bar);
    const QStringView value = bar < 0 ? QStringView() : QStringView(text).sliced(bar + 1);
    const ResultTexts results = CalculateResults(percent, value);
    CheckLabel(results.amount, "= ");
    CheckLabel(results.increased, "+ ");
    CheckLabel(results.decreased, "- ");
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

    if (size >= 2 * sizeof(double)) {
        double x = 0;
        double scale = 0;
        std::memcpy(&x, data, sizeof x);
        std::memcpy(&scale, data + sizeof x, sizeof scale);
        // Callers pass the largest magnitude of the calculation's other, finite quantities.
        scale = std::isfinite(scale) ? std::fabs(scale) : 0;
        for (Grouping grouping : {Grouping::None, Grouping::Thousands})
            CheckNumber(FormatResult(x, scale, grouping), x, grouping);
    }
    return 0;
}
