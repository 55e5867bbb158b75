#pragma once

class QLineEdit;

// Fixes the line edit's width to that of its current text in its own font, plus 10 pixels.
void fitWidthToText(QLineEdit *lineEdit);
