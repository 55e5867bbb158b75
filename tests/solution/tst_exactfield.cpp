#include "report/submit.h"
#include "solution/exactsolution.h"
#include "tests/support/exactproblems.h"

#include <QStringList>
#include <QTest>

#include <arb.h>
#include <flint/fmpq_poly.h>

#include <cmath>

// Exact answers whose roots are square roots or complex pairs with square roots: a table of
// problems worked by hand, compared as text in the three forms and substituted back exactly by
// the test's own arithmetic; and random problems whose roots lie in one quadratic field, which
// must all get an exact answer that agrees with the decimal one.
class TestExactField : public QObject
{
    Q_OBJECT

private slots:
    void handWorkedAnswers_data();
    void handWorkedAnswers();
    void randomQuadraticProblems();
};

namespace {

// A number of Q(s), s^2 = d, as a polynomial in s reduced modulo s^2 - d: the test's own
// arithmetic, through FLINT's polynomial remainder rather than any formula of the program.
class FieldNumber
{
public:
    FieldNumber() { fmpq_poly_init(p); }
    FieldNumber(const Fraction &a, const Fraction &b)
    {
        fmpq_poly_init(p);
        fmpq_poly_set_coeff_fmpq(p, 0, a.raw());
        fmpq_poly_set_coeff_fmpq(p, 1, b.raw());
    }
    explicit FieldNumber(long a) : FieldNumber(Fraction(a), Fraction()) {}
    FieldNumber(const FieldNumber &other)
    {
        fmpq_poly_init(p);
        fmpq_poly_set(p, other.p);
    }
    FieldNumber &operator=(const FieldNumber &other)
    {
        fmpq_poly_set(p, other.p);
        return *this;
    }
    ~FieldNumber() { fmpq_poly_clear(p); }

    // The d of every number made after it.
    static long &radicand()
    {
        static long d = 2;
        return d;
    }

    bool isZero() const { return fmpq_poly_is_zero(p) != 0; }
    bool operator==(const FieldNumber &other) const { return fmpq_poly_equal(p, other.p) != 0; }
    FieldNumber operator+(const FieldNumber &other) const
    {
        FieldNumber r;
        fmpq_poly_add(r.p, p, other.p);
        return r;
    }
    FieldNumber operator-() const
    {
        FieldNumber r;
        fmpq_poly_neg(r.p, p);
        return r;
    }
    FieldNumber operator*(const FieldNumber &other) const
    {
        FieldNumber r, modulus;
        fmpq_poly_set_coeff_si(modulus.p, 2, 1);
        fmpq_poly_set_coeff_si(modulus.p, 0, -radicand());
        fmpq_poly_mul(r.p, p, other.p);
        fmpq_poly_rem(r.p, r.p, modulus.p);
        return r;
    }

private:
    fmpq_poly_t p;
};

FieldNumber fieldNumber(const Surd &value)
{
    return FieldNumber(value.rational(), value.coefficient());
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
            add(&result, {t.c * FieldNumber(t.m), t.m - 1, t.rate, t.frequency, t.trig});
        add(&result, {t.c * t.rate, t.m, t.rate, t.frequency, t.trig});
        if (t.trig == 1)
            add(&result, {-(t.c * t.frequency), t.m, t.rate, t.frequency, 2});
        if (t.trig == 2)
            add(&result, {t.c * t.frequency, t.m, t.rate, t.frequency, 1});
    }
    return result;
}

// sum a[k] y^(k) - f; empty exactly when y solves the equation.
Sum residual(const Sum &y, const QVector<long> &a, const Sum &f)
{
    Sum result;
    Sum d = y;
    for (int k = 0; k < a.size(); ++k) {
        for (const Monomial &t : qAsConst(d))
            add(&result, {t.c * FieldNumber(a.at(k)), t.m, t.rate, t.frequency, t.trig});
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
        t.c = FieldNumber(readFraction(field.at(0)), Fraction());
        t.m = field.at(1).toInt();
        t.rate = FieldNumber(readFraction(field.at(2)), Fraction());
        if (field.size() > 3) {
            t.frequency = FieldNumber(readFraction(field.at(3)), Fraction());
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
        add(&y, {fieldNumber(term.coefficient), term.power, fieldNumber(term.rate),
                 fieldNumber(term.frequency), trig});
    }
    return y;
}

// The one d of the answer's numbers, 2 when they are all rational (any d then serves).
bool commonRadicand(const ExactSolution &solution, long *d)
{
    Fraction found;
    for (const ExactTerm &term : solution.terms) {
        for (const Surd *s : {&term.coefficient, &term.rate, &term.frequency}) {
            if (s->isRational())
                continue;
            if (!found.isZero() && found != s->radicand())
                return false;
            found = s->radicand();
        }
    }
    *d = 2;
    return found.isZero() || found.toLong(d);
}

// Every part of the answer solves its equation and the conditions hold, decided exactly.
void verifySubstitution(const ExactSolution &solution, const QVector<long> &a, const Sum &f,
                        const QString &conditions)
{
    long d = 0;
    QVERIFY2(commonRadicand(solution, &d), "the answer mixes two square roots");
    FieldNumber::radicand() = d;
    int constants = 0;
    for (const ExactTerm &term : solution.terms)
        constants = std::max(constants, term.constant);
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
        QVERIFY2(valueAtZero(y) == FieldNumber(readFraction(value), Fraction()),
                 qPrintable(value));
        y = derivative(y);
    }
}

} // namespace

void TestExactField::handWorkedAnswers_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("conditions");
    QTest::addColumn<QString>("coefficients");  // the test's own reading: a0 a1 ... an
    QTest::addColumn<QString>("forcing");       // the right side as terms, see readForcing
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("latex");
    QTest::addColumn<QString>("cas");
    const auto row = [](const char *name, const char *left, const char *right,
                        const char *conditions, const char *coefficients, const char *forcing,
                        const char *text, const char *latex, const char *cas) {
        QTest::newRow(name) << QString::fromUtf8(left) << QString::fromUtf8(right)
                            << QString::fromUtf8(conditions) << QString::fromUtf8(coefficients)
                            << QString::fromUtf8(forcing) << QString::fromUtf8(text)
                            << QString::fromUtf8(latex) << QString::fromUtf8(cas);
    };

    // Roots 1 ± √2: A + B = 1, (A + B) + √2 (B - A) = 0, so B - A = -√2/2.
    row("roots 1 ± √2", "y{2}-2y{1}-y", "0", "0:1,0", "-1 -2 1", "",
        "((2+√2)/4)e<sup>(1-√2)x</sup>+((2-√2)/4)e<sup>(1+√2)x</sup>",
        "\\frac{2+\\sqrt{2}}{4}e^{(1-\\sqrt{2})x}+\\frac{2-\\sqrt{2}}{4}e^{(1+\\sqrt{2})x}",
        "(2+sqrt(2))/4*exp((1-sqrt(2))*x)+(2-sqrt(2))/4*exp((1+sqrt(2))*x)");
    // Roots (1 ± √5)/2: the constants are ∓r∓/√5, (5 ± √5)/10.
    row("golden ratio", "y{2}-y{1}-y", "0", "0:1,0", "-1 -1 1", "",
        "((5+√5)/10)e<sup>((1-√5)/2)x</sup>+((5-√5)/10)e<sup>((1+√5)/2)x</sup>",
        "\\frac{5+\\sqrt{5}}{10}e^{\\frac{1-\\sqrt{5}}{2}x}"
        "+\\frac{5-\\sqrt{5}}{10}e^{\\frac{1+\\sqrt{5}}{2}x}",
        "(5+sqrt(5))/10*exp((1-sqrt(5))/2*x)+(5-sqrt(5))/10*exp((1+sqrt(5))/2*x)");
    // Roots -1 ± √2 i: A = 1, -A + √2 B = 0.
    row("pair -1 ± √2 i", "y{2}+2y{1}+3y", "0", "0:1,0", "3 2 1", "",
        "(√2/2)e<sup>-x</sup>sin(√2 x)+e<sup>-x</sup>cos(√2 x)",
        "\\frac{\\sqrt{2}}{2}e^{-x}\\sin(\\sqrt{2}x)+e^{-x}\\cos(\\sqrt{2}x)",
        "sqrt(2)/2*exp(-x)*sin(sqrt(2)*x)+exp(-x)*cos(sqrt(2)*x)");
    // Roots -1/2 ± (√3/2) i: A = 0, B √3/2 = 1.
    row("pair -1/2 ± (√3/2) i", "y{2}+y{1}+y", "0", "0:0,1", "1 1 1", "",
        "(2√3/3)e<sup>-x/2</sup>sin((√3/2)x)",
        "\\frac{2\\sqrt{3}}{3}e^{-\\frac{1}{2}x}\\sin(\\frac{\\sqrt{3}}{2}x)",
        "2*sqrt(3)/3*exp(-x/2)*sin(sqrt(3)/2*x)");
    // ±√2: A + B = 0, √2 (B - A) = 4, so B = √2.
    row("whole surd constants", "y{2}-2y", "0", "0:0,4", "-2 0 1", "",
        "-√2 e<sup>-√2 x</sup>+√2 e<sup>√2 x</sup>",
        "-\\sqrt{2}e^{-\\sqrt{2}x}+\\sqrt{2}e^{\\sqrt{2}x}",
        "-sqrt(2)*exp(-sqrt(2)*x)+sqrt(2)*exp(sqrt(2)*x)");
    // (r² - 2)²: y is even, so y = 2A cosh(√2 x) - 2B x sinh(√2 x); y(0) = 2A = 1 and
    // y''(0) = 2A·2 - 4√2 B = 0.
    row("double roots ±√2", "y{4}-4y{2}+4y", "0", "0:1,0,0,0", "4 0 -4 0 1", "",
        "(1/2)e<sup>-√2 x</sup>+(√2/4)xe<sup>-√2 x</sup>+(1/2)e<sup>√2 x</sup>"
        "-(√2/4)xe<sup>√2 x</sup>",
        "\\frac{1}{2}e^{-\\sqrt{2}x}+\\frac{\\sqrt{2}}{4}xe^{-\\sqrt{2}x}"
        "+\\frac{1}{2}e^{\\sqrt{2}x}-\\frac{\\sqrt{2}}{4}xe^{\\sqrt{2}x}",
        "1/2*exp(-sqrt(2)*x)+sqrt(2)/4*x*exp(-sqrt(2)*x)+1/2*exp(sqrt(2)*x)"
        "-sqrt(2)/4*x*exp(sqrt(2)*x)");
    row("general solution with 0 and ±√2", "y{3}-2y{1}", "0", "", "0 -2 0 1", "",
        "c<sub>1</sub>e<sup>-√2 x</sup>+c<sub>2</sub>+c<sub>3</sub>e<sup>√2 x</sup>",
        "c_{1}e^{-\\sqrt{2}x}+c_{2}+c_{3}e^{\\sqrt{2}x}",
        "c1*exp(-sqrt(2)*x)+c2+c3*exp(sqrt(2)*x)");
    // Q(i, √2): roots ±√2 and ±i. The even part 2A cosh + C cos with 2A + C = 3, 4A - C = 0;
    // the odd part 2E sinh + D sin with 2√2 E + D = 1, 4√2 E - D = 0.
    row("roots ±√2 and ±i", "y{4}-y{2}-2y", "0", "0:3,1,0,0", "-2 0 -1 0 1", "",
        "((6-√2)/12)e<sup>-√2 x</sup>+((6+√2)/12)e<sup>√2 x</sup>+2cos(x)+(2/3)sin(x)",
        "\\frac{6-\\sqrt{2}}{12}e^{-\\sqrt{2}x}+\\frac{6+\\sqrt{2}}{12}e^{\\sqrt{2}x}"
        "+2\\cos(x)+\\frac{2}{3}\\sin(x)",
        "(6-sqrt(2))/12*exp(-sqrt(2)*x)+(6+sqrt(2))/12*exp(sqrt(2)*x)+2*cos(x)+2/3*sin(x)");
    // Q(i, √3): roots ±√3 and ±√3 i, y odd: A = -B, C = 0, D = -2B, 12√3 B = 1.
    row("roots ±√3 and ±√3 i", "y{4}-9y", "0", "0:0,0,0,1", "-9 0 0 0 1", "",
        "-(√3/36)e<sup>-√3 x</sup>+(√3/36)e<sup>√3 x</sup>-(√3/18)sin(√3 x)",
        "-\\frac{\\sqrt{3}}{36}e^{-\\sqrt{3}x}+\\frac{\\sqrt{3}}{36}e^{\\sqrt{3}x}"
        "-\\frac{\\sqrt{3}}{18}\\sin(\\sqrt{3}x)",
        "-sqrt(3)/36*exp(-sqrt(3)*x)+sqrt(3)/36*exp(sqrt(3)*x)-sqrt(3)/18*sin(sqrt(3)*x)");
    // (r - 1)(r² - 2): A + C = -1 from the first and third conditions, B = 2, C - A = -√2.
    row("rational root beside ±√2", "y{3}-y{2}-2y{1}+2y", "0", "0:1,0,0", "2 -2 -1 1", "",
        "-((1-√2)/2)e<sup>-√2 x</sup>+2e<sup>x</sup>-((1+√2)/2)e<sup>√2 x</sup>",
        "-\\frac{1-\\sqrt{2}}{2}e^{-\\sqrt{2}x}+2e^{x}-\\frac{1+\\sqrt{2}}{2}e^{\\sqrt{2}x}",
        "-(1-sqrt(2))/2*exp(-sqrt(2)*x)+2*exp(x)-(1+sqrt(2))/2*exp(sqrt(2)*x)");
    // y_p = 2; A = -2, √2 B = 0.
    row("constant right side, roots ±√2 i", "y{2}+2y", "4", "0:0,0", "2 0 1", "4,0,0",
        "-2cos(√2 x)+2", "-2\\cos(\\sqrt{2}x)+2", "-2*cos(sqrt(2)*x)+2");
    // y_p = -e^x; A + B = 1, √2 (B - A) = 1.
    row("exponential right side, roots ±√2", "y{2}-2y", "e^(x)", "0:0,0", "-2 0 1", "1,0,1",
        "((2-√2)/4)e<sup>-√2 x</sup>+((2+√2)/4)e<sup>√2 x</sup>-e<sup>x</sup>",
        "\\frac{2-\\sqrt{2}}{4}e^{-\\sqrt{2}x}+\\frac{2+\\sqrt{2}}{4}e^{\\sqrt{2}x}-e^{x}",
        "(2-sqrt(2))/4*exp(-sqrt(2)*x)+(2+sqrt(2))/4*exp(sqrt(2)*x)-exp(x)");
    // Resonance at the root 0: y_p = -x/2; C = -A, -2√2 A = 1/2, B = 0.
    row("resonance at 0 beside ±√2", "y{3}-2y{1}", "1", "0:0,0,0", "0 -2 0 1", "1,0,0",
        "-(√2/8)e<sup>-√2 x</sup>+(√2/8)e<sup>√2 x</sup>-(1/2)x",
        "-\\frac{\\sqrt{2}}{8}e^{-\\sqrt{2}x}+\\frac{\\sqrt{2}}{8}e^{\\sqrt{2}x}-\\frac{1}{2}x",
        "-sqrt(2)/8*exp(-sqrt(2)*x)+sqrt(2)/8*exp(sqrt(2)*x)-1/2*x");
    // In the basis of x = 1: A + B = 1, √2 (B - A) = 0.
    row("conditions at 1, roots ±√2", "y{2}-2y", "0", "1:1,0", "-2 0 1", "",
        "(1/2)e<sup>-√2(x-1)</sup>+(1/2)e<sup>√2(x-1)</sup>",
        "\\frac{1}{2}e^{-\\sqrt{2}(x-1)}+\\frac{1}{2}e^{\\sqrt{2}(x-1)}",
        "1/2*exp(-sqrt(2)*(x-1))+1/2*exp(sqrt(2)*(x-1))");
}

void TestExactField::handWorkedAnswers()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, conditions);
    QFETCH(QString, coefficients);
    QFETCH(QString, forcing);
    QFETCH(QString, text);
    QFETCH(QString, latex);
    QFETCH(QString, cas);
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

void TestExactField::randomQuadraticProblems()
{
    // Characteristic polynomials multiplied out of linear factors and quadratic ones with roots
    // a ± k√d, a ± k√d i and a ± ki, one d per problem; integer conditions at 0 and a few right
    // sides, resonant ones among them.
    const long radicands[] = {2, 3, 5, 6, 7, 10};
    const char *rightSides[] = {"0", "1", "x", "e^(2x)", "cos(x)", "e^(-x)"};
    const long double points[] = {-1.0L, -0.5L, 0.0L, 0.5L, 1.0L};
    Draws draws(20261218);
    for (int i = 0; i < 200; ++i) {
        const int order = draws.bounded(2, 4);
        const long d = radicands[draws.bounded(0, 5)];
        QVector<long> p{1};
        while (p.size() - 1 < order) {
            const int kind = draws.bounded(order - (p.size() - 1) >= 2 ? 0 : 3, 3);
            const long a = draws.bounded(-2, 2);
            const long k = draws.bounded(1, 2);
            if (kind == 3)
                p = times(p, {-a, 1});
            else
                p = times(p, {a * a + (kind == 0 ? -k * k * d : kind == 1 ? k * k * d : k * k),
                              -2 * a, 1});
        }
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
}

QTEST_APPLESS_MAIN(TestExactField)
#include "tst_exactfield.moc"
