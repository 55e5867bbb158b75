#include "report/submit.h"
#include "roots/exacttext.h"
#include "solution/exactsolution.h"
#include "tests/support/exactproblems.h"

#include <QStringList>
#include <QTest>

#include <arb.h>

#include <cmath>
#include <numeric>

// Exact answers whose roots need two different square roots, Q(√p, √q) and Q(i, √p, √q): the
// field's arithmetic against the test's own, a table of problems worked by hand, compared as
// text in the three forms and substituted back exactly, and random problems whose quadratic
// factors each draw their own square root, which must all get an exact answer that agrees with
// the decimal one.
class TestBiquadratic : public QObject
{
    Q_OBJECT

private slots:
    void fieldArithmetic_data();
    void fieldArithmetic();
    void quotientText();
    void handWorkedAnswers_data();
    void handWorkedAnswers();
    void randomBiquadraticProblems();
};

namespace {

// A number x0 + x1 s + x2 t + x3 st with s² = p and t² = q: the test's own arithmetic of
// Q(√p, √q), multiplied out by the rules of its basis rather than by any reduction of the
// program's.
struct FieldNumber
{
    Fraction x[4];
    bool outside = false;   // made of a number the field does not hold: equal to none

    // The p and q of every number made after it.
    static long &p()
    {
        static long value = 2;
        return value;
    }
    static long &q()
    {
        static long value = 3;
        return value;
    }

    bool isZero() const
    {
        return !outside && x[0].isZero() && x[1].isZero() && x[2].isZero() && x[3].isZero();
    }
    bool operator==(const FieldNumber &o) const
    {
        return !outside && !o.outside && x[0] == o.x[0] && x[1] == o.x[1] && x[2] == o.x[2]
               && x[3] == o.x[3];
    }
    FieldNumber operator+(const FieldNumber &o) const
    {
        FieldNumber r;
        r.outside = outside || o.outside;
        for (int k = 0; k < 4; ++k)
            r.x[k] = x[k] + o.x[k];
        return r;
    }
    FieldNumber operator-() const
    {
        FieldNumber r;
        r.outside = outside;
        for (int k = 0; k < 4; ++k)
            r.x[k] = -x[k];
        return r;
    }
    FieldNumber operator*(const FieldNumber &o) const
    {
        const Fraction fp(p());
        const Fraction fq(q());
        FieldNumber r;
        r.outside = outside || o.outside;
        r.x[0] = x[0] * o.x[0] + fp * x[1] * o.x[1] + fq * x[2] * o.x[2]
                 + fp * fq * x[3] * o.x[3];
        r.x[1] = x[0] * o.x[1] + x[1] * o.x[0] + fq * (x[2] * o.x[3] + x[3] * o.x[2]);
        r.x[2] = x[0] * o.x[2] + x[2] * o.x[0] + fp * (x[1] * o.x[3] + x[3] * o.x[1]);
        r.x[3] = x[0] * o.x[3] + x[3] * o.x[0] + x[1] * o.x[2] + x[2] * o.x[1];
        return r;
    }
};

FieldNumber rational(const Fraction &value)
{
    FieldNumber r;
    r.x[0] = value;
    return r;
}

// The program's number in the test's basis: √p = s, √q = t, and √(pq/g²) = st/g.
bool fieldNumber(const Surd &value, FieldNumber *result)
{
    const long p = FieldNumber::p();
    const long q = FieldNumber::q();
    const long g = std::gcd(p, q);
    *result = rational(value.rational());
    for (int k = 0; k < value.rootCount(); ++k) {
        long d = 0;
        if (!value.radicand(k).toLong(&d))
            return false;
        if (d == p)
            result->x[1] = value.coefficient(k);
        else if (d == q)
            result->x[2] = value.coefficient(k);
        else if (d == (p / g) * (q / g))
            result->x[3] = value.coefficient(k) / Fraction(g);
        else
            return false;
    }
    return true;
}

// The number in the test's basis, or one that equals nothing when it lies outside the field.
FieldNumber checkedNumber(const Surd &value)
{
    FieldNumber result;
    result.outside = !fieldNumber(value, &result);
    return result;
}

// a + b√p + c√q + e√(pq/g²), built from the program's lone roots and sums.
Surd surd(long p, long q, const Fraction &a, const Fraction &b, const Fraction &c,
          const Fraction &e)
{
    const long g = std::gcd(p, q);
    const long r = (p / g) * (q / g);
    Surd value(a);
    if (!b.isZero())
        value = value + Surd(Fraction(), b, Fraction(p));
    if (!c.isZero())
        value = value + Surd(Fraction(), c, Fraction(q));
    if (!e.isZero())
        value = value + Surd(Fraction(), e, Fraction(r));
    return value;
}

// "a b c e" as the parts of a + b√p + c√q + e√(pq/g²).
Surd readSurd(long p, long q, const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    return surd(p, q, readFraction(parts.at(0)), readFraction(parts.at(1)),
                readFraction(parts.at(2)), readFraction(parts.at(3)));
}

// The sign of a + b√p + c√q + e√(pq/g²) in balls of 300 bits, ample for the table's numbers.
int ballSign(const QString &text, long p, long q)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    const long g = std::gcd(p, q);
    const long radicands[] = {1, p, q, (p / g) * (q / g)};
    arb_t sum, term;
    arb_init(sum);
    arb_init(term);
    for (int k = 0; k < 4; ++k) {
        arb_sqrt_ui(term, static_cast<ulong>(radicands[k]), 300);
        const Fraction c = readFraction(parts.at(k));
        arb_mul_fmpz(term, term, fmpq_numref(c.raw()), 300);
        arb_div_fmpz(term, term, fmpq_denref(c.raw()), 300);
        arb_add(sum, sum, term, 300);
    }
    const int sign = arb_is_positive(sum) ? 1 : arb_is_negative(sum) ? -1 : 0;
    arb_clear(sum);
    arb_clear(term);
    return sign;
}

// c x^m e^(rate x) cos or sin(frequency x); trig 0 none, 1 cos, 2 sin.
struct Monomial
{
    FieldNumber c;
    int m = 0;
    FieldNumber rate;
    FieldNumber frequency;
    int trig = 0;
};

using Sum = QVector<Monomial>;

void add(Sum *sum, const Monomial &term)
{
    if (term.c.isZero())
        return;
    for (Monomial &other : *sum) {
        if (other.m == term.m && other.trig == term.trig && other.rate == term.rate
            && other.frequency == term.frequency) {
            other.c = other.c + term.c;
            return;
        }
    }
    sum->append(term);
}

// By the product rule, term by term.
Sum derivative(const Sum &y)
{
    Sum result;
    for (const Monomial &t : y) {
        if (t.m > 0)
            add(&result, {t.c * rational(Fraction(t.m)), t.m - 1, t.rate, t.frequency, t.trig});
        add(&result, {t.c * t.rate, t.m, t.rate, t.frequency, t.trig});
        if (t.trig == 1)
            add(&result, {-(t.c * t.frequency), t.m, t.rate, t.frequency, 2});
        if (t.trig == 2)
            add(&result, {t.c * t.frequency, t.m, t.rate, t.frequency, 1});
    }
    return result;
}

// sum a[k] y^(k) - f, its zero terms dropped: empty exactly when y solves the equation.
Sum residual(const Sum &y, const QVector<long> &a, const Sum &f)
{
    Sum result;
    Sum d = y;
    for (int k = 0; k < a.size(); ++k) {
        for (const Monomial &t : qAsConst(d))
            add(&result, {t.c * rational(Fraction(a.at(k))), t.m, t.rate, t.frequency, t.trig});
        d = derivative(d);
    }
    for (const Monomial &t : f)
        add(&result, {-t.c, t.m, t.rate, t.frequency, t.trig});
    Sum nonzero;
    for (const Monomial &t : qAsConst(result)) {
        if (!t.c.isZero())
            nonzero.append(t);
    }
    return nonzero;
}

FieldNumber valueAtZero(const Sum &y)
{
    FieldNumber value;
    for (const Monomial &t : y) {
        if (t.m == 0 && t.trig != 2)
            value = value + t.c;
    }
    return value;
}

// "c,m,rate[,frequency,cos|sin]" terms separated by ";", rational numbers as "p/q".
Sum readForcing(const QString &text)
{
    Sum f;
    for (const QString &item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList field = item.split(QLatin1Char(','));
        Monomial t;
        t.c = rational(readFraction(field.at(0)));
        t.m = field.at(1).toInt();
        t.rate = rational(readFraction(field.at(2)));
        if (field.size() > 3) {
            t.frequency = rational(readFraction(field.at(3)));
            t.trig = field.at(4) == QLatin1String("cos") ? 1 : 2;
        }
        f.append(t);
    }
    return f;
}

// The part of the answer that belongs to c_constant (0: the part without a constant).
Sum answerPart(const ExactSolution &solution, int constant)
{
    Sum y;
    for (const ExactTerm &term : solution.terms) {
        if (term.constant != constant)
            continue;
        const int trig = term.trig == TrigKind::Cos ? 1 : term.trig == TrigKind::Sin ? 2 : 0;
        add(&y, {checkedNumber(term.coefficient), term.power, checkedNumber(term.rate),
                 checkedNumber(term.frequency), trig});
    }
    return y;
}

// Every part of the answer solves its equation and the conditions hold, decided exactly in
// the test's own arithmetic of Q(√p, √q).
void verifySubstitution(const ExactSolution &solution, const QVector<long> &a, const Sum &f,
                        const QString &conditions)
{
    int constants = 0;
    for (const ExactTerm &term : solution.terms) {
        constants = std::max(constants, term.constant);
        FieldNumber unused;
        for (const Surd *s : {&term.coefficient, &term.rate, &term.frequency})
            QVERIFY2(fieldNumber(*s, &unused), "a number outside the field");
    }
    for (int k = 0; k <= constants; ++k) {
        const Sum y = answerPart(solution, k);
        QVERIFY2(residual(y, a, k == 0 ? f : Sum()).isEmpty(),
                 qPrintable(QStringLiteral("part of c%1 leaves a residual").arg(k)));
    }
    if (conditions.isEmpty())
        return;
    const QStringList parts = conditions.split(QLatin1Char(':'));
    // Conditions away from 0 are met in the basis of their point, where the variable is 0.
    for (const ExactTerm &term : solution.terms)
        QCOMPARE(term.shifted, parts.at(0) != QLatin1String("0"));
    Sum y = answerPart(solution, 0);
    for (const QString &value : parts.at(1).split(QLatin1Char(','))) {
        QVERIFY2(valueAtZero(y) == rational(readFraction(value)), qPrintable(value));
        y = derivative(y);
    }
}

} // namespace

void TestBiquadratic::fieldArithmetic_data()
{
    // x and y as "a b c e" for a + b√p + c√q + e√(pq/g²).
    QTest::addColumn<long>("p");
    QTest::addColumn<long>("q");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("1+√2+√3 by itself") << 2L << 3L << "1 1 1 0" << "1 1 1 0";
    QTest::newRow("all four parts") << 2L << 3L << "1/2 -3 2/7 5" << "-4 1/3 -1 2";
    QTest::newRow("a root of the product only") << 2L << 3L << "0 0 0 1" << "3 0 0 -1";
    QTest::newRow("common factor: √6 √10 = 2√15") << 6L << 10L << "1 2 -1 1" << "0 1 1 -1/2";
    QTest::newRow("one field inside the other") << 5L << 7L << "0 1 0 0" << "2 -1 0 0";
    // -12 + 13√2 - 15√3 + 8√6 = -0.0000679 and 10 - 20√2 - 5√3 + 11√6 = 0.000138: the
    // parts cancel to four digits, and the signs must survive.
    QTest::newRow("near cancellation") << 2L << 3L << "-12 13 -15 8" << "10 -20 -5 11";
    QTest::newRow("√3+√5-√(15)+1 against √5") << 3L << 5L << "1 1 1 -1" << "0 0 1 0";
}

void TestBiquadratic::fieldArithmetic()
{
    QFETCH(long, p);
    QFETCH(long, q);
    QFETCH(QString, x);
    QFETCH(QString, y);
    FieldNumber::p() = p;
    FieldNumber::q() = q;
    const Surd sx = readSurd(p, q, x);
    const Surd sy = readSurd(p, q, y);
    const FieldNumber fx = checkedNumber(sx);
    const FieldNumber fy = checkedNumber(sy);
    QVERIFY(checkedNumber(sx + sy) == fx + fy);
    QVERIFY(checkedNumber(sx - sy) == fx + -fy);
    QVERIFY(checkedNumber(sx * sy) == fx * fy);
    // The quotient through the conjugates, multiplied back in the test's arithmetic.
    QVERIFY(checkedNumber(sx / sy) * fy == fx);
    QCOMPARE(sx.sign(), ballSign(x, p, q));
    QCOMPARE(sy.sign(), ballSign(y, p, q));
}

void TestBiquadratic::quotientText()
{
    // 1/(1+√2+√3) = (1+√2-√3)/((1+√2)²-3) = (1+√2-√3)/(2√2) = (2+√2-√6)/4.
    const Surd x = surd(2, 3, Fraction(1), Fraction(1), Fraction(1), Fraction());
    const Surd inverse = Surd(Fraction(1)) / x;
    QCOMPARE(surdForm(inverse, ExactForm::Report), QStringLiteral("(2+√2-√6)/4"));
    QCOMPARE(surdForm(inverse, ExactForm::Latex),
             QStringLiteral("\\frac{2+\\sqrt{2}-\\sqrt{6}}{4}"));
    QCOMPARE(surdForm(inverse, ExactForm::Cas), QStringLiteral("(2+sqrt(2)-sqrt(6))/4"));
    // 3√3 - √2 without a rational part or a denominator: the positive root leads.
    const Surd sum = surd(2, 3, Fraction(), Fraction(-1), Fraction(3), Fraction());
    QCOMPARE(surdForm(sum, ExactForm::Report), QStringLiteral("3√3-√2"));
    QCOMPARE(surdForm(sum, ExactForm::Cas), QStringLiteral("3*sqrt(3)-sqrt(2)"));
}

void TestBiquadratic::handWorkedAnswers_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("conditions");
    QTest::addColumn<long>("p");                // the field Q(√p, √q) of the answer
    QTest::addColumn<long>("q");
    QTest::addColumn<QString>("coefficients");  // the test's own reading: a0 a1 ... an
    QTest::addColumn<QString>("forcing");       // the right side as terms, see readForcing
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("latex");
    QTest::addColumn<QString>("cas");
    const auto row = [](const char *name, const char *left, const char *right,
                        const char *conditions, long p, long q, const char *coefficients,
                        const char *forcing, const char *text, const char *latex,
                        const char *cas) {
        QTest::newRow(name) << QString::fromUtf8(left) << QString::fromUtf8(right)
                            << QString::fromUtf8(conditions) << p << q
                            << QString::fromUtf8(coefficients) << QString::fromUtf8(forcing)
                            << QString::fromUtf8(text) << QString::fromUtf8(latex)
                            << QString::fromUtf8(cas);
    };

    // (r² - 2)(r² - 3), y even: y = 2A cosh(√2 x) + 2B cosh(√3 x) with 2A + 2B = 1 and
    // 4A + 6B = 0, so A = 3/2, B = -1.
    row("roots ±√2 and ±√3, even conditions", "y{4}-5y{2}+6y", "0", "0:1,0,0,0", 2, 3,
        "6 0 -5 0 1", "",
        "-e<sup>-√3 x</sup>+(3/2)e<sup>-√2 x</sup>+(3/2)e<sup>√2 x</sup>-e<sup>√3 x</sup>",
        "-e^{-\\sqrt{3}x}+\\frac{3}{2}e^{-\\sqrt{2}x}+\\frac{3}{2}e^{\\sqrt{2}x}"
        "-e^{\\sqrt{3}x}",
        "-exp(-sqrt(3)*x)+3/2*exp(-sqrt(2)*x)+3/2*exp(sqrt(2)*x)-exp(sqrt(3)*x)");
    // y odd: y = 2A sinh(√2 x) + 2B sinh(√3 x) with 2√2 A + 2√3 B = 1 and
    // 4√2 A + 6√3 B = 0, so √3 B = -1, B = -√3/3, and √2 A = 3/2, A = 3√2/4.
    row("roots ±√2 and ±√3, odd conditions", "y{4}-5y{2}+6y", "0", "0:0,1,0,0", 2, 3,
        "6 0 -5 0 1", "",
        "(√3/3)e<sup>-√3 x</sup>-(3√2/4)e<sup>-√2 x</sup>+(3√2/4)e<sup>√2 x</sup>"
        "-(√3/3)e<sup>√3 x</sup>",
        "\\frac{\\sqrt{3}}{3}e^{-\\sqrt{3}x}-\\frac{3\\sqrt{2}}{4}e^{-\\sqrt{2}x}"
        "+\\frac{3\\sqrt{2}}{4}e^{\\sqrt{2}x}-\\frac{\\sqrt{3}}{3}e^{\\sqrt{3}x}",
        "sqrt(3)/3*exp(-sqrt(3)*x)-3*sqrt(2)/4*exp(-sqrt(2)*x)+3*sqrt(2)/4*exp(sqrt(2)*x)"
        "-sqrt(3)/3*exp(sqrt(3)*x)");
    // (r² - 5)(r² + 2r + 3), roots ±√5 and λ = -1 ± √2 i. By Lagrange's basis at 0 the
    // constant of e^(√5 x) is 3/(2 (8 + 2√5)) = (12 - 3√5)/44, and that of e^(λx) is
    // 5λ̄/((λ - λ̄)(λ² - 5)) = (20 - 25√2 i)/88, whose pair gives twice its real part to the
    // cosine and minus twice its imaginary part to the sine.
    row("roots ±√5 and -1 ± √2 i", "y{4}+2y{3}-2y{2}-10y{1}-15y", "0", "0:1,0,0,0", 5, 2,
        "-15 -10 -2 2 1", "",
        "((12+3√5)/44)e<sup>-√5 x</sup>+((12-3√5)/44)e<sup>√5 x</sup>"
        "+(5/11)e<sup>-x</sup>cos(√2 x)+(25√2/44)e<sup>-x</sup>sin(√2 x)",
        "\\frac{12+3\\sqrt{5}}{44}e^{-\\sqrt{5}x}+\\frac{12-3\\sqrt{5}}{44}e^{\\sqrt{5}x}"
        "+\\frac{5}{11}e^{-x}\\cos(\\sqrt{2}x)+\\frac{25\\sqrt{2}}{44}e^{-x}\\sin(\\sqrt{2}x)",
        "(12+3*sqrt(5))/44*exp(-sqrt(5)*x)+(12-3*sqrt(5))/44*exp(sqrt(5)*x)"
        "+5/11*exp(-x)*cos(sqrt(2)*x)+25*sqrt(2)/44*exp(-x)*sin(sqrt(2)*x)");
    // y_p = 1, and the rest meets the even conditions -1, 0, 0, 0 of the first row.
    row("constant right side, roots ±√2 and ±√3", "y{4}-5y{2}+6y", "6", "0:0,0,0,0", 2, 3,
        "6 0 -5 0 1", "6,0,0",
        "e<sup>-√3 x</sup>-(3/2)e<sup>-√2 x</sup>-(3/2)e<sup>√2 x</sup>+e<sup>√3 x</sup>+1",
        "e^{-\\sqrt{3}x}-\\frac{3}{2}e^{-\\sqrt{2}x}-\\frac{3}{2}e^{\\sqrt{2}x}"
        "+e^{\\sqrt{3}x}+1",
        "exp(-sqrt(3)*x)-3/2*exp(-sqrt(2)*x)-3/2*exp(sqrt(2)*x)+exp(sqrt(3)*x)+1");
    // (r² + 2)(r² + 3): y_p = cos(x)/p(i) = cos(x)/2; the rest is A cos(√2 x) + B cos(√3 x)
    // with A + B = -1/2 and -2A - 3B = 1/2, so B = 1/2, A = -1.
    row("cosine right side, roots ±√2 i and ±√3 i", "y{4}+5y{2}+6y", "cos(x)", "0:0,0,0,0", 2,
        3, "6 0 5 0 1", "1,0,0,1,cos",
        "-cos(√2 x)+(1/2)cos(√3 x)+(1/2)cos(x)",
        "-\\cos(\\sqrt{2}x)+\\frac{1}{2}\\cos(\\sqrt{3}x)+\\frac{1}{2}\\cos(x)",
        "-cos(sqrt(2)*x)+1/2*cos(sqrt(3)*x)+1/2*cos(x)");
    // The first row in the basis of x = 1.
    row("conditions at 1, roots ±√2 and ±√3", "y{4}-5y{2}+6y", "0", "1:1,0,0,0", 2, 3,
        "6 0 -5 0 1", "",
        "-e<sup>-√3(x-1)</sup>+(3/2)e<sup>-√2(x-1)</sup>+(3/2)e<sup>√2(x-1)</sup>"
        "-e<sup>√3(x-1)</sup>",
        "-e^{-\\sqrt{3}(x-1)}+\\frac{3}{2}e^{-\\sqrt{2}(x-1)}+\\frac{3}{2}e^{\\sqrt{2}(x-1)}"
        "-e^{\\sqrt{3}(x-1)}",
        "-exp(-sqrt(3)*(x-1))+3/2*exp(-sqrt(2)*(x-1))+3/2*exp(sqrt(2)*(x-1))"
        "-exp(sqrt(3)*(x-1))");
    row("general solution, roots ±√2 and ±√3 i", "y{4}+y{2}-6y", "0", "", 2, 3, "-6 0 1 0 1",
        "",
        "c<sub>1</sub>e<sup>-√2 x</sup>+c<sub>2</sub>e<sup>√2 x</sup>+c<sub>3</sub>cos(√3 x)"
        "+c<sub>4</sub>sin(√3 x)",
        "c_{1}e^{-\\sqrt{2}x}+c_{2}e^{\\sqrt{2}x}+c_{3}\\cos(\\sqrt{3}x)+c_{4}\\sin(\\sqrt{3}x)",
        "c1*exp(-sqrt(2)*x)+c2*exp(sqrt(2)*x)+c3*cos(sqrt(3)*x)+c4*sin(sqrt(3)*x)");
}

void TestBiquadratic::handWorkedAnswers()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, conditions);
    QFETCH(long, p);
    QFETCH(long, q);
    QFETCH(QString, coefficients);
    QFETCH(QString, forcing);
    QFETCH(QString, text);
    QFETCH(QString, latex);
    QFETCH(QString, cas);
    FieldNumber::p() = p;
    FieldNumber::q() = q;
    const Report report = submit(problem(left, right, conditions));
    QCOMPARE(report.kind, ResultKind::Solution);
    QVERIFY(report.check.passed);
    QVERIFY(report.check.exact);
    QVERIFY(report.exactSolution.available);
    QCOMPARE(exactSolutionForm(report.exactSolution, ExactForm::Report), text);
    QCOMPARE(exactSolutionForm(report.exactSolution, ExactForm::Latex), latex);
    QCOMPARE(exactSolutionForm(report.exactSolution, ExactForm::Cas), cas);
    QVector<long> a;
    for (const QString &c : coefficients.split(QLatin1Char(' ')))
        a.append(c.toLong());
    verifySubstitution(report.exactSolution, a, readForcing(forcing), conditions);
}

void TestBiquadratic::randomBiquadraticProblems()
{
    // Characteristic polynomials multiplied out of linear factors and quadratic ones with roots
    // a ± k√d, a ± k√d i and a ± ki, each quadratic factor with a d of its own, so that most
    // problems of order 4 need two square roots; integer conditions at 0 and a few right
    // sides, resonant ones among them.
    const long radicands[] = {2, 3, 5, 6, 7, 10, 15};
    const char *rightSides[] = {"0", "1", "x", "e^(2x)", "cos(x)", "e^(-x)"};
    const long double points[] = {-1.0L, -0.5L, 0.0L, 0.5L, 1.0L};
    Draws draws(20261218);
    int twoRoots = 0;
    for (int i = 0; i < 400; ++i) {
        const int order = draws.bounded(2, 4);
        QVector<long> p{1};
        QVector<long> used;
        while (p.size() - 1 < order) {
            const int kind = draws.bounded(order - (p.size() - 1) >= 2 ? 0 : 3, 3);
            const long a = draws.bounded(-2, 2);
            const long k = draws.bounded(1, 2);
            const long d = radicands[draws.bounded(0, 6)];
            if (kind == 3) {
                p = times(p, {-a, 1});
                continue;
            }
            p = times(p, {a * a + (kind == 0 ? -k * k * d : kind == 1 ? k * k * d : k * k),
                          -2 * a, 1});
            if (kind != 2 && !used.contains(d))
                used.append(d);
        }
        twoRoots += used.size() > 1 ? 1 : 0;
        QStringList values;
        for (int r = 0; r < order; ++r)
            values.append(QString::number(draws.bounded(-3, 3)));
        const QString left = leftSide(p);
        const QString right = QLatin1String(rightSides[draws.bounded(0, 5)]);
        const QString conditions = QStringLiteral("0:") + values.join(QLatin1Char(','));
        const QString name = left + QStringLiteral(" = ") + right + QStringLiteral(", ")
                             + conditions;
        const Report report = submit(problem(left, right, conditions));
        QVERIFY2(report.check.passed && report.check.exact, qPrintable(name));
        QVERIFY2(report.exactSolution.available && report.exactSolution.actual,
                 qPrintable(name));
        for (const long double x : points) {
            // Relative to the terms' envelope: where they cancel, y itself can be far smaller
            // than the rounding each of them carries.
            long double numeric = 0.0L;
            long double envelope = 0.0L;
            for (const ReportedTerm &t : report.terms) {
                long double v = t.coefficient * powl(x, t.power) * expl(t.rate * x);
                if (t.trig == TrigKind::Cos)
                    v *= cosl(t.frequency * x);
                else if (t.trig == TrigKind::Sin)
                    v *= sinl(t.frequency * x);
                numeric += v;
                envelope += fabsl(v);
            }
            const long double exact = exactValue(report.exactSolution, x);
            QVERIFY2(fabsl(exact - numeric) <= 1e-15L * std::max(envelope, 1e-300L),
                     qPrintable(name + QStringLiteral(" at x = %1: %2 against %3")
                                           .arg(static_cast<double>(x))
                                           .arg(static_cast<double>(exact), 0, 'g', 17)
                                           .arg(static_cast<double>(numeric), 0, 'g', 17)));
        }
    }
    // The draws must reach the case this table is for.
    QVERIFY2(twoRoots >= 25, qPrintable(QString::number(twoRoots)));
}

QTEST_APPLESS_MAIN(TestBiquadratic)
#include "tst_biquadratic.moc"
