#pragma once

#include "equation/records.h"

#include <QDialog>
#include <QVector>

#include <memory>

class QLineEdit;

namespace Ui {
class ConditionsWindow;
}

// Edits the main window's initial conditions in place: OK, enabled while every field holds a
// number, saves every row; Cancel nothing.
class ConditionsWindow : public QDialog
{
    Q_OBJECT

public:
    ConditionsWindow(QChar letter, quint8 count, QVector<InitialCondition> *conditions,
                     QWidget *parent);
    ~ConditionsWindow() override;

private slots:
    void saveConditions();
    // Marks every field that holds no number and enables OK only when none does.
    void checkFields();

private:
    // Shows on the field whether it holds a number, and returns that.
    bool markField(QLineEdit *field);

    QVector<InitialCondition> *conditions;
    std::unique_ptr<Ui::ConditionsWindow> ui;
};
