#include "equation/numbertext.h"

#include <QStringBuilder>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Powers of ten that fit a 32-bit integer: for these n the truncated double power is exact,
// and a table spares every zero test a call into the maths library.
const long double powersOfTen[] = {1.0L,      10.0L,      100.0L,      1000.0L,      10000.0L,
                                   100000.0L, 1000000.0L, 10000000.0L, 100000000.0L,
                                   1000000000.0L};

// Trailing zeros go, then a trailing point; the zeros stop at the point, so the zeros of an
// integer part like 100 are never reached. With omitUnit a lone 1 (or -1) loses its digit.
QString trimmedNumber(QString text, bool omitUnit)
{
    int length = text.size();
    while (length > 0 && text.at(length - 1) == QLatin1Char('0'))
        --length;
    if (length > 0 && text.at(length - 1) == QLatin1Char('.'))
        --length;
    text.truncate(length);
    if (omitUnit) {
        if (text == QLatin1String("1"))
            text.clear();
        else if (text == QLatin1String("-1"))
            text.truncate(1);
    }
    return text;
}

__extension__ typedef unsigned __int128 Wide;    // GCC and Clang, as the 80-bit numbers need

// Below this magnitude the value times 10^6 fits in 64 bits once rounded.
const double fastFormatLimit = 1e12;

// Writes |v| (finite, below fastFormatLimit) with six decimals into buffer, exactly as
// QString::number(v, 'f', 6) writes it: the exact binary value rounded to six decimals, an
// exact half away from zero. Returns the number of characters written, sign excluded. The
// mantissa and exponent are read from the bits, since every sum of the report writes its
// numbers through here and frexp and ldexp cost a library call each.
int writeSixDecimals(double v, char *buffer)
{
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ffu);
    quint64 mantissa = bits & ((quint64(1) << 52) - 1u);
    // |v| = mantissa * 2^exponent exactly; a subnormal has no hidden bit and the least exponent.
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= quint64(1) << 52;
        exponent = biased - 1075;
    }
    const Wide scaled = static_cast<Wide>(mantissa) * 1000000u;
    // Below the limit the exponent is always negative; from -100 on even the largest mantissa
    // stays below half a unit, so the rounded value is 0.
    quint64 units = 0;     // |v| * 10^6, rounded
    if (mantissa != 0 && exponent > -100) {
        const int shift = -exponent;
        units = static_cast<quint64>(scaled >> shift);
        // The highest dropped bit is the half: set means at least half a unit was dropped.
        if ((scaled >> (shift - 1)) & 1u)
            ++units;
    }
    char digits[24];
    int count = 0;
    quint64 integer = units / 1000000u;
    quint64 decimals = units % 1000000u;
    do {
        digits[count++] = static_cast<char>('0' + integer % 10u);
        integer /= 10u;
    } while (integer != 0);
    int length = 0;
    while (count > 0)
        buffer[length++] = digits[--count];
    buffer[length++] = '.';
    for (int i = 5; i >= 0; --i) {
        buffer[length + i] = static_cast<char>('0' + decimals % 10u);
        decimals /= 10u;
    }
    return length + 6;
}

// residual / 10^exponent as residualText has always rounded it, through powl, whose general
// path costs as much as the rest of the text. Within 10^27 the power is exact, and one
// multiplication or division by it lands within a few units of the last place of the old
// quotient; the two can round to different digits only right at a half, where powl decides.
long double residualMantissa(long double residual, int exponent)
{
    const int exactPowers = 27;     // 5^27 < 2^64: 10^27 fits the 64-bit mantissa
    if (exponent < -exactPowers || exponent > exactPowers)
        return residual / powl(10.0L, exponent);
    long double power = 1.0L;
    for (int i = 0; i < std::abs(exponent); ++i)
        power *= 10.0L;
    const long double quotient = exponent < 0 ? residual * power : residual / power;
    // Far wider than the few units of the last place by which the quotients can differ.
    if (fabsl(quotient - floorl(quotient) - 0.5L) < 1e-12L)
        return residual / powl(10.0L, exponent);
    return quotient;
}

// value, finite and below half a millionth, with six significant digits in exponent notation,
// trailing zeros and the exponent's leading zeros removed: 3.72008e-44, 1e-7. Written from the
// long double, as a double would lose values below 1e-308, and by to_chars, which writes a
// point whatever the locale's decimal separator.
void appendSignificantText(QString *text, long double value)
{
    char buffer[48];
    const std::to_chars_result end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    if (end.ec != std::errc())
        return;
    QString number = QString::fromLatin1(buffer, static_cast<int>(end.ptr - buffer));
    // "1e-07" becomes "1e-7": the padding of C's exponent says nothing.
    const int mark = number.indexOf(QLatin1Char('e'));
    if (mark >= 0) {
        int digit = mark + 1;
        if (digit < number.size()
            && (number.at(digit) == QLatin1Char('-') || number.at(digit) == QLatin1Char('+')))
            ++digit;
        while (digit + 1 < number.size() && number.at(digit) == QLatin1Char('0'))
            number.remove(digit, 1);
    }
    *text += number;
}

} // namespace

QString integerText(int value)
{
    // Single digits are the common case (orders, indices, powers of x) and need no allocation.
    static const QString digitTexts[] = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
        QStringLiteral("8"), QStringLiteral("9")};
    if (value >= 0 && value <= 9)
        return digitTexts[value];
    char digits[12];
    int count = 0;
    // Built on the magnitude in unsigned arithmetic, so even the lowest int has a well-defined
    // negation.
    unsigned magnitude = static_cast<unsigned>(value);
    if (value < 0)
        magnitude = 0u - magnitude;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10u);
        magnitude /= 10u;
    } while (magnitude != 0);
    char buffer[12];
    int length = 0;
    if (value < 0)
        buffer[length++] = '-';
    while (count > 0)
        buffer[length++] = digits[--count];
    return QString::fromLatin1(buffer, length);
}

QString sixDecimalsText(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= fastFormatLimit)
        return QString::number(value, 'f', 6);
    char buffer[32];
    // Qt writes the minus of every negative value, even one that rounds to 0, but not of -0.
    const int sign = value < 0.0 ? 1 : 0;
    buffer[0] = '-';
    const int length = sign + writeSixDecimals(value, buffer + sign);
    return QString::fromLatin1(buffer, length);
}

long double roundToDecimals(long double v, quint8 n)
{
    // Beyond 10^9 the scale no longer fits the 32-bit integer the rounding is defined with, and
    // a long double holds no more significant decimals anyway; such a request leaves v as it is.
    if (n >= sizeof powersOfTen / sizeof powersOfTen[0])
        return v;
    const long double p = powersOfTen[n];
    const long double scaled = v * p;
    // Huge values have no decimals left to round, and scaling them may overflow to infinity.
    if (!std::isfinite(scaled))
        return v;
    return roundl(scaled) / p;
}

bool isZeroAtSixDecimals(long double v)
{
    // Whether the six decimals print 0, without a call to roundl, which every text of a sum
    // pays for each of its terms: v * 10^6 rounds to 0 exactly when it lies below one half (a
    // half rounds away from 0), and neither a NaN nor a product that overflowed lies below it.
    // The decimals are printed from v narrowed to a double, and 1/2000000 lies above the half
    // in 80 bits but below it as a double: the test takes the narrowed value, so that what it
    // calls nonzero never prints as 0.
    const auto narrowed = static_cast<long double>(static_cast<double>(v));
    return fabsl(narrowed * powersOfTen[6]) < 0.5L;
}

bool equalAtSixDecimals(long double a, long double b)
{
    return roundToDecimals(a, 6) == roundToDecimals(b, 6);
}

QString derivativeMark(quint8 order)
{
    switch (order) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("'");
    case 2:
        return QStringLiteral("''");
    case 3:
        return QStringLiteral("'''");
    default:
        return QStringLiteral("<sup>(") % integerText(order) % QStringLiteral(")</sup>");
    }
}

QString numberText(long double value, bool omitUnit)
{
    QString text;
    appendNumberText(&text, value, omitUnit);
    return text;
}

void appendNumberText(QString *text, long double value, bool omitUnit)
{
    // Six decimals would print a nonzero value below half a millionth as 0 (a coefficient of
    // e^(100000x), the frequency of a slow cosine), as if the term were not there: such a value
    // keeps six significant digits instead. Exact on purpose: only 0 itself is 0.
    if (value != 0.0L && isZeroAtSixDecimals(value)) {
        appendSignificantText(text, value);
        return;
    }
    // Beyond the range of a double (e^800 at a condition's point x = 400) the six decimals
    // would narrow to inf: the value keeps six significant digits, as the tiny ones do.
    if (std::isfinite(value) && !std::isfinite(static_cast<double>(value))) {
        appendSignificantText(text, value);
        return;
    }
    appendDecimalsText(text, value, omitUnit);
}

QString decimalsText(long double value, bool omitUnit)
{
    QString text;
    appendDecimalsText(&text, value, omitUnit);
    return text;
}

void appendDecimalsText(QString *text, long double value, bool omitUnit)
{
    // Printing is the one place where the value is narrowed: the report shows six decimals,
    // which double precision carries exactly as far as they matter.
    const double narrowed = static_cast<double>(value);
    if (!std::isfinite(narrowed) || std::fabs(narrowed) >= fastFormatLimit) {
        *text += trimmedNumber(QString::number(narrowed, 'f', 6), omitUnit);
        return;
    }

    // The common case is trimmed in a character buffer and goes into the text without a string
    // of its own.
    char buffer[32];
    const int sign = narrowed < 0.0 ? 1 : 0;
    buffer[0] = '-';
    int length = sign + writeSixDecimals(narrowed, buffer + sign);
    while (length > 0 && buffer[length - 1] == '0')
        --length;
    if (length > 0 && buffer[length - 1] == '.')
        --length;
    if (omitUnit && length == sign + 1 && buffer[sign] == '1')
        length = sign;
    *text += QLatin1String(buffer, length);
}

QString constantName(quint8 index)
{
    // Every report names its constants many times over; literals for the indices that occur
    // spare an allocation each time.
    switch (index) {
    case 1:
        return QStringLiteral("c<sub>1</sub>");
    case 2:
        return QStringLiteral("c<sub>2</sub>");
    case 3:
        return QStringLiteral("c<sub>3</sub>");
    case 4:
        return QStringLiteral("c<sub>4</sub>");
    default:
        return QStringLiteral("c<sub>") % integerText(index) % QStringLiteral("</sub>");
    }
}

QString termText(const QString &functionText, long double coefficient, quint8 constantIndex,
                 quint8 power, const QString &sign)
{
    QString text;
    appendTermText(&text, functionText, coefficient, constantIndex, power, sign);
    return text;
}

void appendTermText(QString *text, const QString &functionText, long double coefficient,
                    quint8 constantIndex, quint8 power, const QString &sign)
{
    if (isZeroAtSixDecimals(coefficient))
        return;
    // A negative coefficient brings its own minus, which takes the place of the sign.
    if (!(coefficient < 0.0L))
        *text += sign;
    appendNumberText(text, coefficient, true);
    *text += constantName(constantIndex);
    if (power == 1) {
        *text += QLatin1Char('x');
    } else if (power != 0) {
        *text += QLatin1String("x<sup>");
        *text += integerText(power);
        *text += QLatin1String("</sup>");
    }
    *text += functionText;
}

QString trigFunctionText(TrigKind kind, long double frequency)
{
    if (kind == TrigKind::None)
        return QString();
    QString text;
    text.reserve(24);
    text += kind == TrigKind::Cos ? QLatin1String("cos(") : QLatin1String("sin(");
    appendNumberText(&text, fabsl(frequency), true);
    text += QLatin1String("x)");
    return text;
}

QString rootText(const Root &root, RootTextKind kind)
{
    switch (kind) {
    case RootTextKind::Exponential:
        return root.expText;
    case RootTextKind::Trigonometric:
        return root.trigText;
    case RootTextKind::Reduced:
        // Exact on purpose: only a root that lies on the imaginary axis by construction drops
        // its exponential factor; a tiny computed real part keeps it.
        if (root.re == 0.0L)
            return root.trigText;
        return root.expText % root.trigText;
    case RootTextKind::Full:
        break;
    }
    return root.expText % root.trigText;
}

QString conditionText(quint8 index, const InitialCondition &condition)
{
    QString text;
    text.reserve(48);
    text += derivativeMark(index) % QLatin1Char('(');
    appendNumberText(&text, condition.point, false);
    text += QLatin1String(") = ");
    appendNumberText(&text, condition.value, false);
    return text;
}

QString residualText(long double residual)
{
    if (!(residual > 0.0L))
        return QStringLiteral("0");
    // An overflowed quotient has no exponent to print, and converting it to int is undefined.
    if (!std::isfinite(residual))
        return QStringLiteral("∞");
    int exponent = static_cast<int>(floorl(log10l(residual)));
    int mantissa = static_cast<int>(roundl(residualMantissa(residual, exponent)));
    if (mantissa >= 10) {
        mantissa = 1;
        ++exponent;
    }
    const QString power = QStringLiteral("10<sup>") % integerText(exponent)
                          % QStringLiteral("</sup>");
    return mantissa == 1 ? power : integerText(mantissa) % QStringLiteral("·") % power;
}
