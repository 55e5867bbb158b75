#include "app/mainwindow.h"
#include "equation/inputcheck.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <random>
#include <vector>

// A user who never stops: a fixed-seed sequence of key presses, mark insertions, submissions,
// clears and condition changes on the real main window, with every dialog answered at random.
// It must end without a crash or a sanitizer report, and the controls must stay consistent
// with what they show after every single action.

namespace {

const unsigned seed = 20240611;
const int actionCount = 3000;

// Keys typed into the left side, weighted towards the notation so that marks, terms and
// whole equations come about; a few characters that every check must refuse.
const std::vector<QString> leftKeys = {
    QStringLiteral("y"), QStringLiteral("y"), QStringLiteral("y"), QStringLiteral("y"),
    QStringLiteral("{"), QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("}"),
    QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("3"),
    QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("9"), QStringLiteral("0"),
    QStringLiteral("+"), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("-"),
    QStringLiteral("^"), QStringLiteral("."), QStringLiteral(" "), QStringLiteral("x"),
    QStringLiteral("e"), QStringLiteral("z"), QStringLiteral("Y"), QStringLiteral("="),
    QString(QChar(0x00e9)), QString(QChar(0x0663))};

const std::vector<QString> rightKeys = {
    QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("+"),
    QStringLiteral("-"), QStringLiteral("."), QStringLiteral("^"), QStringLiteral(" "),
    QStringLiteral("x"), QStringLiteral("e"), QStringLiteral("y"), QStringLiteral("{")};

const std::vector<Qt::Key> editingKeys = {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Delete,
                                          Qt::Key_Left,      Qt::Key_Right,     Qt::Key_Home,
                                          Qt::Key_End,       Qt::Key_Return};

// Whole left sides typed at once now and then, so that submissions reach every kind of result.
const std::vector<QString> equations = {
    QStringLiteral("y{2}+3y{1}+2y"),        QStringLiteral("y{2}-4y{1}+4y"),
    QStringLiteral("y{2}+2y{1}+5y+3"),      QStringLiteral("y{3}-3y{1}+y"),
    QStringLiteral("y{3}-3y{2}+3y{1}-y"),   QStringLiteral("y{4}-5y{2}+4y"),
    QStringLiteral("y{4}+2y{2}+y"),         QStringLiteral("y{4}+y{3}+y"),
    QStringLiteral("y{2}+2xy"),             QStringLiteral("y{2}+x{1}"),
    QStringLiteral("3+y{2}-2x"),            QStringLiteral("y{1}+y"),
    QStringLiteral("y{5}+y"),               QStringLiteral("xy{1}+y{2}")};

const std::vector<QString> rightSides = {
    QString(), QStringLiteral("0"), QStringLiteral("x"), QStringLiteral("3x+1"),
    QStringLiteral("e"), QStringLiteral("2.5e-3")};

// What the dialogs' fields get: numbers, far points, and text that converts to nothing.
const std::vector<QString> fieldTexts = {
    QStringLiteral("0"),   QStringLiteral("1"),     QStringLiteral("-2.5"),
    QStringLiteral("1e3"), QStringLiteral("-60"),   QStringLiteral("abc"),
    QStringLiteral("1,5"), QString(),               QStringLiteral("1e400"),
    QStringLiteral("nan"), QStringLiteral("-inf"),  QStringLiteral("0.0000004")};

QtMessageHandler testLogHandler = nullptr;

// The offscreen platform warns at every dialog that it cannot propagate size hints; thousands
// of those lines would bury the one message that matters when the test fails.
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context,
                          const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("propagateSizeHints")))
        return;
    testLogHandler(type, context, message);
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomSessionKeepsTheWindowConsistent();

private:
    template<typename T>
    T *widget(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); }
    template<typename T>
    const T &pick(const std::vector<T> &items) { return items.at(below(int(items.size()))); }

    void act();
    void typeInto(QLineEdit *field, const QString &key);
    void retype(QLineEdit *field, const QString &text);
    void clickField(QLineEdit *field);
    void watchForDialogs();
    void answer(QWidget *dialog);
    bool consistent(QString *problem) const;

    std::mt19937 random{seed};
    MainWindow *window = nullptr;
    QTimer dialogPoll;
    QWidget *scheduledDialog = nullptr;
    int dialogsAnswered = 0;
};

void TestMonkey::initTestCase()
{
    testLogHandler = qInstallMessageHandler(dropSizeHintWarnings);
}

void TestMonkey::randomSessionKeepsTheWindowConsistent()
{
    MainWindow mainWindow;
    window = &mainWindow;
    mainWindow.show();
    QApplication::setActiveWindow(&mainWindow);
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    for (const char *name : {"leftSide", "rightSide", "insertDiff", "submitEquation",
                             "clearEquation", "addConditions", "resetConditions",
                             "applyConditions", "result", "showSteps", "diffVariable",
                             "conditionsState"})
        QVERIFY2(window->findChild<QWidget *>(QString::fromLatin1(name)), name);
    watchForDialogs();

    for (int i = 0; i < actionCount; ++i) {
        act();
        QString problem;
        QVERIFY2(consistent(&problem),
                 qPrintable(QStringLiteral("after action %1 with left side \"%2\": %3")
                                .arg(i)
                                .arg(widget<QLineEdit>("leftSide")->text(), problem)));
    }
    dialogPoll.stop();
    // A session that never opened a dialog would not have tested the answers at all.
    QVERIFY(dialogsAnswered > 10);
    window = nullptr;
}

void TestMonkey::act()
{
    auto *leftSide = widget<QLineEdit>("leftSide");
    auto *rightSide = widget<QLineEdit>("rightSide");
    const int roll = below(100);
    if (roll < 35) {
        typeInto(leftSide, pick(leftKeys));
    } else if (roll < 43) {
        typeInto(rightSide, pick(rightKeys));
    } else if (roll < 50) {
        QLineEdit *field = below(3) ? leftSide : rightSide;
        clickField(field);
        QTest::keyClick(field, pick(editingKeys));
    } else if (roll < 60) {
        retype(leftSide, pick(equations));
        if (below(2))
            retype(rightSide, pick(rightSides));
    } else if (roll < 65) {
        QTest::mouseClick(widget<QPushButton>("insertDiff"), Qt::LeftButton);
    } else if (roll < 80) {
        QTest::mouseClick(widget<QPushButton>("submitEquation"), Qt::LeftButton);
    } else if (roll < 82) {
        QTest::mouseClick(widget<QPushButton>("clearEquation"), Qt::LeftButton);
    } else if (roll < 87) {
        QTest::mouseClick(widget<QPushButton>("addConditions"), Qt::LeftButton);
    } else if (roll < 89) {
        QTest::mouseClick(widget<QPushButton>("resetConditions"), Qt::LeftButton);
    } else if (roll < 92) {
        QTest::mouseClick(widget<QCheckBox>("applyConditions"), Qt::LeftButton);
    } else if (roll < 99) {
        QTest::mouseClick(widget<QPushButton>("showSteps"), Qt::LeftButton);
    } else if (auto *about = window->findChild<QAction *>(QStringLiteral("actionAbout"))) {
        about->trigger();
    }
}

// Replaces the whole text of the field by typing it, key by key.
void TestMonkey::retype(QLineEdit *field, const QString &text)
{
    clickField(field);
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

void TestMonkey::typeInto(QLineEdit *field, const QString &key)
{
    if (QApplication::focusWidget() != field)
        clickField(field);
    const QChar character = key.at(0);
    if (character.unicode() < 128)
        QTest::keyClick(field, character.toLatin1());
    else
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, key, Qt::NoModifier);
}

// A click somewhere in the field: it takes the focus, which makes the field the user left
// finish its editing, and puts the cursor where the click landed.
void TestMonkey::clickField(QLineEdit *field)
{
    const QPoint where(below(field->width()), field->height() / 2);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, where);
}

// The slots run their dialogs with exec(), which returns only when the dialog closes. A poll
// finds the dialog from inside its event loop and schedules the answer on a timer of its own,
// so that a dialog which the answer opens in turn (the matrix from the steps) is found too.
void TestMonkey::watchForDialogs()
{
    connect(&dialogPoll, &QTimer::timeout, this, [this] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == scheduledDialog)
            return;
        scheduledDialog = dialog;
        QTimer::singleShot(0, this, [this, target = QPointer<QWidget>(dialog)] {
            scheduledDialog = nullptr;
            if (target && target->isVisible())
                answer(target);
        });
    });
    dialogPoll.start(1);
}

// Fills some of the dialog's fields and presses one of its buttons; a button that leaves the
// dialog open (copy, or a matrix that closes again) gets the dialog answered once more.
void TestMonkey::answer(QWidget *dialog)
{
    ++dialogsAnswered;
    for (QLineEdit *field : dialog->findChildren<QLineEdit *>()) {
        if (!field->isReadOnly() && field->isEnabled() && below(2))
            field->setText(pick(fieldTexts));
    }
    std::vector<QPushButton *> buttons;
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->isEnabled() && button->isVisible())
            buttons.push_back(button);
    }
    if (buttons.empty()) {
        dialog->close();
        return;
    }
    pick(buttons)->click();
}

// What the window shows must agree with itself whatever happened before.
bool TestMonkey::consistent(QString *problem) const
{
    const QString tag = widget<QLineEdit>("diffVariable")->text();
    const bool tagWellFormed = tag.isEmpty()
        || (tag.size() == 5 && tag.at(0) == QLatin1Char('d') && tag.at(2) == QLatin1Char('[')
            && tag.at(3) >= QLatin1Char('1') && tag.at(3) <= QLatin1Char('9')
            && tag.at(4) == QLatin1Char(']'));
    if (!tagWellFormed) {
        *problem = QStringLiteral("malformed tag \"%1\"").arg(tag);
        return false;
    }
    const bool conditionsCanOpen = !tag.isEmpty() && tag.at(1) != QLatin1Char('_');
    if (widget<QPushButton>("addConditions")->isEnabled() != conditionsCanOpen) {
        *problem = QStringLiteral("the conditions button disagrees with the tag \"%1\"").arg(tag);
        return false;
    }
    const bool set = widget<QPushButton>("resetConditions")->isEnabled();
    const QString state = widget<QLabel>("conditionsState")->text();
    if (widget<QCheckBox>("applyConditions")->isEnabled() != set
        || state.contains(QLatin1String("have been set")) != set) {
        *problem = QStringLiteral("the condition controls disagree: \"%1\"").arg(state);
        return false;
    }
    // Submit may be disabled by a verdict on text the program has since replaced, but it is
    // never enabled for a side that fails its check.
    const QString left = widget<QLineEdit>("leftSide")->text();
    const QString right = widget<QLineEdit>("rightSide")->text();
    if (widget<QPushButton>("submitEquation")->isEnabled()
        && (tag.isEmpty() || checkLeftSide(left) != Valid
            || checkRightSide(right, tag) != Valid)) {
        *problem = QStringLiteral("Submit is enabled for \"%1\" = \"%2\"").arg(left, right);
        return false;
    }
    const bool resultShown = !widget<QTextEdit>("result")->toPlainText().isEmpty();
    if (widget<QPushButton>("showSteps")->isEnabled() != resultShown) {
        *problem = QStringLiteral("the steps button disagrees with the result pane");
        return false;
    }
    return true;
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
