#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AboutWindow;
}

// The About dialog: the program's name, version and licence, its description and the Qt it
// runs on.
class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent);
    ~AboutWindow() override;

    // The page ":/html/" + name + ".html" as text; empty when it cannot be opened.
    static QString loadPage(const QString &name);
    // The name, the version of this build and the licence, as rich text.
    static QString titleText();
    // The version of Qt the program runs on, and the one it was built with when they differ.
    static QString frameworkText();

private:
    std::unique_ptr<Ui::AboutWindow> ui;
};
