#include "solution/repetition.h"

bool haveSameSolutionText(const Root &a, const Root &b)
{
    // The full text is expText followed by trigText. An expText ends in "x</sup>", which no
    // trigText contains, so the joined texts agree exactly when both parts do; comparing the
    // parts spares building the joined texts for every pair.
    return a.expText == b.expText && a.trigText == b.trigText;
}

QVector<quint8> powersOfX(const QVector<Root> &roots)
{
    // Decided on the six-decimal texts rather than on the numbers: two roots that print alike
    // would otherwise give the same printed solution twice and a Wronskian of 0.
    QVector<quint8> powers(roots.size(), 0);
    for (int i = 0; i < roots.size(); ++i) {
        int repetitions = 0;
        for (int j = 0; j < i; ++j) {
            if (haveSameSolutionText(roots.at(j), roots.at(i)))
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
