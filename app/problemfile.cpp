/*
 * Reads and writes the window's input as a JSON object, and turns long double values into decimal
 * text and back. Reading goes from the size limit to the JSON parser, then through readHeader for
 * the format and version, and last through readFields for the contents; the first check that fails
 * puts its sentence in *error and ends the read. Writing builds the same fields and replaces the
 * target file in one step. A field that readFields demands must also be written by writeProblem,
 * or saved files would be refused.
 */
#include "app/problemfile.h"

#include "equation/inputcheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSaveFile>

#include <cmath>
#include <locale>
#include <sstream>

namespace {

// The marker that writeProblem stores and readHeader compares exactly, so changing it makes
// existing problem files unreadable. It is an identifier and not translated.
QString formatName()
{
    return QStringLiteral("tarnwick-problem");
}

QString displayed(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Numbers are kept as strings: a JSON number is a double, and a condition entered as a double
// may still have been computed into the list in 80 bits.
QJsonValue numberValue(long double value)
{
    return exactNumberText(value);
}

// Strings as written, and plain JSON numbers for files written by hand.
bool readNumberValue(const QJsonValue &json, long double *value)
{
    // A JSON number arrives as a double and is only widened: a bare 0.1 becomes the double nearest
    // to 0.1, while the string "0.1" is read at full long double precision.
    if (json.isDouble()) {
        const double number = json.toDouble();
        if (!std::isfinite(number))
            return false;
        *value = number;
        return true;
    }
    return json.isString() && readExactNumber(json.toString(), value);
}

// Appends the pairs in array order, so that the position in the file becomes the index in the
// list. The first bad entry ends the loop and *bad gets its position counted from 1, for the
// message. Pairs before it stay appended: with [["0","1"],["0"]] the list holds one condition and
// *bad is 2.
bool readConditions(const QJsonArray &array, QVector<InitialCondition> *conditions, int *bad)
{
    for (int i = 0; i < array.size(); ++i) {
        const QJsonArray pair = array.at(i).toArray();
        InitialCondition condition;
        if (!array.at(i).isArray() || pair.size() != 2
            || !readNumberValue(pair.at(0), &condition.point)
            || !readNumberValue(pair.at(1), &condition.value)) {
            *bad = i + 1;
            return false;
        }
        conditions->append(condition);
    }
    return true;
}

// Checks the envelope: an object of our format, of a version this program reads.
bool readHeader(const QJsonDocument &document, const QString &path, QString *error)
{
    const QJsonObject object = document.object();
    if (!document.isObject() || object.value(QStringLiteral("format")).toString() != formatName()) {
        *error = QCoreApplication::translate("ProblemFile", "%1 is not a Tarnwick problem file.")
                     .arg(displayed(path));
        return false;
    }
    const QJsonValue version = object.value(QStringLiteral("version"));
    // The default of -1 stands for a version that is not a number. Versions are whole and start at
    // 1: 0, 1.5 and the string "1" are refused here, while 2 gets past and is refused below as
    // newer than problemFileVersion.
    const double number = version.toDouble(-1.0);
    if (!version.isDouble() || number < 1.0 || number != std::floor(number)) {
        *error = QCoreApplication::translate(
                "ProblemFile", "%1 has no valid version number, so it cannot be read.")
                     .arg(displayed(path));
        return false;
    }
    if (number > problemFileVersion) {
        *error = QCoreApplication::translate(
                "ProblemFile", "%1 was written by a newer version of Tarnwick (problem file "
                              "version %2); this version reads version %3.")
                     .arg(displayed(path), version.toVariant().toString())
                     .arg(problemFileVersion);
        return false;
    }
    return true;
}

// Every field must be present with its type; a missing one is not taken as empty, because a
// file cut short would otherwise open as a different problem.
bool readFields(const QJsonObject &object, const QString &path, ProblemData *data,
                QString *error)
{
    // The types are checked before the conversions below, because toString(), toArray() and
    // toBool() turn a wrong type into an empty or false value without any error. Fields not listed
    // here are ignored.
    const struct
    {
        const char *name;
        QJsonValue::Type type;
    } fields[] = {{"left", QJsonValue::String}, {"right", QJsonValue::String},
                  {"conditions", QJsonValue::Array}, {"applied", QJsonValue::Bool}};
    for (const auto &field : fields) {
        const QString name = QString::fromLatin1(field.name);
        if (!object.contains(name)) {
            *error = QCoreApplication::translate("ProblemFile", "%1 lacks the field \"%2\".")
                         .arg(displayed(path), name);
            return false;
        }
        if (object.value(name).type() != field.type) {
            *error = QCoreApplication::translate("ProblemFile",
                                                 "In %1, the field \"%2\" has the wrong type.")
                         .arg(displayed(path), name);
            return false;
        }
    }
    data->left = object.value(QStringLiteral("left")).toString();
    data->right = object.value(QStringLiteral("right")).toString();
    data->applied = object.value(QStringLiteral("applied")).toBool();
    // The fields would cut a longer text short without a word.
    if (data->left.size() > maximumSideLength || data->right.size() > maximumSideLength) {
        *error = QCoreApplication::translate(
                "ProblemFile", "In %1, a side is longer than %2 characters.")
                     .arg(displayed(path))
                     .arg(maximumSideLength);
        return false;
    }
    int bad = 0;
    if (!readConditions(object.value(QStringLiteral("conditions")).toArray(), &data->conditions,
                        &bad)) {
        *error = QCoreApplication::translate(
                "ProblemFile", "In %1, condition %2 is not a pair of finite numbers.")
                     .arg(displayed(path))
                     .arg(bad);
        return false;
    }
    return true;
}

} // namespace

bool readProblem(const QString &path, ProblemData *data, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("ProblemFile", "Cannot open %1: %2.")
                     .arg(displayed(path), file.errorString());
        return false;
    }
    // Compared before reading, so that a huge file is refused without being loaded. The limit
    // itself is allowed: 1048576 bytes pass, 1048577 do not.
    if (file.size() > maximumProblemFileSize) {
        *error = QCoreApplication::translate(
                "ProblemFile", "%1 is larger than 1 MB, far too large for a problem file.")
                     .arg(displayed(path));
        return false;
    }
    // A file that grew after the size was taken is still read no further than the limit.
    const QByteArray bytes = file.read(maximumProblemFileSize + 1);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || bytes.size() > maximumProblemFileSize) {
        *error = QCoreApplication::translate("ProblemFile", "%1 is damaged or not a problem file.")
                     .arg(displayed(path));
        return false;
    }
    if (!readHeader(document, path, error))
        return false;
    // Filled apart from *data, since readFields can still fail after it has set the sides and some
    // of the conditions.
    ProblemData read;
    if (!readFields(document.object(), path, &read, error))
        return false;
    *data = read;
    return true;
}

bool writeProblem(const QString &path, const ProblemData &data, QString *error)
{
    QJsonArray conditions;
    for (const InitialCondition &condition : data.conditions)
        conditions.append(QJsonArray{numberValue(condition.point), numberValue(condition.value)});
    QJsonObject object;
    object.insert(QStringLiteral("format"), formatName());
    object.insert(QStringLiteral("version"), problemFileVersion);
    object.insert(QStringLiteral("left"), data.left);
    object.insert(QStringLiteral("right"), data.right);
    object.insert(QStringLiteral("conditions"), conditions);
    object.insert(QStringLiteral("applied"), data.applied);

    // QSaveFile writes to a temporary file and puts it in the target's place in commit(). When
    // open() or write() fails, the || chain skips commit() and the destructor drops the temporary
    // file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(object).toJson(QJsonDocument::Indented)) < 0
        || !file.commit()) {
        *error = QCoreApplication::translate("ProblemFile", "Cannot write %1: %2.")
                     .arg(displayed(path), file.errorString());
        return false;
    }
    return true;
}

QString exactNumberText(long double value)
{
    // The classic locale writes a point whatever LC_NUMERIC the application runs under; 21
    // significant digits tell every two 80-bit values apart.
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream.precision(21);
    // The default format drops trailing zeros: 0.5 gives "0.5", while the 80-bit value nearest to
    // 0.1 gives "0.100000000000000000001".
    stream << value;
    return QString::fromStdString(stream.str());
}

bool readExactNumber(const QString &text, long double *value)
{
    std::istringstream stream(text.toStdString());
    stream.imbue(std::locale::classic());
    // A local takes the number first, because a failed extraction also writes to its target.
    long double number = 0.0L;
    // Leading blanks are skipped here and trailing ones by std::ws below, so " 2.5 " is 2.5, while
    // "2.5x" and "2,5" are refused. A number too large for long double sets the fail state.
    stream >> number;
    // Text after the number (or none before it) makes the whole text no number.
    if (stream.fail() || !(stream >> std::ws).eof() || !std::isfinite(number))
        return false;
    *value = number;
    return true;
}
