#pragma once

#include <QMainWindow>

// The floor that the main window is measured against: a window of the same size with a menu
// bar, two line edits, a button and a rich-text pane, and nothing of the program in it.
class BareWindow : public QMainWindow
{
public:
    explicit BareWindow(QWidget *parent = nullptr);
};
