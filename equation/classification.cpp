#include "equation/classification.h"

#include "equation/equation.h"
#include "equation/numbertext.h"

QString ordinal(quint8 n)
{
    // Two letters per suffix: st, nd, rd, th. The position is computed in 8 bits, so for 0 it
    // wraps past the end of the text and no suffix is written.
    switch (n) {
    case 1:
        return QStringLiteral("1st");
    case 2:
        return QStringLiteral("2nd");
    case 3:
        return QStringLiteral("3rd");
    default:
        break;
    }
    static const char suffixes[] = "stndrdth";
    const quint8 position = n <= 4 ? static_cast<quint8>(2 * n - 2) : quint8(6);
    QString text = integerText(n);
    if (position + 2 < int(sizeof suffixes))
        text += QLatin1String(suffixes + position, 2);
    return text;
}

bool Equation::isHomogeneous() const
{
    // Textual on purpose: only a right side left empty or typed as 0 counts; 0.0 does not.
    return rightText.isEmpty() || rightText == QLatin1String("0");
}

bool Equation::isOrdinary() const
{
    // Only tokens that a derivative term filled carry a letter worth comparing.
    QChar first;
    bool haveFirst = false;
    for (const Token &token : tokens) {
        if (token.derivative == 0)
            continue;
        if (!haveFirst) {
            first = token.letter;
            haveFirst = true;
        } else if (token.letter != first) {
            return false;
        }
    }
    return true;
}

QString Equation::classify(bool *solvable)
{
    bool stillSolvable = true;
    QString sentence = ordinal(order);
    sentence.reserve(96);
    sentence += QStringLiteral(" order ");

    bool linear = true;
    for (const Token &token : tokens)
        linear = linear && token.exponent == 1;
    type.set(Linear, linear);
    sentence += linear ? QStringLiteral("linear ") : QStringLiteral("nonlinear ");
    stillSolvable = stillSolvable && linear;

    // A nonhomogeneous equation stays solvable: the solver takes the left side for the
    // homogeneous part and adds a particular solution when the right side allows one.
    const bool homogeneous = isHomogeneous();
    type.set(Homogeneous, homogeneous);
    sentence += homogeneous ? QStringLiteral("homogeneous ") : QStringLiteral("nonhomogeneous ");

    const bool ordinary = isOrdinary();
    type.set(Ordinary, ordinary);
    if (ordinary)
        sentence += QStringLiteral("ordinary ");
    stillSolvable = stillSolvable && ordinary;

    sentence += QStringLiteral("differential equation ");

    // The trailing blank of the non-constant case belongs to the sentence as the report has
    // always written it.
    if (type.test(ConstantCoefficients)) {
        sentence += QStringLiteral("with constant coefficients");
    } else {
        sentence += QStringLiteral("with non-constant coefficients ");
        stillSolvable = false;
    }

    if (!stillSolvable && solvable)
        *solvable = false;
    return sentence;
}
