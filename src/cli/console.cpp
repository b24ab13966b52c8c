/*
 * Console implementation: output is buffered and written in blocks through WriteAll, messages go
 * straight to standard error, and State records whether the reader went away or a write failed.
 * Finish turns the Failed state into exit status 2.
 */
#include "cli/console.h"

#include <unistd.h>

#include <cerrno>

#include "cli/messages.h"
#include "cli/terminaltext.h"
#include "core/files/fileerror.h"

namespace tarvelo::cli {

Console::Console(int outDescriptor, int errorDescriptor)
    : outDescriptor_(outDescriptor), errorDescriptor_(errorDescriptor) {
    // Twice a block leaves room for appends that go past kBlock before Written flushes.
    out_.reserve(2 * kBlock);
}

bool Console::WriteAll(int descriptor, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, static_cast<size_t>(size));
        if (written < 0) {
            // A write interrupted by a signal is retried; a partial write moves on and sends the
            // rest.
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

void Console::Flush() {
    // After a failure or a closed pipe, further output is dropped rather than written.
    if (state_ != State::Good) {
        out_.clear();
        return;
    }
    const bool written = WriteAll(outDescriptor_, out_.data(), static_cast<qsizetype>(out_.size()));
    // errno is read right after the write, before anything else can change it.
    const int error = errno;
    out_.clear();
    if (written) return;
    // A reader that closed its pipe (EPIPE) stops the work without a message and leaves the status
    // as it is.
    if (error == EPIPE) {
        state_ = State::ReaderGone;
        return;
    }
    // The message goes to standard error, which may still work when standard output does not.
    Complain(Say(Message::CannotWriteOutput).arg(Reason(FileErrorReason(error))));
    state_ = State::Failed;
}

void Console::Complain(const QString& text) {
    WriteError((u"tarvelo-cli: " + ShownOnTerminal(text) + u'\n').toUtf8());
}

void Console::WriteError(QByteArrayView bytes) {
    if (errorDescriptor_ < 0) return;
    if (WriteAll(errorDescriptor_, bytes.data(), bytes.size())) return;
    // Nothing can be said about a failed standard error; the exit status tells it.
    if (errno != EPIPE) state_ = State::Failed;
    // -1 turns later standard error writes into no-ops.
    errorDescriptor_ = -1;
}

int Console::Finish(int status) {
    Flush();
    return state_ == State::Failed ? static_cast<int>(kTrouble) : status;
}

}  // namespace tarvelo::cli
