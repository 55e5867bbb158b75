#include "roots/ordering.h"

#include <QVarLengthArray>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

// The counts are single digits in practice; a locale-aware conversion for each would cost
// more than the rest of the sentence.
void appendDecimal(QString *text, int n)
{
    if (n >= 0 && n < 10)
        *text += QLatin1Char(static_cast<char>('0' + n));
    else
        *text += QString::number(n);
}

} // namespace

quint8 complexRootCount(const QVector<Root> &roots)
{
    quint8 count = 0;
    for (const Root &root : roots) {
        // Exact on purpose: the solvers write a literal 0 into the imaginary part of every
        // real root, and -0.0 must count as real too; a NaN counts as complex.
        if (!(root.im == 0.0L))
            ++count;
    }
    return count;
}

bool lessByImaginaryMagnitude(const Root &a, const Root &b)
{
    return fabsl(a.im) < fabsl(b.im);
}

bool lessByRealPart(const Root &a, const Root &b)
{
    return a.re < b.re;
}

void orderRoots(QVector<Root> *roots)
{
    Q_ASSERT(roots != nullptr);
    if (roots == nullptr)
        return;
    // Stable sorts only: equal records, such as the two members of a conjugate pair or a
    // repeated real root, keep the order in which the solver appended them.
    std::stable_sort(roots->begin(), roots->end(), lessByImaginaryMagnitude);
    const int realCount = roots->size() - complexRootCount(*roots);
    std::stable_sort(roots->begin(), roots->begin() + std::max(realCount, 0), lessByRealPart);
}

QString rootTypeText(const QVector<Root> &roots)
{
    QString text = QStringLiteral("type of roots: ");
    text.reserve(96);  // the sentence for up to four roots fits without reallocating
    const int complexCount = complexRootCount(roots);
    const int realCount = std::max(static_cast<int>(roots.size()) - complexCount, 0);

    // counts[i] is the number of real roots repeated exactly i + 1 times; equal roots are
    // neighbours because the list is ordered. The comparison is exact: roots that print alike
    // but differ in their last bits are distinct.
    QVarLengthArray<quint8, 8> counts(realCount);
    std::fill(counts.begin(), counts.end(), quint8(0));
    int distinct = realCount;
    int run = 1;
    for (int j = 1; j < realCount; ++j) {
        if (roots.at(j).re == roots.at(j - 1).re) {
            --distinct;
            ++run;
            if (j == realCount - 1)
                ++counts[run - 1];
        } else if (run > 1) {
            ++counts[run - 1];
            run = 1;
        }
    }

    if (realCount > 0) {
        appendDecimal(&text, realCount);
        text += QStringLiteral(" real roots");
        if (distinct == realCount) {
            text.insert(text.lastIndexOf(QLatin1String("roots")), QStringLiteral("distinct "));
            if (realCount == 1)
                text.chop(1);
        } else {
            text += QStringLiteral(" (");
            for (int i = 0; i < realCount; ++i) {
                if (counts[i] == 0)
                    continue;
                appendDecimal(&text, counts[i]);
                text += QStringLiteral("x ");
                if (i > 2) {
                    appendDecimal(&text, i + 1);
                    text += QStringLiteral("-times repeated root, ");
                } else {
                    text += i == 1 ? QStringLiteral("double root, ")
                                   : QStringLiteral("triple root, ");
                }
            }
            text.chop(2);
            text += QLatin1Char(')');
        }
    }
    if (complexCount > 0) {
        if (realCount > 0)
            text += QStringLiteral(", ");
        appendDecimal(&text, complexCount);
        text += QStringLiteral(" complex roots");
    }
    return text;
}

Step rootTypeStep(const QVector<Root> &roots)
{
    const int complexCount = complexRootCount(roots);
    const int realCount = std::max(static_cast<int>(roots.size()) - complexCount, 0);
    // Equal real roots are neighbours in the ordered list; exact comparison, as in the text.
    QVector<int> runs;  // how often each repeated real value occurs
    int run = 1;
    for (int j = 1; j <= realCount; ++j) {
        if (j < realCount && roots.at(j).re == roots.at(j - 1).re) {
            ++run;
            continue;
        }
        if (run > 1)
            runs.append(run);
        run = 1;
    }
    QVector<int> counts{realCount, complexCount, runs.isEmpty() ? 1 : 0};
    // (times, how many values repeat that often), in increasing times.
    for (int times = 2; times <= realCount; ++times) {
        const int howMany = static_cast<int>(std::count(runs.cbegin(), runs.cend(), times));
        if (howMany > 0)
            counts << times << howMany;
    }
    return Step(StepKind::TypeOfRoots, {}, counts);
}
