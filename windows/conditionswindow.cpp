#include "windows/conditionswindow.h"

#include "solution/numbertext.h"
#include "windows/ui_conditionswindow.h"

ConditionsWindow::ConditionsWindow(QChar letter, quint8 count,
                                   QVector<InitialCondition> *conditions, QWidget *parent)
    : QDialog(parent), conditions(conditions), ui(std::make_unique<Ui::ConditionsWindow>())
{
    const int height = 25 * count + 65;
    setMinimumSize(180, height);
    resize(220, height);
    setWindowTitle(QStringLiteral("Initial conditions"));

    ui->setupUi(this, count);
    const int saved = conditions ? conditions->size() : 0;
    for (int i = 0; i < count; ++i) {
        const ConditionRow &row = ui->rows.at(i);
        const QString mark = derivativeMark(static_cast<quint8>(i));
        // From the fourth derivative on the mark is a superscript, which only rich text shows.
        row.label->setTextFormat(mark.contains(QLatin1Char('<')) ? Qt::RichText
                                                                  : Qt::PlainText);
        row.label->setText(QString(letter) + mark + QStringLiteral(" ("));
        // A row the list does not reach yet starts like a fresh one instead of reading
        // past the end of the list.
        if (i < saved) {
            row.pointEdit->setText(numberText(conditions->at(i).point, false));
            row.valueEdit->setText(numberText(conditions->at(i).value, false));
        } else {
            row.pointEdit->setText(QStringLiteral("0"));
        }
    }

    // Adjacent on purpose: OK must save before accept ends exec() and the caller reads the
    // list. Accepted tells the caller that the list was written.
    connect(ui->okButton, &QPushButton::clicked, this, &ConditionsWindow::saveConditions);
    connect(ui->okButton, &QPushButton::clicked, this, &ConditionsWindow::accept);
    connect(ui->cancelButton, &QPushButton::clicked, this, &ConditionsWindow::close);
}

ConditionsWindow::~ConditionsWindow() = default;

void ConditionsWindow::saveConditions()
{
    if (!conditions)
        return;
    // The caller reads one condition per derivative order; a list of another length
    // (empty, or left from an equation of another order) is fitted to the rows first, so
    // that no row writes past its end.
    conditions->resize(ui->rows.size());
    for (int i = 0; i < ui->rows.size(); ++i) {
        // QString::toDouble always reads the C locale, so "1,5" fails and gives 0 like any
        // other text that is not a number.
        (*conditions)[i].point = ui->rows.at(i).pointEdit->text().toDouble();
        (*conditions)[i].value = ui->rows.at(i).valueEdit->text().toDouble();
    }
}
