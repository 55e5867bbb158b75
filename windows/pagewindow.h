#pragma once

#include <QDialog>

class QString;

// A dialog that shows one of the pages embedded in the program, with an OK button.
class PageWindow : public QDialog
{
public:
    // Shows the page ":/html/" + name + ".html"; an empty pane when it cannot be opened.
    PageWindow(const QString &title, const QString &name, QWidget *parent);
};
