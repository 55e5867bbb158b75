#pragma once

#include "solution/closedform.h"

struct Forcing;
struct KernelTerm;

// The summands of the forcing as products of elementary factors into *form: numbers, powers of
// x with rational exponents, e^(ax+c), sin, cos, tan, cot, sec, csc of a number times x, ln of a
// number times a power of x, sinh and cosh, and a reciprocal of a single product or of a sum of
// two exponentials (1/(1+e^x)). False for anything else; *form is then unspecified.
bool forcingTerms(const Forcing &forcing, ClosedForm *form);

// The value as an exact rational where it is one of small denominator to its last bits, as
// the rates and coefficients of rational roots are; else the value alone.
Number recognized(long double value);

// The kernel's terms as products, with each coefficient exact where it is a rational of small
// denominator to the last bit, which is how the kernels of rational roots come out.
ClosedForm kernelTerms(const QVector<KernelTerm> &kernel);

// The product of two sums, term by term; a sine or cosine of a whole multiple of the other's
// frequency is first written in powers of the sine and cosine of that frequency. False when
// two frequencies are not so related, or two factors do not share one record.
bool multiplyForms(const ClosedForm &a, const ClosedForm &b, ClosedForm *product);


// The term with its sine and cosine of frequency k w, k a whole number up to 4, written in
// powers of the sine and cosine of w. False when the frequency is not such a multiple of w or
// the term holds a reciprocal of them or a logarithm of them.
bool inSlowerTrig(const ClosedTerm &term, const Number &w, ClosedForm *result);
