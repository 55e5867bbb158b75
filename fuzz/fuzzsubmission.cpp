#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "equation/rightterms.h"
#include "report/submit.h"
#include "tests/support/independentjudge.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cmath>
#include <cstddef>
#include <cstdint>

// One fuzz input is UTF-8 text in lines: the left field, the right field, then one initial
// condition per line as the dialog's two fields, "point value". A line "!" unchecks Apply.
// The input reaches the engine only the way the window lets it: Submit is enabled, and the
// conditions exist only as the dialog leaves them, one per derivative order.

namespace {

struct FuzzInput
{
    QString left;
    QString right;
    QVector<InitialCondition> conditions;
    bool applied = true;
};

FuzzInput split(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    FuzzInput input;
    input.left = lines.value(0);
    input.right = lines.value(1);
    for (int i = 2; i < lines.size(); ++i) {
        if (lines.at(i) == QLatin1String("!")) {
            input.applied = false;
            continue;
        }
        // The dialog converts each field with toDouble and stores 0 for what does not convert.
        const QString &line = lines.at(i);
        InitialCondition condition;
        condition.point = line.section(QLatin1Char(' '), 0, 0).toDouble();
        condition.value = line.section(QLatin1Char(' '), 1).toDouble();
        input.conditions.append(condition);
    }
    return input;
}

// The dialog opens only for a tag with one letter, and OK always saves one entry per order;
// the window erases the list whenever the order changes, so no other count reaches Submit.
QVector<InitialCondition> conditionsAsSaved(QVector<InitialCondition> conditions,
                                            const QString &tag)
{
    if (conditions.isEmpty() || tag.at(1) == QLatin1Char('_'))
        return {};
    conditions.resize(tag.at(3).digitValue());
    return conditions;
}

// The problem as the equation holds it, for the independent evaluator: the left side's exact
// coefficients, the right side as typed (when a particular solution answers it), and the
// conditions the constants were fitted to. False when a part has no exact reading.
bool problemOf(const Equation &equation, judge::Problem *problem)
{
    problem->left = QVector<Fraction>(equation.order + 1);
    for (const Token &token : equation.tokens) {
        if (token.letter.isNull())
            continue;
        if (!token.exactKnown || token.exponent != 1)
            return false;
        if (token.derivative >= problem->left.size())
            problem->left.resize(token.derivative + 1);
        problem->left[token.derivative] += token.exact;
    }
    if (equation.particular.found) {
        QVector<RightSideGroup> groups;
        ParticularReason reason;
        if (!readRightSide(equation.rightText, equation.letter, &groups, &reason))
            return false;
        for (const RightSideGroup &group : qAsConst(groups)) {
            if (!group.exactKnown)
                return false;
            for (int k = 0; k < group.exactCos.size(); ++k)
                problem->right.append({group.exactCos.at(k), k, group.exactRate,
                                       group.exactFrequency, false});
            for (int k = 0; k < group.exactSin.size(); ++k)
                problem->right.append({group.exactSin.at(k), k, group.exactRate,
                                       group.exactFrequency, true});
        }
    }
    if (equation.conditionsApplied && !equation.constants.isEmpty())
        problem->conditions = equation.conditions.mid(0, equation.order);
    return true;
}

// Whether the evaluator finds for sure that an answer whose check passed misses what was
// asked: a fundamental solution, the particular solution or a condition beyond the tolerance.
bool passedButWrong(const Report &report)
{
    // An answer with a part found by variation of parameters has its own check of integrals,
    // which the evaluator of terms cannot repeat.
    if (report.kind != ResultKind::Solution || !report.check.passed
        || report.equation->variation)
        return false;
    for (const ReportedTerm &term : report.terms) {
        if (!std::isfinite(term.coefficient) || !std::isfinite(term.rate)
            || !std::isfinite(term.frequency))
            return false;
    }
    judge::Problem problem;
    if (!problemOf(*report.equation, &problem))
        return false;
    // A general solution holds everywhere: judged around the origin, like the program's own
    // check, and at each condition's point.
    const QVector<long double> points{0.0L, 0.5L, -1.0L};
    const judge::Verdict verdict = judge::judgeAnswer(problem, report.terms,
                                                      judge::fundamentalCount(report), points);
    return !verdict.isRight() && !verdict.inconclusive;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzInput fields = split(
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    SubmitInput input;
    input.leftField = fields.left;
    input.rightField = fields.right;
    const QString tag = diffVariableTag(fields.left, nullptr);
    // The window enables Submit only for a tag with a letter and an order.
    if (tag.size() != 5)
        return 0;
    input.conditions = conditionsAsSaved(fields.conditions, tag);
    input.conditionsApplied = fields.applied && !input.conditions.isEmpty();
    const Report report = submit(input);

    // What a front end relies on when it shows the report.
    if (report.kind == ResultKind::Solution && report.resultText.isEmpty())
        __builtin_trap();
    if (report.kind != ResultKind::Refused && !report.equation)
        __builtin_trap();
    if (report.matrixAvailable && report.matrix.size() != report.equation->order)
        __builtin_trap();
    // An answer called right that an evaluator sharing no code with the check finds wrong.
    if (passedButWrong(report))
        abort();
    return 0;
}
