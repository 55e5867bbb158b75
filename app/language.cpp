#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace {

// Object names of the translators installed here, so that a later choice finds and replaces
// them; the application object owns them.
const char *const programTranslatorName = "tarnwickTranslator";
const char *const qtTranslatorName = "tarnwickQtTranslator";
const char *const languageProperty = "language";

bool isKnown(const QString &language)
{
    return language == QLatin1String("en") || language == QLatin1String("de");
}

void removeTranslators()
{
    QCoreApplication *application = QCoreApplication::instance();
    const auto old =
        application->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
    for (QTranslator *translator : old) {
        if (translator->objectName() != QLatin1String(programTranslatorName)
            && translator->objectName() != QLatin1String(qtTranslatorName))
            continue;
        QCoreApplication::removeTranslator(translator);
        // Nameless, it is not found again before it is deleted.
        translator->setObjectName(QString());
        translator->deleteLater();
    }
}

QString qtTranslationsFolder()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace

QString startLanguage(const QString &stored)
{
    if (isKnown(stored))
        return stored;
    const QStringList languages = QLocale::system().uiLanguages();
    for (const QString &language : languages) {
        const QString code = language.left(2).toLower();
        if (isKnown(code))
            return code;
    }
    return QStringLiteral("en");
}

bool installLanguage(const QString &language)
{
    // Outside any namespace, as Qt requires: the translations live in the widgets library.
    Q_INIT_RESOURCE(translations);
    removeTranslators();
    if (!isKnown(language) || language == QLatin1String("en"))
        return language == QLatin1String("en");
    QCoreApplication *application = QCoreApplication::instance();
    auto *program = new QTranslator(application);
    program->setObjectName(QString::fromLatin1(programTranslatorName));
    program->setProperty(languageProperty, language);
    if (!program->load(QStringLiteral(":/translations/tarnwick_") + language)) {
        program->deleteLater();
        return false;
    }
    QCoreApplication::installTranslator(program);
    // Qt's own texts, those of the file dialogs among them, where the system has them.
    auto *qt = new QTranslator(application);
    qt->setObjectName(QString::fromLatin1(qtTranslatorName));
    if (qt->load(QStringLiteral("qtbase_") + language, qtTranslationsFolder()))
        QCoreApplication::installTranslator(qt);
    else
        qt->deleteLater();
    return true;
}

QString installedLanguage()
{
    const auto *program = QCoreApplication::instance()->findChild<QTranslator *>(
        QString::fromLatin1(programTranslatorName), Qt::FindDirectChildrenOnly);
    return program ? program->property(languageProperty).toString() : QStringLiteral("en");
}
