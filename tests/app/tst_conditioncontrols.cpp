#include "app/language.h"
#include "app/mainwindow.h"
#include "tests/app/settingssandbox.h"
#include "tests/app/windowdriver.h"
#include "windows/conditionswindow.h"
#include "windows/stepswindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QTestEventList>
#include <QTextEdit>

#include <memory>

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
    void orderLostWhileTyping();
    void clearErasesWithoutWarning();
    void solvedWithConditions();
    void changedInputDiscardsResult_data();
    void changedInputDiscardsResult();
    void wholeSummaryShows_data();
    void wholeSummaryShows();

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
    QLabel *state() const { return child<QLabel>(window.get(), "conditionsState"); }
    // The conditions line as it reads: each condition is held together by no-break spaces.
    QString stateText() const { return state()->text().replace(QChar(0x00A0), QLatin1Char(' ')); }

    SettingsSandbox settings;
    std::unique_ptr<MainWindow> window;
};

void TestConditionControls::init()
{
    settings.clear();
    window = openMainWindow();
}

void TestConditionControls::cleanup()
{
    window.reset();
    installLanguage(QStringLiteral("en"));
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
    const auto *apply = child<QCheckBox>(window.get(), "applyConditions");
    return QStringLiteral("%1 | reset %2 | apply %3 %4")
        .arg(stateText())
        .arg(button("resetConditions")->isEnabled() ? QStringLiteral("enabled")
                                                    : QStringLiteral("disabled"))
        .arg(apply->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"))
        .arg(apply->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
}

namespace {

// The controls with conditions set; the status line lists them.
QString applied(const QString &conditions)
{
    return QStringLiteral("initial conditions have been set: ") + conditions
        + QStringLiteral(" | reset enabled | apply enabled checked");
}

QString notApplied(const QString &conditions)
{
    return QStringLiteral("initial conditions have been set: ") + conditions
        + QStringLiteral(" | reset enabled | apply enabled unchecked");
}

const QString notSet =
    QStringLiteral("initial conditions not set | reset disabled | apply disabled unchecked");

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

    QVERIFY(setConditions({QStringLiteral("1.5"), QStringLiteral("-2e-3")}));
    QCOMPARE(controlState(), applied(QStringLiteral("y(0) = 1.5, y'(0) = -0.002")));

    QTest::mouseClick(button("resetConditions"), Qt::LeftButton);
    QCOMPARE(controlState(), notSet);

    // Cancel on an empty list leaves it empty.
    ModalWatcher cancel;
    QTest::mouseClick(button("addConditions"), Qt::LeftButton);
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(controlState(), notSet);
}

void TestConditionControls::confirmingChecksApplyAgain()
{
    typeInto(field("leftSide"), QStringLiteral("y{2}+y"));
    QVERIFY(setConditions({QStringLiteral("1"), QStringLiteral("0")}));
    QTest::mouseClick(child<QCheckBox>(window.get(), "applyConditions"), Qt::LeftButton);
    QCOMPARE(controlState(), notApplied(QStringLiteral("y(0) = 1, y'(0) = 0")));

    // Whatever the dialog's outcome, the controls are refreshed from the list afterwards.
    ModalWatcher cancel;
    QTest::mouseClick(button("addConditions"), Qt::LeftButton);
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(controlState(), applied(QStringLiteral("y(0) = 1, y'(0) = 0")));
}

void TestConditionControls::uncheckedApplyIsReported()
{
    typeInto(field("leftSide"), QStringLiteral("y{2}+3y{1}+2y"));
    QVERIFY(setConditions({QStringLiteral("1"), QStringLiteral("0")}));
    QTest::mouseClick(child<QCheckBox>(window.get(), "applyConditions"), Qt::LeftButton);
    QCOMPARE(controlState(), notApplied(QStringLiteral("y(0) = 1, y'(0) = 0")));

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
    // The keyboard reaches the same report.
    report.clear();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Through the window system, as a typed key comes, so that the shortcut map sees it.
    QTest::keyClick(window->windowHandle(), Qt::Key_T, Qt::ControlModifier);
    // A button's shortcut clicks it after the press is shown.
    QTRY_VERIFY2(report.contains(QStringLiteral("\ninitial conditions: ")), qPrintable(report));
    // A submission changes neither the list nor the controls.
    QCOMPARE(controlState(), notApplied(QStringLiteral("y(0) = 1, y'(0) = 0")));
}

void TestConditionControls::orderChange_data()
{
    QTest::addColumn<QTestEventList>("edit");
    QTest::addColumn<QString>("editedLeft");
    QTest::addColumn<QString>("stateWhileEditing");
    QTest::addColumn<QString>("stateAfterSubmit");
    QTest::addColumn<QString>("result");

    // Every key of the retyping passes through tags without an order or of another order.
    QTestEventList retype;
    retype.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    retype.addKeyClicks(QStringLiteral("y{2}+4y"));
    // y = cos(2x) + sin(2x) solves y'' + 4y = 0 with y(0) = 1, y'(0) = 2.
    QTest::newRow("retyped, same order")
        << retype << QStringLiteral("y{2}+4y") << QStringLiteral("y(0) = 1, y'(0) = 2")
        << QStringLiteral("y(0) = 1, y'(0) = 2") << QStringLiteral("y = sin(2x)+cos(2x)");

    // Typing over the selected digit changes the mark in a single edit. Two conditions still
    // hold for order 3; they wait for the third, and meanwhile the answer is the general one.
    QTestEventList raiseOrder;
    raiseOrder.addKeyClick(Qt::Key_Home);
    raiseOrder.addKeyClick(Qt::Key_Right);
    raiseOrder.addKeyClick(Qt::Key_Right);
    raiseOrder.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
    raiseOrder.addKeyClick('3');
    const QString fewer =
        QStringLiteral("y(0) = 1, y'(0) = 2 (order 3 needs 3 conditions)");
    QTest::newRow("y{2} to y{3}") << raiseOrder << QStringLiteral("y{3}+y") << fewer << fewer
                                  << QString();

    // Order 1 keeps the condition on y and drops the one on y'; y = e^(-x) solves y' + y = 0
    // with y(0) = 1.
    QTestEventList lowerOrder = raiseOrder;
    // The list owns its events: a removed one is deleted by hand.
    delete lowerOrder.takeLast();
    lowerOrder.addKeyClick('1');
    QTest::newRow("y{2} to y{1}")
        << lowerOrder << QStringLiteral("y{1}+y")
        << QStringLiteral("y(0) = 1, y'(0) = 2 (Submit drops y'(0) = 2 unless the order is 2)")
        << QStringLiteral("y(0) = 1; dropped for order 1: y'(0) = 2")
        << QStringLiteral("y = e-x");

    QTestEventList changeLetter;
    changeLetter.addKeyClick(Qt::Key_Home);
    changeLetter.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
    changeLetter.addKeyClick('z');
    changeLetter.addKeyClick(Qt::Key_End);
    changeLetter.addKeyClick(Qt::Key_Backspace);
    changeLetter.addKeyClick('z');
    QTest::newRow("dy[2] to dz[2]")
        << changeLetter << QStringLiteral("z{2}+z") << QStringLiteral("z(0) = 1, z'(0) = 2")
        << QStringLiteral("z(0) = 1, z'(0) = 2") << QStringLiteral("z = 2sin(x)+cos(x)");
}

void TestConditionControls::orderChange()
{
    QFETCH(QTestEventList, edit);
    QFETCH(QString, editedLeft);
    QFETCH(QString, stateWhileEditing);
    QFETCH(QString, stateAfterSubmit);
    QFETCH(QString, result);

    QLineEdit *left = field("leftSide");
    typeInto(left, QStringLiteral("y{2}+y"));
    QVERIFY(setConditions({QStringLiteral("1"), QStringLiteral("2")}));

    ModalWatcher watcher;
    // The closed dialog gave the activation back to no window on the offscreen platform.
    QApplication::setActiveWindow(window.get());
    left->setFocus(Qt::OtherFocusReason);
    edit.simulate(left);
    QCOMPARE(left->text(), editedLeft);
    QCOMPARE(watcher.count(), 0);
    QCOMPARE(QApplication::focusWidget(), left);
    QCOMPARE(controlState(), applied(stateWhileEditing));

    QTest::mouseClick(button("submitEquation"), Qt::LeftButton);
    QCOMPARE(watcher.count(), 0);
    QCOMPARE(controlState(), applied(stateAfterSubmit));
    QCOMPARE(state()->toolTip(), state()->text());
    const QString shown = child<QTextEdit>(window.get(), "result")->toPlainText();
    if (!result.isEmpty()) {
        QCOMPARE(shown, result);
        return;
    }
    // Too few conditions are not submitted: the general solution, with its free constants.
    QVERIFY2(shown.contains(QStringLiteral("c3")), qPrintable(shown));
}

void TestConditionControls::orderLostWhileTyping()
{
    // Deleting the digit of the mark leaves no tag and no order; Submit cannot run, so the
    // conditions wait, named by the letter they were set for.
    QLineEdit *left = field("leftSide");
    typeInto(left, QStringLiteral("y{2}+y"));
    QVERIFY(setConditions({QStringLiteral("1"), QStringLiteral("2")}));
    ModalWatcher watcher;
    left->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(left, Qt::Key_Home);
    QTest::keyClick(left, Qt::Key_Right);
    QTest::keyClick(left, Qt::Key_Right);
    QTest::keyClick(left, Qt::Key_Delete);
    QCOMPARE(field("diffVariable")->text(), QString());
    QCOMPARE(controlState(),
             applied(QStringLiteral("y(0) = 1, y'(0) = 2 (set for order 2)")));
    QVERIFY(!button("submitEquation")->isEnabled());

    QTest::keyClick(left, '2');
    QCOMPARE(controlState(), applied(QStringLiteral("y(0) = 1, y'(0) = 2")));
    QCOMPARE(watcher.count(), 0);
}

void TestConditionControls::clearErasesWithoutWarning()
{
    typeInto(field("leftSide"), QStringLiteral("y{3}+y"));
    QVERIFY(setConditions({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));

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

namespace {

// What happens to the solved problem before the result is looked at again.
enum class Change { LeftRetyped, LeftEmptied, RightTyped, ApplyOff, Reset, Confirmed, Cancelled };

} // namespace

Q_DECLARE_METATYPE(Change)

void TestConditionControls::changedInputDiscardsResult_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("discarded");

    QTest::newRow("left side retyped")          << Change::LeftRetyped << true;
    QTest::newRow("left side emptied")          << Change::LeftEmptied << true;
    QTest::newRow("right side typed")           << Change::RightTyped << true;
    QTest::newRow("Apply turned off")           << Change::ApplyOff << true;
    QTest::newRow("conditions reset")           << Change::Reset << true;
    QTest::newRow("conditions confirmed again") << Change::Confirmed << true;
    QTest::newRow("dialog cancelled")           << Change::Cancelled << false;
}

void TestConditionControls::changedInputDiscardsResult()
{
    QFETCH(Change, change);
    QFETCH(bool, discarded);

    typeInto(field("leftSide"), QStringLiteral("y{2}+3y{1}+2y"));
    QVERIFY(setConditions({QStringLiteral("1"), QStringLiteral("0")}));
    QTest::mouseClick(button("submitEquation"), Qt::LeftButton);
    const auto *result = child<QTextEdit>(window.get(), "result");
    QCOMPARE(result->toPlainText(), QStringLiteral("y = -e-2x+2e-x"));

    switch (change) {
    case Change::LeftRetyped:
        typeInto(field("leftSide"), QStringLiteral("y{2}+4y"));
        break;
    case Change::LeftEmptied:
        typeInto(field("leftSide"), QString());
        break;
    case Change::RightTyped:
        typeInto(field("rightSide"), QStringLiteral("x"));
        break;
    case Change::ApplyOff:
        QTest::mouseClick(child<QCheckBox>(window.get(), "applyConditions"), Qt::LeftButton);
        break;
    case Change::Reset:
        QTest::mouseClick(button("resetConditions"), Qt::LeftButton);
        break;
    case Change::Confirmed:
        QVERIFY(setConditions({QStringLiteral("2"), QStringLiteral("0")}));
        break;
    case Change::Cancelled: {
        ModalWatcher cancel;
        QTest::mouseClick(button("addConditions"), Qt::LeftButton);
        QCOMPARE(cancel.count(), 1);
        break;
    }
    }

    QString report;
    ModalWatcher watcher([&report](QWidget *modal) {
        if (qobject_cast<StepsWindow *>(modal) != nullptr)
            report = stepsText(modal);
    });
    QTest::mouseClick(button("showSteps"), Qt::LeftButton);
    if (discarded) {
        QCOMPARE(result->toPlainText(), QString());
        QVERIFY(!button("showSteps")->isEnabled());
        QCOMPARE(watcher.count(), 0);
        return;
    }
    QCOMPARE(result->toPlainText(), QStringLiteral("y = -e-2x+2e-x"));
    QVERIFY(report.contains(QStringLiteral("\nactual solution: y = -e-2x+2e-x\n")));
}

void TestConditionControls::wholeSummaryShows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("lastCondition");

    const QStringList three{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-1")};
    QTest::newRow("three conditions") << QStringLiteral("en") << QStringLiteral("y{3}+y")
                                      << three << QStringLiteral("y''(0) = -1");
    QTest::newRow("three conditions, German") << QStringLiteral("de")
                                              << QStringLiteral("y{3}+y") << three
                                              << QStringLiteral("y''(0) = -1");
    const QStringList nine{QStringLiteral("1.25"), QStringLiteral("-2.5"), QStringLiteral("3"),
                           QStringLiteral("-4.75"), QStringLiteral("5"), QStringLiteral("-6.5"),
                           QStringLiteral("7"), QStringLiteral("-8.25"), QStringLiteral("9")};
    QTest::newRow("nine conditions, German") << QStringLiteral("de") << QStringLiteral("y{9}+y")
                                             << nine << QStringLiteral("y^(8)(0) = 9");
}

// The summary of the conditions shows every one of them with its value, in the window's first
// size and in either language, however long the list.
void TestConditionControls::wholeSummaryShows()
{
    QFETCH(QString, language);
    QFETCH(QString, left);
    QFETCH(QStringList, values);
    QFETCH(QString, lastCondition);

    installLanguage(language);
    QCoreApplication::processEvents();
    typeInto(field("leftSide"), left);
    QVERIFY(setConditions(values));
    QApplication::processEvents();
    QVERIFY2(stateText().contains(lastCondition), qPrintable(stateText()));
    const QLabel *line = state();
    // Every line of the wrapped list shows: the label is as tall as its text needs...
    QVERIFY2(line->height() >= line->heightForWidth(line->width()),
             qPrintable(QStringLiteral("%1 px high, %2 needed")
                            .arg(line->height()).arg(line->heightForWidth(line->width()))));
    // ...and each condition, which keeps its value on its line, fits the width.
    const int room = line->contentsRect().width() - 2 * line->margin();
    const QString list = line->text().mid(line->text().indexOf(QLatin1String(": ")) + 2);
    for (const QString &condition : list.split(QStringLiteral(", "))) {
        const int needed = QFontMetrics(line->font()).horizontalAdvance(condition);
        QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 px for %2 px of \"%3\"")
                                                .arg(room).arg(needed).arg(condition)));
    }
    QVERIFY(window->width() <= window->screen()->availableGeometry().width());
}

QTEST_MAIN(TestConditionControls)
#include "tst_conditioncontrols.moc"
