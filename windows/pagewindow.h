#pragma once

#include <QDialog>

#include <memory>

class QString;

namespace Ui {
class PageWindow;
}

// A dialog that shows one of the pages embedded in the program, with an OK button.
class PageWindow : public QDialog
{
    Q_OBJECT

public:
    // Shows the page ":/html/" + name + ".html"; an empty pane when it cannot be opened.
    PageWindow(const QString &title, const QString &name, QWidget *parent);
    ~PageWindow() override;

private:
    std::unique_ptr<Ui::PageWindow> ui;
};
