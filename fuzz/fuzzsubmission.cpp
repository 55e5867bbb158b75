#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "report/submit.h"
#include "tests/support/reportjudge.h"

#include <QString>
#include <QStringList>
#include <QVector>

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
    // An answer called right that an evaluator sharing no code with the check finds wrong for
    // sure: a fundamental solution, the particular solution or a condition beyond the
    // tolerance.
    judge::Verdict verdict;
    if (judge::judgeReport(report, &verdict) && !verdict.isRight() && !verdict.inconclusive)
        abort();
    return 0;
}
