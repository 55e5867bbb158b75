/*
 * Wraps FLINT's fmpq so that exact fractions behave like ordinary values. Each constructor
 * initialises the FLINT value before anything is stored in it, and the destructor clears it.
 * Decimal text enters through fromDecimal as a digit string and a power of ten, and results leave
 * as a long, a long double or text. Values stay in lowest terms with a positive denominator, which
 * the tests for integers and equality rely on. The arithmetic operators write into a fresh result
 * and leave their operands unchanged.
 */
#include "equation/rational.h"

#include <flint/fmpz.h>

#include <cmath>
#include <cstdlib>

Rational::Rational()
{
    // fmpq_init already gives 0/1, so a default Rational is a usable zero.
    fmpq_init(value);
}

Rational::Rational(long integer)
{
    fmpq_init(value);
    fmpq_set_si(value, integer, 1);
}

Rational::Rational(const Rational &other)
{
    fmpq_init(value);
    fmpq_set(value, other.value);
}

Rational::Rational(Rational &&other) noexcept
{
    fmpq_init(value);
    // The swap hands over the number without copying it and leaves other a valid zero, which its
    // destructor can still clear.
    fmpq_swap(value, other.value);
}

Rational &Rational::operator=(const Rational &other)
{
    fmpq_set(value, other.value);
    return *this;
}

Rational &Rational::operator=(Rational &&other) noexcept
{
    // The old value goes to other and is freed along with it.
    fmpq_swap(value, other.value);
    return *this;
}

Rational::~Rational()
{
    fmpq_clear(value);
}

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool Rational::fromDecimal(const std::string &text, Rational *result)
{
    // digits [. digits] [(e|E) [sign] digits], with at least one digit before the exponent.
    std::string digits;
    // The value is digits times 10^scale: 2.5e-3 collects the digits 25, with scale -1 from the
    // fraction and -4 after the exponent.
    long scale = 0;
    size_t p = 0;
    while (p < text.size() && isDigit(text[p]))
        digits += text[p++];
    if (p < text.size() && text[p] == '.') {
        ++p;
        while (p < text.size() && isDigit(text[p])) {
            digits += text[p++];
            --scale;
        }
    }
    if (digits.empty())
        return false;
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        ++p;
        bool negative = false;
        if (p < text.size() && (text[p] == '+' || text[p] == '-'))
            negative = text[p++] == '-';
        if (p >= text.size())
            return false;
        long exponent = 0;
        while (p < text.size() && isDigit(text[p])) {
            // Saturated, so that any number of digits reads without overflow.
            exponent = std::min(exponent * 10 + (text[p++] - '0'), maximumDecimalExponent + 1);
        }
        scale += negative ? -exponent : exponent;
    }
    // The limit applies to the combined scale, so fraction digits count too: 0.01e-3999 reaches
    // -4001 and is refused. Nothing has been written to result up to here.
    if (p != text.size() || std::labs(scale) > maximumDecimalExponent)
        return false;
    fmpz_t numerator;
    fmpz_t power;
    fmpz_init(numerator);
    fmpz_init(power);
    fmpz_set_str(numerator, digits.c_str(), 10);
    fmpz_set_ui(power, 10);
    fmpz_pow_ui(power, power, static_cast<ulong>(std::labs(scale)));
    if (scale >= 0) {
        fmpz_mul(numerator, numerator, power);
        fmpq_set_fmpz(result->value, numerator);
    } else {
        // This reduces the fraction, so 25/10000 is stored as 1/400.
        fmpq_set_fmpz_frac(result->value, numerator, power);
    }
    fmpz_clear(numerator);
    fmpz_clear(power);
    return true;
}

bool Rational::isZero() const
{
    return fmpq_is_zero(value) != 0;
}

bool Rational::isInteger() const
{
    return fmpz_is_one(fmpq_denref(value)) != 0;
}

bool Rational::isOne() const
{
    return fmpq_is_one(value) != 0;
}

int Rational::sign() const
{
    return fmpq_sgn(value);
}

bool Rational::toLong(long *result) const
{
    // The integer test comes first, since the numerator of 7/2 would fit a long as well.
    if (!isInteger() || !fmpz_fits_si(fmpq_numref(value)))
        return false;
    *result = fmpz_get_si(fmpq_numref(value));
    return true;
}

long double Rational::toLongDouble() const
{
    // Both parts through their decimal text, which strtold rounds correctly; their quotient
    // then rounds once more, close enough for a value that only ever sits beside the typed one.
    const auto part = [](const fmpz_t integer) {
        char *chars = fmpz_get_str(nullptr, 10, integer);
        const long double result = std::strtold(chars, nullptr);
        flint_free(chars);
        return result;
    };
    return part(fmpq_numref(value)) / part(fmpq_denref(value));
}

std::string Rational::text() const
{
    // Given a null buffer, FLINT allocates the string itself, so it has to be released with
    // flint_free.
    char *chars = fmpq_get_str(nullptr, 10, value);
    std::string result(chars);
    flint_free(chars);
    return result;
}

Rational Rational::operator-() const
{
    Rational result;
    fmpq_neg(result.value, value);
    return result;
}

Rational Rational::operator+(const Rational &other) const
{
    Rational result;
    fmpq_add(result.value, value, other.value);
    return result;
}

Rational Rational::operator-(const Rational &other) const
{
    Rational result;
    fmpq_sub(result.value, value, other.value);
    return result;
}

Rational Rational::operator*(const Rational &other) const
{
    Rational result;
    fmpq_mul(result.value, value, other.value);
    return result;
}

Rational Rational::operator/(const Rational &other) const
{
    Rational result;
    // FLINT aborts on a zero divisor; the guard skips the call, and the result stays 0.
    if (!other.isZero())
        fmpq_div(result.value, value, other.value);
    return result;
}

Rational Rational::power(long exponent) const
{
    Rational result(1);
    // A negative exponent inverts the base, so (2/3)^-2 is 9/4. Zero has no inverse, and for it
    // the result stays at the initial 1.
    if (exponent >= 0 || !isZero())
        fmpq_pow_si(result.value, value, exponent);
    return result;
}

bool Rational::operator==(const Rational &other) const
{
    return fmpq_equal(value, other.value) != 0;
}
