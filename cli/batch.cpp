#include "cli/batch.h"

#include "writers/jsonwriter.h"
#include "cli/options.h"
#include "cli/pipeline.h"
#include "cli/exitcode.h"
#include "report/report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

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

QByteArray answerBatchLine(const QByteArray &line, int lineNumber, int *exitCode)
{
    *exitCode = ExitRefused;
    if (line.size() > maximumBatchLineBytes)
        return errorLine(lineNumber, QStringLiteral("line longer than %1 bytes")
                                         .arg(maximumBatchLineBytes));
    CliOptions options;
    QString error;
    if (!readProblem(line, &options, &error))
        return errorLine(lineNumber, error);
    Report report;
    if (!runPipeline(options, &report, &error))
        return errorLine(lineNumber, error);
    *exitCode = exitCodeOf(report);
    // The report as -f json writes it, made compact, so that each answer is one line.
    QJsonObject object = QJsonDocument::fromJson(jsonReport(report).toUtf8()).object();
    object.insert(QStringLiteral("line"), lineNumber);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

int runBatch()
{
    // A line that is no problem outranks a partial answer, which outranks a message.
    auto rank = [](int code) {
        return code == ExitRefused ? 3 : code == ExitPartial ? 2 : code == ExitMessage ? 1 : 0;
    };
    int worst = ExitSolution;
    std::string line;
    int lineNumber = 0;
    while (std::getline(std::cin, line)) {
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        int exitCode = ExitSolution;
        const QByteArray answer =
            answerBatchLine(QByteArray::fromStdString(line), lineNumber, &exitCode);
        if (rank(exitCode) > rank(worst))
            worst = exitCode;
        std::fwrite(answer.constData(), 1, static_cast<size_t>(answer.size()), stdout);
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
    return worst;
}
