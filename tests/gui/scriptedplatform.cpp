/*
 * Implements the scripted test platform used by the GUI tests. The constructor registers the
 * object as the current platform and installs shell navigation; the destructor clears that
 * registration whichever instance is destroyed. Message boxes, file dialogs and print dialogs each
 * record their request, then pop the next scripted answer from their own queue. When a queue is
 * empty they answer with the default button, with no file, or with the preset job. Printing pages
 * paints into an in-memory PDF and records its bytes together with the job.
 */
#include "scriptedplatform.h"

#include <QBuffer>
#include <QPdfWriter>

#include "gui/shell/shellnavigation.h"

namespace tarvelo::testing {

ScriptedPlatform::ScriptedPlatform() {
    SetCurrentPlatform(this);
    // The windows move between each other as in the program.
    InstallShellNavigation();
}

ScriptedPlatform::~ScriptedPlatform() {
    SetCurrentPlatform(nullptr);
}

Platform::Answer ScriptedPlatform::ShowMessage(QWidget*, const Message& message) {
    messages_.push_back(message);
    // With no scripted answer left, the message's own default button is returned, so unscripted
    // confirmations take the path the box presets.
    if (answers_.empty()) return message.defaultButton;
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

// Each scripted entry is consumed once. A queued nullopt is popped like a path and returned as no
// file, so the next call sees the following entry.
std::optional<QString> ScriptedPlatform::NextFile() {
    if (files_.empty()) return std::nullopt;
    // Taken apart rather than copied whole: GCC 12 at -O2 warns falsely on copying an
    // optional QString here.
    const bool chosen = files_.front().has_value();
    const QString path = files_.front().value_or(QString());
    files_.pop_front();
    if (!chosen) return std::nullopt;
    return path;
}

std::optional<QString> ScriptedPlatform::ChooseOpenFile(QWidget*, const FileDialog& dialog) {
    // Open and save dialogs draw from the one queue of files, so a test scripts the paths in the
    // order the dialogs appear.
    fileDialogs_.push_back(dialog);
    return NextFile();
}

std::optional<QString> ScriptedPlatform::ChooseSaveFile(QWidget*, const FileDialog& dialog) {
    fileDialogs_.push_back(dialog);
    return NextFile();
}

std::optional<Platform::PrintJob> ScriptedPlatform::ChoosePrintJob(QWidget*,
                                                                   const PrintJob& preset) {
    printDialogs_.push_back(preset);
    if (printJobs_.empty()) return preset;
    // The entry is popped even when it holds nothing, so one scripted cancellation answers exactly
    // one print dialog.
    const std::optional<PrintJob> job = printJobs_.front();
    printJobs_.pop_front();
    return job;
}

bool ScriptedPlatform::PrintPages(const PaintPages& paint, const PrintJob& job) {
    QByteArray bytes;
    bool painted = false;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        painted = paint(writer);
    }
    // The printout is recorded whether or not painting succeeded, and the paint callback's result
    // is passed back unchanged.
    pagePrintouts_.emplace_back(bytes, job);
    return painted;
}

}  // namespace tarvelo::testing
