/*
 * Builds the version dialog at fixed design positions in one of two dressings, which differ only
 * in names, captions, version-label placement and picture numbers. The system-information button
 * tries a list of desktop programs in order and reports when none starts. ShowVersionDialog runs
 * the dialog modally, and the dialog deletes itself on close.
 */
#include "gui/kit/frmabout.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

#include "core/version.h"
#include "gui/kit/controls.h"
#include "gui/kit/fonts.h"
#include "gui/kit/legalnotice.h"
#include "gui/kit/picturearea.h"
#include "gui/kit/platform.h"
#include "gui/kit/twips.h"
#include "gui/kit/windowpictures.h"

namespace tarvelo {

namespace {

// What differs between the two dressings.
struct Dressing {
    // These are the design names of the dialog and its two buttons, as ASCII text read with
    // fromLatin1.
    const char* objectName;
    const char* caption;
    const char* okName;
    const char* sysInfoName;
    const char* banner;
    // These are the design left and top of the version label in twips. Its right edge is placed at
    // left plus 300 twips.
    int versionLeft;
    int versionTop;
    // the pictures: the strip down the left, the banner and the rights notice
    int strip;
    int bannerPicture;
    int rightsNotice;
};

// The caption and banner are UTF-8 literals, read with QString::fromUtf8.
constexpr Dressing kStandard{"frmAbout",
                             "Tarvelo 2005 Standard Edition ﾊﾞｰｼﾞｮﾝ情報",
                             "cmdOK",
                             "cmdSysInfo",
                             "Tarvelo 2005 Standard",
                             6200,
                             950,
                             112,
                             106,
                             132};
constexpr Dressing kViewer{"frmAbout1",
                           "Tarvelo 2005 Viewer ﾊﾞｰｼﾞｮﾝ情報",
                           "VcmdOK",
                           "VcmdSysInfo",
                           "Tarvelo 2005 Viewer",
                           5945,
                           860,
                           111,
                           110,
                           135};

}  // namespace

// Each %n takes the next arg in turn, so major, minor and revision fill the three places.
QString VersionDialogText() {
    return QStringLiteral("Version  %1 . %2 . %3")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision);
}

const QStringList& SystemInfoPrograms() {
    static const QStringList programs{QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"),
                                      QStringLiteral("gnome-system-monitor"),
                                      QStringLiteral("kinfocenter"),
                                      QStringLiteral("xfce4-taskmanager")};
    return programs;
}

frmAbout::frmAbout(Edition edition, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      edition_(edition) {
    // Any edition other than Standard gets the viewer dressing.
    const Dressing& d = edition == Edition::Standard ? kStandard : kViewer;
    setObjectName(QString::fromLatin1(d.objectName));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsSize(6660, 5100));
    setFont(UiFont(9));
    setWindowTitle(QString::fromUtf8(d.caption));

    QLabel* strip = MakePictureArea(QStringLiteral("Image3"), QString(), this);
    strip->setGeometry(TwipsRect(150, 90, 750, 3375));
    QLabel* banner = MakePictureArea(QStringLiteral("Image4"), QString::fromUtf8(d.banner), this);
    banner->move(TwipsToPixels(1180), TwipsToPixels(250));
    // Only the banner's position is set, so adjustSize gives it the size its text needs.
    banner->adjustSize();

    auto* version = new QLabel(VersionDialogText(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    QFont display(kDisplayFontFamily);
    display.setPointSizeF(20.25);
    display.setBold(true);
    version->setFont(display);
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette blue = version->palette();
    blue.setColor(QPalette::WindowText, QColor(128, 128, 255));
    version->setPalette(blue);
    version->adjustSize();
    // Right-aligned: the label grows to the left of where its design puts its right edge.
    const int right = std::min(TwipsToPixels(d.versionLeft) + TwipsToPixels(300), width() - 8);
    version->move(right - version->width(), TwipsToPixels(d.versionTop));

    QLabel* rights = MakePictureArea(QStringLiteral("Image6"), QString(), this);
    rights->setGeometry(TwipsRect(1180, 2850, 4350, 360));

    auto* warning = new QLabel(kLegalNotice, this);
    warning->setObjectName(QStringLiteral("lblWarning"));
    warning->setWordWrap(true);
    warning->setFont(UiFont(8));
    warning->setGeometry(TwipsRect(150, 3750, 4035, 720));

    QPushButton* ok =
        MakeButton(QString::fromLatin1(d.okName), QStringLiteral("O K"), UiFont(9), 0, this);
    ok->setGeometry(TwipsRect(4350, 3700, 2200, 300));
    // OK takes Enter as the default button. System info has autoDefault off, so taking the focus
    // does not make it the default.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* sysInfo = MakeButton(QString::fromLatin1(d.sysInfoName),
                                      QStringLiteral("ｼｽﾃﾑ情報(&S)..."), UiFont(9), 0, this);
    sysInfo->setGeometry(TwipsRect(4350, 4100, 2200, 300));
    sysInfo->setAutoDefault(false);
    connect(sysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    QLabel* maker = MakePictureArea(QStringLiteral("Image5"), QString(), this);
    maker->move(TwipsToPixels(150), TwipsToPixels(4800));
    QLabel* logo = MakePictureArea(QStringLiteral("Image2"), QString(), this);
    logo->move(TwipsToPixels(4450), TwipsToPixels(4600));
    // Numbers 101 and 131 go to the logo and maker pictures in both dressings; the other three
    // numbers come from the dressing.
    new WindowPictures(this, {{d.strip, strip},
                              {d.bannerPicture, banner},
                              {101, logo},
                              {131, maker},
                              {d.rightsNotice, rights}});
    // The focus is set after every widget exists, so the dialog opens with OK focused.
    ok->setFocus();
}

void frmAbout::StartSysInfo() {
    // findExecutable searches PATH, and the first listed program that is found and starts ends the
    // search.
    for (const QString& name : SystemInfoPrograms()) {
        const QString path = QStandardPaths::findExecutable(name);
        // A program that is found but fails to start lets the next one be tried.
        if (!path.isEmpty() && CurrentPlatform().StartProgram(path, {})) return;
    }
    CurrentPlatform().ShowMessage(this, {Platform::Icon::None, Platform::Buttons::Ok,
                                         Platform::Answer::Ok, kStandardTitle, kNoSystemInfoText});
}

void ShowVersionDialog(QWidget* owner, frmAbout::Edition edition) {
    // The dialog is not kept, because WA_DeleteOnClose has Qt delete it once it is closed or done.
    auto* dialog = new frmAbout(edition, owner);
    dialog->exec();
}

}  // namespace tarvelo
