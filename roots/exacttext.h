#pragma once

#include "equation/exactroot.h"
#include "equation/surd.h"

#include <QChar>
#include <QString>
#include <QVector>

// The three ways an exact number is written: as the report writes it (√, ±, superscripts in
// the report's markup), as LaTeX, and as a form other mathematics programs read as it is
// (explicit * and ^, sqrt(), I for the imaginary unit).
enum class ExactForm
{
    Report,
    Latex,
    Cas
};

// A fraction: "3", "-1/2"; "\frac{1}{2}" in LaTeX.
QString fractionForm(const Fraction &value, ExactForm form);

// A number of a quadratic field over the least common denominator of its parts: "(2-√2)/4",
// "-√2/2", "3√5", a rational as fractionForm; "\frac{2-\sqrt{2}}{4}", "(2-sqrt(2))/4".
QString surdForm(const Surd &value, ExactForm form);

// A factor times the imaginary unit: "√2 i", "(√3/2)i"; "\sqrt{2}\,i"; "sqrt(2)*I".
QString imaginaryUnit(const QString &factor, ExactForm form);

// One root, the member of its pair by its own sign: "(1+√5)/2", "-1/2-(√3/2)i", "a root of
// r^5+r+1" with its value.
QString exactRootForm(const ExactRoot &root, ExactForm form, QChar variable = QLatin1Char('r'));

// Both members of a pair at once with "±", a single root as exactRootForm; what the report's
// line of exact roots shows.
QString exactRootPairForm(const ExactRoot &root, ExactForm form,
                          QChar variable = QLatin1Char('r'));
