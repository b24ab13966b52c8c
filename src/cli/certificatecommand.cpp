#include "cli/certificatecommand.h"

#include "cli/batch.h"
#include "cli/certificateargument.h"
#include "cli/fileargument.h"
#include "cli/jsonreport.h"
#include "cli/messages.h"

namespace tarvelo::cli {

namespace {

QString KgText(const std::optional<int>& kg) {
    return kg ? QStringLiteral("%1 kg").arg(*kg) : QStringLiteral("-");
}

QString CountText(const std::optional<int>& count) {
    return count ? QString::number(*count) : QStringLiteral("-");
}

QString OrDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// What was read, one field to a line, as the certificate names them.
QString CertificateTable(const QString& file, const CarCertificate& c) {
    const CarValues& car = c.car;
    const QString use = car.use == CarValues::Use::kPassenger ? QStringLiteral("乗用")
                        : car.use == CarValues::Use::kCargo   ? QStringLiteral("貨物")
                                                              : QStringLiteral("-");
    const std::pair<const char16_t*, QString> rows[] = {
        {u"区分", car.kind == CarValues::Kind::kKei ? QStringLiteral("軽自動車")
                                                    : QStringLiteral("登録自動車")},
        {u"登録番号", OrDash(c.registration)},
        {u"車台番号", OrDash(c.chassisNumber)},
        {u"型式", OrDash(c.modelCode)},
        {u"車名", OrDash(c.carName)},
        {u"初度登録年月", OrDash(c.firstRegistration)},
        {u"有効期間の満了する日", OrDash(car.expiry)},
        {u"用途", use},
        {u"車両重量", KgText(car.vehicleWeightKg)},
        {u"車両総重量", KgText(car.grossWeightKg)},
        {u"乗車定員", CountText(car.seating)},
        {u"軸重 前前", KgText(car.axleFfKg)},
        {u"軸重 前後", KgText(car.axleFrKg)},
        {u"軸重 後前", KgText(car.axleRfKg)},
        {u"軸重 後後", KgText(car.axleRrKg)},
        {u"型式指定番号", OrDash(car.typeNumber)},
        {u"類別区分番号", OrDash(car.classNumber)},
    };
    QString out = file + u'\n';
    for (const auto& [label, value] : rows)
        out += QStringLiteral("  %1：%2\n").arg(QString::fromUtf16(label), value);
    for (const QString& warning : c.warnings) out += QStringLiteral("  注意：%1\n").arg(warning);
    return out;
}

void CertificateFile(bool asJson, const FileArgument& file, FileReport& report) {
    const CertificateRead read = ReadCertificateArgument(file);
    if (!read.certificate) {
        report.complaints << Say(Message::CannotReadFile).arg(file.shown, Reason(read.problem));
        if (asJson) {
            JsonWriter json(report.out);
            WriteErrorObject(json, file.shown, read.problem);
        }
        report.status = kTrouble;
        return;
    }
    if (asJson) {
        JsonWriter json(report.out);
        WriteCertificate(json, file.shown, *read.certificate);
    } else {
        report.out += CertificateTable(file.shown, *read.certificate).toStdString();
    }
}

}  // namespace

CommandHelp CertificateCommand::Help() const {
    return {
        "tarvelo-cli certificate [--json] [--] FILE...",
        "certificate reads each car's inspection certificate (車検証) and prints what it\n"
        "         holds: the inspection app's JSON file (車検証情報取込みファイル), a PNG,\n"
        "         JPEG or PDF (first page) of the record sheet's two-dimensional codes, or a\n"
        "         text of those codes, at most 1 MB. The owner's and user's fields are never\n"
        "         read. A field that is present but cannot be read (an impossible date, a\n"
        "         weight that is not one number) is left out with a warning.\n",
        "tarvelo-cli certificate [--json] [--] ファイル...",
        "certificate 車検証の内容を読み込んで表示します。車検証閲覧アプリの「車検証情報取込み\n"
        "         ファイル」（JSON）、自動車検査証記録事項の二次元コードを写した PNG・JPEG・PDF\n"
        "         （1ページ目）、または二次元コードの文字を読みます（1 MB まで）。所有者・使用者\n"
        "         の欄は読みません。ありえない日付など読めない項目は、注意を付けて省きます。\n",
    };
}

int CertificateCommand::Run(Console& console, const Arguments& arguments) {
    CommandLine line({kJsonOption});
    if (const std::optional<int> done = line.Parse(console, arguments)) return *done;
    const bool asJson = line.IsSet(kJsonOption);
    return RunOnFiles(console, line.Files(),
                      [asJson](const FileArgument& file, FileReport& report) {
                          CertificateFile(asJson, file, report);
                      });
}

}  // namespace tarvelo::cli
