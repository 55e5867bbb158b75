#include "app/mainwindow.h"
#include "app/programstart.h"
#include "app/termination.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The resources are compiled into the executable; registering them first keeps them
    // available to everything the application object creates.
    Q_INIT_RESOURCE(resources);
    QApplication application(argc, argv);
    prepareProgram();
    quitOnTermination();
    int exitCode = 0;
    {
        MainWindow window;
        window.show();
        exitCode = QApplication::exec();
    }
    Q_CLEANUP_RESOURCE(resources);
    return exitCode;
}
