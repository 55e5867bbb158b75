#include "windows/matrixwindow.h"

#include "equation/numbertext.h"
#include "windows/dialogbuttons.h"
#include "windows/screenfit.h"

#include "ui_matrixwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// One cell of the matrix: the name of the derivative and its value.
struct MatrixCell
{
    QLabel *name = nullptr;
    QLineEdit *value = nullptr;
};

// Row numbers reach derivativeMark as 8-bit numbers; a larger matrix would
// label its cells wrongly, and no equation the program solves comes near it.
constexpr int maximumOrder = 255;

// The field wide enough for its whole text in its own font, so that the grid never squeezes a
// value to its last digits: a matrix wider than the window scrolls instead.
void fitToText(QLineEdit *field)
{
    const QFontMetrics metrics(field->font());
    // The blank a line edit keeps on each side of its text, and a pixel for the cursor.
    const int textMargins = 2 * 2 + 1;
    const QSize contents(metrics.horizontalAdvance(field->text()) + textMargins,
                         metrics.height());
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const int width =
        field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, field).width();
    field->setMinimumWidth(width);
}

QLineEdit *valueField(const QVector<long double> &row, int column, QWidget *parent)
{
    QLineEdit *field = new QLineEdit(parent);
    // A short row leaves its missing cells blank instead of reading past its end.
    if (column < row.size())
        field->setText(numberText(row.at(column), false));
    // Read-only rather than disabled: the user may still select and copy a value.
    field->setReadOnly(true);
    // The text starts at its sign, should the field ever be narrower than the text after all.
    field->setCursorPosition(0);
    field->setToolTip(field->text());
    fitToText(field);
    return field;
}

} // namespace

MatrixWindow::MatrixWindow(QChar letter, const QVector<QVector<long double>> *cells,
                           QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::MatrixWindow>())
{
    const int n = cells ? std::min(static_cast<int>(cells->size()), maximumOrder) : 0;

    // Computed in int: the window grows by one column pair and one grid row per order, and
    // 8-bit arithmetic would wrap from order 6 on.
    ui->setupUi(this);
    removeMaximizeButton(this);
    resizeWithinScreen(this, QSize(200 + 50 * n, 70 + 25 * n));
    setWindowTitle(tr("Fundamental matrix (%1x%1)").arg(n));
    dressButton(ui->buttonBox, QDialogButtonBox::Ok, tr("&OK"), QStringLiteral("ok"));

    QVector<QVector<MatrixCell>> table(n);
    for (int r = 0; r < n; ++r) {
        const QVector<long double> &row = cells->at(r);
        for (int j = 1; j <= n; ++j) {
            MatrixCell cell;
            cell.name = new QLabel(QString(letter) + QStringLiteral("<sub>%1</sub>").arg(j)
                                       + derivativeMark(static_cast<quint8>(r))
                                       + QStringLiteral(":"),
                                   this);
            cell.name->setTextFormat(Qt::RichText);
            cell.value = valueField(row, j - 1, this);
            table[r].append(cell);
        }
    }

    for (int r = 0; r < n; ++r) {
        ui->grid->setRowMinimumHeight(r, 25);
        for (int c = 0; c < n; ++c) {
            ui->grid->addWidget(table[r][c].name, r, 2 * c);
            ui->grid->addWidget(table[r][c].value, r, 2 * c + 1);
        }
    }

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &MatrixWindow::close);
}

MatrixWindow::~MatrixWindow() = default;
