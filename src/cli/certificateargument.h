#pragma once

#include <optional>

#include "cli/command.h"
#include "cli/fileargument.h"
#include "core/analysis/inputset.h"
#include "core/files/certificate.h"

namespace tarvelo::cli {

// The option --certificate FILE of analyse and report: the car's certificate, read once and
// put into every set before it is analysed.
inline const QString kCertificateOption = QStringLiteral("certificate");

// Reads a certificate named on the command line ("-" is standard input, at most 1 MB).
CertificateRead ReadCertificateArgument(const FileArgument& file);

// Reads the --certificate option when it is given. A certificate that cannot be read is said
// on standard error and gives the exit status (2); a field refused or not put into the sets
// is said there too, and the work goes on. Without the option, or when it was read, nothing
// is returned and `certificate` holds what was read.
std::optional<int> ReadCertificateOption(Console& console, const CommandLine& line,
                                         std::optional<CarCertificate>& certificate);

// Puts the certificate into a set, as the certificate window's "反映" does.
void ApplyCertificateOption(const std::optional<CarCertificate>& certificate, InputSet& set);

}  // namespace tarvelo::cli
