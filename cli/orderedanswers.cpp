#include "cli/orderedanswers.h"

#include "cli/linereader.h"
#include "equation/fraction.h"

#include <algorithm>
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
// its back and delivered ones leave at its front, so a worker fills its entries without the
// lock. Lines pass between the threads in runs rather than one by one: at tens of microseconds
// a line, a lock and a wake-up per line and thread cost as much as a tenth of the work.
class Pipeline
{
public:
    Pipeline(LineReader *reader, int jobs, const LineAnswering &answer)
        : reader(reader), jobs(jobs), answer(answer)
    {
    }

    void read()
    {
        std::vector<PendingLine> run;
        qint64 runBytes = 0;
        QByteArray line;
        int lineNumber = 0;
        for (;;) {
            // Lines already in the reader's buffer join the run; before a read that may wait,
            // the run is handed over, so that a slow producer's lines are not held back.
            if (!run.empty()
                && (!reader->hasLine() || int(run.size()) >= runLines || runBytes >= runBytesLimit))
                handOver(&run, &runBytes);
            if (!reader->readLine(&line))
                break;
            ++lineNumber;
            if (isBlank(line))
                continue;
            runBytes += line.size();
            run.push_back({line, lineNumber, LineAnswer(), false});
        }
        if (!run.empty())
            handOver(&run, &runBytes);
        std::lock_guard<std::mutex> lock(mutex);
        inputEnded = true;
        workAvailable.notify_all();
        answerReady.notify_one();
    }

    void work()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            workAvailable.wait(lock, [this] { return untaken() > 0 || inputEnded; });
            const qint64 available = untaken();
            if (available == 0)
                return;
            // A share of what waits, so that the other workers get theirs and no worker sits on
            // lines the caller waits for.
            const qint64 count = std::clamp(available / (2 * jobs), qint64(1), qint64(runLines));
            const qint64 first = nextUntaken;
            nextUntaken += count;
            std::vector<PendingLine *> entries;
            entries.reserve(static_cast<size_t>(count));
            for (qint64 sequence = first; sequence < first + count; ++sequence)
                entries.push_back(&pending[static_cast<size_t>(sequence - firstSequence)]);
            lock.unlock();
            std::vector<LineAnswer> results;
            results.reserve(entries.size());
            for (PendingLine *entry : entries)
                results.push_back(answer(entry->line, entry->lineNumber));
            lock.lock();
            for (size_t i = 0; i < entries.size(); ++i) {
                entries[i]->answer = std::move(results[i]);
                entries[i]->done = true;
            }
            if (first == firstSequence)
                answerReady.notify_one();
        }
    }

    void deliverAll(const AnswerDelivery &deliver, const std::function<void()> &idle)
    {
        std::vector<PendingLine> ready;
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            if (!pending.empty() && pending.front().done) {
                qint64 bytes = 0;
                while (!pending.empty() && pending.front().done) {
                    bytes += pending.front().line.size();
                    ready.push_back(std::move(pending.front()));
                    pending.pop_front();
                    ++firstSequence;
                }
                bytesInFlight -= bytes;
                roomFree.notify_one();
                lock.unlock();
                for (const PendingLine &entry : ready)
                    deliver(entry.answer);
                ready.clear();
                lock.lock();
                continue;
            }
            if (pending.empty() && inputEnded)
                return;
            const auto isReady = [this] {
                return (!pending.empty() && pending.front().done)
                       || (pending.empty() && inputEnded);
            };
            // A pause this long means the input waits for a person or a slow producer, who
            // should see the answers so far; a shorter one is a slow line, and flushing after
            // every line would cost a system call each.
            if (answerReady.wait_for(lock, idleAfter, isReady))
                continue;
            lock.unlock();
            idle();
            lock.lock();
            answerReady.wait(lock, isReady);
        }
    }

private:
    // The most lines passed on at once: enough to make the hand-overs rare, few enough that
    // the first answers of a short batch come at once and the workers share the lines evenly.
    static const int runLines = 32;
    // Long lines are handed over sooner, so that a run never holds much beside the lines ahead.
    static const qint64 runBytesLimit = 1 << 20;

    qint64 untaken() const { return firstSequence + qint64(pending.size()) - nextUntaken; }

    void handOver(std::vector<PendingLine> *run, qint64 *runBytes)
    {
        std::unique_lock<std::mutex> lock(mutex);
        roomFree.wait(lock, [this] {
            return pending.empty()
                   || (int(pending.size()) < linesAhead && bytesInFlight < bytesAhead);
        });
        bytesInFlight += *runBytes;
        for (PendingLine &entry : *run)
            pending.push_back(std::move(entry));
        if (run->size() == 1)
            workAvailable.notify_one();
        else
            workAvailable.notify_all();
        run->clear();
        *runBytes = 0;
    }

    LineReader *reader;
    const int jobs;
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
    Pipeline pipeline(reader, jobs, answer);
    std::thread readerThread(&Pipeline::read, &pipeline);
    std::vector<std::thread> workers;
    for (int i = 0; i < jobs; ++i) {
        workers.emplace_back([&pipeline] {
            pipeline.work();
            releaseThreadCaches();
        });
    }
    pipeline.deliverAll(deliver, idle);
    readerThread.join();
    for (std::thread &worker : workers)
        worker.join();
}
