#pragma once

#include "equation/records.h"

#include <QVector>

// Determinant of a 2 x 2 or 3 x 3 matrix in extended precision; 0 for any other shape.
long double matrixDeterminant(const QVector<QVector<long double>> &matrix);

// Determinant of a square matrix of any size in extended precision, by elimination with partial
// pivoting; 0 for a matrix that is not square.
long double eliminationDeterminant(QVector<QVector<long double>> matrix);

// Solves matrix * x = rhs in extended precision by elimination with partial pivoting, after
// scaling each column by a power of two to a largest entry of the order 1, so that columns of
// very different sizes (solutions that grow and decay) lose nothing to each other. False, with
// *x unchanged, when the matrix is not square, does not fit rhs, has a column of zeros or meets
// a zero pivot, or when a result is not finite.
bool solveLinearSystem(QVector<QVector<long double>> matrix, QVector<long double> rhs,
                       QVector<long double> *x);

// How far rounding can move the determinant of the conditions' matrix, to first order: the
// points rounded to 80 bits move each row by |x| times the next derivative, and each entry is
// rounded as it is computed. Bounded entry by entry from its root r and power p of x, whose
// k-th derivative stays below (|r| + p)^k max(1, |x|)^p e^(Re(r) x), then summed over the
// columns, as the determinant is linear in each and Hadamard bounds the rest. points[k] is the
// point of row k. Infinite when the matrix, the roots or the points do not fit together.
long double determinantRoundingBound(const QVector<QVector<long double>> &matrix,
                                     const QVector<Root> &roots,
                                     const QVector<long double> &points);

// Whether a determinant cannot be told from 0: rounding may move it by more than a billionth
// of itself, so the constants that Cramer's rule divides by it are not known to nine digits.
bool isNegligibleDeterminant(long double determinant, long double roundingBound);

// The n x n fundamental matrix of the roots: cell [r][c] is the point value (r = 0) or the value
// of derivative r of root c. A root or derivative entry that the list lacks leaves its cell 0.
QVector<QVector<long double>> fundamentalMatrix(const QVector<Root> &roots, int n);
