#include "bench/barewindow.h"
#include "bench/firstpaint.h"

#include <QApplication>

// The floor of a window process: a Qt Widgets program, linked against QtWidgets alone, that
// shows a bare window of the main window's kind until its first paint and exits.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    BareWindow window;
    return showUntilFirstPaint(&window) ? 0 : 1;
}
