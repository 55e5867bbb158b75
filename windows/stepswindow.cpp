/*
 * Shows the step-by-step solution in a dialog and lets the user copy, save or print it, or open
 * the matrix and graph windows on its data. The constructor builds the plain, LaTeX and Markdown
 * texts once and keeps the matrix and plot data, so the button handlers work from the window's own
 * members, not from the pointers passed in. Saving writes one of those texts or the HTML, while
 * PDF output, printing and the rich half of a copy come from the text pane.
 */
#include "windows/stepswindow.h"

#include "windows/dialogbuttons.h"
#include "windows/graphwindow.h"
#include "windows/matrixwindow.h"
#include "windows/screenfit.h"

#include "report/report.h"
#include "writers/documentwriter.h"
#include "writers/textwriter.h"

#include "ui_stepswindow.h"

#include <QClipboard>
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QTextDocument>

#include <algorithm>

StepsWindow::StepsWindow(QChar letter, const QString &stepsHtml, const MatrixData *matrixData,
                         QWidget *parent, const Equation *equation, const Report *report)
    : QDialog(parent, Qt::WindowMaximizeButtonHint), letter(letter), html(stepsHtml),
      ui(std::make_unique<Ui::StepsWindow>())
{
    // Without a report, latex and markdown stay empty, and saveReport relies on that. With one,
    // plain holds at least the final newline, so an empty plain further down means that no report
    // was given.
    if (report) {
        plain = textLines(*report).join(QLatin1Char('\n')) + QLatin1Char('\n');
        latex = latexDocument({latexSection(*report)});
        markdown = markdownDocument({markdownSection(*report)});
    }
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
    // A button is hidden when its window would have nothing to show: no matrix marked available,
    // or a plot without curves.
    ui->showMatrix->setVisible(matrixData && matrixData->available);
    ui->showGraph->setVisible(!plot.curves.isEmpty());

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &StepsWindow::close);
    // The fallback reads the pane, so it has to come after setHtml has filled it.
    if (plain.isEmpty())
        plain = ui->stepsText->toPlainText();
    connect(ui->copyContents, &QPushButton::clicked, this, &StepsWindow::copyContents_clicked);
    connect(ui->saveReport, &QPushButton::clicked, this, &StepsWindow::saveReport_clicked);
    connect(ui->printReport, &QPushButton::clicked, this, &StepsWindow::printReport_clicked);
    connect(ui->showMatrix, &QPushButton::clicked, this, &StepsWindow::fundamentalMatrix_clicked);
    connect(ui->showGraph, &QPushButton::clicked, this, &StepsWindow::showGraph_clicked);
}

StepsWindow::~StepsWindow() = default;

QString StepsWindow::reportHtml(const QVector<QString> &steps)
{
    QString report;
    // Each step is a copy, so the replacements leave the caller's list alone. For example, "a < b"
    // becomes "a &lt; b", while "a<b" stays as written.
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
    // The window gets a pointer to the member, which stays valid because exec returns only once
    // the window has closed.
    MatrixWindow window(letter, &matrix, this);
    return window.exec();
}

int StepsWindow::showGraph_clicked()
{
    GraphWindow window(plot, this);
    return window.exec();
}

QString StepsWindow::plainReport() const
{
    return plain;
}

bool StepsWindow::saveReport(const QString &fileName, ReportFormat format) const
{
    // QPdfWriter writes to fileName itself, so this format leaves before the text and QSaveFile
    // steps. The page is laid out in a separate document made from the pane's HTML.
    if (format == ReportFormat::Pdf) {
        QPdfWriter writer(fileName);
        writer.setTitle(tr("Step-by-step solution"));
        QTextDocument document;
        document.setHtml(ui->stepsText->toHtml());
        document.print(&writer);
        return QFileInfo(fileName).size() > 0;
    }
    QString text;
    switch (format) {
    case ReportFormat::PlainText:
        text = plain;
        break;
    case ReportFormat::Markdown:
        text = markdown.isEmpty() ? plain : markdown;
        break;
    case ReportFormat::Latex:
        text = latex;
        break;
    case ReportFormat::Html:
        text = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>")
               + tr("Step-by-step solution") + QStringLiteral("</title></head><body>\n") + html
               + QStringLiteral("\n</body></html>\n");
        break;
    // Not reached, since PDF has returned above; the case keeps the switch complete.
    case ReportFormat::Pdf:
        break;
    }
    // Without a report there is no LaTeX to write.
    if (text.isEmpty())
        return false;
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // save leaves an existing report as it was. commit also returns false after a failed write,
    // which is why write's own result is not tested.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

int StepsWindow::saveReport_clicked()
{
    // The position in this list selects both the suffix and, through a cast, the ReportFormat, so
    // filters, suffixes and the enumerators must keep the same order.
    const QStringList filters{tr("Plain text (*.txt)"), tr("Markdown (*.md)"),
                              tr("LaTeX (*.tex)"), tr("HTML (*.html)"), tr("PDF (*.pdf)")};
    const QStringList suffixes{QStringLiteral("txt"), QStringLiteral("md"), QStringLiteral("tex"),
                               QStringLiteral("html"), QStringLiteral("pdf")};
    QFileDialog dialog(this, tr("Save the report"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // filterSelected comes only when the user picks a filter, so the suffix of the first one is
    // set by hand.
    dialog.setDefaultSuffix(suffixes.first());
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filters, &suffixes](const QString &filter) {
        dialog.setDefaultSuffix(suffixes.value(filters.indexOf(filter)));
    });
    const int result = dialog.exec();
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result;
    // An unlisted filter gives -1, which is raised to 0, the plain text entry.
    const int index = std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())));
    if (!saveReport(dialog.selectedFiles().first(), static_cast<ReportFormat>(index)))
        QMessageBox::warning(this, tr("Save the report"),
                             tr("The report could not be written to %1.")
                                 .arg(QDir::toNativeSeparators(dialog.selectedFiles().first())));
    return result;
}

int StepsWindow::printReport_clicked()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    const int result = dialog.exec();
    // The dialog stores the user's choices in printer, so the same object must go to print; a
    // cancelled dialog prints nothing.
    if (result == QDialog::Accepted)
        ui->stepsText->document()->print(&printer);
    return result;
}

void StepsWindow::copyContents_clicked()
{
    // The selection shows what went to the clipboard.
    ui->stepsText->selectAll();
    // Both forms are offered, so a rich text editor can take the HTML and a plain one the text.
    // The clipboard takes ownership of data, so it is not deleted here.
    auto *data = new QMimeData;
    data->setHtml(ui->stepsText->toHtml());
    data->setText(plain);
    QGuiApplication::clipboard()->setMimeData(data);
}
