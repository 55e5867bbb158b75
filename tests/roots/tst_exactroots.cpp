/*
 * Checks the exact side of root finding, from decimal text to printed formula. Texts are read into
 * fractions without rounding, and exactRoots turns a polynomial of such fractions into roots that
 * carry a numeric value, a multiplicity and a form for the report and for LaTeX. The tests follow
 * that path: reading, conversion to long double, roots with their written forms, zeros that must
 * be exact, multiplicity of a given point, and the size limit beyond which no exact answer is
 * given. Expected forms are compared as text, so their spelling and order count.
 */
#include "roots/exactroots.h"
#include "roots/exacttext.h"

#include <QStringList>
#include <QTest>

#include <cmath>
#include <complex>
#include <cstdlib>

// Polynomials as the decimal texts of their coefficients, highest power first.
using Decimals = QStringList;

class TestExactRoots : public QObject
{
    Q_OBJECT

private slots:
    void decimalsReadExactly_data();
    void decimalsReadExactly();
    void nearestExtendedValue_data();
    void nearestExtendedValue();
    void rootsByFactorization_data();
    void rootsByFactorization();
    void zeroAndImaginaryRootsAreExact();
    void multiplicityDecidedExactly_data();
    void multiplicityDecidedExactly();
    void longCoefficientsStayBounded();
};

namespace {

// Reads the coefficients of a test row in the order given. A text that cannot be read is a mistake
// in the row itself, so it ends the program through qFatal; QVERIFY is no choice here, because it
// leaves with a plain return and this function has to return a value.
QVector<Fraction> fractions(const Decimals &texts)
{
    QVector<Fraction> result;
    for (const QString &text : texts) {
        Fraction f;
        if (!Fraction::fromDecimal(text, &f))
            qFatal("not a decimal in a test row");
        result.append(f);
    }
    return result;
}

// The polynomial at z in long double complex arithmetic, against the size of its terms.
long double relativeValue(const QVector<Fraction> &coefficients, std::complex<long double> z)
{
    // Horner's scheme runs twice side by side: once on the coefficients, and once on their
    // absolute values at |z|, which adds up the sizes of the terms. The quotient therefore says
    // how much of the terms failed to cancel, whatever the scale of the polynomial.
    std::complex<long double> value = 0.0L;
    long double size = 0.0L;
    for (const Fraction &c : coefficients) {
        value = value * z + c.toLongDouble();
        size = size * std::abs(z) + fabsl(c.toLongDouble());
    }
    // The size is 0 when no term contributes, as for the root 0 of r^3 + r, where the constant
    // term is 0 too. Dividing would give NaN, and NaN < 1e-17 is false, so a correct root would
    // fail.
    return size > 0.0L ? std::abs(value) / size : std::abs(value);
}

} // namespace

void TestExactRoots::decimalsReadExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("fraction");

    // 2.5e-3 is 25/10000, and the text has to show it in lowest terms, 1/400.
    QTest::newRow("exponent") << QStringLiteral("2.5e-3") << true << QStringLiteral("1/400");
    QTest::newRow("negative decimal") << QStringLiteral("-0.12") << true << QStringLiteral("-3/25");
    QTest::newRow("plus sign") << QStringLiteral("+7") << true << QStringLiteral("7");
    QTest::newRow("leading point") << QStringLiteral(".5") << true << QStringLiteral("1/2");
    QTest::newRow("trailing point") << QStringLiteral("3.") << true << QStringLiteral("3");
    // 1.5 * 100 is whole, and a whole number is written without a denominator.
    QTest::newRow("capital exponent") << QStringLiteral("1.5E2") << true << QStringLiteral("150");
    // The nearest double to this value is 1, so a reader that went through double would lose the
    // last digit. The numerator ends in 1 and shares no factor with the power of ten, so nothing
    // cancels.
    QTest::newRow("more digits than a double")
        << QStringLiteral("1.0000000000000001") << true << QStringLiteral("10000000000000001/10000000000000000");
    QTest::newRow("blanks around") << QStringLiteral(" 4 ") << true << QStringLiteral("4");
    // From here on the texts must be refused. Their fraction column stays empty because
    // decimalsReadExactly() does not look at it when read is false.
    QTest::newRow("empty") << QStringLiteral("") << false << QStringLiteral("");
    QTest::newRow("exponent alone") << QStringLiteral("e5") << false << QStringLiteral("");
    QTest::newRow("exponent without digits") << QStringLiteral("1e") << false << QStringLiteral("");
    QTest::newRow("two points") << QStringLiteral("1.2.3") << false << QStringLiteral("");
    QTest::newRow("letters") << QStringLiteral("abc") << false << QStringLiteral("");
    // Well formed, but refused for its size: read exactly it would be an integer of 100000 digits.
    QTest::newRow("exponent beyond the bound") << QStringLiteral("1e99999") << false << QStringLiteral("");
}

void TestExactRoots::decimalsReadExactly()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(QString, fraction);
    Fraction f;
    QCOMPARE(Fraction::fromDecimal(text, &f), read);
    if (read)
        QCOMPARE(f.text(), fraction);
}

void TestExactRoots::nearestExtendedValue_data()
{
    QTest::addColumn<QString>("text");
    // glibc's strtold rounds correctly to the nearest 80-bit value: the independent reference.
    QTest::newRow("0.1") << QStringLiteral("0.1");
    QTest::newRow("-2.9") << QStringLiteral("-2.9");
    QTest::newRow("1e-300") << QStringLiteral("1e-300");
    QTest::newRow("many digits") << QStringLiteral("123456789.123456789123456789");
    // 2^53 + 1 lies halfway between two neighbouring doubles but fits the 64-bit significand of
    // the 80-bit format, so a detour through double would lose the final 1.
    QTest::newRow("tie region") << QStringLiteral("9007199254740993");
    QTest::newRow("large") << QStringLiteral("7.3e250");
}

void TestExactRoots::nearestExtendedValue()
{
    QFETCH(QString, text);
    Fraction f;
    QVERIFY(Fraction::fromDecimal(text, &f));
    // The temporary byte array lives until the end of this full expression, so the pointer is
    // valid for the call; it must not be stored for later use.
    const long double expected = strtold(text.toLatin1().constData(), nullptr);
    QCOMPARE(f.toLongDouble(), expected);
    // Thirds and sevenths have no finite decimal text for strtold to read. The reference here is
    // one hardware division of two exact operands, which rounds to the nearest value as well.
    // These two lines do not depend on the row.
    QCOMPARE((Fraction(1) / Fraction(3)).toLongDouble(), 1.0L / 3.0L);
    QCOMPARE((Fraction(-2) / Fraction(7)).toLongDouble(), -2.0L / 7.0L);
}

void TestExactRoots::rootsByFactorization_data()
{
    QTest::addColumn<Decimals>("coefficients");
    // In these rows the real roots come first and the complex pairs after them, each group by
    // rising real part; a pair joined by ± takes one entry.
    QTest::addColumn<QStringList>("forms");     // each distinct root or pair, "@m" multiplicity
    QTest::addColumn<QStringList>("latex");

    // (r + 2)(r + 1): the roots are rational, so they stand as separate entries rather than as a ±
    // pair.
    QTest::newRow("rational") << Decimals{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2")} << QStringList{QStringLiteral("-2"), QStringLiteral("-1")}
                              << QStringList{QStringLiteral("-2"), QStringLiteral("-1")};
    QTest::newRow("golden ratio") << Decimals{QStringLiteral("1"), QStringLiteral("-1"), QStringLiteral("-1")} << QStringList{QStringLiteral("(1 ± √5)/2")}
                                  << QStringList{QStringLiteral("\\frac{1 \\pm \\sqrt{5}}{2}")};
    // The discriminant is 4 - 20 = -16, so the roots are (-2 ± 4i)/2, and the common factor 2 has
    // to be cancelled before printing.
    QTest::newRow("complex pair") << Decimals{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")} << QStringList{QStringLiteral("-1 ± 2i")}
                                  << QStringList{QStringLiteral("-1 \\pm 2i")};
    QTest::newRow("complex pair with a surd")
        << Decimals{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")} << QStringList{QStringLiteral("(-1 ± √3 i)/2")}
        << QStringList{QStringLiteral("\\frac{-1 \\pm \\sqrt{3}\\,i}{2}")};
    // r^2 = 12 = 4 * 3, so the factor 2 moves out of the root and √12 must not appear.
    QTest::newRow("square taken out") << Decimals{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-12")} << QStringList{QStringLiteral("±2√3")}
                                      << QStringList{QStringLiteral("\\pm 2\\sqrt{3}")};
    QTest::newRow("zero and imaginary") << Decimals{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}
                                        << QStringList{QStringLiteral("0"), QStringLiteral("±i")} << QStringList{QStringLiteral("0"), QStringLiteral("\\pm i")};
    // (r - 1)^2 (r + 2). The double root is listed once; the "@2" is added by the test, not by the
    // printed form.
    QTest::newRow("double root") << Decimals{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-3"), QStringLiteral("2")}
                                 << QStringList{QStringLiteral("-2"), QStringLiteral("1@2")} << QStringList{QStringLiteral("-2"), QStringLiteral("1@2")};
    // After the factor r, r^2 - 0.12r + 0.0052 gives 0.06 ± √(0.0036 - 0.0052) = 0.06 ± 0.04i,
    // that is (3 ± 2i)/50 over one common denominator.
    QTest::newRow("decimal coefficients")
        << Decimals{QStringLiteral("1"), QStringLiteral("-0.12"), QStringLiteral("0.0052"), QStringLiteral("0")} << QStringList{QStringLiteral("0"), QStringLiteral("(3 ± 2i)/50")}
        << QStringList{QStringLiteral("0"), QStringLiteral("\\frac{3 \\pm 2i}{50}")};
    QTest::newRow("fraction root") << Decimals{QStringLiteral("4"), QStringLiteral("-1")} << QStringList{QStringLiteral("1/4")}
                                   << QStringList{QStringLiteral("\\frac{1}{4}")};
    // (r^2 + r + 1)(r^3 - r^2 + 1): the cubic has no rational factor. r = 1/3 + t with
    // t^3 - t/3 + 25/27: -q/2 = -25/54, q^2/4 + p^3/27 = 23/108, whose root is √69/18.
    const QString u = QStringLiteral("∛((25-3√69)/54)");
    // √69/18 = 3√69/54, so the two radicands of the formula are -(25 ∓ 3√69)/54. As 3√69 is about
    // 24.92, both brackets are positive and the minus sign is taken out of the cube root: the real
    // root is 1/3 - u - v, about -0.755.
    const QString v = QStringLiteral("∛((25+3√69)/54)");
    const QString lu = QStringLiteral("\\sqrt[3]{\\frac{25-3\\sqrt{69}}{54}}");
    const QString lv = QStringLiteral("\\sqrt[3]{\\frac{25+3\\sqrt{69}}{54}}");
    QTest::newRow("cubic in radicals beside a quadratic")
        << Decimals{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1")}
        << QStringList{QStringLiteral("1/3-") + u + QLatin1Char('-') + v, QStringLiteral("(-1 ± √3 i)/2"),
                       QStringLiteral("1/3-(-") + u + QLatin1Char('-') + v + QStringLiteral(")/2 ± (√3/2)(-") + u
                           + QLatin1Char('+') + v + QStringLiteral(")i")}
        << QStringList{QStringLiteral("\\frac{1}{3}-") + lu + QLatin1Char('-') + lv,
                       QStringLiteral("\\frac{-1 \\pm \\sqrt{3}\\,i}{2}"),
                       QStringLiteral("\\frac{1}{3}-\\frac{-") + lu + QLatin1Char('-') + lv
                           + QStringLiteral("}{2} \\pm \\frac{\\sqrt{3}}{2}(-") + lu + QLatin1Char('+') + lv
                           + QStringLiteral(")\\,i")};
    // r^5 - r - 1 is irreducible and has no radicals: its roots are known by their enclosures,
    // 1.1673039783, -0.7648844336 ± 0.3524715460i and 0.1812324445 ± 1.0839541013i.
    QTest::newRow("degree five")
        << Decimals{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("-1")}
        << QStringList{QStringLiteral("a root of r<sup>5</sup>-r-1, r ≈ 1.167304"),
                       QStringLiteral("a root of r<sup>5</sup>-r-1, r ≈ -0.764884 ± 0.352472i"),
                       QStringLiteral("a root of r<sup>5</sup>-r-1, r ≈ 0.181232 ± 1.083954i")}
        << QStringList{QStringLiteral("\\text{a root of } r^{5}-r-1, r \\approx 1.167304"),
                       QStringLiteral("\\text{a root of } r^{5}-r-1, r \\approx -0.764884 \\pm 0.352472i"),
                       QStringLiteral("\\text{a root of } r^{5}-r-1, r \\approx 0.181232 \\pm 1.083954i")};
}

// Solves one row and checks it twice: by value, putting every root back into the polynomial, and
// by spelling, collecting the forms for the report and for LaTeX.
void TestExactRoots::rootsByFactorization()
{
    QFETCH(Decimals, coefficients);
    QFETCH(QStringList, forms);
    QFETCH(QStringList, latex);
    const QVector<Fraction> polynomial = fractions(coefficients);
    const ExactRoots exact = exactRoots(polynomial);
    // This must come first: an unavailable result has no roots to speak for, and the reason for it
    // is tested in longCoefficientsStayBounded().
    QVERIFY(exact.available);
    // The count has to equal the degree, so it includes multiplicity: r^3 - 3r + 2 gives 3
    // although its list holds two entries.
    QCOMPARE(exact.count(), polynomial.size() - 1);
    QStringList written, writtenLatex;
    for (const ExactRoot &root : exact.roots) {
        // Each value solves the polynomial to the rounding of its 80 bits.
        QVERIFY2(relativeValue(polynomial, {root.re, root.im}) < 1e-17L,
                 qPrintable(exactRootForm(root, ExactForm::Report)));
        // The pair form writes both partners at once, so the one with the negative sign is left
        // out here; otherwise -1 ± 2i would be listed twice. The skip stands after the value
        // check, so the second partner's number is still tested.
        if (root.sign < 0)
            continue;
        const QString m = root.multiplicity > 1 ? QStringLiteral("@%1").arg(root.multiplicity)
                                                : QString();
        written.append(exactRootPairForm(root, ExactForm::Report) + m);
        writtenLatex.append(exactRootPairForm(root, ExactForm::Latex) + m);
    }
    QCOMPARE(written, forms);
    QCOMPARE(writtenLatex, latex);
}

void TestExactRoots::zeroAndImaginaryRootsAreExact()
{
    // r^4 + 3r^2 + 1 is irreducible; its roots are ±i(√5 ± 1)/2, on the imaginary axis.
    const ExactRoots even = exactRoots(fractions({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("1")}));
    QVERIFY(even.available);
    QCOMPARE(even.roots.size(), 4);
    // The order of the four roots is not assumed. Sorted, their moduli are about 0.618, 0.618,
    // 1.618 and 1.618, so the first and the last stand for the two different sizes.
    QList<long double> moduli;
    for (const ExactRoot &root : even.roots) {
        QCOMPARE(root.re, 0.0L);
        moduli.append(fabsl(root.im));
    }
    std::sort(moduli.begin(), moduli.end());
    QVERIFY(fabsl(moduli.first() - (sqrtl(5.0L) - 1.0L) / 2.0L) < 1e-18L);
    QVERIFY(fabsl(moduli.last() - (sqrtl(5.0L) + 1.0L) / 2.0L) < 1e-18L);

    // r^3 + r: the zero root is exactly 0, the pair exactly imaginary; y{3}+y{1} once showed
    // e^(0x) and -0.000000 from roots of 1e-19.
    const ExactRoots cubic = exactRoots(fractions({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}));
    // Checked before the indexed access below, which needs three entries.
    QCOMPARE(cubic.roots.size(), 3);
    for (const ExactRoot &root : cubic.roots)
        QCOMPARE(root.re, 0.0L);
    QCOMPARE(cubic.roots.at(0).im, 0.0L);
    QCOMPARE(fabsl(cubic.roots.at(1).im), 1.0L);
    // Which partner comes first is left open; the two just have to be exact opposites.
    QCOMPARE(cubic.roots.at(1).im, -cubic.roots.at(2).im);
}

void TestExactRoots::multiplicityDecidedExactly_data()
{
    QTest::addColumn<Decimals>("coefficients");
    // The point to test is re + im * i. Its parts are decimal texts, as the coefficients are, so
    // that -2.9 goes in as -29/10 and not as the nearest binary value.
    QTest::addColumn<QString>("re");
    QTest::addColumn<QString>("im");
    QTest::addColumn<int>("multiplicity");

    // (r + 2.9)(r + 2.8)^2, whose closed-form roots once missed the resonance at -2.9.
    const Decimals cubic{QStringLiteral("1"), QStringLiteral("8.5"), QStringLiteral("24.08"),
                         QStringLiteral("22.736")};
    QTest::newRow("simple root") << cubic << QStringLiteral("-2.9") << QStringLiteral("0") << 1;
    QTest::newRow("double root") << cubic << QStringLiteral("-2.8") << QStringLiteral("0") << 2;
    // Off by 1e-10 from the simple root, where the slope is (-0.1)^2 = 0.01, so the cubic is only
    // about -1e-12 there. A numeric tolerance could take it for a root; the exact answer is 0.
    QTest::newRow("near miss") << cubic << QStringLiteral("-2.9000000001") << QStringLiteral("0") << 0;
    QTest::newRow("imaginary") << Decimals{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("4")} << QStringLiteral("0") << QStringLiteral("2") << 1;
    // (r^2 + 1)^2, so i counts twice, as does its conjugate.
    QTest::newRow("double pair") << Decimals{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("1")} << QStringLiteral("0") << QStringLiteral("1") << 2;
    QTest::newRow("conjugate is a root too") << Decimals{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")} << QStringLiteral("-1") << QStringLiteral("-2") << 1;
    // At -1 + i the value is -2i + (-2 + 2i) + 5 = 3. The real part agrees with that of the true
    // roots -1 ± 2i, so this row fails if the imaginary part is ignored.
    QTest::newRow("not a root") << Decimals{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")} << QStringLiteral("-1") << QStringLiteral("1") << 0;
}

void TestExactRoots::multiplicityDecidedExactly()
{
    QFETCH(Decimals, coefficients);
    QFETCH(QString, re);
    QFETCH(QString, im);
    QFETCH(int, multiplicity);
    // One-element lists send the two parts through the same reader as the coefficients, so no
    // rounding enters on either side.
    QCOMPARE(exactMultiplicity(fractions(coefficients), fractions({re}).first(),
                               fractions({im}).first()),
             multiplicity);
}

void TestExactRoots::longCoefficientsStayBounded()
{
    // 300 digits factor at once; 1e-300 is read exactly; a coefficient beyond the bound gives
    // the numeric roots their say, with a reason.
    const QString digits(300, QLatin1Char('7'));
    // The middle coefficient is about 7.8e299 and the last 1e-300, so the roots lie some 900
    // decades apart, far more than a floating-point discriminant could keep apart.
    const ExactRoots big = exactRoots(fractions({QStringLiteral("1"), digits, QStringLiteral("1e-300")}));
    QVERIFY(big.available);
    QCOMPARE(big.count(), 2);
    QVector<Fraction> huge = fractions({QStringLiteral("1"), QStringLiteral("1")});
    Fraction power;
    // The reader still accepts this exponent, unlike 1e99999 above, so the refusal tested below
    // comes from exactRoots and not from reading the text.
    QVERIFY(Fraction::fromDecimal(QStringLiteral("1e3999"), &power));
    // The polynomial is now r + 1e3999. Being linear it needs no factoring, so the length of the
    // coefficient is what makes it unavailable.
    huge[1] = power;
    const ExactRoots tooLong = exactRoots(huge);
    // A caller has to look at available before using the roots; when it is false, reason must hold
    // a text to show.
    QVERIFY(!tooLong.available);
    QVERIFY(!tooLong.reason.isEmpty());
}

// No application object is created, as these tests work on plain values and strings and need no
// event loop. The moc output is included below because the Q_OBJECT class is defined in a source
// file rather than a header.
QTEST_APPLESS_MAIN(TestExactRoots)
#include "tst_exactroots.moc"
