#pragma once

class QWidget;

// Shows the top-level window and runs its events until the window has been painted once;
// false when no paint came within a few seconds (the platform then paints nothing).
bool showUntilFirstPaint(QWidget *window);
