#include "bench/firstpaint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class PaintWatcher : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }

    bool painted = false;
};

} // namespace

bool showUntilFirstPaint(QWidget *window)
{
    PaintWatcher watcher;
    window->installEventFilter(&watcher);
    window->show();
    QElapsedTimer clock;
    clock.start();
    // Paint requests are posted, not sent: only running the events lets the first one happen.
    while (!watcher.painted && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    window->removeEventFilter(&watcher);
    return watcher.painted;
}
