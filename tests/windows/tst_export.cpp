/*
 * Solves one initial value problem up front and then exports its report from a StepsWindow in two
 * ways, through the save dialog into a temporary folder and through the clipboard. The save test
 * is driven by a table whose rows give a filter index, a file name and a piece of content the
 * written file must contain. Each test function builds its own window around the one shared
 * report, so initTestCase has to succeed first.
 */
#include "windows/stepswindow.h"
#include "writers/steptext.h"

#include "equation/equation.h"
#include "report/submit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Save… in every format through the real file dialog, and Copy with both forms.
class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveWritesEachFormat_data();
    void saveWritesEachFormat();
    void copyPutsBothFormsOnTheClipboard();

private:
    // Filled by initTestCase. The windows receive its address, so it has to outlive them, which a
    // member does.
    Report report;
};

namespace {

// Searches by object name, not by caption; null when no child button bears the name.
QPushButton *button(QWidget &window, const char *name)
{
    return window.findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

void TestExport::initTestCase()
{
    SubmitInput input;
    input.leftField = QStringLiteral("y{2}+3y{1}+2y");
    // Each pair is a point and a value, in order of the derivative: y(0) = 1, then y'(0) = 0.
    input.conditions = {{0.0L, 1.0L}, {0.0L, 0.0L}};
    input.conditionsApplied = true;
    report = submit(input);
    QCOMPARE(report.kind, ResultKind::Solution);
}

void TestExport::saveWritesEachFormat_data()
{
    // An index into the dialog's own list of name filters, so the rows depend on the order of that
    // list.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("expected");
    // y'' + 3y' + 2y = 0, y(0) = 1, y'(0) = 0 is solved by -e^(-2x) + 2e^(-x): each text
    // format carries that result in its own notation, a PDF its signature.
    QTest::newRow("plain text") << 0 << "report.txt" << QByteArray("y = -e^(-2x) + 2e^(-x)");
    QTest::newRow("Markdown") << 1 << "report.md" << QByteArray("$$y = -e^{-2x} + 2e^{-x}$$");
    QTest::newRow("LaTeX") << 2 << "report.tex" << QByteArray("y = -e^{-2x} + 2e^{-x}");
    QTest::newRow("HTML") << 3 << "report.html"
                          << QByteArray("actual solution: y = -e<sup>-2x</sup>+2e<sup>-x</sup>");
    QTest::newRow("PDF") << 4 << "report.pdf" << QByteArray("%PDF");
}

void TestExport::saveWritesEachFormat()
{
    QFETCH(int, filter);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);

    // Declared before the window, which is given its address, so that it is destroyed after the
    // window.
    MatrixData matrix;
    StepsWindow window(QLatin1Char('y'), StepsWindow::reportHtml(stepTexts(report.steps)), &matrix, nullptr,
                       report.equation.get(), &report);
    window.show();
    bool answered = false;
    // The click below does not return while the modal dialog is open, so the answer is queued
    // beforehand and runs inside the dialog's event loop. Without a QFileDialog to answer, the
    // flag stays false and the test fails.
    QTimer::singleShot(0, &window, [&]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answered = true;
        dialog->selectNameFilter(dialog->nameFilters().value(filter));
        dialog->selectFile(path);
        // QFileDialog makes accept() protected, while QDialog has it public; the call is virtual
        // and still reaches the file dialog's version.
        static_cast<QDialog *>(dialog)->accept();
    });
    QTest::mouseClick(button(window, "saveReport"), Qt::LeftButton);
    QVERIFY(answered);

    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray content = file.readAll();
    QVERIFY2(content.contains(expected), content.left(400).constData());
}

void TestExport::copyPutsBothFormsOnTheClipboard()
{
    // Content left from earlier must not pass for the copied report.
    QApplication::clipboard()->clear();
    MatrixData matrix;
    StepsWindow window(QLatin1Char('y'), StepsWindow::reportHtml(stepTexts(report.steps)), &matrix, nullptr,
                       report.equation.get(), &report);
    window.show();
    QTest::mouseClick(button(window, "copyContents"), Qt::LeftButton);

    const QMimeData *data = QApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    QVERIFY(data->hasHtml());
    // Rich text may carry a raised exponent as a tag or as a style, so either form counts.
    QVERIFY2(data->html().contains(QLatin1String("e<sup>-2x</sup>"))
                 || data->html().contains(QLatin1String("vertical-align:super")),
             qPrintable(data->html().left(400)));
    const QStringList lines = data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line for each step and a last one for the solution.
    QCOMPARE(lines.size(), report.steps.size() + 1);
    QCOMPARE(lines.last(), QStringLiteral("y = -e^(-2x) + 2e^(-x)"));
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
