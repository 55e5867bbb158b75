#include "app/mainwindow.h"
#include "app/programstart.h"
#include "bench/firstpaint.h"

#include <QApplication>

// The program's own start, up to the first paint of its window, and then the exit: what a user
// waits for between launching it and seeing it. Only main()'s event loop is left out.
int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(resources);
    QApplication application(argc, argv);
    prepareProgram();
    MainWindow window;
    return showUntilFirstPaint(&window) ? 0 : 1;
}
