#include "solution/wronskian.h"

#include "equation/equation.h"

#include <QMatrix4x4>

namespace {

bool isSquare(const QVector<QVector<long double>> &matrix, int n)
{
    if (matrix.size() != n)
        return false;
    for (const QVector<long double> &row : matrix) {
        if (row.size() != n)
            return false;
    }
    return true;
}

} // namespace

long double matrixDeterminant(const QVector<QVector<long double>> &m)
{
    if (isSquare(m, 2))
        return m[0][0] * m[1][1] - m[0][1] * m[1][0];
    if (!isSquare(m, 3))
        return 0.0L;
    // The rule of Sarrus, one diagonal pair at a time.
    long double sum = 0.0L;
    for (int i = 0; i < 3; ++i) {
        const long double down = m[0][i] * m[1][(i + 1) % 3] * m[2][(i + 2) % 3];
        const long double up = m[0][(i + 2) % 3] * m[1][(i + 1) % 3] * m[2][i];
        sum += down - up;
    }
    return sum;
}

long double singlePrecisionDeterminant(const QVector<QVector<long double>> &matrix)
{
    if (!isSquare(matrix, 4))
        return 0.0L;
    // Filled column after column while QMatrix4x4 reads rows: it holds the transpose, which has
    // the same determinant.
    float values[16];
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r)
            values[4 * c + r] = static_cast<float>(matrix[r][c]);
    }
    return static_cast<long double>(QMatrix4x4(values).determinant());
}

QVector<QVector<long double>> fundamentalMatrix(const QVector<Root> &roots, int n)
{
    QVector<QVector<long double>> matrix(qMax(n, 0), QVector<long double>(qMax(n, 0), 0.0L));
    const int columns = qMin(n, roots.size());
    for (int c = 0; c < columns; ++c) {
        const Root &root = roots.at(c);
        matrix[0][c] = root.pointValue;
        const int rows = qMin(n, root.derivatives.size() + 1);
        for (int r = 1; r < rows; ++r)
            matrix[r][c] = root.derivatives.at(r - 1).value;
    }
    return matrix;
}

bool Equation::computeWronskian(long double *w, QVector<QVector<long double>> *matrix)
{
    *matrix = fundamentalMatrix(roots, order);
    if (order == 2 || order == 3) {
        *w = matrixDeterminant(*matrix);
        return true;
    }
    if (order == 4) {
        *w = singlePrecisionDeterminant(*matrix);
        return true;
    }
    return false;
}
