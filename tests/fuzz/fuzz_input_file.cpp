// Fuzzes an input data file (*.ipw): the form's values in every starting state, the
// analysis, the command line's output, the result file written from the sheet, read back
// and worked out by the viewer.
// Aborts, printing what broke, when a property of properties.h does not hold.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "cli_output.h"
#include "properties.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    static tarvelo::fuzz::SeenSets seen;
    const QStringList problems =
        tarvelo::fuzz::CheckInputFile(bytes, tarvelo::fuzz::CheckCliOutput, &seen);
    if (problems.isEmpty()) return 0;
    for (const QString& problem : problems) std::fprintf(stderr, "%s\n", qPrintable(problem));
    std::abort();
}
