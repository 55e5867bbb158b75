#include "solution/particular.h"

#include "equation/equation.h"
#include "equation/notation.h"
#include "equation/tokenizer.h"
#include "equation/numbertext.h"
#include "roots/complexmath.h"
#include "roots/exactroots.h"
#include "solution/exactparticular.h"
#include "solution/sinecosine.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace {

// m (m - 1) ... (m - count + 1): the factor that differentiating x^m count times brings.
long double fallingFactorial(int m, int count)
{
    long double product = 1.0L;
    for (int t = 0; t < count; ++t)
        product *= static_cast<long double>(m - t);
    return product;
}

// The factors below are appended straight to the text they belong to: every sum of the
// report writes them term by term, and a string per factor would cost more than the term.
void appendPowerText(QString *text, int power)
{
    if (power == 0)
        return;
    *text += QLatin1Char('x');
    if (power == 1)
        return;
    *text += QLatin1String("<sup>");
    *text += integerText(power);
    *text += QLatin1String("</sup>");
}

QString powerText(int power)
{
    QString text;
    appendPowerText(&text, power);
    return text;
}

// The unknown coefficient name_k of a trial polynomial: "q<sub>0</sub>".
void appendTrialCoefficient(QString *text, QChar name, int k)
{
    *text += name;
    *text += QLatin1String("<sub>");
    *text += integerText(k);
    *text += QLatin1String("</sub>");
}

void appendExponentialText(QString *text, long double rate)
{
    // Exact on purpose: only a group without an exponential has the rate 0 the reader wrote.
    if (rate == 0.0L)
        return;
    *text += QLatin1String("e<sup>");
    appendNumberText(text, rate, true);
    *text += QLatin1String("x</sup>");
}

void appendTrigonometricText(QString *text, bool sine, long double frequency)
{
    *text += sine ? QLatin1String("sin(") : QLatin1String("cos(");
    appendNumberText(text, frequency, true);
    *text += QLatin1String("x)");
}

// name_0 + name_1 x + ... + name_degree x^degree appended to text; beyond degree 3 the middle
// terms are elided.
void appendTrialSum(QString *text, QChar name, int degree)
{
    for (int k = 0; k <= degree; ++k) {
        // Four terms show the pattern; a long polynomial keeps its first two and its last.
        if (degree > 3 && k > 1 && k < degree) {
            if (k == 2)
                *text += QLatin1String("+...");
            continue;
        }
        if (k > 0)
            *text += QLatin1Char('+');
        appendTrialCoefficient(text, name, k);
        appendPowerText(text, k);
    }
}

QString trialSum(QChar name, int degree)
{
    QString sum;
    sum.reserve(64);
    appendTrialSum(&sum, name, degree);
    return sum;
}

// The trial polynomial ready to be followed by a factor: in parentheses unless it is one term.
void appendFactorReadySum(QString *text, QChar name, int degree)
{
    if (degree != 0)
        *text += QLatin1Char('(');
    appendTrialSum(text, name, degree);
    if (degree != 0)
        *text += QLatin1Char(')');
}

// Whether a coefficient is left out of a sum. One solved exactly is 0 only when it is: 1e-7,
// the particular solution of y''+10000000y = 1, is written with its significant digits. One
// solved in 80 bits from numbers that were not exact carries rounding noise where the answer
// is 0 (the sine of sin(x+pi/2)), and is left out when it prints as 0, as in the report's
// other sums.
bool isLeftOut(long double coefficient, bool exact)
{
    return exact ? coefficient == 0.0L : isZeroAtSixDecimals(coefficient);
}

// Appends coefficient x^power e^(rate x) trig(frequency x) to a sum, unless it is left out.
// Without frequency there is no trigonometric factor.
void appendGroupTerm(QString *text, long double coefficient, int power, long double rate,
                     long double frequency, bool sine, bool exact)
{
    if (isLeftOut(coefficient, exact))
        return;
    // Exact on purpose: only a group without sine or cosine has the frequency 0 and only one
    // without an exponential the rate 0 the reader wrote.
    const bool hasFactors = power != 0 || rate != 0.0L || frequency != 0.0L;
    if (coefficient > 0.0L && !text->isEmpty())
        *text += QLatin1Char('+');
    // A lone 1 is dropped before a factor, never from a constant term.
    appendNumberText(text, coefficient, hasFactors);
    appendPowerText(text, power);
    appendExponentialText(text, rate);
    if (frequency != 0.0L)
        appendTrigonometricText(text, sine, frequency);
}

// Appends cosPart(x) cos + sinPart(x) sin to a sum, each x^k multiplied by x^power, from the
// highest power down; exact says whether the parts were found exactly.
void appendGroupSum(QString *text, const QVector<long double> &cosPart,
                    const QVector<long double> &sinPart, int power, long double rate,
                    long double frequency, bool exact)
{
    for (int k = std::max(cosPart.size(), sinPart.size()) - 1; k >= 0; --k) {
        if (k < cosPart.size())
            appendGroupTerm(text, cosPart.at(k), k + power, rate, frequency, false, exact);
        if (k < sinPart.size())
            appendGroupTerm(text, sinPart.at(k), k + power, rate, frequency, true, exact);
    }
}

// p(r + lambda) = c_0 + c_1 r + ... + c_n r^n for the characteristic polynomial p, so that
// c_j = p^(j)(lambda) / j! and L[e^(lambda x) u] = e^(lambda x) (c_0 u + c_1 u' + ... + c_n u^(n)).
// The Taylor shift by repeated synthetic division, in place.
QVector<Complex> shiftedCoefficients(const QVector<Token> &tokens, Complex lambda)
{
    const int n = tokens.size() - 1;
    QVector<Complex> c(n + 1);
    // The tokens come highest order first.
    for (int j = 0; j <= n; ++j)
        c[j] = fromReal(tokens.at(n - j).value);
    for (int i = 0; i < n; ++i) {
        for (int m = n - 1; m >= i; --m)
            c[m] = c[m] + lambda * c[m + 1];
    }
    return c;
}

// The tolerance of multiplicityAmongRoots, relative to the largest of |a + ib| and the roots'
// moduli. The solvers return a simple root to about 1e-18 of that scale and append a multiple
// root as equal values, while they never merge roots further apart than about 1e-6 of their
// size (isNegligible), so a typed a + ib cannot lie this close to two distinct roots. Counting
// a + ib that is merely this close as the root leaves a residual of the same relative order,
// two decades inside the check's 1e-10.
const long double rootMatchTolerance = 1e-12L;

// The highest derivative among the tokens.
int orderOf(const QVector<Token> &tokens)
{
    int order = 0;
    for (const Token &token : tokens)
        order = std::max<int>(order, token.derivative);
    return order;
}

QVector<long double> rounded(const QVector<Fraction> &part)
{
    QVector<long double> values;
    values.reserve(part.size());
    for (const Fraction &f : part)
        values.append(f.toLongDouble());
    return values;
}

// The group's particular solution solved exactly and rounded once, where the left side and the
// group were typed as decimals. Near resonance the coefficients are quotients by a small
// p(a + ib), and only exact arithmetic keeps every digit of them; the power of x is then the
// exact multiplicity.
bool solvedExactly(const QVector<Token> &tokens, const RightSideGroup &group,
                   ParticularGroup *particular)
{
    QVector<Fraction> a;
    ExactGroupParticular exact;
    if (!exactCoefficientsByOrder(tokens, orderOf(tokens), &a)
        || !exactGroupParticular(a, group, &exact))
        return false;
    ParticularGroup result;
    result.rightSide = group;
    result.power = static_cast<quint8>(exact.power);
    QVector<Fraction> cosines, sines;
    for (const Gaussian &u : qAsConst(exact.u)) {
        cosines.append(u.re);
        sines.append(-u.im);
    }
    result.cosPart = rounded(cosines);
    result.exactKnown = true;
    result.exactCos = cosines;
    if (!group.exactFrequency.isZero()) {
        result.sinPart = rounded(sines);
        result.exactSin = sines;
    }
    *particular = result;
    return true;
}

} // namespace

int multiplicityAmongRoots(const QVector<Root> &roots, long double rate, long double frequency)
{
    long double scale = hypotl(rate, frequency);
    for (const Root &root : roots)
        scale = std::max(scale, hypotl(root.re, root.im));
    int count = 0;
    for (const Root &root : roots) {
        if (hypotl(root.re - rate, root.im - frequency) <= rootMatchTolerance * scale)
            ++count;
    }
    return count;
}

int rootMultiplicity(const QVector<Token> &tokens, const QVector<Root> &roots, long double rate,
                     long double frequency)
{
    QVector<Fraction> coefficients;
    for (const Token &token : tokens) {
        if (!token.exactKnown)
            return multiplicityAmongRoots(roots, rate, frequency);
        coefficients.append(token.exact);
    }
    // The right side's numbers reach this point as doubles; the shortest decimal that reads
    // back as each is the number typed (up to 15 significant digits), which the exact
    // polynomial then judges: a root is a root to the last digit, and a near miss is none.
    Fraction re, im;
    if (!Fraction::fromShortestDouble(static_cast<double>(rate), &re)
        || !Fraction::fromShortestDouble(static_cast<double>(frequency), &im)
        || static_cast<long double>(static_cast<double>(rate)) != rate
        || static_cast<long double>(static_cast<double>(frequency)) != frequency)
        return multiplicityAmongRoots(roots, rate, frequency);
    return exactMultiplicity(coefficients, re, im);
}

bool solveParticularGroup(const QVector<Token> &tokens, const QVector<Root> &roots,
                          const RightSideGroup &group, ParticularGroup *particular)
{
    if (solvedExactly(tokens, group, particular))
        return true;
    const int n = tokens.size() - 1;
    const int s = rootMultiplicity(tokens, roots, group.rate, group.frequency);
    if (n < 0 || s > n)
        return false;
    const QVector<Complex> c = shiftedCoefficients(tokens, Complex{group.rate, group.frequency});
    // Exact on purpose: c_s is the divisor below; when a + ib is a root of higher multiplicity
    // than the roots show, it is small but not 0, and the check judges the result.
    if (c.at(s).re == 0.0L && c.at(s).im == 0.0L)
        return false;

    // The right side is Re(e^(lambda x) F(x)) with F = cosPart - i sinPart, and
    // y_p = Re(e^(lambda x) x^s U(x)) with L[e^(lambda x) x^s U] = e^(lambda x) F: the system of
    // the polynomial case with c_j in place of the coefficient of the j-th derivative (the same
    // upper triangular system, solved from the highest power down), the c_j below c_s taken
    // as 0 as a + ib is a root of multiplicity s.
    const int p = std::max(group.cosPart.size(), group.sinPart.size()) - 1;
    QVector<Complex> u(p + 1);
    for (int i = p; i >= 0; --i) {
        Complex sum{i < group.cosPart.size() ? group.cosPart.at(i) : 0.0L,
                    i < group.sinPart.size() ? -group.sinPart.at(i) : 0.0L};
        for (int k = i + 1; k <= std::min(p, i + n - s); ++k) {
            const int j = k + s - i;
            sum = sum - c.at(j) * fromReal(fallingFactorial(k + s, j)) * u.at(k);
        }
        u[i] = sum / (c.at(s) * fromReal(fallingFactorial(i + s, s)));
    }

    ParticularGroup result;
    result.rightSide = group;
    result.power = static_cast<quint8>(s);
    for (int k = 0; k <= p; ++k) {
        result.cosPart.append(u.at(k).re);
        // Exact on purpose: without a frequency U is real and there is no sine part.
        if (group.frequency != 0.0L)
            result.sinPart.append(-u.at(k).im);
    }
    *particular = result;
    return true;
}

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

namespace {

// Every coefficient is printed narrowed to double precision, where a large one reads inf.
bool isPrintable(const QVector<long double> &coefficients)
{
    for (long double q : coefficients) {
        if (!std::isfinite(static_cast<double>(q)))
            return false;
    }
    return true;
}

bool isPolynomial(const QVector<RightSideGroup> &groups)
{
    // Exact on purpose: the reader writes a literal 0 for a term without exponential or
    // trigonometric factor, and groups by exact values.
    return groups.isEmpty()
           || (groups.size() == 1 && groups.first().rate == 0.0L
               && groups.first().frequency == 0.0L);
}

bool findPolynomialParticular(Equation *equation, const QVector<RightSideGroup> &groups,
                              ParticularReason *reason)
{
    ParticularSolution particular;
    ParticularGroup exact;
    if (!groups.isEmpty() && solvedExactly(equation->tokens, groups.first(), &exact)) {
        particular.found = true;
        particular.power = exact.power;
        particular.coefficients = exact.cosPart;
        particular.exactCoefficients = exact.exactCos;
    } else if (!solveParticular(equation->tokens,
                                groups.isEmpty() ? QVector<long double>()
                                                 : groups.first().cosPart,
                                &particular)) {
        *reason = {ParticularFailure::NoCoefficient, QString()};
        return false;
    }
    if (!isPrintable(particular.coefficients)) {
        *reason = {ParticularFailure::Overflow, QString()};
        return false;
    }
    equation->particular = particular;
    return true;
}

// The particular solution of the right side into equation->particular, which the caller has
// cleared; false, with *reason, as findParticularSolution.
bool solveRightSide(Equation *equation, ParticularReason *reason, QVector<int> *outside)
{
    QVector<RightSideGroup> groups;
    bool rewritten = false;
    if (!readRightSide(equation->rightText, equation->letter, &groups, reason, &rewritten,
                       outside))
        return false;
    if (isPolynomial(groups)) {
        if (!findPolynomialParticular(equation, groups, reason))
            return false;
        equation->particular.rightSideRewritten = rewritten;
        equation->particular.rightSide = groups;
        return true;
    }
    ParticularSolution particular;
    particular.found = true;
    for (const RightSideGroup &group : qAsConst(groups)) {
        ParticularGroup solved;
        if (!solveParticularGroup(equation->tokens, equation->roots, group, &solved)) {
            *reason = {ParticularFailure::NoCoefficient, QString()};
            return false;
        }
        if (!isPrintable(solved.cosPart) || !isPrintable(solved.sinPart)) {
            *reason = {ParticularFailure::Overflow, QString()};
            return false;
        }
        particular.groups.append(solved);
    }
    particular.rightSideRewritten = rewritten;
    particular.rightSide = groups;
    equation->particular = particular;
    return true;
}

// The particular solution's r-th derivative at condition r's point, for every condition the
// constants will be fitted to; none while the conditions are not applied.
QVector<long double> sharesAtConditions(const Equation &equation)
{
    QVector<long double> shares;
    if (!equation.conditionsApplied)
        return shares;
    const int count = std::min<int>(equation.conditions.size(), equation.order);
    shares.reserve(count);
    for (int r = 0; r < count; ++r)
        shares.append(particularDerivative(equation.particular, static_cast<quint8>(r),
                                           equation.conditions.at(r).point));
    return shares;
}

} // namespace

bool findParticularSolution(Equation *equation, ParticularReason *reason, QVector<int> *outside)
{
    equation->particular = ParticularSolution();
    equation->particularAtConditions.clear();
    equation->particularSolutionText.clear();
    if (!solveRightSide(equation, reason, outside))
        return false;
    equation->particularAtConditions = sharesAtConditions(*equation);
    return true;
}

long double particularGroupDerivative(const ParticularGroup &group, quint8 r, long double x)
{
    // y = Re(e^(lambda x) W(x)) with W = x^s (P - iQ), so y^(r) = Re(e^(lambda x) sum_j C(r, j)
    // lambda^(r-j) W^(j)(x)) by Leibniz; W^(j) by Horner on the j-th derivative as below.
    const Complex lambda{group.rightSide.rate, group.rightSide.frequency};
    const int s = group.power;
    const int size = std::max(group.cosPart.size(), group.sinPart.size());
    const auto w = [&group](int k) {
        return Complex{k < group.cosPart.size() ? group.cosPart.at(k) : 0.0L,
                       k < group.sinPart.size() ? -group.sinPart.at(k) : 0.0L};
    };
    Complex sum;
    Complex lambdaPower = fromReal(1.0L);   // lambda^(r - j), built from j = r down
    long double binomial = 1.0L;            // C(r, j)
    for (int j = r; j >= 0; --j) {
        Complex derivative;
        for (int m = size - 1 + s; m >= j; --m) {
            const int k = m - s;
            const Complex coefficient = k >= 0 ? w(k) : Complex{};
            derivative = derivative * fromReal(x)
                         + coefficient * fromReal(fallingFactorial(m, j));
        }
        sum = sum + fromReal(binomial) * lambdaPower * derivative;
        lambdaPower = lambdaPower * lambda;
        binomial = binomial * static_cast<long double>(j) / static_cast<long double>(r - j + 1);
    }
    long double sine = 0.0L, cosine = 1.0L;
    // Exact on purpose: a group without trigonometric factor has the literal frequency 0.
    if (group.rightSide.frequency != 0.0L)
        sineAndCosine(group.rightSide.frequency * x, &sine, &cosine);
    const long double growth = expl(group.rightSide.rate * x);
    return growth * (sum.re * cosine - sum.im * sine);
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
    for (const ParticularGroup &group : particular.groups)
        sum += particularGroupDerivative(group, r, x);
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
    // The shares were kept with the particular solution: the step of these values, the system's
    // step and the constants all ask for each of them.
    const long double share =
        r < equation.particularAtConditions.size()
            ? equation.particularAtConditions.at(r)
            : particularDerivative(equation.particular, static_cast<quint8>(r), condition.point);
    return condition.value - share;
}

QString particularText(const ParticularSolution &particular)
{
    QString text;
    text.reserve(256);
    const int s = particular.power;
    const bool exact = !particular.exactCoefficients.isEmpty();
    for (int k = particular.coefficients.size() - 1; k >= 0; --k) {
        const long double q = particular.coefficients.at(k);
        if (isLeftOut(q, exact))
            continue;
        const int power = k + s;
        if (q > 0.0L && !text.isEmpty())
            text += QLatin1Char('+');
        // A lone 1 is dropped before a power of x, never from a constant term.
        appendNumberText(&text, q, power != 0);
        appendPowerText(&text, power);
    }
    for (const ParticularGroup &group : particular.groups)
        appendGroupSum(&text, group.cosPart, group.sinPart, group.power, group.rightSide.rate,
                       group.rightSide.frequency, group.exactKnown);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString particularGroupText(const ParticularGroup &group)
{
    QString text;
    text.reserve(128);
    appendGroupSum(&text, group.cosPart, group.sinPart, group.power, group.rightSide.rate,
                   group.rightSide.frequency, group.exactKnown);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString rightSideExpansionText(const QVector<RightSideGroup> &groups)
{
    QString text;
    text.reserve(64 * groups.size());
    for (const RightSideGroup &group : groups)
        appendGroupSum(&text, group.cosPart, group.sinPart, 0, group.rate, group.frequency,
                       group.exactKnown);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString rightSideGroupText(const RightSideGroup &group)
{
    QString text;
    text.reserve(128);
    appendGroupSum(&text, group.cosPart, group.sinPart, 0, group.rate, group.frequency,
                       group.exactKnown);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString exponentRateText(long double rate, long double frequency)
{
    // Exact on purpose: the reader writes a literal 0 where there is no sine or cosine.
    if (frequency == 0.0L)
        return numberText(rate, false);
    const QString imaginary = numberText(frequency, true) % QLatin1Char('i');
    if (isZeroAtSixDecimals(rate))
        return imaginary;
    return numberText(rate, false) % QLatin1Char('+') % imaginary;
}

QString groupTrialText(const ParticularGroup &group)
{
    const RightSideGroup &right = group.rightSide;
    const int degree = std::max(group.cosPart.size(), group.sinPart.size()) - 1;
    // Exact on purpose: the reader writes literal zeros for the missing factors.
    if (right.rate == 0.0L && right.frequency == 0.0L)
        return trialText(group.power, degree);
    QString text;
    text.reserve(160);
    if (right.frequency == 0.0L) {
        appendPowerText(&text, group.power);
        // A lone coefficient behind a power of x is set apart, so that xq0 reads as a product.
        if (group.power > 0 && degree == 0)
            text += QChar(0x00B7);
        appendFactorReadySum(&text, QLatin1Char('q'), degree);
        appendExponentialText(&text, right.rate);
        return text;
    }
    appendPowerText(&text, group.power);
    appendExponentialText(&text, right.rate);
    // Exact on purpose, as above: only the reader's literal 0 leaves out the exponential.
    const bool prefixed = group.power != 0 || right.rate != 0.0L;
    if (prefixed)
        text += QLatin1Char('(');
    appendFactorReadySum(&text, QLatin1Char('p'), degree);
    appendTrigonometricText(&text, false, right.frequency);
    text += QLatin1Char('+');
    appendFactorReadySum(&text, QLatin1Char('q'), degree);
    appendTrigonometricText(&text, true, right.frequency);
    if (prefixed)
        text += QLatin1Char(')');
    return text;
}

namespace {

// name_0 = value, name_1 = value, ... appended to a list of coefficients.
void appendCoefficientValues(QString *text, QChar name, const QVector<long double> &part,
                             bool exact)
{
    for (int k = 0; k < part.size(); ++k) {
        if (!text->isEmpty())
            *text += QStringLiteral(", ");
        // A coefficient that is left out of the sum is written as 0, never as -0.
        const long double value = isLeftOut(part.at(k), exact) ? 0.0L : part.at(k);
        appendTrialCoefficient(text, name, k);
        *text += QLatin1String(" = ");
        appendNumberText(text, value, false);
    }
}

} // namespace

QString groupCoefficientsText(const ParticularGroup &group)
{
    // Without a frequency the polynomial's coefficients are the q_k of the polynomial case.
    const bool pair = group.rightSide.frequency != 0.0L;  // exact: the reader's literal 0
    QString text;
    text.reserve(128);
    appendCoefficientValues(&text, pair ? QLatin1Char('p') : QLatin1Char('q'), group.cosPart,
                            group.exactKnown);
    appendCoefficientValues(&text, QLatin1Char('q'), group.sinPart, group.exactKnown);
    return text;
}

QString polynomialCoefficientsText(const ParticularSolution &particular)
{
    QString text;
    text.reserve(32 * particular.coefficients.size());
    appendCoefficientValues(&text, QLatin1Char('q'), particular.coefficients,
                            !particular.exactCoefficients.isEmpty());
    return text;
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
    const QString sum = trialSum(QLatin1Char('q'), degree);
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
