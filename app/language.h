#pragma once

#include <QString>

// The language code the windows start in: the stored choice when there is one ("en" or "de"),
// otherwise the first language of the system's user interface that the program has, otherwise
// English.
QString startLanguage(const QString &stored);

// Replaces the program's translators by those of language ("en" or "de") and returns whether
// the language's own translation was found; English needs none. Every widget then receives a
// language change event. Needs the application object.
bool installLanguage(const QString &language);

// The language installed by installLanguage: "de" or "en".
QString installedLanguage();
