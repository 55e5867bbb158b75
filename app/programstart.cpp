#include "app/programstart.h"

#include "app/language.h"
#include "app/sessionsettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSettings>

void prepareProgram()
{
    // QSettings files the window's geometry, its last equation and the recent problems under
    // these names.
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    QCoreApplication::setApplicationName(QStringLiteral("Tarnwick"));
    // Lets a Wayland compositor match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarnwick.Tarnwick"));
    QSettings settings;
    installLanguage(startLanguage(storedLanguage(&settings)));
}
