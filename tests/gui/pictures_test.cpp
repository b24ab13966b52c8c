/*
 * Checks the embedded pictures and the helpers that put them into QLabel areas. One table lists
 * every picture with its expected pixel size and format. Data-driven tests fetch each picture's
 * bytes at scale 1 and scale 2 and decode them with QImageReader. Other tests load pictures into
 * labels, made by MakePictureArea or as plain QLabels, and check each label's pixmap, geometry and
 * text, and the faults WindowPictures records for a window. A fresh parent widget is made before
 * each test and destroyed after it, taking every label made on it.
 */
#include "gui/kit/pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QtTest>
#include <memory>

#include "gui/kit/picturearea.h"
#include "gui/kit/windowpictures.h"

namespace {

// One row of kPictures; format is the name QImageReader::format reports for the file, either jpeg
// or gif.
struct PictureRow {
    int id;
    int width;
    int height;
    const char* format;
};

// Every embedded picture: its number, size in pixels and file format.
constexpr PictureRow kPictures[] = {
    {159, 139, 25, "jpeg"},  {117, 449, 52, "jpeg"}, {137, 143, 17, "jpeg"},
    {160, 312, 36, "gif"},   {101, 139, 25, "gif"},  {130, 110, 15, "gif"},
    {172, 337, 123, "gif"},  {143, 202, 12, "gif"},  {144, 241, 12, "gif"},
    {157, 312, 36, "gif"},   {120, 68, 13, "gif"},   {121, 68, 13, "gif"},
    {122, 125, 15, "gif"},   {123, 125, 15, "gif"},  {124, 36, 14, "gif"},
    {119, 150, 35, "jpeg"},  {162, 155, 26, "jpeg"}, {163, 152, 142, "jpeg"},
    {164, 152, 154, "jpeg"}, {102, 95, 17, "gif"},   {125, 62, 15, "gif"},
    {126, 55, 13, "gif"},    {171, 285, 36, "jpeg"}, {112, 50, 225, "jpeg"},
    {106, 330, 38, "gif"},   {131, 140, 14, "gif"},  {132, 290, 24, "gif"},
    {111, 50, 225, "jpeg"},  {135, 290, 24, "gif"},  {110, 296, 38, "gif"},
};

// The marker of the first frame of a JPEG file: 0xC0 for a baseline picture, 0xC2 for a
// progressive one; 0 if there is none.
int JpegFrameMarker(const QByteArray& bytes) {
    // Skips the two-byte start-of-image marker. Each segment after it is 0xFF, a marker byte, then
    // a two-byte big-endian length that counts itself but not the marker.
    qsizetype i = 2;
    // The walk stops at the first byte that is not 0xFF, or when fewer than four bytes remain, and
    // returns 0.
    while (i + 3 < bytes.size() && static_cast<unsigned char>(bytes[i]) == 0xFF) {
        const int marker = static_cast<unsigned char>(bytes[i + 1]);
        // C0 to CF are start-of-frame markers except C4, C8 and CC, which the JPEG standard
        // assigns to other segments.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) return marker;
        const int length = (static_cast<unsigned char>(bytes[i + 2]) << 8) |
                           static_cast<unsigned char>(bytes[i + 3]);
        // Moves past the marker and its segment: a segment of length 16 starting at offset 2 moves
        // the walk to offset 20.
        i += 2 + length;
    }
    return 0;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    // Each test gets a new parent, so an area left by one test cannot hold a picture into the
    // next.
    void init() { window_ = std::make_unique<QWidget>(); }
    void cleanup() { window_.reset(); }

    void everyPictureHasItsSizeAndFormat_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QByteArray>("format");
        // Rows are named by picture number, so a failure names its picture.
        for (const PictureRow& row : kPictures)
            QTest::addRow("%d", row.id)
                << row.id << row.width << row.height << QByteArray(row.format);
    }

    void everyPictureHasItsSizeAndFormat() {
        QFETCH(int, id);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QByteArray, format);
        const QByteArray bytes = tarvelo::ResourcePictureBytes(id);
        QVERIFY(!bytes.isEmpty());
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        // QImageReader detects the format from the bytes themselves, not from a name, so a picture
        // stored in the other format fails this check even if it decodes.
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(width, height));
        // GIFs must carry the 89a header and JPEGs must be baseline; a progressive JPEG, marker
        // 0xC2, fails.
        if (format == "gif")
            QCOMPARE(bytes.left(6), QByteArray("GIF89a"));
        else
            QCOMPARE(JpegFrameMarker(bytes), 0xC0);
    }

    // Every picture is also drawn at twice its width and height, as a lossless PNG, for
    // screens with two device pixels to a pixel.
    void everyPictureHasItsDrawingAtTwiceTheSize_data() { everyPictureHasItsSizeAndFormat_data(); }

    void everyPictureHasItsDrawingAtTwiceTheSize() {
        QFETCH(int, id);
        QFETCH(int, width);
        QFETCH(int, height);
        // The second argument asks for the scale-2 drawing; for picture 159, at 139 by 25, that is
        // a 278 by 50 PNG.
        const QByteArray bytes = tarvelo::ResourcePictureBytes(id, 2);
        QVERIFY(!bytes.isEmpty());
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(2 * width, 2 * height));
    }

    // A window's picture step without its area is a fault: it is logged and kept, and the
    // other steps still load.
    void aStepWithoutItsAreaIsAFault() {
        window_->setObjectName(QStringLiteral("frmTest"));
        QLabel* heading =
            tarvelo::MakePictureArea(QStringLiteral("Image9"), QString(), window_.get());
        QLabel* missing = nullptr;
        // ignoreMessage swallows each expected warning, and the test fails if either warning never
        // comes.
        QTest::ignoreMessage(QtWarningMsg, "frmTest: picture 160 has no area");
        QTest::ignoreMessage(QtWarningMsg, "frmTest: picture 999 did not load");
        // The steps run in order. 160 has a null area and is logged as a fault without stopping
        // the rest; 130 loads into heading; 999 fails to load; the last 130 loads into heading
        // again.
        const auto* pictures = new tarvelo::WindowPictures(
            window_.get(), {{160, missing}, {130, heading}, {999, heading}, {130, heading}});
        // faults() holds the two messages in the order of their steps.
        QCOMPARE(pictures->faults(),
                 QStringList({QStringLiteral("frmTest: picture 160 has no area"),
                              QStringLiteral("frmTest: picture 999 did not load")}));
        // The last step leaves heading holding picture 130, which the table lists at 110 by 15.
        QCOMPARE(heading->pixmap().size(), QSize(110, 15));
    }

    // A GIF and a JPEG go through the same loader into an area made for them: the area
    // drops its stand-in words, holds the picture at its size and keeps its left and top.
    void gifAndJpegLoadIntoAnArea_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QSize>("size");
        QTest::newRow("gif 130") << 130 << QSize(110, 15);
        QTest::newRow("jpeg 163") << 163 << QSize(152, 142);
    }

    void gifAndJpegLoadIntoAnArea() {
        QFETCH(int, id);
        QFETCH(QSize, size);
        QLabel* area = tarvelo::MakePictureArea(QStringLiteral("Image9"),
                                                QStringLiteral("起動オプション"), window_.get());
        // The area starts at 40 by 8. Loading resizes it to the picture but leaves its top left at
        // 17, 23.
        area->setGeometry(17, 23, 40, 8);
        QVERIFY(tarvelo::LoadResourcePicture(id, {area}));
        QCOMPARE(area->pixmap().size(), size);
        QCOMPARE(area->geometry(), QRect(QPoint(17, 23), size));
        QVERIFY(area->text().isEmpty());
    }

    void bothFrontTyreHeadingsHoldThePicture() {
        QLabel* afterFront = tarvelo::MakePictureArea(QStringLiteral("Image5"),
                                                      QStringLiteral("前輪タイヤ"), window_.get());
        QLabel* beforeFront = tarvelo::MakePictureArea(QStringLiteral("Image6"),
                                                       QStringLiteral("前輪タイヤ"), window_.get());
        afterFront->setGeometry(300, 40, 100, 20);
        beforeFront->setGeometry(8, 200, 10, 10);
        // One load fills both areas. Each keeps its own position and takes picture 120's size of
        // 68 by 13, whatever size it had before.
        QVERIFY(tarvelo::LoadResourcePicture(120, {afterFront, beforeFront}));
        QCOMPARE(afterFront->geometry(), QRect(300, 40, 68, 13));
        QCOMPARE(beforeFront->geometry(), QRect(8, 200, 68, 13));
        QCOMPARE(afterFront->pixmap().size(), QSize(68, 13));
        QCOMPARE(beforeFront->pixmap().toImage(), afterFront->pixmap().toImage());
        QVERIFY(afterFront->text().isEmpty() && beforeFront->text().isEmpty());
    }

    // A missing picture puts nothing into the area, even where one was shown before.
    void missingPictureLeavesTheAreaEmpty() {
        auto* area = new QLabel(window_.get());
        area->setGeometry(5, 6, 7, 8);
        // A failed load leaves a label that never held a picture as it was, geometry included.
        QVERIFY(!tarvelo::LoadResourcePicture(999, {area}));
        QVERIFY(area->pixmap().isNull());
        QCOMPARE(area->geometry(), QRect(5, 6, 7, 8));

        QVERIFY(tarvelo::LoadResourcePicture(164, {area}));
        // Picture 0 is not in the table either; its failed load clears the picture 164 loaded on
        // the line before.
        QVERIFY(!tarvelo::LoadResourcePicture(0, {area}));
        QVERIFY(area->pixmap().isNull());
        QVERIFY(tarvelo::ResourcePictureBytes(999).isEmpty());
    }

    void clearingTakesThePictureOut() {
        auto* area = new QLabel(window_.get());
        area->move(30, 40);
        QVERIFY(tarvelo::LoadResourcePicture(119, {area}));
        QCOMPARE(area->pixmap().size(), QSize(150, 35));
        // Clearing removes the pixmap without moving the label.
        tarvelo::ClearPictureArea(area);
        QVERIFY(area->pixmap().isNull());
        QCOMPARE(area->pos(), QPoint(30, 40));
    }

    void programIconIs32By32() {
        const QIcon icon = tarvelo::ProgramIcon();
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(QSize(32, 32)).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        // The icon drawn at 32 by 32 and the icon file in the resources must both be exactly 32 by
        // 32.
        QCOMPARE(QImage(QStringLiteral(":/icon/tarvelo.png")).size(), QSize(32, 32));
    }

  private:
    std::unique_ptr<QWidget> window_;
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
