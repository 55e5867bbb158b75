// Renders the four dialogs with the report of a solved third-order equation into PNG files,
// for the pictures in the documentation. Run by docs/window-screenshots.sh under a virtual
// display; it checks nothing and is not part of the test run.

#include "equation/equation.h"
#include "solution/submission.h"
#include "windows/aboutwindow.h"
#include "windows/conditionswindow.h"
#include "windows/matrixwindow.h"
#include "windows/stepswindow.h"
#include "writers/steptext.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

namespace {

// Shows the window long enough for its layout to settle, then saves what it draws.
bool saveWindow(QWidget *window, const QDir &folder, const QString &fileName)
{
    window->show();
    QApplication::processEvents();
    const QString path = folder.filePath(fileName);
    const bool saved = window->grab().save(path, "PNG");
    std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    window->close();
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const QChar letter = QLatin1Char('y');

    // Roots 1, 2 and 3: a full report with a 3 x 3 fundamental matrix.
    SubmitInput input;
    input.leftField = QStringLiteral("y{3}-6y{2}+11y{1}-6y");
    input.tag = QStringLiteral("dy[3]");
    input.conditionsApplied = true;
    input.conditions = {{0.0L, 1.0L}, {0.0L, 0.0L}, {0.0L, -2.5L}};
    const std::unique_ptr<Equation> equation = createEquation(input);
    MatrixData matrix;
    runSubmission(equation.get(), &matrix, [](const QString &, const QString &) { return true; });

    bool saved = true;
    StepsWindow steps(letter, StepsWindow::reportHtml(stepTexts(equation->steps)), &matrix, nullptr);
    saved &= saveWindow(&steps, folder, QStringLiteral("steps-window.png"));
    MatrixWindow matrixWindow(letter, &matrix.cells, nullptr);
    saved &= saveWindow(&matrixWindow, folder, QStringLiteral("matrix-window.png"));
    ConditionsWindow conditions(letter, 3, &input.conditions, nullptr);
    saved &= saveWindow(&conditions, folder, QStringLiteral("conditions-window.png"));
    AboutWindow about(nullptr);
    saved &= saveWindow(&about, folder, QStringLiteral("about-window.png"));
    return saved ? 0 : 1;
}
