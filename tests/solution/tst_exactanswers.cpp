/*
 * Runs textbook and extreme linear equations through the program and compares the Report that
 * comes back with answers written by hand. A small exact algebra over lists of HandTerm stands
 * apart from the solver: handFunction reads an answer, derivative and valueAtZero differentiate
 * and evaluate it, and normalForm makes two such lists comparable. textbookAnswers first uses that
 * algebra to prove the hand answer itself, then converts the program's terms to HandTerm and
 * compares them with it. The other tests look at the report's text lines, its roots and its check
 * flags. Nothing is shared between tests, since each one builds its own report through solve.
 */
#include "report/submit.h"
#include "solution/exactanswer.h"
#include "tests/support/exactproblems.h"
#include "writers/textwriter.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>

// Textbook problems with their exact answers worked by hand, compared as the plain text and the
// LaTeX the report writes, and substituted back into the equation and the conditions in exact
// rationals by the test itself; and the worked examples whose roots of 0 or on the imaginary
// axis once came back as 1e-19 and printed e^(0x), -0.000000 or 0e^ terms.
class TestExactAnswers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row that one adds. Renaming only one of a pair would leave the test without its rows.
    void textbookAnswers_data();
    void textbookAnswers();
    void noRoundingNoise_data();
    void noRoundingNoise();
    // Without a _data partner this slot runs exactly once, on the equation in its body.
    void threeSquareRootsKeepTheDecimalAnswer();
    void extremeNumbersGiveAnAnswerOrItsReason_data();
    void extremeNumbersGiveAnAnswerOrItsReason();
    void letterEIsTheFunction_data();
    void letterEIsTheFunction();
    void nearlyDoubleRootIsAComplexPair();
};

namespace {

// "point:value,value,..." for conditions at one point, in derivative order; "" for none.
Report solve(const QString &left, const QString &right, const QString &conditions)
{
    // Goes through submit and takes back a finished Report, so the tests judge what a reader of
    // the report would get and not a single solver step.
    return submit(problem(left, right, conditions));
}

// One term coefficient * c_constant * t^power * e^(rate t) * trig(frequency t) of an answer
// written by hand, with t = x - point, the conditions' point.
struct HandTerm
{
    // The sign lives here, as in -1/4 for -(t/4)cos 2t, so rate and frequency describe only the
    // shape of the function.
    Fraction coefficient;
    // 0 means that no arbitrary constant multiplies the term, as in a particular solution; c1, c2
    // and so on are numbered from 1.
    int constant = 0;
    int power = 0;
    // Left at its default, the term has no exponential factor: e^(0t) is 1.
    Fraction rate;
    // Has a meaning only with a sine or cosine in trig. It is kept as a fraction so that sin(x/2)
    // is held exactly as 1/2.
    Fraction frequency;
    TrigKind trig = TrigKind::None;
};
using Function = QVector<HandTerm>;

// "p/q" or a decimal.
Fraction rational(const QString &text)
{
    // "0.0625" gives one part and keeps the denominator 1; "-1/4" gives "-1" and "4", the sign
    // staying with the numerator.
    const QStringList parts = text.split(QLatin1Char('/'));
    Fraction numerator, denominator(1);
    // The size test comes first, so that parts.at(1) is reached only when there was a slash.
    const bool read = Fraction::fromDecimal(parts.at(0), &numerator)
                      && (parts.size() == 1 || Fraction::fromDecimal(parts.at(1), &denominator));
    // A row with a typing error stops a debug build here. Where assertions are compiled out, a
    // number that cannot be read becomes the default Fraction on the next line.
    Q_ASSERT(read && parts.size() <= 2);
    return read ? numerator / denominator : Fraction();
}

// Terms apart by ";", each a coefficient and then any of "C2" (the constant c2), "x3" (t^3),
// "e:-1/2" (e^(-t/2)), "sin:3" or "cos:3": "1/8 sin:2; -1/4 x1 cos:2" is
// (1/8) sin 2t - (t/4) cos 2t.
Function handFunction(const QString &written)
{
    Function terms;
    // Splitting the empty string still gives one piece, an empty one, so the loop body runs once
    // even for a right side of 0.
    for (const QString &text : written.split(QLatin1Char(';'))) {
        // simplified() drops the blank left after each ";" and reduces runs of blanks to one, so
        // that the split by a single space yields no empty tokens between factors.
        const QStringList tokens = text.simplified().split(QLatin1Char(' '));
        // An empty piece adds no term. The text "" therefore becomes an empty list, whose normal
        // form is empty too, which is what a homogeneous equation must give.
        if (tokens.at(0).isEmpty())
            continue;
        HandTerm term;
        // The coefficient has to be written even when it is 1, as in "1 C1 sin:1", because the
        // first token is always read as a number.
        term.coefficient = rational(tokens.at(0));
        for (const QString &token : tokens.mid(1)) {
            // The factors may come in any order. The test is case sensitive, which keeps the
            // capital C of a constant apart from the small c of "cos:".
            if (token.startsWith(QLatin1Char('C'))) {
                term.constant = token.mid(1).toInt();
            } else if (token.startsWith(QLatin1Char('x'))) {
                term.power = token.mid(1).toInt();
            } else if (token.startsWith(QLatin1String("e:"))) {
                term.rate = rational(token.mid(2));
            } else {
                // This branch takes every token that matched none of the prefixes above, and
                // treats it as a cosine unless it starts with "sin:". Both prefixes are four
                // characters long, hence mid(4) for the frequency.
                term.trig = token.startsWith(QLatin1String("sin:")) ? TrigKind::Sin
                                                                    : TrigKind::Cos;
                term.frequency = rational(token.mid(4));
            }
        }
        terms.append(term);
    }
    return terms;
}

// Names the function that a coefficient multiplies, leaving the coefficient out: "5 C3 x1 e:-2
// sin:3" and "1/2 C3 x1 e:-2 sin:3" share the key "c3 t^1 e^(-2) sin(3)". It compares text and
// knows no identities such as sin(-2t) = -sin(2t), so both sides of a comparison have to write
// their frequencies with the same sign.
QString termKey(const HandTerm &term)
{
    const QString trig = term.trig == TrigKind::Sin   ? QStringLiteral("sin")
                         : term.trig == TrigKind::Cos ? QStringLiteral("cos")
                                                      : QStringLiteral("-");
    // The three texts go into a single arg call, which fills %3, %4 and %5 in one pass, so an
    // inserted text is not searched for markers again.
    return QStringLiteral("c%1 t^%2 e^(%3) %4(%5)")
        .arg(term.constant)
        .arg(term.power)
        .arg(term.rate.text(), trig, term.frequency.text());
}

// Like terms added up and vanished ones left out, each as "coefficient key", sorted: two
// functions are the same exactly when these lists are.
QStringList normalForm(const Function &function)
{
    // keys and sums run in parallel: sums.at(i) is the total coefficient of the function named by
    // keys.at(i), so the two must grow together.
    QStringList keys;
    QVector<Fraction> sums;
    for (const HandTerm &term : function) {
        // indexOf gives -1 for a key not met before. The search is linear, which is enough for a
        // handful of distinct functions even when many like terms pile up on them.
        const int at = keys.indexOf(termKey(term));
        if (at < 0) {
            keys.append(termKey(term));
            sums.append(term.coefficient);
        } else {
            sums[at] += term.coefficient;
        }
    }
    QStringList form;
    for (int i = 0; i < keys.size(); ++i) {
        // Cancelled terms have to go, because L[y] leaves many of them: for y = e^(-2t) in
        // y''+3y'+2y the sum is 4 - 6 + 2 = 0, and it must compare equal to an empty right side.
        if (!sums.at(i).isZero())
            form.append(sums.at(i).text() + QLatin1Char(' ') + keys.at(i));
    }
    // Sorting takes the order of writing out of the comparison, so a hand answer may list its
    // terms differently from the program.
    std::sort(form.begin(), form.end());
    return form;
}

// d/dt of t^k e^(at) cos(bt) is k t^(k-1) e^(at) cos(bt) + a t^k e^(at) cos(bt)
// - b t^k e^(at) sin(bt); of the sine, the last term is + b t^k e^(at) cos(bt).
Function derivative(const Function &function)
{
    // Traced for "1/8 sin:2; -1/4 x1 cos:2": the sine gives (1/4)cos 2t, the second term gives
    // -(1/4)cos 2t and (1/2)t sin 2t, and the rest are zeros. Like terms are not added up here, so
    // the list holds both quarters, and only normalForm or the sum in valueAtZero cancels them.
    Function result;
    for (const HandTerm &term : function) {
        // For t^0 the product rule has no such part, and skipping it keeps a power of -1 out of
        // the list.
        if (term.power > 0) {
            HandTerm lowered = term;
            lowered.coefficient = term.coefficient * Fraction(term.power);
            lowered.power = term.power - 1;
            result.append(lowered);
        }
        // Emitted even when the rate is 0, then with coefficient 0. Such terms change no sum but
        // are carried along, so a plain sine doubles its list with each pass and has 2^9 = 512
        // entries in its ninth derivative.
        HandTerm grown = term;
        grown.coefficient = term.coefficient * term.rate;
        result.append(grown);
        if (term.trig == TrigKind::None)
            continue;
        // Starts from a copy of the whole term, so power, rate, frequency and above all the
        // constant c_k survive and only trig and coefficient change.
        HandTerm turned = term;
        const bool sine = term.trig == TrigKind::Sin;
        turned.trig = sine ? TrigKind::Cos : TrigKind::Sin;
        // The chain rule brings out the frequency, with a minus for the cosine alone: 3 sin 2t
        // turns into 6 cos 2t, and 3 cos 2t into -6 sin 2t.
        turned.coefficient = sine ? term.coefficient * term.frequency
                                  : -(term.coefficient * term.frequency);
        result.append(turned);
    }
    return result;
}

// The coefficients of y, y', y'', ... of a left side such as "y{3}-6y{2}+11y{1}-6y", read by
// the test on its own.
QVector<Fraction> leftCoefficients(const QString &left)
{
    // Ten slots, because the pattern below takes a single digit in the braces: orders 0 to 9.
    // Orders that do not occur in the text stay at the default, zero.
    QVector<Fraction> coefficients(10);
    // Reads an optional sign, digits and a point, then y and an optional order. "2y{1}-y" gives
    // "2" with order 1 and "-" with no order. Exponents such as 1e-300 are not covered, so rows
    // for textbookAnswers write their coefficients in plain decimals.
    const QRegularExpression term(QStringLiteral("([+-]?[0-9.]*)y(?:\\{(\\d)\\})?"));
    QRegularExpressionMatchIterator it = term.globalMatch(left);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString number = match.captured(1);
        // A bare "y" or "+y" stands for the coefficient 1; the sign alone is no number that
        // rational could read, so it is handled here.
        Fraction value(1);
        if (number == QLatin1String("-"))
            value = Fraction(-1);
        else if (!number.isEmpty() && number != QLatin1String("+"))
            value = rational(number);
        // Without braces the second capture is empty and toInt() gives 0, the order of y itself.
        // The value is assigned, not added, so a left side may name each order only once.
        coefficients[match.captured(2).toInt()] = value;
    }
    return coefficients;
}

// The value of the order-th derivative at t = 0 of an answer without constants.
Fraction valueAtZero(Function function, int order)
{
    // function is a copy, so differentiating it in place leaves the caller's answer as it was.
    // With order 0 the loop does nothing.
    for (int k = 0; k < order; ++k)
        function = derivative(function);
    // At t = 0 every power above t^0 and every sine vanish, while e^(at) and cos(bt) are 1, so the
    // value is the sum of the coefficients left. For "-1 e:-2; 2 e:-1" that is -1 + 2 = 1, and for
    // its first derivative 2 - 2 = 0. The field constant is not looked at, hence the need for an
    // answer without constants.
    Fraction value;
    for (const HandTerm &term : function) {
        if (term.power == 0 && term.trig != TrigKind::Sin)
            value += term.coefficient;
    }
    return value;
}

} // namespace

void TestExactAnswers::textbookAnswers_data()
{
    // Qt Test matches the streamed values to the columns by position, so each row must give seven
    // strings in this order. The order of the parts within the terms column is free, whereas plain
    // and latex also fix the order in which the program prints them.
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("conditions");
    QTest::addColumn<QString>("terms");         // the answer by hand, as handFunction reads it
    QTest::addColumn<QString>("rightSide");     // the right side in the same way
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("latex");

    // Each answer worked by hand: the roots from the factored characteristic polynomial, a
    // particular solution by undetermined coefficients, and the constants from the conditions
    // in the basis of their point (e^(r(x-1)) for conditions at 1); the test substitutes each
    // back. Rational roots, complex pairs, repeated roots, resonance with sin, cos and e^(ax),
    // conditions at 0, at 1/2, 1, 2, -1 and 400, orders 1 to 6.
    QTest::newRow("two real roots")
        << QStringLiteral("y{2}+3y{1}+2y") << QStringLiteral("0") << QStringLiteral("0:1,0")
        << QStringLiteral("-1 e:-2; 2 e:-1")
        << QStringLiteral("")
        << QStringLiteral("-e^(-2x)+2e^(-x)")
        << QStringLiteral("-e^{-2x}+2e^{-x}");
    // The forcing has the frequency of the roots ±2i, so the trial term carries a factor t:
    // -(1/4)t cos 2t alone gives y''+4y = sin 2t. Its slope at 0 is -1/4, which (1/8)sin 2t
    // cancels with 2/8.
    QTest::newRow("resonant sine")
        << QStringLiteral("y{2}+4y") << QStringLiteral("sin(2x)") << QStringLiteral("0:0,0")
        << QStringLiteral("1/8 sin:2; -1/4 x1 cos:2")
        << QStringLiteral("1 sin:2")
        << QStringLiteral("(1/8)sin(2x)-(1/4)xcos(2x)")
        << QStringLiteral("\\frac{1}{8}\\sin(2x)-\\frac{1}{4}x\\cos(2x)");
    // The terms are written in t = x - 1, where the conditions read y = 1 and y' = 0 at t = 0; 1/2
    // and 1/2 satisfy both. Only the printed forms show x-1.
    QTest::newRow("conditions at 1")
        << QStringLiteral("y{2}-y") << QStringLiteral("0") << QStringLiteral("1:1,0")
        << QStringLiteral("1/2 e:-1; 1/2 e:1")
        << QStringLiteral("")
        << QStringLiteral("(1/2)e^(-(x-1))+(1/2)e^(x-1)")
        << QStringLiteral("\\frac{1}{2}e^{-(x-1)}+\\frac{1}{2}e^{x-1}");
    // With no conditions the constants stay, numbered in the order in which the terms are printed:
    // c1 for the root 0, then c2 and c3 for the pair ±i.
    QTest::newRow("zero and imaginary roots")
        << QStringLiteral("y{3}+y{1}") << QStringLiteral("0") << QStringLiteral("")
        << QStringLiteral("1 C1; 1 C2 cos:1; 1 C3 sin:1")
        << QStringLiteral("")
        << QStringLiteral("c1+c2cos(x)+c3sin(x)")
        << QStringLiteral("c_{1}+c_{2}\\cos(x)+c_{3}\\sin(x)");
    QTest::newRow("double root")
        << QStringLiteral("y{2}-2y{1}+y") << QStringLiteral("0") << QStringLiteral("0:1,3")
        << QStringLiteral("1 e:1; 2 x1 e:1")
        << QStringLiteral("")
        << QStringLiteral("e^x+2xe^x")
        << QStringLiteral("e^{x}+2xe^{x}");
    QTest::newRow("constant right side")
        << QStringLiteral("y{2}-4y") << QStringLiteral("8") << QStringLiteral("0:0,0")
        << QStringLiteral("1 e:-2; 1 e:2; -2")
        << QStringLiteral("8")
        << QStringLiteral("e^(-2x)+e^(2x)-2")
        << QStringLiteral("e^{-2x}+e^{2x}-2");
    QTest::newRow("polynomial right side")
        << QStringLiteral("y{2}+y") << QStringLiteral("x") << QStringLiteral("")
        << QStringLiteral("1 C1 sin:1; 1 C2 cos:1; 1 x1")
        << QStringLiteral("1 x1")
        << QStringLiteral("c1sin(x)+c2cos(x)+x")
        << QStringLiteral("c_{1}\\sin(x)+c_{2}\\cos(x)+x");
    QTest::newRow("first order resonance")
        << QStringLiteral("y{1}+2y") << QStringLiteral("e^(-2x)") << QStringLiteral("0:1")
        << QStringLiteral("1 e:-2; 1 x1 e:-2")
        << QStringLiteral("1 e:-2")
        << QStringLiteral("e^(-2x)+xe^(-2x)")
        << QStringLiteral("e^{-2x}+xe^{-2x}");
    QTest::newRow("complex pair")
        << QStringLiteral("y{2}+2y{1}+5y") << QStringLiteral("0") << QStringLiteral("0:1,1")
        << QStringLiteral("1 e:-1 sin:2; 1 e:-1 cos:2")
        << QStringLiteral("")
        << QStringLiteral("e^(-x)sin(2x)+e^(-x)cos(2x)")
        << QStringLiteral("e^{-x}\\sin(2x)+e^{-x}\\cos(2x)");
    QTest::newRow("half root")
        << QStringLiteral("2y{1}-y") << QStringLiteral("0") << QStringLiteral("0:3")
        << QStringLiteral("3 e:1/2")
        << QStringLiteral("")
        << QStringLiteral("3e^(x/2)")
        << QStringLiteral("3e^{\\frac{1}{2}x}");
    QTest::newRow("decimal coefficient")
        << QStringLiteral("y{2}-0.25y") << QStringLiteral("0") << QStringLiteral("0:0,1")
        << QStringLiteral("-1 e:-1/2; 1 e:1/2")
        << QStringLiteral("")
        << QStringLiteral("-e^(-x/2)+e^(x/2)")
        << QStringLiteral("-e^{-\\frac{1}{2}x}+e^{\\frac{1}{2}x}");
    QTest::newRow("resonant cosine")
        << QStringLiteral("y{2}+9y") << QStringLiteral("cos(3x)") << QStringLiteral("")
        << QStringLiteral("1 C1 sin:3; 1 C2 cos:3; 1/6 x1 sin:3")
        << QStringLiteral("1 cos:3")
        << QStringLiteral("c1sin(3x)+c2cos(3x)+(1/6)xsin(3x)")
        << QStringLiteral("c_{1}\\sin(3x)+c_{2}\\cos(3x)+\\frac{1}{6}x\\sin(3x)");
    QTest::newRow("exponential right side")
        << QStringLiteral("y{2}-3y{1}+2y") << QStringLiteral("e^(3x)") << QStringLiteral("0:0,0")
        << QStringLiteral("1/2 e:1; -1 e:2; 1/2 e:3")
        << QStringLiteral("1 e:3")
        << QStringLiteral("(1/2)e^x-e^(2x)+(1/2)e^(3x)")
        << QStringLiteral("\\frac{1}{2}e^{x}-e^{2x}+\\frac{1}{2}e^{3x}");
    QTest::newRow("resonance at i")
        << QStringLiteral("y{2}+y") << QStringLiteral("sin(x)") << QStringLiteral("")
        << QStringLiteral("1 C1 sin:1; 1 C2 cos:1; -1/2 x1 cos:1")
        << QStringLiteral("1 sin:1")
        << QStringLiteral("c1sin(x)+c2cos(x)-(1/2)xcos(x)")
        << QStringLiteral("c_{1}\\sin(x)+c_{2}\\cos(x)-\\frac{1}{2}x\\cos(x)");
    QTest::newRow("condition at 2")
        << QStringLiteral("y{1}-0.5y") << QStringLiteral("0") << QStringLiteral("2:1")
        << QStringLiteral("1 e:1/2")
        << QStringLiteral("")
        << QStringLiteral("e^((x-2)/2)")
        << QStringLiteral("e^{\\frac{1}{2}(x-2)}");
    // The constants of e^x, e^(2x) and e^(3x) come out as 1, 0 and 1, as 1+1, 1+3 and 1+9 give the
    // conditions 2, 4 and 10. The middle term must disappear from the text altogether.
    QTest::newRow("cubic with a vanishing constant")
        << QStringLiteral("y{3}-6y{2}+11y{1}-6y") << QStringLiteral("0") << QStringLiteral("0:2,4,10")
        << QStringLiteral("1 e:1; 1 e:3")
        << QStringLiteral("")
        << QStringLiteral("e^x+e^(3x)")
        << QStringLiteral("e^{x}+e^{3x}");
    QTest::newRow("order 1, growth")
        << QStringLiteral("y{1}-3y") << QStringLiteral("0") << QStringLiteral("0:2")
        << QStringLiteral("2 e:3")
        << QStringLiteral("")
        << QStringLiteral("2e^(3x)")
        << QStringLiteral("2e^{3x}");
    QTest::newRow("order 1, polynomial")
        << QStringLiteral("y{1}+y") << QStringLiteral("x") << QStringLiteral("0:0")
        << QStringLiteral("1 e:-1; -1; 1 x1")
        << QStringLiteral("1 x1")
        << QStringLiteral("e^(-x)-1+x")
        << QStringLiteral("e^{-x}-1+x");
    QTest::newRow("order 1, sine")
        << QStringLiteral("y{1}+y") << QStringLiteral("sin(x)") << QStringLiteral("0:0")
        << QStringLiteral("1/2 e:-1; -1/2 cos:1; 1/2 sin:1")
        << QStringLiteral("1 sin:1")
        << QStringLiteral("(1/2)e^(-x)-(1/2)cos(x)+(1/2)sin(x)")
        << QStringLiteral("\\frac{1}{2}e^{-x}-\\frac{1}{2}\\cos(x)+\\frac{1}{2}\\sin(x)");
    QTest::newRow("order 1, condition at -1")
        << QStringLiteral("y{1}+2y") << QStringLiteral("0") << QStringLiteral("-1:3")
        << QStringLiteral("3 e:-2")
        << QStringLiteral("")
        << QStringLiteral("3e^(-2(x+1))")
        << QStringLiteral("3e^{-2(x+1)}");
    QTest::newRow("underdamped")
        << QStringLiteral("y{2}+2y{1}+2y") << QStringLiteral("0") << QStringLiteral("0:1,0")
        << QStringLiteral("1 e:-1 sin:1; 1 e:-1 cos:1")
        << QStringLiteral("")
        << QStringLiteral("e^(-x)sin(x)+e^(-x)cos(x)")
        << QStringLiteral("e^{-x}\\sin(x)+e^{-x}\\cos(x)");
    QTest::newRow("complex pair 2 +/- 3i")
        << QStringLiteral("y{2}-4y{1}+13y") << QStringLiteral("0") << QStringLiteral("0:0,3")
        << QStringLiteral("1 e:2 sin:3")
        << QStringLiteral("")
        << QStringLiteral("e^(2x)sin(3x)")
        << QStringLiteral("e^{2x}\\sin(3x)");
    QTest::newRow("complex pair, general")
        << QStringLiteral("y{2}+4y{1}+13y") << QStringLiteral("0") << QStringLiteral("")
        << QStringLiteral("1 C1 e:-2 sin:3; 1 C2 e:-2 cos:3")
        << QStringLiteral("")
        << QStringLiteral("c1e^(-2x)sin(3x)+c2e^(-2x)cos(3x)")
        << QStringLiteral("c_{1}e^{-2x}\\sin(3x)+c_{2}e^{-2x}\\cos(3x)");
    QTest::newRow("two real roots, general")
        << QStringLiteral("y{2}+y{1}-6y") << QStringLiteral("0") << QStringLiteral("")
        << QStringLiteral("1 C1 e:-3; 1 C2 e:2")
        << QStringLiteral("")
        << QStringLiteral("c1e^(-3x)+c2e^(2x)")
        << QStringLiteral("c_{1}e^{-3x}+c_{2}e^{2x}");
    // 6r^2 - 5r + 1 = (3r - 1)(2r - 1), so the roots are 1/3 and 1/2. From A + B = 1 and A/3 + B/2
    // = 0 follow A = 3 and B = -2.
    QTest::newRow("fractional roots")
        << QStringLiteral("6y{2}-5y{1}+y") << QStringLiteral("0") << QStringLiteral("0:1,0")
        << QStringLiteral("3 e:1/3; -2 e:1/2")
        << QStringLiteral("")
        << QStringLiteral("3e^(x/3)-2e^(x/2)")
        << QStringLiteral("3e^{\\frac{1}{3}x}-2e^{\\frac{1}{2}x}");
    QTest::newRow("double root -2")
        << QStringLiteral("y{2}+4y{1}+4y") << QStringLiteral("0") << QStringLiteral("0:1,0")
        << QStringLiteral("1 e:-2; 2 x1 e:-2")
        << QStringLiteral("")
        << QStringLiteral("e^(-2x)+2xe^(-2x)")
        << QStringLiteral("e^{-2x}+2xe^{-2x}");
    // The decimals have to become exact fractions before the roots are found: r^2 + 1/2 r + 1/16 =
    // (r + 1/4)^2 is a double root only if nothing is rounded.
    QTest::newRow("double root -1/4 from decimals")
        << QStringLiteral("y{2}+0.5y{1}+0.0625y") << QStringLiteral("0") << QStringLiteral("0:1,0")
        << QStringLiteral("1 e:-1/4; 1/4 x1 e:-1/4")
        << QStringLiteral("")
        << QStringLiteral("e^(-x/4)+(1/4)xe^(-x/4)")
        << QStringLiteral("e^{-\\frac{1}{4}x}+\\frac{1}{4}xe^{-\\frac{1}{4}x}");
    // Both e^x and xe^x already solve the homogeneous equation, so the particular solution needs
    // x^2. It meets the zero conditions by itself, and no other term is left.
    QTest::newRow("resonance on a double root")
        << QStringLiteral("y{2}-2y{1}+y") << QStringLiteral("e^(x)") << QStringLiteral("0:0,0")
        << QStringLiteral("1/2 x2 e:1")
        << QStringLiteral("1 e:1")
        << QStringLiteral("(1/2)x^2e^x")
        << QStringLiteral("\\frac{1}{2}x^{2}e^{x}");
    QTest::newRow("double root resonance, general")
        << QStringLiteral("y{2}-4y{1}+4y") << QStringLiteral("e^(2x)") << QStringLiteral("")
        << QStringLiteral("1 C1 e:2; 1 C2 x1 e:2; 1/2 x2 e:2")
        << QStringLiteral("1 e:2")
        << QStringLiteral("c1e^(2x)+c2xe^(2x)+(1/2)x^2e^(2x)")
        << QStringLiteral("c_{1}e^{2x}+c_{2}xe^{2x}+\\frac{1}{2}x^{2}e^{2x}");
    QTest::newRow("resonant cosine from rest")
        << QStringLiteral("y{2}+y") << QStringLiteral("cos(x)") << QStringLiteral("0:0,0")
        << QStringLiteral("1/2 x1 sin:1")
        << QStringLiteral("1 cos:1")
        << QStringLiteral("(1/2)xsin(x)")
        << QStringLiteral("\\frac{1}{2}x\\sin(x)");
    QTest::newRow("resonance at a real root")
        << QStringLiteral("y{2}-y") << QStringLiteral("e^(x)") << QStringLiteral("0:0,0")
        << QStringLiteral("1/4 e:-1; -1/4 e:1; 1/2 x1 e:1")
        << QStringLiteral("1 e:1")
        << QStringLiteral("(1/4)e^(-x)-(1/4)e^x+(1/2)xe^x")
        << QStringLiteral("\\frac{1}{4}e^{-x}-\\frac{1}{4}e^{x}+\\frac{1}{2}xe^{x}");
    // Writing y = e^(-t)z turns this into z''+4z = sin 2t, the problem of the row "resonant sine",
    // hence the same coefficients 1/8 and -1/4 under the factor e^(-t).
    QTest::newRow("resonance at a complex pair")
        << QStringLiteral("y{2}+2y{1}+5y") << QStringLiteral("e^(-x)sin(2x)") << QStringLiteral("0:0,0")
        << QStringLiteral("1/8 e:-1 sin:2; -1/4 x1 e:-1 cos:2")
        << QStringLiteral("1 e:-1 sin:2")
        << QStringLiteral("(1/8)e^(-x)sin(2x)-(1/4)xe^(-x)cos(2x)")
        << QStringLiteral("\\frac{1}{8}e^{-x}\\sin(2x)-\\frac{1}{4}xe^{-x}\\cos(2x)");
    // The root 0 raises the trial polynomial by one degree: x^2 - 2x gives 2 + (2x - 2) = 2x. The
    // conditions then add 2 - 2e^(-x), whose value is 0 and whose slope 2 cancels the -2.
    QTest::newRow("resonance at the root 0")
        << QStringLiteral("y{2}+y{1}") << QStringLiteral("2x") << QStringLiteral("0:0,0")
        << QStringLiteral("2; -2 e:-1; -2 x1; 1 x2")
        << QStringLiteral("2 x1")
        << QStringLiteral("-2e^(-x)+2-2x+x^2")
        << QStringLiteral("-2e^{-x}+2-2x+x^{2}");
    // For (at + b)e^(2t) the left side is (3at + 4a + 3b)e^(2t). Matching it with te^(2t) gives a
    // = 1/3 and b = -4/9.
    QTest::newRow("polynomial times exponential")
        << QStringLiteral("y{2}-y") << QStringLiteral("xe^(2x)") << QStringLiteral("")
        << QStringLiteral("1 C1 e:-1; 1 C2 e:1; -4/9 e:2; 1/3 x1 e:2")
        << QStringLiteral("1 x1 e:2")
        << QStringLiteral("c1e^(-x)+c2e^x-(4/9)e^(2x)+(1/3)xe^(2x)")
        << QStringLiteral("c_{1}e^{-x}+c_{2}e^{x}-\\frac{4}{9}e^{2x}+\\frac{1}{3}xe^{2x}");
    // cos x + 3 sin x gives (-1 + 9 + 2)cos x + (-3 - 3 + 6)sin x = 10 cos x. The constants follow
    // from A + B = -1 and -2A - B = -3: A = 4, B = -5.
    QTest::newRow("forced damped oscillation")
        << QStringLiteral("y{2}+3y{1}+2y") << QStringLiteral("10cos(x)") << QStringLiteral("0:0,0")
        << QStringLiteral("4 e:-2; -5 e:-1; 1 cos:1; 3 sin:1")
        << QStringLiteral("10 cos:1")
        << QStringLiteral("4e^(-2x)-5e^(-x)+cos(x)+3sin(x)")
        << QStringLiteral("4e^{-2x}-5e^{-x}+\\cos(x)+3\\sin(x)");
    QTest::newRow("leading coefficient 2 with a constant")
        << QStringLiteral("2y{2}+y{1}-y") << QStringLiteral("3") << QStringLiteral("0:0,0")
        << QStringLiteral("1 e:-1; 2 e:1/2; -3")
        << QStringLiteral("3")
        << QStringLiteral("e^(-x)+2e^(x/2)-3")
        << QStringLiteral("e^{-x}+2e^{\\frac{1}{2}x}-3");
    QTest::newRow("slow resonance, general")
        << QStringLiteral("y{2}+0.25y") << QStringLiteral("cos(0.5x)") << QStringLiteral("")
        << QStringLiteral("1 C1 sin:1/2; 1 C2 cos:1/2; 1 x1 sin:1/2")
        << QStringLiteral("1 cos:1/2")
        << QStringLiteral("c1sin(x/2)+c2cos(x/2)+xsin(x/2)")
        << QStringLiteral("c_{1}\\sin(\\frac{1}{2}x)+c_{2}\\cos(\\frac{1}{2}x)+x\\sin(\\frac{1}{2}x)");
    QTest::newRow("second derivative alone")
        << QStringLiteral("y{2}") << QStringLiteral("6x") << QStringLiteral("0:1,2")
        << QStringLiteral("1; 2 x1; 1 x3")
        << QStringLiteral("6 x1")
        << QStringLiteral("1+2x+x^3")
        << QStringLiteral("1+2x+x^{3}");
    QTest::newRow("first derivative alone")
        << QStringLiteral("y{1}") << QStringLiteral("sin(x)") << QStringLiteral("0:0")
        << QStringLiteral("1; -1 cos:1")
        << QStringLiteral("1 sin:1")
        << QStringLiteral("1-cos(x)")
        << QStringLiteral("1-\\cos(x)");
    // The point is typed as 0.5 but printed as 1/2, so the row also covers the conversion of the
    // point to a fraction.
    QTest::newRow("conditions at 1/2")
        << QStringLiteral("y{2}+y{1}") << QStringLiteral("0") << QStringLiteral("0.5:1,1")
        << QStringLiteral("2; -1 e:-1")
        << QStringLiteral("")
        << QStringLiteral("-e^(-(x-1/2))+2")
        << QStringLiteral("-e^{-(x-\\frac{1}{2})}+2");
    QTest::newRow("oscillation at 1")
        << QStringLiteral("y{2}+9y") << QStringLiteral("0") << QStringLiteral("1:1,3")
        << QStringLiteral("1 sin:3; 1 cos:3")
        << QStringLiteral("")
        << QStringLiteral("sin(3(x-1))+cos(3(x-1))")
        << QStringLiteral("\\sin(3(x-1))+\\cos(3(x-1))");
    // In powers of e^x the constants would be 2e^(-400) and -e^(-800), and the second, about
    // 10^(-347), is below the range of a double. In the basis of the point they are simply 2 and
    // -1.
    QTest::newRow("far condition point")
        << QStringLiteral("y{2}-3y{1}+2y") << QStringLiteral("0") << QStringLiteral("400:1,0")
        << QStringLiteral("2 e:1; -1 e:2")
        << QStringLiteral("")
        << QStringLiteral("2e^(x-400)-e^(2(x-400))")
        << QStringLiteral("2e^{x-400}-e^{2(x-400)}");
    QTest::newRow("triple root")
        << QStringLiteral("y{3}-3y{2}+3y{1}-y") << QStringLiteral("0") << QStringLiteral("0:1,0,0")
        << QStringLiteral("1 e:1; -1 x1 e:1; 1/2 x2 e:1")
        << QStringLiteral("")
        << QStringLiteral("e^x-xe^x+(1/2)x^2e^x")
        << QStringLiteral("e^{x}-xe^{x}+\\frac{1}{2}x^{2}e^{x}");
    QTest::newRow("zero and imaginary roots with conditions")
        << QStringLiteral("y{3}+4y{1}") << QStringLiteral("0") << QStringLiteral("0:0,0,4")
        << QStringLiteral("1; -1 cos:2")
        << QStringLiteral("")
        << QStringLiteral("1-cos(2x)")
        << QStringLiteral("1-\\cos(2x)");
    // A constant on the right meets the root 0, so the particular solution is -x and not a
    // constant. Together with it the answer is sinh x - x, whose value, slope and second
    // derivative at 0 are all 0.
    QTest::newRow("order 3, zero root and a constant")
        << QStringLiteral("y{3}-y{1}") << QStringLiteral("1") << QStringLiteral("0:0,0,0")
        << QStringLiteral("-1/2 e:-1; 1/2 e:1; -1 x1")
        << QStringLiteral("1")
        << QStringLiteral("-(1/2)e^(-x)+(1/2)e^x-x")
        << QStringLiteral("-\\frac{1}{2}e^{-x}+\\frac{1}{2}e^{x}-x");
    QTest::newRow("order 3, real root and imaginary pair")
        << QStringLiteral("y{3}-y{2}+y{1}-y") << QStringLiteral("0") << QStringLiteral("0:0,0,2")
        << QStringLiteral("1 e:1; -1 sin:1; -1 cos:1")
        << QStringLiteral("")
        << QStringLiteral("e^x-cos(x)-sin(x)")
        << QStringLiteral("e^{x}-\\cos(x)-\\sin(x)");
    QTest::newRow("order 3 at 2")
        << QStringLiteral("y{3}-y{1}") << QStringLiteral("0") << QStringLiteral("2:0,1,0")
        << QStringLiteral("-1/2 e:-1; 1/2 e:1")
        << QStringLiteral("")
        << QStringLiteral("-(1/2)e^(-(x-2))+(1/2)e^(x-2)")
        << QStringLiteral("-\\frac{1}{2}e^{-(x-2)}+\\frac{1}{2}e^{x-2}");
    QTest::newRow("order 4, four kinds of root")
        << QStringLiteral("y{4}-y") << QStringLiteral("0") << QStringLiteral("0:1,0,0,0")
        << QStringLiteral("1/4 e:-1; 1/4 e:1; 1/2 cos:1")
        << QStringLiteral("")
        << QStringLiteral("(1/4)e^(-x)+(1/4)e^x+(1/2)cos(x)")
        << QStringLiteral("\\frac{1}{4}e^{-x}+\\frac{1}{4}e^{x}+\\frac{1}{2}\\cos(x)");
    QTest::newRow("order 4, general")
        << QStringLiteral("y{4}-5y{2}+4y") << QStringLiteral("0") << QStringLiteral("")
        << QStringLiteral("1 C1 e:-2; 1 C2 e:-1; 1 C3 e:1; 1 C4 e:2")
        << QStringLiteral("")
        << QStringLiteral("c1e^(-2x)+c2e^(-x)+c3e^x+c4e^(2x)")
        << QStringLiteral("c_{1}e^{-2x}+c_{2}e^{-x}+c_{3}e^{x}+c_{4}e^{2x}");
    // The answer equals cosh x - (1/2)x sinh x, whose second derivative is -(1/2)x sinh x. That
    // makes the second and the third derivative 0 at 0, as the conditions ask.
    QTest::newRow("order 4, double real roots")
        << QStringLiteral("y{4}-2y{2}+y") << QStringLiteral("0") << QStringLiteral("0:1,0,0,0")
        << QStringLiteral("1/2 e:-1; 1/4 x1 e:-1; 1/2 e:1; -1/4 x1 e:1")
        << QStringLiteral("")
        << QStringLiteral("(1/2)e^(-x)+(1/4)xe^(-x)+(1/2)e^x-(1/4)xe^x")
        << QStringLiteral("\\frac{1}{2}e^{-x}+\\frac{1}{4}xe^{-x}+\\frac{1}{2}e^{x}-\\frac{1}{4}xe^{x}");
    QTest::newRow("order 5, triple zero root")
        << QStringLiteral("y{5}-y{3}") << QStringLiteral("0") << QStringLiteral("0:0,0,0,0,1")
        << QStringLiteral("-1; -1/2 x2; 1/2 e:-1; 1/2 e:1")
        << QStringLiteral("")
        << QStringLiteral("(1/2)e^(-x)-1-(1/2)x^2+(1/2)e^x")
        << QStringLiteral("\\frac{1}{2}e^{-x}-1-\\frac{1}{2}x^{2}+\\frac{1}{2}e^{x}");
    // This is (1/2)sinh x + (1/2)sin x - x. At 0 the first derivative is 1/2 + 1/2 - 1 = 0, the
    // third 1/2 - 1/2 = 0 and the fifth 1/2 + 1/2 = 1; the even ones vanish.
    QTest::newRow("order 6")
        << QStringLiteral("y{6}-y{2}") << QStringLiteral("0") << QStringLiteral("0:0,0,0,0,0,1")
        << QStringLiteral("-1 x1; 1/4 e:1; -1/4 e:-1; 1/2 sin:1")
        << QStringLiteral("")
        << QStringLiteral("-(1/4)e^(-x)-x+(1/4)e^x+(1/2)sin(x)")
        << QStringLiteral("-\\frac{1}{4}e^{-x}-x+\\frac{1}{4}e^{x}+\\frac{1}{2}\\sin(x)");
}

void TestExactAnswers::textbookAnswers()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, conditions);
    QFETCH(QString, terms);
    QFETCH(QString, rightSide);
    QFETCH(QString, plain);
    QFETCH(QString, latex);

    // The hand answer solves the problem: L[y] is the right side, term by term, so every
    // c_k's part solves the homogeneous equation; the conditions hold at t = 0.
    const Function answer = handFunction(terms);
    const QVector<Fraction> coefficients = leftCoefficients(left);
    Function applied;
    // At the start of step k, power holds the k-th derivative of the answer, so it has to be
    // replaced at the end of the step, after its terms have been added to applied.
    Function power = answer;
    int order = 0;
    for (int k = 0; k < coefficients.size(); ++k) {
        // The slots are visited in ascending order, so the last nonzero coefficient leaves the
        // order of the equation here, which the checks below rely on.
        if (!coefficients.at(k).isZero())
            order = k;
        // term is a copy on purpose: scaling it must not touch power, which is still to be
        // differentiated. A coefficient of 0 adds terms that normalForm drops later.
        for (HandTerm term : qAsConst(power)) {
            term.coefficient = term.coefficient * coefficients.at(k);
            applied.append(term);
        }
        power = derivative(power);
    }
    // Both sides are functions of t here, while the right column is written in x. They agree
    // because the rows whose point is not 0 have a right side of 0; a forced equation at another
    // point would need its rightSide rewritten in t.
    QCOMPARE(normalForm(applied), normalForm(handFunction(rightSide)));
    // A general solution of order n must contain each of c1 to cn. The particular part contributes
    // a constant of 0 to the list, which does no harm to the search.
    if (conditions.isEmpty()) {
        QVector<int> constants;
        for (const HandTerm &term : answer)
            constants.append(term.constant);
        for (int k = 1; k <= order; ++k)
            QVERIFY2(constants.contains(k), qPrintable(QStringLiteral("no c%1").arg(k)));
    } else {
        // Takes everything after the first colon, so "1:1,0" leaves "1,0", the values in
        // derivative order. The point itself is not needed, because the hand answer is written in
        // t.
        const QStringList values = conditions.section(QLatin1Char(':'), 1).split(QLatin1Char(','));
        // An equation of order n needs n values. A failed QCOMPARE returns from the test, so the
        // loop below cannot index past the list.
        QCOMPARE(values.size(), order);
        for (int r = 0; r < order; ++r)
            QCOMPARE(valueAtZero(answer, r).text(), rational(values.at(r)).text());
    }

    // The program finds that answer, in the same terms, and writes it as the textbook does.
    const Report report = solve(left, right, conditions);
    QCOMPARE(report.kind, ResultKind::Solution);
    QVERIFY(report.check.passed);
    QVERIFY(report.exactSolution.available);
    Function found;
    // Translates the program's terms into the hand format, so that the same normalForm judges
    // both. The loop relies on the check of available above.
    for (const ExactTerm &term : report.exactSolution.terms) {
        // Every root of these problems is rational or a rational pair: so is every number.
        QVERIFY(term.coefficient.isRational() && term.rate.isRational()
                && term.frequency.isRational());
        HandTerm hand;
        hand.coefficient = term.coefficient.rational();
        hand.constant = term.constant;
        hand.power = term.power;
        hand.rate = term.rate.rational();
        hand.frequency = term.frequency.rational();
        hand.trig = term.trig;
        found.append(hand);
        // A term counts as shifted exactly when the conditions' point is not 0. Without this
        // comparison a wrong shift would go unseen by normalForm, as HandTerm has no field for it.
        QCOMPARE(term.shifted, !report.exactSolution.point.isZero());
    }
    // This compares the mathematics without regard to order; the two text comparisons that follow
    // fix the order, the signs and the way fractions are written.
    QCOMPARE(normalForm(found), normalForm(answer));
    QCOMPARE(plainText(exactSolutionForm(report.exactSolution, ExactForm::Report)), plain);
    QCOMPARE(exactSolutionForm(report.exactSolution, ExactForm::Latex), latex);
}

void TestExactAnswers::noRoundingNoise_data()
{
    // There is no column for the right side: the test passes "0" for every row.
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("conditions");
    QTest::addColumn<QString>("answer");    // the plain-text report's last line

    QTest::newRow("y'''+y'") << QStringLiteral("y{3}+y{1}") << QStringLiteral("") << QStringLiteral("y = c1 + c2*cos(x) + c3*sin(x)");
    // A surd is printed twice, exactly and after ≈ with six decimals, 1.732051 for √3. The rows
    // with rational roots expect a single form.
    QTest::newRow("y'''+3y'") << QStringLiteral("y{3}+3y{1}") << QStringLiteral("")
                              << QStringLiteral("y = c1+c2cos(√3 x)+c3sin(√3 x) ≈ c1 + c2*cos(1.732051x) "
                                                 "+ c3*sin(1.732051x)");
    QTest::newRow("y'''-y'") << QStringLiteral("y{3}-y{1}") << QStringLiteral("") << QStringLiteral("y = c1*e^(-x) + c2 + c3*e^(x)");
    // The constant of e^(2x) is 0 here, so a rounding remainder in it would show up as an extra
    // term in the last line.
    QTest::newRow("cubic with roots 1, 2, 3") << QStringLiteral("y{3}-6y{2}+11y{1}-6y") << QStringLiteral("0:2,4,10")
                                              << QStringLiteral("y = e^(x) + e^(3x)");
}

void TestExactAnswers::noRoundingNoise()
{
    QFETCH(QString, left);
    QFETCH(QString, conditions);
    QFETCH(QString, answer);
    const Report report = solve(left, QStringLiteral("0"), conditions);
    QVERIFY(report.check.passed);
    const QStringList lines = textLines(report);
    QCOMPARE(lines.last(), answer);
    // All lines are searched, not only the answer, since noise could appear in an intermediate
    // step as well.
    for (const QString &line : lines) {
        QVERIFY2(!line.contains(QLatin1String("e^(0x)")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("-0.000000")), qPrintable(line));
        // This is a plain substring search, so it would also hit a proper coefficient that ends in
        // 0, as in 10e^(x). Rows added to this test must not lead to such a line.
        QVERIFY2(!line.contains(QLatin1String("0e^")), qPrintable(line));
    }
}

void TestExactAnswers::extremeNumbersGiveAnAnswerOrItsReason_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("conditions");
    QTest::addColumn<QString>("exact");     // the exact answer, plain; "" for none shown

    // A 1 followed by 300 zeros, 301 characters in all, built as text so that no floating-point
    // number is involved on the way in.
    const QString ten300 = QLatin1Char('1') + QString(300, QLatin1Char('0'));
    const QString ten150 = QLatin1Char('1') + QString(150, QLatin1Char('0'));
    // (r - 1)(r - 10^300): the constants 10^300/(10^300 - 1) and -1/(10^300 - 1) are exact
    // but far too long to read.
    QTest::newRow("300-digit coefficients, rational roots")
        << QStringLiteral("y{2}-1") + QString(298, QLatin1Char('0')) + QStringLiteral("1y{1}+")
               + ten300 + QLatin1Char('y')
        << QStringLiteral("0:1,0") << QString();
    // r^2 + 10^-300: r = ±10^-150 i, and y(0) = 1, y'(0) = 0 leave cos(x/10^150).
    QTest::newRow("coefficient 1e-300")
        << QStringLiteral("y{2}+1e-300y") << QStringLiteral("0:1,0")
        << QStringLiteral("cos(x/") + ten150 + QLatin1Char(')');
    // The solution is 2e^(x/10^300). The empty third column expects that no exact form is shown
    // for it.
    QTest::newRow("rate 1e-300") << QStringLiteral("y{1}-1e-300y") << QStringLiteral("0:2")
                                 << QString();
    // This is the textbook row "two real roots" scaled by 10^300: the constants are -10^300 and
    // 2·10^300, exact but too long to show.
    QTest::newRow("300-digit condition value")
        << QStringLiteral("y{2}+3y{1}+2y") << QStringLiteral("0:") + ten300 + QStringLiteral(",0")
        << QString();
    // The roots (-1 ± √(1 + 8·10^300))/(2·10^300) are surds of 300 digits, too long to list.
    QTest::newRow("300-digit leading coefficient, surd roots")
        << ten300 + QStringLiteral("y{2}+y{1}-2y") << QStringLiteral("0:1,0") << QString();
}

// Numbers at the edge of what the checks let through end in an answer, exact or in decimals,
// or in the reason why not; never in a hang, a crash or a wrong answer called a solution.
void TestExactAnswers::extremeNumbersGiveAnAnswerOrItsReason()
{
    QFETCH(QString, left);
    QFETCH(QString, conditions);
    QFETCH(QString, exact);
    QString tag;
    // The input checks must have nothing to say about the left side. Otherwise the row would
    // exercise a refusal and not the solver.
    QCOMPARE(inputMessageLine(left, QString(), &tag), QString());
    const Report report = solve(left, QStringLiteral("0"), conditions);
    // The kind must be Solution even for a row that goes on to fail its check below; the status
    // tells those two cases apart.
    QCOMPARE(report.kind, ResultKind::Solution);
    const QStringList lines = textLines(report);
    // Roots of hundreds of digits are not listed; the step says that the decimals stand for
    // them.
    for (const QString &line : lines) {
        // The limit applies to the whole line with its label. Only the first 100 characters go
        // into the failure message, which would otherwise hold hundreds of digits.
        if (line.startsWith(QLatin1String("exact roots: ")))
            QVERIFY2(line.size() < 300, qPrintable(line.left(100)));
    }
    // A failed check is an accepted outcome as long as the report admits it in both its status and
    // its last line. The return then skips the exact column, as there is no confirmed answer to
    // compare it with.
    if (!report.check.passed) {
        QCOMPARE(report.status, AnswerStatus::CheckFailed);
        QVERIFY(lines.last().startsWith(QLatin1String("check failed: ")));
        return;
    }
    // This asks for the exact answer as the report would show it, so it can be empty although
    // exactSolution is available. The condition further down separates these cases.
    const QString shown = shownExactAnswer(report.exactSolution, ExactForm::Report);
    QCOMPARE(plainText(shown), exact);
    // An exact answer that is not shown says why: too long, or no more than its decimals.
    if (report.exactSolution.available && shown.isEmpty()
        && !writtenExactlyInDecimals(report.exactSolution))
        QVERIFY(lines.contains(QStringLiteral(
            "exact solution: too long to show; the decimal form stands for it")));
}

void TestExactAnswers::letterEIsTheFunction_data()
{
    QTest::addColumn<QString>("left");
    // The expected line lists every order from the highest down, with 0.000000 for one that is
    // absent, and like terms already added up. The number without e is not among the tokens.
    QTest::addColumn<QString>("tokens");
    QTest::addColumn<QString>("answer");    // the exact general solution, plain

    // e'' + 3e' + 2e + 100 = 0: roots -2 and -1, and the constant e_p with 2 e_p = -100.
    QTest::newRow("a term 2e, then the number 1e2")
        << QStringLiteral("e{2}+3e{1}+2e+1e2")
        << QStringLiteral("tokens: 1.000000e{2}^1, 3.000000e{1}^1, 2.000000e{0}^1")
        << QStringLiteral("c1e^(-2x)+c2e^(-x)-50");
    // e'' + 2e + 1 = 0, not e'' = -20: e_p = -1/2, roots ±√2 i.
    QTest::newRow("a term 2e, then the number 1")
        << QStringLiteral("e{2}+2e+1")
        << QStringLiteral("tokens: 1.000000e{2}^1, 0.000000e{1}^1, 2.000000e{0}^1") << QString();
    // 2.5e - 1e = 1.5e.
    QTest::newRow("a sign after e starts a term")
        << QStringLiteral("e{2}+2.5e-1e")
        << QStringLiteral("tokens: 1.000000e{2}^1, 0.000000e{1}^1, 1.500000e{0}^1") << QString();
}

// With e as the unknown function, a lowercase e followed by a sign is that function, never the
// mark of an exponent: the term 2e and then +1e2.
void TestExactAnswers::letterEIsTheFunction()
{
    QFETCH(QString, left);
    QFETCH(QString, tokens);
    QFETCH(QString, answer);
    QString tag;
    // Checked before solving, so that a misread letter e that leads to a refusal fails here and
    // not later as a puzzling answer.
    QCOMPARE(inputMessageLine(left, QString(), &tag), QString());
    const Report report = solve(left, QStringLiteral("0"), QString());
    QVERIFY(report.check.passed);
    // contains on a string list compares whole lines, so an additional token at either end would
    // make this fail.
    QVERIFY(textLines(report).contains(tokens));
    // An empty answer column means that only the reading of the equation is tested, not that the
    // report has no exact answer.
    if (!answer.isEmpty())
        QCOMPARE(plainText(exactSolutionForm(report.exactSolution, ExactForm::Report)), answer);
}

void TestExactAnswers::threeSquareRootsKeepTheDecimalAnswer()
{
    // The roots ±√2, ±√3 and ±√5 are written exactly, but the constants would need three
    // independent square roots at once, numbers of eight rational parts: they stay decimal.
    const Report report = solve(QStringLiteral("y{6}-10y{4}+31y{2}-30y"), QStringLiteral("0"),
                                QStringLiteral("0:1,0,0,0,0,0"));
    // The left side factors as (r^2 - 2)(r^2 - 3)(r^2 - 5), since 2+3+5 = 10, 6+10+15 = 31 and
    // 2·3·5 = 30. The check still has to pass, though not as an exact one, which the next line
    // pins down.
    QVERIFY(report.check.passed);
    QVERIFY(!report.check.exact);
    // Exact roots and an exact solution are reported separately, and this is the case where only
    // the first exists. The eight parts would belong to 1, √2, √3, √5, √6, √10, √15 and √30.
    QVERIFY(report.exactRoots.available);
    QVERIFY(!report.exactSolution.available);
    QVERIFY(textLines(report).contains(QStringLiteral("exact roots: r = ±√2, ±√3, ±√5")));
}

void TestExactAnswers::nearlyDoubleRootIsAComplexPair()
{
    // r^2 - 2r + 1.00000000000016 has D = 4 - 4.00000000000064 = -6.4e-13: the roots are
    // 1 ± 0.0000004i, not the double root 1 that rounding once made of them.
    const Report report = solve(QStringLiteral("y{2}-2y{1}+1.00000000000016y"),
                                QStringLiteral("0"), QStringLiteral("0:1,0"));
    QVERIFY(report.check.passed);
    // A double root might also be reported as two equal entries, so the count alone proves little;
    // the imaginary parts tested in the loop tell the cases apart.
    QCOMPARE(report.roots.size(), 2);
    for (const Root &root : report.roots) {
        QCOMPARE(root.re, 1.0L);
        // The inner fabsl accepts both +4e-7 and -4e-7. The tolerance is tighter than the spacing
        // of doubles near 4e-7, about 5e-23, so the root has to be carried in long double
        // precision.
        QVERIFY(fabsl(fabsl(root.im) - 4e-7L) < 1e-24L);
    }
    // An exact form is possible because 1.6e-13, the excess over 1, is the square of the rational
    // 4e-7 = 1/2500000, and no surd arises.
    QVERIFY(report.exactSolution.available);
    // y = e^x (cos(x/2500000) - 2500000 sin(x/2500000)): y(0) = 1, y'(0) = 1 - 1 = 0.
    QCOMPARE(exactSolutionForm(report.exactSolution, ExactForm::Cas),
             QStringLiteral("exp(x)*cos(x/2500000)-2500000*exp(x)*sin(x/2500000)"));
}

// Supplies a main function that creates no application object, which these tests do not need. The
// moc file is included after it because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_APPLESS_MAIN(TestExactAnswers)
#include "tst_exactanswers.moc"
