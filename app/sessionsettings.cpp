/*
 * Keeps the window's equation, the recent problem files and the language choice in QSettings, each
 * under a fixed key. The conditions go in as one flat list of exact number texts, so that they
 * come back without loss. The equation and the recent list are stored and read only when the
 * program has an organization name; without one their readers return empty results and their
 * writers do nothing. Renaming a key loses what users have stored under the old name.
 */
#include "app/sessionsettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

QString leftKey()
{
    return QStringLiteral("equation/left");
}

QString rightKey()
{
    return QStringLiteral("equation/right");
}

QString conditionsKey()
{
    return QStringLiteral("equation/conditions");
}

QString appliedKey()
{
    return QStringLiteral("equation/applied");
}

QString languageKey()
{
    return QStringLiteral("language");
}

QString recentKey()
{
    return QStringLiteral("recentProblems");
}

// The conditions as exact texts, point and value alternating; false for anything else.
bool readConditionTexts(const QStringList &texts, QVector<InitialCondition> *conditions)
{
    // Two texts make one condition: "0", "1", "0", "2" gives (0, 1) and (0, 2). With an odd count
    // the last point would have no value.
    if (texts.size() % 2 != 0)
        return false;
    QVector<InitialCondition> read;
    for (int i = 0; i < texts.size(); i += 2) {
        InitialCondition condition;
        if (!readExactNumber(texts.at(i), &condition.point)
            || !readExactNumber(texts.at(i + 1), &condition.value))
            return false;
        read.append(condition);
    }
    *conditions = read;
    return true;
}

} // namespace

bool hasSettingsName()
{
    return !QCoreApplication::organizationName().isEmpty();
}

ProblemData storedEquation(QSettings *settings)
{
    ProblemData problem;
    if (!hasSettingsName())
        return problem;
    problem.left = settings->value(leftKey()).toString();
    problem.right = settings->value(rightKey()).toString();
    // When the conditions cannot be read, applied stays false, since there are none left to apply.
    // A missing key gives an empty list, which counts as readable.
    if (readConditionTexts(settings->value(conditionsKey()).toStringList(), &problem.conditions))
        problem.applied = settings->value(appliedKey()).toBool();
    return problem;
}

void storeEquation(QSettings *settings, const ProblemData &problem)
{
    if (!hasSettingsName())
        return;
    QStringList texts;
    for (const InitialCondition &condition : problem.conditions)
        texts << exactNumberText(condition.point) << exactNumberText(condition.value);
    settings->setValue(leftKey(), problem.left);
    settings->setValue(rightKey(), problem.right);
    settings->setValue(conditionsKey(), texts);
    settings->setValue(appliedKey(), problem.applied);
}

QStringList storedRecentProblems(QSettings *settings)
{
    if (!hasSettingsName())
        return QStringList();
    QStringList paths = settings->value(recentKey()).toStringList();
    paths.removeAll(QString());
    return paths.mid(0, maximumRecentProblems);
}

void storeRecentProblems(QSettings *settings, const QStringList &paths)
{
    if (!hasSettingsName())
        return;
    settings->setValue(recentKey(), paths);
}

QStringList withRecentProblem(const QStringList &paths, const QString &path)
{
    // Compared as absolute paths: the dialog and the list may spell the same file differently.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The new path goes in as an absolute one, older entries stay as they were spelled. With ten
    // entries, a new path pushes out the last, while a path already listed just moves to the
    // front.
    QStringList result{absolute};
    for (const QString &entry : paths) {
        if (QFileInfo(entry).absoluteFilePath() != absolute)
            result.append(entry);
    }
    return result.mid(0, maximumRecentProblems);
}

QString storedLanguage(QSettings *settings)
{
    return settings->value(languageKey()).toString();
}

void storeLanguage(QSettings *settings, const QString &language)
{
    settings->setValue(languageKey(), language);
}
