#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Runs the dialog modally, presses Return where the user's key would go (the focused field
// passes it on to the dialog) and tells whether that closed it. A dialog that stays open is
// closed afterwards, so exec() never waits for a key that did not come.
inline bool returnClosesDialog(QDialog *dialog)
{
    bool closedByReturn = false;
    QTimer::singleShot(0, dialog, [&closedByReturn]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        QWidget *target = modal->focusWidget() ? modal->focusWidget() : modal;
        QTest::keyClick(target, Qt::Key_Return);
        closedByReturn = !modal->isVisible();
        if (!closedByReturn)
            modal->close();
    });
    dialog->exec();
    return closedByReturn;
}
