#include "app/fitwidth.h"

#include <QFontMetrics>
#include <QLineEdit>

void fitWidthToText(QLineEdit *lineEdit)
{
    // The 10 pixels leave room for the frame and the text margins of the line edit. A fixed
    // width would make a long list of conditions push the window past a small screen.
    const QFontMetrics metrics(lineEdit->font());
    lineEdit->setMaximumWidth(metrics.horizontalAdvance(lineEdit->text()) + 10);
    // Narrower than its text, the line shows the start, which says what it is about.
    lineEdit->home(false);
}
