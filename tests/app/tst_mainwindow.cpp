/*
 * Operates the main window from outside: finds its widgets by object name, sends keys and clicks,
 * and compares texts, styles, enabled states and the clipboard. A new window over cleared settings
 * is opened before each test and each data row. Much of it concerns the chain behind typing: the
 * left side yields the tag, the tag's letter decides what the right side may contain, and the
 * error styles of both fields decide about Submit. Modal dialogs are observed by a ModalWatcher,
 * which has to exist before the action that opens them.
 */
#include "app/bigbutton.h"
#include "app/mainwindow.h"
#include "tests/app/settingssandbox.h"
#include "tests/app/windowdriver.h"
#include "windows/aboutwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>

#include <memory>

// QtTest runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the test of the same name, which then runs once for each row.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowProperties();
    void initialEnabledStates_data();
    void initialEnabledStates();
    void conditionsStateFitsItsText();
    void bigButtonsUseTimesAndLargeIcons();
    void iconResourceHasNineSizes_data();
    void iconResourceHasNineSizes();
    void otherResourcesLoad_data();
    void otherResourcesLoad();
    void eventLoopEndsWithZero_data();
    void eventLoopEndsWithZero();
    void aboutOpensModalDialog();
    void helpPagesOpen_data();
    void helpPagesOpen();
    void leftSideSlotsRunInTableOrder();
    void programWrittenRightSideIsNotChecked();
    void submitFollowsBothSidesAndTheTag_data();
    void submitFollowsBothSidesAndTheTag();
    void destroyedWhileEditing();
    void copyFromTheResultKeepsTheMathematics();
    void exactAnswerComesFirstAndCopiesForPrograms();
    void noExactAnswerNoCopyForPrograms();
    void keyboardReachesWhatItNames();

private:
    // Has to outlive the window, which is destroyed first because it is declared later.
    SettingsSandbox settings;
    std::unique_ptr<MainWindow> window;
};

// Settings are cleared before the window opens, so that nothing stored by an earlier test reaches
// its constructor.
void TestMainWindow::init()
{
    settings.clear();
    window = openMainWindow();
}

// Resetting an empty pointer does nothing, so a test may destroy the window itself, as
// destroyedWhileEditing() does.
void TestMainWindow::cleanup()
{
    window.reset();
}

void TestMainWindow::windowProperties()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Tarnwick"));
    QCOMPARE(window->size(), QSize(800, 400));
    QVERIFY(!window->windowIcon().isNull());
    // Taken before the resize below, so the picture shows the size at which the window opens.
    saveScreenshot(window.get(), QStringLiteral("main-window.png"));

    // Narrower than it opens: a small screen at a large scale factor has no 800 units.
    window->resize(500, 380);
    // resize() stops at the minimum size, so equality proves that the layout's minimum is no
    // larger than 500 by 380.
    QCOMPARE(window->size(), QSize(500, 380));

    // Separators are kept here. They have no text and appear as an entry of two spaces, which also
    // fixes the place of the one above Exit.
    QStringList entries;
    for (const QAction *action : window->menuBar()->actions()) {
        entries << action->text();
        for (const QAction *entry : action->menu()->actions())
            entries << QStringLiteral("  ") + entry->text();
    }
    const QStringList expected{QStringLiteral("&File"),
                               QStringLiteral("  &Open problem\u2026"),
                               QStringLiteral("  &Save problem\u2026"),
                               QStringLiteral("  &Recent problems"), QStringLiteral("  "),
                               QStringLiteral("  &Exit"),
                               QStringLiteral("&Language"),
                               QStringLiteral("  English"),
                               QStringLiteral("  Deutsch"),
                               QStringLiteral("&Help"),
                               QStringLiteral("  &How to type an equation"),
                               QStringLiteral("  &License"),
                               QStringLiteral("  &About")};
    QCOMPARE(entries, expected);

    // A check box, not a button: it says that it is a choice, not a command.
    const auto *apply = child<QCheckBox>(window.get(), "applyConditions");
    QVERIFY(apply != nullptr);
    QCOMPARE(apply->text(), QStringLiteral("&Apply"));
    QVERIFY(!apply->isChecked());
}

// The names are object names. With no equation typed yet, only the fields and the buttons that
// help to fill or empty them are enabled.
void TestMainWindow::initialEnabledStates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("left side")            << QStringLiteral("leftSide") << true;
    QTest::newRow("right side")           << QStringLiteral("rightSide") << true;
    QTest::newRow("insert derivative")    << QStringLiteral("insertDiff") << true;
    QTest::newRow("clear")                << QStringLiteral("clearEquation") << true;
    QTest::newRow("submit")               << QStringLiteral("submitEquation") << false;
    QTest::newRow("step-by-step")         << QStringLiteral("showSteps") << false;
    QTest::newRow("add conditions")       << QStringLiteral("addConditions") << false;
    QTest::newRow("reset conditions")     << QStringLiteral("resetConditions") << false;
    QTest::newRow("apply")                << QStringLiteral("applyConditions") << false;
    QTest::newRow("message line")         << QStringLiteral("parseMessage") << false;
    QTest::newRow("conditions state")     << QStringLiteral("conditionsState") << false;
}

// Looks for a plain QWidget because the rows name line edits, buttons, a check box and a label.
// isEnabled() is also false when a parent is disabled, so the table gives the state the user
// meets.
void TestMainWindow::initialEnabledStates()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);

    const auto *widget = window->findChild<QWidget *>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->isEnabled(), enabled);
}

void TestMainWindow::conditionsStateFitsItsText()
{
    const auto *state = child<QLabel>(window.get(), "conditionsState");
    QCOMPARE(state->text(), QStringLiteral("initial conditions are not set"));
    // On one line in the window's first size.
    const int textWidth = QFontMetrics(state->font()).horizontalAdvance(state->text());
    // The margin is taken off on both sides: a contents width of 200 with a margin of 2 leaves 196
    // for the text.
    QVERIFY(state->contentsRect().width() - 2 * state->margin() >= textWidth);
    // If the text wrapped at its present width, it would need more height than at the widest a
    // widget can be.
    QCOMPARE(state->heightForWidth(state->width()),
             state->heightForWidth(QWIDGETSIZE_MAX));
}

void TestMainWindow::bigButtonsUseTimesAndLargeIcons()
{
    for (const char *name : {"submitEquation", "clearEquation"}) {
        const auto *button = child<QPushButton>(window.get(), name);
        // child() asks only for a QPushButton, so the cast is what proves the class. The name is
        // printed because the loop checks two buttons.
        QVERIFY2(dynamic_cast<const BigButton *>(button) != nullptr, name);
        QCOMPARE(button->font().family(), QStringLiteral("Times"));
        QCOMPARE(button->font().pointSize(), 16);
        QVERIFY(!button->font().italic());
        // QCOMPARE wants the same type on both sides, and weight() returns an int.
        QCOMPARE(button->font().weight(), int(QFont::Normal));
        QCOMPARE(button->iconSize(), QSize(32, 32));
        QVERIFY(!button->icon().isNull());
    }
    // The large font and icons belong to the two main actions only.
    const auto *steps = child<QPushButton>(window.get(), "showSteps");
    // QApplication::font(steps) is the default for this kind of widget, so equality means that the
    // button has no font of its own.
    QCOMPARE(steps->font(), QApplication::font(steps));
    QVERIFY(steps->iconSize() != QSize(32, 32));
}

void TestMainWindow::iconResourceHasNineSizes_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"app", "diff", "add", "remove", "ok", "submit", "clear", "steps",
                             "matrix", "copyclbd", "cancel", "apply"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The count and the set work together: nine images with nine different sides leave no room for a
// duplicate, while the order inside the file does not matter.
void TestMainWindow::iconResourceHasNineSizes()
{
    QFETCH(QString, name);

    QImageReader reader(QStringLiteral(":/icons/icons/%1.ico").arg(name));
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.imageCount(), 9);
    QSet<int> sides;
    for (int i = 0; i < reader.imageCount(); ++i) {
        // Chooses the image by index, so that the read() below returns this one.
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        // Only the width goes into the set, which is enough because the image is square.
        QCOMPARE(image.width(), image.height());
        // 32 bits per pixel: the images carry an alpha channel.
        QVERIFY(image.hasAlphaChannel());
        sides.insert(image.width());
    }
    QCOMPARE(sides, (QSet<int>{256, 128, 96, 72, 64, 48, 32, 24, 16}));
}

// The size column also selects the kind of check: a default QSize is invalid and marks a page, for
// which no image is loaded.
void TestMainWindow::otherResourcesLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("imageSize");   // invalid for the pages

    QTest::newRow("framework logo")  << QStringLiteral(":/images/qt-logo.png") << QSize(100, 74);
    QTest::newRow("description")     << QStringLiteral(":/html/description.html") << QSize();
    QTest::newRow("framework page")  << QStringLiteral(":/html/qt.html") << QSize();
    QTest::newRow("notation page")   << QStringLiteral(":/html/notation.html") << QSize();
    QTest::newRow("licence page")    << QStringLiteral(":/html/license.html") << QSize();
}

void TestMainWindow::otherResourcesLoad()
{
    QFETCH(QString, path);
    QFETCH(QSize, imageSize);

    if (imageSize.isValid()) {
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), imageSize);
        return;
    }
    QFile page(path);
    QVERIFY2(page.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
    // Trimmed first, so a page of nothing but blanks and line breaks fails as well.
    QVERIFY(!page.readAll().trimmed().isEmpty());
}

void TestMainWindow::eventLoopEndsWithZero_data()
{
    QTest::addColumn<bool>("viaExitAction");
    QTest::newRow("File, Exit")        << true;
    QTest::newRow("closing the window") << false;
}

void TestMainWindow::eventLoopEndsWithZero()
{
    QFETCH(bool, viaExitAction);

    // A quit request left over from an earlier window must not end this loop.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
    // The timer fires only once exec() is running; closing the window before that would leave the
    // loop waiting for an end that had already passed. With the window as context, the call is
    // dropped if the window is gone.
    QTimer::singleShot(0, window.get(), [this, viaExitAction] {
        if (viaExitAction)
            child<QAction>(window.get(), "actionExit")->trigger();
        else
            window->close();
    });
    // Ends a loop that nothing else ended with a code the test rejects, instead of hanging.
    QTimer fallback;
    // Ten seconds are ample for a loop that should end at once. The timer is local, so it stops
    // with this test and cannot end a later loop.
    fallback.setSingleShot(true);
    connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    fallback.start(10000);

    // Both ways have to give 0: the Exit action, and closing the last window, after which Qt quits
    // by itself.
    QCOMPARE(QApplication::exec(), 0);
}

void TestMainWindow::aboutOpensModalDialog()
{
    bool aboutSeen = false;
    // The watcher is set up before the trigger, because the action returns only after the modal
    // dialog has closed.
    ModalWatcher watcher([&aboutSeen](QWidget *modal) {
        // Asks for the class and not the title, so the check does not depend on wording.
        aboutSeen = dynamic_cast<AboutWindow *>(modal) != nullptr;
    });
    child<QAction>(window.get(), "actionAbout")->trigger();
    // Exactly one dialog: none would leave the callback unused, and a second would replace what it
    // recorded.
    QCOMPARE(watcher.count(), 1);
    QVERIFY(aboutSeen);
}

// The action is a QByteArray because child() takes a C string, which constData() gives without
// conversion.
void TestMainWindow::helpPagesOpen_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("excerpt");

    QTest::newRow("notation") << QByteArray("actionNotation")
                              << QStringLiteral("How to type an equation")
                              << QStringLiteral("y{2}+3y{1}+2y");
    QTest::newRow("licence") << QByteArray("actionLicense") << QStringLiteral("License")
                             << QStringLiteral("Permission is hereby granted, free of charge");
}

void TestMainWindow::helpPagesOpen()
{
    QFETCH(QByteArray, action);
    QFETCH(QString, title);
    QFETCH(QString, excerpt);

    // Declared before the watcher, whose callback refers to them, so they outlive it. The texts
    // are copied while the dialog is open, as it need not exist once trigger() returns.
    QString seenTitle;
    QString seenText;
    ModalWatcher watcher([&](QWidget *modal) {
        seenTitle = modal->windowTitle();
        // Without a text browser seenText stays empty, and the check for the excerpt fails.
        if (const auto *page = modal->findChild<QTextBrowser *>())
            seenText = page->toPlainText();
    });
    child<QAction>(window.get(), action.constData())->trigger();
    QCOMPARE(watcher.count(), 1);
    QCOMPARE(seenTitle, title);
    QVERIFY2(seenText.contains(excerpt), qPrintable(seenText));
}

void TestMainWindow::leftSideSlotsRunInTableOrder()
{
    auto *left = child<QLineEdit>(window.get(), "leftSide");
    auto *right = child<QLineEdit>(window.get(), "rightSide");
    auto *tag = child<QLineEdit>(window.get(), "diffVariable");
    auto *message = child<QLineEdit>(window.get(), "parseMessage");
    auto *submit = child<QPushButton>(window.get(), "submitEquation");

    // Without a tag the right side may hold any letter.
    typeInto(right, QStringLiteral("y"));
    QCOMPARE(right->styleSheet(), QString());
    // The brace is still open, so the left side is refused and no letter is known yet; "y" on the
    // right stays allowed.
    typeInto(left, QStringLiteral("y{2"));
    QCOMPARE(left->styleSheet(), errorStyle);

    // The tag changes inside the first slot; the check of the second has not run for "y{2}"
    // yet, so the left side still carries the pink of "y{2".
    QString leftStyleWhenTagChanged;
    // The connection is kept so that it can be cut right after the key. The later typing must not
    // overwrite the style recorded here.
    const auto watch = connect(tag, &QLineEdit::textChanged, [&] {
        leftStyleWhenTagChanged = left->styleSheet();
    });
    // One key gives one change of text, so a single pass through the slots is observed. typeInto()
    // would not isolate it.
    QTest::keyClick(left, '}');
    disconnect(watch);
    QCOMPARE(tag->text(), QStringLiteral("dy[2]"));
    QCOMPARE(leftStyleWhenTagChanged, errorStyle);

    // The check of the left side re-checked the right side against the letter just found.
    QCOMPARE(left->styleSheet(), QString());
    QCOMPARE(right->styleSheet(), errorStyle);
    QVERIFY(message->text().contains(QStringLiteral("y is the unknown function")));
    QVERIFY(!submit->isEnabled());

    // "3" does not contain the unknown function, so both fields are now accepted and Submit opens.
    typeInto(right, QStringLiteral("3"));
    QVERIFY(submit->isEnabled());

    // The tag stays dy[2], so only the third slot decides about Submit, and it must see the
    // style the second has just set.
    QSignalSpy tagChanges(tag, &QLineEdit::textChanged);
    // The field becomes "y{2}Y". The mark y{2} still gives dy[2], so the tag sends no signal that
    // could update Submit in place of the third slot.
    QTest::keyClick(left, 'Y');
    QCOMPARE(tagChanges.count(), 0);
    QCOMPARE(left->styleSheet(), errorStyle);
    QVERIFY(!submit->isEnabled());
    // Removing the letter has to undo both effects, again without any change of the tag.
    QTest::keyClick(left, Qt::Key_Backspace);
    QCOMPARE(left->styleSheet(), QString());
    QVERIFY(submit->isEnabled());
}

// QLineEdit sends textChanged for every change of its text but textEdited only for the user's.
// This test tells the two apart by writing the same "y" first with setText() and then by typing.
void TestMainWindow::programWrittenRightSideIsNotChecked()
{
    auto *left = child<QLineEdit>(window.get(), "leftSide");
    auto *right = child<QLineEdit>(window.get(), "rightSide");
    auto *submit = child<QPushButton>(window.get(), "submitEquation");
    typeInto(left, QStringLiteral("y{2}+y"));
    QVERIFY(submit->isEnabled());

    // Submit follows every change of the right side, but only typing checks it.
    right->setText(QStringLiteral("y"));
    QCOMPARE(right->styleSheet(), QString());
    QVERIFY(submit->isEnabled());
    typeInto(right, QStringLiteral("y"));
    QCOMPARE(right->styleSheet(), errorStyle);
    QVERIFY(!submit->isEnabled());
    // "0" would be accepted if typed. Written by the program it is not checked, so the old error
    // style stays, and Submit follows that style and not the new text.
    right->setText(QStringLiteral("0"));
    QCOMPARE(right->styleSheet(), errorStyle);
    QVERIFY(!submit->isEnabled());
}

void TestMainWindow::submitFollowsBothSidesAndTheTag_data()
{
    // Each step types a whole field ("L:" left, "R:" right) or clicks Clear ("C"); Submit is
    // compared after the last step, so a verdict kept from an earlier step shows.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("enabled");

    // 3y is an ordinary right side while z is the unknown function. When the left side changes to
    // y, the untouched right side has to be judged again and refused.
    QTest::newRow("right side valid until the letter becomes its own")
        << QStringList{QStringLiteral("L:z{2}+z"), QStringLiteral("R:3y"),
                       QStringLiteral("L:y{2}+y")}
        << false;
    // The opposite way: 3y is refused under y and must be released when the letter becomes z.
    QTest::newRow("right side refused until the letter changes")
        << QStringList{QStringLiteral("L:y{2}+y"), QStringLiteral("R:3y"),
                       QStringLiteral("L:z{2}+z")}
        << true;
    QTest::newRow("left side broken while the tag stays")
        << QStringList{QStringLiteral("L:y{2}+y"), QStringLiteral("R:x"),
                       QStringLiteral("L:y{2}+y+Y")}
        << false;
    // An open brace is wrong under any letter, so mending the left side must not enable Submit.
    QTest::newRow("left side mended, right side still refused")
        << QStringList{QStringLiteral("L:y{2}+y"), QStringLiteral("R:{"),
                       QStringLiteral("L:y{2}+2y")}
        << false;
    QTest::newRow("refused right side emptied")
        << QStringList{QStringLiteral("L:y{2}+y"), QStringLiteral("R:3y"), QStringLiteral("R:")}
        << true;
    // "y+2" has no derivative mark, so the tag has to go and Submit with it, although the right
    // side is still valid.
    QTest::newRow("mark removed from a valid equation")
        << QStringList{QStringLiteral("L:y{2}+y"), QStringLiteral("R:x"), QStringLiteral("L:y+2")}
        << false;
    QTest::newRow("cleared after a valid equation")
        << QStringList{QStringLiteral("L:y{2}+y"), QStringLiteral("R:x"), QStringLiteral("C")}
        << false;
    // Clear must also remove the verdict on 3y. If its error style stayed, the valid left side
    // typed afterwards would not enable Submit.
    QTest::newRow("cleared after a refused right side, then a valid left side")
        << QStringList{QStringLiteral("L:y{2}+y"), QStringLiteral("R:3y"), QStringLiteral("C"),
                       QStringLiteral("L:y{1}+y")}
        << true;
}

void TestMainWindow::submitFollowsBothSidesAndTheTag()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, enabled);

    auto *left = child<QLineEdit>(window.get(), "leftSide");
    auto *right = child<QLineEdit>(window.get(), "rightSide");
    auto *submit = child<QPushButton>(window.get(), "submitEquation");
    for (const QString &step : qAsConst(steps)) {
        // "C" is compared as a whole. For the others mid(2) drops the prefix, so "R:" types an
        // empty text and "L:y{2}+y" types y{2}+y.
        if (step == QLatin1String("C"))
            QTest::mouseClick(child<QPushButton>(window.get(), "clearEquation"), Qt::LeftButton);
        else
            typeInto(step.startsWith(QLatin1Char('L')) ? left : right, step.mid(2));
    }
    QCOMPARE(submit->isEnabled(), enabled);
    // Enter in either field obeys the same verdict as the button.
    QSignalSpy clicks(submit, &QPushButton::clicked);
    QTest::keyClick(right, Qt::Key_Return);
    QCOMPARE(clicks.count(), enabled ? 1 : 0);
}

void TestMainWindow::destroyedWhileEditing()
{
    auto *left = child<QLineEdit>(window.get(), "leftSide");
    typeInto(left, QStringLiteral("y{2}+y"));
    // Without the focus, destroying the window would cause no loss of focus and the test would
    // prove nothing.
    QVERIFY(left->hasFocus());
    // The left side loses the focus while the window is torn down.
    window.reset();
}

// y'' + 3y' + 2y = 0 has the general solution c1 e^(-2x) + c2 e^(-x); the pane's own copy
// would give "y = c1e-2x+c2e-x", another function.
void TestMainWindow::copyFromTheResultKeepsTheMathematics()
{
    typeInto(child<QLineEdit>(window.get(), "leftSide"), QStringLiteral("y{2}+3y{1}+2y"));
    QTest::mouseClick(child<QPushButton>(window.get(), "submitEquation"), Qt::LeftButton);
    QTextEdit *result = child<QTextEdit>(window.get(), "result");
    QVERIFY(!result->toPlainText().isEmpty());
    // Emptied first, so that text left by another test cannot pass for the copy.
    QApplication::clipboard()->clear();

    result->setFocus();
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);

    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    // The superscripts of the pane are written out as ^( ), and products with a function get their
    // asterisk.
    QCOMPARE(data->text(), QStringLiteral("y = c1*e^(-2x) + c2*e^(-x)"));
    // The formatted version is offered beside the plain text, for programs that accept it.
    QVERIFY(data->hasHtml());
}

// y'' + 9y = cos 3x resonates: y_p = (x/6) sin 3x, since (x sin 3x)'' + 9x sin 3x = 6 cos 3x.
void TestMainWindow::exactAnswerComesFirstAndCopiesForPrograms()
{
    typeInto(child<QLineEdit>(window.get(), "leftSide"), QStringLiteral("y{2}+9y"));
    typeInto(child<QLineEdit>(window.get(), "rightSide"), QStringLiteral("cos(3x)"));
    QTest::mouseClick(child<QPushButton>(window.get(), "submitEquation"), Qt::LeftButton);
    QTextEdit *result = child<QTextEdit>(window.get(), "result");
    // The exact form comes first and the decimal one after the sign ≈, with 1/6 rounded to
    // 0.166667.
    QCOMPARE(result->toPlainText(),
             QStringLiteral("y = c1sin(3x)+c2cos(3x)+(1/6)xsin(3x) ≈ "
                            "c1sin(3x)+c2cos(3x)+0.166667xsin(3x)"));

    // The pane's menu names both copies; the second is the one other programs read.
    const QList<QAction *> actions = result->actions();
    // With this policy Qt builds the context menu from the widget's own actions, so their order in
    // the list is their order in the menu.
    QCOMPARE(result->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("&Copy result"));
    QCOMPARE(actions.at(1)->text(), QStringLiteral("Copy exact answer for &mathematics programs"));
    QVERIFY(actions.at(1)->isEnabled());

    result->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    // The ordinary copy keeps the exact part as it is shown and writes the products of the decimal
    // part with asterisks.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("y = c1sin(3x)+c2cos(3x)+(1/6)xsin(3x) ≈ "
                            "c1*sin(3x) + c2*cos(3x) + 0.166667x*sin(3x)"));
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The other copy leaves out "y =" and the decimal part, and marks every product: (1/6)xsin(3x)
    // becomes 1/6*x*sin(3*x).
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("c1*sin(3*x)+c2*cos(3*x)+1/6*x*sin(3*x)"));

    // Clear empties the pane: nothing shown is left to copy.
    QTest::mouseClick(child<QPushButton>(window.get(), "clearEquation"), Qt::LeftButton);
    QVERIFY(!actions.at(1)->isEnabled());
}

// r^5 - r - 1 has no factor over the rationals and its roots no formula: the answer stays
// decimal, and there is no exact answer to copy.
void TestMainWindow::noExactAnswerNoCopyForPrograms()
{
    typeInto(child<QLineEdit>(window.get(), "leftSide"), QStringLiteral("y{5}-y{1}-y"));
    QTest::mouseClick(child<QPushButton>(window.get(), "submitEquation"), Qt::LeftButton);
    QTextEdit *result = child<QTextEdit>(window.get(), "result");
    // 1.167304 is the real root of r^5 - r - 1. toPlainText() loses the superscript, so the
    // exponent follows the e directly.
    QVERIFY(result->toPlainText().startsWith(QLatin1String("y = c1e1.167304x+")));
    QVERIFY(!result->toPlainText().contains(QStringLiteral("≈")));
    QVERIFY(!result->actions().at(1)->isEnabled());
    result->setFocus();
    // A known text serves as a marker. The shortcut belongs to a disabled action, so the clipboard
    // has to keep it; an emptied clipboard would fail too.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

void TestMainWindow::keyboardReachesWhatItNames()
{
    auto *left = child<QLineEdit>(window.get(), "leftSide");
    auto *right = child<QLineEdit>(window.get(), "rightSide");
    auto *submit = child<QPushButton>(window.get(), "submitEquation");

    // Alt+I names the equation, which begins with its left side, wherever the focus was.
    typeInto(left, QStringLiteral("y{2}+y{"));
    right->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(right, Qt::Key_I, Qt::AltModifier);
    // Tries again until the focus has moved, as the shortcut may take effect only after further
    // events.
    QTRY_COMPARE(QApplication::focusWidget(), left);

    // With Submit disabled its Alt+S types nothing.
    QVERIFY(!submit->isEnabled());
    // Sent to both fields, since a shortcut nobody handles could arrive as a letter in whichever
    // field has the focus.
    QTest::keyClick(left, Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(right, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(left->text(), QStringLiteral("y{2}+y{"));
    QCOMPARE(right->text(), QString());

    // F1 opens the page on typing an equation.
    QString seenTitle;
    ModalWatcher watcher([&](QWidget *modal) { seenTitle = modal->windowTitle(); });
    QTest::keyClick(left, Qt::Key_F1);
    // Waits for the dialog, as a key does not promise to open it before keyClick() returns. The
    // title is read only after that.
    QTRY_COMPARE(watcher.count(), 1);
    QCOMPARE(seenTitle, QStringLiteral("How to type an equation"));

    // The result shows a caret when Tab brings the focus to it.
    const auto *result = child<QTextEdit>(window.get(), "result");
    // Qt shows a caret in text that cannot be edited only if it can be selected by keyboard;
    // selection by mouse alone gives none.
    QVERIFY(result->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
