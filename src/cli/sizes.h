#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/analysis/sizefinder.h"

namespace tarvelo::cli {

// tarvelo-cli sizes: every tyre size that fits the car of each input data file, with the
// offset window and the 40 km/h reading.

struct SizesOptions {
    bool rearSameBefore = false;
    SizeLimits limits;
    int limit = 20;  // table lines per axle; 0 lists every size
    bool json = false;
    QStringList files;
};

// The options, or the reason they cannot be used.
struct SizesArguments {
    std::optional<SizesOptions> options;
    QString problem;
    bool help = false;  // --help: print the usage and stop
};

// Reads the arguments that follow the command's name.
SizesArguments ParseSizesArguments(const QStringList& args);

// The command's usage, in English and Japanese.
extern const char kSizesUsage[];

// --- Output ---

// The label of a missing entry. Until the core names the entries in words, the control's
// name stands for itself; this is the one place to change.
QString MissingLabel(const QString& control);

// One JSON object on one line.
QByteArray SizesJson(const QString& file, const SizeSearch& search);
QByteArray SizesJsonError(const QString& file, const QString& error);

// A readable Japanese table: per axle the size before the change, then at most `limit`
// sizes (0: every size).
QByteArray SizesTable(const QString& file, const SizeSearch& search, const SizeLimits& limits,
                      int limit);

// Runs the command on the arguments that follow its name; returns the exit status.
int RunSizes(const QStringList& args);

}  // namespace tarvelo::cli
