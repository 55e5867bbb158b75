#pragma once

#include "equation/records.h"

#include <QDialog>
#include <QVector>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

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
    // One line of the dialog: the condition on the derivative whose order is the row's index.
    struct ConditionRow
    {
        QLabel *label = nullptr;
        QLineEdit *pointEdit = nullptr;
        QLineEdit *valueEdit = nullptr;
    };

    // Adds count empty rows to the grid, y'' ( [point] ) = [value] each.
    void addRows(int count);
    // Shows on the field whether it holds a number, and returns that.
    bool markField(QLineEdit *field);

    QVector<InitialCondition> *conditions;
    QVector<ConditionRow> rows;
    QPushButton *okButton = nullptr;
    // Why the first refused field holds no number; hidden while none is refused.
    QLabel *reason = nullptr;
    std::unique_ptr<Ui::ConditionsWindow> ui;
};
