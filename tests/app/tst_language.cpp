/*
 * Drives a real main window through its language actions and compares the texts shown by menus,
 * labels, parser messages, report steps and a dialog. A new window opens in English over cleared
 * settings before each test and each data row, and closes afterwards. choose() is the common
 * switch: it triggers the action and lets posted events run, so the next comparison sees the new
 * wording. A report is computed once and worded by stepTexts() in whatever language is installed
 * at that moment, which lets the same steps be compared in both languages.
 */
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/sessionsettings.h"
#include "report/submit.h"
#include "tests/app/settingssandbox.h"
#include "tests/app/windowdriver.h"
#include "windows/conditionswindow.h"
#include "writers/steptext.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

#include <memory>

// QTest keeps data columns in QVariant, and QVector<InitialCondition> becomes a metatype only once
// its element type is declared. Without this, the "conditions" column and its QFETCH would not
// compile. It has to stand outside the class, ahead of their use.
Q_DECLARE_METATYPE(InitialCondition)

// The Language menu translates the open window at once, remembers the choice, and English
// comes back byte for byte.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void germanAndBackToEnglish();
    void dialogsOpenInTheChosenLanguage();
    void inputMessagesFollowTheLanguage();
    void reportInTheWindowFollowsTheLanguage();
    void everyStepIsTranslatedWithItsMathematics_data();
    void everyStepIsTranslatedWithItsMathematics();
    void storedChoiceWinsOverTheSystem_data();
    void storedChoiceWinsOverTheSystem();

private:
    // The menu bar's titles and, indented, each menu's entries, as the user reads them.
    QStringList menuTexts() const;
    void choose(const char *actionName);

    // Declared before the window so that it is destroyed after it: members go in reverse order.
    SettingsSandbox settings;
    std::unique_ptr<MainWindow> window;
};

// The order matters: the settings are emptied first, so the window that opens last finds neither a
// language nor anything else stored by an earlier test.
void TestLanguage::init()
{
    settings.clear();
    installLanguage(QStringLiteral("en"));
    window = openMainWindow();
}

// The installed language belongs to the application, not to the window, so it would leak into the
// next test. The window goes first and has nothing left to translate when English returns.
void TestLanguage::cleanup()
{
    window.reset();
    installLanguage(QStringLiteral("en"));
}

// Walks two levels only, so a submenu such as the recent problems counts as one entry. An action
// on the bar must carry a menu, since menu() is used unchecked.
QStringList TestLanguage::menuTexts() const
{
    QStringList texts;
    for (const QAction *menu : window->menuBar()->actions()) {
        texts << menu->text();
        for (const QAction *entry : menu->menu()->actions()) {
            if (!entry->isSeparator())
                texts << QStringLiteral("  ") + entry->text();
        }
    }
    return texts;
}

// The name is the action's object name. trigger() runs the connected slots before it returns, but
// the windows learn of the change from a posted event, hence the event processing.
void TestLanguage::choose(const char *actionName)
{
    child<QAction>(window.get(), actionName)->trigger();
    // The application posts the change of language to its windows.
    QCoreApplication::processEvents();
}

void TestLanguage::germanAndBackToEnglish()
{
    // Taken before any switch, so that the list after the return to English can be compared with
    // it as a whole.
    const QStringList english = menuTexts();
    typeInto(child<QLineEdit>(window.get(), "leftSide"), QStringLiteral("y{2}+y"));

    choose("actionGerman");
    // The ampersands are compared too, so a moved keyboard mnemonic fails as well. "English" and
    // "Deutsch" keep their own names in either language.
    QCOMPARE(menuTexts(),
             (QStringList{QStringLiteral("&Datei"), QStringLiteral("  Aufgabe \u00f6&ffnen\u2026"),
                          QStringLiteral("  Aufgabe &speichern\u2026"),
                          QStringLiteral("  &Zuletzt ge\u00f6ffnete Aufgaben"),
                          QStringLiteral("  &Beenden"), QStringLiteral("&Sprache"),
                          QStringLiteral("  English"), QStringLiteral("  Deutsch"),
                          QStringLiteral("&Hilfe"),
                          QStringLiteral("  &Wie man eine Gleichung eingibt"),
                          QStringLiteral("  &Lizenz"), QStringLiteral("  \u00dc&ber")}));
    // Both actions are asked, since a check mark left on the old language would not show in the
    // new one alone.
    QVERIFY(child<QAction>(window.get(), "actionGerman")->isChecked());
    QVERIFY(!child<QAction>(window.get(), "actionEnglish")->isChecked());
    QCOMPARE(child<QPushButton>(window.get(), "submitEquation")->text(),
             QStringLiteral("&Berechnen"));
    QCOMPARE(child<QGroupBox>(window.get(), "insertEquation")->title(),
             QStringLiteral("&Gleichung eingeben"));
    QCOMPARE(child<QLabel>(window.get(), "conditionsState")->text(),
             QStringLiteral("Anfangsbedingungen nicht festgelegt"));
    // The program's name is no word to translate, and the typed equation stays.
    QCOMPARE(window->windowTitle(), QStringLiteral("Tarnwick"));
    QCOMPARE(child<QLineEdit>(window.get(), "leftSide")->text(), QStringLiteral("y{2}+y"));
    QCOMPARE(child<QLineEdit>(window.get(), "diffVariable")->text(), QStringLiteral("dy[2]"));
    // The choice is written at once, not when the window closes: the window is still open here.
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("de"));

    choose("actionEnglish");
    QCOMPARE(menuTexts(), english);
    // The comparison with the earlier list would also hold for a window that had begun in German.
    // This literal rules that out.
    QCOMPARE(english.first(), QStringLiteral("&File"));
    QCOMPARE(child<QPushButton>(window.get(), "submitEquation")->text(), QStringLiteral("&Submit"));
    QCOMPARE(child<QLabel>(window.get(), "conditionsState")->text(),
             QStringLiteral("initial conditions are not set"));
    QVERIFY(child<QAction>(window.get(), "actionEnglish")->isChecked());
    // Going back to English stores "en" and does not merely drop the key, so English stays a
    // choice on a German system.
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
}

// The checks' messages come from the engine, which the window's translator reaches too.
void TestLanguage::inputMessagesFollowTheLanguage()
{
    choose("actionGerman");
    typeInto(child<QLineEdit>(window.get(), "leftSide"), QStringLiteral("y{2}+y"));
    typeInto(child<QLineEdit>(window.get(), "rightSide"), QStringLiteral("sin x"));
    QCOMPARE(child<QLineEdit>(window.get(), "parseMessage")->text(),
             QString::fromUtf8("Fehler beim Einlesen: sin braucht sein Argument in Klammern: "
                               "sin(2x)"));
    choose("actionEnglish");
    // Another function forces a message made after the switch; a German one left over from "sin x"
    // could not match.
    typeInto(child<QLineEdit>(window.get(), "rightSide"), QStringLiteral("cos x"));
    QCOMPARE(child<QLineEdit>(window.get(), "parseMessage")->text(),
             QStringLiteral("parsing error: cos needs its argument in parentheses: cos(2x)"));
}

void TestLanguage::reportInTheWindowFollowsTheLanguage()
{
    typeInto(child<QLineEdit>(window.get(), "leftSide"), QStringLiteral("y{2}+3y{1}+2y"));
    choose("actionGerman");
    QTest::mouseClick(child<QPushButton>(window.get(), "submitEquation"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(window.get(), "parseMessage")->text(),
             QString::fromUtf8("lineare homogene gew\u00f6hnliche Differentialgleichung 2. Ordnung "
                               "mit konstanten Koeffizienten"));

    // The same report, worded again after the switch back, is the English of before.
    SubmitInput input;
    // The same equation goes through submit() directly, because the window gives no access to its
    // steps. Its characteristic equation r^2 + 3r + 2 = 0 has discriminant 9 - 8 = 1 and roots -2
    // and -1, as the texts below expect.
    input.leftField = QStringLiteral("y{2}+3y{1}+2y");
    const Report report = submit(input);
    const QVector<QString> german = stepTexts(report.steps);
    QVERIFY(german.contains(QString::fromUtf8(
        "charakteristische Gleichung: quadratische Gleichung (Diskriminante  > 0)")));
    QVERIFY(german.contains(QStringLiteral("Nullstellen der charakteristischen Gleichung: "
                                           "-2.000000, -1.000000")));
    choose("actionEnglish");
    // The report is not computed again; only the wording of its steps changes.
    const QVector<QString> english = stepTexts(report.steps);
    QVERIFY(english.contains(
        QStringLiteral("characteristic equation: quadratic equation (discriminant  > 0)")));
    QVERIFY(english.contains(QStringLiteral("type: 2nd order linear homogeneous ordinary "
                                            "differential equation with constant coefficients")));
    QTest::mouseClick(child<QPushButton>(window.get(), "submitEquation"), Qt::LeftButton);
    // This report was made while German was installed, yet its typeSentence must equal the English
    // message. So the field has to hold the English wording, and translation must happen where it
    // is shown.
    QCOMPARE(child<QLineEdit>(window.get(), "parseMessage")->text(), report.typeSentence);
}

// A table of problems that between them reach nearly every kind of step: in German each step
// reads differently from its English, and every formula and number it shows is there as it is.
void TestLanguage::everyStepIsTranslatedWithItsMathematics_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QVector<InitialCondition>>("conditions");

    // Puts all values at one point and keeps their order: at(0, {1, 0}) gives the conditions {0,
    // 1} and {0, 0}.
    const auto at = [](long double point, QVector<long double> values) {
        QVector<InitialCondition> conditions;
        for (long double value : values)
            conditions.append({point, value});
        return conditions;
    };
    // A row either gives as many conditions as the order of its equation or none at all.
    QTest::newRow("order 2, conditions") << QStringLiteral("y{2}+3y{1}+2y") << QString()
                                         << at(0, {1, 0});
    QTest::newRow("Ferrari") << QStringLiteral("y{4}+y{3}+y") << QString() << at(0, {1, 0, 0, 0});
    // r^4 - 5r^2 + 4 = (r^2 - 1)(r^2 - 4), so the roots are 1, -1, 2 and -2.
    QTest::newRow("biquadratic, different points")
        << QStringLiteral("y{4}-5y{2}+4y") << QString()
        << QVector<InitialCondition>{{0, 1}, {1, 0}, {0, 0}, {2, 0}};
    // sin(x) already solves y'' + y = 0, which makes this group the resonant one of the three.
    QTest::newRow("three groups, resonance") << QStringLiteral("y{2}+y")
                                             << QStringLiteral("sin(x)+x+e^(2x)") << at(0, {0, 1});
    // r^2 + r = r(r + 1) has the root 0, so a polynomial right side resonates as well.
    QTest::newRow("polynomial, zero root") << QStringLiteral("y{2}+y{1}") << QStringLiteral("x^2")
                                           << QVector<InitialCondition>();
    QTest::newRow("outside the class") << QStringLiteral("y{2}+y") << QStringLiteral("tan(x)")
                                       << at(0, {0, 1});
    // cos(x)^2 = 1/2 + cos(2x)/2, a sum that can be solved term by term.
    QTest::newRow("expanded right side") << QStringLiteral("y{2}+y")
                                         << QStringLiteral("cos(x)^2") << at(0, {0, 1});
    // r^5 - r^3 = r^3(r^2 - 1) has 0 as a triple root.
    QTest::newRow("numerical, repeated") << QStringLiteral("y{5}-y{3}") << QString()
                                         << at(0, {0, 1, 0, 0, 1});
    // r^3 - 3r + 2 = (r - 1)^2(r + 2) has 1 as a double root.
    QTest::newRow("cubic, double root") << QStringLiteral("y{3}-3y{1}+2y") << QString()
                                        << QVector<InitialCondition>();
}

void TestLanguage::everyStepIsTranslatedWithItsMathematics()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QVector<InitialCondition>, conditions);
    SubmitInput input;
    input.leftField = left;
    input.rightField = right;
    input.conditionsApplied = !conditions.isEmpty();
    input.conditions = conditions;
    const Report report = submit(input);
    // Keeps the loop below from passing on a report with few or no steps.
    QVERIFY(report.steps.size() > 10);
    const QVector<QString> english = stepTexts(report.steps);
    choose("actionGerman");
    const QVector<QString> german = stepTexts(report.steps);
    for (int i = 0; i < report.steps.size(); ++i) {
        // Equal texts mean that a step has no translation; the English text is printed to find it.
        QVERIFY2(german.at(i) != english.at(i), qPrintable(english.at(i)));
        for (const QString &maths : report.steps.at(i).maths)
            QVERIFY2(german.at(i).contains(maths), qPrintable(german.at(i) + QStringLiteral(" lacks ") + maths));
    }
}

// The dialog is built after the switch and never shown, so the texts must be right from its
// construction. "&OK" reads the same in both languages.
void TestLanguage::dialogsOpenInTheChosenLanguage()
{
    choose("actionGerman");
    ConditionsWindow dialog(QLatin1Char('y'), 2, nullptr, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Anfangsbedingungen"));
    QVERIFY(buttonWithText(&dialog, QStringLiteral("&Abbrechen")));
    QVERIFY(buttonWithText(&dialog, QStringLiteral("&OK")));
}

void TestLanguage::storedChoiceWinsOverTheSystem_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("followsSystem");

    QTest::newRow("German chosen") << QStringLiteral("de") << false;
    QTest::newRow("English chosen") << QStringLiteral("en") << false;
    QTest::newRow("nothing chosen") << QString() << true;
    QTest::newRow("unknown code") << QStringLiteral("xx") << true;
}

// Passes the code through the whole chain of storing, reading back and choosing at start. An empty
// or unknown code has to fall back to the system's language.
void TestLanguage::storedChoiceWinsOverTheSystem()
{
    QFETCH(QString, stored);
    QFETCH(bool, followsSystem);

    QSettings store;
    storeLanguage(&store, stored);
    const QString language = startLanguage(storedLanguage(&store));
    if (!followsSystem) {
        QCOMPARE(language, stored);
        return;
    }
    // The expectation is worked out from the machine, so the test holds on any system. "de-AT"
    // counts as German, and an empty list gives an empty string and thus English.
    const bool systemGerman =
        QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("de"));
    QCOMPARE(language, systemGerman ? QStringLiteral("de") : QStringLiteral("en"));
}

// The class is defined in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
