#include "app/fitwidth.h"

#include <QFontMetrics>
#include <QLineEdit>

void fitWidthToText(QLineEdit *lineEdit)
{
    // The 10 pixels leave room for the frame and the text margins of the line edit.
    const QFontMetrics metrics(lineEdit->font());
    lineEdit->setFixedWidth(metrics.horizontalAdvance(lineEdit->text()) + 10);
}
