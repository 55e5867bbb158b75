#include "app/mainwindow.h"
#include "bench/barewindow.h"
#include "bench/firstpaint.h"

#include <QApplication>
#include <QFile>
#include <QLatin1String>

#include <cstdio>
#include <memory>

namespace {

// The peak resident set of this process in KiB, as the kernel counts it; 0 when unknown.
long peakResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (;;) {
        const QByteArray line = status.readLine();
        if (line.isEmpty())
            return 0;
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
}

} // namespace

// Shows one window, "main" or "bare", until its first paint, then prints the peak memory of
// the whole process. A process of its own per window, because a peak can never go down.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool mainWindow = arguments.value(1) == QLatin1String("main");
    if (!mainWindow && arguments.value(1) != QLatin1String("bare")) {
        std::fprintf(stderr, "usage: %s main|bare\n", argv[0]);
        return 2;
    }
    std::unique_ptr<QWidget> window;
    if (mainWindow)
        window = std::make_unique<MainWindow>();
    else
        window = std::make_unique<BareWindow>();
    if (!showUntilFirstPaint(window.get()))
        return 1;
    std::printf("%ld\n", peakResidentKib());
    return 0;
}
