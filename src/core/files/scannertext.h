#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace tarvelo {

// What a two-dimensional code scanner in serial (USB-COM) mode sends, made into lines. The
// scanner sends each code's bytes as read, in code page 932 (Shift_JIS), and ends it with CR,
// LF or CR LF; the serial port hands the bytes over in pieces of any size, so a piece may end
// inside a line, or between the two bytes of one character. Feed each piece as it comes:
// every line completed so far comes back whole, its bytes and its text. A trail byte of code
// page 932 is never CR or LF, so a line end is never inside a character.
class ScannerText {
  public:
    struct Line {
        QByteArray bytes;  // the line's bytes without its line end
        QString text;      // decoded as code page 932 (windows-31j); empty when not decoded
        bool decoded = true;
    };

    // Takes the next piece and gives the lines it completes (none, one or more), in order.
    // Empty lines (the LF of a CR LF) are not given.
    QList<Line> Feed(QByteArrayView piece);
    // The bytes of a line not yet ended: a scanner set to send no line end ends its code by
    // pausing; the caller gives it up with TakePending after a quiet moment.
    const QByteArray& pending() const { return pending_; }
    // The line not yet ended, as a whole line (nothing when there is none), and empties it.
    QList<Line> TakePending();

    // The most a line may hold; a longer run of bytes without a line end is given as a line
    // when it reaches this, so that a stream of noise cannot grow without end.
    static constexpr qsizetype kMaxLineBytes = 64 * 1024;

  private:
    QByteArray pending_;
};

}  // namespace tarvelo
