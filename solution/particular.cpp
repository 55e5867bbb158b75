#include "solution/particular.h"

#include "equation/equation.h"
#include "equation/notation.h"
#include "equation/tokenizer.h"
#include "equation/numbertext.h"

#include <QStringBuilder>

#include <cmath>

namespace {

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// m (m - 1) ... (m - count + 1): the factor that differentiating x^m count times brings.
long double fallingFactorial(int m, int count)
{
    long double product = 1.0L;
    for (int t = 0; t < count; ++t)
        product *= static_cast<long double>(m - t);
    return product;
}

QString powerText(int power)
{
    if (power == 0)
        return QString();
    if (power == 1)
        return QStringLiteral("x");
    return QStringLiteral("x<sup>") % integerText(power) % QStringLiteral("</sup>");
}

QString trialCoefficient(int k)
{
    return QStringLiteral("q<sub>") % integerText(k) % QStringLiteral("</sub>");
}

// The digits after "^", saturated just above the largest accepted power so that any number of
// digits reads without overflow. False when the text is not all ASCII digits.
bool readPower(const TextView &digits, int *power)
{
    if (digits.isEmpty())
        return false;
    int value = 0;
    for (const QChar c : digits) {
        if (!isAsciiDigit(c))
            return false;
        value = qMin(value * 10 + (c.unicode() - '0'), maximumRightSideDegree + 1);
    }
    *power = value;
    return true;
}

// One term of the right side as coefficient * x^power; false when it is anything else. The
// number stands in front of x only: behind it, x^2.5 would read as 0.5x^2.
bool readPolynomialTerm(const TextView &term, QChar letter, long double *coefficient,
                        int *power)
{
    if (isNumberText(term, coefficient)) {
        *power = 0;
        return true;
    }
    // With the letter x the function itself would be in the term.
    const int at = term.indexOf(QLatin1Char('x'));
    if (at < 0 || letter == QLatin1Char('x'))
        return false;

    const TextView before = term.left(at);
    if (before.isEmpty())
        *coefficient = 1.0L;
    else if (before == QLatin1String("-"))
        *coefficient = -1.0L;
    else if (!isNumberText(before, coefficient))
        return false;

    const TextView after = term.mid(at + 1);
    if (after.isEmpty()) {
        *power = 1;
        return true;
    }
    return after.at(0) == QLatin1Char('^') && readPower(after.mid(1), power);
}

} // namespace

bool readRightSidePolynomial(const QString &rightText, QChar letter,
                             QVector<long double> *coefficients, QString *reason)
{
    coefficients->clear();
    // Split as the left side is split: each sign stays with its term, and a number in
    // exponent notation (1e-3) is read whole instead of at its exponent's sign.
    const QVector<TextView> terms = splitTerms(rightText);
    for (const TextView &term : terms) {
        long double coefficient = 0.0L;
        int power = 0;
        if (!readPolynomialTerm(term, letter, &coefficient, &power)) {
            *reason = QStringLiteral("the term ") % term
                      % QStringLiteral(" of the right side is not a number or a number times a "
                                       "power of x");
            return false;
        }
        if (power > maximumRightSideDegree) {
            *reason = QStringLiteral("the right side has a power of x above ")
                      % integerText(maximumRightSideDegree);
            return false;
        }
        // Exact on purpose: a typed 0x^9 adds nothing, while 0.0000001x^9 is a real term.
        if (coefficient == 0.0L)
            continue;
        if (coefficients->size() <= power)
            coefficients->resize(power + 1);
        (*coefficients)[power] += coefficient;
    }
    // Terms that cancel exactly (x-x) lower the degree.
    while (!coefficients->isEmpty() && coefficients->last() == 0.0L)
        coefficients->removeLast();
    return true;
}

bool solveParticular(const QVector<Token> &tokens, const QVector<long double> &polynomial,
                     ParticularSolution *particular)
{
    const int n = tokens.size() - 1;
    // a(j) is the coefficient of the j-th derivative: the tokens come highest order first.
    auto a = [&tokens, n](int j) { return tokens.at(n - j).value; };
    // Exact on purpose: a(s) is the divisor of every step below, and any coefficient that is
    // not exactly 0, however small, gives a particular solution that satisfies the equation as
    // typed; treating a small one as 0 would leave the residual a(0) y_p growing with x.
    int s = 0;
    while (s <= n && a(s) == 0.0L)
        ++s;
    if (s > n)
        return false;

    ParticularSolution result;
    result.found = true;
    if (polynomial.isEmpty()) {
        result.coefficients = {0.0L};
        *particular = result;
        return true;
    }
    result.power = static_cast<quint8>(s);
    // The coefficient of x^i in L[x^s (q0 + ... + qp x^p)] involves q_i .. q_min(p, i+n-s) only:
    // an upper triangular system, solved from the highest power down. Its diagonal is
    // a(s) (i+s)!/i!, and each factor (k+s)!/i! is a product of at most n numbers.
    const int p = polynomial.size() - 1;
    QVector<long double> q(p + 1, 0.0L);
    for (int i = p; i >= 0; --i) {
        long double sum = polynomial.at(i);
        for (int k = i + 1; k <= qMin(p, i + n - s); ++k) {
            const int j = k + s - i;
            sum -= a(j) * fallingFactorial(k + s, j) * q.at(k);
        }
        q[i] = sum / (a(s) * fallingFactorial(i + s, s));
    }
    result.coefficients = q;
    *particular = result;
    return true;
}

bool findParticularSolution(Equation *equation, QString *reason)
{
    equation->particular = ParticularSolution();
    QVector<long double> polynomial;
    if (!readRightSidePolynomial(equation->rightText, equation->letter, &polynomial, reason))
        return false;
    ParticularSolution particular;
    if (!solveParticular(equation->tokens, polynomial, &particular)) {
        *reason = QStringLiteral("the left side has no coefficient other than 0");
        return false;
    }
    // Every coefficient is printed narrowed to double precision, where a large one reads inf.
    for (long double q : qAsConst(particular.coefficients)) {
        if (!std::isfinite(static_cast<double>(q))) {
            *reason = QStringLiteral("its coefficients overflow");
            return false;
        }
    }
    equation->particular = particular;
    return true;
}

long double particularDerivative(const ParticularSolution &particular, quint8 r, long double x)
{
    if (!particular.found)
        return 0.0L;
    // Horner's scheme on the derivative: x^m becomes m!/(m-r)! x^(m-r), and the powers of the
    // derivative run without gaps from m - r = 0 up.
    const int s = particular.power;
    const int top = particular.coefficients.size() - 1 + s - r;
    long double sum = 0.0L;
    for (int j = top; j >= 0; --j) {
        const int k = j + r - s;
        const long double q = k >= 0 ? particular.coefficients.at(k) : 0.0L;
        sum = sum * x + q * fallingFactorial(j + r, r);
    }
    return sum;
}

long double homogeneousConditionValue(const Equation &equation, int r)
{
    // A missing condition counts as 0, as it does for the constants of a homogeneous equation.
    if (r < 0 || r >= equation.conditions.size())
        return 0.0L;
    const InitialCondition &condition = equation.conditions.at(r);
    if (!equation.particular.found)
        return condition.value;
    return condition.value
           - particularDerivative(equation.particular, static_cast<quint8>(r), condition.point);
}

QString particularText(const ParticularSolution &particular)
{
    QString text;
    const int s = particular.power;
    for (int k = particular.coefficients.size() - 1; k >= 0; --k) {
        const long double q = particular.coefficients.at(k);
        // As in every other sum of the report, a term that prints as 0 is left out.
        if (isZeroAtSixDecimals(q))
            continue;
        const int power = k + s;
        if (q > 0.0L && !text.isEmpty())
            text += QLatin1Char('+');
        // A lone 1 is dropped before a power of x, never from a constant term.
        text += numberText(q, power != 0) % powerText(power);
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString withParticularText(const QString &homogeneous, const QString &particular)
{
    if (particular == QLatin1String("0"))
        return homogeneous.isEmpty() ? particular : homogeneous;
    if (homogeneous.isEmpty())
        return particular;
    if (particular.startsWith(QLatin1Char('-')))
        return homogeneous % particular;
    return homogeneous % QLatin1Char('+') % particular;
}

QString trialText(quint8 power, int degree)
{
    QString sum;
    for (int k = 0; k <= degree; ++k) {
        // Four terms show the pattern; a long polynomial keeps its first two and its last.
        if (degree > 3 && k > 1 && k < degree) {
            if (k == 2)
                sum += QStringLiteral("+...");
            continue;
        }
        if (k > 0)
            sum += QLatin1Char('+');
        sum += trialCoefficient(k) % powerText(k);
    }
    if (power == 0)
        return sum;
    if (degree == 0)
        return sum % powerText(power);
    return powerText(power) % QLatin1Char('(') % sum % QLatin1Char(')');
}

bool lacksParticularSolution(const Equation &equation)
{
    return !equation.particular.found && !equation.isHomogeneous();
}
