/*
 * Keeps exact rationals in FLINT's fmpq_t and turns them from decimal text into fractions, through
 * arithmetic, and back into text or a rounded long double. Constructors initialise the number
 * before anything touches it and the destructor clears it, so copies set a fresh number while
 * moves merely swap. Results stay in lowest terms with a positive denominator, and the integer
 * test and equality rest on that. Parsers report failure by returning false and leave the target
 * as it was. Rounding happens only in the conversion to long double.
 */
#include "equation/fraction.h"

#include <flint/flint.h>
#include <flint/fmpz.h>

#include <QLocale>

#include <cmath>
#include <limits>

Fraction::Fraction()
{
    fmpq_init(value);
}

Fraction::Fraction(long numerator, unsigned long denominator)
{
    fmpq_init(value);
    // A denominator of 0 is replaced by 1, so (3, 0) becomes 3; other pairs are reduced, 2/4 to
    // 1/2.
    fmpq_set_si(value, numerator, denominator == 0 ? 1 : denominator);
}

Fraction::Fraction(const Fraction &other)
{
    fmpq_init(value);
    fmpq_set(value, other.value);
}

Fraction::Fraction(Fraction &&other) noexcept
{
    fmpq_init(value);
    // The source is left holding the fresh 0, which its destructor can clear as usual.
    fmpq_swap(value, other.value);
}

Fraction &Fraction::operator=(const Fraction &other)
{
    if (this != &other)
        fmpq_set(value, other.value);
    return *this;
}

Fraction &Fraction::operator=(Fraction &&other) noexcept
{
    // The old value passes to the source and is freed with it; moving a number onto itself changes
    // nothing.
    fmpq_swap(value, other.value);
    return *this;
}

Fraction::~Fraction()
{
    fmpq_clear(value);
}

// Collects the digits as one integer and moves the point into the exponent: 2.5e-3 gives digits 25
// and exponent -3 - 1 = -4, so 25/10000, reduced to 1/400.
bool Fraction::fromDecimal(const QString &text, Fraction *result)
{
    const QString trimmed = text.trimmed();
    int p = 0;
    const int n = trimmed.size();
    bool negative = false;
    if (p < n && (trimmed.at(p) == QLatin1Char('+') || trimmed.at(p) == QLatin1Char('-'))) {
        negative = trimmed.at(p) == QLatin1Char('-');
        ++p;
    }
    QByteArray digits;
    long fractionDigits = 0;
    bool sawPoint = false;
    for (; p < n; ++p) {
        const QChar c = trimmed.at(p);
        if (c == QLatin1Char('.') && !sawPoint) {
            sawPoint = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += static_cast<char>(c.unicode());
            if (sawPoint)
                ++fractionDigits;
        } else {
            break;
        }
    }
    // One digit on either side of the point is enough: ".5" and "5." pass, "." and "-" do not.
    if (digits.isEmpty())
        return false;
    long exponent = 0;
    if (p < n && (trimmed.at(p) == QLatin1Char('e') || trimmed.at(p) == QLatin1Char('E'))) {
        ++p;
        bool negativeExponent = false;
        if (p < n && (trimmed.at(p) == QLatin1Char('+') || trimmed.at(p) == QLatin1Char('-'))) {
            negativeExponent = trimmed.at(p) == QLatin1Char('-');
            ++p;
        }
        const int start = p;
        for (; p < n && trimmed.at(p) >= QLatin1Char('0') && trimmed.at(p) <= QLatin1Char('9');
             ++p) {
            // The cap keeps a long run of exponent digits from overflowing the long.
            exponent = std::min<long>(exponent * 10 + (trimmed.at(p).unicode() - '0'),
                                      10L * maximumDecimalExponent);
        }
        if (p == start)
            return false;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (p != n)
        return false;
    exponent -= fractionDigits;
    // The limit applies after the fraction digits are taken off: 1.5e-4000 needs 10^-4001 and is
    // refused.
    if (exponent > maximumDecimalExponent || exponent < -maximumDecimalExponent)
        return false;

    fmpz_t numerator, power;
    fmpz_init(numerator);
    fmpz_init(power);
    fmpz_set_str(numerator, digits.constData(), 10);
    if (negative)
        fmpz_neg(numerator, numerator);
    fmpz_set_ui(power, 10);
    fmpz_pow_ui(power, power, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    if (exponent >= 0) {
        fmpz_mul(numerator, numerator, power);
        fmpz_one(power);
    }
    // Reduces the pair; power is positive here, so the sign stays in the numerator.
    fmpq_set_fmpz_frac(result->value, numerator, power);
    fmpz_clear(numerator);
    fmpz_clear(power);
    return true;
}

bool Fraction::fromShortestDouble(double x, Fraction *result)
{
    if (!std::isfinite(x))
        return false;
    return fromDecimal(QString::number(x, 'g', QLocale::FloatingPointShortest), result);
}

bool Fraction::isZero() const
{
    return fmpq_is_zero(value);
}

bool Fraction::isInteger() const
{
    return fmpz_is_one(fmpq_denref(value));
}

int Fraction::sign() const
{
    return fmpq_sgn(value);
}

bool Fraction::toLong(long *result) const
{
    if (!isInteger() || !fmpz_fits_si(fmpq_numref(value)))
        return false;
    *result = fmpz_get_si(fmpq_numref(value));
    return true;
}

QString Fraction::text() const
{
    char *digits = fmpq_get_str(nullptr, 10, value);
    const QString result = QString::fromLatin1(digits);
    flint_free(digits);
    return result;
}

long double Fraction::toLongDouble() const
{
    if (fmpq_is_zero(value))
        return 0.0L;
    // 64 significant bits, rounded to nearest once: shift the numerator so that the integer
    // quotient has at least 66 bits, then round the quotient by hand.
    fmpz_t num, quotient, remainder;
    fmpz_init(num);
    fmpz_init(quotient);
    fmpz_init(remainder);
    fmpz_abs(num, fmpq_numref(value));
    // Leaves the quotient 66 or 67 bits long whatever the sizes. For 1/3 the shift is 66 - 1 + 2 =
    // 67, and 2^67 / 3 has 66 bits.
    const long shift = 66 - static_cast<long>(fmpz_bits(num))
                       + static_cast<long>(fmpz_bits(fmpq_denref(value)));
    if (shift > 0)
        fmpz_mul_2exp(num, num, static_cast<unsigned long>(shift));
    fmpz_t den;
    fmpz_init(den);
    fmpz_set(den, fmpq_denref(value));
    if (shift < 0)
        fmpz_mul_2exp(den, den, static_cast<unsigned long>(-shift));
    fmpz_fdiv_qr(quotient, remainder, num, den);
    // Keep 64 bits with the rest folded into a sticky bit, so that the one conversion below
    // rounds correctly.
    const long extra = static_cast<long>(fmpz_bits(quotient)) - 64;
    const bool sticky = !fmpz_is_zero(remainder);
    long double mantissa = 0.0L;
    long exponent = -shift;
    if (extra > 0) {
        fmpz_t low;
        fmpz_init(low);
        fmpz_fdiv_r_2exp(low, quotient, static_cast<unsigned long>(extra));
        fmpz_fdiv_q_2exp(quotient, quotient, static_cast<unsigned long>(extra));
        exponent += extra;
        // Round half to even on the dropped bits.
        fmpz_t half;
        fmpz_init(half);
        fmpz_one(half);
        fmpz_mul_2exp(half, half, static_cast<unsigned long>(extra - 1));
        const int compared = fmpz_cmp(low, half);
        // For 1/3 the two dropped bits are 10, exactly half, but the division left a remainder, so
        // the true value lies above the tie and rounds up. Without sticky it would count as a tie
        // and stay even.
        if (compared > 0 || (compared == 0 && (sticky || fmpz_is_odd(quotient))))
            fmpz_add_ui(quotient, quotient, 1);
        fmpz_clear(half);
        fmpz_clear(low);
    }
    mantissa = static_cast<long double>(fmpz_get_ui(quotient));
    if (fmpz_bits(quotient) > 64)  // the rounding carried into a 65th bit
        mantissa = 18446744073709551616.0L;
    fmpz_clear(den);
    fmpz_clear(num);
    fmpz_clear(quotient);
    fmpz_clear(remainder);
    // ldexpl takes an int; 100000 is already far outside the long double range, so clamping still
    // ends in infinity or 0.
    const long clamped = std::max<long>(std::min<long>(exponent, 100000L), -100000L);
    const long double magnitude = ldexpl(mantissa, static_cast<int>(clamped));
    return fmpq_sgn(value) < 0 ? -magnitude : magnitude;
}

long Fraction::bits() const
{
    return static_cast<long>(fmpz_bits(fmpq_numref(value)) + fmpz_bits(fmpq_denref(value)));
}

Fraction Fraction::operator+(const Fraction &b) const
{
    Fraction r;
    fmpq_add(r.value, value, b.value);
    return r;
}

Fraction Fraction::operator-(const Fraction &b) const
{
    Fraction r;
    fmpq_sub(r.value, value, b.value);
    return r;
}

Fraction Fraction::operator*(const Fraction &b) const
{
    Fraction r;
    fmpq_mul(r.value, value, b.value);
    return r;
}

Fraction Fraction::operator/(const Fraction &b) const
{
    Fraction r;
    // Skipping the division leaves r at its initial 0.
    if (!fmpq_is_zero(b.value))
        fmpq_div(r.value, value, b.value);
    return r;
}

Fraction Fraction::power(long exponent) const
{
    Fraction result(1);
    // Starting from 1 makes 0 to a negative power return 1; otherwise (2/3)^-2 gives 9/4.
    if (exponent >= 0 || !isZero())
        fmpq_pow_si(result.value, value, exponent);
    return result;
}

Fraction Fraction::operator-() const
{
    Fraction r;
    fmpq_neg(r.value, value);
    return r;
}

Fraction &Fraction::operator+=(const Fraction &b)
{
    fmpq_add(value, value, b.value);
    return *this;
}

bool Fraction::operator==(const Fraction &b) const
{
    // Comparing numerators and denominators suffices because both sides are in lowest terms.
    return fmpq_equal(value, b.value);
}

bool Fraction::operator<(const Fraction &b) const
{
    return fmpq_cmp(value, b.value) < 0;
}

void releaseThreadCaches()
{
    flint_cleanup();
}
