#include "cli/orderedanswers.h"

#include "cli/linereader.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Lines read ahead of the last one delivered: enough that no thread waits for the reader or
// for a slow line before it, few enough that memory stays small. A line of up to a mebibyte
// counts by its bytes as well, and one line always fits.
const int linesAhead = 1024;
const qint64 bytesAhead = 16 << 20;
const std::chrono::milliseconds idleAfter(20);

bool isBlank(const QByteArray &line)
{
    for (const char c : line) {
        if (c != ' ' && c != '\t' && c != '\r')
            return false;
    }
    return true;
}

struct PendingLine
{
    QByteArray line;
    int lineNumber = 0;
    LineAnswer answer;
    bool done = false;
};

// The lines between the reader, the workers and the caller. The deque holds the lines read but
// not yet delivered, in input order: references into it stay valid while lines are appended at
// its back and delivered ones leave at its front, so a worker fills its entry without the lock.
class Pipeline
{
public:
    Pipeline(LineReader *reader, const LineAnswering &answer) : reader(reader), answer(answer) {}

    void read()
    {
        QByteArray line;
        int lineNumber = 0;
        while (reader->readLine(&line)) {
            ++lineNumber;
            if (isBlank(line))
                continue;
            std::unique_lock<std::mutex> lock(mutex);
            roomFree.wait(lock, [this] {
                return pending.empty()
                       || (int(pending.size()) < linesAhead && bytesInFlight < bytesAhead);
            });
            bytesInFlight += line.size();
            pending.push_back({line, lineNumber, LineAnswer(), false});
            workAvailable.notify_one();
        }
        std::lock_guard<std::mutex> lock(mutex);
        inputEnded = true;
        workAvailable.notify_all();
        answerReady.notify_one();
    }

    void work()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            workAvailable.wait(lock, [this] { return hasUntaken() || inputEnded; });
            if (!hasUntaken())
                return;
            const qint64 sequence = nextUntaken++;
            PendingLine &entry = pending[static_cast<size_t>(sequence - firstSequence)];
            lock.unlock();
            LineAnswer result = answer(entry.line, entry.lineNumber);
            lock.lock();
            entry.answer = std::move(result);
            entry.done = true;
            if (sequence == firstSequence)
                answerReady.notify_one();
        }
    }

    void deliverAll(const AnswerDelivery &deliver, const std::function<void()> &idle)
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            if (!pending.empty() && pending.front().done) {
                const PendingLine entry = std::move(pending.front());
                pending.pop_front();
                ++firstSequence;
                bytesInFlight -= entry.line.size();
                roomFree.notify_one();
                lock.unlock();
                deliver(entry.answer);
                lock.lock();
                continue;
            }
            if (pending.empty() && inputEnded)
                return;
            const auto ready = [this] {
                return (!pending.empty() && pending.front().done)
                       || (pending.empty() && inputEnded);
            };
            // A pause this long means the input waits for a person or a slow producer, who
            // should see the answers so far; a shorter one is a slow line, and flushing after
            // every line would cost a system call each.
            if (answerReady.wait_for(lock, idleAfter, ready))
                continue;
            lock.unlock();
            idle();
            lock.lock();
            answerReady.wait(lock, ready);
        }
    }

private:
    bool hasUntaken() const { return nextUntaken < firstSequence + qint64(pending.size()); }

    LineReader *reader;
    const LineAnswering &answer;
    std::mutex mutex;
    std::condition_variable workAvailable;
    std::condition_variable answerReady;
    std::condition_variable roomFree;
    std::deque<PendingLine> pending;   // read, not yet delivered, in input order
    qint64 firstSequence = 0;   // the sequence number of pending.front()
    qint64 nextUntaken = 0;     // the sequence number of the next line for a worker
    qint64 bytesInFlight = 0;
    bool inputEnded = false;
};

} // namespace

void answerInOrder(LineReader *reader, int jobs, const LineAnswering &answer,
                   const AnswerDelivery &deliver, const std::function<void()> &idle)
{
    // One job needs no thread: each line is answered and delivered as soon as it is read, and
    // the answers go out before a read that may wait.
    if (jobs <= 1) {
        QByteArray line;
        int lineNumber = 0;
        while (reader->readLine(&line)) {
            ++lineNumber;
            if (!isBlank(line))
                deliver(answer(line, lineNumber));
            if (!reader->hasLine())
                idle();
        }
        idle();
        return;
    }
    Pipeline pipeline(reader, answer);
    std::thread readerThread(&Pipeline::read, &pipeline);
    std::vector<std::thread> workers;
    for (int i = 0; i < jobs; ++i)
        workers.emplace_back(&Pipeline::work, &pipeline);
    pipeline.deliverAll(deliver, idle);
    readerThread.join();
    for (std::thread &worker : workers)
        worker.join();
}
