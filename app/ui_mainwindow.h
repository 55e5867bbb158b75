/*
 * Builds the widgets, menus and layouts of the main window in code and keeps pointers to them, so
 * that the window class can reach them by name. setupUi works in a fixed order: window, menus and
 * central widget first, then the rows with their contents, and at the end the main layout that
 * stacks those rows and hands them to the central widget. The controls start in the state of an
 * empty window, with Submit, the conditions buttons and the steps button disabled. No signal is
 * connected here.
 */
#pragma once

#include "app/bigbutton.h"
#include "app/fitwidth.h"
#include "app/iconfile.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSize>
#include <QSizePolicy>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace Ui {

// The widget tree of the main window, built once by setupUi. Written by hand so that the
// objects are created in a fixed order; every object is named after its member.
class MainWindow
{
public:
    // The icons are held by value next to the widgets that show them. setIcon and setWindowIcon
    // take copies, so assigning another icon to a member later changes nothing on screen until it
    // is set again.
    QIcon appIcon;
    // The pointers below are null until setupUi has run. They do not own what they point to: Qt's
    // parent-child tree under the main window deletes the objects, so this class must not, and no
    // pointer may be used after that window is gone.
    QAction *actionOpenProblem = nullptr;
    QAction *actionSaveProblem = nullptr;
    QAction *actionExit = nullptr;
    QAction *actionNotation = nullptr;
    QAction *actionLicense = nullptr;
    QAction *actionAbout = nullptr;
    QMenuBar *menuBar = nullptr;
    QMenu *menuFile = nullptr;
    QMenu *menuRecent = nullptr;
    QMenu *menuHelp = nullptr;
    QWidget *centralWidget = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    QVBoxLayout *insertEquationLayout = nullptr;
    QHBoxLayout *equationLayout = nullptr;
    QHBoxLayout *messageLayout = nullptr;
    QHBoxLayout *conditionsLayout = nullptr;
    QHBoxLayout *resultLayout = nullptr;
    QHBoxLayout *stepsLayout = nullptr;
    QGroupBox *insertEquation = nullptr;
    QLineEdit *leftSide = nullptr;
    QPushButton *insertDiff = nullptr;
    QIcon diffIcon;
    QLabel *equalsLabel = nullptr;
    QLineEdit *rightSide = nullptr;
    QLineEdit *diffVariable = nullptr;
    QLineEdit *parseMessage = nullptr;
    QPushButton *addConditions = nullptr;
    QIcon addIcon;
    QPushButton *resetConditions = nullptr;
    QIcon removeIcon;
    QLineEdit *conditionsState = nullptr;
    QPushButton *applyConditions = nullptr;
    BigButton *submitEquation = nullptr;
    QIcon submitIcon;
    BigButton *clearEquation = nullptr;
    QIcon clearIcon;
    QGroupBox *resultBox = nullptr;
    QTextEdit *result = nullptr;
    QPushButton *showSteps = nullptr;
    QIcon stepsIcon;

    // Builds every widget, layout, menu and action into mainWindow, which then owns them.
    void setupUi(QMainWindow *mainWindow)
    {
        setupWindow(mainWindow);
        setupMenus(mainWindow);
        centralWidget = new QWidget(mainWindow);
        centralWidget->setObjectName(QStringLiteral("centralWidget"));
        centralWidget->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        mainWindow->setCentralWidget(centralWidget);
        // The four rows are built without a parent. They must exist before mainLayout takes them,
        // because its addWidget and addLayout calls pass their widgets to centralWidget; a member
        // still null there would leave its row out of the window.
        setupEquationGroup();
        setupConditionsRow();
        setupResultGroup();
        setupStepsRow();
        mainLayout = new QVBoxLayout(centralWidget);
        mainLayout->setObjectName(QStringLiteral("mainLayout"));
        mainLayout->addWidget(insertEquation);
        mainLayout->addLayout(conditionsLayout);
        mainLayout->addWidget(resultBox);
        mainLayout->addLayout(stepsLayout);
    }

private:
    // Each .ico holds nine sizes; QIcon would decode them all here, IconFile only the one a
    // widget paints, which keeps the window's start-up close to that of its bare widgets.
    static void addIconFile(QIcon *icon, const QString &path)
    {
        *icon = IconFile::icon(path);
    }

    void setupWindow(QMainWindow *mainWindow)
    {
        addIconFile(&appIcon, QStringLiteral(":/icons/icons/app.ico"));
        mainWindow->setWindowIcon(appIcon);
        // The window first gets its smallest allowed size; the user can enlarge it but not shrink
        // it below this.
        mainWindow->setMinimumSize(800, 300);
        mainWindow->resize(800, 300);
        mainWindow->setWindowTitle(QStringLiteral("Tarnwick"));
    }

    // The actions come first, with the main window as parent, and are then hung into the menus in
    // the order the user sees. Texts from translate() take the language whose translator is
    // installed at this moment, so the language has to be installed before setupUi runs.
    void setupMenus(QMainWindow *mainWindow)
    {
        actionOpenProblem = new QAction(
            QCoreApplication::translate("MainWindow", "&Open problem\u2026"), mainWindow);
        actionOpenProblem->setObjectName(QStringLiteral("actionOpenProblem"));
        // The standard keys follow the platform, such as Ctrl+O here and Ctrl+S for saving, or the
        // Command key on macOS.
        actionOpenProblem->setShortcut(QKeySequence::Open);
        actionSaveProblem = new QAction(
            QCoreApplication::translate("MainWindow", "&Save problem\u2026"), mainWindow);
        actionSaveProblem->setObjectName(QStringLiteral("actionSaveProblem"));
        actionSaveProblem->setShortcut(QKeySequence::Save);
        actionExit = new QAction(QStringLiteral("&Exit"), mainWindow);
        actionExit->setObjectName(QStringLiteral("actionExit"));
        actionNotation = new QAction(
            QCoreApplication::translate("MainWindow", "&How to type an equation"), mainWindow);
        actionNotation->setObjectName(QStringLiteral("actionNotation"));
        actionLicense = new QAction(QStringLiteral("&License"), mainWindow);
        actionLicense->setObjectName(QStringLiteral("actionLicense"));
        actionAbout = new QAction(QStringLiteral("&About"), mainWindow);
        actionAbout->setObjectName(QStringLiteral("actionAbout"));

        menuBar = new QMenuBar(mainWindow);
        menuBar->setObjectName(QStringLiteral("menuBar"));
        mainWindow->setMenuBar(menuBar);
        menuFile = menuBar->addMenu(QStringLiteral("&File"));
        menuFile->setObjectName(QStringLiteral("menuFile"));
        menuFile->addAction(actionOpenProblem);
        menuFile->addAction(actionSaveProblem);
        // Filled by the window from the stored list; empty and disabled until then.
        menuRecent = menuFile->addMenu(
            QCoreApplication::translate("MainWindow", "&Recent problems"));
        menuRecent->setObjectName(QStringLiteral("menuRecent"));
        menuRecent->setEnabled(false);
        menuFile->addSeparator();
        menuFile->addAction(actionExit);
        menuHelp = menuBar->addMenu(QStringLiteral("&Help"));
        menuHelp->setObjectName(QStringLiteral("menuHelp"));
        menuHelp->addAction(actionNotation);
        menuHelp->addAction(actionLicense);
        menuHelp->addAction(actionAbout);
    }

    void setupEquationGroup()
    {
        insertEquation = new QGroupBox(QStringLiteral("&Insert equation"));
        insertEquation->setObjectName(QStringLiteral("insertEquation"));
        leftSide = new QLineEdit;
        leftSide->setObjectName(QStringLiteral("leftSide"));
        // A placeholder shows only while the field is empty and is no part of its content: text()
        // stays empty until something is typed or set.
        leftSide->setPlaceholderText(QStringLiteral("y{2}+3y{1}+2y"));
        leftSide->setToolTip(QCoreApplication::translate(
            "MainWindow", "left side: the letter of the unknown function, {n} after it for its "
                          "n-th derivative; y{2}+3y{1}+2y is y''+3y'+2y"));
        insertDiff = new QPushButton;
        insertDiff->setObjectName(QStringLiteral("insertDiff"));
        addIconFile(&diffIcon, QStringLiteral(":/icons/icons/diff.ico"));
        insertDiff->setIcon(diffIcon);
        insertDiff->setMaximumWidth(40);
        insertDiff->setToolTip(QStringLiteral("insert (symbol of) derivative"));
        equalsLabel = new QLabel(QStringLiteral("="));
        equalsLabel->setObjectName(QStringLiteral("equalsLabel"));
        equalsLabel->setMaximumWidth(30);
        rightSide = new QLineEdit;
        rightSide->setObjectName(QStringLiteral("rightSide"));
        rightSide->setPlaceholderText(QStringLiteral("x"));
        rightSide->setToolTip(QCoreApplication::translate(
            "MainWindow", "right side: a function of x, without the unknown function; "
                          "left empty it is 0"));
        diffVariable = new QLineEdit;
        diffVariable->setObjectName(QStringLiteral("diffVariable"));
        diffVariable->setMaximumWidth(50);
        diffVariable->setToolTip(QCoreApplication::translate(
            "MainWindow", "the unknown function and the order of the equation"));
        // Read-only and filled by the program: Tab goes from the right side straight on.
        diffVariable->setFocusPolicy(Qt::ClickFocus);
        diffVariable->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 0);"));
        diffVariable->setAlignment(Qt::AlignCenter);
        diffVariable->setReadOnly(true);
        parseMessage = new QLineEdit;
        parseMessage->setObjectName(QStringLiteral("parseMessage"));
        // Disabled as well as read-only, so the line takes no focus and shows its text in the
        // palette's disabled colour. Should it ever be enabled, it still cannot be typed into.
        parseMessage->setEnabled(false);
        parseMessage->setReadOnly(true);

        equationLayout = new QHBoxLayout;
        equationLayout->setObjectName(QStringLiteral("equationLayout"));
        // The factors 4 and 2 share the width between the two sides, so the left one grows twice
        // as fast: of 600 pixels for both, about 400 go to the left side and 200 to the right. The
        // widgets added without a factor stay near their own size.
        equationLayout->addWidget(leftSide, 4);
        equationLayout->addWidget(insertDiff);
        equationLayout->addWidget(equalsLabel);
        equationLayout->addWidget(rightSide, 2);
        equationLayout->addWidget(diffVariable);
        messageLayout = new QHBoxLayout;
        messageLayout->setObjectName(QStringLiteral("messageLayout"));
        messageLayout->addWidget(parseMessage);
        // Passing the group box installs this layout on it. Adding the two rows then makes their
        // widgets children of the box; until that point they have no parent.
        insertEquationLayout = new QVBoxLayout(insertEquation);
        insertEquationLayout->setObjectName(QStringLiteral("insertEquationLayout"));
        insertEquationLayout->addLayout(equationLayout);
        insertEquationLayout->addLayout(messageLayout);
    }

    void setupConditionsRow()
    {
        addConditions = new QPushButton;
        addConditions->setObjectName(QStringLiteral("addConditions"));
        addIconFile(&addIcon, QStringLiteral(":/icons/icons/add.ico"));
        addConditions->setIcon(addIcon);
        addConditions->setEnabled(false);
        addConditions->setToolTip(QStringLiteral("set initial conditions"));
        resetConditions = new QPushButton;
        resetConditions->setObjectName(QStringLiteral("resetConditions"));
        addIconFile(&removeIcon, QStringLiteral(":/icons/icons/remove.ico"));
        resetConditions->setIcon(removeIcon);
        resetConditions->setEnabled(false);
        resetConditions->setToolTip(QStringLiteral("reset initial conditions"));
        conditionsState = new QLineEdit(QStringLiteral("initial conditions are not set"));
        conditionsState->setObjectName(QStringLiteral("conditionsState"));
        conditionsState->setEnabled(false);
        fitWidthToText(conditionsState);
        conditionsState->setAlignment(Qt::AlignCenter);
        applyConditions = new QPushButton(QStringLiteral("&Apply"));
        applyConditions->setObjectName(QStringLiteral("applyConditions"));
        // A toggle: the button stays down until it is pressed again, and isChecked() tells its
        // state.
        applyConditions->setCheckable(true);
        applyConditions->setEnabled(false);
        submitEquation = new BigButton(QStringLiteral("&Submit"));
        submitEquation->setObjectName(QStringLiteral("submitEquation"));
        addIconFile(&submitIcon, QStringLiteral(":/icons/icons/submit.ico"));
        submitEquation->setIcon(submitIcon);
        submitEquation->setEnabled(false);
        clearEquation = new BigButton(QStringLiteral("&Clear"));
        clearEquation->setObjectName(QStringLiteral("clearEquation"));
        addIconFile(&clearIcon, QStringLiteral(":/icons/icons/clear.ico"));
        clearEquation->setIcon(clearIcon);

        conditionsLayout = new QHBoxLayout;
        conditionsLayout->setObjectName(QStringLiteral("conditionsLayout"));
        // The six widgets take the indexes 0 to 5. The stretch inserted afterwards at index 4
        // lands behind Apply, which has index 3, and moves Submit to 5 and Clear to 6. A control
        // added to the left part shifts these positions, and the index of the stretch must then
        // change with it.
        conditionsLayout->addWidget(addConditions);
        conditionsLayout->addWidget(resetConditions);
        conditionsLayout->addWidget(conditionsState);
        conditionsLayout->addWidget(applyConditions);
        conditionsLayout->addWidget(submitEquation);
        conditionsLayout->addWidget(clearEquation);
        // The stretch keeps the condition controls at the left and Submit and Clear at the right.
        conditionsLayout->insertStretch(4, 0);
    }

    void setupResultGroup()
    {
        resultBox = new QGroupBox(QStringLiteral("&Result"));
        resultBox->setObjectName(QStringLiteral("resultBox"));
        // The limit holds for the whole group with its title and margins, so extra window height
        // does not go to the result. A longer result scrolls inside the text field.
        resultBox->setMaximumHeight(100);
        result = new QTextEdit;
        result->setObjectName(QStringLiteral("result"));
        // Read-only still lets the user select and copy the text, which a disabled field would
        // not.
        result->setReadOnly(true);
        resultLayout = new QHBoxLayout(resultBox);
        resultLayout->setObjectName(QStringLiteral("resultLayout"));
        resultLayout->addWidget(result);
    }

    void setupStepsRow()
    {
        showSteps = new QPushButton(QStringLiteral("Step-by-step solution"));
        showSteps->setObjectName(QStringLiteral("showSteps"));
        addIconFile(&stepsIcon, QStringLiteral(":/icons/icons/steps.ico"));
        showSteps->setIcon(stepsIcon);
        showSteps->setEnabled(false);
        stepsLayout = new QHBoxLayout;
        stepsLayout->setObjectName(QStringLiteral("stepsLayout"));
        stepsLayout->addWidget(showSteps);
        // Inserted at index 0, the stretch goes in front of the button and takes the spare width,
        // which pushes the button to the right end of the row. Without it the button would spread
        // over the whole row.
        stepsLayout->insertStretch(0, 0);
    }
};

} // namespace Ui
