#include "report/submit.h"
#include "writers/documentwriter.h"
#include "writers/jsonwriter.h"
#include "writers/mathwriter.h"
#include "writers/steptext.h"
#include "writers/textwriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

Q_DECLARE_METATYPE(InitialCondition)

class TestDocuments : public QObject
{
    Q_OBJECT

private slots:
    void plainResultIsTheJsonFunction_data();
    void plainResultIsTheJsonFunction();
    void latexCompiles();
    void latexKeepsEveryCharacter();
    void markdownKeepsStepsAndMaths();
    void exactAnswerComesFirst();
};

namespace {

// Evaluates the plain-text form of a function the way a computer algebra system reads it:
// + - * ^ and parentheses, a number or a closing parenthesis multiplying what follows it, e as
// Euler's number, sin and cos, x, and c1, c2, ... as the values given.
class PlainFunction
{
public:
    PlainFunction(const QString &text, double x, const QVector<double> &constants)
        : text(text), x(x), constants(constants)
    {
    }

    // NaN when the text is not a function of this form.
    double value()
    {
        const double result = sum();
        return at == text.size() ? result : std::nan("");
    }

private:
    QChar peek() const { return at < text.size() ? text.at(at) : QChar(); }
    bool take(QChar c)
    {
        while (peek() == QLatin1Char(' '))
            ++at;
        if (peek() != c)
            return false;
        ++at;
        while (peek() == QLatin1Char(' '))
            ++at;
        return true;
    }

    double sum()
    {
        double result = take(QLatin1Char('-')) ? -product() : product();
        for (;;) {
            if (take(QLatin1Char('+')))
                result += product();
            else if (take(QLatin1Char('-')))
                result -= product();
            else
                return result;
        }
    }

    double product()
    {
        double result = power();
        for (;;) {
            if (take(QLatin1Char('*')))
                result *= power();
            else if (take(QLatin1Char('/')))
                result /= power();
            else if (startsFactor())
                result *= power();  // juxtaposition: 2e^(x), 0.5x, 2√3, √2 x
            else
                return result;
        }
    }

    // Whether the next factor follows without a sign, after the blank that may part a square
    // root from its variable.
    bool startsFactor()
    {
        int next = at;
        while (next < text.size() && text.at(next) == QLatin1Char(' '))
            ++next;
        const QChar c = next < text.size() ? text.at(next) : QChar();
        if (!c.isLetter() && c != QLatin1Char('(') && c != QChar(0x221A))
            return false;
        at = next;
        return true;
    }

    double power()
    {
        const double base = primary();
        if (!take(QLatin1Char('^')))
            return base;
        const double exponent = take(QLatin1Char('-')) ? -primary() : primary();
        return std::pow(base, exponent);
    }

    double primary()
    {
        if (take(QLatin1Char('('))) {
            const double inner = sum();
            return take(QLatin1Char(')')) ? inner : std::nan("");
        }
        if (take(QChar(0x221A)))
            return std::sqrt(primary());
        if (peek().isDigit()) {
            const int start = at;
            while (peek().isDigit() || peek() == QLatin1Char('.'))
                ++at;
            return text.mid(start, at - start).toDouble();
        }
        for (const char *name : {"sin", "cos"}) {
            if (text.mid(at, 3) == QLatin1String(name)) {
                at += 3;
                const double argument = primary();
                return name[0] == 's' ? std::sin(argument) : std::cos(argument);
            }
        }
        if (take(QLatin1Char('x')))
            return x;
        if (take(QLatin1Char('e')))
            return std::exp(1.0);
        if (take(QLatin1Char('c'))) {
            const int start = at;
            while (peek().isDigit())
                ++at;
            const int index = text.mid(start, at - start).toInt();
            return index >= 1 && index <= constants.size() ? constants.at(index - 1)
                                                           : std::nan("");
        }
        return std::nan("");
    }

    QString text;
    int at = 0;
    double x;
    QVector<double> constants;
};

// The function the JSON's terms describe, each term coefficient · c_k · x^m e^(ax) trig(bx).
double jsonFunction(const QJsonArray &terms, double x, const QVector<double> &constants)
{
    double sum = 0.0;
    for (const QJsonValue &value : terms) {
        const QJsonObject term = value.toObject();
        double t = term.value(QStringLiteral("coefficient")).toString().toDouble();
        const int constant = term.value(QStringLiteral("constant")).toInt();
        if (constant > 0)
            t *= constants.at(constant - 1);
        t *= std::pow(x, term.value(QStringLiteral("power")).toInt());
        t *= std::exp(term.value(QStringLiteral("exp")).toString().toDouble() * x);
        const double frequency = term.value(QStringLiteral("freq")).toString().toDouble();
        const QString trig = term.value(QStringLiteral("trig")).toString();
        if (trig == QLatin1String("sin"))
            t *= std::sin(frequency * x);
        else if (trig == QLatin1String("cos"))
            t *= std::cos(frequency * x);
        sum += t;
    }
    return sum;
}

Report submitted(const QString &left, const QString &right,
                 const QVector<InitialCondition> &conditions)
{
    SubmitInput input;
    input.leftField = left;
    input.rightField = right;
    input.conditions = conditions;
    input.conditionsApplied = !conditions.isEmpty();
    return submit(input);
}


// Compiles document with pdflatex in a fresh directory; with pdftotext installed, pdfText gets
// the text a reader extracts from the PDF, and stays empty otherwise. Skips the test when
// pdflatex is missing.
void compileLatex(const QString &document, QString *pdfText)
{
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    // QSKIP with a message alone leaves its variadic argument empty, which clang's pedantic
    // warnings reject before C++20; this is what it expands to.
    if (pdflatex.isEmpty()) {
        QTest::qSkip("pdflatex is not installed (scripts/deps.sh installs it)", __FILE__, __LINE__);
        return;
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("report.tex")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(document.toUtf8());
    file.close();

    QProcess latex;
    latex.setWorkingDirectory(dir.path());
    latex.start(pdflatex, {QStringLiteral("-interaction=nonstopmode"),
                           QStringLiteral("-halt-on-error"), QStringLiteral("report.tex")});
    QVERIFY(latex.waitForFinished(120000));
    QVERIFY2(latex.exitCode() == 0, latex.readAllStandardOutput().right(2000).constData());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("report.pdf"))).size() > 0);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return;
    QProcess extract;
    extract.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                              dir.filePath(QStringLiteral("report.pdf")), QStringLiteral("-")});
    QVERIFY(extract.waitForFinished(60000));
    QCOMPARE(extract.exitCode(), 0);
    // A letter with an accent comes out as the letter and a combining accent.
    *pdfText = QString::fromUtf8(extract.readAllStandardOutput())
                   .normalized(QString::NormalizationForm_C);
}

// A step of every kind with each choice its sentence makes, as the window words it in
// English, with maths that hold primes, scripts and the report's signs.
QVector<QString> everyStepText()
{
    const QVector<QString> maths{QStringLiteral("y''+3y'+2y"), QStringLiteral("y"),
        QStringLiteral("2·10<sup>-20</sup>"), QStringLiteral("c<sub>1</sub>e<sup>-2x</sup>"),
        QStringLiteral("x<sup>2</sup>"), QStringLiteral("y<sub>p</sub>")};
    QVector<QString> texts;
    for (int kind = 0; kind <= static_cast<int>(StepKind::Damping); ++kind) {
        for (int choice = 0; choice < 12; ++choice) {
            for (int flags = 0; flags < 4; ++flags) {
                const QVector<int> counts{choice, flags & 1, (flags >> 1) & 1, 2, 1};
                const QString text =
                    stepText(Step(static_cast<StepKind>(kind), maths, counts));
                if (!texts.contains(text))
                    texts.append(text);
            }
        }
    }
    return texts;
}

// Every German translation of the engine's texts (the steps, the results and the input
// messages) with its placeholders filled by a derivative, read from the translation's source.
QVector<QString> everyGermanText()
{
    QFile file(QStringLiteral(TARNWICK_GERMAN_TS));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QVector<QString> engineContexts{QStringLiteral("Step"), QStringLiteral("Result"),
                                          QStringLiteral("ParseError")};
    QVector<QString> texts;
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && engineContexts.contains(context)) {
            QString text = xml.readElementText();
            text.replace(QRegularExpression(QStringLiteral("%[0-9]")), QStringLiteral("y''(0)"));
            texts.append(text);
        }
    }
    return texts;
}

} // namespace

void TestDocuments::plainResultIsTheJsonFunction_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QVector<InitialCondition>>("conditions");
    using C = QVector<InitialCondition>;
    QTest::newRow("2 real, conditions") << "y{2}+3y{1}+2y" << "" << C{{0, 1}, {0, 0}};
    QTest::newRow("2 real, general") << "y{2}+3y{1}+2y" << "" << C{};
    QTest::newRow("double root") << "y{2}-4y{1}+4y" << "" << C{{0, 2}, {0, -1}};
    QTest::newRow("complex pair") << "y{2}+2y{1}+5y" << "" << C{{0, 1}, {0, 3}};
    QTest::newRow("complex, away from 0") << "y{2}+4y" << "" << C{{1, 1}, {1, 0}};
    QTest::newRow("zero root, polynomial right side") << "y{2}-y{1}" << "3x^2-1" << C{};
    QTest::newRow("order 3, polynomial right side")
        << "y{3}-y" << "x" << C{{0, 1}, {0, 0}, {0, -1}};
    QTest::newRow("order 3 repeated complex") << "y{4}+2y{2}+y" << "" << C{};
    QTest::newRow("order 4 with conditions")
        << "y{4}-5y{2}+4y" << "2" << C{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    QTest::newRow("irrational roots") << "y{2}+y{1}-y" << "x^3" << C{{0.5, 1}, {0.5, 2}};
    QTest::newRow("resonant sine") << "y{2}+y" << "sin(x)" << C{{0, 0}, {0, 0.5}};
    QTest::newRow("three groups") << "y{3}-y{1}" << "xe^(x)+cos(2x)-3" << C{};
}

void TestDocuments::plainResultIsTheJsonFunction()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QVector<InitialCondition>, conditions);
    const Report report = submitted(left, right, conditions);
    QCOMPARE(report.kind, ResultKind::Solution);

    const QString line = textLines(report).last();
    const int equals = line.indexOf(QStringLiteral(" = "));
    QVERIFY2(equals > 0, qPrintable(line));
    // An exact answer comes first, its decimals beside it: both are the same function.
    const QStringList forms = line.mid(equals + 3).split(QStringLiteral(" ≈ "));
    QVERIFY(forms.size() <= 2);
    const QString function = forms.last();
    const QString exact = forms.size() == 2 ? forms.first() : QString();
    const QJsonArray terms = QJsonDocument::fromJson(jsonReport(report).toUtf8())
                                 .object()
                                 .value(QStringLiteral("terms"))
                                 .toArray();
    QVERIFY(!terms.isEmpty());
    const QVector<double> constants{0.7, -1.3, 2.1, 0.4};
    for (double x : {-1.1, -0.2, 0.0, 0.35, 1.6}) {
        const double expected = jsonFunction(terms, x, constants);
        const double plain = PlainFunction(function, x, constants).value();
        // The plain text rounds every number to six decimals; the JSON keeps all digits.
        QVERIFY2(std::fabs(plain - expected) <= 1e-5 * (1.0 + std::fabs(expected)),
                 qPrintable(QStringLiteral("%1 at x = %2: %3 against %4")
                                .arg(function).arg(x).arg(plain).arg(expected)));
        if (exact.isEmpty())
            continue;
        const double exactValue = PlainFunction(exact, x, constants).value();
        QVERIFY2(std::fabs(exactValue - expected) <= 1e-12 * (1.0 + std::fabs(expected)),
                 qPrintable(QStringLiteral("%1 at x = %2: %3 against %4")
                                .arg(exact).arg(x).arg(exactValue).arg(expected)));
    }
}

void TestDocuments::latexCompiles()
{
    QVector<QString> sections;
    // Every kind of end a report can have, and the characters LaTeX reserves.
    sections << latexSection(submitted(QStringLiteral("y{2}+3y{1}+2y"), QStringLiteral("x^2+1"),
                                       {{0, 1}, {0, 0}}))
             << latexSection(submitted(QStringLiteral("y{4}+2y{2}+y"), QString(), {}))
             << latexSection(submitted(QStringLiteral("y{2}+y"), QStringLiteral("a"), {}))
             << latexSection(submitted(QStringLiteral("y{2}y{1}"), QString(), {}))
             << latexSection(submitted(QStringLiteral("y{3}+y{1}+3y+10"), QString(), {}))
             << latexSection(submitted(QStringLiteral("y{2}+9y"), QStringLiteral("cos(3x)"),
                                       {{1, 1}, {1, 0}}));
    QString pdfText;
    compileLatex(latexDocument(sections), &pdfText);
}

// What a step may hold beyond ASCII (the arrow and infinity of the long-term behaviour, the
// damping's Greek letters and root, primes, a translation's umlauts) reaches the PDF as itself:
// neither a "?" nor a quotation mark in place of a prime.
void TestDocuments::latexKeepsEveryCharacter()
{
    QVector<QString> lines = everyStepText();
    const QVector<QString> german = everyGermanText();
    QVERIFY2(german.size() > 50, "the German translation could not be read");
    lines += german;
    QString items;
    QString plain;
    for (const QString &line : lines) {
        items += QStringLiteral("\\item ") + latexLine(line) + QLatin1Char('\n');
        plain += plainLine(line) + QLatin1Char('\n');
    }
    QString pdfText;
    compileLatex(latexDocument({QStringLiteral("\\begin{enumerate}\n") + items
                                + QStringLiteral("\\end{enumerate}\n")}),
                 &pdfText);
    if (pdfText.isEmpty()) {
        QTest::qSkip("pdftotext is not installed (scripts/deps.sh installs it)", __FILE__,
                     __LINE__);
        return;
    }

    QCOMPARE(pdfText.count(QLatin1Char('?')), plain.count(QLatin1Char('?')));
    // Text mode would set y'' as a closing double quotation mark.
    QVERIFY(plain.contains(QLatin1String("y''")));
    QCOMPARE(pdfText.count(QChar(0x201d)), plain.count(QChar(0x201d)));
    QVERIFY(pdfText.contains(QStringLiteral("y\u2032\u2032")));
    // The root sign stands taller than the line, so the extracted text puts it elsewhere;
    // every other sign keeps its place among the words.
    for (const QChar c : QStringLiteral("→∞ζω·äöüß√")) {
        QVERIFY2(plain.contains(c), qPrintable(QString(c)));
        QVERIFY2(pdfText.contains(c), qPrintable(QString(c)));
    }
    QVERIFY(pdfText.contains(QStringLiteral("as x → ∞")));
    QVERIFY(pdfText.contains(QStringLiteral("ratio ζ = b/(2")));
}

void TestDocuments::markdownKeepsStepsAndMaths()
{
    const Report report = submitted(QStringLiteral("y{2}+3y{1}+2y"), QString(), {{0, 1}, {0, 0}});
    const QStringList lines = markdownSection(report).split(QLatin1Char('\n'));
    int listed = 0;
    for (const QString &line : lines) {
        QVERIFY2(!line.contains(QLatin1String("<sup>")) && !line.contains(QLatin1String("<sub>")),
                 qPrintable(line));
        QCOMPARE(line.count(QLatin1Char('$')) % 2, 0);
        if (line.startsWith(QLatin1String("- ")))
            ++listed;
    }
    QCOMPARE(listed, report.steps.size());
    // The solution -e^(-2x) + 2e^(-x) of y'' + 3y' + 2y = 0, y(0) = 1, y'(0) = 0, by hand.
    QVERIFY(lines.contains(QStringLiteral("$$y = -e^{-2x} + 2e^{-x}$$")));
}

// y'' + 9y = cos 3x, y(0) = 1, y'(0) = 0: y_p = (x/6) sin 3x since (x sin 3x)'' + 9x sin 3x =
// 6 cos 3x, and c2 = 1, 3c1 = 0; by hand.
void TestDocuments::exactAnswerComesFirst()
{
    const Report report = submitted(QStringLiteral("y{2}+9y"), QStringLiteral("cos(3x)"),
                                    {{0, 1}, {0, 0}});
    const QString latex = QStringLiteral("y = \\cos(3x)+\\frac{1}{6}x\\sin(3x) \\approx "
                                         "\\cos(3x) + 0.166667x \\sin(3x)");
    QVERIFY2(latexSection(report).contains(QStringLiteral("\\[\n") + latex + QStringLiteral("\n\\]")),
             qPrintable(latexSection(report)));
    QVERIFY(markdownSection(report).split(QLatin1Char('\n'))
                .contains(QStringLiteral("$$") + latex + QStringLiteral("$$")));
    QCOMPARE(textLines(report).last(),
             QStringLiteral("y = cos(3x)+(1/6)xsin(3x) ≈ cos(3x) + 0.166667x*sin(3x)"));
}

QTEST_GUILESS_MAIN(TestDocuments)
#include "tst_documents.moc"
