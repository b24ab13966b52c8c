/*
 * Reads the certificate that --certificate names, from a file or from standard input, reports on
 * standard error what cannot be read or applied, and puts it into input sets.
 * ReadCertificateOption runs once after the command line is parsed and keeps the certificate;
 * ApplyCertificateOption then runs for each set with what was kept.
 */
#include "cli/certificateargument.h"

#include <unistd.h>

#include <QFile>

#include "cli/messages.h"
#include "scan/certificatefile.h"

namespace tarvelo::cli {

CertificateRead ReadCertificateArgument(const FileArgument& file) {
    if (!file.IsStandardInput()) return ReadCertificateFile(QFile::decodeName(file.name));
    // Standard input is read with the same byte cap the file reader uses.
    const FileBytes bytes = ReadDataStream(STDIN_FILENO, kMaxCertificateFileBytes);
    if (!bytes.error.isEmpty()) return {std::nullopt, bytes.error};
    return ReadCertificateBytes(bytes.bytes);
}

std::optional<int> ReadCertificateOption(Console& console, const CommandLine& line,
                                         std::optional<CarCertificate>& certificate) {
    if (!line.IsSet(kCertificateOption)) return std::nullopt;
    const QByteArray name = line.Value(kCertificateOption);
    if (name.isEmpty())
        return UsageError(console, QStringLiteral("--certificate needs a file name"));
    // Refused because standard input can be read only once, so one of the two would get nothing.
    if (name == "-" && line.Files().contains("-"))
        return UsageError(console,
                          QStringLiteral("--certificate - and the input file - cannot both be "
                                         "standard input"));
    const FileArgument file(name);
    const CertificateRead read = ReadCertificateArgument(file);
    if (!read.certificate) {
        console.Complain(QStringLiteral("%1: the certificate cannot be read: %2")
                             .arg(file.shown, Reason(read.problem)));
        return console.Finish(kTrouble);
    }
    for (const QString& warning : read.certificate->warnings)
        console.Complain(QStringLiteral("%1: %2").arg(file.shown, warning));
    // The certificate is applied to an empty throwaway set only to learn which fields would not be
    // applied. Those are said once here, not once for every set.
    InputSet probe;
    for (const QString& notApplied : ApplyCertificate(*read.certificate, probe))
        console.Complain(QStringLiteral("%1: %2").arg(file.shown, notApplied));
    certificate = read.certificate;
    return std::nullopt;
}

void ApplyCertificateOption(const std::optional<CarCertificate>& certificate, InputSet& set) {
    // ApplyCertificate's list of fields not applied is dropped here because ReadCertificateOption
    // has already reported it.
    if (certificate) ApplyCertificate(*certificate, set);
}

}  // namespace tarvelo::cli
