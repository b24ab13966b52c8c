/*
 * Builds the input form's wheel and clearance frames from their layout descriptions and returns
 * the created controls, so that the form can read, fill and wire them. BuildWheelFrame makes a
 * headed group box holding a grid: an optional same-as-front row, then five captioned rows for the
 * five lists and the offset amount box. BuildClearanceFrame makes one row holding a left and a
 * right number box. Tooltips are composed from the layout's state and axle words, and each control
 * is created with its frame as parent.
 */
#include "gui/input/form2_frames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/analysis/valuelists.h"
#include "gui/kit/controls.h"
#include "gui/kit/fonts.h"
#include "gui/kit/picturearea.h"

namespace tarvelo {

namespace {

constexpr int kListWidth = 62;

// Joins the layout's words with the item. For example, state "変更前", axle "前輪" and item "ホイールリム径"
// give "変更前の前輪ホイールリム径を選択して下さい".
QString Choose(const WheelFrameLayout& layout, const char* item) {
    return QStringLiteral("%1の%2%3を選択して下さい")
        .arg(QString::fromUtf8(layout.state), QString::fromUtf8(layout.axle),
             QString::fromUtf8(item));
}

QComboBox* MakeFormList(const char* name, const QString& toolTip, const QStringList& items,
                        QWidget* parent) {
    QComboBox* list = MakeList(QString::fromLatin1(name), toolTip, items, parent);
    // Every list of the frames gets the same fixed width in pixels, whatever its items.
    list->setFixedWidth(kListWidth);
    return list;
}

QLabel* MakeRowLabel(const char* text, QWidget* parent) {
    return CaptionLabel(QString::fromUtf8(text), parent);
}

}  // namespace

WheelFrame BuildWheelFrame(const WheelFrameLayout& layout, QWidget* parent) {
    WheelFrame w;
    const HeadedFrame headed =
        MakeHeadedFrame(QString::fromLatin1(layout.frame), QString::fromLatin1(layout.heading),
                        QString::fromUtf8(layout.headingText), parent);
    w.frame = headed.frame;
    w.heading = headed.heading;
    auto* grid = new QGridLayout(w.frame);
    grid->setContentsMargins(6, 16, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);

    auto* sameAsFront = new QCheckBox(QStringLiteral("前輪ホイールと同じ"), w.frame);
    sameAsFront->setFont(UiFont(9));
    // Only a layout that names the box keeps it. Otherwise w.sameAsFront stays null, so a caller
    // must check it before use.
    if (layout.sameAsFront != nullptr) {
        sameAsFront->setObjectName(QString::fromLatin1(layout.sameAsFront));
        sameAsFront->setToolTip(
            QStringLiteral("後輪に装着するホイールが前輪と全く同じ場合はチェックして下さい。 "
                           "入力が省略でき便利です。"));
        grid->addWidget(sameAsFront, 0, 0, 1, 3);
        w.sameAsFront = sameAsFront;
    } else {
        // The front frames leave the check box's line empty, so that the rows of the
        // front and rear frames side by side line up.
        auto* gap = new QWidget(w.frame);
        // The height is taken from the box before it is deleted, since on a front frame the box
        // serves only as a measure.
        gap->setFixedHeight(sameAsFront->sizeHint().height());
        grid->addWidget(gap, 0, 0, 1, 3);
        delete sameAsFront;
    }

    const SpecControls& c = layout.controls;
    w.rimDiameter =
        MakeFormList(c.rimDiameter, Choose(layout, "ホイールリム径"), RimDiameterItems(), w.frame);
    w.rimWidth =
        MakeFormList(c.rimWidth, Choose(layout, "ホイールリム幅"), RimWidthItems(), w.frame);
    w.offsetDirection = MakeFormList(c.offsetDirection, Choose(layout, "ホイールオフセット方向"),
                                     OffsetDirectionItems(), w.frame);
    w.offsetAmount =
        MakeNumberBox(QString::fromLatin1(c.offsetAmount),
                      QStringLiteral("%1の%2ホイールオフセット量を直接入力して下さい")
                          .arg(QString::fromUtf8(layout.state), QString::fromUtf8(layout.axle)),
                      w.frame);
    w.tyreWidth =
        MakeFormList(c.tyreWidth, Choose(layout, "タイヤ断面幅サイズ"), TyreWidthItems(), w.frame);
    w.aspectRatio =
        MakeFormList(c.aspectRatio, Choose(layout, "タイヤ扁平率"), AspectRatioItems(), w.frame);

    // Row 0 is the same-as-front line, spanning three columns. The offset row alone uses column 2,
    // for the amount box beside its direction list.
    grid->addWidget(MakeRowLabel("ホイールリム径（inch）", w.frame), 1, 0);
    grid->addWidget(w.rimDiameter, 1, 1);
    grid->addWidget(MakeRowLabel("ホイールリム幅（inch）", w.frame), 2, 0);
    grid->addWidget(w.rimWidth, 2, 1);
    grid->addWidget(MakeRowLabel("ホイールオフセット（mm）", w.frame), 3, 0);
    grid->addWidget(w.offsetDirection, 3, 1);
    grid->addWidget(w.offsetAmount, 3, 2);
    grid->addWidget(MakeRowLabel("タイヤ断面幅サイズ（mm）", w.frame), 4, 0);
    grid->addWidget(w.tyreWidth, 4, 1);
    grid->addWidget(MakeRowLabel("タイヤ扁平率（%）", w.frame), 5, 0);
    grid->addWidget(w.aspectRatio, 5, 1);
    grid->setColumnStretch(0, 1);
    // Extra height goes below the rows, keeping the rows of neighbouring frames level.
    grid->setRowStretch(6, 1);
    return w;
}

ClearanceFrame BuildClearanceFrame(const ClearanceFrameLayout& layout, QWidget* parent) {
    ClearanceFrame c;
    c.frame = new QGroupBox(QString::fromUtf8(layout.caption), parent);
    c.frame->setObjectName(QString::fromLatin1(layout.frame));
    c.frame->setFont(UiFont(9));
    auto* row = new QHBoxLayout(c.frame);
    row->setContentsMargins(6, 2, 6, 4);
    // Adds a caption and its number box to the row in that order and returns the box. It is called
    // right away, so its captures by reference stay valid.
    const auto addSide = [&](const char* name, const char* side) {
        const QString toolTip =
            QStringLiteral("変更前の%1%2フェンダークリアランス引込量を直接入力して下さい")
                .arg(QString::fromUtf8(layout.axle), QString::fromUtf8(side));
        row->addWidget(
            CaptionLabel(QStringLiteral("%1 ： 引込").arg(QString::fromUtf8(side)), c.frame));
        QLineEdit* box = MakeNumberBox(QString::fromLatin1(name), toolTip, c.frame);
        row->addWidget(box);
        return box;
    };
    c.left = addSide(layout.left, "左");
    // The stretch between the two sides pushes the right caption and box to the frame's right
    // edge.
    row->addStretch(1);
    c.right = addSide(layout.right, "右");
    return c;
}

}  // namespace tarvelo
