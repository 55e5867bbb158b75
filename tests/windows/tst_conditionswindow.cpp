/*
 * Drives the initial conditions dialog through its own widgets and then reads the list it was
 * given by pointer. The helpers find the fields by their place in the row grid and the buttons by
 * their text, so a change of layout or wording has to be followed there. An equation of order n
 * gets n rows, one for the function and one for each derivative below n. A test fills the fields,
 * presses OK, Cancel or Return, and compares the list: an accepted dialog writes it, while a
 * cancelled or refused one leaves it as it was.
 */
#include "windows/conditionswindow.h"

#include "tests/support/modal.h"
#include "tests/support/compare.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

// Lets Qt's meta-type system carry the type, and with it QVector<InitialCondition>, which the
// _data functions use as a column. It has to stand at global scope, before the first such use.
Q_DECLARE_METATYPE(InitialCondition)

class TestConditionsWindow : public QObject
{
    Q_OBJECT

private slots:
    void orderTwoWithoutSavedConditions();
    void rowLabelsUpToTheFourthDerivative();
    void okWaitsForEveryValue();
    void savedConditionsShownOnReopening();
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row, so the two names must stay in step.
    void fieldTakesOnlyANumber_data();
    void fieldTakesOnlyANumber();
    void cancelLeavesTheList_data();
    void cancelLeavesTheList();
    void returnSavesThroughTheDefaultButton();
    void listOfAnotherLengthIsFittedToTheRows_data();
    void listOfAnotherLengthIsFittedToTheRows();
};

namespace {

// Relies on the row grid being the first item of the dialog's layout. If another kind of layout
// stood there, the cast would give nullptr.
QGridLayout *rowGrid(QDialog &dialog)
{
    return qobject_cast<QGridLayout *>(dialog.layout()->itemAt(0)->layout());
}

// Gives nullptr for a position without an item and for an item that is not a widget, such as a
// spacer.
QWidget *cellWidget(QDialog &dialog, int row, int column)
{
    QLayoutItem *item = rowGrid(dialog)->itemAtPosition(row, column);
    return item ? item->widget() : nullptr;
}

QLabel *rowLabel(QDialog &dialog, int row)
{
    return qobject_cast<QLabel *>(cellWidget(dialog, row, 0));
}

// Column 1 holds the point x at which the condition is set, between the label "y (" and the text
// ") =".
QLineEdit *pointEdit(QDialog &dialog, int row)
{
    return qobject_cast<QLineEdit *>(cellWidget(dialog, row, 1));
}

// The value is in column 4, as column 2 is taken by the text ") =".
QLineEdit *valueEdit(QDialog &dialog, int row)
{
    return qobject_cast<QLineEdit *>(cellWidget(dialog, row, 4));
}

// The text must match exactly, including the ampersand that marks the shortcut key; nullptr when
// no button has it.
QPushButton *button(QDialog &dialog, const QString &text)
{
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// The button's rectangle in the dialog's coordinates, whichever box holds it.
QRect placeIn(QDialog &dialog, const QWidget *widget)
{
    // A widget's own geometry is relative to its direct parent, which may be a button box, so the
    // corner is mapped to the dialog to make two buttons comparable.
    return QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
}

} // namespace

void TestConditionsWindow::orderTwoWithoutSavedConditions()
{
    QVector<InitialCondition> conditions;
    ConditionsWindow dialog(QLatin1Char('y'), 2, &conditions, nullptr);
    dialog.show();
    // Sizes and positions are settled only once the window is on screen, so the geometry checks
    // below wait for it.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Initial conditions"));
    QCOMPARE(dialog.size(), QSize(220, 115));
    QCOMPARE(dialog.minimumSize(), QSize(180, 115));
    QCOMPARE(rowGrid(dialog)->rowCount(), 2);
    QCOMPARE(rowLabel(dialog, 0)->text(), QStringLiteral("y ("));
    QCOMPARE(rowLabel(dialog, 1)->text(), QStringLiteral("y' ("));
    for (int r = 0; r < 2; ++r) {
        // The point starts at 0, the usual place for a condition, but the value starts empty
        // because the user has to give it.
        QCOMPARE(pointEdit(dialog, r)->text(), QStringLiteral("0"));
        QVERIFY(valueEdit(dialog, r)->text().isEmpty());
        QCOMPARE(qobject_cast<QLabel *>(cellWidget(dialog, r, 2))->text(), QStringLiteral(") ="));
    }

    QPushButton *ok = button(dialog, QStringLiteral("&OK"));
    QPushButton *cancel = button(dialog, QStringLiteral("&Cancel"));
    QVERIFY(ok && cancel);
    QVERIFY(ok->isDefault());
    QVERIFY(!ok->icon().availableSizes().isEmpty());
    QVERIFY(!cancel->icon().availableSizes().isEmpty());
    // Both buttons sit at the right edge, side by side in the order of the platform's button
    // box (Cancel first on GNOME and macOS, OK first on Windows and KDE).
    const QRect okPlace = placeIn(dialog, ok);
    // The two rectangles may come in either order but must not overlap. With the width of 220
    // checked above, the outer button has to reach beyond 190.
    const QRect cancelPlace = placeIn(dialog, cancel);
    QVERIFY(cancelPlace.right() < okPlace.left() || okPlace.right() < cancelPlace.left());
    QVERIFY(std::max(okPlace.right(), cancelPlace.right()) > dialog.width() - 30);
    // Opening and showing the dialog must not write to the list.
    QVERIFY(conditions.isEmpty());
}

void TestConditionsWindow::rowLabelsUpToTheFourthDerivative()
{
    QVector<InitialCondition> conditions;
    ConditionsWindow dialog(QLatin1Char('z'), 5, &conditions, nullptr);
    // Three rows more than the dialog of order 2 make it 75 pixels higher: 115 + 3 * 25 = 190. The
    // width stays the same.
    QCOMPARE(dialog.size(), QSize(220, 190));
    QCOMPARE(rowGrid(dialog)->rowCount(), 5);
    const QStringList plain{QStringLiteral("z ("), QStringLiteral("z' ("),
                            QStringLiteral("z'' ("), QStringLiteral("z''' (")};
    // Rows 0 to 3 mark the derivative with primes and need no markup; row 4 switches to a
    // superscript number, which only rich text can show.
    for (int r = 0; r < plain.size(); ++r) {
        QCOMPARE(rowLabel(dialog, r)->text(), plain.at(r));
        QCOMPARE(rowLabel(dialog, r)->textFormat(), Qt::PlainText);
    }
    QCOMPARE(rowLabel(dialog, 4)->text(), QStringLiteral("z<sup>(4)</sup> ("));
    QCOMPARE(rowLabel(dialog, 4)->textFormat(), Qt::RichText);
}

void TestConditionsWindow::okWaitsForEveryValue()
{
    QVector<InitialCondition> conditions;
    conditions.reserve(2);
    ConditionsWindow dialog(QLatin1Char('y'), 2, &conditions, nullptr);
    dialog.show();
    QPushButton *ok = button(dialog, QStringLiteral("&OK"));
    // The empty value fields are not a silent 0.
    QVERIFY(!ok->isEnabled());
    // A missing value is marked by a tooltip and a different background. The point field, already
    // filled with 0, serves as the reference for an unmarked field.
    QVERIFY(!valueEdit(dialog, 0)->toolTip().isEmpty());
    QVERIFY(pointEdit(dialog, 0)->toolTip().isEmpty());
    QVERIFY(valueEdit(dialog, 0)->palette().color(QPalette::Base)
            != pointEdit(dialog, 0)->palette().color(QPalette::Base));
    // A disabled button ignores the click, so the dialog stays open and the list stays empty.
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QVERIFY(conditions.isEmpty());

    // A typed 0 counts as a value, unlike an empty field, but one filled row of two is not enough
    // to enable OK.
    QTest::keyClicks(valueEdit(dialog, 0), QStringLiteral("0"));
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(valueEdit(dialog, 1), QStringLiteral("0"));
    QVERIFY(ok->isEnabled());
    QVERIFY(valueEdit(dialog, 1)->toolTip().isEmpty());
    // Once filled, the field must lose its mark and return to the normal background.
    QCOMPARE(valueEdit(dialog, 1)->palette().color(QPalette::Base),
             pointEdit(dialog, 0)->palette().color(QPalette::Base));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(conditions.size(), 2);
}

void TestConditionsWindow::savedConditionsShownOnReopening()
{
    QVector<InitialCondition> conditions;
    {
        // The inner block destroys this dialog before the next one is built, so the reopened
        // fields can get their texts only from the list.
        ConditionsWindow dialog(QLatin1Char('y'), 2, &conditions, nullptr);
        pointEdit(dialog, 0)->setText(QStringLiteral("1.5"));
        valueEdit(dialog, 0)->setText(QStringLiteral("2"));
        valueEdit(dialog, 1)->setText(QStringLiteral("-0.25"));
        QTest::mouseClick(button(dialog, QStringLiteral("&OK")), Qt::LeftButton);
    }
    QCOMPARE(conditions.size(), 2);
    // The numbers 1.5, 2 and -0.25 have exact binary forms, so no rounding can blur the
    // comparison.
    COMPARE_LD(conditions.at(0).point, 1.5L, 0.0L);
    COMPARE_LD(conditions.at(0).value, 2.0L, 0.0L);
    // This point was never edited; the 0 it started with is saved like a typed one.
    COMPARE_LD(conditions.at(1).point, 0.0L, 0.0L);
    COMPARE_LD(conditions.at(1).value, -0.25L, 0.0L);

    ConditionsWindow reopened(QLatin1Char('y'), 2, &conditions, nullptr);
    // The texts must come back in the short form, "2" and not "2.0", so that reopening shows what
    // was entered.
    QCOMPARE(pointEdit(reopened, 0)->text(), QStringLiteral("1.5"));
    QCOMPARE(valueEdit(reopened, 0)->text(), QStringLiteral("2"));
    QCOMPARE(pointEdit(reopened, 1)->text(), QStringLiteral("0"));
    QCOMPARE(valueEdit(reopened, 1)->text(), QStringLiteral("-0.25"));
}

void TestConditionsWindow::fieldTakesOnlyANumber_data()
{
    // Rejected rows carry 0.0 as the expected number only to fill the column; the test does not
    // read it for them.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("expected");
    // What the line under the fields says after "the value of y': ", empty when it is hidden.
    QTest::addColumn<QString>("reason");

    const QString notANumber = QStringLiteral("not a number; write one such as 2, -0.5 or "
                                              "1.5e-3");
    // The comma gets a hint of its own, while other malformed texts share the general one.
    QTest::newRow("decimal comma")
        << QStringLiteral("1,5") << false << 0.0
        << QStringLiteral("write decimals with a point, as in 1.5");
    QTest::newRow("fraction")               << QStringLiteral("1/2") << false << 0.0 << notANumber;
    // An empty field waits to be filled; its pink says enough.
    QTest::newRow("empty")                  << QString() << false << 0.0 << QString();
    QTest::newRow("letters")                << QStringLiteral("abc") << false << 0.0 << notANumber;
    QTest::newRow("number then letter")     << QStringLiteral("2x") << false << 0.0 << notANumber;
    QTest::newRow("lone minus")             << QStringLiteral("-") << false << 0.0 << notANumber;
    QTest::newRow("lone point")             << QStringLiteral(".") << false << 0.0 << notANumber;
    QTest::newRow("exponent without digits") << QStringLiteral("1e") << false << 0.0 << notANumber;
    QTest::newRow("exponent sign only")     << QStringLiteral("1e-") << false << 0.0 << notANumber;
    QTest::newRow("exponent without number") << QStringLiteral("e5") << false << 0.0 << notANumber;
    // A plus sign is refused in front of the number but accepted in the exponent, as "2E+2" below
    // shows.
    QTest::newRow("leading plus")           << QStringLiteral("+1") << false << 0.0 << notANumber;
    QTest::newRow("double minus")           << QStringLiteral("--1") << false << 0.0 << notANumber;
    QTest::newRow("blank around")           << QStringLiteral(" 1") << false << 0.0 << notANumber;
    QTest::newRow("markup is text")         << QStringLiteral("<b>1") << false << 0.0 << notANumber;
    // This is well formed but exceeds the largest double, about 1.8e308, so it gets a different
    // reason from a misspelt number.
    QTest::newRow("beyond a double")
        << QStringLiteral("1e999") << false << 0.0 << QStringLiteral("too large for a number");
    QTest::newRow("negative decimal")       << QStringLiteral("-1.5") << true << -1.5 << QString();
    // Digits on one side of the point suffice, so "3." and ".25" pass while the lone point above
    // fails.
    QTest::newRow("trailing point")         << QStringLiteral("3.") << true << 3.0 << QString();
    QTest::newRow("leading point")          << QStringLiteral(".25") << true << 0.25 << QString();
    QTest::newRow("exponent")               << QStringLiteral("1e3") << true << 1000.0 << QString();
    QTest::newRow("exponent with plus")     << QStringLiteral("2E+2") << true << 200.0 << QString();
    QTest::newRow("negative exponent")
        << QStringLiteral("-2.5e-3") << true << -0.0025 << QString();
}

// Tries the row's text first in the value field and then in the point field of y', with the other
// fields valid each time, so that OK depends on that one text alone.
void TestConditionsWindow::fieldTakesOnlyANumber()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, expected);
    QFETCH(QString, reason);

    // Saved conditions first, so that the list can be seen unchanged.
    QVector<InitialCondition> conditions{{7.0L, 7.0L}, {7.0L, 7.0L}};
    ConditionsWindow dialog(QLatin1Char('y'), 2, &conditions, nullptr);
    dialog.show();
    QPushButton *ok = button(dialog, QStringLiteral("&OK"));
    auto *line = dialog.findChild<QLabel *>(QStringLiteral("reason"));
    // The saved sevens fill every field, so the dialog starts with OK enabled and no reason shown.
    // What changes afterwards is due to the new text.
    QVERIFY(ok->isEnabled());
    QVERIFY(!line->isVisible());
    valueEdit(dialog, 1)->setText(text);
    QCOMPARE(ok->isEnabled(), accepted);
    QCOMPARE(valueEdit(dialog, 1)->toolTip().isEmpty(), accepted);
    QCOMPARE(line->isVisible(), !reason.isEmpty());
    if (!reason.isEmpty()) {
        // The label holds markup, so it is rendered to plain text first and the comparison sees
        // what the user reads.
        QTextDocument shown;
        shown.setHtml(line->text());
        QCOMPARE(shown.toPlainText(), QStringLiteral("the value of y': ") + reason);
    }
    // The point field is checked the same way.
    valueEdit(dialog, 1)->setText(QStringLiteral("7"));
    pointEdit(dialog, 1)->setText(text);
    QCOMPARE(ok->isEnabled(), accepted);
    if (!reason.isEmpty())
        QVERIFY(line->text().startsWith(QStringLiteral("the point of y': ")));
    QTest::mouseClick(ok, Qt::LeftButton);

    // An accepted text closes the dialog; with a refused one the click does nothing and the dialog
    // stays open.
    QCOMPARE(dialog.isVisible(), !accepted);
    // For "1e3" the saved point becomes 1000; for "abc" the old 7 must still be there. The
    // expected number is a double widened to long double, so for "-2.5e-3" it is the double
    // nearest to -0.0025.
    const double point = accepted ? expected : 7.0;
    COMPARE_LD(conditions.at(1).point, static_cast<long double>(point), 0.0L);
    COMPARE_LD(conditions.at(1).value, 7.0L, 0.0L);
}

void TestConditionsWindow::cancelLeavesTheList_data()
{
    QTest::addColumn<QVector<InitialCondition>>("before");

    // The two rows show that Cancel neither fills an empty list nor alters a saved one.
    QTest::newRow("empty") << QVector<InitialCondition>();
    QTest::newRow("saved") << QVector<InitialCondition>{{1.0L, 2.0L}, {3.0L, 4.0L}};
}

void TestConditionsWindow::cancelLeavesTheList()
{
    QFETCH(QVector<InitialCondition>, before);

    QVector<InitialCondition> conditions = before;
    ConditionsWindow dialog(QLatin1Char('y'), 2, &conditions, nullptr);
    dialog.show();
    // Both kinds of field are edited, so there is something to discard. With the empty list the
    // first value is still missing, and Cancel has to work in that state too.
    pointEdit(dialog, 0)->setText(QStringLiteral("9"));
    valueEdit(dialog, 1)->setText(QStringLiteral("9"));
    QTest::mouseClick(button(dialog, QStringLiteral("&Cancel")), Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    // The sizes are compared first, so the loop can index both lists.
    QCOMPARE(conditions.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        COMPARE_LD(conditions.at(i).point, before.at(i).point, 0.0L);
        COMPARE_LD(conditions.at(i).value, before.at(i).value, 0.0L);
    }
}

void TestConditionsWindow::returnSavesThroughTheDefaultButton()
{
    QVector<InitialCondition> conditions;
    ConditionsWindow dialog(QLatin1Char('y'), 3, &conditions, nullptr);
    // All three values are set before the dialog runs, since exec() blocks and OK, the default
    // button that Return triggers, stays disabled while a value is missing.
    valueEdit(dialog, 0)->setText(QStringLiteral("0"));
    valueEdit(dialog, 1)->setText(QStringLiteral("0"));
    valueEdit(dialog, 2)->setText(QStringLiteral("4"));

    const bool closedByReturn = returnClosesDialog(&dialog);

    QVERIFY(closedByReturn);
    // Closing alone could also mean a cancelled dialog; the filled list shows that Return went
    // through OK.
    QCOMPARE(conditions.size(), 3);
    COMPARE_LD(conditions.at(2).value, 4.0L, 0.0L);
}

void TestConditionsWindow::listOfAnotherLengthIsFittedToTheRows_data()
{
    QTest::addColumn<QVector<InitialCondition>>("before");

    // The dialog under test has three rows, so one list is two conditions short and the other has
    // one too many.
    QTest::newRow("shorter") << QVector<InitialCondition>{{1.0L, 2.0L}};
    QTest::newRow("longer") << QVector<InitialCondition>{
        {1.0L, 2.0L}, {3.0L, 4.0L}, {5.0L, 6.0L}, {7.0L, 8.0L}};
}

void TestConditionsWindow::listOfAnotherLengthIsFittedToTheRows()
{
    QFETCH(QVector<InitialCondition>, before);

    QVector<InitialCondition> conditions = before;
    ConditionsWindow dialog(QLatin1Char('y'), 3, &conditions, nullptr);
    // A row the list does not reach starts like a fresh one.
    const QString lastPoint = before.size() < 3 ? QStringLiteral("0") : QStringLiteral("5");
    QCOMPARE(pointEdit(dialog, 2)->text(), lastPoint);
    QCOMPARE(pointEdit(dialog, 0)->text(), QStringLiteral("1"));
    // Only the shorter list leaves this value empty, and OK would stay disabled without it. The
    // longer list has 4 here already.
    if (valueEdit(dialog, 1)->text().isEmpty())
        valueEdit(dialog, 1)->setText(QStringLiteral("0"));
    valueEdit(dialog, 2)->setText(QStringLiteral("11"));
    QTest::mouseClick(button(dialog, QStringLiteral("&OK")), Qt::LeftButton);

    // OK saves one condition per row: the list of one grows to three and the list of four loses
    // its last. Row 0 keeps its saved 1 and 2 in both cases.
    QCOMPARE(conditions.size(), 3);
    COMPARE_LD(conditions.at(0).point, 1.0L, 0.0L);
    COMPARE_LD(conditions.at(0).value, 2.0L, 0.0L);
    COMPARE_LD(conditions.at(2).value, 11.0L, 0.0L);
}

// Creates the QApplication that widgets need and runs the slots. The moc file included after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestConditionsWindow)
#include "tst_conditionswindow.moc"
