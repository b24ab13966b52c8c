// Fuzzes a result data file (*.rdw): the viewer's working-out, the command line's output,
// the file saved again from the viewer's texts and read back.
// Aborts, printing what broke, when a property of properties.h does not hold.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "cli_output.h"
#include "properties.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const QStringList problems =
        tarvelo::fuzz::CheckResultFile(bytes, tarvelo::fuzz::CheckCliOutput);
    if (problems.isEmpty()) return 0;
    for (const QString& problem : problems) std::fprintf(stderr, "%s\n", qPrintable(problem));
    std::abort();
}
