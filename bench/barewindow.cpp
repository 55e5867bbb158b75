#include "bench/barewindow.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

BareWindow::BareWindow(QWidget *parent) : QMainWindow(parent)
{
    // The size the main window's form gives it, which is also the size it shows at: a pane of
    // another size would fill a different area and paint a different cost.
    resize(800, 400);
    setWindowTitle(QStringLiteral("Bare window"));

    // The same menus as the main window, so that the menu bar costs the same on both sides.
    QMenu *fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->addAction(QStringLiteral("&Exit"));
    QMenu *helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    helpMenu->addAction(QStringLiteral("&License"));
    helpMenu->addAction(QStringLiteral("&About"));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *inputRow = new QHBoxLayout;
    inputRow->addWidget(new QLineEdit(central));
    inputRow->addWidget(new QLineEdit(central));
    layout->addLayout(inputRow);
    layout->addWidget(new QPushButton(QStringLiteral("&Submit"), central));
    auto *pane = new QTextEdit(central);
    pane->setReadOnly(true);
    pane->setHtml(QStringLiteral("<b>rich</b> text"));
    layout->addWidget(pane);
    setCentralWidget(central);
}
