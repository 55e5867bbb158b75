/*
 * Gives four dialogs bodies that link but build no widgets: constructors pass the parent to
 * QDialog and at most store arguments, and the other methods return zero, an empty string or
 * nothing.
 */
#include "windows/aboutwindow.h"
#include "windows/conditionswindow.h"
#include "windows/matrixwindow.h"
#include "windows/stepswindow.h"

// TODO: stubs until the dialogs land; each moves to its own file.
namespace Ui {
class StepsWindow {};
class MatrixWindow {};
class ConditionsWindow {};
class AboutWindow {};
}

StepsWindow::StepsWindow(QChar letter, const QString &, const MatrixData *matrixData, QWidget *parent)
    : QDialog(parent), letter(letter), matrix(matrixData->cells) {}
// Defaulted here, where Ui::StepsWindow is a complete type: the header only declares it, and
// unique_ptr cannot delete an incomplete type.
StepsWindow::~StepsWindow() = default;
int StepsWindow::fundamentalMatrix_clicked() { return 0; }
MatrixWindow::MatrixWindow(QChar, const QVector<QVector<long double>> *, QWidget *parent) : QDialog(parent) {}
MatrixWindow::~MatrixWindow() = default;
ConditionsWindow::ConditionsWindow(QChar, quint8, QVector<InitialCondition> *conditions, QWidget *parent)
    : QDialog(parent), conditions(conditions) {}
ConditionsWindow::~ConditionsWindow() = default;
void ConditionsWindow::saveConditions() {}
AboutWindow::AboutWindow(QWidget *parent) : QDialog(parent) {}
AboutWindow::~AboutWindow() = default;
QString AboutWindow::loadPage(const QString &) { return QString(); }
