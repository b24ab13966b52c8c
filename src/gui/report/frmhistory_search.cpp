/*
 * Runs history searches on a thread of their own. Ask numbers each question and queues it to a
 * worker object that lives on that thread. Run opens the thread's own history on first use and
 * searches it, then queues the answer back to the receiver's thread. latest_ is shared by both
 * threads, and a question is dropped before it searches, after it searches and again on delivery
 * if a newer one has been asked by then. The destructor sets latest_ to -1 so nothing still queued
 * is delivered, then stops the thread and waits for it.
 */
#include "gui/report/frmhistory_search.h"

#include <QThread>

namespace tarvelo {

HistorySearch::HistorySearch(const HistorySettings& settings, QObject* receiver, Answer answer)
    : QObject(receiver), settings_(settings), receiver_(receiver), answer_(std::move(answer)) {
    thread_ = new QThread();
    thread_->setObjectName(QStringLiteral("HistorySearch"));
    worker_ = new QObject();
    worker_->moveToThread(thread_);
    // The thread's history is closed by the thread that opened it.
    connect(
        thread_, &QThread::finished, worker_, [this] { history_.reset(); }, Qt::DirectConnection);
    thread_->start();
}

HistorySearch::~HistorySearch() {
    // Questions are numbered from 1 upward, so -1 matches none of them.
    latest_ = -1;
    thread_->quit();
    thread_->wait();
    delete worker_;
    delete thread_;
}

void HistorySearch::Ask(const HistoryQuery& query) {
    const int question = ++latest_;
    QMetaObject::invokeMethod(
        worker_, [this, question, query] { Run(question, query); }, Qt::QueuedConnection);
}

void HistorySearch::Run(int question, const HistoryQuery& query) {
    // Questions asked while this one waited make it stale before it starts.
    if (question != latest_) return;
    HistorySearchAnswer answer;
    if (!history_) history_ = History::Open(settings_, &answer.problem);
    if (history_) {
        answer.records = history_->Find(query);
        if (!answer.records) answer.problem = history_->problem();
        answer.unsent = history_->Unsent();
    }
    // A search that took long may have been overtaken meanwhile; its answer is not even queued.
    if (question != latest_) return;
    QMetaObject::invokeMethod(
        receiver_,
        [this, question, answer] {
            if (question == latest_) answer_(answer);
        },
        Qt::QueuedConnection);
}

}  // namespace tarvelo
