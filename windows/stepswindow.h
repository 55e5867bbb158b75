#pragma once

#include "equation/records.h"
#include "solution/evaluation.h"

#include <QDialog>
#include <QString>
#include <QVector>

#include <memory>

class Equation;
struct Report;

namespace Ui {
class StepsWindow;
}

// The step-by-step report of the last submission, with copy and the fundamental matrix.
class StepsWindow : public QDialog
{
    Q_OBJECT

public:
    // The formats Save… writes, in the order of its file filters.
    enum class ReportFormat
    {
        PlainText,
        Markdown,
        Latex,
        Html,
        Pdf
    };

    // matrixData may be null: the window then offers no fundamental matrix. equation may be
    // null or unsolved: the window then offers no graph. report may be null: Save… and Print…
    // then write the steps as shown, and Copy gives their text. All are copied, not kept.
    StepsWindow(QChar letter, const QString &stepsHtml, const MatrixData *matrixData,
                QWidget *parent, const Equation *equation = nullptr,
                const Report *report = nullptr);
    ~StepsWindow() override;

    // Writes the report to fileName in the format; false when the file cannot be written.
    bool saveReport(const QString &fileName, ReportFormat format) const;
    // The report as plain text that keeps the mathematics, one step a line.
    QString plainReport() const;

    // The steps joined into one report, each followed by "<br>", with the comparison
    // signs " < " and " > " escaped so that they are shown rather than read as markup.
    static QString reportHtml(const QVector<QString> &steps);

private slots:
    int fundamentalMatrix_clicked();
    int showGraph_clicked();
    // Asks for a file and a format; returns the dialog's result.
    int saveReport_clicked();
    int printReport_clicked();
    // Puts the report on the clipboard as rich text and as plain text.
    void copyContents_clicked();

private:
    QChar letter;
    QString html;               // the steps as the window shows them
    QString plain;              // one step a line, the mathematics kept
    QString latex;              // a whole document; empty without a report
    QString markdown;           // the same in Markdown; empty without a report
    QVector<QVector<long double>> matrix;
    PlotData plot;
    std::unique_ptr<Ui::StepsWindow> ui;
};
