#pragma once

#include "equation/records.h"

#include <QChar>
#include <QPointF>
#include <QString>
#include <QVector>

#include <memory>

class Equation;
struct Variation;

// One summand coefficient * x^power * e^(rate x) * F(frequency x) of a solution, where F is the
// cosine or the sine, and the factor is left out when frequency is 0: the function that the
// root's report text writes, taken from the root's numbers.
struct SolutionTerm
{
    long double coefficient = 1.0L;
    long double rate = 0.0L;
    long double frequency = 0.0L;   // |im|; 0 when the root's text has no trigonometric factor
    bool sine = false;
    quint8 power = 0;
};

// A function to plot: a sum of terms plus, when found, a particular solution.
struct Curve
{
    QString name;                   // rich text for the legend
    QVector<SolutionTerm> terms;
    ParticularSolution particular;
    // The part of the particular solution found by variation of parameters; null without one.
    // Outside its interval the curve has no value.
    std::shared_ptr<const Variation> variation;
};

// The sampled x-range: centre +/- halfWidth in samples equally spaced points.
struct PlotRange
{
    long double center = 0.0L;
    long double halfWidth = 1.0L;
    int samples = 2001;             // odd, so that the centre is one of the points
};

// What the graph window draws, copied out of a solved equation.
struct PlotData
{
    QString title;                  // rich text above the chart
    QString xTitle;
    QString yTitle;
    bool actual = false;            // curves holds the actual solution alone
    QVector<Curve> curves;          // empty when the equation has no solution to draw
    bool hasMarker = false;         // the value condition, drawn on the actual solution
    long double markerX = 0.0L;
    long double markerY = 0.0L;
    QString markerName;
    PlotRange range;
};

// The fundamental solutions of the roots in list order, each with coefficient 1 and the power
// of x that the superposition gives it. Empty for an empty list.
QVector<SolutionTerm> fundamentalTerms(const QVector<Root> &roots);

// The term at x in extended precision; inf or NaN where the exponential overflows. A term
// with coefficient exactly 0 is 0 everywhere.
long double termValue(const SolutionTerm &term, long double x);

// The particular solution at x, its polynomial part and its groups; 0 when none was found.
long double particularValue(const ParticularSolution &particular, long double x);

// The sum of the curve's terms and its particular solution at x.
long double curveValue(const Curve &curve, long double x);

// The actual solution sum c_i y_i + y_p, named by the equation's letter. False, with *curve
// unchanged, when the constants were not determined, or when the equation is nonhomogeneous
// and no particular solution was found, as the constants then fit the wrong function.
bool actualSolution(const Equation &equation, Curve *curve);

// The fundamental solutions y_1 .. y_n, named "y<sub>i</sub> = " and their text.
QVector<Curve> fundamentalCurves(const Equation &equation);

// The x-range that shows how the roots' solutions behave around center: the fastest
// exponential grows or decays by a factor of about 100 across it, or without exponentials it
// holds three periods of the slowest oscillation, and never more than twenty. Dense enough
// for about forty points per period of the fastest oscillation.
PlotRange plotRange(const QVector<Root> &roots, long double center);

// The curve sampled over the range, cut into runs of neighbouring points wherever its value
// does not fit a double (an overflow or a NaN), so that no run ends in a spike. Empty when no
// value fits.
QVector<QVector<QPointF>> sampleCurve(const Curve &curve, const PlotRange &range);

// Everything the graph window draws for the equation: the actual solution with its value
// condition when the constants were determined, else the fundamental solutions and the
// particular solution when one was found. No curves when the equation has no roots.
PlotData plotData(const Equation &equation);
