#include "app/mainwindow.h"
#include "equation/programstrings.h"
#include "tests/app/settingssandbox.h"
#include "tests/app/windowdriver.h"
#include "windows/stepswindow.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

// A side that passed its check carries no style sheet of its own: it shows the palette's colours.
const QString plain;

} // namespace

class TestEquationInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sideChecks_data();
    void sideChecks();
    void insertDerivativeSelectsTheOne();
    void insertDerivativeAfterRegroupingShortenedText();
    void clearResetsEverything();
    void messageStaysWhileASideIsRefused();
    void submissionReport();
    void reportEscapesComparisonSigns();
    void matrixWithoutConditions();
    void moreVariables();
    void parseFailure();
    void regroupingVerdict_data();
    void regroupingVerdict();
    void enterSubmits_data();
    void enterSubmits();
    void tabSkipsTheTag();
    void whiteSpaceRightSideMeansZero_data();
    void whiteSpaceRightSideMeansZero();

private:
    QLineEdit *field(const char *name) const { return child<QLineEdit>(window.get(), name); }
    QPushButton *button(const char *name) const
    {
        return child<QPushButton>(window.get(), name);
    }
    QTextEdit *result() const { return child<QTextEdit>(window.get(), "result"); }
    void submit(const QString &left, const QString &right);
    // Opens the steps window and returns its report, empty when it did not open.
    QString openSteps();
    QStringList stepLines() { return openSteps().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

    SettingsSandbox settings;
    std::unique_ptr<MainWindow> window;
};

void TestEquationInput::init()
{
    settings.clear();
    window = openMainWindow();
}

void TestEquationInput::cleanup()
{
    window.reset();
}

void TestEquationInput::submit(const QString &left, const QString &right)
{
    typeInto(field("leftSide"), left);
    typeInto(field("rightSide"), right);
    QVERIFY(button("submitEquation")->isEnabled());
    QTest::mouseClick(button("submitEquation"), Qt::LeftButton);
}

QString TestEquationInput::openSteps()
{
    QString report;
    ModalWatcher watcher([&report](QWidget *modal) {
        if (qobject_cast<StepsWindow *>(modal) != nullptr)
            report = stepsText(modal);
    });
    if (button("showSteps")->isEnabled())
        QTest::mouseClick(button("showSteps"), Qt::LeftButton);
    return report;
}

void TestEquationInput::sideChecks_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("leftStyle");
    // The right side is checked whenever a typed prefix of the left side passes.
    QTest::addColumn<QString>("rightStyle");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("submittable");

    const QString none;
    const QString unknown = QStringLiteral("parsing error: character not recognized");
    const QString brace = QStringLiteral("parsing error: empty, missing or mismatched brace(s)");
    const QString missing = QStringLiteral("parsing error: missing variable");

    QTest::newRow("valid, empty right side")
        << QStringLiteral("y{2}+3y{1}+2y") << none << plain << plain << none
        << QStringLiteral("dy[2]") << true;
    QTest::newRow("highest mark gives the order")
        << QStringLiteral("y{1}+y{3}") << QStringLiteral("2.5") << plain << plain << none
        << QStringLiteral("dy[3]") << true;
    QTest::newRow("blanks between terms")
        << QStringLiteral("y{2} + y") << QStringLiteral(" 1 ") << plain << plain << none
        << QStringLiteral("dy[2]") << true;
    QTest::newRow("marks with two letters")
        << QStringLiteral("y{2}+x{1}") << none << errorStyle << plain
        << QStringLiteral("parsing error: every derivative must use the same letter: y{2}+y{1}")
        << QStringLiteral("d_[2]") << false;
    QTest::newRow("non-ASCII lowercase letter")
        << QString::fromUtf8("y{2}+\xce\xb1y") << none << plain << plain << none
        << QStringLiteral("dy[2]") << true;
    QTest::newRow("no mark")
        << QStringLiteral("y+2") << none << plain << plain << none << none << false;
    QTest::newRow("uppercase letter")
        << QStringLiteral("y{2}+Y") << none << errorStyle << plain
        << unknown + QStringLiteral(": 'Y' at position 6: use lowercase letters")
        << QStringLiteral("dy[2]") << false;
    QTest::newRow("primes for a derivative")
        << QStringLiteral("y''+y") << none << errorStyle << none
        << unknown + QStringLiteral(": ''' at position 2: write the n-th derivative as y{n}, "
                                    "e.g. y{2} for y''")
        << none << false;
    QTest::newRow("decimal comma on the right")
        << QStringLiteral("y{2}+y") << QStringLiteral("1,5") << plain << errorStyle
        << unknown + QStringLiteral(": ',' at position 2: write decimals with a point: 1.5")
        << QStringLiteral("dy[2]") << false;
    QTest::newRow("mark at the start")
        << QStringLiteral("{2}y") << none << errorStyle << none << missing << none << false;
    QTest::newRow("mark after a digit")
        << QStringLiteral("2{2}") << none << errorStyle << plain << missing
        << QStringLiteral("d2[2]") << false;
    QTest::newRow("order 0")
        << QStringLiteral("y{0}") << none << errorStyle << plain
        << QStringLiteral("parsing error: y{0} is the function itself: write it as y") << none
        << false;
    QTest::newRow("two-digit order")
        << QStringLiteral("y{12}") << none << errorStyle << plain
        << QStringLiteral("parsing error: orders of derivatives are 1 to 9: y{1} to y{9}")
        << none << false;
    QTest::newRow("unclosed mark")
        << QStringLiteral("y{2") << none << errorStyle << plain << brace << none << false;
    QTest::newRow("128 unclosed braces")
        << QStringLiteral("y{2}+") + QStringLiteral("y{").repeated(128) << none << errorStyle
        << plain << brace << QStringLiteral("dy[2]") << false;
    QTest::newRow("function letter on the right")
        << QStringLiteral("y{2}+y") << QStringLiteral("3y") << plain << errorStyle
        << QStringLiteral("parsing error: y is the unknown function: it and its derivatives "
                          "belong on the left side")
        << QStringLiteral("dy[2]") << false;
    QTest::newRow("brace on the right")
        << QStringLiteral("y{2}+y") << QStringLiteral("{") << plain << errorStyle << unknown
        << QStringLiteral("dy[2]") << false;
    QTest::newRow("other letter on the right")
        << QStringLiteral("y{2}+y") << QStringLiteral("x") << plain << plain << none
        << QStringLiteral("dy[2]") << true;
    QTest::newRow("exponential and sine on the right")
        << QStringLiteral("y{2}+y") << QStringLiteral("3xe^(-x) * sin(2x)") << plain << plain
        << none << QStringLiteral("dy[2]") << true;
    QTest::newRow("sine without parentheses on the right")
        << QStringLiteral("y{2}+y") << QStringLiteral("sin x") << plain << errorStyle
        << QStringLiteral("parsing error: sin needs its argument in parentheses: sin(2x)")
        << QStringLiteral("dy[2]") << false;
    QTest::newRow("unclosed free term on the left")
        << QStringLiteral("y{2}+y+e^(x") << none << errorStyle << plain
        << QStringLiteral("parsing error: missing or mismatched parenthesis: close each one you "
                          "open, as in e^(2x)")
        << QStringLiteral("dy[2]") << false;
}

void TestEquationInput::sideChecks()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, leftStyle);
    QFETCH(QString, rightStyle);
    QFETCH(QString, message);
    QFETCH(QString, tag);
    QFETCH(bool, submittable);

    typeInto(field("leftSide"), left);
    if (!right.isEmpty())
        typeInto(field("rightSide"), right);

    QCOMPARE(field("leftSide")->text(), left);
    // A refused side stays as it was typed.
    if (!right.isEmpty())
        QCOMPARE(field("rightSide")->text(), right);
    QCOMPARE(field("leftSide")->styleSheet(), leftStyle);
    QCOMPARE(field("rightSide")->styleSheet(), rightStyle);
    QCOMPARE(field("parseMessage")->text(), message);
    QCOMPARE(field("diffVariable")->text(), tag);
    QCOMPARE(button("submitEquation")->isEnabled(), submittable);
}

void TestEquationInput::insertDerivativeSelectsTheOne()
{
    QLineEdit *left = field("leftSide");
    typeInto(left, QStringLiteral("y+2y"));
    QTest::keyClick(left, Qt::Key_Home);
    QTest::keyClick(left, Qt::Key_Right);

    // The press takes the focus from the left side, which saves the caret first.
    QTest::mouseClick(button("insertDiff"), Qt::LeftButton);
    QCOMPARE(left->text(), QStringLiteral("y{1}+2y"));
    QCOMPARE(left->selectedText(), QStringLiteral("1"));
    QCOMPARE(left->selectionStart(), 2);
    QVERIFY(left->hasFocus());
    QCOMPARE(field("diffVariable")->text(), QStringLiteral("dy[1]"));

    QTest::keyClick(left, '2');
    QCOMPARE(left->text(), QStringLiteral("y{2}+2y"));
    QCOMPARE(field("diffVariable")->text(), QStringLiteral("dy[2]"));

    // A mark where no letter precedes it is the user's to complete.
    QTest::keyClick(left, Qt::Key_Home);
    QTest::mouseClick(button("insertDiff"), Qt::LeftButton);
    QCOMPARE(left->text(), QStringLiteral("{1}y{2}+2y"));
    QCOMPARE(field("parseMessage")->text(), QStringLiteral("parsing error: missing variable"));
}

void TestEquationInput::insertDerivativeAfterRegroupingShortenedText()
{
    QLineEdit *left = field("leftSide");
    // The caret is saved at the end of the 8 characters when Submit takes the focus; the
    // regrouping then leaves only 6.
    submit(QStringLiteral("y{2}+y+4"), QString());
    QCOMPARE(left->text(), QStringLiteral("y{2}+y"));

    QTest::mouseClick(button("insertDiff"), Qt::LeftButton);
    QCOMPARE(left->text(), QStringLiteral("y{2}+y{1}"));
    QCOMPARE(left->selectedText(), QStringLiteral("1"));
}

void TestEquationInput::clearResetsEverything()
{
    submit(QStringLiteral("y{2}+3y{1}+2y"), QStringLiteral("x"));
    QVERIFY(!result()->toPlainText().isEmpty());
    QVERIFY(button("showSteps")->isEnabled());

    QTest::mouseClick(button("clearEquation"), Qt::LeftButton);
    QCOMPARE(field("leftSide")->text(), QString());
    QCOMPARE(field("rightSide")->text(), QString());
    QCOMPARE(field("diffVariable")->text(), QString());
    QCOMPARE(field("parseMessage")->text(), QString());
    QCOMPARE(result()->toPlainText(), QString());
    QCOMPARE(field("leftSide")->styleSheet(), plain);
    QVERIFY(!button("submitEquation")->isEnabled());
    QVERIFY(!button("showSteps")->isEnabled());

    // The saved caret went back to the start: text written by the program moves no saved
    // caret, so the mark goes before it.
    field("leftSide")->setText(QStringLiteral("y+2y"));
    QTest::mouseClick(button("insertDiff"), Qt::LeftButton);
    QCOMPARE(field("leftSide")->text(), QStringLiteral("{1}y+2y"));
}

// The message line says what is wrong for as long as a pink side shows it: typing in the other
// side used to blank it while Submit stayed disabled without a word.
void TestEquationInput::messageStaysWhileASideIsRefused()
{
    QLineEdit *message = field("parseMessage");
    typeInto(field("leftSide"), QStringLiteral("y''+4y"));
    const QString leftError = message->text();
    QVERIFY(leftError.startsWith(QStringLiteral("parsing error: ")));

    typeInto(field("rightSide"), QStringLiteral("sin(2x)"));
    QCOMPARE(field("rightSide")->styleSheet(), plain);
    QCOMPARE(message->text(), leftError);
    QVERIFY(!button("submitEquation")->isEnabled());

    // The left side mended, the right side refused: its message, while the left one is fixed
    // and broken again the left one comes first, and mending it brings the right one back.
    typeInto(field("leftSide"), QStringLiteral("y{2}+4y"));
    QCOMPARE(message->text(), QString());
    typeInto(field("rightSide"), QStringLiteral("3y"));
    const QString rightError = message->text();
    QVERIFY(rightError.startsWith(QStringLiteral("parsing error: ")));
    QTest::keyClick(field("leftSide"), Qt::Key_End);
    QTest::keyClick(field("leftSide"), '}');
    QCOMPARE(message->text(), QStringLiteral("parsing error: empty, missing or mismatched "
                                             "brace(s)"));
    QTest::keyClick(field("leftSide"), Qt::Key_Backspace);
    QCOMPARE(message->text(), rightError);

    // Clear leaves neither pink nor a message behind.
    QTest::mouseClick(button("clearEquation"), Qt::LeftButton);
    QCOMPARE(field("rightSide")->styleSheet(), plain);
    QCOMPARE(field("leftSide")->styleSheet(), plain);
    QCOMPARE(message->text(), QString());
    typeInto(field("leftSide"), QStringLiteral("y{2}+4y"));
    QVERIFY(button("submitEquation")->isEnabled());
}

void TestEquationInput::submissionReport()
{
    submit(QStringLiteral("y{2} + 3y{1} + 2y"), QString());

    QCOMPARE(field("rightSide")->text(), QStringLiteral("0"));
    // The fields keep their blanks; only the equation object loses them.
    QCOMPARE(field("leftSide")->text(), QStringLiteral("y{2} + 3y{1} + 2y"));
    QCOMPARE(field("parseMessage")->text(),
             QStringLiteral("2nd order linear homogeneous ordinary differential equation with "
                            "constant coefficients"));
    // Roots -2 and -1 in ascending order, no conditions: the general solution in large type.
    QCOMPARE(result()->toPlainText(), QStringLiteral("y = c1e-2x+c2e-x"));
    QVERIFY(result()->toHtml().contains(QStringLiteral("font-size:14pt")));
    QVERIFY(button("showSteps")->isEnabled());

    const QStringList steps = stepLines();
    QVERIFY(steps.size() >= 9);
    const QStringList expectedStart{
        QStringLiteral("original input: y{2}+3y{1}+2y = 0"),
        QStringLiteral("differentiate according to y"),
        QStringLiteral("symbolically expressed as: y''+3y'+2y = 0"),
        QStringLiteral("initial conditions: not set"),
        QStringLiteral("equation successfully parsed"),
    };
    QCOMPARE(steps.mid(0, expectedStart.size()), expectedStart);
    QVERIFY(steps.at(5).startsWith(QStringLiteral("tokens: ")));
    QCOMPARE(steps.at(6), QStringLiteral("type: ") + field("parseMessage")->text());
    QCOMPARE(steps.at(7), QStringLiteral("characteristic polynomial: r2+3r+2 = 0"));
    QCOMPARE(steps.at(8),
             QStringLiteral("characteristic equation: quadratic equation (discriminant > 0)"));
}

void TestEquationInput::reportEscapesComparisonSigns()
{
    // Roots -1 -/+ 2i: the discriminant is negative, and the solutions carry superscripts.
    submit(QStringLiteral("y{2}+2y{1}+5y"), QString());
    const QString report = openSteps();
    QVERIFY2(report.contains(QStringLiteral(
                 "characteristic equation: quadratic equation (discriminant < 0)\n")),
             qPrintable(report));
    // Markup without blanks around it stays markup: no tag shows as text.
    QVERIFY(report.contains(QStringLiteral("according to Principle of superposition: ")));
    QVERIFY(!report.contains(QStringLiteral("<sup>")));
    QVERIFY(!report.contains(QStringLiteral("<sub>")));
}

// Without conditions the steps still hold the Wronskian and offer the fundamental matrix, here
// that of sin(2x) and cos(2x) at 0: their values 0 and 1, their derivatives 2 and 0.
void TestEquationInput::matrixWithoutConditions()
{
    submit(QStringLiteral("y{2}+4y"), QStringLiteral("sin(2x)"));
    QString report;
    QStringList cells;
    ModalWatcher watcher([&report, &cells](QWidget *steps) {
        report = stepsText(steps);
        QPushButton *show = buttonWithText(steps, QStringLiteral("Show &fundamental matrix"));
        if (show == nullptr || !show->isVisible())
            return;
        ModalWatcher matrixWatcher([&cells](QWidget *matrix) {
            const auto fields = matrix->findChildren<QLineEdit *>();
            for (const QLineEdit *field : fields)
                cells.append(field->text());
        });
        show->click();
    });
    QTest::mouseClick(button("showSteps"), Qt::LeftButton);
    QVERIFY2(report.contains(QStringLiteral("wronskian: W(0) = -2 (see fundamental matrix)")),
             qPrintable(report));
    QCOMPARE(cells, QStringList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                 QStringLiteral("0")}));
}

// Marks with two letters are marked at once, with the side as it would be with one letter,
// and cannot be submitted.
void TestEquationInput::moreVariables()
{
    typeInto(field("leftSide"), QStringLiteral("y{2}+3q{1}"));

    QCOMPARE(field("leftSide")->styleSheet(), errorStyle);
    QCOMPARE(field("parseMessage")->text(),
             QStringLiteral("parsing error: every derivative must use the same letter: "
                            "y{2}+3y{1}"));
    QVERIFY(!button("submitEquation")->isEnabled());
    QVERIFY(!button("addConditions")->isEnabled());
    QCOMPARE(result()->toPlainText(), QString());
}

void TestEquationInput::parseFailure()
{
    // Passes the character check but holds two derivatives in one term.
    submit(QStringLiteral("y{1}y{2}"), QString());

    QCOMPARE(field("parseMessage")->text(), QStringLiteral("parsing error"));
    QCOMPARE(field("leftSide")->styleSheet(), errorStyle);
    QCOMPARE(result()->toPlainText(), QStringLiteral("expression could not be parsed"));
    QVERIFY(button("submitEquation")->isEnabled());
    const QString report = openSteps();
    QVERIFY(report.startsWith(QStringLiteral("original input: y{1}y{2} = 0\n")));
    QVERIFY(!report.contains(QStringLiteral("equation successfully parsed")));

    // The pink stays until the next edit of the left side checks it again.
    QTest::keyClick(field("leftSide"), Qt::Key_End);
    QTest::keyClicks(field("leftSide"), QStringLiteral("+y"));
    QCOMPARE(field("leftSide")->styleSheet(), plain);
    QCOMPARE(field("parseMessage")->text(), QString());
}

void TestEquationInput::regroupingVerdict_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("regroupedLeft");
    QTest::addColumn<bool>("goesOn");

    // The right side is checked with the text it had before the last regrouping, so a moved
    // term that contains the letter of the function stops the submission only when a later
    // regrouping finds it on the right.
    QTest::newRow("one term moved")  << QStringLiteral("e{2}+2e3") << QStringLiteral("e{2}")
                                     << true;
    QTest::newRow("two terms moved") << QStringLiteral("e{2}+2e3+1e2")
                                     << QStringLiteral("e{2}") << false;
}

void TestEquationInput::regroupingVerdict()
{
    QFETCH(QString, left);
    QFETCH(QString, regroupedLeft);
    QFETCH(bool, goesOn);

    submit(QStringLiteral("y{2}+y"), QString());
    const QString earlierResult = result()->toPlainText();
    QVERIFY(!earlierResult.isEmpty());

    submit(left, QString());
    QCOMPARE(field("leftSide")->text(), regroupedLeft);
    const QString report = openSteps();
    if (goesOn) {
        QVERIFY(report.startsWith(QStringLiteral("original input: ") + left));
        QVERIFY(report.contains(QStringLiteral("\nregrouping: ")));
        QVERIFY(report.contains(QStringLiteral("equation successfully parsed")));
        QVERIFY(result()->toPlainText() != earlierResult);
        QVERIFY(result()->toPlainText().startsWith(QStringLiteral("e = ")));
        return;
    }
    // The earlier result went when the left side was retyped, and the stopped submission
    // wrote none, so there is no report to open either.
    QCOMPARE(result()->toPlainText(), QString());
    QVERIFY(!button("showSteps")->isEnabled());
    QCOMPARE(report, QString());
    QCOMPARE(field("parseMessage")->text(),
             QStringLiteral("parsing error: e is the unknown function: it and its derivatives "
                            "belong on the left side"));
    QCOMPARE(field("rightSide")->styleSheet(), errorStyle);
}

void TestEquationInput::enterSubmits_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QByteArray>("fieldName");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");

    const QString solved = QStringLiteral("y = c1e-2x+c2e-x");
    QTest::newRow("Return in the left side")
        << QStringLiteral("y{2}+3y{1}+2y") << QByteArray("leftSide") << int(Qt::Key_Return)
        << solved;
    QTest::newRow("keypad Enter in the right side")
        << QStringLiteral("y{2}+3y{1}+2y") << QByteArray("rightSide") << int(Qt::Key_Enter)
        << solved;
    // Submit is disabled by the failing check, and so is Enter.
    QTest::newRow("failing left side") << QStringLiteral("y{2}+Y") << QByteArray("leftSide")
                                       << int(Qt::Key_Return) << QString();
}

void TestEquationInput::enterSubmits()
{
    QFETCH(QString, left);
    QFETCH(QByteArray, fieldName);
    QFETCH(int, key);
    QFETCH(QString, expected);

    typeInto(field("leftSide"), left);
    QLineEdit *target = field(fieldName.constData());
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(result()->toPlainText(), expected);
}

void TestEquationInput::tabSkipsTheTag()
{
    typeInto(field("leftSide"), QStringLiteral("y{2}+y"));
    QLineEdit *right = field("rightSide");
    right->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(right, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != nullptr);
    QVERIFY(QApplication::focusWidget() != right);
    QVERIFY(QApplication::focusWidget() != field("diffVariable"));
    QCOMPARE(field("diffVariable")->toolTip(),
             QStringLiteral("the unknown function and the order of the equation"));
}

void TestEquationInput::whiteSpaceRightSideMeansZero_data()
{
    QTest::addColumn<QString>("right");
    QTest::newRow("blanks") << QStringLiteral("   ");
    QTest::newRow("a tab") << QStringLiteral("\t");
    QTest::newRow("tab between blanks") << QStringLiteral(" \t ");
}

// A right side that looks empty is the empty one, 0, however it got its white space: a tab
// comes in by pasting, since the Tab key moves the focus.
void TestEquationInput::whiteSpaceRightSideMeansZero()
{
    QFETCH(QString, right);
    typeInto(field("leftSide"), QStringLiteral("y{2}+3y{1}+2y"));
    QLineEdit *rightSide = field("rightSide");
    rightSide->setFocus(Qt::OtherFocusReason);
    QApplication::clipboard()->setText(right);
    QTest::keyClick(rightSide, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rightSide->text(), right);
    QCOMPARE(rightSide->styleSheet(), QString());
    QCOMPARE(field("parseMessage")->text(), QString());
    QVERIFY(button("submitEquation")->isEnabled());

    QTest::mouseClick(button("submitEquation"), Qt::LeftButton);
    QCOMPARE(rightSide->text(), QStringLiteral("0"));
    // y'' + 3y' + 2y = 0 has the roots -2 and -1.
    QCOMPARE(result()->toPlainText(), QStringLiteral("y = c1e-2x+c2e-x"));
}

QTEST_MAIN(TestEquationInput)
#include "tst_equationinput.moc"
