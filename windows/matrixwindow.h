#pragma once

#include <QDialog>
#include <QVector>

#include <memory>

namespace Ui {
class MatrixWindow;
}

// The fundamental matrix of the solved equation, one labelled read-only value per cell.
class MatrixWindow : public QDialog
{
    Q_OBJECT

public:
    MatrixWindow(QChar letter, const QVector<QVector<long double>> *cells, QWidget *parent);
    ~MatrixWindow() override;

private:
    std::unique_ptr<Ui::MatrixWindow> ui;
};
