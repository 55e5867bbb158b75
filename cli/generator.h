#pragma once

#include "cli/rational.h"
#include "solution/check.h"

#include <QString>
#include <QVector>

// Bits of GeneratorOptions::rootKinds: the kinds of root a problem holds.
enum RootKindBit
{
    DistinctRoots = 1,  // a real root other than 0 of multiplicity 1
    RepeatedRoots = 2,  // a root other than 0 of multiplicity 2 or more
    ComplexRoots = 4,   // a pair a +/- bi with b > 0
    ZeroRoot = 8        // the root 0, of any multiplicity
};

// The right sides a problem may have.
enum class RightSideKind
{
    None,
    Polynomial,
    Exponential     // e^(ax) with cos(bx) or sin(bx) or both, times a polynomial of degree <= 1
};

// Where the conditions of a problem hold.
enum class ConditionPlace
{
    None,
    AtZero,     // at x = 0, with the values of an answer whose constants are whole numbers
    Elsewhere   // all at one point other than 0, with whole-number values
};

enum class SheetFormat
{
    JsonLines,
    Latex,
    Markdown
};

// What --generate and its companions ask for.
struct GeneratorOptions
{
    int count = 0;
    int minimumOrder = 2;
    int maximumOrder = 2;
    int rootKinds = 0;          // RootKindBit values; 0 draws the kinds anew for each problem
    RightSideKind right = RightSideKind::None;
    ConditionPlace conditions = ConditionPlace::None;
    quint64 seed = 1;
    SheetFormat format = SheetFormat::JsonLines;
    QString keyFile;            // where the answer key goes; empty for none
    QString commandLine;        // the options as they reproduce the set, for the sheet's header
};

// One root of the characteristic polynomial as chosen: real (imaginary 0) or the pair
// re +/- imaginary i.
struct RootGroup
{
    Rational re;
    int imaginary = 0;
    int multiplicity = 1;
};

// The right side e^(rate x) (P(x) cos(frequency x) + Q(x) sin(frequency x)): a polynomial when
// rate and frequency are 0, and 0 when P and Q are empty too.
struct RightSide
{
    int rate = 0;
    int frequency = 0;          // 0, or positive with Q beside P
    QVector<qint64> cosine;     // P: the coefficient of x^k at index k; no trailing zeros
    QVector<qint64> sine;       // Q, likewise; empty without a frequency
};

// One generated problem: values first, then the texts the solver reads, then its answer.
struct GeneratedProblem
{
    int order = 0;
    QVector<RootGroup> roots;
    QVector<qint64> left;           // coefficient of y^(k) at index k; primitive, leading > 0
    RightSide right;
    Rational conditionPoint;
    QVector<Rational> conditionValues;  // y^(k)(point) at index k; empty without conditions

    QString leftText;               // in the program's notation, e.g. y{2}+3y{1}+2y
    QString rightText;              // e.g. 3x^2-1, 2xe^(-x)cos(3x); "0" without a right side
    QString pointText;
    QVector<QString> valueTexts;

    QVector<ReportedTerm> answer;   // the engine's answer, which passed its check
};

// Whether the right side is other than 0.
bool hasRightSide(const RightSide &right);

// The least order that holds every kind in kinds, and whether the order can hold them: the
// complex roots alone fill even orders only.
int leastOrderFor(int kinds);
bool orderHolds(int order, int kinds);

// The characteristic polynomial with the roots, multiplied out exactly and scaled to whole
// coefficients without a common factor: index k holds the coefficient of r^k.
QVector<qint64> characteristicPolynomial(const QVector<RootGroup> &roots);

// Draws options.count problems from options.seed, each solved by the engine with a passing
// check and the roots drawn; false with *error when a problem could not be drawn (the problems
// so far stay in *problems).
bool generateProblems(const GeneratorOptions &options, QVector<GeneratedProblem> *problems,
                      QString *error);
