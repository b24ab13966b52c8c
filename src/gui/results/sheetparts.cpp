/*
 * Builds the two parts shared around the result panel. The first is a row of colour swatches, each
 * followed by the meaning of its colour. The second is a hidden notes frame holding the fixed
 * notes text and two coloured boxes.
 */
#include "gui/results/sheetparts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/analysis/colours.h"
#include "gui/kit/fonts.h"
#include "gui/kit/twips.h"

namespace tarvelo {

namespace {

struct LegendEntry {
    const char* swatch;
    Rgb colour;
};

// This order sets the number of each Label_Verdict_ caption and the left-to-right order of the
// swatches.
constexpr LegendEntry kLegend[] = {
    {"Notice_Blue_TXT", colours::Blue},
    {"Notice_Yellow_TXT", colours::Green},
    {"Text4", colours::Yellow},
    {"Notice_Red_TXT", colours::Pink},
};

const QString kNotes = QStringLiteral(
    "1）上記の他に、ホイールの取付ボルト本数、P.C.D、リム形状等の条件を合致させる必要があります。\n"
    "2) インチアップ（またはインチダウン）を行った結果、条件によっては車高が下がる場合があります。"
    "最低地上高に注意して下さい。\n"
    "3）車検を通過するには、メーター誤差が＋15%以下で－10%以上の範囲内にあることが求められます。");

void SetBase(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

}  // namespace

QWidget* BuildVerdictLegend(QWidget* parent) {
    auto* legend = new QWidget(parent);
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addStretch(1);
    int index = 0;
    for (const LegendEntry& entry : kLegend) {
        auto* swatch = new QLineEdit(legend);
        swatch->setObjectName(QString::fromLatin1(entry.swatch));
        swatch->setReadOnly(true);
        // The swatches are read-only and take no focus, so they only show a colour and tabbing
        // skips them.
        swatch->setFocusPolicy(Qt::NoFocus);
        swatch->setFixedSize(34, 16);
        SetBase(swatch, QColor(entry.colour.r, entry.colour.g, entry.colour.b));
        auto* text = new QLabel(JudgementMeaning(entry.colour), legend);
        text->setObjectName(QStringLiteral("Label_Verdict_%1").arg(index++));
        text->setFont(UiFont(8.25));
        row->addWidget(swatch);
        row->addWidget(text);
        row->addSpacing(10);
    }
    return legend;
}

QWidget* BuildNotesPanel(QWidget* parent) {
    auto* notes = new QGroupBox(QStringLiteral("その他コメント"), parent);
    notes->setObjectName(QStringLiteral("Frame2"));
    auto* text1 = new QPlainTextEdit(kNotes, notes);
    text1->setObjectName(QStringLiteral("Text1"));
    text1->setGeometry(8, 20, 300, 90);
    for (const char* name : {"Text2", "Text3"}) {
        auto* box = new QLineEdit(notes);
        box->setObjectName(QString::fromLatin1(name));
        // These two boxes get only a base colour of (255, 192, 192); they are given no geometry
        // and no layout in the frame.
        SetBase(box, QColor(255, 192, 192));
    }
    // The window is fixed at 11820 twips wide, so starting 20 pixels past that width keeps the
    // frame out of sight even before hide().
    notes->setGeometry(TwipsToPixels(11820) + 20, 0, 320, 160);
    notes->hide();
    return notes;
}

}  // namespace tarvelo
