#pragma once

#include <QMainWindow>

// TODO: placeholder until the main window lands.
class MainWindow : public QMainWindow
{
public:
    explicit MainWindow(QWidget *parent = nullptr) : QMainWindow(parent) {}
};
