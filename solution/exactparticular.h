#pragma once

#include "equation/fraction.h"
#include "equation/records.h"
#include "solution/gaussian.h"

#include <QVector>

// One group's particular solution in exact numbers: y_p = Re(e^(lambda x) x^power U(x)) with
// lambda = rate + i frequency and U(x) = u[0] + u[1] x + ..., so that the cosine part is Re u
// and the sine part -Im u.
struct ExactGroupParticular
{
    int power = 0;
    QVector<Gaussian> u;
};

// The coefficient of y^(k) at index k, for an equation of the given order whose tokens were all
// typed as decimals; false otherwise.
bool exactCoefficientsByOrder(const QVector<Token> &tokens, int order, QVector<Fraction> *a);

// Undetermined coefficients solved exactly for a group whose numbers are all exact: the power
// is the multiplicity of rate + i frequency as a root, decided by the exact Taylor shift of the
// characteristic polynomial. False when the group is not exact, every coefficient is 0, or the
// numbers grow beyond what an answer is worth.
bool exactGroupParticular(const QVector<Fraction> &a, const RightSideGroup &group,
                          ExactGroupParticular *particular);
