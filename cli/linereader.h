#pragma once

#include <QByteArray>

// Reads lines from a file descriptor in large blocks. Each read takes whatever the input has
// ready instead of waiting for a full block, so that problems typed or piped one at a time are
// answered one at a time.
class LineReader
{
public:
    // Lines longer than limit bytes are cut to limit + 1 bytes, enough to tell that they were
    // too long, while the rest is skipped unstored.
    LineReader(int descriptor, int limit);

    // The next line, without its '\n', into *line; false at the end of the input (a last line
    // without '\n' still counts) or on a read error, *line then empty.
    bool readLine(QByteArray *line);

    // Whether the next line can be read without waiting for the input.
    bool hasLine() const;

private:
    bool fill();

    int descriptor;
    int limit;
    QByteArray buffer;
    int start = 0;      // the unread bytes are buffer[start, end)
    int end = 0;
};
