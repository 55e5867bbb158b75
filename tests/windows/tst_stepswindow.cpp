/*
 * Checks the dialog that shows the steps of a computation, working it through its buttons and its
 * text view as a user would. Where the content matters, a list of steps goes through reportHtml
 * and the result is read back from the text document or the clipboard. The matrix record is passed
 * separately by pointer and decides whether the matrix button is visible. That button opens a
 * second, modal dialog, which a timer has to inspect and close while the click is still in
 * progress.
 */
#include "windows/stepswindow.h"

#include "tests/support/modal.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

class TestStepsWindow : public QObject
{
    Q_OBJECT

private slots:
    void windowFrame();
    void comparisonSignsShownAndMarkupKept();
    void copyPutsTheWholeReportOnTheClipboard();
    void matrixButtonOnlyWithAMatrix_data();
    void matrixButtonOnlyWithAMatrix();
    void matrixButtonOpensTheMatrixWindow();
    void returnCloses();
};

namespace {

// Compares the whole label including the "&" of its shortcut, so moving a shortcut to another
// letter makes the lookup return null.
QPushButton *button(QWidget &window, const QString &text)
{
    for (QPushButton *candidate : window.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

QTextEdit *stepsText(QWidget &window)
{
    return window.findChild<QTextEdit *>();
}

// The flag is separate from the cells: matrixButtonOnlyWithAMatrix clears it while the cells stay
// filled, so visibility must follow the flag.
MatrixData twoByTwo()
{
    MatrixData data;
    data.available = true;
    data.cells = {{1.5L, -2.0L}, {0.0000004L, 3.0L}};
    return data;
}

} // namespace

void TestStepsWindow::windowFrame()
{
    StepsWindow window(QLatin1Char('y'), QStringLiteral("step"), nullptr, nullptr);
    QCOMPARE(window.windowTitle(), QStringLiteral("Computation - individual steps"));
    QCOMPARE(window.size(), QSize(800, 500));
    QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);

    QTextEdit *text = stepsText(window);
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->lineWrapMode(), QTextEdit::WidgetWidth);
    // QFont reports the family that was asked for, so this holds even where Times is not installed
    // and another font is drawn.
    QCOMPARE(text->font().family(), QStringLiteral("Times"));
    QCOMPARE(text->font().pointSize(), 16);

    QPushButton *ok = button(window, QStringLiteral("&OK"));
    QPushButton *copy = button(window, QStringLiteral("&Copy contents to clipboard"));
    QPushButton *matrix = button(window, QStringLiteral("Show &fundamental matrix"));
    QVERIFY(ok && copy && matrix);
    QVERIFY(ok->isDefault());
    for (QPushButton *each : {ok, copy, matrix})
        QVERIFY2(!each->icon().availableSizes().isEmpty(), qPrintable(each->text()));
}

void TestStepsWindow::comparisonSignsShownAndMarkupKept()
{
    const QVector<QString> steps{QStringLiteral("roots: r<sub>1</sub> < r<sub>2</sub>"),
                                 QStringLiteral("y<sup>2</sup> > 0"),
                                 QStringLiteral("last")};
    StepsWindow window(QLatin1Char('y'), StepsWindow::reportHtml(steps), nullptr, nullptr);
    QTextDocument *document = stepsText(window)->document();

    const QString plain = document->toPlainText();
    QVERIFY2(plain.contains(QStringLiteral("roots: r1 < r2")), qPrintable(plain));
    QVERIFY2(plain.contains(QStringLiteral("y2 > 0")), qPrintable(plain));
    QVERIFY2(plain.contains(QStringLiteral("last")), qPrintable(plain));
    // If the tags were escaped along with the comparison signs, their names would appear as text.
    QVERIFY(!plain.contains(QStringLiteral("sup")));
    // One step per line: the "<br>" after each step separates them.
    QVERIFY(plain.indexOf(QStringLiteral("r2")) < plain.indexOf(QStringLiteral("y2")));
    QVERIFY(plain.section(QLatin1Char('\n'), 0, 0).endsWith(QStringLiteral("r2")));

    QTextCursor exponent = document->find(QStringLiteral("2 >"));
    QVERIFY(!exponent.isNull());
    // A cursor's charFormat describes the character before it. The match starts at the raised 2,
    // so one step further reads the format of the 2; at the start itself it would be that of the
    // y.
    exponent.setPosition(exponent.selectionStart() + 1);
    QCOMPARE(exponent.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
}

void TestStepsWindow::copyPutsTheWholeReportOnTheClipboard()
{
    // Text left from before could otherwise satisfy the checks below.
    QApplication::clipboard()->clear();
    const QVector<QString> steps{QStringLiteral("original input: y{2}+y=0"),
                                 QStringLiteral("symbolic form: y''+y=0")};
    StepsWindow window(QLatin1Char('y'), StepsWindow::reportHtml(steps), nullptr, nullptr);
    window.show();
    QTextEdit *text = stepsText(window);

    QTest::mouseClick(button(window, QStringLiteral("&Copy contents to clipboard")),
                      Qt::LeftButton);

    const QString copied = QApplication::clipboard()->text();
    QVERIFY2(copied.contains(steps.at(0)), qPrintable(copied));
    QVERIFY2(copied.contains(steps.at(1)), qPrintable(copied));
    const QTextCursor cursor = text->textCursor();
    QCOMPARE(cursor.selectionStart(), 0);
    // characterCount includes the closing paragraph separator, which a selection cannot pass: an
    // empty document counts 1 and selects 0 to 0.
    QCOMPARE(cursor.selectionEnd(), text->document()->characterCount() - 1);
    QVERIFY(window.isVisible());
}

void TestStepsWindow::matrixButtonOnlyWithAMatrix_data()
{
    QTest::addColumn<bool>("hasData");
    QTest::addColumn<bool>("available");

    // The second column is also the expected visibility, so a row without a record must carry
    // false there.
    QTest::newRow("no matrix record") << false << false;
    QTest::newRow("no Wronskian formed") << true << false;
    QTest::newRow("Wronskian formed") << true << true;
}

void TestStepsWindow::matrixButtonOnlyWithAMatrix()
{
    QFETCH(bool, hasData);
    QFETCH(bool, available);

    MatrixData data = twoByTwo();
    data.available = available;
    StepsWindow window(QLatin1Char('y'), QStringLiteral("step"), hasData ? &data : nullptr,
                       nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(button(window, QStringLiteral("Show &fundamental matrix"))->isVisible(), available);
    // With or without the matrix button the stretch keeps copy and OK at the right edge.
    QPushButton *copy = button(window, QStringLiteral("&Copy contents to clipboard"));
    QPushButton *ok = button(window, QStringLiteral("&OK"));
    // In the window's coordinates: OK sits in the dialog's button box, copy beside it.
    const QRect copyPlace(copy->mapTo(&window, QPoint(0, 0)), copy->size());
    const QRect okPlace(ok->mapTo(&window, QPoint(0, 0)), ok->size());
    // In a window 800 pixels wide, OK must end beyond 770 and copy must start beyond 400.
    QVERIFY(copyPlace.right() < okPlace.left());
    QVERIFY(okPlace.right() > window.width() - 30);
    QVERIFY(copyPlace.left() > window.width() / 2);
}

void TestStepsWindow::matrixButtonOpensTheMatrixWindow()
{
    const MatrixData data = twoByTwo();
    StepsWindow window(QLatin1Char('y'), QStringLiteral("step"), &data, nullptr);
    window.show();

    QString title;
    QWidget *matrixParent = nullptr;
    QStringList values;
    // Queued before the click, because the click returns only after the modal dialog has closed.
    // The timer fires in that dialog's event loop, copies what the checks need while its widgets
    // exist, and closes it. If no dialog opened, the title stays empty and the comparison below
    // fails.
    QTimer::singleShot(0, this, [&]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        title = modal->windowTitle();
        matrixParent = modal->parentWidget();
        for (QLineEdit *field : modal->findChildren<QLineEdit *>())
            values.append(field->text());
        modal->close();
    });
    QTest::mouseClick(button(window, QStringLiteral("Show &fundamental matrix")),
                      Qt::LeftButton);

    QCOMPARE(title, QStringLiteral("Fundamental matrix (2x2)"));
    QCOMPARE(matrixParent, &window);
    // Sorted as text, so the check does not depend on the order in which the fields were created.
    values.sort();
    // 0.0000004 is not 0: below six decimals a value keeps its significant digits.
    QCOMPARE(values, (QStringList{QStringLiteral("-2"), QStringLiteral("1.5"),
                                  QStringLiteral("3"), QStringLiteral("4e-7")}));
    QVERIFY(window.isVisible());
}

void TestStepsWindow::returnCloses()
{
    StepsWindow window(QLatin1Char('y'), QStringLiteral("step"), nullptr, nullptr);
    // Return in a QDialog goes to the default button, which windowFrame checks to be OK.
    const bool closedByReturn = returnClosesDialog(&window);
    QVERIFY(closedByReturn);
}

QTEST_MAIN(TestStepsWindow)
#include "tst_stepswindow.moc"
