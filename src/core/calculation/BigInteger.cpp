// SPDX-FileCopyrightText: 2026 Larkspan
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/BigInteger.h"

#include "platform/LibraryFunctions.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

struct Gmp
{
    decltype(&mpz_add) add;
    decltype(&mpz_add_ui) addUnsigned;
    decltype(&mpz_clear) clear;
    decltype(&mpz_cmpabs) compareMagnitudes;
    decltype(&mpz_get_str) toString;
    decltype(&mpz_init) init;
    decltype(&mpz_init_set) initSet;
    decltype(&mpz_mul) multiply;
    decltype(&mpz_mul_2exp) timesPowerOfTwo;
    decltype(&mpz_neg) negate;
    decltype(&mpz_set) set;
    decltype(&mpz_set_str) setDigits;
    decltype(&mpz_sizeinbase) sizeInBase;
    decltype(&mpz_sub_ui) subtractUnsigned;
    decltype(&mpz_swap) swap;
    decltype(&mpz_tdiv_qr) divide;
    decltype(&mpz_ui_pow_ui) power;
};

std::optional<Gmp> LoadGmp()
{
    // gmp.h names its functions through macros: mpz_add is __gmpz_add in the library.
    LibraryFunctions library(QStringLiteral("gmp"), 10);
    Gmp gmp{};
    library.Resolve(gmp.add, "__gmpz_add");
    library.Resolve(gmp.addUnsigned, "__gmpz_add_ui");
    library.Resolve(gmp.clear, "__gmpz_clear");
    library.Resolve(gmp.compareMagnitudes, "__gmpz_cmpabs");
    library.Resolve(gmp.toString, "__gmpz_get_str");
    library.Resolve(gmp.init, "__gmpz_init");
    library.Resolve(gmp.initSet, "__gmpz_init_set");
    library.Resolve(gmp.multiply, "__gmpz_mul");
    library.Resolve(gmp.timesPowerOfTwo, "__gmpz_mul_2exp");
    library.Resolve(gmp.negate, "__gmpz_neg");
    library.Resolve(gmp.set, "__gmpz_set");
    library.Resolve(gmp.setDigits, "__gmpz_set_str");
    library.Resolve(gmp.sizeInBase, "__gmpz_sizeinbase");
    library.Resolve(gmp.subtractUnsigned, "__gmpz_sub_ui");
    library.Resolve(gmp.swap, "__gmpz_swap");
    library.Resolve(gmp.divide, "__gmpz_tdiv_qr");
    library.Resolve(gmp.power, "__gmpz_ui_pow_ui");
    if (!library.Complete())
        return std::nullopt;
    return gmp;
}

const Gmp &G()
{
    static const std::optional<Gmp> gmp = LoadGmp();
    if (!gmp) {
        std::fputs("quorril: GMP (libgmp.so.10) cannot be loaded, so nothing can be calculated\n",
                   stderr);
        std::exit(1);
    }
    return *gmp;
}

} // namespace

BigInteger::BigInteger()
{
    G().init(m_value);
}

BigInteger::BigInteger(const std::string &digits)
{
    G().init(m_value);
    G().setDigits(m_value, digits.c_str(), 10);
}

BigInteger::BigInteger(const BigInteger &other)
{
    G().initSet(m_value, other.m_value);
}

BigInteger::BigInteger(BigInteger &&other) noexcept
{
    G().init(m_value);
    G().swap(m_value, other.m_value);
}

BigInteger &BigInteger::operator=(const BigInteger &other)
{
    G().set(m_value, other.m_value);
    return *this;
}

BigInteger &BigInteger::operator=(BigInteger &&other) noexcept
{
    G().swap(m_value, other.m_value);
    return *this;
}

BigInteger::~BigInteger()
{
    G().clear(m_value);
}

BigInteger BigInteger::PowerOfTen(std::uint64_t power)
{
    BigInteger result;
    G().power(result.m_value, 10, static_cast<unsigned long>(power));
    return result;
}

BigInteger BigInteger::operator*(const BigInteger &other) const
{
    BigInteger product;
    G().multiply(product.m_value, m_value, other.m_value);
    return product;
}

BigInteger BigInteger::operator+(const BigInteger &other) const
{
    BigInteger sum;
    G().add(sum.m_value, m_value, other.m_value);
    return sum;
}

BigInteger BigInteger::operator-() const
{
    BigInteger negated;
    G().negate(negated.m_value, m_value);
    return negated;
}

std::size_t BigInteger::DecimalDigits() const
{
    return G().sizeInBase(m_value, 10);
}

std::string BigInteger::ToString() const
{
    // Room for every digit, a sign and the terminating zero; GMP writes into it.
    std::vector<char> text(DecimalDigits() + 2);
    G().toString(text.data(), 10, m_value);
    return text.data();
}

BigInteger BigInteger::DividedRoundingHalfAway(const BigInteger &divisor) const
{
    BigInteger quotient;
    BigInteger remainder;
    G().divide(quotient.m_value, remainder.m_value, m_value, divisor.m_value);
    // The remainder has this number's sign; at half the divisor or more, away from zero.
    BigInteger twice;
    G().timesPowerOfTwo(twice.m_value, remainder.m_value, 1);
    if (G().compareMagnitudes(twice.m_value, divisor.m_value) >= 0) {
        if (Sign() < 0)
            G().subtractUnsigned(quotient.m_value, quotient.m_value, 1);
        else
            G().addUnsigned(quotient.m_value, quotient.m_value, 1);
    }
    return quotient;
}

BigInteger BigInteger::DividedTruncating(const BigInteger &divisor, bool &inexact) const
{
    BigInteger quotient;
    BigInteger remainder;
    G().divide(quotient.m_value, remainder.m_value, m_value, divisor.m_value);
    inexact = remainder.Sign() != 0;
    return quotient;
}
