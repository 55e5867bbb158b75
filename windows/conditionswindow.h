#pragma once

#include "equation/records.h"

#include <QDialog>
#include <QVector>

#include <memory>

namespace Ui {
class ConditionsWindow;
}

// Edits the main window's initial conditions in place: OK saves every row, Cancel nothing.
class ConditionsWindow : public QDialog
{
    Q_OBJECT

public:
    ConditionsWindow(QChar letter, quint8 count, QVector<InitialCondition> *conditions,
                     QWidget *parent);
    ~ConditionsWindow() override;

private slots:
    void saveConditions();

private:
    QVector<InitialCondition> *conditions;
    std::unique_ptr<Ui::ConditionsWindow> ui;
};
