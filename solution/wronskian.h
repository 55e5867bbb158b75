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

// The n x n fundamental matrix of the roots: cell [r][c] is the point value (r = 0) or the value
// of derivative r of root c. A root or derivative entry that the list lacks leaves its cell 0.
QVector<QVector<long double>> fundamentalMatrix(const QVector<Root> &roots, int n);
