#include "app/mainwindow.h"
#include "tests/app/windowdriver.h"
#include "windows/conditionswindow.h"
#include "windows/stepswindow.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTestEventList>
#include <QTextEdit>

#include <memory>

namespace {

// What a message box showed before the watcher answered it.
struct BoxSeen
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QString informativeText;
};

} // namespace

class TestConditionControls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addButtonFollowsTag_data();
    void addButtonFollowsTag();
    void setThenReset();
    void confirmingChecksApplyAgain();
    void uncheckedApplyIsReported();
    void orderChange_data();
    void orderChange();
    void clearErasesWithoutWarning();
    void solvedWithConditions();

private:
    QLineEdit *field(const char *name) const { return child<QLineEdit>(window.get(), name); }
    QPushButton *button(const char *name) const
    {
        return child<QPushButton>(window.get(), name);
    }
    // Opens the conditions dialog and confirms it with the given values; false when no
    // conditions dialog opened.
    bool setConditions(const QStringList &values);
    // The state of the condition controls as one comparable text.
    QString controlState() const;
    // The width fitWidthToText gives conditionsState for its current text.
    int fittedStateWidth() const;

    std::unique_ptr<MainWindow> window;
};

void TestConditionControls::init()
{
    window = openMainWindow();
}

void TestConditionControls::cleanup()
{
    window.reset();
}

bool TestConditionControls::setConditions(const QStringList &values)
{
    bool opened = false;
    ModalWatcher watcher([&](QWidget *modal) {
        if (qobject_cast<ConditionsWindow *>(modal) == nullptr)
            return;
        opened = true;
        confirmConditions(modal, values);
    });
    QTest::mouseClick(button("addConditions"), Qt::LeftButton);
    return opened && watcher.count() == 1;
}

QString TestConditionControls::controlState() const
{
    const QPushButton *apply = button("applyConditions");
    return QStringLiteral("%1 | reset %2 | apply %3 %4 %5")
        .arg(field("conditionsState")->text())
        .arg(button("resetConditions")->isEnabled() ? QStringLiteral("enabled")
                                                    : QStringLiteral("disabled"))
        .arg(apply->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"))
        .arg(apply->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"))
        .arg(apply->icon().isNull() ? QStringLiteral("without icon")
                                    : QStringLiteral("with icon"));
}

int TestConditionControls::fittedStateWidth() const
{
    const QLineEdit *state = field("conditionsState");
    return QFontMetrics(state->font()).horizontalAdvance(state->text()) + 10;
}

namespace {

const QString applied =
    QStringLiteral("initial conditions have been set | reset enabled | apply enabled checked "
                   "with icon");
const QString notApplied =
    QStringLiteral("initial conditions have been set | reset enabled | apply enabled "
                   "unchecked without icon");
const QString notSet =
    QStringLiteral("initial conditions not set | reset disabled | apply disabled unchecked "
                   "without icon");

} // namespace

void TestConditionControls::addButtonFollowsTag_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("one letter")       << QStringLiteral("y{2}+y") << true;
    QTest::newRow("two letters")      << QStringLiteral("y{2}+x{1}") << false;
    QTest::newRow("no mark")          << QStringLiteral("y+2") << false;
    QTest::newRow("failing left side") << QStringLiteral("y{2}+Y") << true;
}

void TestConditionControls::addButtonFollowsTag()
{
    QFETCH(QString, left);
    QFETCH(bool, enabled);

    typeInto(field("leftSide"), left);
    QCOMPARE(button("addConditions")->isEnabled(), enabled);
}

void TestConditionControls::setThenReset()
{
    typeInto(field("leftSide"), QStringLiteral("y{2}+y"));
    const int widthBefore = field("conditionsState")->width();

    QVERIFY(setConditions({}));
    QCOMPARE(controlState(), applied);
    QCOMPARE(field("conditionsState")->minimumWidth(), fittedStateWidth());
    QCOMPARE(field("conditionsState")->maximumWidth(), fittedStateWidth());
    QVERIFY(fittedStateWidth() != widthBefore);

    QTest::mouseClick(button("resetConditions"), Qt::LeftButton);
    QCOMPARE(controlState(), notSet);
    QCOMPARE(field("conditionsState")->minimumWidth(), fittedStateWidth());
    QCOMPARE(field("conditionsState")->maximumWidth(), fittedStateWidth());

    // Cancel on an empty list leaves it empty.
    ModalWatcher cancel;
    QTest::mouseClick(button("addConditions"), Qt::LeftButton);
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(controlState(), notSet);
}

void TestConditionControls::confirmingChecksApplyAgain()
{
    typeInto(field("leftSide"), QStringLiteral("y{2}+y"));
    QVERIFY(setConditions({}));
    QTest::mouseClick(button("applyConditions"), Qt::LeftButton);
    QCOMPARE(controlState(), notApplied);

    // Whatever the dialog's outcome, the controls are refreshed from the list afterwards.
    ModalWatcher cancel;
    QTest::mouseClick(button("addConditions"), Qt::LeftButton);
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(controlState(), applied);
}

void TestConditionControls::uncheckedApplyIsReported()
{
    typeInto(field("leftSide"), QStringLiteral("y{2}+3y{1}+2y"));
    QVERIFY(setConditions({QStringLiteral("1"), QStringLiteral("0")}));
    QTest::mouseClick(button("applyConditions"), Qt::LeftButton);
    QCOMPARE(controlState(), notApplied);

    QTest::mouseClick(button("submitEquation"), Qt::LeftButton);
    // Not applied: the general solution, not the one through the conditions.
    QCOMPARE(child<QTextEdit>(window.get(), "result")->toPlainText(),
             QStringLiteral("y = c1e-2x+c2e-x"));
    QString report;
    ModalWatcher watcher([&report](QWidget *modal) { report = stepsText(modal); });
    QTest::mouseClick(button("showSteps"), Qt::LeftButton);
    QVERIFY2(report.contains(QStringLiteral(
                 "\ninitial conditions: y(0) = 1, y'(0) = 0 (not applied)\n")),
             qPrintable(report));
    // A submission changes neither the list nor the controls.
    QCOMPARE(controlState(), notApplied);
}

void TestConditionControls::orderChange_data()
{
    QTest::addColumn<QTestEventList>("edit");
    QTest::addColumn<QString>("editedLeft");
    QTest::addColumn<bool>("erased");

    // Typing over the selected digit changes the mark in a single edit.
    QTestEventList raiseOrder;
    raiseOrder.addKeyClick(Qt::Key_Home);
    raiseOrder.addKeyClick(Qt::Key_Right);
    raiseOrder.addKeyClick(Qt::Key_Right);
    raiseOrder.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
    raiseOrder.addKeyClick('3');
    QTest::newRow("y{2} to y{3}") << raiseOrder << QStringLiteral("y{3}+y") << true;

    QTestEventList changeLetter;
    changeLetter.addKeyClick(Qt::Key_Home);
    changeLetter.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
    changeLetter.addKeyClick('z');
    changeLetter.addKeyClick(Qt::Key_End);
    changeLetter.addKeyClick(Qt::Key_Backspace);
    changeLetter.addKeyClick('z');
    QTest::newRow("dy[2] to dz[2]") << changeLetter << QStringLiteral("z{2}+z") << false;

    QTestEventList deleteDigit;
    deleteDigit.addKeyClick(Qt::Key_Home);
    deleteDigit.addKeyClick(Qt::Key_Right);
    deleteDigit.addKeyClick(Qt::Key_Right);
    deleteDigit.addKeyClick(Qt::Key_Delete);
    QTest::newRow("digit of the mark deleted") << deleteDigit << QStringLiteral("y{}+y") << true;
}

void TestConditionControls::orderChange()
{
    QFETCH(QTestEventList, edit);
    QFETCH(QString, editedLeft);
    QFETCH(bool, erased);

    QLineEdit *left = field("leftSide");
    typeInto(left, QStringLiteral("y{2}+y"));
    QVERIFY(setConditions({QStringLiteral("1"), QStringLiteral("2")}));
    QCOMPARE(controlState(), applied);

    QVector<BoxSeen> boxes;
    ModalWatcher watcher([&boxes](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box == nullptr)
            return;
        boxes.append({box->icon(), box->windowTitle(), box->text(), box->informativeText()});
        box->button(QMessageBox::Ok)->click();
    });
    left->setFocus(Qt::OtherFocusReason);
    edit.simulate(left);
    QCOMPARE(left->text(), editedLeft);
    QCOMPARE(watcher.count(), boxes.size());

    if (!erased) {
        QCOMPARE(boxes.size(), 0);
        QCOMPARE(controlState(), applied);
        return;
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(controlState(), notSet);
    const BoxSeen &box = boxes.first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QStringLiteral("Warning"));
    QCOMPARE(box.text, QStringLiteral("<b>Initial conditions have been erased.</b>"));
    QCOMPARE(box.informativeText,
             QStringLiteral("According to a recent change\nin the order of your equation,\n"
                            "the original set of initial conditions\n"
                            "was not longer valid (or applicable)\n"
                            "and therefore has been erased."));
}

void TestConditionControls::clearErasesWithoutWarning()
{
    typeInto(field("leftSide"), QStringLiteral("y{3}+y"));
    QVERIFY(setConditions({}));
    QCOMPARE(controlState(), applied);

    ModalWatcher watcher;
    QTest::mouseClick(button("clearEquation"), Qt::LeftButton);
    QCOMPARE(watcher.count(), 0);
    QCOMPARE(controlState(), notSet);
    QVERIFY(!button("addConditions")->isEnabled());
}

void TestConditionControls::solvedWithConditions()
{
    typeInto(field("leftSide"), QStringLiteral("y{2}+3y{1}+2y"));
    QVERIFY(setConditions({QStringLiteral("1"), QStringLiteral("0")}));
    QVERIFY(!button("showSteps")->isEnabled());

    QTest::mouseClick(button("submitEquation"), Qt::LeftButton);
    // c1 + c2 = 1 and -2c1 - c2 = 0 give c1 = -1 and c2 = 2 for the roots -2 and -1.
    const auto *result = child<QTextEdit>(window.get(), "result");
    QCOMPARE(result->toPlainText(), QStringLiteral("y = -e-2x+2e-x"));
    QVERIFY(button("showSteps")->isEnabled());
    saveScreenshot(window.get(), QStringLiteral("main-window-solved.png"));

    QString report;
    ModalWatcher watcher([&report](QWidget *modal) {
        if (qobject_cast<StepsWindow *>(modal) != nullptr)
            report = stepsText(modal);
    });
    QTest::mouseClick(button("showSteps"), Qt::LeftButton);
    QVERIFY2(report.contains(QStringLiteral("\ninitial conditions: y(0) = 1, y'(0) = 0\n")),
             qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("\nactual solution: y = -e-2x+2e-x\ncheck: ")),
             qPrintable(report));
}

QTEST_MAIN(TestConditionControls)
#include "tst_conditioncontrols.moc"
