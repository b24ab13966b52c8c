/*
 * Builds the start-up splash: a frameless splash-screen window deleted on close, filled by a tan
 * frame that holds the maker picture, the title banner, the version, the legal notice and the
 * logo. Sizes and positions are in twips. Three of the labels are handed to WindowPictures with
 * their picture numbers.
 */
#include "gui/shell/frmsplash.h"

#include <QFrame>
#include <QLabel>

#include "core/version.h"
#include "gui/kit/fonts.h"
#include "gui/kit/legalnotice.h"
#include "gui/kit/picturearea.h"
#include "gui/kit/twips.h"
#include "gui/kit/windowpictures.h"

namespace tarvelo {

frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsSize(7455, 4605));
    setFont(UiFont(9));

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("fraMainFrame"));
    // rect() is read after setFixedSize, so the frame covers the whole window rather than a
    // default-sized rectangle.
    frame->setGeometry(rect());
    frame->setAutoFillBackground(true);
    // Only this frame's palette changes: its background is filled in tan and its text drawn in
    // black, and the labels inside it inherit both.
    QPalette tan = frame->palette();
    tan.setColor(QPalette::Window, QColor(239, 187, 141));
    tan.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(tan);

    QLabel* maker = MakePictureArea(QStringLiteral("Image5"), QString(), frame);
    maker->setGeometry(TwipsRect(240, 240, 2145, 255));

    QLabel* banner =
        MakePictureArea(QStringLiteral("Image3"), QStringLiteral("Tarvelo 2005 Standard"), frame);
    banner->setFont(UiFont(26, true));
    banner->setAlignment(Qt::AlignCenter);
    // The picture keeps the area's left, so the area starts where the centred banner does.
    banner->setGeometry(TwipsRect(360, 1500, 6735, 780));

    auto* version = new QLabel(QStringLiteral("Version"), frame);
    version->setObjectName(QStringLiteral("lblVersion"));
    // The version uses the display family at 18 points bold instead of UiFont, right-aligned so
    // its text ends at 7200 twips, just inside the window's width of 7455.
    QFont display(kDisplayFontFamily);
    display.setPointSize(18);
    display.setBold(true);
    version->setFont(display);
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    version->setGeometry(TwipsRect(3900, 2400, 3300, 480));
    version->setText(VersionLabelText());

    auto* warning = new QLabel(kLegalNotice, frame);
    warning->setObjectName(QStringLiteral("lblWarning"));
    warning->setWordWrap(true);
    warning->setFont(UiFont(8));
    warning->setGeometry(TwipsRect(240, 3300, 4800, 900));

    QLabel* logo = MakePictureArea(QStringLiteral("Image2"), QString(), frame);
    logo->setGeometry(TwipsRect(5100, 4050, 2085, 375));

    new WindowPictures(this, {{159, logo}, {117, banner}, {137, maker}});
}

}  // namespace tarvelo
