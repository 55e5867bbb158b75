/*
 * Tests the exact roots of cubics and quartics in two ways, by value and by wording. The value
 * tests hand a row's coefficients to exactRoots, rebuild each root as a ball from the fields of
 * its RadicalForm, and look for it among the roots Arb isolates from the same coefficients scaled
 * to integers. The wording tests share compareRootForms, which writes the roots in three ExactForm
 * styles and compares them with the row's strings. Fraction vectors run from the highest power
 * down, while FLINT polynomials start at the constant term. A last test takes a quartic without a
 * radical form and expects the fallback text.
 */
#include "roots/exactroots.h"
#include "roots/exacttext.h"

#include <QStringList>
#include <QTest>

#include <acb.h>
#include <arb_fmpz_poly.h>

// Irreducible cubics and biquadratic quartics written in real radicals: every closed form,
// evaluated in ball arithmetic from its numbers, is one of the polynomial's roots as Arb's own
// root isolation encloses them, each root once; and the forms read as a textbook writes them.
class TestRadicals : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the _data slot of the same name: the table is filled first and the
    // test then runs once per row, so the two names must change together.
    void closedFormsAreTheRoots_data();
    void closedFormsAreTheRoots();
    void forms_data();
    void forms();
    // Quartic records keep their numbers in center, realPart and imaginaryPart, where cubic ones
    // use shift, first, second, amplitude and an angle, so the two degrees rebuild their values
    // separately.
    void quarticClosedFormsAreTheRoots_data();
    void quarticClosedFormsAreTheRoots();
    void quarticForms_data();
    void quarticForms();
    void otherQuarticsHaveNoForm();
};

// Declared before the helpers below fetch them: clang refuses a declaration after first use.
Q_DECLARE_METATYPE(Fraction)
Q_DECLARE_METATYPE(RadicalShape)

namespace {

// Working bits for the arithmetic. The value tests demand more than 150 accurate bits, which
// leaves about a hundred for rounding and for cancellation, as in √3-√2.
const slong precision = 256;

// Highest power first: cubic(1, 0, -3, 1) is r^3 - 3r + 1. It takes whole numbers only, so the row
// with the coefficient 3/2 builds its vector itself.
QVector<Fraction> cubic(long a, long b, long c, long d)
{
    return {Fraction(a), Fraction(b), Fraction(c), Fraction(d)};
}

// Same order as cubic: quartic(1, 0, 0, 4, -1) is r^4 + 4r - 1, the two zeros holding the places
// of r^3 and r^2.
QVector<Fraction> quartic(long a, long b, long c, long d, long e)
{
    return {Fraction(a), Fraction(b), Fraction(c), Fraction(d), Fraction(e)};
}

// Encloses the rational part plus the sum of coefficient times √radicand, overwriting an
// initialised target. With -1/2 and (1/18)√93 this is -0.5 + 9.6437/18 ≈ 0.0358. A negative
// radicand would leave no finite ball, since the arithmetic is real.
void setSurd(arb_t target, const Surd &value)
{
    arb_t root;
    arb_init(root);
    arb_set_fmpq(target, value.rational().raw(), precision);
    for (int k = 0; k < value.rootCount(); ++k) {
        arb_set_fmpq(root, value.radicand(k).raw(), precision);
        arb_sqrt(root, root, precision);
        // The coefficient's numerator and denominator enter as whole numbers, one by a product and
        // one by a quotient, so the fraction is not rounded to a ball of its own first.
        arb_mul_fmpz(root, root, fmpq_numref(value.coefficient(k).raw()), precision);
        arb_div_fmpz(root, root, fmpq_denref(value.coefficient(k).raw()), precision);
        arb_add(target, target, root, precision);
    }
    arb_clear(root);
}

// A part of a quartic's root from its record: sign times the surd or the root of one.
void setPart(arb_t target, const NestedRoot &part)
{
    // A nested part stores its square: √(1+√2) has 1+√2 in square and needs one more root here.
    // Otherwise value is already the part, as with √2/2.
    if (part.nested) {
        setSurd(target, part.square);
        arb_sqrt(target, target, precision);
    } else {
        setSurd(target, part.value);
    }
    // The sign stands outside the root, so it has to come last; it is what tells -√(1+√2) from
    // √(1+√2).
    arb_mul_si(target, target, part.sign, precision);
}

// The polynomial with integer coefficients, lowest power first, for Arb's root isolation.
void integerPolynomial(fmpz_poly_t p, const QVector<Fraction> &polynomial)
{
    fmpz_t numerator, common;
    fmpz_init(numerator);
    fmpz_init(common);
    // One is the neutral start for a least common multiple. Multiplying every coefficient by the
    // result clears the denominators and leaves the roots where they are.
    fmpz_one(common);
    for (const Fraction &c : polynomial)
        fmpz_lcm(common, common, fmpq_denref(c.raw()));
    const int degree = polynomial.size() - 1;
    // k is the power in p, while the vector starts with the leading coefficient, hence degree - k.
    // For r^4 + 4r - 1 the step k = 1 reads entry 3, the 4.
    for (int k = 0; k <= degree; ++k) {
        // fmpz_divexact may be used only where no remainder is left; that holds because common is
        // a multiple of each denominator.
        fmpz_divexact(numerator, common, fmpq_denref(polynomial.at(degree - k).raw()));
        fmpz_mul(numerator, numerator, fmpq_numref(polynomial.at(degree - k).raw()));
        fmpz_poly_set_coeff_fmpz(p, k, numerator);
    }
    fmpz_clear(numerator);
    fmpz_clear(common);
}

// The real cube root.
void setCubeRoot(arb_t target, const Surd &value)
{
    setSurd(target, value);
    // The sign is asked of the exact surd rather than of the ball. arb_root_ui has no finite
    // answer for a negative ball, so the root is taken of the absolute value and the sign put
    // back: -(9+√93)/18 ≈ -1.0358 gives -1.0118.
    const bool negative = value.sign() < 0;
    arb_abs(target, target);
    arb_root_ui(target, target, 3, precision);
    if (negative)
        arb_neg(target, target);
}

// The closed form's value, from the record's numbers alone.
void radicalValue(acb_t z, const ExactRoot &root)
{
    const RadicalForm &form = root.radical;
    arb_t shift, u, v, t;
    arb_init(shift);
    arb_init(u);
    arb_init(v);
    arb_init(t);
    // The shift undoes the substitution that removes the square term, -b/(3a) for ar^3 + br^2 +
    // ...: 2r^3 - r^2 + 1 has 1/6.
    arb_set_fmpq(shift, form.shift.raw(), precision);
    // The branches for real roots write the real part alone, so the imaginary part must be an
    // exact zero beforehand.
    acb_zero(z);
    if (form.shape == RadicalShape::Cardano) {
        setCubeRoot(u, form.first);
        setCubeRoot(v, form.second);
        // root.sign is the sign of the imaginary part, 0 for the real root u + v. For r^3 + r + 1,
        // u ≈ 0.3295 and v ≈ -1.0118 give -0.6823.
        if (root.sign == 0) {
            arb_add(acb_realref(z), u, v, precision);
        } else {
            // shift - (u + v)/2 ± (√3/2)(u - v) i
            arb_add(t, u, v, precision);
            // Scaling by a power of two is exact, so the halving adds no rounding.
            arb_mul_2exp_si(acb_realref(z), t, -1);
            arb_neg(acb_realref(z), acb_realref(z));
            arb_sub(t, u, v, precision);
            // u is free once t holds u - v and is reused for √3; taking this root any earlier
            // would spoil the difference.
            arb_sqrt_ui(u, 3, precision);
            arb_mul(t, t, u, precision);
            arb_mul_2exp_si(acb_imagref(z), t, -1);
            if (root.sign < 0)
                arb_neg(acb_imagref(z), acb_imagref(z));
        }
    } else {
        arb_const_pi(t, precision);
        // A known angle is stored as a fraction of π, so 4/9 means 4π/9. Otherwise it has to be
        // computed from the cosine and the branch number.
        if (form.knownAngle) {
            arb_mul_fmpz(t, t, fmpq_numref(form.anglePi.raw()), precision);
            arb_div_fmpz(t, t, fmpq_denref(form.anglePi.raw()), precision);
        } else {
            // acos(c)/3 - 2πk/3
            arb_mul_si(t, t, -2 * form.branch, precision);
            // arb_acos gives a finite ball only for a cosine within [-1, 1]; for r^3 - 7r + 7 it
            // is -3√21/14 ≈ -0.982.
            setSurd(u, form.cosine);
            arb_acos(u, u, precision);
            arb_add(t, t, u, precision);
            // The division comes after the sum, so the whole turns taken off above become steps of
            // 2π/3, which the cosine does tell apart. Dividing first would leave all three
            // branches with the same value.
            arb_div_ui(t, t, 3, precision);
        }
        // Traced for r^3 - 7r + 7 on branch 0: the angle is 2.9515/3 ≈ 0.984, and 2√21/3 ≈ 3.055
        // times its cosine is about 1.692.
        arb_cos(t, t, precision);
        setSurd(u, form.amplitude);
        arb_mul(acb_realref(z), t, u, precision);
    }
    // The shift is real, so it moves the real part only and conjugate roots stay conjugate.
    arb_add(acb_realref(z), acb_realref(z), shift, precision);
    arb_clear(shift);
    arb_clear(u);
    arb_clear(v);
    arb_clear(t);
}

// The roots' forms against the row's: each root or pair in the line, each root on its own.
void compareRootForms()
{
    // QFETCH reads the current row of whichever slot is running, so both tables that lead here
    // must use these four column names and types. A failed check returns from this helper alone;
    // that is enough because the call is the whole body of both slots.
    QFETCH(QVector<Fraction>, polynomial);
    QFETCH(QStringList, text);
    QFETCH(QStringList, latex);
    QFETCH(QStringList, cas);
    const ExactRoots exact = exactRoots(polynomial);
    QVERIFY(exact.available);
    QStringList writtenText, writtenLatex, writtenCas;
    for (const ExactRoot &root : exact.roots) {
        writtenCas.append(exactRootForm(root, ExactForm::Cas));
        // exactRootPairForm writes both members of a pair at once with ±, so the member with the
        // negative sign is left out of these two lists. It has already joined the Cas list, which
        // takes one entry per root: r^3 - 2 has two text entries and three Cas entries.
        if (root.sign < 0)
            continue;
        writtenText.append(exactRootPairForm(root, ExactForm::Report));
        writtenLatex.append(exactRootPairForm(root, ExactForm::Latex));
    }
    // Comparing whole lists checks the order too: the rows expect real roots from smallest to
    // largest, ahead of the pairs.
    QCOMPARE(writtenText, text);
    QCOMPARE(writtenLatex, latex);
    QCOMPARE(writtenCas, cas);
}

} // namespace

void TestRadicals::closedFormsAreTheRoots_data()
{
    // A column type must be known to Qt's metatype system, which is why Fraction is declared
    // above, and QFETCH must name the same type.
    QTest::addColumn<QVector<Fraction>>("polynomial");

    // Cubics with one real root use cube roots, those with three use cosines. For t^3 + pt + q the
    // latter have c = (3q/(2p))√(-3/p): r^3 - 3r + 1 gives -1/2, so 3θ = 2π/3 and θ = 2π/9, a
    // known angle.
    QTest::newRow("r^3 - 2, one real root") << cubic(1, 0, 0, -2);
    QTest::newRow("r^3 + r + 1") << cubic(1, 0, 1, 1);
    QTest::newRow("2r^3 - r^2 + 1, shifted") << cubic(2, -1, 0, 1);
    QTest::newRow("r^3 - 3r + 1, angles 2π/9 apart") << cubic(1, 0, -3, 1);
    QTest::newRow("r^3 - 3r - 1") << cubic(1, 0, -3, -1);
    QTest::newRow("r^3 - 3r^2 + 3, shifted by 1") << cubic(1, -3, 0, 3);
    QTest::newRow("r^3 - 7r + 7, arccos of a surd") << cubic(1, 0, -7, 7);
    QTest::newRow("r^3 - 3r + 3/2, arccos of -3/4") << QVector<Fraction>{
        Fraction(1), Fraction(), Fraction(-3), Fraction(3, 2)};
    // c = (3·9/(2·-9))√(1/3) = -√3/2: 3θ = 5π/6.
    QTest::newRow("r^3 - 9r + 9, arccos of -√3/2") << cubic(1, 0, -9, 9);
    // This cubic is still about 918 700 at its local minimum near r = 28.6, so it has one real
    // root and a complex pair; its shift is 100/7.
    QTest::newRow("large coefficients") << cubic(7, -300, 11, 1000003);
}

void TestRadicals::closedFormsAreTheRoots()
{
    QFETCH(QVector<Fraction>, polynomial);
    const ExactRoots exact = exactRoots(polynomial);
    QVERIFY(exact.available);
    // The members of a conjugate pair are separate entries, so a cubic gives three whatever the
    // kind of its roots.
    QCOMPARE(exact.roots.size(), 3);

    fmpz_poly_t p;
    fmpz_poly_init(p);
    fmpz_t numerator;
    fmpz_init(numerator);
    fmpz_t common;
    fmpz_init(common);
    fmpz_one(common);
    for (const Fraction &c : polynomial)
        fmpz_lcm(common, common, fmpq_denref(c.raw()));
    // For r^3 - 3r + 3/2 the common denominator is 2 and p becomes 2r^3 - 6r + 3, filled from the
    // constant 3 upwards.
    for (int k = 0; k < 4; ++k) {
        fmpz_divexact(numerator, common, fmpq_denref(polynomial.at(3 - k).raw()));
        fmpz_mul(numerator, numerator, fmpq_numref(polynomial.at(3 - k).raw()));
        fmpz_poly_set_coeff_fmpz(p, k, numerator);
    }
    acb_ptr certified = _acb_vec_init(3);
    // Arb's isolation needs a squarefree polynomial. The cubics of this table are irreducible over
    // the rationals and so have no repeated root.
    arb_fmpz_poly_complex_roots(certified, p, 0, precision);

    QVector<int> matched;
    acb_t z;
    acb_init(z);
    for (const ExactRoot &root : exact.roots) {
        // radicalValue tests for Cardano alone and treats any other shape as the cosine form, so a
        // root without a form has to be stopped before it gets there.
        QVERIFY(root.radical.shape != RadicalShape::None);
        radicalValue(z, root);
        int match = -1;
        for (int j = 0; j < 3; ++j) {
            if (acb_overlaps(z, certified + j))
                match = j;
        }
        QVERIFY2(match >= 0, qPrintable(exactRootForm(root, ExactForm::Report)));
        // Three roots matched to three different enclosures leave none out. Without this check a
        // form that gave one root twice would pass, each value being a true root.
        QVERIFY2(!matched.contains(match), qPrintable(exactRootForm(root, ExactForm::Report)));
        matched.append(match);
        // Both enclosures are tight: overlapping is being equal to far beyond 80 bits.
        QVERIFY(acb_rel_accuracy_bits(z) > 150);
    }
    acb_clear(z);
    // The length must be the one given to _acb_vec_init, since the entries are cleared one by one.
    _acb_vec_clear(certified, 3);
    fmpz_clear(numerator);
    fmpz_clear(common);
    fmpz_poly_clear(p);
}

void TestRadicals::forms_data()
{
    QTest::addColumn<QVector<Fraction>>("polynomial");
    QTest::addColumn<QStringList>("text");   // the roots' line, one entry per root or pair
    QTest::addColumn<QStringList>("latex");
    QTest::addColumn<QStringList>("cas");    // each root on its own
    // The expected strings are narrow literals with characters such as ∛, √, π and ±, so they are
    // decoded explicitly as UTF-8 before they meet a QString.
    const auto list = [](std::initializer_list<const char *> items) {
        QStringList result;
        for (const char *item : items)
            result.append(QString::fromUtf8(item));
        return result;
    };

    // Here p = 0 and q = -2, so q^2/4 = 1 and the two cubes are 1 + 1 = 2 and 1 - 1 = 0. One cube
    // root vanishes, and both the sum and the difference shorten to ∛2.
    QTest::newRow("cube root of 2")
        << cubic(1, 0, 0, -2) << list({"∛2", "-∛2/2 ± (√3/2)∛2 i"})
        << list({"\\sqrt[3]{2}",
                 "-\\frac{\\sqrt[3]{2}}{2} \\pm \\frac{\\sqrt{3}}{2}\\sqrt[3]{2}\\,i"})
        << list({"2^(1/3)", "-2^(1/3)/2+sqrt(3)/2*2^(1/3)*I", "-2^(1/3)/2-sqrt(3)/2*2^(1/3)*I"});
    // t^3 + t + 1: -q/2 = -1/2, q^2/4 + p^3/27 = 31/108, whose root is √93/18.
    QTest::newRow("Cardano with a surd inside")
        << cubic(1, 0, 1, 1)
        << list({"∛((-9+√93)/18)-∛((9+√93)/18)",
                 "-(∛((-9+√93)/18)-∛((9+√93)/18))/2 ± (√3/2)(∛((-9+√93)/18)+∛((9+√93)/18))i"})
        << list({"\\sqrt[3]{\\frac{-9+\\sqrt{93}}{18}}-\\sqrt[3]{\\frac{9+\\sqrt{93}}{18}}",
                 "-\\frac{\\sqrt[3]{\\frac{-9+\\sqrt{93}}{18}}-\\sqrt[3]{\\frac{9+\\sqrt{93}}{18}}}"
                 "{2} \\pm \\frac{\\sqrt{3}}{2}(\\sqrt[3]{\\frac{-9+\\sqrt{93}}{18}}"
                 "+\\sqrt[3]{\\frac{9+\\sqrt{93}}{18}})\\,i"})
        << list({"((-9+sqrt(93))/18)^(1/3)-((9+sqrt(93))/18)^(1/3)",
                 "-(((-9+sqrt(93))/18)^(1/3)-((9+sqrt(93))/18)^(1/3))/2"
                 "+sqrt(3)/2*(((-9+sqrt(93))/18)^(1/3)+((9+sqrt(93))/18)^(1/3))*I",
                 "-(((-9+sqrt(93))/18)^(1/3)-((9+sqrt(93))/18)^(1/3))/2"
                 "-sqrt(3)/2*(((-9+sqrt(93))/18)^(1/3)+((9+sqrt(93))/18)^(1/3))*I"});
    // 2cos(3θ) = -1 with r = 2cos θ: θ = 2π/9, 4π/9, 8π/9.
    QTest::newRow("three real roots, known angles")
        << cubic(1, 0, -3, 1) << list({"2cos(8π/9)", "2cos(4π/9)", "2cos(2π/9)"})
        << list({"2\\cos(\\frac{8\\pi}{9})", "2\\cos(\\frac{4\\pi}{9})",
                 "2\\cos(\\frac{2\\pi}{9})"})
        << list({"2*cos(8*pi/9)", "2*cos(4*pi/9)", "2*cos(2*pi/9)"});
    // r = 1 + t: t^3 - 3t + 1 again.
    QTest::newRow("shifted")
        << cubic(1, -3, 0, 3) << list({"1+2cos(8π/9)", "1+2cos(4π/9)", "1+2cos(2π/9)"})
        << list({"1+2\\cos(\\frac{8\\pi}{9})", "1+2\\cos(\\frac{4\\pi}{9})",
                 "1+2\\cos(\\frac{2\\pi}{9})"})
        << list({"1+2*cos(8*pi/9)", "1+2*cos(4*pi/9)", "1+2*cos(2*pi/9)"});
    // 2√3 cos θ with 3θ = 5π/6: θ = 5π/18, 5π/18 - 2π/3 = -7π/18, 5π/18 - 4π/3 = -19π/18.
    QTest::newRow("whole surd amplitude")
        << cubic(1, 0, -9, 9) << list({"2√3 cos(17π/18)", "2√3 cos(7π/18)", "2√3 cos(5π/18)"})
        << list({"2\\sqrt{3}\\cos(\\frac{17\\pi}{18})", "2\\sqrt{3}\\cos(\\frac{7\\pi}{18})",
                 "2\\sqrt{3}\\cos(\\frac{5\\pi}{18})"})
        << list({"2*sqrt(3)*cos(17*pi/18)", "2*sqrt(3)*cos(7*pi/18)",
                 "2*sqrt(3)*cos(5*pi/18)"});
    // p = -7, q = 7: 2√(7/3) = 2√21/3, c = (3·7/(2·-7))√(3/7) = -3√21/14.
    QTest::newRow("arccos of a surd")
        << cubic(1, 0, -7, 7)
        << list({"(2√21/3)cos((1/3)arccos(-3√21/14)+2π/3)",
                 "(2√21/3)cos((1/3)arccos(-3√21/14)-2π/3)",
                 "(2√21/3)cos((1/3)arccos(-3√21/14))"})
        << list({"\\frac{2\\sqrt{21}}{3}\\cos(\\frac{1}{3}\\arccos(-\\frac{3\\sqrt{21}}{14})"
                 "+\\frac{2\\pi}{3})",
                 "\\frac{2\\sqrt{21}}{3}\\cos(\\frac{1}{3}\\arccos(-\\frac{3\\sqrt{21}}{14})"
                 "-\\frac{2\\pi}{3})",
                 "\\frac{2\\sqrt{21}}{3}\\cos(\\frac{1}{3}\\arccos(-\\frac{3\\sqrt{21}}{14}))"})
        << list({"2*sqrt(21)/3*cos(acos(-3*sqrt(21)/14)/3+2*pi/3)",
                 "2*sqrt(21)/3*cos(acos(-3*sqrt(21)/14)/3-2*pi/3)",
                 "2*sqrt(21)/3*cos(acos(-3*sqrt(21)/14)/3)"});
}

// Compares wording only; the polynomials of its table are also rows of closedFormsAreTheRoots,
// which checks their values. A new row is best added to both.
void TestRadicals::forms()
{
    compareRootForms();
}

void TestRadicals::quarticClosedFormsAreTheRoots_data()
{
    QTest::addColumn<QVector<Fraction>>("polynomial");
    QTest::addColumn<RadicalShape>("shape");
    const RadicalShape even = RadicalShape::Biquadratic;

    // ±√(5 ± 2√6) = ±√2 ± √3.
    QTest::newRow("r^4 - 10r^2 + 1, denested") << quartic(1, 0, -10, 0, 1) << even;
    // Here r^2 = ±i, off the real axis, so the four roots form two conjugate pairs with real and
    // imaginary parts of equal size.
    QTest::newRow("r^4 + 1, pairs of whole roots") << quartic(1, 0, 0, 0, 1) << even;
    // √(3 ± √5) = (√10 ± √2)/2.
    QTest::newRow("r^4 - 6r^2 + 4, denested into halves") << quartic(1, 0, -6, 0, 4) << even;
    // r^2 = -1 ± √2 i has modulus √3, so the squares of the parts, (√3 ∓ 1)/2, are surds
    // themselves and the root signs nest.
    QTest::newRow("r^4 + 2r^2 + 3, nested pairs") << quartic(1, 0, 2, 0, 3) << even;
    // r^2 = -3 ± √5 is about -0.76 or -5.24, negative both times, so the roots lie on the
    // imaginary axis.
    QTest::newRow("r^4 + 6r^2 + 4, imaginary roots") << quartic(1, 0, 6, 0, 4) << even;
    // r^2 = 1 ± √2 is about 2.41 or -0.41: one real pair of opposite signs and one imaginary pair.
    QTest::newRow("r^4 - 2r^2 - 1, real and imaginary") << quartic(1, 0, -2, 0, -1) << even;
    QTest::newRow("r^4 - r^2 + 1, twelfth roots of unity") << quartic(1, 0, -1, 0, 1) << even;
    // The leading 2 has to be divided out: r^2 = (1 ± √3)/2, about 1.37 or -0.37.
    QTest::newRow("2r^4 - 2r^2 - 1, not monic") << quartic(2, 0, -2, 0, -1) << even;
    // (r - 1)^4 - 10(r - 1)^2 + 1.
    QTest::newRow("shifted by 1") << quartic(1, -4, -4, 16, -8) << even;
    // (r + 1/2)^4 + 2(r + 1/2)^2 + 3, times 16.
    QTest::newRow("shifted by -1/2, nested pairs") << quartic(16, 32, 56, 40, 57) << even;
    // (t² + α)² - k(t - β)² has the factors t² ∓ √k t + α ± β√k over Q(√k), and Ferrari's
    // resolvent the root m = k/2. α = 1, β = 1, k = 2: one real pair and one complex pair.
    const RadicalShape ferrari = RadicalShape::Ferrari;
    // The discriminants k - 4(α ± β√k) of the two factors decide between real and complex roots.
    // Here they are about 3.66 and -7.66; with α = -2 they are 4.34 and 15.66, both positive.
    QTest::newRow("Ferrari, r^4 + 4r - 1") << quartic(1, 0, 0, 4, -1) << ferrari;
    // α = 2, β = 1, k = 3: m = 3/2.
    QTest::newRow("Ferrari, r^4 + r^2 + 6r + 1") << quartic(1, 0, 1, 6, 1) << ferrari;
    // α = -2, β = 1, k = 2: four real roots.
    QTest::newRow("Ferrari, r^4 - 6r^2 + 4r + 2") << quartic(1, 0, -6, 4, 2) << ferrari;
    // r^4 + 4r - 1 at r - 1.
    QTest::newRow("Ferrari, shifted by 1") << quartic(1, -4, 6, 0, -4) << ferrari;
}

void TestRadicals::quarticClosedFormsAreTheRoots()
{
    QFETCH(QVector<Fraction>, polynomial);
    QFETCH(RadicalShape, shape);
    const ExactRoots exact = exactRoots(polynomial);
    QVERIFY(exact.available);
    QCOMPARE(exact.roots.size(), 4);
    fmpz_poly_t p;
    fmpz_poly_init(p);
    integerPolynomial(p, polynomial);
    // A repeated root could never be separated from its twin, so this is settled before Arb is
    // asked to isolate the roots.
    QVERIFY(fmpz_poly_is_squarefree(p));
    acb_ptr certified = _acb_vec_init(4);
    arb_fmpz_poly_complex_roots(certified, p, 0, precision);

    QVector<int> matched;
    acb_t z;
    acb_init(z);
    arb_t shift;
    arb_init(shift);
    for (const ExactRoot &root : exact.roots) {
        const RadicalForm &form = root.radical;
        // The method is checked along with the value, so a quartic solved by a route other than
        // the row names fails even if its roots are right.
        QCOMPARE(form.shape, shape);
        setPart(acb_realref(z), form.realPart);
        // The center is a surd where the cubic's shift is a fraction: the roots of Ferrari's
        // factor t² ∓ √k t + ... lie around ±√k/2. It belongs to the real part only.
        setSurd(shift, form.center);
        arb_add(acb_realref(z), acb_realref(z), shift, precision);
        setPart(acb_imagref(z), form.imaginaryPart);
        // root.sign chooses the member of the pair, after setPart has applied the part's own sign.
        if (root.sign < 0)
            arb_neg(acb_imagref(z), acb_imagref(z));
        int match = -1;
        for (int j = 0; j < 4; ++j) {
            if (acb_overlaps(z, certified + j))
                match = j;
        }
        QVERIFY2(match >= 0, qPrintable(exactRootForm(root, ExactForm::Report)));
        QVERIFY2(!matched.contains(match), qPrintable(exactRootForm(root, ExactForm::Report)));
        matched.append(match);
        // Both enclosures are tight: overlapping is being equal to far beyond 80 bits.
        QVERIFY(acb_rel_accuracy_bits(z) > 150);
    }
    arb_clear(shift);
    acb_clear(z);
    _acb_vec_clear(certified, 4);
    fmpz_poly_clear(p);
}

void TestRadicals::quarticForms_data()
{
    QTest::addColumn<QVector<Fraction>>("polynomial");
    QTest::addColumn<QStringList>("text");   // the roots' line, one entry per root or pair
    QTest::addColumn<QStringList>("latex");
    QTest::addColumn<QStringList>("cas");    // each root on its own
    const auto list = [](std::initializer_list<const char *> items) {
        QStringList result;
        for (const char *item : items)
            result.append(QString::fromUtf8(item));
        return result;
    };

    // (√2 + √3)² = 5 + 2√6, (√3 - √2)² = 5 - 2√6.
    QTest::newRow("denested")
        << quartic(1, 0, -10, 0, 1) << list({"-√2-√3", "√2-√3", "√3-√2", "√2+√3"})
        << list({"-\\sqrt{2}-\\sqrt{3}", "\\sqrt{2}-\\sqrt{3}", "\\sqrt{3}-\\sqrt{2}",
                 "\\sqrt{2}+\\sqrt{3}"})
        << list({"-sqrt(2)-sqrt(3)", "sqrt(2)-sqrt(3)", "sqrt(3)-sqrt(2)", "sqrt(2)+sqrt(3)"});
    // With a rational number in front the surds keep their order, 1-√2+√3. Without one, a positive
    // surd leads where there is one, so the same root unshifted reads √3-√2.
    QTest::newRow("shifted")
        << quartic(1, -4, -4, 16, -8) << list({"1-√2-√3", "1+√2-√3", "1-√2+√3", "1+√2+√3"})
        << list({"1-\\sqrt{2}-\\sqrt{3}", "1+\\sqrt{2}-\\sqrt{3}", "1-\\sqrt{2}+\\sqrt{3}",
                 "1+\\sqrt{2}+\\sqrt{3}"})
        << list({"1-sqrt(2)-sqrt(3)", "1+sqrt(2)-sqrt(3)", "1-sqrt(2)+sqrt(3)",
                 "1+sqrt(2)+sqrt(3)"});
    // r² = ±i: x = y = √(1/2).
    QTest::newRow("r^4 + 1")
        << quartic(1, 0, 0, 0, 1) << list({"-√2/2 ± (√2/2)i", "√2/2 ± (√2/2)i"})
        << list({"-\\frac{\\sqrt{2}}{2} \\pm \\frac{\\sqrt{2}}{2}\\,i",
                 "\\frac{\\sqrt{2}}{2} \\pm \\frac{\\sqrt{2}}{2}\\,i"})
        << list({"-sqrt(2)/2+sqrt(2)/2*I", "-sqrt(2)/2-sqrt(2)/2*I", "sqrt(2)/2+sqrt(2)/2*I",
                 "sqrt(2)/2-sqrt(2)/2*I"});
    // x² = (1 + 1/2)/2 = 3/4, y² = (1 - 1/2)/2 = 1/4.
    QTest::newRow("rational imaginary part")
        << quartic(1, 0, -1, 0, 1) << list({"-√3/2 ± (1/2)i", "√3/2 ± (1/2)i"})
        << list({"-\\frac{\\sqrt{3}}{2} \\pm \\frac{1}{2}\\,i",
                 "\\frac{\\sqrt{3}}{2} \\pm \\frac{1}{2}\\,i"})
        << list({"-sqrt(3)/2+1/2*I", "-sqrt(3)/2-1/2*I", "sqrt(3)/2+1/2*I",
                 "sqrt(3)/2-1/2*I"});
    // r² = 1 ± √2: 1 - 2 = -1 is no square, so nothing denests.
    QTest::newRow("nested, real and imaginary")
        << quartic(1, 0, -2, 0, -1) << list({"-√(1+√2)", "√(1+√2)", "±√(-1+√2)i"})
        << list({"-\\sqrt{1+\\sqrt{2}}", "\\sqrt{1+\\sqrt{2}}", "\\pm \\sqrt{-1+\\sqrt{2}}\\,i"})
        << list({"-sqrt(1+sqrt(2))", "sqrt(1+sqrt(2))", "sqrt(-1+sqrt(2))*I",
                 "-sqrt(-1+sqrt(2))*I"});
    // r² = -3 ± √5: the imaginary parts √(3 ∓ √5) = (√10 ∓ √2)/2.
    QTest::newRow("imaginary, denested")
        << quartic(1, 0, 6, 0, 4) << list({"±((√10-√2)/2)i", "±((√2+√10)/2)i"})
        << list({"\\pm \\frac{\\sqrt{10}-\\sqrt{2}}{2}\\,i",
                 "\\pm \\frac{\\sqrt{2}+\\sqrt{10}}{2}\\,i"})
        << list({"(sqrt(10)-sqrt(2))/2*I", "-(sqrt(10)-sqrt(2))/2*I",
                 "(sqrt(2)+sqrt(10))/2*I", "-(sqrt(2)+sqrt(10))/2*I"});
    // t² + √2 t + 1 - √2 and t² - √2 t + 1 + √2: t = -√2/2 ± √((-1+2√2)/2) and
    // √2/2 ± √((1+2√2)/2) i.
    QTest::newRow("Ferrari")
        << quartic(1, 0, 0, 4, -1)
        << list({"-√2/2-√((-1+2√2)/2)", "-√2/2+√((-1+2√2)/2)", "√2/2 ± √((1+2√2)/2)i"})
        << list({"-\\frac{\\sqrt{2}}{2}-\\sqrt{\\frac{-1+2\\sqrt{2}}{2}}",
                 "-\\frac{\\sqrt{2}}{2}+\\sqrt{\\frac{-1+2\\sqrt{2}}{2}}",
                 "\\frac{\\sqrt{2}}{2} \\pm \\sqrt{\\frac{1+2\\sqrt{2}}{2}}\\,i"})
        << list({"-sqrt(2)/2-sqrt((-1+2*sqrt(2))/2)", "-sqrt(2)/2+sqrt((-1+2*sqrt(2))/2)",
                 "sqrt(2)/2+sqrt((1+2*sqrt(2))/2)*I", "sqrt(2)/2-sqrt((1+2*sqrt(2))/2)*I"});
    // Over Q(√3): t = -√3/2 ± √((-5+4√3)/4) and √3/2 ± √((5+4√3)/4) i, the square 4 of the
    // denominators taken out of the roots.
    QTest::newRow("Ferrari, a square denominator")
        << quartic(1, 0, 1, 6, 1)
        << list({"-√3/2-√(-5+4√3)/2", "-√3/2+√(-5+4√3)/2", "√3/2 ± (√(5+4√3)/2)i"})
        << list({"-\\frac{\\sqrt{3}}{2}-\\frac{\\sqrt{-5+4\\sqrt{3}}}{2}",
                 "-\\frac{\\sqrt{3}}{2}+\\frac{\\sqrt{-5+4\\sqrt{3}}}{2}",
                 "\\frac{\\sqrt{3}}{2} \\pm \\frac{\\sqrt{5+4\\sqrt{3}}}{2}\\,i"})
        << list({"-sqrt(3)/2-sqrt(-5+4*sqrt(3))/2", "-sqrt(3)/2+sqrt(-5+4*sqrt(3))/2",
                 "sqrt(3)/2+sqrt(5+4*sqrt(3))/2*I", "sqrt(3)/2-sqrt(5+4*sqrt(3))/2*I"});
    // x² = (√3 - 1)/2, y² = (√3 + 1)/2.
    QTest::newRow("nested pairs")
        << quartic(1, 0, 2, 0, 3)
        << list({"-√((-1+√3)/2) ± √((1+√3)/2)i", "√((-1+√3)/2) ± √((1+√3)/2)i"})
        << list({"-\\sqrt{\\frac{-1+\\sqrt{3}}{2}} \\pm \\sqrt{\\frac{1+\\sqrt{3}}{2}}\\,i",
                 "\\sqrt{\\frac{-1+\\sqrt{3}}{2}} \\pm \\sqrt{\\frac{1+\\sqrt{3}}{2}}\\,i"})
        << list({"-sqrt((-1+sqrt(3))/2)+sqrt((1+sqrt(3))/2)*I",
                 "-sqrt((-1+sqrt(3))/2)-sqrt((1+sqrt(3))/2)*I",
                 "sqrt((-1+sqrt(3))/2)+sqrt((1+sqrt(3))/2)*I",
                 "sqrt((-1+sqrt(3))/2)-sqrt((1+sqrt(3))/2)*I"});
}

// Checks wording alone, as forms does for cubics; the values of these quartics are covered by rows
// of quarticClosedFormsAreTheRoots.
void TestRadicals::quarticForms()
{
    compareRootForms();
}

void TestRadicals::otherQuarticsHaveNoForm()
{
    // r^4 + r + 1 has an odd part that no shift removes, and its resolvent 8m^3 - 8m - 1 has no
    // rational root: its roots stay certified decimals.
    const ExactRoots exact = exactRoots(quartic(1, 0, 0, 1, 1));
    // Roots are available even without a radical form, so callers must look at the shape of each
    // root and not at this flag to know whether radicals can be written.
    QVERIFY(exact.available);
    for (const ExactRoot &root : exact.roots) {
        QCOMPARE(root.radical.shape, RadicalShape::None);
        // Only the opening words of the fallback are fixed here; the remainder can change without
        // breaking the test.
        QVERIFY(exactRootForm(root, ExactForm::Report).startsWith(QStringLiteral("a root of")));
    }
}

// No application object is created, as nothing here needs an event loop. The .moc include after it
// is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestRadicals)
#include "tst_radicals.moc"
