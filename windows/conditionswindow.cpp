#include "windows/conditionswindow.h"

#include "equation/numbertext.h"
#include "windows/dialogbuttons.h"
#include "windows/screenfit.h"

#include "ui_conditionswindow.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>

namespace {

// A number as the user writes it: an optional minus, digits with an optional decimal point
// (digits on at least one side of it), and an optional exponent. A decimal comma, a fraction
// or a blank is refused rather than read as something else.
bool looksLikeNumber(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^-?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    return pattern.match(text).hasMatch();
}

bool readNumber(const QString &text, long double *number)
{
    if (!looksLikeNumber(text))
        return false;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // 1e999 matches the pattern but is no number a condition can hold.
    if (!ok || !std::isfinite(value))
        return false;
    *number = value;
    return true;
}

// What is wrong with a text that is not a number, for the line under the fields; empty when
// it is one or when it is empty, since an empty field only waits to be filled.
QString numberProblem(const QString &text)
{
    long double number = 0.0L;
    if (text.isEmpty() || readNumber(text, &number))
        return QString();
    if (text.contains(QLatin1Char(','))) {
        QString withPoint = text;
        withPoint.replace(QLatin1Char(','), QLatin1Char('.'));
        return ConditionsWindow::tr("write decimals with a point, as in %1").arg(withPoint);
    }
    if (looksLikeNumber(text))
        return ConditionsWindow::tr("too large for a number");
    return ConditionsWindow::tr("not a number; write one such as 2, -0.5 or 1.5e-3");
}

} // namespace

ConditionsWindow::ConditionsWindow(QChar letter, quint8 count,
                                   QVector<InitialCondition> *conditions, QWidget *parent)
    : QDialog(parent), conditions(conditions), ui(std::make_unique<Ui::ConditionsWindow>())
{
    const int height = 25 * count + 65;
    setMinimumSize(180, height);
    resize(220, height);

    ui->setupUi(this);
    removeMaximizeButton(this);
    dressButton(ui->buttonBox, QDialogButtonBox::Cancel, tr("&Cancel"),
                QStringLiteral("cancel"));
    okButton = dressButton(ui->buttonBox, QDialogButtonBox::Ok, tr("&OK"), QStringLiteral("ok"));
    okButton->setDefault(true);
    addRows(count);
    // Under the fields, so that a refused entry is explained where the user looks, not only in
    // a tooltip. Rich text for the marks from the fourth derivative on.
    reason = new QLabel(this);
    reason->setObjectName(QStringLiteral("reason"));
    reason->setTextFormat(Qt::RichText);
    reason->setWordWrap(true);
    reason->hide();
    ui->verticalLayout->insertWidget(1, reason);
    const int saved = conditions ? conditions->size() : 0;
    for (int i = 0; i < count; ++i) {
        const ConditionRow &row = rows.at(i);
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

    for (const ConditionRow &row : qAsConst(rows)) {
        connect(row.pointEdit, &QLineEdit::textChanged, this, &ConditionsWindow::checkFields);
        connect(row.valueEdit, &QLineEdit::textChanged, this, &ConditionsWindow::checkFields);
    }
    checkFields();

    // Adjacent on purpose: OK must save before accept ends exec() and the caller reads the
    // list. Accepted tells the caller that the list was written.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &ConditionsWindow::saveConditions);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &ConditionsWindow::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &ConditionsWindow::reject);
}

ConditionsWindow::~ConditionsWindow() = default;

void ConditionsWindow::addRows(int count)
{
    rows.reserve(count);
    for (int r = 0; r < count; ++r) {
        ConditionRow row;
        row.label = new QLabel(this);
        row.pointEdit = new QLineEdit(this);
        row.valueEdit = new QLineEdit(this);
        // Each row is given 25 pixels, field and gap together; the window's height is counted
        // from that, and a spacing on top would squeeze the rows below it.
        ui->grid->setRowMinimumHeight(r, 25);
        ui->grid->addWidget(row.label, r, 0);
        ui->grid->addWidget(row.pointEdit, r, 1);
        ui->grid->addWidget(new QLabel(QStringLiteral(") ="), this), r, 2);
        ui->grid->addItem(new QSpacerItem(50, 1, QSizePolicy::Minimum, QSizePolicy::Minimum), r,
                          3);
        ui->grid->addWidget(row.valueEdit, r, 4);
        rows.append(row);
    }
    // The form made the buttons first; Tab goes through the fields before them, and the
    // dialog opens in the first field, as it did when the rows came first.
    QWidget *previous = nullptr;
    for (const ConditionRow &row : qAsConst(rows)) {
        for (QWidget *field : {static_cast<QWidget *>(row.pointEdit),
                               static_cast<QWidget *>(row.valueEdit)}) {
            if (previous)
                setTabOrder(previous, field);
            previous = field;
        }
    }
    if (previous)
        setTabOrder(previous, ui->buttonBox);
    if (!rows.isEmpty())
        rows.constFirst().pointEdit->setFocus();
}

bool ConditionsWindow::markField(QLineEdit *field)
{
    long double number = 0.0L;
    const bool valid = readNumber(field->text(), &number);
    // The pink goes with dark text, as a dark palette's light text would be unreadable on it.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, valid ? QWidget::palette().color(QPalette::Base)
                                           : QColor(255, 208, 208));
    palette.setColor(QPalette::Text, valid ? QWidget::palette().color(QPalette::Text)
                                           : QColor(0, 0, 0));
    field->setPalette(palette);
    field->setToolTip(valid ? QString()
                            : tr("a number, e.g. 2, -0.5 or 1.5e-3 (decimal point, no comma "
                                 "or fraction)"));
    return valid;
}

void ConditionsWindow::checkFields()
{
    bool allValid = true;
    QString firstProblem;
    for (const ConditionRow &row : qAsConst(rows)) {
        // Both fields of every row are marked, so each shows its own verdict.
        allValid = markField(row.pointEdit) && allValid;
        allValid = markField(row.valueEdit) && allValid;
        if (!firstProblem.isEmpty())
            continue;
        const QString name = row.label->text().chopped(2);
        const QString shown =
            row.label->textFormat() == Qt::RichText ? name : name.toHtmlEscaped();
        if (const QString problem = numberProblem(row.pointEdit->text()); !problem.isEmpty())
            firstProblem = tr("the point of %1: %2").arg(shown, problem.toHtmlEscaped());
        else if (const QString problem = numberProblem(row.valueEdit->text()); !problem.isEmpty())
            firstProblem = tr("the value of %1: %2").arg(shown, problem.toHtmlEscaped());
    }
    reason->setText(firstProblem);
    reason->setVisible(!firstProblem.isEmpty());
    okButton->setEnabled(allValid);
}

void ConditionsWindow::saveConditions()
{
    if (!conditions)
        return;
    // OK is disabled while a field holds no number; nothing is stored that was not typed.
    QVector<InitialCondition> read(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const ConditionRow &row = rows.at(i);
        if (!readNumber(row.pointEdit->text(), &read[i].point)
            || !readNumber(row.valueEdit->text(), &read[i].value))
            return;
    }
    *conditions = read;
}
