/*
 * Runs one work function per named file and writes each file's report, its complaints to standard
 * error and its output to the buffer, in the order the files were given. RunBatch picks the path.
 * RunInTurn does the files one after another on the calling thread. SharedBatch cuts the list into
 * blocks of kBlockFiles that worker threads claim in order, while the calling thread waits for
 * each block in turn, writes it, and moves up a written-block mark that holds back workers running
 * too far ahead. Both paths give the highest status seen and stop once the console is stopped.
 */
#include "cli/batch.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvelo::cli {

namespace {

// Files are handed to the threads in blocks; a thread works at most kAhead blocks ahead of
// what has been written, so a batch of any size needs little memory.
constexpr qsizetype kBlockFiles = 64;
// Measured in blocks: with 64 files to a block, up to 16 × 64 = 1024 files' reports can wait in
// memory ahead of the output.
constexpr qsizetype kAhead = 16;
// Caps the worker threads however many processors are usable.
constexpr unsigned kMostThreads = 4;

// Complaints go to standard error before the output is buffered. The status is returned so that
// callers can keep the worst one, since kAllDone < kIncomplete < kTrouble.
int Emit(Console& console, const FileReport& report) {
    for (const QString& complaint : report.complaints) console.Complain(complaint);
    console.Write(QByteArrayView(report.out.data(), static_cast<qsizetype>(report.out.size())));
    return report.status;
}

// A file's report is a few kilobytes of JSON; room for it at once saves growing it.
constexpr size_t kReportBytes = 8 * 1024;

// The single-threaded path. Each report is written as soon as its file is done, and the loop ends
// after the first file whose writing left the console stopped.
int RunInTurn(Console& console, const QList<QByteArray>& files, const FileWork& work) {
    int status = kAllDone;
    for (const QByteArray& name : files) {
        FileReport report;
        report.out.reserve(kReportBytes);
        work(FileArgument(name), report);
        status = std::max(status, Emit(console, report));
        if (console.Stopped()) break;
    }
    return status;
}

class SharedBatch {
  public:
    // blocks_ is the number of blocks, rounded up: 130 files give (130 + 63) / 64 = 3 blocks, the
    // last with 2 files. reports_ and done_ are sized from blocks_, which works because blocks_ is
    // declared before them.
    SharedBatch(Console& console, const QList<QByteArray>& files, const FileWork& work)
        : console_(console),
          files_(files),
          work_(work),
          blocks_((files.size() + kBlockFiles - 1) / kBlockFiles),
          reports_(static_cast<size_t>(blocks_)),
          done_(static_cast<size_t>(blocks_), false) {}

    int Run(unsigned threadCount) {
        std::vector<std::thread> threads;
        // The workers start at once; the calling thread then becomes the writer.
        for (unsigned i = 0; i < threadCount; ++i) threads.emplace_back([this] { Work(); });
        int status = kAllDone;
        // Blocks are written strictly in index order, whichever worker finishes first, and this is
        // what keeps the output in file order.
        for (qsizetype block = 0; block < blocks_; ++block) {
            std::vector<FileReport> reports;
            {
                std::unique_lock lock(mutex_);
                // Sleeps until this block's worker has set done_, under the same mutex the worker
                // used to store the reports.
                changed_.wait(lock, [&] { return done_[static_cast<size_t>(block)]; });
                // Swapping the reports out leaves an empty vector behind, so a block's memory is
                // freed once it is written.
                reports.swap(reports_[static_cast<size_t>(block)]);
            }
            for (const FileReport& report : reports) {
                status = std::max(status, Emit(console_, report));
                if (console_.Stopped()) break;
            }
            {
                std::lock_guard lock(mutex_);
                // Moving written_ up opens the window for one more block; stop_ tells every worker
                // to give up after a failed write.
                written_ = block + 1;
                stop_ = console_.Stopped();
            }
            // Wakes workers waiting for the window or for stop_.
            changed_.notify_all();
            if (console_.Stopped()) break;
        }
        // Joined on every path: after a stop, waiting workers see stop_ and return, and idle ones
        // find stop_ set when they claim.
        for (std::thread& thread : threads) thread.join();
        return status;
    }

  private:
    // Worker loop. A block is claimed by bumping next_ under the lock, so each block goes to
    // exactly one worker. The worker then waits until the block is inside the window: with
    // written_ = 0 and kAhead = 16, blocks 0 to 15 go ahead, and block 16 waits until block 0 has
    // been written.
    void Work() {
        for (;;) {
            qsizetype block = 0;
            {
                std::unique_lock lock(mutex_);
                // Ends the thread when nothing is left to claim or the writer has stopped.
                if (stop_ || next_ >= blocks_) return;
                block = next_++;
                changed_.wait(lock, [&] { return stop_ || block < written_ + kAhead; });
                if (stop_) return;
            }
            const qsizetype first = block * kBlockFiles;
            // The last block may be short; min keeps it inside the list.
            const qsizetype last = std::min(first + kBlockFiles, files_.size());
            // Each file's report has its own slot, so the work function only touches its own
            // FileReport.
            std::vector<FileReport> reports(static_cast<size_t>(last - first));
            for (qsizetype i = first; i < last; ++i) {
                FileReport& report = reports[static_cast<size_t>(i - first)];
                report.out.reserve(kReportBytes);
                work_(FileArgument(files_[i]), report);
            }
            {
                std::lock_guard lock(mutex_);
                // Stored before done_ is set, under the lock, so the writer never sees done_
                // without the reports.
                reports_[static_cast<size_t>(block)] = std::move(reports);
                done_[static_cast<size_t>(block)] = true;
            }
            changed_.notify_all();
        }
    }

    Console& console_;
    // The batch holds references to the caller's list and work function; they must outlive Run,
    // which RunBatch ensures by building and running the batch in one expression.
    const QList<QByteArray>& files_;
    const FileWork& work_;
    const qsizetype blocks_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::vector<FileReport>> reports_;
    std::vector<bool> done_;
    qsizetype next_ = 0;
    qsizetype written_ = 0;
    bool stop_ = false;
};

// The processors this program may run on: a machine's share given to it (taskset, a
// container) counts, not every processor the machine has.
unsigned UsableProcessors() {
    // sched_getaffinity fills the mask of processors this process may use. When it fails,
    // hardware_concurrency is used, and if that gives 0 the batch runs in turn.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    return std::thread::hardware_concurrency();
}

}  // namespace

// The message takes the path decoded from UTF-8 and the reason, and the status is set to kTrouble.
void ReportNotSaved(FileReport& report, Message what, const QByteArray& path,
                    const QString& error) {
    report.complaints << Say(what).arg(QString::fromUtf8(path), Reason(error));
    report.status = kTrouble;
}

// For example, 127 files stay on one thread because 2 × 64 = 128 is the least for sharing.
// Standard input also stays on one thread, since it can be read only once and only in order.
int RunBatch(Console& console, const QList<QByteArray>& files, const FileWork& work) {
    const unsigned cores = std::min(UsableProcessors(), kMostThreads);
    const bool readsStandardInput = files.contains(QByteArrayLiteral("-"));
    if (cores < 2 || files.size() < 2 * kBlockFiles || readsStandardInput)
        return RunInTurn(console, files, work);
    return SharedBatch(console, files, work).Run(cores);
}

}  // namespace tarvelo::cli
