#pragma once

#include "equation/records.h"
#include "solution/evaluation.h"

#include <QDialog>
#include <QString>
#include <QVector>

#include <memory>

class Equation;

namespace Ui {
class StepsWindow;
}

// The step-by-step report of the last submission, with copy and the fundamental matrix.
class StepsWindow : public QDialog
{
    Q_OBJECT

public:
    // matrixData may be null: the window then offers no fundamental matrix. equation may be
    // null or unsolved: the window then offers no graph. Both are copied, not kept.
    StepsWindow(QChar letter, const QString &stepsHtml, const MatrixData *matrixData,
                QWidget *parent, const Equation *equation = nullptr);
    ~StepsWindow() override;

    // The steps joined into one report, each followed by "<br>", with the comparison
    // signs " < " and " > " escaped so that they are shown rather than read as markup.
    static QString reportHtml(const QVector<QString> &steps);

private slots:
    int fundamentalMatrix_clicked();
    int showGraph_clicked();

private:
    QChar letter;
    QVector<QVector<long double>> matrix;
    PlotData plot;
    std::unique_ptr<Ui::StepsWindow> ui;
};
