#include "cli/batch.h"

#include "writers/documentwriter.h"
#include "writers/jsonwriter.h"
#include "writers/mathwriter.h"
#include "cli/exitcode.h"
#include "cli/linereader.h"
#include "cli/options.h"
#include "cli/orderedanswers.h"
#include "cli/pipeline.h"
#include "report/report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

QByteArray errorLine(int lineNumber, const QString &message)
{
    QJsonObject object;
    object.insert(QStringLiteral("line"), lineNumber);
    object.insert(QStringLiteral("error"), message);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A condition is [point, value] with two finite numbers.
bool readConditions(const QJsonValue &value, QVector<InitialCondition> *conditions,
                    QString *error)
{
    if (value.isUndefined())
        return true;
    if (!value.isArray()) {
        *error = QStringLiteral("\"conditions\" must be an array of [point, value] pairs");
        return false;
    }
    const QJsonArray list = value.toArray();
    for (const QJsonValue &item : list) {
        const QJsonArray pair = item.toArray();
        if (!item.isArray() || pair.size() != 2 || !pair.at(0).isDouble()
            || !pair.at(1).isDouble() || !std::isfinite(pair.at(0).toDouble())
            || !std::isfinite(pair.at(1).toDouble())) {
            *error = QStringLiteral("each condition must be [point, value] with two numbers");
            return false;
        }
        conditions->append({static_cast<long double>(pair.at(0).toDouble()),
                            static_cast<long double>(pair.at(1).toDouble())});
    }
    return true;
}

// The problem of one line as the command line's options; false with *error saying why.
bool readProblem(const QByteArray &line, CliOptions *options, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not JSON: ") + parseError.errorString();
        return false;
    }
    if (!document.isObject()) {
        *error = QStringLiteral("a problem must be a JSON object");
        return false;
    }
    const QJsonObject object = document.object();
    const QJsonValue left = object.value(QStringLiteral("left"));
    const QJsonValue right = object.value(QStringLiteral("right"));
    const QJsonValue applied = object.value(QStringLiteral("applied"));
    if (!left.isString()) {
        *error = QStringLiteral("\"left\" must be present and a string");
        return false;
    }
    if (!right.isUndefined() && !right.isString()) {
        *error = QStringLiteral("\"right\" must be a string");
        return false;
    }
    if (!applied.isUndefined() && !applied.isBool()) {
        *error = QStringLiteral("\"applied\" must be true or false");
        return false;
    }
    options->left = left.toString();
    options->right = right.toString();
    options->notApplied = !applied.toBool(true);
    options->format = OutputFormat::Json;
    return readConditions(object.value(QStringLiteral("conditions")), &options->conditions,
                          error);
}

} // namespace

bool solveBatchLine(const QByteArray &line, Report *report, QString *error)
{
    if (line.size() > maximumBatchLineBytes) {
        *error = QStringLiteral("line longer than %1 bytes").arg(maximumBatchLineBytes);
        return false;
    }
    CliOptions options;
    return readProblem(line, &options, error) && runPipeline(options, report, error);
}

QByteArray answerBatchLine(const QByteArray &line, int lineNumber, int *exitCode)
{
    *exitCode = ExitRefused;
    Report report;
    QString error;
    if (!solveBatchLine(line, &report, &error))
        return errorLine(lineNumber, error);
    *exitCode = exitCodeOf(report);
    // The report as -f json writes it, on one line, with the line number in front.
    QString answer = jsonReport(report, JsonLayout::OneLine);
    answer.insert(1, QStringLiteral("\"line\": %1, ").arg(lineNumber));
    return answer.toUtf8();
}

namespace {

// A line that is no problem still gets its place in a document, so that the numbering of the
// problems matches the lines of the input.
QString documentSection(const QByteArray &line, int lineNumber, OutputFormat format,
                        int *exitCode)
{
    *exitCode = ExitRefused;
    Report report;
    QString error;
    const bool latex = format == OutputFormat::Latex;
    if (!solveBatchLine(line, &report, &error)) {
        const QString heading = QStringLiteral("line %1: ").arg(lineNumber);
        return latex ? QStringLiteral("\\section*{") + latexText(heading + error)
                           + QStringLiteral("}\n")
                     : QStringLiteral("## ") + markdownText(heading + error) + QLatin1Char('\n');
    }
    *exitCode = exitCodeOf(report);
    return latex ? latexSection(report) : markdownSection(report);
}

} // namespace

int runBatch(OutputFormat format, int jobs)
{
    // A line that is no problem outranks a partial answer, which outranks a message.
    auto rank = [](int code) {
        return code == ExitRefused ? 3 : code == ExitPartial ? 2 : code == ExitMessage ? 1 : 0;
    };
    const bool document = format == OutputFormat::Latex || format == OutputFormat::Markdown;
    QVector<QString> sections;
    int worst = ExitSolution;
    const LineAnswering answer = [format, document](const QByteArray &line, int lineNumber) {
        LineAnswer result;
        if (document)
            result.section = documentSection(line, lineNumber, format, &result.exitCode);
        else
            result.json = answerBatchLine(line, lineNumber, &result.exitCode);
        return result;
    };
    const AnswerDelivery deliver = [document, &sections, &worst, &rank](const LineAnswer &answer) {
        if (document) {
            sections.append(answer.section);
        } else {
            std::fwrite(answer.json.constData(), 1, static_cast<size_t>(answer.json.size()),
                        stdout);
            std::fputc('\n', stdout);
        }
        if (rank(answer.exitCode) > rank(worst))
            worst = answer.exitCode;
    };
    LineReader reader(0, maximumBatchLineBytes);
    answerInOrder(&reader, jobs, answer, deliver, [] { std::fflush(stdout); });
    if (document) {
        const QByteArray text = (format == OutputFormat::Latex ? latexDocument(sections)
                                                               : markdownDocument(sections))
                                    .toUtf8();
        std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    }
    std::fflush(stdout);
    return worst;
}
