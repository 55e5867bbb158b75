/*
 * Table-driven Qt tests for turning the markup of a result into plain text, first for single
 * strings and then for whole reports. Each _data slot fills a table, and the slot of the same name
 * without the suffix runs once per row and fetches the columns by name. The report rows check the
 * HTML lines as well as the text lines, so both writers are held to one set of inputs. The moc
 * include at the end is needed because the Q_OBJECT class is declared in this source file.
 */
#include "writers/htmlwriter.h"
#include "report/report.h"
#include "writers/textwriter.h"
#include "writers/steptext.h"

#include <QTest>

class TestTextWriter : public QObject
{
    Q_OBJECT

private slots:
    void plainText_data();
    void plainText();
    void linesPerResultKind_data();
    void linesPerResultKind();
};

void TestTextWriter::plainText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");

    // A numeric index joins its letter directly, while "-2x" and "-x" have more than one character
    // and so get parentheses.
    QTest::newRow("superposition of two real roots")
        << QStringLiteral("c<sub>1</sub>e<sup>-2x</sup>+c<sub>2</sub>e<sup>-x</sup>")
        << QStringLiteral("c1e^(-2x)+c2e^(-x)");
    QTest::newRow("fourth derivative mark") << QStringLiteral("y<sup>(4)</sup>+y = 0")
                                            << QStringLiteral("y^(4)+y = 0");
    QTest::newRow("power of x and a two-digit index")
        << QStringLiteral("c<sub>10</sub>x<sup>2</sup>") << QStringLiteral("c10x^2");
    QTest::newRow("an exponent of more than one character in parentheses")
        << QStringLiteral("e<sup>-0.5x</sup>") << QStringLiteral("e^(-0.5x)");
    // A second pair would give e^((x-1)).
    QTest::newRow("an exponent in parentheses keeps them as they are")
        << QStringLiteral("e<sup>(x-1)</sup>") << QStringLiteral("e^(x-1)");
    // The text starts with "(" and ends with ")", but the first one closes after √2. Without an
    // outer pair, (x-1) would read as a factor outside the exponent.
    QTest::newRow("an exponent of two parenthesized factors gets its own")
        << QStringLiteral("e<sup>(1+√2)(x-1)</sup>") << QStringLiteral("e^((1+√2)(x-1))");
    QTest::newRow("a letter index after an underscore")
        << QStringLiteral("a<sup>q</sup>y<sub>h</sub>") << QStringLiteral("a^qy_h");
    QTest::newRow("a two-letter index") << QStringLiteral("c<sub>ab</sub>")
                                       << QStringLiteral("c_ab");
    QTest::newRow("empty script disappears") << QStringLiteral("a<sup></sup>b")
                                             << QStringLiteral("ab");
    QTest::newRow("result pane span with unquoted attributes")
        << QStringLiteral("<span style=\"font-size:14pt; font-weight:bold;\">y = 2e<sup>x</sup></span>")
        << QStringLiteral("y = 2e^x");
    QTest::newRow("unknown tags go, their text stays")
        << QStringLiteral("<b>bold</b> and <I>it</I><br>") << QStringLiteral("bold and it");
    QTest::newRow("upper-case script tags")
        << QStringLiteral("x<SUP>3</SUP>") << QStringLiteral("x^3");
    // A "<" before a blank opens no tag, even though a ">" follows; otherwise "< 0, 1 >" would
    // vanish.
    QTest::newRow("comparison signs between blanks stay")
        << QStringLiteral("discriminant D = -4 < 0, 1 > 0")
        << QStringLiteral("discriminant D = -4 < 0, 1 > 0");
    QTest::newRow("arrow stays") << QStringLiteral("non-zero => solutions")
                                 << QStringLiteral("non-zero => solutions");
    QTest::newRow("lone < at the end and < without a closing >")
        << QStringLiteral("a <b c <") << QStringLiteral("a <b c <");
    QTest::newRow("entities decoded") << QStringLiteral("a &lt; b &amp;&amp; c &gt; d")
                                      << QStringLiteral("a < b && c > d");
    // Tags have to be removed before entities are decoded, or this would end as ^2.
    QTest::newRow("a decoded entity never opens a tag")
        << QStringLiteral("&lt;sup&gt;2&lt;/sup&gt;") << QStringLiteral("<sup>2</sup>");
    QTest::newRow("other ampersands stay") << QStringLiteral("a & b")
                                           << QStringLiteral("a & b");
    // The length counts after decoding: "&lt;" is four characters in the markup but one in the
    // text, so no parentheses.
    QTest::newRow("entity inside a script") << QStringLiteral("x<sup>&lt;</sup>")
                                            << QStringLiteral("x^<");
    QTest::newRow("unclosed script runs to the end") << QStringLiteral("x<sup>12")
                                                     << QStringLiteral("x^(12)");
    QTest::newRow("tag inside a script is removed first")
        << QStringLiteral("e<sup><b>2</b>x</sup>") << QStringLiteral("e^(2x)");
    // Only the NUL goes; the text behind it must survive, unlike in a C string.
    QTest::newRow("NUL letter of an unfilled token dropped")
        << (QStringLiteral("tokens: 0.000000") + QChar(0) + QStringLiteral("{0}^1"))
        << QStringLiteral("tokens: 0.000000{0}^1");
    QTest::newRow("non-ASCII text passes") << QStringLiteral("\u00e9<sub>1</sub>")
                                           << QStringLiteral("\u00e91");
}

void TestTextWriter::plainText()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    // The :: is needed, as the plain name would find this slot, which takes no arguments.
    QCOMPARE(::plainText(html), text);
}

void TestTextWriter::linesPerResultKind_data()
{
    // The enum travels as an int, which the meta-type system already knows, and is cast back in
    // the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("htmlLines");
    QTest::addColumn<QStringList>("textLines");

    const QString step = QStringLiteral("symbolically expressed as: y<sup>(4)</sup> = 0");
    const QString plainStep = QStringLiteral("symbolically expressed as: y^(4) = 0");
    QTest::newRow("solution: rich result line made plain")
        << int(ResultKind::Solution)
        << QStringList{step, QStringLiteral("<span>y = c<sub>1</sub></span>")}
        << QStringList{plainStep, QStringLiteral("y = c1")};
    // A message is shown as plain text in the window, so a "<" in it is a character.
    QTest::newRow("message: result line kept as it is")
        << int(ResultKind::Message) << QStringList{step, QStringLiteral("a <b>c</b>")}
        << QStringList{plainStep, QStringLiteral("a <b>c</b>")};
    QTest::newRow("stopped: no result line")
        << int(ResultKind::Stopped) << QStringList{step} << QStringList{plainStep};
}

void TestTextWriter::linesPerResultKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, htmlLines);
    QFETCH(QStringList, textLines);

    Report report;
    report.steps = {Step(StepKind::SymbolicForm, {QStringLiteral("y<sup>(4)</sup>"), QStringLiteral("0")})};
    report.kind = ResultKind(kind);
    // A stopped report gets a result text too, so the row fails if either writer prints it. For
    // the other kinds the last expected HTML line is the result text itself.
    report.resultText = kind == int(ResultKind::Stopped) ? QStringLiteral("parsing error: x")
                                                         : htmlLines.last();
    // The fetched variables hide the functions of the same names, hence the :: here.
    QCOMPARE(::htmlLines(report), htmlLines);
    QCOMPARE(::textLines(report), textLines);
}

// Runs on a core application, so no display is needed.
QTEST_GUILESS_MAIN(TestTextWriter)
#include "tst_textwriter.moc"
