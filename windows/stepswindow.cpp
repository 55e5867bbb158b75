#include "windows/stepswindow.h"

#include "windows/dialogbuttons.h"
#include "windows/graphwindow.h"
#include "windows/matrixwindow.h"
#include "windows/screenfit.h"

#include "ui_stepswindow.h"

#include <QPushButton>

StepsWindow::StepsWindow(QChar letter, const QString &stepsHtml, const MatrixData *matrixData,
                         QWidget *parent, const Equation *equation)
    : QDialog(parent, Qt::WindowMaximizeButtonHint), letter(letter),
      ui(std::make_unique<Ui::StepsWindow>())
{
    if (matrixData)
        matrix = matrixData->cells;
    if (equation)
        plot = plotData(*equation);

    ui->setupUi(this);
    resizeWithinScreen(this, size());
    ui->showMatrix->setIcon(programIcon(QStringLiteral("matrix")));
    ui->copyContents->setIcon(programIcon(QStringLiteral("copyclbd")));
    QPushButton *ok = dressButton(ui->buttonBox, QDialogButtonBox::Ok, tr("&OK"),
                                  QStringLiteral("ok"));
    ok->setDefault(true);
    // The extra line height keeps superscripts of one step clear of the subscripts of the
    // step above.
    ui->stepsText->setHtml(QStringLiteral("<div style=\"line-height:125%;\">") + stepsHtml
                           + QStringLiteral("</div>"));
    ui->showMatrix->setVisible(matrixData && matrixData->available);
    ui->showGraph->setVisible(!plot.curves.isEmpty());

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &StepsWindow::close);
    // Adjacent on purpose: the copy must see the selection made by the first slot.
    connect(ui->copyContents, &QPushButton::clicked, ui->stepsText, &QTextEdit::selectAll);
    connect(ui->copyContents, &QPushButton::clicked, ui->stepsText, &QTextEdit::copy);
    connect(ui->showMatrix, &QPushButton::clicked, this, &StepsWindow::fundamentalMatrix_clicked);
    connect(ui->showGraph, &QPushButton::clicked, this, &StepsWindow::showGraph_clicked);
}

StepsWindow::~StepsWindow() = default;

QString StepsWindow::reportHtml(const QVector<QString> &steps)
{
    QString report;
    for (QString step : steps) {
        // Only signs with blanks on both sides are comparisons; a bare "<" opens the
        // <sup> and <sub> tags the steps are written with.
        step.replace(QStringLiteral(" < "), QStringLiteral(" &lt; "));
        step.replace(QStringLiteral(" > "), QStringLiteral(" &gt; "));
        report += step + QStringLiteral("<br>");
    }
    return report;
}

int StepsWindow::fundamentalMatrix_clicked()
{
    MatrixWindow window(letter, &matrix, this);
    return window.exec();
}

int StepsWindow::showGraph_clicked()
{
    GraphWindow window(plot, this);
    return window.exec();
}
