#pragma once

#include "equation/records.h"

#include <QDialog>

#include <memory>

namespace Ui {
class StepsWindow;
}

// The step-by-step report of the last submission, with copy and the fundamental matrix.
class StepsWindow : public QDialog
{
    Q_OBJECT

public:
    StepsWindow(QChar letter, const QString &stepsHtml, const MatrixData *matrixData,
                QWidget *parent);
    ~StepsWindow() override;

private slots:
    int fundamentalMatrix_clicked();

private:
    QChar letter;
    QVector<QVector<long double>> matrix;
    std::unique_ptr<Ui::StepsWindow> ui;
};
