// The certificate read from pictures: QR symbols written here by ZXing-C++'s writer, put on an
// image or a PDF page, decoded back to the same fields; structured-append sets joined by
// their parity and sequence.
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "certificatecodes.h"
#include "core/files/datafile.h"
#include "core/files/fileerror.h"
#include "scan/certificatefile.h"
#include "scan/qrsymbols.h"

using namespace Qt::StringLiterals;

namespace tarvelo {
namespace {

// One QR symbol of the text in code page 932, as the record sheet prints it, 4 pixels a module.
QImage QrImage(const QString& text) {
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                        .setEncoding(ZXing::CharacterSet::Shift_JIS)
                                        .setMargin(4)
                                        .encode(text.toStdWString(), 0, 0);
    constexpr int kModule = 4;
    QImage image(matrix.width() * kModule, matrix.height() * kModule, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < matrix.height(); ++y) {
        for (int x = 0; x < matrix.width(); ++x) {
            if (matrix.get(x, y))
                painter.fillRect(x * kModule, y * kModule, kModule, kModule, Qt::black);
        }
    }
    return image;
}

// The symbols side by side on a white sheet, a gap between them.
QImage Sheet(const QList<QImage>& symbols) {
    int width = 40;
    int height = 0;
    for (const QImage& s : symbols) {
        width += s.width() + 40;
        height = std::max(height, s.height());
    }
    QImage sheet(width, height + 80, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int x = 40;
    for (const QImage& s : symbols) {
        painter.drawImage(x, 40, s);
        x += s.width() + 40;
    }
    return sheet;
}

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void ExpectTheRegisteredCar(const CertificateRead& read) {
    ASSERT_TRUE(read.certificate.has_value()) << read.problem.toStdString();
    const CarCertificate& c = *read.certificate;
    EXPECT_EQ(c.registration, u"品川 150 お 1007"_s);
    EXPECT_EQ(c.chassisNumber, u"ZVW30-1234567"_s);
    EXPECT_EQ(c.modelCode, u"DAA-ZVW30"_s);
    EXPECT_EQ(c.firstRegistration, u"2024-02"_s);
    EXPECT_EQ(c.car.expiry, u"2027-02-14"_s);
    EXPECT_EQ(c.car.axleFfKg, 800);
    EXPECT_EQ(c.car.axleRrKg, 560);
    EXPECT_EQ(c.car.typeNumber, u"17777"_s);
    EXPECT_TRUE(c.warnings.isEmpty()) << c.warnings.join(u'\n').toStdString();
}

// ZXing-C++ 1.4's writer makes no structured-append set, so each code is one symbol here; the
// joining of sets is shown below with the symbols as the decoder gives them.
TEST(CertificateImage, APngOfTheTwoCodesReadsTheCar) {
    ExpectTheRegisteredCar(
        ReadCertificateBytes(Png(Sheet({QrImage(kCertificateCode3), QrImage(kCertificateCode2)}))));
}

TEST(CertificateImage, AJpegOfAKeiCarsCodesReadsTheCar) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    Sheet({QrImage(kCertificateKei2), QrImage(kCertificateKei3)}).save(&buffer, "JPEG", 95);
    const CertificateRead read = ReadCertificateBytes(jpeg);
    ASSERT_TRUE(read.certificate.has_value()) << read.problem.toStdString();
    EXPECT_EQ(read.certificate->car.kind, CarValues::Kind::kKei);
    EXPECT_EQ(read.certificate->registration, u"練馬 580 あ 1234"_s);
    EXPECT_EQ(read.certificate->car.axleRrKg, 300);
}

TEST(CertificateImage, APdfsFirstPageReadsTheCar) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"sheet.pdf"_s);
    {
        QPdfWriter pdf(path);
        pdf.setResolution(300);
        QPainter painter(&pdf);
        painter.drawImage(QPoint(100, 100),
                          Sheet({QrImage(kCertificateCode2), QrImage(kCertificateCode3)}));
        pdf.newPage();  // a second page is not read
    }
    ExpectTheRegisteredCar(ReadCertificateFile(path));
}

// The symbols of two sets as the decoder gives them, out of order: code 2 in two symbols cut
// inside "品", code 3 in three.
QList<QrSymbol> SetSymbols() {
    const QByteArray code2 = EncodeCp932(kCertificateCode2).value();
    const QByteArray code3 = EncodeCp932(kCertificateCode3).value();
    return {
        {code3.mid(20, 15), 1, 3, u"77"_s}, {code2.mid(3), 1, 2, u"12"_s},
        {code3.left(20), 0, 3, u"77"_s},    {code3.mid(35), 2, 3, u"77"_s},
        {code2.left(3), 0, 2, u"12"_s},
    };
}

TEST(CertificateImage, SetsAreJoinedByParityInTheirSequence) {
    const JoinedSymbols joined = JoinQrSymbols(SetSymbols());
    EXPECT_EQ(joined.problem, QString());
    EXPECT_EQ(joined.lines, EncodeCp932(kCertificateCode3).value() + '\n' +
                                EncodeCp932(kCertificateCode2).value() + '\n');
    ExpectTheRegisteredCar(ReadCertificateCodeBytes(joined.lines));
}

TEST(CertificateImage, ASetWithASymbolMissingIsRefused) {
    QList<QrSymbol> symbols = SetSymbols();
    symbols.removeAt(3);
    EXPECT_EQ(JoinQrSymbols(symbols).problem,
              u"連結された二次元コード（3 個組）のうち 2 個しか読み取れませんでした。"
              u"すべてのコードが写るように読み込んでください。"_s);
}

TEST(CertificateImage, FilesAreRefusedWithTheReason) {
    QTemporaryDir dir;
    auto write = [&dir](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    struct RefusedCase {
        QString path;
        QString reason;
    };
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const RefusedCase cases[] = {
        {write("large.json", QByteArray(kMaxCertificateFileBytes + 1, ' ')),
         u"ファイルが大きすぎます（1 MB まで）。"_s},
        {write("blank.png", Png(blank)), u"画像に二次元コードが見つかりません。"_s},
        {write("broken.png", QByteArray("\x89PNG\r\n\x1a\nbroken")), u"画像を読み込めません。"_s},
        {write("broken.pdf", QByteArray("%PDF-1.4 broken")), u"PDF を読み込めません。"_s},
        {write("other.json", QByteArray(R"({"CertInfoImportFileVersion":"1.0"})")),
         u"車検証情報取込みファイル（JSON）の形ではありません（\"CertInfo\" がありません）。"_s},
        {dir.path(), kNotRegularFileReason},
    };
    for (const RefusedCase& c : cases) {
        const CertificateRead read = ReadCertificateFile(c.path);
        EXPECT_FALSE(read.certificate.has_value()) << c.path.toStdString();
        EXPECT_EQ(read.problem, c.reason) << c.path.toStdString();
    }
}

}  // namespace
}  // namespace tarvelo

int main(int argc, char** argv) {
    // Images and PDF pages need Qt Gui; the test needs no display, even where it lists its
    // tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
