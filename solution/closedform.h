#pragma once

#include "equation/fraction.h"

#include <QVector>

#include <arb.h>

// A number carried both ways: its extended-precision value, and beside it the exact rational
// while every number it was made from was one.
struct Number
{
    Number() = default;
    explicit Number(long double value) : value(value) {}
    explicit Number(const Fraction &exact)
        : value(exact.toLongDouble()), exact(exact), exactKnown(true)
    {
    }

    long double value = 0.0L;
    Fraction exact;
    bool exactKnown = false;

    // Zero: exactly where the exact value is known, else a literal 0.
    bool isZero() const;
    Number operator+(const Number &b) const;
    Number operator-(const Number &b) const;
    Number operator*(const Number &b) const;
    // Division by zero gives an infinite or NaN value and no exact one; callers test first.
    Number operator/(const Number &b) const;
    Number operator-() const;
};

// The logarithms an antiderivative of these integrands may hold, each of |something|.
enum class LogKind : quint8
{
    None,
    Cos,            // ln|cos(wt)|
    Sin,            // ln|sin(wt)|
    SecPlusTan,     // ln|sec(wt)+tan(wt)|
    CscMinusCot,    // ln|csc(wt)-cot(wt)|
    LinearExp       // ln|alpha+beta e^(rho t)|
};

// One product of elementary factors in t:
//   coefficient t^power e^(rate t) sin(wt)^sinPower cos(wt)^cosPower ln|t|^lnPower log,
// divided by (alpha+beta e^(rho t))^linearPower, which only an integrand holds; w is the
// frequency, and the log factor one of LogKind (of wt, or of alpha+beta e^(rho t)).
struct ClosedTerm
{
    Number coefficient{Fraction(1)};
    Fraction power;                 // of t, rational: sqrt(t) is 1/2
    Number rate{Fraction(0)};
    Number frequency{Fraction(0)};  // 0 where the term has no sine or cosine
    int sinPower = 0;
    int cosPower = 0;
    int lnPower = 0;
    LogKind log = LogKind::None;
    Number alpha{Fraction(0)};
    Number beta{Fraction(0)};
    Number rho{Fraction(0)};
    int linearPower = 0;

    bool hasTrig() const { return sinPower != 0 || cosPower != 0; }
};

// A sum of terms: an integrand, an antiderivative or the part of y_p made from them.
using ClosedForm = QVector<ClosedTerm>;

// Whether the two terms are the same function apart from their coefficients.
bool isLikeTerm(const ClosedTerm &a, const ClosedTerm &b);

// The product of two terms, or false when they cannot share one record: frequencies other than
// 0 that differ, two different logarithm factors, two different linear denominators.
bool multiplyTerms(const ClosedTerm &a, const ClosedTerm &b, ClosedTerm *product);

// Adds the term to the sum: onto a like term when there is one (a sum that cancels exactly, or
// to the rounding of its parts, leaves the term out), else as a new term. A sine raised to 2 or
// more is first written with 1 - cos^2, so that like functions meet in one form.
void addTerm(ClosedForm *sum, const ClosedTerm &term);

// The sum in extended precision at t: NaN where a factor is not defined (a logarithm of 0, a
// fractional power of a negative t, a pole).
long double closedValue(const ClosedForm &form, long double t);

// The sum and its derivatives at t up to order `order`, in balls of `precision` bits, as the
// coefficients of its Taylor series (the k-th derivative over k!) into *series, which must have
// been initialised with order + 1 entries. False where a factor is not finite at t.
bool closedSeries(const ClosedForm &form, const arb_t t, int order, slong precision,
                  arb_ptr series);

// The r-th derivative of the sum at t, from its series in balls rounded to 80 bits; NaN where
// a factor is not finite there.
long double closedDerivative(const ClosedForm &form, int r, long double t);
