/*
 * Tests writeProblem() and readProblem() on real files in one temporary folder. Some tests write a
 * problem, read it back and compare it value by value; others read files that must be refused and
 * check the message. Most bad files are validObject() with one field changed or removed, and
 * fileWith() puts them on disk. Where a read may fail or skip a field, the record first gets the
 * values of sentinel(), so both an unwanted change and a forgotten field show up. The numeric
 * locale chosen in initTestCase() stays in force for the tests after it.
 */
#include "app/problemfile.h"
#include "equation/inputcheck.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTemporaryDir>
#include <QTest>

#include <cfloat>
#include <clocale>
#include <cmath>

// QTest stores the cells of a data table through Qt's meta-type system, so ProblemData needs this
// before addColumn() and QFETCH can carry it.
Q_DECLARE_METATYPE(ProblemData)

class TestProblemFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTripIsExact_data();
    void roundTripIsExact();
    void handWrittenNumbersAreRead();
    void refused_data();
    void refused();
    void hugeFileIsRefused();
    void missingFileIsRefused();
    void unwritablePathIsReported();

private:
    QString fileWith(const QByteArray &bytes);
    // What a failed read must leave behind: the caller's record as it was.
    static ProblemData sentinel();

    QTemporaryDir directory;
    // Numbers the files of fileWith(), so that no test or row reads bytes left by an earlier one:
    // the first is problem1.json, the next problem2.json.
    int files = 0;
};

namespace {

// Plain == takes 0.0 and -0.0 for equal, so the sign is compared as well: for these two the first
// half holds and the second fails. A NaN equals nothing, itself included, and never passes.
bool sameBits(long double a, long double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

InitialCondition condition(long double point, long double value)
{
    InitialCondition result;
    result.point = point;
    result.value = value;
    return result;
}

// Must stay a file that readProblem() accepts: refused() changes a single field of it, and if
// another were wrong too, the reader could stop there and give a different message.
QJsonObject validObject()
{
    return QJsonObject{{QStringLiteral("format"), QStringLiteral("tarnwick-problem")},
                       {QStringLiteral("version"), 1},
                       {QStringLiteral("left"), QStringLiteral("y{2}+3y{1}+2y")},
                       {QStringLiteral("right"), QStringLiteral("x")},
                       {QStringLiteral("conditions"),
                        QJsonArray{QJsonArray{QStringLiteral("0"), QStringLiteral("1")},
                                   QJsonArray{QStringLiteral("0"), QStringLiteral("2")}}},
                       {QStringLiteral("applied"), true}};
}

} // namespace

// Runs once, before the other tests. setlocale() returns null for a locale that is not installed
// and leaves the old one in force; the second name is then tried, and without either the tests go
// on with the locale they had.
void TestProblemFile::initTestCase()
{
    // A decimal comma in the C locale must change neither what is written nor what is read.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        std::setlocale(LC_NUMERIC, "de_DE");
    QVERIFY(directory.isValid());
}

QString TestProblemFile::fileWith(const QByteArray &bytes)
{
    const QString path = directory.filePath(QStringLiteral("problem%1.json").arg(++files));
    QFile file(path);
    // QVERIFY returns without a value and cannot stand in a function that returns a string, so a
    // failed or short write is only logged.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("could not write the test file");
    return path;
}

// Differs from every round-trip row in both sides and in the number of conditions. The flag is
// true, so the row with false shows whether the reader sets it even then.
ProblemData TestProblemFile::sentinel()
{
    ProblemData data;
    data.left = QStringLiteral("z{1}");
    data.right = QStringLiteral("1");
    data.conditions = {condition(7.0L, 8.0L)};
    data.applied = true;
    return data;
}

void TestProblemFile::roundTripIsExact_data()
{
    QTest::addColumn<ProblemData>("problem");

    ProblemData applied;
    applied.left = QStringLiteral("y{2}+3y{1}+2y");
    applied.right = QStringLiteral("x");
    applied.conditions = {condition(0.0L, 1.0L), condition(0.0L, -2.5L)};
    applied.applied = true;
    QTest::newRow("two conditions, applied") << applied;

    // Values a double cannot hold, at both ends of the 80-bit range, and a negative zero.
    ProblemData extreme;
    extreme.left = QStringLiteral("y{3}-y");
    extreme.right = QString();
    // A third and a tenth have no finite binary form, so a detour through double would change
    // their last bits; LDBL_MAX would become infinity and LDBL_TRUE_MIN zero.
    extreme.conditions = {condition(1.0L / 3.0L, 0.1L), condition(-0.0L, LDBL_MAX),
                          condition(LDBL_MIN, -LDBL_TRUE_MIN)};
    extreme.applied = false;
    QTest::newRow("80-bit values, not applied") << extreme;

    ProblemData plain;
    plain.left = QStringLiteral("y{1}+y");
    plain.right = QStringLiteral("\"x\" \\ \u00e9\u03c0");
    QTest::newRow("no conditions, quotes and non-ASCII text") << plain;
}

void TestProblemFile::roundTripIsExact()
{
    QFETCH(ProblemData, problem);

    // The rows share this name, so from the second row on writeProblem() has to replace an
    // existing file without leaving old bytes behind.
    const QString path = directory.filePath(QStringLiteral("roundtrip.json"));
    QString error;
    QVERIFY2(writeProblem(path, problem, &error), qPrintable(error));

    ProblemData read = sentinel();
    QVERIFY2(readProblem(path, &read, &error), qPrintable(error));
    QCOMPARE(read.left, problem.left);
    QCOMPARE(read.right, problem.right);
    QCOMPARE(read.applied, problem.applied);
    QCOMPARE(read.conditions.size(), problem.conditions.size());
    for (int i = 0; i < problem.conditions.size(); ++i) {
        QVERIFY2(sameBits(read.conditions.at(i).point, problem.conditions.at(i).point),
                 qPrintable(QStringLiteral("point %1").arg(i)));
        QVERIFY2(sameBits(read.conditions.at(i).value, problem.conditions.at(i).value),
                 qPrintable(QStringLiteral("value %1").arg(i)));
    }

    // Other programs find the file by its format name and version.
    QFile file(path);
    // Parsed with Qt alone and not with readProblem(), so a key renamed in writer and reader alike
    // is still noticed.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(object.value(QStringLiteral("format")).toString(),
             QStringLiteral("tarnwick-problem"));
    QCOMPARE(object.value(QStringLiteral("version")).toInt(), 1);
}

// JSON numbers and numbers in text may be mixed, even within one pair. 0.5, -3 and 2.25 are exact
// in a double, so a JSON number loses nothing. -1e-3 is not, and as text it must be read at long
// double precision to equal -1e-3L.
void TestProblemFile::handWrittenNumbersAreRead()
{
    QJsonObject object = validObject();
    object.insert(QStringLiteral("conditions"),
                  QJsonArray{QJsonArray{0.5, -3}, QJsonArray{QStringLiteral("-1e-3"), 2.25}});
    ProblemData read;
    QString error;
    QVERIFY2(readProblem(fileWith(QJsonDocument(object).toJson()), &read, &error),
             qPrintable(error));
    QCOMPARE(read.conditions.size(), 2);
    QVERIFY(sameBits(read.conditions.at(0).point, 0.5L));
    QVERIFY(sameBits(read.conditions.at(0).value, -3.0L));
    QVERIFY(sameBits(read.conditions.at(1).point, -1e-3L));
    QVERIFY(sameBits(read.conditions.at(1).value, 2.25L));
}

void TestProblemFile::refused_data()
{
    // A row gives either the whole file or one field of a valid file replaced (an undefined
    // value removes it); %1 in the message stands for the file's path.
    QTest::addColumn<QByteArray>("bytes");
    // With an empty key the bytes are the whole file; otherwise refused() overwrites them with the
    // changed valid object.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("message");

    const QJsonValue none(QJsonValue::Undefined);
    const QString damaged = QStringLiteral("%1 is damaged or not a problem file.");
    const QString foreign = QStringLiteral("%1 is not a Tarnwick problem file.");
    const QString noVersion =
        QStringLiteral("%1 has no valid version number, so it cannot be read.");
    const QString pair = QStringLiteral("In %1, condition %2 is not a pair of finite numbers.");
    const auto conditions = [](const QJsonArray &pairs) { return QJsonValue(pairs); };

    QTest::newRow("empty file") << QByteArray() << QString() << none << damaged;
    QTest::newRow("cut short") << QByteArray("{\"format\": \"tarnwick-problem\", \"version\": 1")
                               << QString() << none << damaged;
    QTest::newRow("a list at the top") << QByteArray("[1, 2]") << QString() << none << foreign;
    QTest::newRow("another format") << QByteArray() << QStringLiteral("format")
                                    << QJsonValue(QStringLiteral("other-program")) << foreign;
    QTest::newRow("no format") << QByteArray() << QStringLiteral("format") << none << foreign;
    // A whole number above 1 gets a message of its own, which names the version found. Text, 0,
    // 1.5 and a missing value count as no version number in the rows that follow.
    QTest::newRow("future version")
        << QByteArray() << QStringLiteral("version") << QJsonValue(2)
        << QStringLiteral("%1 was written by a newer version of Tarnwick (problem file version "
                          "2); this version reads version 1.");
    QTest::newRow("version as text") << QByteArray() << QStringLiteral("version")
                                     << QJsonValue(QStringLiteral("1")) << noVersion;
    QTest::newRow("version 0") << QByteArray() << QStringLiteral("version") << QJsonValue(0)
                               << noVersion;
    QTest::newRow("version 1.5") << QByteArray() << QStringLiteral("version") << QJsonValue(1.5)
                                 << noVersion;
    QTest::newRow("no version") << QByteArray() << QStringLiteral("version") << none
                                << noVersion;
    // arg() with two strings fills both places in one pass, so the "%1" put in for %1 survives
    // until refused() replaces it by the path. For left the cell reads: %1 lacks the field "left".
    for (const char *field : {"left", "right", "conditions", "applied"}) {
        const QString name = QString::fromLatin1(field);
        QTest::addRow("no %s", field)
            << QByteArray() << name << none
            << QStringLiteral("%1 lacks the field \"%2\".").arg(QStringLiteral("%1"), name);
    }
    const QString wrongType = QStringLiteral("In %1, the field \"%2\" has the wrong type.");
    QTest::newRow("left is a number")
        << QByteArray() << QStringLiteral("left") << QJsonValue(2)
        << wrongType.arg(QStringLiteral("%1"), QStringLiteral("left"));
    // The key exists, so null is a wrong type and not a missing field.
    QTest::newRow("right is null")
        << QByteArray() << QStringLiteral("right") << QJsonValue(QJsonValue::Null)
        << wrongType.arg(QStringLiteral("%1"), QStringLiteral("right"));
    QTest::newRow("conditions are an object")
        << QByteArray() << QStringLiteral("conditions") << QJsonValue(QJsonObject())
        << wrongType.arg(QStringLiteral("%1"), QStringLiteral("conditions"));
    QTest::newRow("applied as text")
        << QByteArray() << QStringLiteral("applied") << QJsonValue(QStringLiteral("true"))
        << wrongType.arg(QStringLiteral("%1"), QStringLiteral("applied"));
    // A condition needs exactly two items, and the message counts conditions from 1, so one item,
    // three items and a bare number all name condition 1.
    QTest::newRow("condition of one number")
        << QByteArray() << QStringLiteral("conditions")
        << conditions(QJsonArray{QJsonArray{QStringLiteral("0")}})
        << pair.arg(QStringLiteral("%1"), QStringLiteral("1"));
    QTest::newRow("condition of three numbers")
        << QByteArray() << QStringLiteral("conditions")
        << conditions(QJsonArray{QJsonArray{1, 2, 3}})
        << pair.arg(QStringLiteral("%1"), QStringLiteral("1"));
    QTest::newRow("condition not a list")
        << QByteArray() << QStringLiteral("conditions") << conditions(QJsonArray{1})
        << pair.arg(QStringLiteral("%1"), QStringLiteral("1"));
    QTest::newRow("second condition holds a word")
        << QByteArray() << QStringLiteral("conditions")
        << conditions(QJsonArray{QJsonArray{0, 1},
                                 QJsonArray{QStringLiteral("x"), QStringLiteral("2")}})
        << pair.arg(QStringLiteral("%1"), QStringLiteral("2"));
    // The number has to take up the whole text; a parser that stops at the first odd character
    // would return 1.5.
    QTest::newRow("number with trailing text")
        << QByteArray() << QStringLiteral("conditions")
        << conditions(QJsonArray{QJsonArray{QStringLiteral("0"), QStringLiteral("1.5 m")}})
        << pair.arg(QStringLiteral("%1"), QStringLiteral("1"));
    // An 80-bit long double ends near 1.19e4932, so this value overflows and is not finite.
    QTest::newRow("number beyond 80 bits")
        << QByteArray() << QStringLiteral("conditions")
        << conditions(QJsonArray{QJsonArray{QStringLiteral("0"), QStringLiteral("1e99999")}})
        << pair.arg(QStringLiteral("%1"), QStringLiteral("1"));
    QTest::newRow("decimal comma")
        << QByteArray() << QStringLiteral("conditions")
        << conditions(QJsonArray{QJsonArray{QStringLiteral("0,5"), QStringLiteral("1")}})
        << pair.arg(QStringLiteral("%1"), QStringLiteral("1"));
    // One character over the limit. The length follows the constant but the message spells out
    // 2000, so a new limit needs a new text here.
    QTest::newRow("left side too long")
        << QByteArray() << QStringLiteral("left")
        << QJsonValue(QString(maximumSideLength + 1, QLatin1Char('y')))
        << QStringLiteral("In %1, a side is longer than 2000 characters.");
}

void TestProblemFile::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(QString, message);

    if (!key.isEmpty()) {
        QJsonObject object = validObject();
        if (value.isUndefined())
            object.remove(key);
        else
            object.insert(key, value);
        bytes = QJsonDocument(object).toJson();
    }
    const QString path = fileWith(bytes);
    ProblemData data = sentinel();
    QString error;
    QVERIFY(!readProblem(path, &data, &error));
    QCOMPARE(error, message.arg(QDir::toNativeSeparators(path)));
    QCOMPARE(data.left, sentinel().left);
    QCOMPARE(data.right, sentinel().right);
    // validObject() has two conditions and the sentinel one, so conditions taken over before the
    // refusal would change the count.
    QCOMPARE(data.conditions.size(), 1);
    QVERIFY(data.applied);
}

void TestProblemFile::hugeFileIsRefused()
{
    // Valid JSON, only padded: the size alone refuses it.
    QByteArray bytes = QJsonDocument(validObject()).toJson();
    // JSON allows trailing spaces, and the padding alone is as long as the limit, so the total
    // exceeds it however short the object is.
    bytes.append(QByteArray(int(maximumProblemFileSize), ' '));
    const QString path = fileWith(bytes);
    ProblemData data = sentinel();
    QString error;
    QVERIFY(!readProblem(path, &data, &error));
    QCOMPARE(error, QStringLiteral("%1 is larger than 1 MB, far too large for a problem file.")
                        .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(data.left, sentinel().left);
}

void TestProblemFile::missingFileIsRefused()
{
    const QString path = directory.filePath(QStringLiteral("absent.json"));
    ProblemData data = sentinel();
    QString error;
    QVERIFY(!readProblem(path, &data, &error));
    // Only the beginning is compared, so the test does not depend on how the reason is worded.
    QVERIFY2(error.startsWith(QStringLiteral("Cannot open %1: ")
                                  .arg(QDir::toNativeSeparators(path))),
             qPrintable(error));
    QCOMPARE(data.left, sentinel().left);
}

void TestProblemFile::unwritablePathIsReported()
{
    // The parent folder does not exist, so the write fails even for a user whom no permission
    // stops.
    const QString path = directory.filePath(QStringLiteral("no such folder/problem.json"));
    QString error;
    QVERIFY(!writeProblem(path, sentinel(), &error));
    QVERIFY2(error.startsWith(QStringLiteral("Cannot write %1: ")
                                  .arg(QDir::toNativeSeparators(path))),
             qPrintable(error));
    QVERIFY(!QFile::exists(path));
}

// No widgets are used, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestProblemFile)
#include "tst_problemfile.moc"
