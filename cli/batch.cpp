#include "cli/batch.h"

#include "writers/documentwriter.h"
#include "writers/jsonwriter.h"
#include "writers/mathwriter.h"
#include "cli/exitcode.h"
#include "cli/linereader.h"
#include "cli/options.h"
#include "cli/orderedanswers.h"
#include "cli/pipeline.h"
#include "cli/rawjson.h"
#include "equation/decimaltext.h"
#include "report/report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

QByteArray errorLine(int lineNumber, const QString &message)
{
    QJsonObject object;
    object.insert(QStringLiteral("line"), lineNumber);
    object.insert(QStringLiteral("error"), message);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The keys a problem line may hold: the fields of the problem, and the envelope that the
// window's Save problem writes around them, so that a saved file put on one line is a problem.
const char *const problemKeys[] = {"left", "right", "conditions", "applied", "format", "version"};
// The envelope's values for the only problem file version there is.
const char problemFormat[] = "tarnwick-problem";
const int problemVersion = 1;

// Every key once and known. QJsonObject keeps the last of two equal keys, so they are counted
// in the text as written.
bool checkKeys(const QVector<RawMember> &members, QString *error)
{
    QStringList seen;
    for (const RawMember &member : members) {
        if (seen.contains(member.name)) {
            *error = QStringLiteral("the key \"%1\" appears twice: give each key once")
                         .arg(member.name);
            return false;
        }
        seen.append(member.name);
        const auto known = [&member](const char *key) {
            return member.name == QLatin1String(key);
        };
        if (std::none_of(std::begin(problemKeys), std::end(problemKeys), known)) {
            *error = QStringLiteral("unknown key \"%1\": a problem takes \"left\", \"right\", "
                                    "\"conditions\" and \"applied\" (and \"format\" and "
                                    "\"version\" as Save problem writes them)")
                         .arg(member.name);
            return false;
        }
    }
    return true;
}

// A number of a condition as written, a JSON number or a string as Save problem writes it, read
// from its decimal text in full precision: a JSON reader would round it to a double first.
bool readConditionNumber(const QByteArray &raw, QString *text)
{
    if (raw.startsWith('"'))
        return decodedString(raw, text);
    if (raw.isEmpty() || !(raw.at(0) == '-' || (raw.at(0) >= '0' && raw.at(0) <= '9')))
        return false;
    *text = QString::fromLatin1(raw);
    return true;
}

// A condition is [point, value] with two finite numbers, each written as a number or a string.
bool readConditions(const QByteArray &raw, QVector<InitialCondition> *conditions,
                    QString *error)
{
    if (!raw.startsWith('[')) {
        *error = QStringLiteral("\"conditions\" must be an array of [point, value] pairs");
        return false;
    }
    const QVector<QByteArray> items = rawElements(raw);
    for (int i = 0; i < items.size(); ++i) {
        const QVector<QByteArray> pair = rawElements(items.at(i));
        QString point;
        QString value;
        if (!items.at(i).startsWith('[') || pair.size() != 2
            || !readConditionNumber(pair.at(0), &point)
            || !readConditionNumber(pair.at(1), &value)) {
            *error = QStringLiteral("each condition must be [point, value] with two numbers, "
                                    "written as numbers or as strings");
            return false;
        }
        InitialCondition condition;
        bool pointRead = false;
        if (!readConditionTexts(point, value, &condition, &pointRead)) {
            *error = QStringLiteral("condition %1: the %2 \"%3\" is not a number")
                         .arg(i + 1)
                         .arg(pointRead ? QStringLiteral("value") : QStringLiteral("point"),
                              pointRead ? value : point);
            return false;
        }
        conditions->append(condition);
    }
    return true;
}

// The envelope of a saved problem, when the line holds one.
bool checkEnvelope(const QJsonObject &object, QString *error)
{
    const QJsonValue format = object.value(QStringLiteral("format"));
    if (!format.isUndefined() && format.toString() != QLatin1String(problemFormat)) {
        *error = QStringLiteral("\"format\" must be \"%1\"").arg(QLatin1String(problemFormat));
        return false;
    }
    const QJsonValue version = object.value(QStringLiteral("version"));
    if (!version.isUndefined() && (!version.isDouble() || version.toDouble() != problemVersion)) {
        *error = QStringLiteral("\"version\" must be %1, the problem version this program reads")
                     .arg(problemVersion);
        return false;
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
    const QVector<RawMember> members = rawMembers(line);
    if (!checkKeys(members, error))
        return false;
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
    if (!checkEnvelope(object, error))
        return false;
    options->left = left.toString();
    options->right = right.toString();
    options->notApplied = !applied.toBool(true);
    options->format = OutputFormat::Json;
    for (const RawMember &member : members) {
        if (member.name == QLatin1String("conditions"))
            return readConditions(member.value, &options->conditions, error);
    }
    return true;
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
