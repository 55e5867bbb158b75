#include "app/language.h"
#include "app/mainwindow.h"
#include "app/sessionsettings.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char *argv[])
{
    // The resources are compiled into the executable; registering them first keeps them
    // available to everything the application object creates.
    Q_INIT_RESOURCE(resources);
    QApplication application(argc, argv);
    // QSettings files the window's geometry, its last equation and the recent problems under
    // these names.
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    QCoreApplication::setApplicationName(QStringLiteral("Tarnwick"));
    // Lets a Wayland compositor match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarnwick.Tarnwick"));
    {
        QSettings settings;
        installLanguage(startLanguage(storedLanguage(&settings)));
    }
    int exitCode = 0;
    {
        MainWindow window;
        window.show();
        exitCode = QApplication::exec();
    }
    Q_CLEANUP_RESOURCE(resources);
    return exitCode;
}
