/*
 * Checks how an equation is named and sorted: the ordinal of its order, the four type bits, the
 * sentence built from them and the flag that says whether it can be solved. The classify cases
 * send two typed sides through parsedEquation, so they rest on the tag, the regrouping and the
 * parse as well. The homogeneity and ordinary cases build an Equation directly and skip those
 * steps, which tests one predicate at a time. Slots ending in _data fill tables, and Qt Test runs
 * the slot of the same name once per row.
 */
#include "equation/classification.h"
#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "equation/programstrings.h"

#include <QTest>

#include <memory>

class TestClassification : public QObject
{
    Q_OBJECT

private slots:
    void ordinal_data();
    void ordinal();
    void classify_data();
    void classify();
    void homogeneity_data();
    void homogeneity();
    void ordinaryCompareFilledTokensOnly();
};

namespace {

// An equation regrouped and parsed as a submission would do it, letter and order taken from
// the tag of its left side.
std::unique_ptr<Equation> parsedEquation(const QString &left, const QString &right)
{
    // A tag looks like dy[2], with the letter at index 1 and the order digit at index 3. The left
    // side therefore needs at least one derivative mark; without one the tag is empty and at(1)
    // has nothing to read.
    const QString tag = diffVariableTag(left, nullptr);
    auto equation = std::make_unique<Equation>(false, QVector<InitialCondition>(), tag.at(1),
                                               static_cast<quint8>(tag.at(3).digitValue()),
                                               left, right);
    // The return value says whether another round is needed, so the loop needs no body. Parsing
    // has to wait until the terms have stopped moving between the sides.
    while (equation->regroup()) {
    }
    // A failed parse is handed on as a null pointer, which classify() checks before it touches the
    // equation.
    if (!equation->parse(diffMarkPattern))
        return nullptr;
    return equation;
}

} // namespace

void TestClassification::ordinal_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0 has no suffix") << 0 << QStringLiteral("0");
    QTest::newRow("1st") << 1 << QStringLiteral("1st");
    QTest::newRow("2nd") << 2 << QStringLiteral("2nd");
    QTest::newRow("3rd") << 3 << QStringLiteral("3rd");
    QTest::newRow("4th") << 4 << QStringLiteral("4th");
    QTest::newRow("5th") << 5 << QStringLiteral("5th");
    QTest::newRow("9th") << 9 << QStringLiteral("9th");
    // The function takes a quint8 and 255 is its upper end, so the cast in ordinal() leaves every
    // n of this table unchanged.
    QTest::newRow("255th") << 255 << QStringLiteral("255th");
}

void TestClassification::ordinal()
{
    QFETCH(int, n);
    QFETCH(QString, expected);
    // The leading :: selects the free function; the bare name would find this slot, which takes no
    // argument.
    QCOMPARE(::ordinal(static_cast<quint8>(n)), expected);
}

void TestClassification::classify_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<bool>("solvable");
    QTest::addColumn<QString>("bits");    // Linear, Homogeneous, Ordinary, Constant as 0/1

    QTest::newRow("supported")
        << QStringLiteral("y{2}+3y{1}+2y") << QStringLiteral("0")
        << QStringLiteral("2nd order linear homogeneous ordinary differential equation with "
                          "constant coefficients")
        << true << QStringLiteral("1111");
    QTest::newRow("nonhomogeneous stays solvable")
        << QStringLiteral("y{2}+y") << QStringLiteral("x")
        << QStringLiteral("2nd order linear nonhomogeneous ordinary differential equation with "
                          "constant coefficients")
        << true << QStringLiteral("1011");
    // Regrouping carries the 3 across as -3, so the equation becomes nonhomogeneous although its
    // right side was typed as 0.
    QTest::newRow("moved constant makes it nonhomogeneous")
        << QStringLiteral("y{2}+y+3") << QStringLiteral("0")
        << QStringLiteral("2nd order linear nonhomogeneous ordinary differential equation with "
                          "constant coefficients")
        << true << QStringLiteral("1011");
    QTest::newRow("nonlinear derivative")
        << QStringLiteral("y{1}^2+y") << QStringLiteral("0")
        << QStringLiteral("1st order nonlinear homogeneous ordinary differential equation with "
                          "constant coefficients")
        << false << QStringLiteral("0111");
    QTest::newRow("nonlinear function term")
        << QStringLiteral("y^2+y{1}") << QStringLiteral("0")
        << QStringLiteral("1st order nonlinear homogeneous ordinary differential equation with "
                          "constant coefficients")
        << false << QStringLiteral("0111");
    QTest::newRow("non-constant coefficient keeps its trailing blank")
        << QStringLiteral("xy{1}+y") << QStringLiteral("0")
        << QStringLiteral("1st order linear homogeneous ordinary differential equation with "
                          "non-constant coefficients ")
        << false << QStringLiteral("1110");
    QTest::newRow("order 5")
        << QStringLiteral("y{5}-y") << QStringLiteral("0")
        << QStringLiteral("5th order linear homogeneous ordinary differential equation with "
                          "constant coefficients")
        << true << QStringLiteral("1111");
    // Three properties fail at once: the cube ends linearity, the 2 on the right ends homogeneity
    // and the x in front of y{1} ends constant coefficients. Only the third bit, Ordinary, stays,
    // hence 0010.
    QTest::newRow("nonlinear and non-constant")
        << QStringLiteral("y{3}^3+xy{1}") << QStringLiteral("2")
        << QStringLiteral("3rd order nonlinear nonhomogeneous ordinary differential equation "
                          "with non-constant coefficients ")
        << false << QStringLiteral("0010");
}

void TestClassification::classify()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, sentence);
    QFETCH(bool, solvable);
    QFETCH(QString, bits);

    const std::unique_ptr<Equation> equation = parsedEquation(left, right);
    QVERIFY(equation);
    // Starts as true because classify() reports an unsolvable equation by clearing the flag and
    // otherwise leaves it alone.
    bool flag = true;
    QCOMPARE(equation->classify(&flag), sentence);
    QCOMPARE(flag, solvable);
    // The order of the four bits must match the bits column. They are read after classify(), since
    // a newly built Equation has none of them set.
    const QString actualBits = QString::number(equation->type.test(Linear))
        + QString::number(equation->type.test(Homogeneous))
        + QString::number(equation->type.test(Ordinary))
        + QString::number(equation->type.test(ConstantCoefficients));
    QCOMPARE(actualBits, bits);

    // The flag is only ever cleared, never set again.
    bool alreadyFalse = false;
    equation->classify(&alreadyFalse);
    QVERIFY(!alreadyFalse);
}

// The decision goes by the text of the right side, not by its value: 0.0, 00 and -0 are all zero
// as numbers, yet they count as nonhomogeneous.
void TestClassification::homogeneity_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("homogeneous");

    QTest::newRow("0")     << QStringLiteral("0") << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("0.0")   << QStringLiteral("0.0") << false;
    QTest::newRow("00")    << QStringLiteral("00") << false;
    QTest::newRow("-0")    << QStringLiteral("-0") << false;
}

void TestClassification::homogeneity()
{
    QFETCH(QString, right);
    QFETCH(bool, homogeneous);
    const Equation equation(false, {}, QLatin1Char('y'), 2, QStringLiteral("y{2}"), right);
    QCOMPARE(equation.isHomogeneous(), homogeneous);
}

void TestClassification::ordinaryCompareFilledTokensOnly()
{
    // Order 3 gives four tokens, with the highest derivative at index 0 and the function term at
    // index 3. They are filled by hand below, so no parser decides what the predicate sees.
    Equation equation(false, {}, QLatin1Char('y'), 3, QStringLiteral("y{3}"),
                      QStringLiteral("0"));
    QVERIFY(equation.isOrdinary());    // nothing filled yet

    // Unfilled tokens and the function term (derivative 0) do not take part.
    equation.tokens[0].letter = QLatin1Char('y');
    equation.tokens[0].derivative = 3;
    equation.tokens[2].letter = QLatin1Char('y');
    equation.tokens[2].derivative = 1;
    equation.tokens[3].letter = QLatin1Char('x');
    QVERIFY(equation.isOrdinary());

    // Token 1 now holds a derivative in x beside those in y. The x in token 3 had no effect
    // because its derivative is still 0.
    equation.tokens[1].letter = QLatin1Char('x');
    equation.tokens[1].derivative = 2;
    QVERIFY(!equation.isOrdinary());
    bool solvable = true;
    // The sentence leaves the word ordinary out and puts no other kind in its place.
    const QString sentence = equation.classify(&solvable);
    QCOMPARE(sentence, QStringLiteral("3rd order linear homogeneous differential equation "
                                      "with non-constant coefficients "));
    QVERIFY(!solvable);
    QVERIFY(!equation.type.test(Ordinary));
}

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc output
// is included below because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestClassification)
#include "tst_classification.moc"
