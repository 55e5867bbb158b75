#include "roots/solvers.h"

#include "roots/exactroots.h"
#include "roots/fundamental.h"
#include "roots/polynomialroots.h"
#include "roots/rootscale.h"

#include "equation/equation.h"
#include "equation/numbertext.h"

#include <QLatin1Char>
#include <QPair>
#include <QStringBuilder>

#include <cmath>

namespace {

// Discriminant steps whose value is exactly 0 show no relation after it.
constexpr int noRelation = 2;

bool allRootsFinite(const QVector<Root> &roots)
{
    for (const Root &root : roots) {
        if (!std::isfinite(root.re) || !std::isfinite(root.im))
            return false;
    }
    return true;
}

// Every number of the report is printed narrowed to double precision: a root beyond that
// range would read as inf although the extended value is finite.
bool allRootsPrintable(const QVector<Root> &roots)
{
    for (const Root &root : roots) {
        if (!std::isfinite(static_cast<double>(root.re))
            || !std::isfinite(static_cast<double>(root.im)))
            return false;
    }
    return true;
}

QString solveLinear(QVector<Root> *roots, const QVector<Token> &tokens)
{
    Root root;
    root.re = -tokens.at(1).value / tokens.at(0).value;
    roots->append(root);
    return QStringLiteral("linear equation");
}

// Orders 5 to 9 have no formula: their roots are found numerically and the report says how
// closely they solve the characteristic equation.
QString solveNumerically(QVector<Root> *roots, const QVector<Token> &tokens, bool *solved,
                         long double *backwardError)
{
    QVector<long double> coefficients;
    for (const Token &token : tokens)
        coefficients.append(token.value);
    long double &error = *backwardError;
    const QVector<Complex> found = polynomialRoots(coefficients, &error);
    if (found.size() != tokens.size() - 1) {
        *solved = false;
        return QStringLiteral("not determined (the numerical method found no finite roots)");
    }
    for (const Complex &value : found) {
        Root root;
        root.re = value.re;
        root.im = value.im;
        roots->append(root);
    }
    return polynomialDegreeText(tokens)
           % QStringLiteral(" (roots found numerically, backward error ")
           % residualText(error) % QLatin1Char(')');
}

} // namespace

int relationSign(long double x)
{
    // Exact on purpose, as the text: a NaN reads as negative.
    if (x == 0.0L)
        return 0;
    return x > 0.0L ? 1 : -1;
}

QString relationText(long double x)
{
    QString text = QStringLiteral(" = 0");
    // Exact on purpose: the relation shows the unrounded sign, and a NaN reads as negative.
    if (!(x == 0.0L))
        text[1] = x > 0.0L ? QLatin1Char('>') : QLatin1Char('<');
    return text;
}

QString characteristicPolynomialText(const QVector<Token> &tokens, QChar variable)
{
    QString text;
    text.reserve(128);
    const int degree = tokens.size() - 1;
    for (int i = 0; i < tokens.size(); ++i) {
        const long double value = tokens.at(i).value;
        if (value == 0.0L)  // exact: only a term that is not there is left out
            continue;
        const int power = degree - i;
        if (!text.isEmpty() && value > 0.0L)
            text += QLatin1Char('+');
        appendNumberText(&text, value, power > 0);
        if (power > 0)
            text += variable;
        if (power > 1)
            text += QStringLiteral("<sup>") % integerText(power) % QStringLiteral("</sup>");
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

namespace {

// A root or a value in z as the report prints roots: six decimals, an imaginary part only when
// there is one.
QString complexText(long double re, long double im)
{
    QString text = sixDecimalsText(static_cast<double>(re));
    if (im != 0.0L) {  // exact: a real value carries a literal 0
        if (im > 0.0L)
            text += QLatin1Char('+');
        text += sixDecimalsText(static_cast<double>(im)) + QLatin1Char('i');
    }
    return text;
}

// Why the quartic was a quadratic: z = r^2 turns it into one, whose roots give the four roots
// as their square roots. firstRoots holds the principal square roots of its two roots.
Step biquadraticStep(const QVector<Token> &tokens, const Root &first, const Root &second)
{
    const QVector<Token> inZ{tokens.at(0), tokens.at(2), tokens.at(4)};
    auto square = [](const Root &r) {
        return QPair<long double, long double>(r.re * r.re - r.im * r.im, 2.0L * r.re * r.im);
    };
    const auto z1 = square(first);
    const auto z2 = square(second);
    return Step(StepKind::Biquadratic,
                {characteristicPolynomialText(inZ, QLatin1Char('z')),
                 complexText(z1.first, z1.second), complexText(z2.first, z2.second)});
}

// The discriminant's value beside its sign: the sign decides the kind of roots, the value is
// what a student computes. A value that prints as 0 but is not keeps one significant digit.
Step discriminantStep(const QVector<Token> &tokens, const QVector<Root> &roots)
{
    const long double a = tokens.at(0).value;
    const long double b = tokens.at(1).value;
    const long double c = tokens.at(2).value;
    long double d = b * b - 4.0L * a * c;
    int relation = 0;
    // The roots as found decide, so that the step agrees with the type of roots shown below it.
    if (roots.size() == 2 && roots.at(0).re == roots.at(1).re && roots.at(0).im == roots.at(1).im)
        d = 0.0L;
    else
        relation = roots.value(0).im != 0.0L ? -1 : 1;
    QString value = numberText(d, false);
    if (d != 0.0L && isZeroAtSixDecimals(d))
        value = (d < 0.0L ? QStringLiteral("-") : QString()) + residualText(fabsl(d));
    // "D = 0 = 0" would say the same twice.
    return Step(StepKind::Discriminant, {value}, {d == 0.0L ? noRelation : relation});
}

} // namespace

QString polynomialDegreeText(const QVector<Token> &tokens)
{
    return QStringLiteral("polynomial equation of %1th degree").arg(tokens.size() - 1);
}

namespace {

// The description of the characteristic equation as a step, for the report.
struct Description
{
    CharacteristicMethod method = CharacteristicMethod::NotDetermined;
    int relation = 0;
    long double backwardError = 0.0L;
};

Step descriptionStep(const Description &description, int degree)
{
    QVector<QString> maths;
    if (description.method == CharacteristicMethod::Numerical)
        maths.append(residualText(description.backwardError));
    return Step(StepKind::CharacteristicEquation, maths,
                {static_cast<int>(description.method), description.relation, degree});
}

// The characteristic polynomial exactly, when every coefficient was typed as a decimal.
bool exactCoefficients(const QVector<Token> &tokens, QVector<Fraction> *coefficients)
{
    for (const Token &token : tokens) {
        if (!token.exactKnown)
            return false;
        coefficients->append(token.exact);
    }
    return true;
}

// The formulas and the numerical method leave rounding in every root: a zero root comes back
// as 1e-19, a double root as two values a few ulps apart, an imaginary pair with a real part
// of 1e-20. The factorization over the rationals knows which roots are equal, zero, real or
// imaginary; each found root takes the value of the nearest exact root not yet taken, so that
// the order of the method's roots stays and the values become the exact roots' own.
void takeExactValues(Equation *equation, QVector<Root> *found)
{
    QVector<Fraction> coefficients;
    if (!exactCoefficients(equation->tokens, &coefficients))
        return;
    equation->exactRoots = exactRoots(coefficients);
    if (!equation->exactRoots.available || equation->exactRoots.count() != found->size())
        return;
    QVector<int> left;
    for (const ExactRoot &root : qAsConst(equation->exactRoots.roots))
        left.append(root.multiplicity);
    for (Root &root : *found) {
        int best = -1;
        long double bestDistance = 0.0L;
        for (int j = 0; j < left.size(); ++j) {
            if (left.at(j) == 0)
                continue;
            const ExactRoot &exact = equation->exactRoots.roots.at(j);
            const long double distance = hypotl(exact.re - root.re, exact.im - root.im);
            if (best < 0 || distance < bestDistance) {
                best = j;
                bestDistance = distance;
            }
        }
        --left[best];
        root.re = equation->exactRoots.roots.at(best).re;
        root.im = equation->exactRoots.roots.at(best).im;
    }
}

} // namespace

QString solveCharacteristic(Equation *equation, bool *solved, QVector<Step> *steps)
{
    Q_ASSERT(equation != nullptr && solved != nullptr);
    const QString notDetermined = QStringLiteral("not determined");
    if (solved == nullptr)
        return notDetermined;
    *solved = true;
    Description description;
    auto finish = [&](const QString &text, QVector<Step> methodSteps = {}) {
        if (steps != nullptr) {
            steps->append(descriptionStep(description,
                                          equation != nullptr ? equation->tokens.size() - 1 : 0));
            *steps += methodSteps;
        }
        return text;
    };
    if (equation == nullptr) {
        *solved = false;
        return notDetermined;
    }

    const int order = equation->order;
    if (order < 1 || order > 9) {
        *solved = false;
        description.method = CharacteristicMethod::DegreeOnly;
        return finish(polynomialDegreeText(equation->tokens));
    }

    const QVector<Token> &tokens = equation->tokens;
    Q_ASSERT(tokens.size() == order + 1);
    if (tokens.size() != order + 1) {
        *solved = false;
        return finish(notDetermined);
    }
    // A vanishing leading coefficient lowers the degree: every formula would divide by it and
    // show infinite or NaN roots as if they were a solution. Exact on purpose: a small typed
    // coefficient is still the equation's, and the scaling below copes with its large roots.
    if (tokens.at(0).value == 0.0L) {
        *solved = false;
        description.method = CharacteristicMethod::LeadingZero;
        return finish(QStringLiteral(
            "not determined (the coefficient of the highest derivative is zero)"));
    }

    // Solved where the roots are of the order 1, so that every decision is relative to their
    // size; scaling back by the same power of two is exact.
    const int k = rootScaleExponent(tokens);
    const QVector<Token> scaled = scaledTokens(tokens, k);
    QVector<Root> found;
    QString text;
    QVector<Step> methodSteps;
    bool biquadratic = false;
    int *relation = &description.relation;
    if (order == 1) {
        description.method = CharacteristicMethod::Linear;
        text = solveLinear(&found, scaled);
    } else if (order == 2) {
        description.method = CharacteristicMethod::Quadratic;
        text = solveQuadratic(&found, scaled, 1, relation);
    } else if (order == 3) {
        description.method = CharacteristicMethod::Cubic;
        text = solveCubic(&found, scaled, relation);
    } else if (order == 4) {
        text = solveQuartic(&found, scaled, solved, &methodSteps, k, &biquadratic, relation);
        description.method =
            biquadratic ? CharacteristicMethod::Biquadratic : CharacteristicMethod::Quartic;
    } else {
        text = solveNumerically(&found, scaled, solved, &description.backwardError);
        description.method = *solved ? CharacteristicMethod::Numerical
                                     : CharacteristicMethod::NoNumericalRoots;
    }
    for (Root &root : found) {
        root.re = ldexpl(root.re, k);
        root.im = ldexpl(root.im, k);
    }

    // Cancellation or overflow can still give a zero divisor or an out-of-range value; such
    // roots are no solution and must not be printed as numbers.
    if (!allRootsFinite(found)) {
        *solved = false;
        description.method = CharacteristicMethod::NoFiniteRoots;
        return finish(QStringLiteral("not determined (the formulas give no finite roots)"));
    }
    if (!allRootsPrintable(found)) {
        *solved = false;
        description.method = CharacteristicMethod::TooLarge;
        return finish(QStringLiteral("not determined (the roots are too large to be printed)"));
    }
    takeExactValues(equation, &found);
    if (order == 2) {
        methodSteps.append(discriminantStep(tokens, found));
        // The description names the discriminant's sign as the roots found show it, as the
        // discriminant's own step does.
        if (equation->exactRoots.available)
            description.relation = methodSteps.last().count(0) == noRelation
                                       ? 0 : methodSteps.last().count(0);
    }
    if (biquadratic && found.size() == 4)
        methodSteps.append(biquadraticStep(tokens, found.at(0), found.at(1)));
    QVector<Root> *roots = &equation->roots;
    for (const Root &root : qAsConst(found))
        roots->append(makeRoot(*roots, root.re, root.im, *equation));
    return finish(text, methodSteps);
}
