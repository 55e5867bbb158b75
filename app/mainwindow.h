#pragma once

#include "equation/records.h"
#include "report/report.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class Equation;
class QCloseEvent;
class QEvent;
class QSettings;
struct ProblemData;
struct SubmitInput;

namespace Ui {
class MainWindow;
}

// Style sheet of a side that fails its check or cannot be parsed.
extern const QString errorStyle;

// The program's only top-level window: the equation input, the initial-condition controls, the
// result pane and the way to the step-by-step report.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

public slots:
    // Fills the window with the problem in the file at path, as if it had been typed; false
    // after a message box, with the window unchanged.
    bool openProblemFile(const QString &path);
    // Writes the window's problem to path; false after a message box.
    bool saveProblemFile(const QString &path);
    // Opens a listed recent problem; a file that is gone leaves the list, with a message box.
    bool openRecentProblem(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Ctrl+C in the result pane copies the result in both forms: the window's rich text and
    // the plain text that keeps the mathematics.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    bool extractDiffVariable(QString text);
    void preprocessing_l(QString text);
    void preprocessing_r(QString text);
    void insertDiffAtCaret();
    void enableSubmitButton();
    void enableAddConditionsButton();
    void checkIfOrderEqualsNoOfConditions();
    int addInitialConditions();
    void setInitialConditions();
    void enableShowStepsButton();
    // Forgets the last submission (its equation, matrix and result) once the input it answered
    // has changed; does nothing while a submission is writing the fields itself.
    void discardResult();
    void submitEquation_clicked();
    void clearEquation_clicked();
    int showSteps_clicked();
    int action_About();
    // Open an embedded page modally and return the dialog's result.
    int action_Notation();
    int action_License();
    void action_Exit();
    // Let the user choose a file and pass it on to openProblemFile or saveProblemFile.
    void action_OpenProblem();
    void action_SaveProblem();

private:
    void setIcons();
    // Writes every text of the window again in the installed language.
    void retranslate();
    // Checks the Language menu's entry of the installed language.
    void checkInstalledLanguage();
    // Installs the language and remembers it for the next start.
    void chooseLanguage(const QString &language);
    // Shows the message of the left side while it is refused, else that of the right side
    // (empty when it passed).
    void showSideMessage();
    // The tag field in its own colours.
    void colourTag();
    // Gives the disabled status lines the colour of enabled text in the current palette.
    void showStatusLinesReadable();
    // Shows the tag and refreshes what depends on it: Submit, the conditions button and the
    // conditions' status line. Does nothing when the tag is unchanged.
    void setTag(const QString &newTag);
    void connectWidgets();
    SubmitInput readInput();
    // Writes each regrouping of the submission into the fields, as the engine made them.
    void showRegroupings(const Report &submitted);
    // Puts the shown result on the clipboard, as rich text and as plain text.
    void copyResult();
    // Puts the exact answer on the clipboard as other mathematics programs read it; does
    // nothing when the result has none.
    void copyExactAnswer();
    // Offers that copy only while the shown result has an exact answer.
    void enableCopyExactAnswer();
    // Whether the tag's order is the number of conditions (false for no tag).
    bool conditionsFitOrder() const;
    // Keeps the first conditions when there are more than the tag's order, and says in the
    // status line which were dropped.
    void fitConditionsToOrder();
    // The conditions from index from up to before to, as the status line lists them.
    QString conditionsText(int from, int to) const;
    // Writes the conditions (or that there are none) into the status line.
    void showConditionsState();
    // Gives the conditions line the height its wrapped text needs at its width.
    void fitConditionsLineHeight();
    void showOutcome(const Report &submitted);
    // The equation as a problem file or the settings keep it: the conditions as Submit would
    // keep them, none when they are fewer than the order.
    ProblemData currentProblem() const;
    // Writes the problem into the fields through the same checks as typing.
    void applyProblem(const ProblemData &problem);
    // Stores the geometry and the equation for the next start.
    void storeSession();
    // Stores only the equation, as the fields show it, when the program has a settings name.
    void storeEquationNow();
    void restoreSession();
    // Puts path in front of the recent problems and stores the list.
    void rememberRecentProblem(const QString &path);
    void fillRecentMenu();
    QString problemFolder() const;

    // The report of the submission whose result is shown; its equation is null when none is.
    Report report;
    QVector<InitialCondition> initialConditions;
    // The letter of the tag when the conditions were set.
    QChar conditionsLetter;
    // The tag the left side gives ("dy[2]", "d_[2]" for two letters, empty without a mark) and
    // its order; the read-only field only shows it.
    QString tag;
    quint8 order = 0;
    // The verdicts of the last checks of each side. Text the program writes into the right side
    // is not checked and leaves its verdict as it was.
    bool leftPassed = false;
    bool rightPassed = true;
    // What each side's last check said; empty when it passed.
    QString leftMessage;
    QString rightMessage;
    bool submitting = false;
    QStringList recentProblems;
    std::unique_ptr<Ui::MainWindow> ui;
};
