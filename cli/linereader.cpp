#include "cli/linereader.h"

#include <QtGlobal>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Large enough that a piped file costs one system call per few hundred problems.
const int blockBytes = 1 << 16;

} // namespace

LineReader::LineReader(int descriptor, int limit)
    : descriptor(descriptor), limit(limit), buffer(blockBytes, Qt::Uninitialized)
{
}

bool LineReader::readLine(QByteArray *line)
{
    line->clear();
    bool readAny = false;
    for (;;) {
        if (start == end && !fill())
            return readAny;
        readAny = true;
        const char *from = buffer.constData() + start;
        const void *newline = std::memchr(from, '\n', static_cast<size_t>(end - start));
        const int length = newline ? int(static_cast<const char *>(newline) - from) : end - start;
        const int room = limit + 1 - line->size();
        if (room > 0)
            line->append(from, qMin(length, room));
        start += newline ? length + 1 : length;
        if (newline)
            return true;
    }
}

bool LineReader::hasLine() const
{
    // The search stops at the end of the next line, so asking after every line costs a line.
    return std::memchr(buffer.constData() + start, '\n', static_cast<size_t>(end - start))
           != nullptr;
}

bool LineReader::fill()
{
#ifdef Q_OS_WIN
    int count = 0;
    do {
        count = _read(descriptor, buffer.data(), static_cast<unsigned>(buffer.size()));
    } while (count < 0 && errno == EINTR);
#else
    ssize_t count = 0;
    do {
        count = ::read(descriptor, buffer.data(), static_cast<size_t>(buffer.size()));
    } while (count < 0 && errno == EINTR);
#endif
    if (count <= 0)
        return false;
    start = 0;
    end = static_cast<int>(count);
    return true;
}
