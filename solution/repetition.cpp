#include "solution/repetition.h"

bool isRepetitionOf(const Root &a, const Root &b)
{
    // Exact on purpose: the solvers append a multiple root as equal values (a zero part may
    // come with either sign), and the two members of a pair differ in their imaginary parts.
    return a.re == b.re && a.im == b.im;
}

QVector<quint8> powersOfX(const QVector<Root> &roots)
{
    // Decided on the values: roots that merely print alike are distinct solutions, and
    // giving one of them a power of x would solve another equation.
    QVector<quint8> powers(roots.size(), 0);
    for (int i = 0; i < roots.size(); ++i) {
        int repetitions = 0;
        for (int j = 0; j < i; ++j) {
            if (isRepetitionOf(roots.at(j), roots.at(i)))
                ++repetitions;
        }
        powers[i] = static_cast<quint8>(qMin(repetitions, 255));
    }
    return powers;
}

QString powerOfXText(quint8 power)
{
    if (power == 0)
        return QString();
    if (power == 1)
        return QStringLiteral("x");
    return QStringLiteral("x<sup>") + QString::number(power) + QStringLiteral("</sup>");
}
