/*
 * Tests a generator of linear differential equations from two sides: in process, through
 * generateProblems() and the TeX functions, and from outside, by starting the command line program
 * and comparing its exit code and both output streams. Drawn problems are checked against
 * arithmetic written out here on its own, exact in whole numbers for the characteristic roots and
 * in long double for the solutions, and then also against the equation engine. The tests share no
 * state, since a seed, given or default, fixes what is drawn, so a failure comes back on the next
 * run. Helpers in the anonymous namespace return values and leave the verdict to the test slots.
 */
#include "cli/generator.h"
#include "cli/splitmix64.h"
#include "cli/worksheet.h"

#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "solution/check.h"
#include "solution/submission.h"
#include "tests/support/solutioncheck.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cmath>
#include <cstdlib>

// QTest::addColumn() and QFETCH carry row values in a QVariant, which needs these types declared
// as metatypes, at global scope and ahead of their first use. Declaring the element type is enough
// for the QVector<ReportedTerm> column too, because Qt registers its own containers of declared
// types.
Q_DECLARE_METATYPE(ReportedTerm)
Q_DECLARE_METATYPE(RightSide)

namespace {

// The result of one run of the program. A default Run means that the program did not finish
// normally.
struct Run
{
    // Stays -1 when the program could not start, crashed or ran out of time. The tests expect 0 or
    // 2, so such a run fails at their first comparison.
    int exitCode = -1;
    QByteArray out;
    // Decoded as UTF-8 and trimmed, so expected messages are written without the final line break,
    // while out keeps its exact bytes.
    QString err;
};

// Runs the program to its end with the input on its standard input. The streams are read only
// after a normal exit, so a caller that gets exit code -1 finds both empty.
Run runCli(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess process;
    process.start(QStringLiteral(TARNWICK_CLI_PATH), arguments);
    process.write(input);
    // Sends the end of input. Without it a run that reads standard input to its end, such as
    // --batch, would go on waiting until the time limit.
    process.closeWriteChannel();
    Run run;
    // The limit is two minutes. On this early return the QProcess destructor kills a child that is
    // still running.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return run;
}

// p(r) for the whole coefficients at index k of r^k and a root a + bi, exactly: the roots are
// halves at most, so p(r) times 2^degree is a Gaussian integer.
void polynomialAt(const QVector<qint64> &p, const Rational &a, int b, qint64 *re, qint64 *im)
{
    // Horner on 2^n p(r) = sum p_k (2r)^k 2^(n-k), with 2r = 2a + 2bi whole.
    Q_ASSERT(a.den == 1 || a.den == 2);
    // Twice the real part, whole for both denominators: 1/2 gives 1 * (2 / 2) = 1 and -3 gives -3
    // * (2 / 1) = -6. Another denominator would lose its fraction in this division, hence the
    // assertion.
    const qint64 x = a.num * (2 / a.den);
    const qint64 y = 2 * qint64(b);
    const int n = p.size() - 1;
    // An empty p has n = -1, skips the loop and gives 0, the value of the zero polynomial. For p =
    // {2, 3, 1} at -1, x is -2 and the sum runs 1, then 1 * -2 + 3 * 2 = 4, then 4 * -2 + 2 * 4 =
    // 0, so -1 is a root.
    qint64 sumRe = 0;
    qint64 sumIm = 0;
    for (int k = n; k >= 0; --k) {
        // Held apart because the imaginary part on the next line still needs the old sumRe. The
        // shift makes up for the doubled root: the coefficient of r^k gets the factor 2^(n-k),
        // which is 1 for the leading one.
        const qint64 nextRe = sumRe * x - sumIm * y + p.at(k) * (qint64(1) << (n - k));
        sumIm = sumRe * y + sumIm * x;
        sumRe = nextRe;
    }
    *re = sumRe;
    *im = sumIm;
}

// The coefficient at index k moves to k - 1 multiplied by k, so {2, 3, 1} becomes {3, 2}. A
// constant gives an empty vector, which polynomialAt() evaluates as 0.
QVector<qint64> derivative(const QVector<qint64> &p)
{
    QVector<qint64> d;
    for (int k = 1; k < p.size(); ++k)
        d.append(k * p.at(k));
    return d;
}

// The root is one of exactly the given multiplicity: p and its first m - 1 derivatives vanish
// there, the m-th does not.
bool hasRoot(const QVector<qint64> &p, const RootGroup &root)
{
    // For {1, 2, 1}, which is (r + 1)^2, and the root -1 of multiplicity 2, p and p' = {2, 2}
    // vanish and p'' = {2} does not, so the result is true. With a claimed multiplicity of 1 the
    // zero at i = 1 comes one step too late and the result is false.
    QVector<qint64> d = p;
    for (int i = 0; i <= root.multiplicity; ++i) {
        qint64 re = 0;
        qint64 im = 0;
        polynomialAt(d, root.re, root.imaginary, &re, &im);
        // An exact comparison with no tolerance, since the values are whole. The power of two that
        // polynomialAt() multiplies by cannot turn a nonzero value into zero.
        const bool zero = re == 0 && im == 0;
        if (zero != (i < root.multiplicity))
            return false;
        d = derivative(d);
    }
    return true;
}

// The kinds written out again from their meaning, to compare with the generator's bits.
int kindsFromMeaning(const QVector<RootGroup> &roots)
{
    // A group can set two bits: a repeated pair counts as complex and as repeated. A root 0 sets
    // the zero bit alone, whatever its multiplicity. A pair is one group with a positive imaginary
    // part, standing for both conjugates.
    int kinds = 0;
    for (const RootGroup &root : roots) {
        const bool isZero = root.imaginary == 0 && root.re.num == 0;
        if (root.imaginary > 0)
            kinds |= ComplexRoots;
        if (isZero)
            kinds |= ZeroRoot;
        if (!isZero && root.multiplicity >= 2)
            kinds |= RepeatedRoots;
        if (!isZero && root.imaginary == 0 && root.multiplicity == 1)
            kinds |= DistinctRoots;
    }
    return kinds;
}

// d-th derivative at x of one reported term, without its c_k.
ReportedTerm term(long double coefficient, quint8 constant, quint8 power, long double rate,
                  long double frequency, TrigKind trig)
{
    // A constant of 0 means that the term has no c_k; otherwise it is the index k. Rate and
    // frequency are those of e^(rate x) and of the cosine or sine.
    ReportedTerm result;
    result.coefficient = coefficient;
    result.constant = constant;
    result.power = power;
    result.rate = rate;
    result.frequency = frequency;
    result.trig = trig;
    return result;
}

long double termDerivative(const ReportedTerm &term, int d, long double x)
{
    // One signed number carries both the frequency and the choice of function: cos(2x) is passed
    // as 2, sin(2x) as -2, and a term without either as 0.
    const long double b = term.trig == TrigKind::Cos   ? term.frequency
                          : term.trig == TrigKind::Sin ? -term.frequency
                                                       : 0.0L;
    return term.coefficient * solutionDerivative(term.rate, b, term.power, d, x);
}

// |L[terms](x) - f(x)| relative to the size of what was added. A root 0 may come back as a
// rate of 10^-20, which leaves every summand of L[c] at that size: the scale also holds
// |y(x)| times the coefficients, so that such a term counts as solving L[y] = 0.
long double residual(const GeneratedProblem &problem, const QVector<ReportedTerm> &terms,
                     bool withRight, long double x)
{
    // With left = {0, 1} and the term 1 at a rate of 10^-20, the sum is about 10^-20. The first
    // loop brings the size to about 1 and the result stays tiny; measured against its own summands
    // alone the same term would give 1, a complete failure.
    long double sum = 0.0L;
    long double size = 0.0L;
    for (int k = 0; k < problem.left.size(); ++k) {
        const long double coefficient = static_cast<long double>(problem.left.at(k));
        for (const ReportedTerm &term : terms)
            size += fabsl(coefficient * termDerivative(term, 0, x));
    }
    // The coefficient at index k belongs to the k-th derivative, so this adds up L applied to each
    // term. Absolute values go into size so that cancellation between large summands is judged by
    // their size and not by the small difference.
    for (int k = 0; k < problem.left.size(); ++k) {
        for (const ReportedTerm &term : terms) {
            const long double value =
                static_cast<long double>(problem.left.at(k)) * termDerivative(term, k, x);
            sum += value;
            size += fabsl(value);
        }
    }
    // Callers pass false to test terms against L[y] = 0 and true to test them against the whole
    // equation.
    if (withRight) {
        // f(x) = e^(ax) (P(x) cos(bx) + Q(x) sin(bx)), term by term from the drawn values.
        const RightSide &right = problem.right;
        const long double growth = expl(static_cast<long double>(right.rate) * x);
        const long double angle = static_cast<long double>(right.frequency) * x;
        // One loop runs over both coefficient lists, cosines first. With two cosine coefficients
        // and one sine coefficient, k = 0 and 1 are the cosine powers 0 and 1, and k = 2 is the
        // sine power 0.
        for (int k = 0; k < right.cosine.size() + right.sine.size(); ++k) {
            const bool isCosine = k < right.cosine.size();
            const int power = isCosine ? k : k - right.cosine.size();
            const long double coefficient = static_cast<long double>(
                isCosine ? right.cosine.at(power) : right.sine.at(power));
            const long double value = coefficient * powl(x, power) * growth
                                      * (isCosine ? cosl(angle) : sinl(angle));
            sum -= value;
            size += fabsl(value);
        }
    }
    // Nothing was added when there are no terms and no right side. The answer y = 0 then solves
    // the equation, and the test avoids dividing 0 by 0.
    return size == 0.0L ? 0.0L : fabsl(sum) / size;
}

// What solve() keeps of an engine run: the outcome and the characteristic roots, which live in the
// equation object and are copied out before it is destroyed.
struct EngineAnswer
{
    SubmitOutcome outcome;
    QVector<Root> roots;
};

// The problem's texts through the engine as the window submits them.
EngineAnswer solve(const GeneratedProblem &problem)
{
    // The conditions share one point, and their order matters: the value at index k is meant for
    // the k-th derivative. A problem without values is submitted with conditionsApplied false.
    SubmitInput input;
    input.leftField = problem.leftText;
    input.rightField = submittedRightSide(problem.rightText);
    input.tag = diffVariableTag(problem.leftText, nullptr);
    input.conditionsApplied = !problem.valueTexts.isEmpty();
    for (const QString &value : problem.valueTexts)
        input.conditions.append({problem.pointText.toDouble(), value.toDouble()});
    EngineAnswer answer;
    const std::unique_ptr<Equation> equation = createEquation(input);
    MatrixData matrix;
    // The callback answers true to whatever the submission asks, so the run goes on without a
    // user.
    answer.outcome = runSubmission(equation.get(), &matrix,
                                   [](const QString &, const QString &) { return true; });
    answer.roots = equation->roots;
    return answer;
}

// The engine lists a multiple root once for each multiplicity, so the matches have to equal the
// count exactly: a root -1 of multiplicity 2 must appear twice, and one or three matches fail. The
// tolerance of 10^-9 applies to both parts separately, as the engine's roots are floating point.
bool rootReported(const QVector<Root> &roots, long double re, long double im, int times)
{
    int found = 0;
    for (const Root &root : roots)
        found += fabsl(root.re - re) < 1e-9L && fabsl(root.im - im) < 1e-9L;
    return found == times;
}

} // namespace

// Qt Test calls the slots in the order declared, initTestCase() first. A slot ending in _data is
// not a test but fills the table for its namesake, which then runs once per row. QVERIFY and
// QCOMPARE return only from the function they stand in, so a check moved into a helper would not
// end the test.
class TestGenerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void splitMixMatchesItsPublishedOutput();
    void problemsHaveTheKindsAskedFor_data();
    void problemsHaveTheKindsAskedFor();
    void exponentialRightSidesTakeEveryShape();
    void sameSeedSameBytes_data();
    void sameSeedSameBytes();
    void jsonLinesAreSolvedByBatch_data();
    void jsonLinesAreSolvedByBatch();
    void fewPossibleProblemsStillFillTheSet();
    void solutionTex_data();
    void solutionTex();
    void problemTex_data();
    void problemTex();
    void worksheetAndKeyNumberEveryProblem();
    void latexCompiles();
    void optionErrors_data();
    void optionErrors();
    void unwritableKey();
};

void TestGenerator::initTestCase()
{
    // On Unix, QCoreApplication takes the C library's locale from the environment. Where that has
    // a decimal comma, C functions would read and write numbers differently, so the numeric part
    // is set back here, after the application object exists.
    std::setlocale(LC_NUMERIC, "C");
    // A failure in initTestCase() makes Qt Test skip the remaining tests, so a missing program is
    // reported once and not by each test that runs it.
    QVERIFY2(QFile::exists(QStringLiteral(TARNWICK_CLI_PATH)), TARNWICK_CLI_PATH);
}

void TestGenerator::splitMixMatchesItsPublishedOutput()
{
    // The first outputs of SplitMix64 from state 0, as its reference implementation prints
    // them: a seed draws the same problems wherever these hold.
    SplitMix64 random(0);
    // The order of these calls matters, as each one moves the state on. The draws from below()
    // further down continue from the state after the third, so they too are the same in each run
    // and cannot fail by chance.
    QCOMPARE(random.next(), Q_UINT64_C(0xe220a8397b1dcdaf));
    QCOMPARE(random.next(), Q_UINT64_C(0x6e789e6aa1b965f4));
    QCOMPARE(random.next(), Q_UINT64_C(0x06c45d188009454f));
    // below() stays in its range and reaches both ends.
    QVector<int> seen(3, 0);
    for (int i = 0; i < 300; ++i) {
        const int value = random.below(3);
        QVERIFY(value >= 0 && value < 3);
        ++seen[value];
    }
    QVERIFY(seen.at(0) > 0 && seen.at(2) > 0);
}

void TestGenerator::problemsHaveTheKindsAskedFor_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<int>("seed");

    // One selection of root kinds with its row name. The value of least keeps out rows whose order
    // is too small to hold all the kinds.
    struct Kinds
    {
        const char *name;
        int bits;
        int least;      // the order the kinds need at least: 1 per zero or simple root, 2 per
                        // repeated root or pair
    };
    const Kinds table[] = {
        {"distinct", DistinctRoots, 1},
        {"repeated", RepeatedRoots, 2},
        {"complex", ComplexRoots, 2},
        {"zero", ZeroRoot, 1},
        {"distinct+repeated", DistinctRoots | RepeatedRoots, 3},
        {"complex+zero", ComplexRoots | ZeroRoot, 3},
        {"repeated+complex", RepeatedRoots | ComplexRoots, 4},
        {"all four", DistinctRoots | RepeatedRoots | ComplexRoots | ZeroRoot, 6},
        {"any", 0, 1},
    };
    // At order 3, for example, "complex" is left out for being odd, and "repeated+complex" and
    // "all four" for needing 4 and 6. Six selections remain, which with five seeds make 30 rows.
    for (int order = 1; order <= 9; ++order) {
        for (const Kinds &kinds : table) {
            // Pairs alone cannot make an odd degree.
            if (order < kinds.least || (kinds.bits == ComplexRoots && order % 2 == 1))
                continue;
            for (int seed : {1, 2, 3, 4, 5}) {
                QTest::addRow("order %d, %s, seed %d", order, kinds.name, seed)
                    << order << kinds.bits << seed;
            }
        }
    }
}

void TestGenerator::problemsHaveTheKindsAskedFor()
{
    QFETCH(int, order);
    QFETCH(int, kinds);
    QFETCH(int, seed);
    GeneratorOptions options;
    options.count = 3;
    options.minimumOrder = order;
    options.maximumOrder = order;
    options.rootKinds = kinds;
    options.seed = static_cast<quint64>(seed);
    // Each seed a different pair of right side and conditions.
    const RightSideKind rights[] = {RightSideKind::None, RightSideKind::Polynomial,
                                    RightSideKind::Exponential, RightSideKind::Exponential,
                                    RightSideKind::Polynomial};
    const ConditionPlace places[] = {ConditionPlace::None, ConditionPlace::AtZero,
                                     ConditionPlace::Elsewhere, ConditionPlace::AtZero,
                                     ConditionPlace::Elsewhere};
    // The seed is also the index into both tables, so the seeds of the data function must stay
    // within 1 to 5. Seed 1 has neither right side nor conditions, and seed 3 has an exponential
    // right side with conditions away from 0.
    options.right = rights[seed - 1];
    options.conditions = places[seed - 1];
    QVector<GeneratedProblem> problems;
    QString error;
    QVERIFY2(generateProblems(options, &problems, &error), qPrintable(error));
    QCOMPARE(problems.size(), options.count);

    for (const GeneratedProblem &problem : problems) {
        const QByteArray name = problem.leftText.toUtf8();
        // The left side is the whole characteristic polynomial: of the order, with every
        // chosen root at its multiplicity, and so with no other root.
        QCOMPARE(problem.left.size(), order + 1);
        // A pair has degree 2 for each multiplicity, so a single pair and a simple root 0 make 3.
        // When the degrees of the confirmed groups add up to the order, no room is left for a
        // further root.
        int degree = 0;
        for (const RootGroup &root : problem.roots) {
            QVERIFY2(hasRoot(problem.left, root), name.constData());
            degree += root.imaginary > 0 ? 2 * root.multiplicity : root.multiplicity;
        }
        QCOMPARE(degree, order);
        // Kinds of 0 is the "any" row, where the draw is free and there is nothing to compare.
        if (kinds != 0)
            QCOMPARE(kindsFromMeaning(problem.roots), kinds);
        // The right side is of the kind asked for: the exponent a + bi is 0 for a polynomial,
        // and small and whole otherwise.
        const RightSide &right = problem.right;
        // An absent right side is recognised by both coefficient lists being empty, not by zero
        // coefficients.
        const bool hasRight = !right.cosine.isEmpty() || !right.sine.isEmpty();
        QCOMPARE(hasRight, options.right != RightSideKind::None);
        const bool hasExponent = right.rate != 0 || right.frequency != 0;
        QCOMPARE(hasExponent, options.right == RightSideKind::Exponential);
        QVERIFY(std::abs(right.rate) <= 3 && right.frequency >= 0 && right.frequency <= 3);
        // At frequency 0 the sine factor is 0 everywhere, so sine coefficients would stand for
        // nothing.
        QVERIFY(right.frequency > 0 || right.sine.isEmpty());
        QCOMPARE(problem.valueTexts.size(), options.conditions == ConditionPlace::None ? 0 : order);
        if (options.conditions == ConditionPlace::Elsewhere)
            QVERIFY(problem.pointText != QLatin1String("0"));

        // The engine, given the texts, finds those roots and a checked, complete answer.
        const EngineAnswer engine = solve(problem);
        // These two come before the roots and the key are compared, so a problem that the engine
        // cannot finish is reported as such.
        QCOMPARE(engine.outcome.kind, ResultKind::Solution);
        QCOMPARE(engine.outcome.status, AnswerStatus::Complete);
        QCOMPARE(engine.roots.size(), order);
        for (const RootGroup &root : problem.roots) {
            const long double re = toLongDouble(root.re);
            QVERIFY2(rootReported(engine.roots, re, root.imaginary, root.multiplicity),
                     name.constData());
            // The group names only the root with the positive imaginary part. The engine lists
            // both, so the conjugate is looked up as well, with the same multiplicity.
            if (root.imaginary > 0)
                QVERIFY(rootReported(engine.roots, re, -root.imaginary, root.multiplicity));
        }

        // The answer of the key, substituted here apart from the engine's own check.
        QVERIFY(!problem.answer.isEmpty());
        const long double point = problem.pointText.toDouble();
        // Terms without a c_k are collected because only their sum has to give the right side. A
        // term with a c_k must solve L[y] = 0 by itself, as its constant may take any value. With
        // no right side and no conditions this list can be empty, and residual() then returns 0.
        QVector<ReportedTerm> particular;
        for (const ReportedTerm &term : problem.answer) {
            if (term.constant != 0)
                QVERIFY(residual(problem, {term}, false, 0.7L) < 1e-12L);   // c_k solves L[y] = 0
            else
                particular.append(term);
        }
        // Several points, because a wrong answer could happen to satisfy the equation at one of
        // them.
        for (long double x : {point, -0.3L, 0.7L})
            QVERIFY2(residual(problem, particular, true, x) < 1e-12L, name.constData());
        // The k-th value is compared with the k-th derivative of the answer at the common point.
        // The allowance grows with the summands: where they add up to 1000 in size and cancel to
        // 0, a difference of 10^-9 is accepted. The floor of 1 keeps it from shrinking to nothing
        // for small answers.
        for (int k = 0; k < problem.valueTexts.size(); ++k) {
            long double value = 0.0L;
            long double size = 0.0L;
            for (const ReportedTerm &term : problem.answer) {
                value += termDerivative(term, k, point);
                size += fabsl(termDerivative(term, k, point));
            }
            const long double expected = problem.valueTexts.at(k).toDouble();
            QVERIFY2(fabsl(value - expected) <= 1e-12L * fmaxl(1.0L, size), name.constData());
        }
        // Conditions at 0 come from whole constants, so the answer has whole coefficients.
        if (options.conditions == ConditionPlace::AtZero) {
            // The coefficients come out of floating point work, so they are compared with the
            // nearest whole number within 10^-9 and not exactly.
            for (const ReportedTerm &term : problem.answer)
                QVERIFY(fabsl(term.coefficient - roundl(term.coefficient)) < 1e-9L);
        }
    }
}

// Across a set, every shape of exponential right side turns up, and some meet a root of the
// left side while others do not: the two ways the solver's trial function is built.
void TestGenerator::exponentialRightSidesTakeEveryShape()
{
    // The fixed seed makes the 80 problems the same in each run. A change to the order or number
    // of the generator's draws gives other problems, and a rare shape may then be absent although
    // it can still be drawn.
    GeneratorOptions options;
    options.count = 80;
    options.minimumOrder = 1;
    options.maximumOrder = 4;
    options.right = RightSideKind::Exponential;
    options.seed = 11;
    QVector<GeneratedProblem> problems;
    QString error;
    QVERIFY2(generateProblems(options, &problems, &error), qPrintable(error));
    // One problem adds several labels, one for the basic form and one for resonance, and further
    // ones where they apply. The test asks only that each label turns up somewhere in the set.
    QSet<QString> shapes;
    for (const GeneratedProblem &problem : problems) {
        const RightSide &right = problem.right;
        // The index in the lists is the power of x, so a second entry means a factor with x in it.
        const bool withPolynomial = right.cosine.size() > 1 || right.sine.size() > 1;
        shapes.insert(right.frequency == 0 ? QStringLiteral("e^(ax)")
                      : right.rate == 0    ? QStringLiteral("cos(bx), sin(bx)")
                                           : QStringLiteral("e^(ax) cos(bx), sin(bx)"));
        if (withPolynomial)
            shapes.insert(QStringLiteral("times x"));
        if (right.frequency > 0 && right.sine.isEmpty())
            shapes.insert(QStringLiteral("cosine alone"));
        if (right.frequency > 0 && right.cosine.isEmpty())
            shapes.insert(QStringLiteral("sine alone"));
        qint64 re = 0;
        qint64 im = 0;
        // The exponent a + bi is put into the characteristic polynomial exactly, so resonance is a
        // true zero and not a near miss. For y'' + y with cos(x), p = {1, 0, 1} is evaluated at i:
        // the real part ends as -2 * 2 + 1 * 4 = 0 and the imaginary part as 0.
        polynomialAt(problem.left, Rational{right.rate, 1}, right.frequency, &re, &im);
        const bool resonant = re == 0 && im == 0;
        shapes.insert(!resonant              ? QStringLiteral("no resonance")
                      : right.frequency == 0 ? QStringLiteral("resonance with a real root")
                                             : QStringLiteral("resonance with a pair"));
    }
    const QStringList expected = {
        QStringLiteral("e^(ax)"), QStringLiteral("cos(bx), sin(bx)"),
        QStringLiteral("e^(ax) cos(bx), sin(bx)"), QStringLiteral("times x"),
        QStringLiteral("cosine alone"), QStringLiteral("sine alone"),
        QStringLiteral("no resonance"), QStringLiteral("resonance with a real root"),
        QStringLiteral("resonance with a pair")};
    for (const QString &shape : expected)
        QVERIFY2(shapes.contains(shape), qPrintable(shape));
}

void TestGenerator::sameSeedSameBytes_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Orders 1 to 9 with no restriction on the roots let one short run pass through many of the
    // generator's choices.
    const QStringList mixed = {QStringLiteral("--generate=20"), QStringLiteral("--order=1-9"),
                               QStringLiteral("--right=polynomial")};
    QTest::newRow("JSON Lines, no conditions") << mixed;
    QTest::newRow("JSON Lines, conditions at 0")
        << mixed + QStringList{QStringLiteral("--conditions=at-zero")};
    QTest::newRow("LaTeX, conditions elsewhere")
        << mixed + QStringList{QStringLiteral("--conditions=elsewhere"), QStringLiteral("-f"),
                               QStringLiteral("latex")};
    const QStringList exponential = {QStringLiteral("--generate=20"), QStringLiteral("--order=1-9"),
                                     QStringLiteral("--right=exponential")};
    QTest::newRow("JSON Lines, exponential right sides, conditions at 0")
        << exponential + QStringList{QStringLiteral("--conditions=at-zero")};
    QTest::newRow("LaTeX, exponential right sides")
        << exponential + QStringList{QStringLiteral("-f"), QStringLiteral("latex")};
    QTest::newRow("Markdown, complex and zero roots")
        << QStringList{QStringLiteral("--generate=10"), QStringLiteral("--order=3-5"),
                       QStringLiteral("--roots=complex,zero"), QStringLiteral("-f"),
                       QStringLiteral("markdown")};
}

void TestGenerator::sameSeedSameBytes()
{
    QFETCH(QStringList, arguments);
    // Two separate processes are needed here. Anything that differs from one process to the next,
    // such as the random seed of Qt's hash tables, could change the output, and two calls within
    // one process would not show it.
    const Run first = runCli(arguments + QStringList{QStringLiteral("--seed=42")});
    const Run again = runCli(arguments + QStringList{QStringLiteral("--seed=42")});
    const Run other = runCli(arguments + QStringList{QStringLiteral("--seed=43")});
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.err, QString());
    QVERIFY(!first.out.isEmpty());
    QCOMPARE(again.out, first.out);
    QCOMPARE(other.exitCode, 0);
    // Without this, a program that ignored --seed would pass the comparison above.
    QVERIFY(other.out != first.out);
}

void TestGenerator::jsonLinesAreSolvedByBatch_data()
{
    QTest::addColumn<QString>("right");
    QTest::newRow("polynomial") << QStringLiteral("--right=polynomial");
    QTest::newRow("exponential") << QStringLiteral("--right=exponential");
}

void TestGenerator::jsonLinesAreSolvedByBatch()
{
    QFETCH(QString, right);
    // The seed is given, so the count of distinct lines below does not depend on chance.
    const Run generated =
        runCli({QStringLiteral("--generate=12"), QStringLiteral("--order=1-6"), right,
                QStringLiteral("--conditions=at-zero"), QStringLiteral("--seed=7")});
    QCOMPARE(generated.exitCode, 0);
    // Counts the line breaks, which also shows that the last line is ended. The output is trimmed
    // before it is split, as the final break would otherwise give an empty thirteenth entry.
    QCOMPARE(generated.out.count('\n'), 12);
    // A set repeats no problem while the options allow others.
    const QList<QByteArray> problems = generated.out.trimmed().split('\n');
    QCOMPARE(QSet<QByteArray>(problems.cbegin(), problems.cend()).size(), 12);
    // The generated bytes go to --batch unchanged, so the test fails if the two sides stop
    // agreeing on the format.
    const Run batch = runCli({QStringLiteral("--batch")}, generated.out);
    QCOMPARE(batch.exitCode, 0);
    const QList<QByteArray> answers = batch.out.trimmed().split('\n');
    // One answer per problem. Checking the number first keeps the loop from passing on too few
    // answers.
    QCOMPARE(answers.size(), 12);
    for (const QByteArray &answer : answers) {
        const QJsonObject result =
            QJsonDocument::fromJson(answer).object().value(QStringLiteral("result")).toObject();
        QVERIFY2(result.value(QStringLiteral("kind")).toString() == QLatin1String("solution"),
                 answer.constData());
    }
}

void TestGenerator::fewPossibleProblemsStillFillTheSet()
{
    // y' = 0 is the only first-order problem with the root 0 alone and no right side.
    const Run run = runCli({QStringLiteral("--generate=4"), QStringLiteral("--order=1"),
                            QStringLiteral("--roots=zero")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("{\"left\": \"y{1}\", \"right\": \"0\", \"conditions\": [], "
                                 "\"applied\": true}\n")
                          .repeated(4));
}

void TestGenerator::solutionTex_data()
{
    QTest::addColumn<QVector<ReportedTerm>>("terms");
    QTest::addColumn<QString>("tex");
    // Tells whether the text shows a value only approximately. Fractions count as exact and
    // decimals cut to six digits do not.
    QTest::addColumn<bool>("rounded");

    QTest::newRow("no terms") << QVector<ReportedTerm>{} << QStringLiteral("0") << false;
    QTest::newRow("a lone 1") << QVector<ReportedTerm>{term(1.0L, 0, 0, 0.0L, 0.0L, TrigKind::None)}
                              << QStringLiteral("1") << false;
    QTest::newRow("general solution, units left out")
        << QVector<ReportedTerm>{term(1.0L, 1, 0, -2.0L, 0.0L, TrigKind::None),
                                 term(1.0L, 2, 1, -1.0L, 0.0L, TrigKind::None)}
        << QStringLiteral("c_{1}e^{-2x} + c_{2}xe^{-x}") << false;
    // 2/3 has no exact binary form, yet the row expects the fraction and no rounding, so the text
    // has to recognise the fraction behind the nearest long double. A rate of 1.5 is written 3x/2,
    // and a negative later term turns the joining plus into a minus.
    QTest::newRow("signs and fractions")
        << QVector<ReportedTerm>{term(-0.25L, 0, 0, -2.0L, 0.0L, TrigKind::None),
                                 term(-1.0L, 0, 2, 1.5L, 0.0L, TrigKind::None),
                                 term(2.0L / 3.0L, 0, 3, 0.0L, 0.0L, TrigKind::None)}
        << QStringLiteral("-\\frac{1}{4}e^{-2x} - x^{2}e^{3x/2} + \\frac{2}{3}x^{3}") << false;
    // A rate of 0 leaves out the exponential factor, and a frequency of 0.5 is written x/2 inside
    // the sine.
    QTest::newRow("cosine and sine")
        << QVector<ReportedTerm>{term(3.0L, 0, 0, -1.0L, 2.0L, TrigKind::Cos),
                                 term(-1.0L, 0, 1, 0.0L, 0.5L, TrigKind::Sin)}
        << QStringLiteral("3e^{-x}\\cos(2x) - x\\sin(x/2)") << false;
    // A constant that should be 0 and a root 0 returned with rounding noise.
    QTest::newRow("noise of rounding dropped")
        << QVector<ReportedTerm>{term(4e-19L, 0, 0, -3.0L, 0.0L, TrigKind::None),
                                 term(-2.0L, 0, 1, 3e-20L, 0.0L, TrigKind::None)}
        << QStringLiteral("-2x") << false;
    // 2 e^(-2) = 0.270670566..., e^2 = 7.3890560989...
    QTest::newRow("irrational, rounded")
        << QVector<ReportedTerm>{term(2.0L * expl(-2.0L), 0, 0, 1.0L, 0.0L, TrigKind::None),
                                 term(-expl(2.0L), 0, 0, sqrtl(2.0L), 0.0L, TrigKind::None)}
        << QStringLiteral("0.270671e^{x} - 7.38906e^{1.41421x}") << true;
    // e^(-20) is about 2.06 * 10^-9 and must be kept, while the 4 * 10^-19 of the noise row must
    // go. The two rows together mark out where the limit for dropping a term may lie.
    QTest::newRow("tiny, as a power of ten")
        << QVector<ReportedTerm>{term(expl(-20.0L), 0, 0, 0.0L, 0.0L, TrigKind::None)}
        << QStringLiteral("2.06115 \\cdot 10^{-9}") << true;
}

void TestGenerator::solutionTex()
{
    QFETCH(QVector<ReportedTerm>, terms);
    QFETCH(QString, tex);
    QFETCH(bool, rounded);
    // Set beforehand so that the comparison never reads an indeterminate value.
    bool wasRounded = false;
    // The leading :: is needed, because inside the class the plain name means this test slot and
    // not the function under test.
    QCOMPARE(::solutionTex(terms, &wasRounded), tex);
    QCOMPARE(wasRounded, rounded);
}

void TestGenerator::problemTex_data()
{
    QTest::addColumn<RightSide>("right");
    QTest::addColumn<QString>("tex");

    // fields: rate, frequency, cosine, sine (coefficients from x^0 up)
    QTest::newRow("none") << RightSide{} << QStringLiteral("0");
    // The index is the power, so {-1, 0, 3} is -1 + 3x^2: written from the highest power down,
    // with the zero coefficient of x left out.
    QTest::newRow("polynomial") << RightSide{0, 0, {-1, 0, 3}, {}}
                                << QStringLiteral("3x^{2} - 1");
    QTest::newRow("exponential times x, a lone -1 left out")
        << RightSide{2, 0, {0, -1}, {}} << QStringLiteral("-xe^{2x}");
    QTest::newRow("sine alone") << RightSide{0, 1, {}, {3}} << QStringLiteral("3\\sin(x)");
    // The cosine list {1, 2} is 1 + 2x and gives two terms, 2x first, before the single sine term.
    // The exponential is repeated in each term and not taken out as a common factor.
    QTest::newRow("both, cosine first, each from its highest power")
        << RightSide{-1, 3, {1, 2}, {-4}}
        << QStringLiteral("2xe^{-x}\\cos(3x) + e^{-x}\\cos(3x) - 4e^{-x}\\sin(3x)");
}

void TestGenerator::problemTex()
{
    QFETCH(RightSide, right);
    QFETCH(QString, tex);
    GeneratedProblem problem;
    // The coefficients start from y itself, so {2, 3, 1} is printed in reverse as y'' + 3y' + 2y.
    // With no conditions set, the result is a list of one line.
    problem.left = {2, 3, 1};
    problem.right = right;
    QCOMPARE(::problemTex(problem), QStringList{QStringLiteral("y'' + 3y' + 2y = ") + tex});
}

void TestGenerator::worksheetAndKeyNumberEveryProblem()
{
    // The directory and the key in it are removed when this object goes out of scope, also when a
    // check returns early.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString keyPath = dir.filePath(QStringLiteral("key.md"));
    const Run run = runCli({QStringLiteral("--generate=5"), QStringLiteral("--order=2"),
                            QStringLiteral("--conditions=at-zero"), QStringLiteral("-f"),
                            QStringLiteral("markdown"), QStringLiteral("--key"), keyPath});
    QCOMPARE(run.exitCode, 0);
    QFile keyFile(keyPath);
    QVERIFY(keyFile.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(run.out);
    const QString key = QString::fromUtf8(keyFile.readAll());
    // The line break in front of the titles and numbers ties them to the start of a line, so the
    // same characters inside a formula do not count.
    QVERIFY(sheet.contains(QLatin1String("\n# Linear differential equations\n")));
    QVERIFY(key.contains(QLatin1String("\n# Answer key\n")));
    // The header names the seed, so that a sheet can be drawn again.
    QVERIFY(sheet.startsWith(QLatin1String("<!-- Drawn by: tarnwick-cli --generate=5 --order=2 "
                                           "--roots=any --right=none --conditions=at-zero "
                                           "--seed=1 -f markdown -->\n")));
    for (int n = 1; n <= 5; ++n) {
        const QString item = QStringLiteral("\n%1. $").arg(n);
        QVERIFY2(sheet.contains(item), qPrintable(sheet));
        QVERIFY2(key.contains(item + QStringLiteral("y = ")), qPrintable(key));
    }
    // Together with the loop this shows that the sheet has exactly five numbered problems.
    QVERIFY(!sheet.contains(QLatin1String("\n6. ")));
}

void TestGenerator::latexCompiles()
{
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    // QSKIP with a message alone leaves its variadic argument empty, which clang's pedantic
    // warnings reject before C++20; this is what it expands to.
    if (pdflatex.isEmpty()) {
        QTest::qSkip("pdflatex is not installed", __FILE__, __LINE__);
        // qSkip() only records the skip, so the slot has to leave by itself before it tries to
        // start a program that is not there.
        return;
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Every order, fractions, rounded numbers, c_k and y^(k): all the sheet's constructions.
    const QStringList sets[] = {
        {QStringLiteral("--conditions=elsewhere"), QStringLiteral("--right=polynomial")},
        {QStringLiteral("--conditions=none"), QStringLiteral("--right=polynomial")},
        {QStringLiteral("--conditions=elsewhere"), QStringLiteral("--right=exponential")},
    };
    // Numbers the files, so that one set's PDF cannot pass for another's when a later run writes
    // none.
    int n = 0;
    for (const QStringList &set : sets) {
        const QString sheetPath = dir.filePath(QStringLiteral("sheet%1.tex").arg(n));
        const QString keyPath = dir.filePath(QStringLiteral("key%1.tex").arg(n));
        ++n;
        const Run run = runCli(set + QStringList{QStringLiteral("--generate=18"),
                                                 QStringLiteral("--order=1-9"),
                                                 QStringLiteral("-f"), QStringLiteral("latex"),
                                                 QStringLiteral("--key=") + keyPath});
        QCOMPARE(run.exitCode, 0);
        QFile sheet(sheetPath);
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write(run.out);
        // Closing writes out the buffered text; pdflatex could otherwise read an incomplete file.
        // The key needs no such step, as the program has already ended after writing it.
        sheet.close();
        for (const QString &path : {sheetPath, keyPath}) {
            QProcess latex;
            // pdflatex puts the PDF and its auxiliary files into its working directory, so they
            // land in the temporary one and go with it.
            latex.setWorkingDirectory(dir.path());
            // These options make pdflatex stop at the first error with a nonzero exit code, where
            // it would otherwise wait for an answer at its prompt.
            latex.start(pdflatex, {QStringLiteral("-interaction=nonstopmode"),
                                   QStringLiteral("-halt-on-error"), path});
            QVERIFY(latex.waitForFinished(120000));
            // The error stands near the end of a long log, so only the last 2000 bytes go into the
            // message.
            QVERIFY2(latex.exitCode() == 0, latex.readAllStandardOutput().right(2000).constData());
            // For sheet0.tex this is sheet0.pdf in the same directory.
            const QString pdf = QFileInfo(path).path() + QLatin1Char('/')
                                + QFileInfo(path).completeBaseName() + QStringLiteral(".pdf");
            QVERIFY(QFile::exists(pdf));
            // No line of the sheet ends in the middle of a condition, between its "=" and its
            // value.
            const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
            // pdftotext is optional: without it the line check is left out and the compilation
            // still counts. Keys are passed over because the check is about the conditions on the
            // sheet.
            if (pdftotext.isEmpty() || path != sheetPath)
                continue;
            QProcess extract;
            // The final "-" sends the text to standard output, so no further file is made.
            extract.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                      QStringLiteral("-")});
            QVERIFY(extract.waitForFinished(60000));
            const QStringList lines = QString::fromUtf8(extract.readAllStandardOutput())
                                          .split(QLatin1Char('\n'));
            for (const QString &line : lines)
                QVERIFY2(!line.trimmed().endsWith(QLatin1Char('=')), qPrintable(line));
        }
    }
}

void TestGenerator::optionErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // A valid request shared by the rows, so that the error comes from the option added to it. The
    // expected texts leave out the program name and the closing hint, which optionErrors() adds.
    const QString g = QStringLiteral("--generate=3");
    QTest::newRow("no problems") << QStringList{QStringLiteral("--generate=0")}
                                 << QStringLiteral("--generate: \"0\" is not a number of problems "
                                                   "from 1 to 10000");
    QTest::newRow("too many problems")
        << QStringList{QStringLiteral("--generate=10001")}
        << QStringLiteral("--generate: \"10001\" is not a number of problems from 1 to 10000");
    QTest::newRow("order 10") << QStringList{g, QStringLiteral("--order=10")}
                              << QStringLiteral("--order: \"10\" is not an order from 1 to 9 or a "
                                                "range of them such as 2-4");
    QTest::newRow("range backwards")
        << QStringList{g, QStringLiteral("--order=4-2")}
        << QStringLiteral("--order: \"4-2\" is not an order from 1 to 9 or a range of them such "
                          "as 2-4");
    QTest::newRow("unknown kind")
        << QStringList{g, QStringLiteral("--roots=real,imaginary")}
        << QStringLiteral("--roots: unknown kind \"real\": use any, or a list of distinct, "
                          "repeated, complex and zero");
    QTest::newRow("pairs in an odd order")
        << QStringList{g, QStringLiteral("--roots=complex"), QStringLiteral("--order=3")}
        << QStringLiteral("--roots=complex needs an even order, and --order=3 has none");
    // A simple root and a root 0 need 1 each and a pair needs 2, which makes 4, above the largest
    // order of 3. The message lists the kinds in its own fixed order and not in the order given.
    QTest::newRow("kinds above the orders")
        << QStringList{g, QStringLiteral("--roots=zero,complex,distinct"),
                       QStringLiteral("--order=2-3")}
        << QStringLiteral("--roots=distinct,complex,zero needs an order of at least 4, and "
                          "--order=2-3 stays below it");
    // Sines and cosines come with --right=exponential.
    QTest::newRow("trigonometric right side")
        << QStringList{g, QStringLiteral("--right=trigonometric")}
        << QStringLiteral("--right: unknown kind \"trigonometric\": use none, polynomial or "
                          "exponential");
    QTest::newRow("unknown right side")
        << QStringList{g, QStringLiteral("--right=x^2")}
        << QStringLiteral("--right: unknown kind \"x^2\": use none, polynomial or exponential");
    QTest::newRow("unknown place")
        << QStringList{g, QStringLiteral("--conditions=0")}
        << QStringLiteral("--conditions: unknown place \"0\": use none, at-zero or elsewhere");
    QTest::newRow("negative seed")
        << QStringList{g, QStringLiteral("--seed=-1")}
        << QStringLiteral("--seed: \"-1\" is not a whole number from 0 to 18446744073709551615");
    // This is 2^64, one more than the largest value 64 bits can hold, so a parser that wrapped
    // round would take it for 0.
    QTest::newRow("seed beyond 64 bits")
        << QStringList{g, QStringLiteral("--seed=18446744073709551616")}
        << QStringLiteral("--seed: \"18446744073709551616\" is not a whole number from 0 to "
                          "18446744073709551615");
    QTest::newRow("text format")
        << QStringList{g, QStringLiteral("-f"), QStringLiteral("text")}
        << QStringLiteral("--generate writes json, latex or markdown, not \"text\"");
    QTest::newRow("key of JSON Lines")
        << QStringList{g, QStringLiteral("--key=key.tex")}
        << QStringLiteral("--key goes with -f latex or -f markdown; the answers to JSON Lines "
                          "come from --batch");
    QTest::newRow("companion alone")
        << QStringList{QStringLiteral("--order=3"), QStringLiteral("y{3}")}
        << QStringLiteral("--order goes with --generate");
    QTest::newRow("with an equation")
        << QStringList{g, QStringLiteral("y{2}+y")}
        << QStringLiteral("--generate makes its own problems: give no LEFT, RIGHT, -c, "
                          "--not-applied or --batch");
    QTest::newRow("with --batch")
        << QStringList{g, QStringLiteral("--batch")}
        << QStringLiteral("--generate makes its own problems: give no LEFT, RIGHT, -c, "
                          "--not-applied or --batch");
}

void TestGenerator::optionErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = runCli(arguments);
    // Exit code 2 and an empty standard output belong together: a caller that redirects the output
    // gets no partial worksheet when the options are wrong.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QStringLiteral("tarnwick-cli: %1\nTry 'tarnwick-cli --help' for more "
                                     "information.")
                          .arg(message));
}

void TestGenerator::unwritableKey()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The new temporary directory has no subdirectory "missing", so the file cannot be created,
    // whatever rights the user running the test has.
    const QString keyPath = dir.filePath(QStringLiteral("missing/key.tex"));
    const Run run = runCli({QStringLiteral("--generate=2"), QStringLiteral("-f"),
                            QStringLiteral("latex"), QStringLiteral("--key"), keyPath});
    QCOMPARE(run.exitCode, 2);
    // No sheet without its key.
    QCOMPARE(run.out, QByteArray());
    // Only the beginning is compared, because the reason after the colon comes from the system and
    // its wording can differ.
    QVERIFY2(run.err.startsWith(
                 QStringLiteral("tarnwick-cli: cannot write the answer key to \"%1\": ")
                     .arg(keyPath)),
             qPrintable(run.err));
}

// Builds main() with a QCoreApplication, so the tests run without a display. The moc file is
// included below because the Q_OBJECT class is defined in this .cpp and its generated code needs
// to see that definition.
QTEST_GUILESS_MAIN(TestGenerator)
#include "tst_generator.moc"
