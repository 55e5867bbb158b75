#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AboutWindow;
}

// The About dialog with the pages embedded in the program.
class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent);
    ~AboutWindow() override;

    // The page ":/html/" + name + ".html" as text; empty when it cannot be opened.
    static QString loadPage(const QString &name);

private:
    std::unique_ptr<Ui::AboutWindow> ui;
};
