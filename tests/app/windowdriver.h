#pragma once

#include "app/mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

// The main window's widgets are private; tests reach them by their object names, which are the
// names of the Ui members.
template <typename T>
T *child(const QObject *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

// A shown and active main window, so that clicks move the keyboard focus as they do for a user
// (the left side saves its caret only when it loses the focus).
inline std::unique_ptr<MainWindow> openMainWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("main window did not become active");
    return window;
}

// Replaces the text of a field by typing, one key per character, as a user would: the first key
// overwrites the selected old text. Characters outside ASCII go in as plain key text.
inline void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    if (text.isEmpty() && !edit->text().isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar character : text) {
        if (character.unicode() < 128)
            QTest::keyClick(edit, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }
}

inline QPushButton *buttonWithText(const QWidget *dialog, const QString &text)
{
    const auto buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Answers the modal dialogs that a slot opens with exec(): a timer polls for the active modal
// widget and hands it to the answer. Whatever the answer leaves open is rejected, so a dialog
// the test did not expect is counted instead of blocking the test.
class ModalWatcher : public QObject
{
public:
    using Answer = std::function<void(QWidget *modal)>;

    explicit ModalWatcher(Answer answer = Answer()) : answer(std::move(answer))
    {
        connect(&timer, &QTimer::timeout, this, &ModalWatcher::poll);
        timer.start(10);
    }

    int count() const { return seen; }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == nullptr || answering)
            return;
        answering = true;
        ++seen;
        if (answer)
            answer(modal);
        if (modal->isVisible()) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        }
        answering = false;
    }

    Answer answer;
    QTimer timer;
    int seen = 0;
    bool answering = false;
};

// The point and value fields of the conditions dialog sit in columns 1 and 4 of its grid, one
// line per derivative order.
inline QLineEdit *conditionField(const QWidget *dialog, int row, int column)
{
    const auto *grid = dialog->findChild<QGridLayout *>();
    if (grid == nullptr)
        return nullptr;
    QLayoutItem *item = grid->itemAtPosition(row, column);
    return item != nullptr ? qobject_cast<QLineEdit *>(item->widget()) : nullptr;
}

// Types the given values into the value fields of the conditions dialog, from order 0 up, and
// confirms with OK. The points stay as the dialog offers them.
inline void confirmConditions(QWidget *dialog, const QStringList &values)
{
    for (int row = 0; row < values.size(); ++row) {
        if (QLineEdit *field = conditionField(dialog, row, 4))
            typeInto(field, values.at(row));
    }
    if (QPushButton *ok = buttonWithText(dialog, QStringLiteral("&OK")))
        ok->click();
}

// The report of the steps window as plain text, one step per line.
inline QString stepsText(const QWidget *dialog)
{
    const auto *pane = dialog->findChild<QTextEdit *>();
    return pane != nullptr ? pane->toPlainText() : QString();
}

// Saves a picture of the widget when TARNWICK_SCREENSHOTS names a directory; the screenshots
// of the documentation are taken this way.
inline void saveScreenshot(QWidget *widget, const QString &fileName)
{
    const QString directory = qEnvironmentVariable("TARNWICK_SCREENSHOTS");
    if (directory.isEmpty())
        return;
    QApplication::processEvents();
    if (!widget->grab().save(QDir(directory).filePath(fileName)))
        qWarning("could not save the screenshot");
}
