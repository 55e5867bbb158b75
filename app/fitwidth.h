#pragma once

class QLineEdit;

// Lets the line edit grow no wider than its current text in its own font, plus 10 pixels. It
// may shrink below that when the window is narrow, its minimum staying the layout's, and then
// shows the start of the text.
void fitWidthToText(QLineEdit *lineEdit);
