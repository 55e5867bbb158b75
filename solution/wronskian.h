#pragma once

#include <QVector>

// Determinant of a 2 x 2 or 3 x 3 matrix in extended precision; 0 for any other shape.
long double matrixDeterminant(const QVector<QVector<long double>> &matrix);
