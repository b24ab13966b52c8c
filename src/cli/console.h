#pragma once

#include <QByteArrayView>
#include <QString>
#include <string>

namespace tarvelo::cli {

// The exit statuses of tarvelo-cli.
enum ExitStatus : int {
    kAllDone = 0,     // every file was analysed or viewed
    kIncomplete = 1,  // an input set lacked entries
    kTrouble = 2,     // a usage error, a file refused or not read, or output not written
};

// Standard output and standard error, every write checked. Output is gathered in one
// buffer and written in large blocks; a message goes to standard error at once.
// A reader that closes its pipe early (`| head`) stops the work quietly; any other failed
// write is reported on standard error when it still can be, and the exit status becomes 2.
class Console {
  public:
    Console(int outDescriptor = 1, int errorDescriptor = 2);
    ~Console() = default;
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // The output buffer; writers append to it and then call Written().
    std::string& Out() { return out_; }
    void Write(QByteArrayView bytes) {
        out_.append(bytes.data(), static_cast<size_t>(bytes.size()));
        Written();
    }
    // Writes the buffer out once it holds a large block.
    void Written() {
        if (out_.size() >= kBlock) Flush();
    }
    // "tarvelo-cli: text" and a line end on standard error.
    void Complain(const QString& text);
    // Bytes on standard error as they are.
    void WriteError(QByteArrayView bytes);

    // True once a write failed or the reader went away: there is no point in going on.
    bool Stopped() const { return state_ != State::Good; }
    // Writes the buffer out now: a line that reports work done must reach the reader even
    // if the program is killed afterwards.
    void Flush();
    // Writes what is left and gives the exit status: `status`, or 2 after a failed write.
    int Finish(int status);

  private:
    enum class State { Good, ReaderGone, Failed };
    static constexpr size_t kBlock = 256 * 1024;

    // Writes all bytes; false with errno set when the descriptor refuses them.
    static bool WriteAll(int descriptor, const char* data, qsizetype size);

    int outDescriptor_;
    int errorDescriptor_;
    std::string out_;
    State state_ = State::Good;
};

}  // namespace tarvelo::cli
