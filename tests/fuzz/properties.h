#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <functional>
#include <unordered_set>

#include "core/analysis/analysis.h"
#include "core/analysis/resultsheet.h"

namespace tarvelo::fuzz {

// What the command line prints for one file: the analysis of an input set (complete or
// not), or what the viewer shows for a result file. Exactly one of the two is set.
struct Printed {
    const Analysis* analysis = nullptr;
    const InputSet* set = nullptr;  // the set analysed, with the analysis
    const ResultSheet* viewed = nullptr;
};
// Checks the printed output of one file; returns what is wrong with it.
using OutputCheck = std::function<QStringList(const Printed&)>;

// The properties every input file keeps, in every starting state of the input form (fresh
// or filled, each combination of the two same-as-front flags):
// - the set read from it, saved and read back, gives the same analysis, the same load
//   values, report details and work record, and the details and the record are ones the
//   report window would take;
// - each axle's load check recommends the first pressure that carries C₀;
// - analysing the set twice gives the same sheet;
// - the result file written from the sheet reads back to the same 36 texts, is told for a
//   result file, and the viewer's verdict on it is the sheet's;
// - working that file out twice gives the same sheet.
// Returns the broken properties; empty when all hold.
// Everything after reading a file into the form is a function of the form's values, so
// a long fuzzing run checks each set of values once: `seen` remembers which it has checked
// (a 64-bit hash of every value and flag, forgotten after a few million).
class SeenSets {
  public:
    // False when the set was checked before.
    bool Insert(const InputSet& set);

  private:
    static constexpr size_t kMaxSets = 4'000'000;
    std::unordered_set<size_t> hashes_;
};
QStringList CheckInputFile(QByteArrayView bytes, const OutputCheck& output = {},
                           SeenSets* seen = nullptr);

// The load check of each axle that has one recommends the first of the specified pressure
// and the 10 kPa steps above it up to p_ref at which the tyre after the change carries C₀,
// and says band 3 only when none does.
QStringList CheckLoadValues(const LoadValues& load);

// The properties every result file keeps: working it out twice gives the same sheet;
// saved again from the viewer's fields and read back, it gives the same texts (a double
// quote turned full-width) and the same judgements and verdict.
QStringList CheckResultFile(QByteArrayView bytes, const OutputCheck& output = {});

}  // namespace tarvelo::fuzz
