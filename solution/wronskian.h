#pragma once

#include "equation/records.h"

#include <QVector>

// Determinant of a 2 x 2 or 3 x 3 matrix in extended precision; 0 for any other shape.
long double matrixDeterminant(const QVector<QVector<long double>> &matrix);

// Determinant of a 4 x 4 matrix whose entries are first rounded to single precision, taken by
// QMatrix4x4; 0 for any other shape.
long double singlePrecisionDeterminant(const QVector<QVector<long double>> &matrix);

// The n x n fundamental matrix of the roots: cell [r][c] is the point value (r = 0) or the value
// of derivative r of root c. A root or derivative entry that the list lacks leaves its cell 0.
QVector<QVector<long double>> fundamentalMatrix(const QVector<Root> &roots, int n);
