#include "writers/jsonwriter.h"

#include "report/report.h"
#include "writers/steptext.h"

#include <QStringList>

#include <charconv>
#include <cmath>

namespace {

QString indent(int level)
{
    return QString(2 * level, QLatin1Char(' '));
}

QString member(const char *name, const QString &value)
{
    return jsonString(QLatin1String(name)) + QStringLiteral(": ") + value;
}

QString inlineArray(const QStringList &items)
{
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString numberArray(const QVector<long double> &values)
{
    QStringList items;
    for (const long double value : values)
        items.append(jsonNumber(value));
    return inlineArray(items);
}

// The break before an item at the given depth: a new line and its indentation, or nothing
// when the whole report goes on one line.
QString lineBreak(JsonLayout layout, int level)
{
    return layout == JsonLayout::Indented ? QLatin1Char('\n') + indent(level) : QString();
}

// One step per line: the steps are the part of the report people read in the JSON too.
QString stepsArray(const QVector<QString> &steps, JsonLayout layout)
{
    if (steps.isEmpty())
        return QStringLiteral("[]");
    QStringList items;
    for (const QString &step : steps)
        items.append(lineBreak(layout, 2) + jsonString(step));
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + lineBreak(layout, 1)
           + QLatin1Char(']');
}

// A solution is rich text for the result pane, the other two kinds are plain lines.
QString resultObject(const Report &report)
{
    const char *kind = "stopped";
    if (report.kind == ResultKind::Solution)
        kind = report.status == AnswerStatus::Complete ? "solution" : "partial";
    else if (report.kind == ResultKind::Message)
        kind = "message";
    const char *field = report.kind == ResultKind::Solution ? "html" : "text";
    return QLatin1Char('{') + member("kind", jsonString(QLatin1String(kind)))
           + QStringLiteral(", ") + member(field, jsonString(report.resultText)) + QLatin1Char('}');
}

QString rootsArray(const QVector<Root> &roots)
{
    QStringList items;
    for (const Root &root : roots)
        items.append(QLatin1Char('{') + member("re", jsonNumber(root.re)) + QStringLiteral(", ")
                     + member("im", jsonNumber(root.im)) + QLatin1Char('}'));
    return inlineArray(items);
}

QString matrixArray(const QVector<QVector<long double>> &matrix)
{
    QStringList rows;
    for (const QVector<long double> &row : matrix)
        rows.append(numberArray(row));
    return inlineArray(rows);
}

// One group x^power e^(exp x) (cos(x) cos(freq x) + sin(x) sin(freq x)), each polynomial as
// its coefficients from x^0 up.
QString groupObject(const ParticularGroup &group)
{
    return QLatin1Char('{') + member("exp", jsonNumber(group.rightSide.rate))
           + QStringLiteral(", ") + member("freq", jsonNumber(group.rightSide.frequency))
           + QStringLiteral(", ") + member("power", QString::number(group.power))
           + QStringLiteral(", ") + member("cos", numberArray(group.cosPart))
           + QStringLiteral(", ") + member("sin", numberArray(group.sinPart)) + QLatin1Char('}');
}

// y_p = x^power (q0 + q1 x + ...): the power as a JSON number, the coefficients as full-precision
// strings like every other computed number; a right side with exponentials, sines or cosines
// adds its groups, and its coefficients are then empty.
QString particularObject(const ParticularSolution &particular)
{
    QString object = QLatin1Char('{') + member("power", QString::number(particular.power))
                     + QStringLiteral(", ")
                     + member("coefficients", numberArray(particular.coefficients));
    if (!particular.groups.isEmpty()) {
        QStringList groups;
        for (const ParticularGroup &group : particular.groups)
            groups.append(groupObject(group));
        object += QStringLiteral(", ") + member("groups", inlineArray(groups));
    }
    return object + QLatin1Char('}');
}

const char *trigName(TrigKind trig)
{
    switch (trig) {
    case TrigKind::Cos:
        return "cos";
    case TrigKind::Sin:
        return "sin";
    case TrigKind::None:
        break;
    }
    return "";
}

// Each term as coefficient * c_constant * x^power * e^(exp x) * trig(freq x), one per line.
QString termsArray(const QVector<ReportedTerm> &terms, JsonLayout layout)
{
    if (terms.isEmpty())
        return QStringLiteral("[]");
    QStringList items;
    for (const ReportedTerm &term : terms) {
        items.append(lineBreak(layout, 2) + QLatin1Char('{')
                     + member("coefficient", jsonNumber(term.coefficient)) + QStringLiteral(", ")
                     + member("constant", QString::number(term.constant)) + QStringLiteral(", ")
                     + member("power", QString::number(term.power)) + QStringLiteral(", ")
                     + member("exp", jsonNumber(term.rate)) + QStringLiteral(", ")
                     + member("freq", jsonNumber(term.frequency)) + QStringLiteral(", ")
                     + member("trig", jsonString(QLatin1String(trigName(term.trig))))
                     + QLatin1Char('}'));
    }
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + lineBreak(layout, 1)
           + QLatin1Char(']');
}

// The residuals as full-precision strings; the conditions' one is empty when no constants
// were fitted to conditions.
QString checkObject(const CheckResult &check)
{
    const QString conditions = check.conditionsChecked ? jsonNumber(check.conditionResidual)
                                                       : jsonString(QString());
    return QLatin1Char('{') + member("equation", jsonNumber(check.equationResidual))
           + QStringLiteral(", ") + member("conditions", conditions) + QStringLiteral(", ")
           + member("passed", check.passed ? QStringLiteral("true") : QStringLiteral("false"))
           + QLatin1Char('}');
}

} // namespace

QString jsonString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    out += QLatin1Char('"');
    const QChar *data = text.constData();
    const int size = static_cast<int>(text.size());
    // Most characters stand for themselves: they are copied in runs, and only the few that need
    // an escape break a run.
    int runStart = 0;
    for (int i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        out.append(data + runStart, i - runStart);
        runStart = i + 1;
        switch (c) {
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        default:
            out += QStringLiteral("\\u%1").arg(static_cast<int>(c), 4, 16, QLatin1Char('0'));
        }
    }
    out.append(data + runStart, size - runStart);
    out += QLatin1Char('"');
    return out;
}

QString jsonNumber(long double value)
{
    // 21 significant digits are enough for every 64-bit mantissa to read back unchanged;
    // QString::number would narrow to double first. to_chars writes what printf's %.21Lg
    // writes, without parsing a format at every call.
    char text[64];
    // Whole numbers of a moderate size are common (0, 1, -2) and exact in both forms.
    if (value == std::trunc(value) && fabsl(value) < 1e15L) {
        if (value == 0.0L && std::signbit(value))
            return QStringLiteral("\"-0\"");
        const auto end = std::to_chars(text, text + sizeof text, static_cast<long long>(value));
        return QLatin1Char('"') + QLatin1String(text, static_cast<int>(end.ptr - text))
               + QLatin1Char('"');
    }
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 21);
    return QLatin1Char('"') + QLatin1String(text, static_cast<int>(end.ptr - text))
           + QLatin1Char('"');
}

QString jsonReport(const Report &report, JsonLayout layout)
{
    QStringList members;
    members << member("left", jsonString(report.left))
            << member("right", jsonString(report.right))
            << member("steps", stepsArray(stepTexts(report.steps), layout))
            << member("result", resultObject(report));
    if (report.classified) {
        members << member("type", jsonString(report.typeSentence))
                << member("solvable", report.solvable ? QStringLiteral("true")
                                                      : QStringLiteral("false"));
    }
    if (report.characteristicSolved)
        members << member("roots", rootsArray(report.roots));
    if (report.particular.found)
        members << member("particular", particularObject(report.particular));
    if (report.wronskianKnown)
        members << member("wronskian", jsonNumber(report.wronskian));
    if (report.matrixAvailable)
        members << member("matrix", matrixArray(report.matrix));
    if (report.constantsKnown)
        members << member("constants", numberArray(report.constants));
    if (report.kind == ResultKind::Solution) {
        members << member("terms", termsArray(report.terms, layout))
                << member("check", checkObject(report.check));
    }
    return QLatin1Char('{') + lineBreak(layout, 1)
           + members.join(QLatin1Char(',') + lineBreak(layout, 1)) + lineBreak(layout, 0)
           + QLatin1Char('}');
}
