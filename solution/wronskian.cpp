/*
 * Turns the values stored in the roots into the matrix of an equation's conditions, takes its
 * determinant, and judges how much of that determinant is rounding. fundamentalMatrix lays the
 * values out and computeWronskian picks the determinant routine by order, so the point values and
 * derivatives must be in the roots beforehand. determinantRoundingBound and
 * isNegligibleDeterminant work as a pair, the first's result being the yardstick of the second.
 * solveLinearSystem stands apart and solves a system directly, without a determinant. Matrices are
 * indexed row first, and elimination works on copies, so a caller's matrix stays as it was.
 */
#include "solution/wronskian.h"

#include "equation/equation.h"
#include "solution/repetition.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

bool isSquare(const QVector<QVector<long double>> &matrix, int n)
{
    // The row count comes first, then each row's length, so a ragged matrix is refused before
    // anything indexes into it.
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
        // For i = 0 this takes m00·m11·m22 and subtracts m02·m11·m20; the remainders wrap the
        // later diagonals around to the first columns.
        const long double down = m[0][i] * m[1][(i + 1) % 3] * m[2][(i + 2) % 3];
        const long double up = m[0][(i + 2) % 3] * m[1][(i + 1) % 3] * m[2][i];
        sum += down - up;
    }
    return sum;
}

long double eliminationDeterminant(QVector<QVector<long double>> m)
{
    const int n = m.size();
    if (!isSquare(m, n))
        return 0.0L;
    // An empty matrix passes the shape check and keeps this value, the empty product.
    long double determinant = 1.0L;
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        for (int r = k + 1; r < n; ++r) {
            // Taking the largest entry as pivot keeps every factor below at most 1 in size, so row
            // subtractions do not magnify earlier rounding.
            if (fabsl(m[r][k]) > fabsl(m[pivot][k]))
                pivot = r;
        }
        // Exact on purpose: only a true zero column leaves nothing to eliminate with.
        if (m[pivot][k] == 0.0L)
            return 0.0L;
        if (pivot != k) {
            std::swap(m[pivot], m[k]);
            // Each exchange of two rows flips the sign of a determinant.
            determinant = -determinant;
        }
        determinant *= m[k][k];
        for (int r = k + 1; r < n; ++r) {
            const long double factor = m[r][k] / m[k][k];
            for (int c = k; c < n; ++c)
                m[r][c] -= factor * m[k][c];
        }
    }
    return determinant;
}

bool solveLinearSystem(QVector<QVector<long double>> m, QVector<long double> rhs,
                       QVector<long double> *x)
{
    const int n = m.size();
    if (!isSquare(m, n) || rhs.size() != n)
        return false;
    QVector<int> exponents(n, 0);
    for (int c = 0; c < n; ++c) {
        long double largest = 0.0L;
        for (int r = 0; r < n; ++r)
            largest = std::max(largest, fabsl(m[r][c]));
        if (largest == 0.0L || !std::isfinite(largest))  // exact: a column of zeros
            return false;
        // A largest entry of 12 gives exponent 3 and becomes 1.5. Powers of two change only the
        // exponent, so scaling normally adds no rounding.
        exponents[c] = ilogbl(largest);
        for (int r = 0; r < n; ++r)
            m[r][c] = ldexpl(m[r][c], -exponents[c]);
    }
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        for (int r = k + 1; r < n; ++r) {
            if (fabsl(m[r][k]) > fabsl(m[pivot][k]))
                pivot = r;
        }
        if (m[pivot][k] == 0.0L)  // exact: a singular matrix has no solution to give
            return false;
        std::swap(m[pivot], m[k]);
        // The right side must follow its row, or the equations would be mixed up.
        std::swap(rhs[pivot], rhs[k]);
        for (int r = k + 1; r < n; ++r) {
            const long double factor = m[r][k] / m[k][k];
            for (int c = k; c < n; ++c)
                m[r][c] -= factor * m[k][c];
            rhs[r] -= factor * rhs[k];
        }
    }
    QVector<long double> result(n, 0.0L);
    // Back substitution runs upwards because row k needs the unknowns after it.
    for (int k = n - 1; k >= 0; --k) {
        long double sum = rhs[k];
        for (int c = k + 1; c < n; ++c)
            sum -= m[k][c] * result[c];
        result[k] = sum / m[k][k];
    }
    for (int c = 0; c < n; ++c) {
        // The scaled system yields 2^exponent times the unknown, so the same shift is applied once
        // more: with exponent 3, a result of 8 means 1.
        result[c] = ldexpl(result[c], -exponents[c]);
        if (!std::isfinite(result[c]))
            return false;
    }
    *x = result;
    return true;
}

long double determinantRoundingBound(const QVector<QVector<long double>> &matrix,
                                     const QVector<Root> &roots,
                                     const QVector<long double> &points)
{
    const int n = matrix.size();
    if (!isSquare(matrix, n) || roots.size() < n || points.size() < n)
        return HUGE_VALL;
    const QVector<quint8> powers = powersOfX(roots);
    QVector<long double> lengths(n, 0.0L);
    QVector<long double> errors(n, 0.0L);
    for (int c = 0; c < n; ++c) {
        const Root &root = roots.at(c);
        const long double growth = hypotl(root.re, root.im) + powers.at(c);
        for (int r = 0; r < n; ++r) {
            const long double x = points.at(r);
            // A constant solution has growth 0, and powl(0, 0) is 1, so its envelope is 1 in row 0
            // and 0 in the rows of derivatives.
            const long double envelope = powl(growth, r)
                                         * powl(std::max(1.0L, fabsl(x)), powers.at(c))
                                         * expl(root.re * x);
            // The entry's own rounding, and the point's: |x| times the next derivative.
            const long double error = envelope * (1.0L + fabsl(x) * growth);
            errors[c] += error * error;
            lengths[c] += matrix[r][c] * matrix[r][c];
        }
        errors[c] = sqrtl(errors[c]);
        lengths[c] = sqrtl(lengths[c]);
    }
    long double bound = 0.0L;
    for (int c = 0; c < n; ++c) {
        // One column is replaced by its error and the others keep their lengths; for two columns
        // the sum is e0·L1 + e1·L0.
        long double term = errors.at(c);
        for (int other = 0; other < n; ++other) {
            if (other != c)
                term *= lengths.at(other);
        }
        bound += term;
    }
    // expl, cosl and the products round each entry within a few units of the last place.
    const long double unitsPerEntry = 4.0L;
    return unitsPerEntry * LDBL_EPSILON * bound;
}

bool isNegligibleDeterminant(long double determinant, long double roundingBound)
{
    // Negating the comparison makes NaN count as negligible, as do an infinite bound and a zero
    // determinant with a zero bound.
    return !(fabsl(determinant) > 1e9L * roundingBound);
}

QVector<QVector<long double>> fundamentalMatrix(const QVector<Root> &roots, int n)
{
    QVector<QVector<long double>> matrix(qMax(n, 0), QVector<long double>(qMax(n, 0), 0.0L));
    // Surplus roots are ignored, and a negative n leaves the loop without a pass.
    const int columns = qMin(n, roots.size());
    for (int c = 0; c < columns; ++c) {
        const Root &root = roots.at(c);
        matrix[0][c] = root.pointValue;
        // The derivatives list starts at the first derivative, one behind the row index: two
        // entries fill rows 1 and 2.
        const int rows = qMin(n, root.derivatives.size() + 1);
        for (int r = 1; r < rows; ++r)
            matrix[r][c] = root.derivatives.at(r - 1).value;
    }
    return matrix;
}

bool Equation::computeWronskian(long double *w, QVector<QVector<long double>> *matrix)
{
    *matrix = fundamentalMatrix(roots, order);
    // Orders 2 and 3 use the direct formulas; order 1 and those from 4 up go through elimination.
    // True means only that *w was computed, and it may be 0.
    if (order == 2 || order == 3) {
        *w = matrixDeterminant(*matrix);
        return true;
    }
    if (order >= 1) {
        *w = eliminationDeterminant(*matrix);
        return true;
    }
    // For an order below 1, *w is untouched, though *matrix has already been replaced by an empty
    // one.
    return false;
}
