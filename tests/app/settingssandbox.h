#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// Points every default QSettings of the test program at a temporary directory, so that the
// windows the tests open never read or write the user's own settings. Construct it after the
// application object and before the first window: a test class member is.
class SettingsSandbox
{
public:
    SettingsSandbox()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick"));
        QCoreApplication::setApplicationName(QStringLiteral("Tarnwick"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, directory.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope,
                           directory.path() + QStringLiteral("/system"));
    }

    // Forgets everything stored, as before a first start.
    void clear() { QSettings().clear(); }

private:
    QTemporaryDir directory;
};
