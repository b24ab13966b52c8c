#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/analysis/inputset.h"
#include "core/files/certificate.h"
#include "core/files/certificatefields.h"
#include "gui/kit/tooldialog.h"

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace tarvelo {

class ScannerPort;
class ScannerText;

// The window "車検証読込": reads the car's inspection certificate from the inspection app's
// file or a picture of the record sheet (an image or a PDF), from the text of the record sheet's
// two-dimensional codes (typed by a scanner in keyboard mode, or pasted) or from a scanner on a
// serial port, and lists every value read beside what the set holds now. A value the set holds
// otherwise is marked "≠" and replaced only when its box is ticked; a value the set does not hold
// yet is taken as it is. "反映" accepts the window with that choice as its result; "閉じる" and
// Escape leave the set as it was.
class frmCertificate final : public ToolDialog {
  public:
    frmCertificate(const InputSet& set, QWidget* owner);
    ~frmCertificate() override;

    // The certificate read and the differing values ticked: what "反映" gives back.
    CertificateChoice Result() const;

    // Reads a file as "ファイルを開く" does once its dialog has chosen it.
    void OpenFile(const QString& path);
    // Reads from the scanner on this port as "スキャナ" does, and keeps the port in the
    // settings; false, after saying why in the window, when it cannot be opened.
    bool StartScanner(const QString& port);

  private:
    QWidget* BuildSource();
    QWidget* BuildFields();
    // Shows what a reader gave: the values beside the set's, its warnings, or why nothing
    // was read. `source` names where it came from.
    void ShowRead(const CertificateRead& read, const QString& source);
    void ShowRows();
    void ShowStatus(const QString& text, bool problem);
    // The text box read as the codes' text, whenever it changes.
    void ReadCodesText();
    void TakeScannerBytes(const QByteArray& bytes);
    // Reads the codes the scanner sent so far, with the lines just completed.
    void TakeScannerLines(const QByteArray& lines);
    void StopScanner(const QString& reason);

    void cmdOpenFile_Click();
    void cmdScanner_Click();
    void cmdClear_Click();

    InputSet set_;
    std::optional<CarCertificate> certificate_;
    std::vector<CertificateFieldRow> rows_;
    QPushButton* openFile_ = nullptr;
    QPlainTextEdit* codes_ = nullptr;
    QComboBox* port_ = nullptr;
    QPushButton* scanner_ = nullptr;
    QPushButton* clear_ = nullptr;
    QLabel* scannerState_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* hint_ = nullptr;
    QTableWidget* fields_ = nullptr;
    QListWidget* warnings_ = nullptr;
    QPushButton* apply_ = nullptr;
    std::unique_ptr<ScannerPort> scannerPort_;
    std::unique_ptr<ScannerText> scannerText_;
    // The lines the scanner sent for the certificate being read, as bytes: a character may
    // be cut between two symbols, and only the joined bytes decode.
    QByteArray scanned_;
    int scannedCodes_ = 0;
    // A scanner set to send no line end ends a code by pausing.
    QTimer* scannerQuiet_ = nullptr;
};

// "車検証読込(&K)..." (Ctrl+K) in a "ツール(&T)" menu.
QAction* AddCertificateMenuItem(QMenu* tools);

// The window over another for a set; the caller takes its result when it is accepted.
frmCertificate* OpenCertificate(QWidget* owner, const InputSet& set);

}  // namespace tarvelo
