/*
 * Checks what the main window remembers between sessions and through problem files. A test types
 * an equation and conditions into the widgets, then closes, submits, clears, saves or ends the
 * program, and compares a later window or the reopened file with what was there before.
 * inputState() turns the input into one text, so a single comparison covers fields, labels,
 * switches and result. The windows share stored settings, which init() empties before each test
 * and each data row. A ModalWatcher has to be in place before the call that opens a dialog.
 */
#include "app/mainwindow.h"
#include "app/termination.h"
#include "tests/app/settingssandbox.h"
#include "tests/app/windowdriver.h"
#include "windows/conditionswindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>

class TestRemembering : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void equationAndGeometryComeBack();
    void clearIsRemembered();
    void submittedEquationIsRememberedAtOnce();
    void terminationStoresTheSession();
    void savedProblemOpensAsTyped();
    void conditionsOfAnotherOrderAreNotKept();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void recentProblems();
    void saveDialogOffersAName();

private:
    QString pathOf(const QString &name) const { return directory.filePath(name); }

    SettingsSandbox settings;
    // Not emptied between tests or rows, so the tests use different file names and
    // refusedFileChangesNothing() deletes the file of the row before.
    QTemporaryDir directory;
};

namespace {

QLineEdit *field(const MainWindow *window, const char *name)
{
    return child<QLineEdit>(window, name);
}

QPushButton *button(const MainWindow *window, const char *name)
{
    return child<QPushButton>(window, name);
}

// Everything the user sees of the input, as one comparable text.
QString inputState(const MainWindow *window)
{
    // A state becomes 1 or 0: conditions that are set but not applied give "apply 1 0". The result
    // is part of the text too, so a state noted before a submission differs from one noted while
    // an answer is shown.
    const auto *apply = child<QCheckBox>(window, "applyConditions");
    return QStringList{field(window, "leftSide")->text(), field(window, "rightSide")->text(),
                       field(window, "diffVariable")->text(),
                       field(window, "parseMessage")->text(),
                       child<QLabel>(window, "conditionsState")->text(),
                       QStringLiteral("apply %1 %2")
                           .arg(apply->isEnabled())
                           .arg(apply->isChecked()),
                       QStringLiteral("submit %1")
                           .arg(button(window, "submitEquation")->isEnabled()),
                       child<QTextEdit>(window, "result")->toPlainText()}
        .join(QLatin1Char('|'));
}

void typeEquation(MainWindow *window, const QString &left, const QString &right)
{
    typeInto(field(window, "leftSide"), left);
    typeInto(field(window, "rightSide"), right);
}

// The click opens the conditions dialog, so the watcher must exist first. Callers type the
// equation beforehand and pass as many values as its order, for example two for y{2}+4y.
void setConditions(MainWindow *window, const QStringList &values)
{
    ModalWatcher watcher([&values](QWidget *modal) {
        if (qobject_cast<ConditionsWindow *>(modal) != nullptr)
            confirmConditions(modal, values);
    });
    button(window, "addConditions")->click();
}

QString submit(MainWindow *window)
{
    button(window, "submitEquation")->click();
    return child<QTextEdit>(window, "result")->toPlainText();
}

QStringList recentEntries(const MainWindow *window)
{
    QStringList entries;
    const auto actions = child<QMenu>(window, "menuRecent")->actions();
    for (const QAction *action : actions)
        entries << action->text();
    return entries;
}

// The texts of the message boxes that the call opened; each box is closed after it is read.
template <typename Call>
QStringList messagesOf(Call call)
{
    QStringList texts;
    // Other modal windows leave no text, so an empty list means that no message box appeared, not
    // that no dialog did.
    ModalWatcher watcher([&texts](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            texts << box->text();
    });
    call();
    return texts;
}

} // namespace

void TestRemembering::init()
{
    settings.clear();
    QVERIFY(directory.isValid());
}

void TestRemembering::equationAndGeometryComeBack()
{
    auto first = openMainWindow();
    typeEquation(first.get(), QStringLiteral("y{2}+3y{1}+2y"), QStringLiteral("x"));
    setConditions(first.get(), {QStringLiteral("1"), QStringLiteral("-2.5")});
    // Unapplied conditions must come back unapplied, not checked again by their restoring.
    child<QCheckBox>(first.get(), "applyConditions")->click();
    first->resize(950, 420);
    // Noted before the submission, while the result is still empty, as it must be in the next
    // window.
    const QString typed = inputState(first.get());
    QVERIFY(button(first.get(), "submitEquation")->isEnabled());
    QVERIFY(typed.contains(QStringLiteral("have been set")));
    const QString solved = submit(first.get());
    QVERIFY(!solved.isEmpty());
    first->close();
    first.reset();

    auto second = openMainWindow();
    // The result is not remembered: it belongs to a submission.
    QCOMPARE(inputState(second.get()), typed);
    QCOMPARE(second->size(), QSize(950, 420));
    QCOMPARE(submit(second.get()), solved);
}

void TestRemembering::clearIsRemembered()
{
    auto first = openMainWindow();
    typeEquation(first.get(), QStringLiteral("y{1}+y"), QStringLiteral("2"));
    setConditions(first.get(), {QStringLiteral("3")});
    // Nothing has been stored yet, so this window shows the blank state, even though first already
    // holds an equation.
    const QString empty = inputState(openMainWindow().get());
    // The input is stored here, but the object lives on in first, so its Clear button can still be
    // clicked below.
    first->close();
    // Without this check the last comparison would also pass if nothing were ever stored.
    QVERIFY(inputState(openMainWindow().get()) != empty);

    // Cleared and never closed: what is stored follows the Clear at once.
    button(first.get(), "clearEquation")->click();
    QCOMPARE(inputState(openMainWindow().get()), empty);
}

void TestRemembering::submittedEquationIsRememberedAtOnce()
{
    // Never closed, as when the program is killed: what was submitted comes back.
    auto first = openMainWindow();
    typeEquation(first.get(), QStringLiteral("y{2}+4y"), QStringLiteral("sin(2x)"));
    setConditions(first.get(), {QStringLiteral("1"), QStringLiteral("0")});
    QVERIFY(!submit(first.get()).isEmpty());
    auto second = openMainWindow();
    QCOMPARE(field(second.get(), "leftSide")->text(), QStringLiteral("y{2}+4y"));
    QCOMPARE(field(second.get(), "rightSide")->text(), QStringLiteral("sin(2x)"));
    // The second value, 0, belongs to y'(0). The label has no-break spaces around the equals sign,
    // and ordinary spaces would not match.
    QVERIFY(child<QLabel>(second.get(), "conditionsState")
                ->text()
                .contains(QStringLiteral("y'(0)\u00a0=\u00a00")));
}

void TestRemembering::terminationStoresTheSession()
{
    // Typed, not submitted: only the way out stores it. The signal arrives inside the event
    // loop, which it must end as Exit does, not end the process.
    auto window = openMainWindow();
    typeEquation(window.get(), QStringLiteral("y{3}-y"), QStringLiteral("x"));
    // Has to come before the signal, whose default action would kill the test process.
    quitOnTermination();
    // A timer of 0 ms fires only once exec() below is running, so the signal does not arrive too
    // early.
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(field(openMainWindow().get(), "leftSide")->text(), QStringLiteral("y{3}-y"));
}

void TestRemembering::savedProblemOpensAsTyped()
{
    auto window = openMainWindow();
    typeEquation(window.get(), QStringLiteral("y{2}+4y"), QStringLiteral("x"));
    setConditions(window.get(), {QStringLiteral("0.1"), QStringLiteral("3")});
    const QString typed = inputState(window.get());
    const QString solved = submit(window.get());
    QVERIFY(!solved.isEmpty());
    QVERIFY(window->saveProblemFile(pathOf(QStringLiteral("saved.json"))));

    // Another order and no conditions, so that every part of the window has to change back.
    button(window.get(), "clearEquation")->click();
    typeEquation(window.get(), QStringLiteral("z{1}-z"), QString());
    // A QVERIFY that fails inside the lambda leaves only the lambda; the test is marked as failed
    // but runs on to the next check.
    QVERIFY(messagesOf([&] {
                QVERIFY(window->openProblemFile(pathOf(QStringLiteral("saved.json"))));
            }).isEmpty());
    QCOMPARE(inputState(window.get()), typed);
    QCOMPARE(submit(window.get()), solved);
}

void TestRemembering::conditionsOfAnotherOrderAreNotKept()
{
    // Too few for the new order: kept, they would make a file the window refuses to open.
    auto window = openMainWindow();
    typeEquation(window.get(), QStringLiteral("y{1}+y"), QString());
    setConditions(window.get(), {QStringLiteral("5")});
    typeInto(field(window.get(), "leftSide"), QStringLiteral("y{2}+y"));
    QVERIFY(child<QLabel>(window.get(), "conditionsState")->text().contains(
        QStringLiteral("needs 2")));
    QVERIFY(window->saveProblemFile(pathOf(QStringLiteral("order.json"))));
    window->close();

    auto restored = openMainWindow();
    QCOMPARE(field(restored.get(), "leftSide")->text(), QStringLiteral("y{2}+y"));
    QVERIFY(!button(restored.get(), "resetConditions")->isEnabled());
    // The field already holds the same left side as the file, so without another text the check
    // after opening could not show that the file was read.
    typeInto(field(restored.get(), "leftSide"), QStringLiteral("y{3}"));
    bool opened = false;
    QVERIFY(messagesOf([&] {
                opened = restored->openProblemFile(pathOf(QStringLiteral("order.json")));
            }).isEmpty());
    QVERIFY(opened);
    QCOMPARE(field(restored.get(), "leftSide")->text(), QStringLiteral("y{2}+y"));
    QVERIFY(!button(restored.get(), "resetConditions")->isEnabled());
}

void TestRemembering::refusedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    // Ends just before the version number, so each row supplies the number and the rest: adding
    // "7, ..." gives a file of version 7.
    const QByteArray header("{\"format\": \"tarnwick-problem\", \"version\": ");
    QTest::newRow("damaged") << QByteArray("{\"format\": ") << QStringLiteral("is damaged");
    QTest::newRow("future version")
        << header + "7, \"left\": \"y{1}\", \"right\": \"\", \"conditions\": [], "
                    "\"applied\": false}"
        << QStringLiteral("problem file version 7");
    QTest::newRow("missing field")
        << header + "1, \"left\": \"y{1}\", \"conditions\": [], \"applied\": false}"
        << QStringLiteral("lacks the field \"right\"");
    // The conditions dialog of a second-order equation offers two conditions, never one.
    QTest::newRow("conditions of another order")
        << header + "1, \"left\": \"y{2}+y\", \"right\": \"\", \"conditions\": [[\"0\", \"1\"]], "
                    "\"applied\": true}"
        << QStringLiteral("The initial condition in ");
    // Too many conditions are refused just like too few, and the message then gives their number.
    QTest::newRow("three conditions for order 2")
        << header + "1, \"left\": \"y{2}+y\", \"right\": \"\", \"conditions\": [[\"0\", \"1\"], "
                    "[\"0\", \"1\"], [\"0\", \"1\"]], \"applied\": true}"
        << QStringLiteral("The 3 initial conditions in ");
    // Empty bytes make refusedFileChangesNothing() write no file at all.
    QTest::newRow("missing file") << QByteArray() << QStringLiteral("Cannot open");
}

void TestRemembering::refusedFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const QString path = pathOf(QStringLiteral("refused.json"));
    // The rows share this name, and the one for a missing file needs it absent. On the first row
    // there is nothing to delete, and the false returned is ignored.
    QFile::remove(path);
    if (!bytes.isEmpty()) {
        // The end of this block closes the file, and so writes out its buffer, before the window
        // opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    auto window = openMainWindow();
    typeEquation(window.get(), QStringLiteral("y{1}+2y"), QStringLiteral("1"));
    setConditions(window.get(), {QStringLiteral("4")});
    // Puts a result on display, so that the comparison at the end also notices a refused file that
    // clears it.
    submit(window.get());
    const QString before = inputState(window.get());

    // Starts as true, so the check below fails if openProblemFile() is never reached.
    bool opened = true;
    const QStringList texts = messagesOf([&] { opened = window->openProblemFile(path); });
    QVERIFY(!opened);
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.constFirst().contains(message), qPrintable(texts.constFirst()));
    QCOMPARE(inputState(window.get()), before);
    QVERIFY(recentEntries(window.get()).isEmpty());
}

void TestRemembering::recentProblems()
{
    auto window = openMainWindow();
    typeEquation(window.get(), QStringLiteral("y{1}+y"), QStringLiteral("x"));
    QStringList expected;
    // Eleven files for a list of ten, saved from p0 to p10; prepending keeps the newest first, as
    // the menu shows them.
    for (int i = 0; i < 11; ++i) {
        const QString path = pathOf(QStringLiteral("p%1.json").arg(i));
        QVERIFY(window->saveProblemFile(path));
        expected.prepend(QDir::toNativeSeparators(path));
    }
    // Saving a listed file again moves it to the front instead of listing it twice.
    QVERIFY(window->saveProblemFile(pathOf(QStringLiteral("p3.json"))));
    expected.removeAll(QDir::toNativeSeparators(pathOf(QStringLiteral("p3.json"))));
    expected.prepend(QDir::toNativeSeparators(pathOf(QStringLiteral("p3.json"))));
    // Now p3, p10, p9 down to p4, then p2, p1 and p0: eleven names, of which the cut drops p0, the
    // oldest.
    expected = expected.mid(0, 10);
    // Entries are numbered from 1, and the & makes the digit after it the key that selects the
    // entry: the first is "&1 " and the path of p3.json.
    for (int i = 0; i < expected.size(); ++i)
        expected[i] = QStringLiteral("&%1 %2").arg(i + 1).arg(expected.at(i));
    QCOMPARE(recentEntries(window.get()), expected);
    QVERIFY(child<QMenu>(window.get(), "menuRecent")->isEnabled());
    window.reset();

    window = openMainWindow();
    QCOMPARE(recentEntries(window.get()), expected);

    // The second entry's file is gone: a box says so, and the list forgets it for good.
    QVERIFY(QFile::remove(pathOf(QStringLiteral("p10.json"))));
    const QString before = inputState(window.get());
    // Index 1 is p10, as p3 stands first.
    QAction *gone = child<QMenu>(window.get(), "menuRecent")->actions().at(1);
    const QStringList texts = messagesOf([gone] { gone->trigger(); });
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.constFirst().contains(QStringLiteral("no longer exists")),
             qPrintable(texts.constFirst()));
    QCOMPARE(inputState(window.get()), before);
    QCOMPARE(recentEntries(window.get()).size(), 9);
    QVERIFY(!recentEntries(window.get()).join(QLatin1Char('\n')).contains(
        QStringLiteral("p10.json")));
    window.reset();
    window = openMainWindow();
    QCOMPARE(recentEntries(window.get()).size(), 9);

    // An entry that exists opens its problem.
    typeInto(field(window.get(), "leftSide"), QStringLiteral("y{3}"));
    // With p10 gone, index 2 is p8. All the saved files hold y{1}+y, so the y{3} typed above has
    // to be replaced.
    child<QMenu>(window.get(), "menuRecent")->actions().at(2)->trigger();
    QCOMPARE(field(window.get(), "leftSide")->text(), QStringLiteral("y{1}+y"));
}

void TestRemembering::saveDialogOffersAName()
{
    // A fresh home without a Documents folder: the dialog used to offer "Documents" as the
    // name of the file.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    auto window = openMainWindow();
    QString name;
    QString folder;
    ModalWatcher watcher([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (dialog == nullptr)
            return;
        folder = dialog->directory().absolutePath();
        // fileNameEdit is the object name of the line edit in Qt's own file dialog; a native
        // dialog has no such child, and name would stay empty.
        if (const auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name = edit->text();
    });
    child<QAction>(window.get(), "actionSaveProblem")->trigger();
    // Restored before the checks, since a failed one leaves the function at once and later tests
    // would run with a HOME that has been deleted.
    qputenv("HOME", oldHome);
    QCOMPARE(watcher.count(), 1);
    QCOMPARE(name, QStringLiteral("problem.json"));
    // Both paths are resolved because a temporary folder may be reached through a symbolic link,
    // which would make the same folder differ as text.
    QCOMPARE(QFileInfo(folder).canonicalFilePath(), QFileInfo(home.path()).canonicalFilePath());
}

QTEST_MAIN(TestRemembering)
#include "tst_remembering.moc"
