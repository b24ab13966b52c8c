#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "history/history.h"

class QThread;

namespace tarvelo {

// What one search of the history found: the records, or nothing with the reason; and how
// many records wait for the server.
struct HistorySearchAnswer {
    std::optional<QList<HistoryRecord>> records;
    QString problem;
    int unsent = 0;
};

// The history window's searches, run on a thread of their own with a history of their own
// opened from the same settings (a history serves one thread), so that typing never waits
// for the database. Only the answer to the latest question is given back: a question asked
// while an older one runs makes the older answer stale, and it is dropped.
class HistorySearch final : public QObject {
  public:
    using Answer = std::function<void(const HistorySearchAnswer&)>;
    // `answer` is called on the thread of `receiver`, which must outlive this object.
    HistorySearch(const HistorySettings& settings, QObject* receiver, Answer answer);
    // Waits for a search under way to end; its answer is dropped.
    ~HistorySearch() override;

    void Ask(const HistoryQuery& query);

  private:
    // On the search thread.
    void Run(int question, const HistoryQuery& query);

    HistorySettings settings_;
    QObject* receiver_;
    Answer answer_;
    QThread* thread_ = nullptr;
    // Lives on the search thread: the searches run in its event loop.
    QObject* worker_ = nullptr;
    // Made and destroyed on the search thread.
    std::unique_ptr<History> history_;
    std::atomic<int> latest_{0};
};

}  // namespace tarvelo
