/*
 * Builds the top menu window and routes its choice. The constructor lays out, in twips, a banner,
 * a frame with two option buttons each labelled by a picture area, OK and quit buttons and two
 * further picture areas, then hands six labels to WindowPictures with their picture numbers.
 * ShowLoaded must run after construction to centre the window and select the input-mode option.
 * The window filters focus events on its option buttons so that focus and selection move together,
 * and OK opens the window for whichever option is checked before closing the menu.
 */
#include "gui/shell/form1.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "gui/kit/controls.h"
#include "gui/kit/enterkey.h"
#include "gui/kit/fixedwindow.h"
#include "gui/kit/fonts.h"
#include "gui/kit/navigation.h"
#include "gui/kit/picturearea.h"
#include "gui/kit/twips.h"
#include "gui/kit/windowpictures.h"

namespace tarvelo {

namespace {

// Layout data for one option button and the picture area that labels it; the constructor walks
// kOptions to make each pair.
struct OptionRow {
    const char* name;     // the option button; the design's Option1 of this index
    int top;              // twips inside Frame2
    const char* picture;  // the picture area that labels it
    const char* pictureText;
    int pictureNumber;
};

// Two rows, matching the two-element arrays in the constructor and the two option entries given to
// WindowPictures at its end; a third row would need all three changed.
constexpr OptionRow kOptions[] = {
    {"Option1_1", 400, "Image7", "Tarvelo 2005 を起動する", 143},
    {"Option1_2", 850, "Image4", "Tarvelo 2005 Viewer を起動する", 144},
};

}  // namespace

Form1::Form1() {
    setObjectName(QStringLiteral("Form1"));
    // The window keeps a fixed size of 5655 by 6390 twips, and every geometry below is in the same
    // unit.
    MakeFixedWindow(this, TwipsSize(5655, 6390));
    setFont(UiFont(9));
    setWindowTitle(QStringLiteral("Tarvelo 2005 Standard Edition"));

    QLabel* banner =
        MakePictureArea(QStringLiteral("Image3"), QStringLiteral("Tarvelo 2005 Standard"), this);
    banner->setFont(UiFont(18, true));
    banner->setAlignment(Qt::AlignCenter);
    banner->setGeometry(TwipsRect(487, 330, 4680, 540));

    // Children of the frame take coordinates relative to it, so the heading at top 0 sits on the
    // frame's border.
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(TwipsRect(330, 1150, 5025, 1570));
    QLabel* heading =
        MakePictureArea(QStringLiteral("Image9"), QStringLiteral("起動オプション"), frame);
    // The heading sits on the frame's top border and hides the line behind it.
    heading->setAutoFillBackground(true);
    heading->setGeometry(TwipsRect(150, 0, 1650, 240));

    // A QButtonGroup is exclusive by default, so checking one option clears the other; it is
    // parented to the window and lives as long as the window.
    auto* group = new QButtonGroup(this);
    std::array<QRadioButton*, 2> options{};
    std::array<QLabel*, 2> optionLabels{};
    for (size_t i = 0; i < std::size(kOptions); ++i) {
        const OptionRow& row = kOptions[i];
        auto* option = new QRadioButton(frame);
        option->setObjectName(QString::fromLatin1(row.name));
        option->setGeometry(TwipsRect(350, row.top, 200, 375));
        // The window watches each option button's focus events in eventFilter.
        option->installEventFilter(this);
        group->addButton(option);
        QLabel* label = MakePictureArea(QString::fromLatin1(row.picture),
                                        QString::fromUtf8(row.pictureText), frame);
        // The option labels are 12 pixels high: level with the middle of their button.
        label->setGeometry(TwipsRect(650, row.top + 97, 4200, 180));
        label->setBuddy(option);
        options[i] = option;
        optionLabels[i] = label;
    }
    // The first row is input mode and the second the viewer; Command1_Click relies on this order.
    inputOption_ = options[0];
    viewerOption_ = options[1];

    QPushButton* ok =
        MakeButton(QStringLiteral("Command1"), QStringLiteral("O K"), UiFont(9, true), 0, this);
    ok->setGeometry(TwipsRect(1142, 3050, 1500, 450));
    QPushButton* quit =
        MakeButton(QStringLiteral("Command2"), QStringLiteral("終  了"), UiFont(9), 0, this);
    quit->setGeometry(TwipsRect(3043, 3050, 1500, 450));
    connect(ok, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(quit, &QPushButton::clicked, this, &Form1::Command2_Click);
    new EnterPressesButton(this, ok);

    QLabel* notes = MakePictureArea(QStringLiteral("Image5"), QString(), this);
    notes->setGeometry(TwipsRect(300, 3830, 5055, 1845));
    QLabel* logo = MakePictureArea(QStringLiteral("Image2"), QString(), this);
    logo->setGeometry(TwipsRect(3465, 5925, 2085, 375));

    // Tab runs from the input option to the viewer option, then OK, then quit.
    setTabOrder(inputOption_, viewerOption_);
    setTabOrder(viewerOption_, ok);
    setTabOrder(ok, quit);

    // Each number is paired with the label it fills; the option labels take theirs from kOptions,
    // so a row and its picture stay together.
    new WindowPictures(this, {{160, banner},
                              {101, logo},
                              {130, heading},
                              {172, notes},
                              {kOptions[0].pictureNumber, optionLabels[0]},
                              {kOptions[1].pictureNumber, optionLabels[1]}});
}

// Call after construction: the constructor checks no option, so until this runs Command1_Click
// would find neither checked and only close the window.
void Form1::ShowLoaded() {
    ShowCentred(this);
    setWindowTitle(QStringLiteral("Tarvelo 2005 Standard Edition"));
    inputOption_->setFocus(Qt::OtherFocusReason);
    // An inactive window gets its focus-in only once activated; the selection that the
    // focus brings is wanted at once.
    inputOption_->setChecked(true);
}

// Returns the base result, so the focus event still reaches the button; only option buttons are
// affected, because qobject_cast yields null for any other watched object.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // An option button that receives the focus becomes selected.
    if (event->type() == QEvent::FocusIn) {
        if (auto* option = qobject_cast<QRadioButton*>(watched)) option->setChecked(true);
    }
    return QWidget::eventFilter(watched, event);
}

// Opens the window of the checked option through ShowInputMode or ShowViewer, then closes the
// menu; with the exclusive group at most one branch runs.
void Form1::Command1_Click() {
    if (inputOption_->isChecked()) ShowInputMode();
    if (viewerOption_->isChecked()) ShowViewer();
    close();
}

void Form1::Command2_Click() {
    // Quit closes every window, not just this menu.
    UnloadAllWindows();
}

}  // namespace tarvelo
