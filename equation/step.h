#pragma once

#include <QString>
#include <QVector>

#include <initializer_list>

// What one line of the step-by-step report says. The engine records the kind and the values;
// the sentence around them is written last, in the reader's language, by the writers.
enum class StepKind : quint8
{
    OriginalInput,              // maths: left side, right side
    DifferentiateMoreVariables,
    DifferentiateBy,            // maths: the letter
    Regrouping,                 // maths: left side, right side
    SymbolicForm,               // maths: left side, right side
    ConditionsNotSet,
    Conditions,                 // maths: each condition; counts: applied
    Parsed,
    Tokens,                     // maths: each token
    Type,                       // counts: order, linear, homogeneous, ordinary, constant
    Unsupported,
    CharacteristicPolynomial,   // maths: the polynomial
    CharacteristicEquation,     // counts: CharacteristicMethod, relation; maths: backward error
    Discriminant,               // maths: its value; counts: relation (or 2 when none is shown)
    Biquadratic,                // maths: the quadratic in z, its two roots
    DepressedQuartic,           // maths: the shift with its sign, the depressed quartic
    DepressedQuarticNoLinear,
    ResolventCubic,             // maths: the cubic, u, s
    QuadraticFactors,           // maths: the two factors
    TypeOfRoots,                // counts: real, complex, distinct, then (times, how many) pairs
    RootList,                   // maths: each root
    SolutionList,               // maths: each fundamental solution
    Superposition,              // maths: the superposition
    ConditionsTooFew,           // counts: needed, given
    ConditionsNeedParticular,
    ParticularNotDetermined,    // counts: ParticularFailure, the highest power, the most
                                //   terms; maths: the term it concerns
    ParticularGroups,           // counts: how many; maths: the name of y_p
    GroupTrial,                 // counts: power, trigonometric; maths: group, rate, name,
                                //   trial, the factor of x
    GroupCoefficients,          // maths: name, coefficients, particular solution of the group
    PolynomialZero,             // maths: the name of y_p
    PolynomialTrial,            // counts: degree, power; maths: name, trial
    ParticularSolution,         // maths: name, function
    GeneralSolution,            // maths: letter, function
    Derivative,                 // counts: order; maths: the derivative's name, the function
    WronskianUndetermined,
    ValuesOverflow,
    ConstantsOutOfRange,
    DeterminantAtPoints,        // maths: D
    DeterminantZero,
    DeterminantNegligible,      // maths: how far rounding can move D
    DeterminantNonZero,
    WronskianUnderflow,
    FundamentalSetFromRoots,
    Wronskian,                  // maths: point, W
    WronskianNonZero,
    HomogeneousConditions,      // maths: the name of y_p, each condition on y_h
    ConditionSystem,            // maths: each equation
    Constants,                  // maths: each constant with its value
    ActualSolution,             // maths: letter, function
    Check,                      // counts: CheckOutcome, general, conditions checked, exact;
                                //   maths: the equation, the letter, residuals, tolerance,
                                //   each empty where the sentence does not show it
    LongTermBehaviour,          // counts: general, Trend, oscillating; maths: letter (empty
                                //   for the general solution), dominant term
    Damping,                    // counts: DampingKind; maths: ratio, frequency
    RightSideExpanded,          // maths: the right side as a sum of the method's terms
    ExactRoots,                 // maths: each distinct root or pair, "±" for a pair; counts:
                                //   the multiplicity of each
    ExactSolution,              // maths: letter, function (empty when too long); counts:
                                //   actual, too long
    VariationOfParameters,      // maths: the part of the right side it takes; counts: 1 when
                                //   undetermined coefficients took the rest
    VariationWronskian,         // maths: W(x), then each fundamental solution "y_i = ..."
    VariationFormula,           // maths: the formula of y_p
    VariationIntegral,          // maths: the name u_i, the integrand in t, the lower limit,
                                //   the antiderivative in x; counts: i, 1 when in closed form
    VariationInterval           // maths: the interval; counts: 1 when the conditions' point
                                //   is the lower limit
};

// How the characteristic equation was solved, or why it was not.
enum class CharacteristicMethod : quint8
{
    Linear,
    Quadratic,
    Biquadratic,
    Cubic,
    Quartic,
    Numerical,           // counts[2] holds the degree
    DegreeOnly,          // the order has no solver: only its degree is named
    NotDetermined,
    NoNumericalRoots,
    LeadingZero,
    NoFiniteRoots,
    TooLarge
};

// Why no particular solution was determined.
enum class ParticularFailure : quint8
{
    NotPolynomialTerm,   // the term is not a number times a power of x
    OutsideClass,        // the term is outside the class the method solves
    PowerTooHigh,        // counts[1] holds the highest power allowed
    NoCoefficient,
    Overflow,
    TooManyTerms,        // counts[2] holds the most terms an expansion may have
    NotContinuousAt,     // the term is not defined and continuous at the conditions' point;
                         //   maths[1] holds the point
    IntegralInaccurate   // a numerical integral did not reach its accuracy
};

// Why no particular solution was determined, with the term of the right side it concerns.
struct ParticularReason
{
    ParticularFailure failure = ParticularFailure::NotPolynomialTerm;
    QString term;
};

enum class CheckOutcome : quint8
{
    Passed,
    Failed,
    NoFiniteValue
};

enum class Trend : quint8
{
    Decays,
    Grows,
    StaysBounded,
    TendsToConstant
};

enum class DampingKind : quint8
{
    Undamped,
    Underdamped,
    CriticallyDamped,
    Overdamped
};

// One line of the report: its kind, the mathematics it shows (rich text with <sup> and <sub>,
// the same in every language) and the whole numbers and choices its sentence depends on.
struct Step
{
    Step() = default;
    Step(StepKind kind, QVector<QString> maths = {}, QVector<int> counts = {})
        : kind(kind), maths(std::move(maths)), counts(std::move(counts))
    {
    }

    StepKind kind = StepKind::Parsed;
    QVector<QString> maths;
    QVector<int> counts;

    int count(int index) const { return counts.value(index); }
    QString math(int index) const { return maths.value(index); }
};
