#include "app/mainwindow.h"

#include "app/language.h"
#include "app/problemfile.h"
#include "app/sessionsettings.h"
#include "equation/equation.h"
#include "equation/inputcheck.h"
#include "equation/numbertext.h"
#include "report/submit.h"
#include "writers/mathwriter.h"
#include "writers/steptext.h"
#include "writers/textwriter.h"
#include "solution/submission.h"
#include "windows/aboutwindow.h"
#include "windows/conditionswindow.h"
#include "windows/dialogbuttons.h"
#include "windows/screenfit.h"
#include "windows/pagewindow.h"
#include "windows/stepswindow.h"

#include "ui_mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QColor>
#include <QPalette>
#include <QIcon>
#include <QKeySequence>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTextDocument>

// The text colour goes with the pink: a dark palette's light text would be unreadable on it.
const QString errorStyle = QStringLiteral("background-color:#ffb0ff; color:#000000;");

namespace {

// Style sheet of a side that passed its check: none, so that the field shows the palette's
// own colours, light or dark.
QString passedStyle()
{
    return QString();
}

// Where the left side keeps the caret it had when it last lost the focus; the derivative mark
// goes there, since clicking the button has taken the focus from the field.
const char *const savedCaretProperty = "savedCaret";

QString geometryKey()
{
    return QStringLiteral("window/geometry");
}

// The conditions dialog offers as many conditions as the order of the tag, so a file whose
// count differs holds a problem the window could never have saved.
bool conditionsFitLeftSide(const ProblemData &problem, const QString &path, QString *error)
{
    if (problem.conditions.isEmpty())
        return true;
    bool sameLetter = false;
    const QString tag = diffVariableTag(problem.left, &sameLetter);
    if (sameLetter && tagOrder(tag) == problem.conditions.size())
        return true;
    // English has no translation file that would pick the singular.
    const int count = static_cast<int>(problem.conditions.size());
    const QString text = count == 1
        ? QCoreApplication::translate("MainWindow", "The initial condition in %1 does not fit "
                                                    "the order of its left side.")
        : QCoreApplication::translate("MainWindow", "The %n initial conditions in %1 do not fit "
                                                    "the order of its left side.",
                                      nullptr, count);
    *error = text.arg(QDir::toNativeSeparators(path));
    return false;
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    ui->result->installEventFilter(this);
    // The pane's own menu would copy e^(-2x) as "e-2x"; its menu offers the result's copies.
    ui->result->addAction(ui->actionCopyResult);
    ui->result->addAction(ui->actionCopyExactAnswer);
    ui->insertEquation->installEventFilter(this);
    ui->leftSide->installEventFilter(this);
    ui->rightSide->installEventFilter(this);
    ui->conditionsState->installEventFilter(this);
    // A caret shows where the focus is when Tab reaches the result, and the keys select in it.
    ui->result->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setIcons();
    // The platform's own keys, which a form cannot name.
    ui->actionOpenProblem->setShortcut(QKeySequence::Open);
    ui->actionSaveProblem->setShortcut(QKeySequence::Save);
    ui->actionNotation->setShortcut(QKeySequence::HelpContents);
    // Regrouping writes into the right field what it moves over from a full left side, so that
    // field holds twice as much plus a sign and the text is never cut short; what is typed there
    // beyond maximumSideLength the check refuses with its message.
    ui->leftSide->setMaxLength(maximumSideLength);
    ui->rightSide->setMaxLength(2 * maximumSideLength + 1);
    // Two lines of a result, exponents and indices included, show without a scroll bar; the
    // pane grows with the window beyond that.
    const int lineHeight = QFontMetrics(ui->result->font()).lineSpacing();
    const int margin = static_cast<int>(ui->result->document()->documentMargin());
    ui->result->setMinimumHeight(3 * lineHeight + 2 * (ui->result->frameWidth() + margin));
    resizeWithinScreen(this, size());
    showStatusLinesReadable();
    colourTag();
    // Each language is named in itself, so that a user lost in the other one finds the way back.
    auto *languages = new QActionGroup(this);
    languages->addAction(ui->actionEnglish);
    languages->addAction(ui->actionGerman);
    checkInstalledLanguage();
    connectWidgets();
    // An end of the program that closes no window (a quit, the end of the desktop session, a
    // termination signal turned into a quit) still stores the session.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::storeSession);
    restoreSession();
}

MainWindow::~MainWindow() = default;

void MainWindow::setIcons()
{
    setWindowIcon(programIcon(QStringLiteral("app")));
    ui->insertDiff->setIcon(programIcon(QStringLiteral("diff")));
    ui->addConditions->setIcon(programIcon(QStringLiteral("add")));
    ui->resetConditions->setIcon(programIcon(QStringLiteral("remove")));
    ui->submitEquation->setIcon(programIcon(QStringLiteral("submit")));
    ui->clearEquation->setIcon(programIcon(QStringLiteral("clear")));
    ui->showSteps->setIcon(programIcon(QStringLiteral("steps")));
}

void MainWindow::showStatusLinesReadable()
{
    // The message line and the conditions line are disabled so that nobody types into them,
    // yet they say what the user must read. A dark palette's disabled text is too faint on
    // its base, so they take the colour of enabled text.
    for (QWidget *line : {static_cast<QWidget *>(ui->parseMessage),
                          static_cast<QWidget *>(ui->conditionsState)}) {
        QPalette readable = palette();
        readable.setColor(QPalette::Disabled, QPalette::Text,
                          readable.color(QPalette::Active, QPalette::Text));
        // The conditions line is a label, which writes in the window's text colour.
        readable.setColor(QPalette::Disabled, QPalette::WindowText,
                          readable.color(QPalette::Active, QPalette::WindowText));
        line->setPalette(readable);
    }
}

void MainWindow::colourTag()
{
    // Black on yellow in every state, a marker rather than a field. Through the palette, not a
    // style sheet: a sheet hands the field to the style sheet style, whose set-up and polish
    // cost the window's start more than a colour is worth. Only these two roles are set, so a
    // change of theme still reaches the rest.
    QPalette marker;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        marker.setColor(group, QPalette::Base, QColor(255, 255, 0));
        // Styles draw the field's frame in a shade of the window colour.
        marker.setColor(group, QPalette::Window, QColor(255, 255, 0));
        marker.setColor(group, QPalette::Text, QColor(0, 0, 0));
    }
    ui->diffVariable->setPalette(marker);
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The lines hold a palette of their own, which a change of theme would leave behind.
    if (event->type() == QEvent::PaletteChange)
        showStatusLinesReadable();
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void MainWindow::retranslate()
{
    ui->retranslateUi(this);
    // The form's texts are back; the conditions line says again what is set.
    if (!initialConditions.isEmpty())
        showConditionsState();
    fitConditionsLineHeight();
    checkInstalledLanguage();
}

void MainWindow::checkInstalledLanguage()
{
    const bool german = installedLanguage() == QLatin1String("de");
    ui->actionGerman->setChecked(german);
    ui->actionEnglish->setChecked(!german);
}

void MainWindow::chooseLanguage(const QString &language)
{
    if (hasSettingsName()) {
        QSettings settings;
        storeLanguage(&settings, language);
    }
    installLanguage(language);
}

void MainWindow::connectWidgets()
{
    // The left side's slots run in this order: the tag first, because the check of the right
    // side that preprocessing_l triggers must see the new letter; Submit last, because it
    // follows the verdicts the checks have just given.
    connect(ui->leftSide, &QLineEdit::textChanged, this, &MainWindow::extractDiffVariable);
    connect(ui->leftSide, &QLineEdit::textChanged, this, &MainWindow::preprocessing_l);
    connect(ui->leftSide, &QLineEdit::textChanged, this, &MainWindow::enableSubmitButton);
    connect(ui->leftSide, &QLineEdit::textChanged, this, &MainWindow::discardResult);
    // The field itself keeps the caret: a lambda with this window as its context would still
    // run while the window's own destructor tears the field down and takes its focus.
    connect(ui->leftSide, &QLineEdit::editingFinished, ui->leftSide, [field = ui->leftSide] {
        field->setProperty(savedCaretProperty, field->cursorPosition());
    });
    // textEdited, not textChanged: text the program writes into the right side is not checked.
    connect(ui->rightSide, &QLineEdit::textEdited, this, &MainWindow::preprocessing_r);
    connect(ui->rightSide, &QLineEdit::textChanged, this, &MainWindow::enableSubmitButton);
    connect(ui->rightSide, &QLineEdit::textChanged, this, &MainWindow::discardResult);
    // The controls are refreshed only after the dialog closed or the list was emptied.
    connect(ui->addConditions, &QPushButton::clicked, this, &MainWindow::addInitialConditions);
    connect(ui->addConditions, &QPushButton::clicked, this, &MainWindow::setInitialConditions);
    connect(ui->resetConditions, &QPushButton::clicked, this,
            [this] { initialConditions.clear(); });
    connect(ui->resetConditions, &QPushButton::clicked, this, &MainWindow::setInitialConditions);
    connect(ui->resetConditions, &QPushButton::clicked, this, &MainWindow::discardResult);
    connect(ui->applyConditions, &QCheckBox::toggled, this, &MainWindow::discardResult);
    connect(ui->result, &QTextEdit::textChanged, this, &MainWindow::enableShowStepsButton);
    connect(ui->result, &QTextEdit::textChanged, this, &MainWindow::enableCopyExactAnswer);
    connect(ui->actionCopyResult, &QAction::triggered, this, &MainWindow::copyResult);
    connect(ui->actionCopyExactAnswer, &QAction::triggered, this, &MainWindow::copyExactAnswer);
    connect(ui->insertDiff, &QPushButton::clicked, this, &MainWindow::insertDiffAtCaret);
    connect(ui->submitEquation, &QPushButton::clicked, this,
            &MainWindow::submitEquation_clicked);
    // click() does nothing while Submit is disabled, so Enter obeys the same checks.
    connect(ui->leftSide, &QLineEdit::returnPressed, ui->submitEquation, &QPushButton::click);
    connect(ui->rightSide, &QLineEdit::returnPressed, ui->submitEquation, &QPushButton::click);
    connect(ui->clearEquation, &QPushButton::clicked, this, &MainWindow::clearEquation_clicked);
    connect(ui->showSteps, &QPushButton::clicked, this, &MainWindow::showSteps_clicked);
    connect(ui->actionOpenProblem, &QAction::triggered, this, &MainWindow::action_OpenProblem);
    connect(ui->actionSaveProblem, &QAction::triggered, this, &MainWindow::action_SaveProblem);
    connect(ui->actionExit, &QAction::triggered, this, &MainWindow::action_Exit);
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::action_About);
    connect(ui->actionNotation, &QAction::triggered, this, &MainWindow::action_Notation);
    connect(ui->actionLicense, &QAction::triggered, this, &MainWindow::action_License);
    connect(ui->actionEnglish, &QAction::triggered, this,
            [this] { chooseLanguage(QStringLiteral("en")); });
    connect(ui->actionGerman, &QAction::triggered, this,
            [this] { chooseLanguage(QStringLiteral("de")); });
}

bool MainWindow::extractDiffVariable(QString text)
{
    bool sameLetter = false;
    const QString tag = diffVariableTag(text, &sameLetter);
    // preprocessing_l runs next on the same change and overwrites this line, so the message
    // is not seen; the "_" of the tag is what tells the user and the rest of the window.
    if (!tag.isEmpty() && !sameLetter) {
        ui->parseMessage->setText(tr(
            "equation contains more than one variable you are differentiating with respect to "));
    }
    setTag(tag);
    return !tag.isEmpty() && sameLetter;
}

void MainWindow::setTag(const QString &newTag)
{
    if (newTag == tag)
        return;
    tag = newTag;
    order = tagOrder(tag);
    ui->diffVariable->setText(tag);
    // The order check may erase the conditions, so the buttons are right first.
    enableSubmitButton();
    enableAddConditionsButton();
    checkIfOrderEqualsNoOfConditions();
}

void MainWindow::preprocessing_l(QString text)
{
    const int code = checkLeftSide(text);
    leftPassed = code == Valid;
    if (!leftPassed) {
        ui->leftSide->setStyleSheet(errorStyle);
        leftMessage = sideErrorText(text, code, QChar());
        showSideMessage();
        return;
    }
    ui->leftSide->setStyleSheet(passedStyle());
    leftMessage.clear();
    // The letter the right side must not contain may have changed with the left side.
    preprocessing_r(ui->rightSide->text());
}

void MainWindow::preprocessing_r(QString text)
{
    const int code = checkRightSide(text, tag);
    rightPassed = code == Valid;
    ui->rightSide->setStyleSheet(rightPassed ? passedStyle() : errorStyle);
    rightMessage = rightPassed ? QString() : sideErrorText(text, code, tagLetter(tag));
    showSideMessage();
}

void MainWindow::showSideMessage()
{
    // Typing in one side must not blank the message of the other while it is still pink.
    ui->parseMessage->setText(!leftPassed ? leftMessage : rightMessage);
}

void MainWindow::insertDiffAtCaret()
{
    const QString text = ui->leftSide->text();
    // A regrouping may have shortened the text since the position was saved; the mark then
    // goes to the end, and the selection must follow it there.
    const int saved = ui->leftSide->property(savedCaretProperty).toInt();
    const int position = qBound(0, saved, text.size());
    ui->leftSide->setText(text.left(position) + QStringLiteral("{1}") + text.mid(position));
    // Selecting the 1 lets the next digit typed replace it.
    ui->leftSide->setSelection(position + 1, 1);
    ui->leftSide->setFocus(Qt::OtherFocusReason);
}

void MainWindow::enableSubmitButton()
{
    ui->submitEquation->setEnabled(!tag.isEmpty() && leftPassed && rightPassed);
}

void MainWindow::enableAddConditionsButton()
{
    ui->addConditions->setEnabled(!tag.isEmpty() && tagLetter(tag) != QLatin1Char('_'));
}

void MainWindow::checkIfOrderEqualsNoOfConditions()
{
    // Nothing is erased while the user types: every key of y{2}+4y typed over y{2}+3y{1}+2y
    // passes through tags of other orders (or none) before the order comes back. The status
    // line only warns; Submit decides.
    if (initialConditions.isEmpty())
        return;
    showConditionsState();
}

bool MainWindow::conditionsFitOrder() const
{
    return order == initialConditions.size();
}

void MainWindow::fitConditionsToOrder()
{
    // Fewer conditions than the order still hold for the equation: they wait to be completed
    // in the dialog, and the report says they are too few.
    if (order == 0 || initialConditions.size() <= order)
        return;
    // The first conditions are on the lower derivatives, which the new order still has.
    const QString dropped = conditionsText(order, initialConditions.size());
    initialConditions.resize(order);
    setInitialConditions();
    // Set after the refresh, which writes the list alone; a box here would take the focus
    // from the field the user goes on typing in.
    const QString text = ui->conditionsState->text()
        + tr("; dropped for order %1: %2").arg(order).arg(dropped);
    ui->conditionsState->setText(text);
    ui->conditionsState->setToolTip(text);
    fitConditionsLineHeight();
}

void MainWindow::fitConditionsLineHeight()
{
    // Before the window is shown the line has no width of its own yet, and the height for
    // that width would make a restored window taller than it was.
    if (!ui->conditionsState->isVisible())
        return;
    // The main window's layout asks no height of a wrapping label for its width: the
    // conditions line sets its own floor, so that every line of a long list shows.
    ui->conditionsState->setMinimumHeight(
        ui->conditionsState->heightForWidth(ui->conditionsState->width()));
}

QString MainWindow::conditionsText(int from, int to) const
{
    // The tag names the function the conditions now apply to (dy[2] may become dz[2]); while
    // it holds no usable letter, the one the conditions were set for stands in.
    const QChar tagged = tagLetter(tag);
    const QChar letter =
        tagged.isNull() || tagged == QLatin1Char('_') ? conditionsLetter : tagged;
    QStringList parts;
    for (int i = from; i < to && i < initialConditions.size(); ++i) {
        // The line is plain text, where a fourth derivative reads y^(4); each condition keeps
        // its value on its line when the list wraps.
        const QString condition =
            plainText(letter + conditionText(static_cast<quint8>(i), initialConditions.at(i)));
        parts.append(QString(condition).replace(QLatin1Char(' '), QChar(0x00A0)));
    }
    return parts.join(QStringLiteral(", "));
}

void MainWindow::showConditionsState()
{
    ui->conditionsState->setToolTip(QString());
    if (initialConditions.isEmpty()) {
        ui->conditionsState->setText(tr("initial conditions not set"));
        fitConditionsLineHeight();
        return;
    }
    const int count = initialConditions.size();
    // "have been set" stays in front: it tells set from not set at a glance.
    QString text = tr("initial conditions have been set: %1").arg(conditionsText(0, count));
    if (order == 0)
        text += tr(" (set for order %1)").arg(count);
    else if (order < count)
        text += tr(" (Submit drops %1 unless the order is %2)")
                    .arg(conditionsText(order, count))
                    .arg(count);
    else if (order > count)
        text += tr(" (order %1 needs %n conditions)", nullptr, order).arg(order);
    // The line wraps between conditions, so that every one shows with its value however long
    // the list; the tooltip repeats it.
    ui->conditionsState->setText(text);
    ui->conditionsState->setToolTip(text);
    fitConditionsLineHeight();
}

int MainWindow::addInitialConditions()
{
    // The button is enabled only while the tag holds a letter and an order.
    Q_ASSERT(order > 0);
    if (initialConditions.isEmpty())
        initialConditions.reserve(order);
    conditionsLetter = tagLetter(tag);
    ConditionsWindow dialog(conditionsLetter, order, &initialConditions, this);
    const int code = dialog.exec();
    // Only OK writes the list; after Cancel the result still answers the conditions.
    if (code == QDialog::Accepted)
        discardResult();
    return code;
}

void MainWindow::setInitialConditions()
{
    const bool set = !initialConditions.isEmpty();
    ui->resetConditions->setEnabled(set);
    showConditionsState();
    ui->applyConditions->setEnabled(set);
    ui->applyConditions->setChecked(set);
}

void MainWindow::enableShowStepsButton()
{
    ui->showSteps->setEnabled(!ui->result->toPlainText().isEmpty());
}

void MainWindow::discardResult()
{
    // The submission itself writes the fields (the right side's "0", each regrouping); what it
    // writes belongs to the result it is producing.
    if (submitting)
        return;
    report = Report();
    ui->result->clear();
}

void MainWindow::submitEquation_clicked()
{
    fitConditionsToOrder();
    discardResult();
    const QScopedValueRollback<bool> guard(submitting, true);
    const SubmitInput input = readInput();
    report = submit(input);
    showRegroupings(report);
    showOutcome(report);
    // Stored at once, as the fields now show it: a program killed or a session ended before
    // the window closes would otherwise come back with the equation before this one.
    storeEquationNow();
}

SubmitInput MainWindow::readInput()
{
    // The field shows what is submitted; writing the same text again would move the cursor.
    const QString right = submittedRightSide(ui->rightSide->text());
    if (right != ui->rightSide->text())
        ui->rightSide->setText(right);

    SubmitInput input;
    input.leftField = ui->leftSide->text();
    input.rightField = right;
    input.tag = tag;
    // Fewer conditions than the order wait in the window until the dialog completes them; the
    // equation is solved without them meanwhile, and the status line says so.
    if (conditionsFitOrder()) {
        input.conditionsApplied = ui->applyConditions->isChecked();
        input.conditions = initialConditions;
    }
    return input;
}

void MainWindow::showRegroupings(const Report &submitted)
{
    // Writing the left side runs its checks through the connections, and they re-check the
    // right side with the text it still holds; the right side is written last and, being
    // written by the program, is not checked. The message line so ends with the verdict the
    // engine's stop rule reached.
    for (const Sides &sides : submitted.regroupings) {
        ui->leftSide->setText(sides.left);
        ui->rightSide->setText(sides.right);
    }
}

void MainWindow::copyResult()
{
    if (!report.equation || ui->result->toPlainText().isEmpty())
        return;
    auto *data = new QMimeData;
    data->setHtml(ui->result->toHtml());
    const QString plain = resultEquation(report, MathFormat::Plain);
    data->setText(plain.isEmpty() ? ui->result->toPlainText() : plain);
    QGuiApplication::clipboard()->setMimeData(data);
}

void MainWindow::copyExactAnswer()
{
    // Clear empties the pane and keeps the report: what is not shown is not copied.
    const QString answer = exactAnswerForPrograms(report);
    if (!answer.isEmpty() && !ui->result->toPlainText().isEmpty())
        QGuiApplication::clipboard()->setText(answer);
}

void MainWindow::enableCopyExactAnswer()
{
    ui->actionCopyExactAnswer->setEnabled(!ui->result->toPlainText().isEmpty()
                                          && !exactAnswerForPrograms(report).isEmpty());
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The group's mnemonic would go back to whichever field last had the focus; the equation
    // begins with its left side.
    if (watched == ui->insertEquation && event->type() == QEvent::Shortcut) {
        ui->leftSide->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    // Alt with a letter is a mnemonic: while its button is disabled the field would type the
    // letter instead. AltGr, which types braces on many keyboards, does not come as Alt alone.
    if ((watched == ui->leftSide || watched == ui->rightSide)
        && event->type() == QEvent::KeyPress) {
        const Qt::KeyboardModifiers modifiers = static_cast<QKeyEvent *>(event)->modifiers();
        if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier))
            return true;
    }
    // A wrapped conditions line needs another height at another width.
    if (watched == ui->conditionsState
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show
            || event->type() == QEvent::FontChange)) {
        fitConditionsLineHeight();
        return false;
    }
    if (watched == ui->result
        && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy)) {
            // Taken over before the pane's own copy, which would put "e-2x" for e^(-2x).
            if (event->type() == QEvent::KeyPress)
                copyResult();
            event->accept();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showOutcome(const Report &outcome)
{
    if (outcome.parseFailed) {
        ui->parseMessage->setText(tr("parsing error"));
        // Shown, not counted: the checks passed, so Submit stays as it was.
        ui->leftSide->setStyleSheet(errorStyle);
    } else if (outcome.classified) {
        ui->parseMessage->setText(typeSentenceText(outcome.steps));
    }

    switch (outcome.kind) {
    case ResultKind::Stopped:
    case ResultKind::Refused:
        return;
    case ResultKind::Message:
        ui->result->setPlainText(outcome.resultText);
        return;
    case ResultKind::Solution:
        ui->result->setHtml(outcome.resultText);
        return;
    }
}

void MainWindow::clearEquation_clicked()
{
    // Does nothing unless conditions are set; the tag is cleared below only after the list is
    // empty, so the order check finds nothing to erase and shows no warning.
    ui->resetConditions->click();
    ui->leftSide->setProperty(savedCaretProperty, 0);
    ui->leftSide->clear();
    ui->rightSide->clear();
    // Text the program writes into the right side is not checked on its own; an empty side
    // passes, and its pink must not outlive what it was about.
    preprocessing_r(ui->rightSide->text());
    ui->parseMessage->clear();
    ui->result->clear();
    // Stored at once, so that the cleared equation does not come back if the program never
    // gets to close its window.
    storeEquationNow();
}

int MainWindow::showSteps_clicked()
{
    // The button is enabled only while the result of the fields' submission is shown.
    if (!report.equation)
        return QDialog::Rejected;
    // The steps window takes the matrix in the record the matrix window reads.
    MatrixData matrix;
    matrix.available = report.matrixAvailable;
    matrix.cells = report.matrix;
    matrix.wronskian = report.wronskian;
    matrix.wronskianKnown = report.wronskianKnown;
    StepsWindow dialog(report.equation->letter, StepsWindow::reportHtml(stepTexts(report.steps)), &matrix,
                       this, report.equation.get(), &report);
    return dialog.exec();
}

int MainWindow::action_About()
{
    AboutWindow dialog(this);
    return dialog.exec();
}

int MainWindow::action_Notation()
{
    PageWindow dialog(tr("How to type an equation"), QStringLiteral("notation"), this);
    return dialog.exec();
}

int MainWindow::action_License()
{
    PageWindow dialog(tr("License"), QStringLiteral("license"), this);
    return dialog.exec();
}

void MainWindow::action_Exit()
{
    // quit() ends the event loop without closing the window, so closeEvent would not store.
    storeSession();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    storeSession();
    QMainWindow::closeEvent(event);
}

void MainWindow::action_OpenProblem()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open problem"), problemFolder(), tr("Problems (*.json);;All files (*)"));
    if (!path.isEmpty())
        openProblemFile(path);
}

void MainWindow::action_SaveProblem()
{
    QFileDialog dialog(this, tr("Save problem"), problemFolder(), tr("Problems (*.json)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("json"));
    // A name to start from; the dialog would otherwise offer the folder's own name, or the
    // whole path of a folder that does not exist.
    dialog.selectFile(tr("problem.json"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveProblemFile(dialog.selectedFiles().constFirst());
}

bool MainWindow::openProblemFile(const QString &path)
{
    ProblemData problem;
    QString error;
    if (!readProblem(path, &problem, &error) || !conditionsFitLeftSide(problem, path, &error)) {
        QMessageBox::warning(this, tr("Open problem"), error);
        return false;
    }
    applyProblem(problem);
    rememberRecentProblem(path);
    return true;
}

bool MainWindow::saveProblemFile(const QString &path)
{
    QString error;
    if (!writeProblem(path, currentProblem(), &error)) {
        QMessageBox::warning(this, tr("Save problem"), error);
        return false;
    }
    rememberRecentProblem(path);
    return true;
}

bool MainWindow::openRecentProblem(const QString &path)
{
    if (QFileInfo::exists(path))
        return openProblemFile(path);
    // The list is right before the box opens, in case the user looks at the menu again.
    recentProblems.removeAll(path);
    QSettings settings;
    storeRecentProblems(&settings, recentProblems);
    fillRecentMenu();
    QMessageBox::warning(this, tr("Recent problems"),
                         tr("%1 no longer exists; it has been removed from the recent problems.")
                             .arg(QDir::toNativeSeparators(path)));
    return false;
}

ProblemData MainWindow::currentProblem() const
{
    ProblemData problem;
    problem.left = ui->leftSide->text();
    problem.right = ui->rightSide->text();
    // What Submit would keep: the first conditions when there are more than the order; too
    // few make no problem the window could open.
    if (order > 0 && initialConditions.size() >= order) {
        problem.conditions = initialConditions.mid(0, order);
        problem.applied = ui->applyConditions->isChecked();
    }
    return problem;
}

void MainWindow::applyProblem(const ProblemData &problem)
{
    // Emptied first, as Clear does, so that the new order finds no conditions to warn about.
    ui->resetConditions->click();
    // The right side goes in first, since the left side's check goes on to check it against the
    // new tag. Both run again by hand: a field given the text it already holds emits nothing.
    ui->rightSide->setText(problem.right);
    ui->leftSide->setText(problem.left);
    preprocessing_l(ui->leftSide->text());
    enableSubmitButton();
    ui->leftSide->setProperty(savedCaretProperty, ui->leftSide->text().size());
    const bool fit = tagOrder(tag) == problem.conditions.size()
        && !tagLetter(tag).isNull() && tagLetter(tag) != QLatin1Char('_');
    if (!problem.conditions.isEmpty() && fit) {
        initialConditions = problem.conditions;
        conditionsLetter = tagLetter(tag);
        setInitialConditions();
        ui->applyConditions->setChecked(problem.applied);
    }
    // Conditions that came in without a change of text still answer another problem.
    discardResult();
}

void MainWindow::storeSession()
{
    if (!hasSettingsName())
        return;
    QSettings settings;
    settings.setValue(geometryKey(), saveGeometry());
    storeEquation(&settings, currentProblem());
}

void MainWindow::storeEquationNow()
{
    if (!hasSettingsName())
        return;
    QSettings settings;
    storeEquation(&settings, currentProblem());
}

void MainWindow::restoreSession()
{
    if (!hasSettingsName())
        return;
    QSettings settings;
    restoreGeometry(settings.value(geometryKey()).toByteArray());
    recentProblems = storedRecentProblems(&settings);
    fillRecentMenu();
    const ProblemData problem = storedEquation(&settings);
    // A first start, or one after Clear, keeps the window as built: checking an empty left side
    // would greet the user with an error.
    if (problem.left.isEmpty() && problem.right.isEmpty())
        return;
    applyProblem(problem);
}

void MainWindow::rememberRecentProblem(const QString &path)
{
    recentProblems = withRecentProblem(recentProblems, path);
    QSettings settings;
    storeRecentProblems(&settings, recentProblems);
    fillRecentMenu();
}

void MainWindow::fillRecentMenu()
{
    // Deleted later: this runs from the triggered signal of one of these actions.
    const auto old = ui->menuRecent->actions();
    for (QAction *action : old) {
        ui->menuRecent->removeAction(action);
        action->deleteLater();
    }
    for (int i = 0; i < recentProblems.size(); ++i) {
        const QString path = recentProblems.at(i);
        // A "&" in a folder name would otherwise underline the letter after it.
        QString shown = QDir::toNativeSeparators(path);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *action = ui->menuRecent->addAction(tr("&%1 %2").arg(i + 1).arg(shown));
        connect(action, &QAction::triggered, this, [this, path] { openRecentProblem(path); });
    }
    ui->menuRecent->setEnabled(!recentProblems.isEmpty());
}

QString MainWindow::problemFolder() const
{
    if (!recentProblems.isEmpty() && QFileInfo(recentProblems.constFirst()).absoluteDir().exists())
        return QFileInfo(recentProblems.constFirst()).absolutePath();
    // A fresh home may have no Documents folder yet.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}
