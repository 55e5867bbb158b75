/*
 * Puts the arithmetic of Complex through tables: a _data method fills the rows, and the method of
 * the same name fetches one row at a time and compares. Products, quotients and square roots go
 * through verifyComplex, which also insists on the sign of an expected zero, since that sign can
 * choose the branch of a later square root and so the order of roots. Integer powers are compared
 * by value, and cube roots are checked backwards, by cubing the result.
 */
#include "roots/complexmath.h"
#include "roots/cubic.h"

#include "tests/support/compare.h"

#include <QTest>

#include <cmath>

// Lets Complex travel in a QVariant, which QFETCH and the data tables rely on; it has to stand at
// global scope and before the first use as a column type.
Q_DECLARE_METATYPE(Complex)

namespace {

// Parts within the tolerance, and every expected zero an exact zero of the same sign.
void verifyComplex(Complex actual, Complex expected, long double tolerance)
{
    COMPARE_LD(actual.re, expected.re, tolerance);
    COMPARE_LD(actual.im, expected.im, tolerance);
    // -0 == +0 holds, so this branch is taken for both zeros and signbit has to tell them apart:
    // an actual +0 for an expected -0 passes the tolerance above and fails here.
    if (expected.re == 0.0L)
        QVERIFY2(actual.re == 0.0L && std::signbit(actual.re) == std::signbit(expected.re),
                 "zero sign of the real part");
    if (expected.im == 0.0L)
        QVERIFY2(actual.im == 0.0L && std::signbit(actual.im) == std::signbit(expected.im),
                 "zero sign of the imaginary part");
}

} // namespace

class TestComplexMath : public QObject
{
    Q_OBJECT

private slots:
    void multiplication_data();
    void multiplication();
    void division_data();
    void division();
    void squareRoot_data();
    void squareRoot();
    void integerPower_data();
    void integerPower();
    void cubeRoot_data();
    void cubeRoot();
};

void TestComplexMath::multiplication_data()
{
    QTest::addColumn<Complex>("a");
    QTest::addColumn<Complex>("b");
    QTest::addColumn<Complex>("product");
    QTest::newRow("(1+2i)(3+4i)") << Complex{1, 2} << Complex{3, 4} << Complex{-5, 10};
    // (-2, +0)^2: ad + bc = -0 + -0, the zero that orders the roots of r^2 - 2r + 5.
    QTest::newRow("negative real squared") << Complex{-2, 0} << Complex{-2, 0}
                                           << Complex{4, -0.0L};
    QTest::newRow("positive real squared") << Complex{2, 0} << Complex{2, 0} << Complex{4, 0};
    // -1 times a zero: ac - bd = -0 - 0 keeps the negative zero.
    QTest::newRow("-1 times zero") << Complex{-1, 0} << Complex{0, 0} << Complex{-0.0L, 0};
}

void TestComplexMath::multiplication()
{
    QFETCH(Complex, a);
    QFETCH(Complex, b);
    QFETCH(Complex, product);
    verifyComplex(a * b, product, 0.0L);
}

void TestComplexMath::division_data()
{
    QTest::addColumn<Complex>("a");
    QTest::addColumn<Complex>("b");
    QTest::addColumn<Complex>("quotient");
    QTest::newRow("by a real") << Complex{-2, -4} << Complex{2, 0} << Complex{-1, -2};
    QTest::newRow("larger imaginary divisor") << Complex{1, 1} << Complex{1, 2}
                                              << Complex{0.6L, -0.2L};
    // With c = 0 a ratio d/c would divide by zero, so the quotient has to be formed with c/d = 0:
    // 4/2 - (2/2)i = 2 - i.
    QTest::newRow("purely imaginary divisor") << Complex{2, 4} << Complex{0, 2}
                                              << Complex{2, -1};
    // Smith's ratio d/c is -0 for a negative real divisor, which flips the zero terms.
    QTest::newRow("by a negative real") << Complex{2, -4} << Complex{-2, 0} << Complex{-1, 2};
    QTest::newRow("negative zero real part") << Complex{-0.0L, -4} << Complex{2, 0}
                                             << Complex{-0.0L, -2};
    // With the ratio +0 the real part adds two negative zeros and stays -0, while the imaginary
    // part is -0 - (-0) = +0.
    QTest::newRow("zero by a real") << Complex{-0.0L, -0.0L} << Complex{3, 0}
                                    << Complex{-0.0L, 0};
    // The textbook formula would square the divisor and overflow to NaN here.
    QTest::newRow("huge parts") << Complex{1e3000L, 2e3000L} << Complex{1e3000L, 1e3000L}
                                << Complex{1.5L, 0.5L};
    // The squares of these parts, about 1e-6000, underflow to 0 even in extended precision, so a
    // formula with c^2 + d^2 would divide by zero. Scaled, the row is (1+2i)/(2+i) = (4+3i)/5.
    QTest::newRow("tiny parts") << Complex{1e-3000L, 2e-3000L} << Complex{2e-3000L, 1e-3000L}
                                << Complex{0.8L, 0.6L};
}

void TestComplexMath::division()
{
    QFETCH(Complex, a);
    QFETCH(Complex, b);
    QFETCH(Complex, quotient);
    verifyComplex(a / b, quotient, 1e-18L);
}

void TestComplexMath::squareRoot_data()
{
    QTest::addColumn<Complex>("radicand");
    QTest::addColumn<Complex>("root");
    // The sign of the imaginary zero tells on which side of the branch cut the radicand lies: +0
    // gives 4i, and -0 in the next row gives -4i.
    QTest::newRow("negative real, +0") << Complex{-16, 0} << Complex{0, 4};
    QTest::newRow("negative real, -0") << Complex{-16, -0.0L} << Complex{0, -4};
    QTest::newRow("positive real, -0") << Complex{9, -0.0L} << Complex{3, -0.0L};
    QTest::newRow("zero") << Complex{0, 0} << Complex{0, 0};
    QTest::newRow("negative zero") << Complex{-0.0L, 0} << Complex{0, 0};
    QTest::newRow("zero with -0") << Complex{0, -0.0L} << Complex{0, -0.0L};
    QTest::newRow("2i") << Complex{0, 2} << Complex{1, 1};
    QTest::newRow("-2i") << Complex{-0.0L, -2} << Complex{1, -1};
    QTest::newRow("3+4i") << Complex{3, 4} << Complex{2, 1};
    QTest::newRow("-3+4i") << Complex{-3, 4} << Complex{1, 2};
    QTest::newRow("-3-4i") << Complex{-3, -4} << Complex{1, -2};
    // The modulus rounds to 1 here, so sqrt((|z| + re)/2) would give 0; the real part has to come
    // from im/(2 * 1) = 5e-31.
    QTest::newRow("tiny imaginary, no cancellation") << Complex{-1, 1e-30L}
                                                     << Complex{5e-31L, 1};
}

void TestComplexMath::squareRoot()
{
    QFETCH(Complex, radicand);
    QFETCH(Complex, root);
    verifyComplex(principalSqrt(radicand), root, 1e-18L);
    // The imaginary part of the tiny row must be right relative to its size, not absolutely.
    if (radicand.im != 0.0L && fabsl(radicand.im) < 1e-20L)
        COMPARE_LD(principalSqrt(radicand).re / root.re, 1.0L, 1e-18L);
}

void TestComplexMath::integerPower_data()
{
    QTest::addColumn<Complex>("base");
    QTest::addColumn<uint>("exponent");
    QTest::addColumn<Complex>("power");
    QTest::newRow("zeroth power") << Complex{3, 4} << 0u << Complex{1, 0};
    QTest::newRow("(1+i)^3") << Complex{1, 1} << 3u << Complex{-2, 2};
    QTest::newRow("(1+i)^4") << Complex{1, 1} << 4u << Complex{-4, 0};
    QTest::newRow("2^10") << Complex{2, 0} << 10u << Complex{1024, 0};
    QTest::newRow("(-2)^3") << Complex{-2, 0} << 3u << Complex{-8, 0};
}

void TestComplexMath::integerPower()
{
    QFETCH(Complex, base);
    QFETCH(uint, exponent);
    QFETCH(Complex, power);
    // The leading :: is needed: inside the class the plain name finds the test method, which takes
    // no arguments.
    const Complex actual = ::integerPower(base, exponent);
    COMPARE_LD(actual.re, power.re, 0.0L);
    COMPARE_LD(actual.im, power.im, 0.0L);
}

void TestComplexMath::cubeRoot_data()
{
    QTest::addColumn<Complex>("argument");
    QTest::newRow("8") << Complex{8, 0};
    QTest::newRow("8i") << Complex{0, 8};
    QTest::newRow("-8i") << Complex{0, -8};
    QTest::newRow("1+i") << Complex{1, 1};
    QTest::newRow("-8") << Complex{-8, 0};
    QTest::newRow("-1+i") << Complex{-1, 1};
    QTest::newRow("-27-5i") << Complex{-27, -5};
}

// The cube of the result is the argument, or its conjugate for a negative real part.
void TestComplexMath::cubeRoot()
{
    QFETCH(Complex, argument);
    const Complex root = complexCubeRoot(argument.re, argument.im);
    const Complex cube = root * root * root;
    // For -1+i the cube has to be -1-i; for -8 the expected part is -0, which compares equal to 0.
    const long double expectedIm = argument.re < 0.0L ? -argument.im : argument.im;
    COMPARE_LD(cube.re, argument.re, 1e-16L);
    COMPARE_LD(cube.im, expectedIm, 1e-16L);
    // The three cube roots of 8 would pass the cubing check alike; this comparison singles out the
    // real one, 2, from -1 ± √3i.
    if (argument.im == 0.0L && argument.re > 0.0L)
        COMPARE_LD(root.re, cbrtl(argument.re), 1e-18L);
}

QTEST_GUILESS_MAIN(TestComplexMath)
#include "tst_complexmath.moc"
