/*
 * Builds the fitment window in two passes. The constructor first creates every control through the
 * Build methods, which fill corners_, axles_ and buttons_, and only then writes the analysis into
 * those controls through ShowCorner and ShowAxle, which rely on the stored pointers. Each axle
 * gets a row with its left and right corner panels, followed by its block of rim lines. A corner
 * panel takes its clearance and inward movement, as text and as judgement colours, from the result
 * sheet, and its estimates and picture from the analysis figures. All four pictures are laid out
 * with one common scale.
 */
#include "gui/fitment/frmfitment.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/analysis/inputset.h"
#include "core/analysis/numbers.h"
#include "gui/fitment/frmfitment_picture.h"
#include "gui/kit/controls.h"
#include "gui/kit/fixedwindow.h"
#include "gui/kit/fonts.h"
#include "gui/kit/helpmenu.h"
#include "gui/kit/helpwindow.h"
#include "gui/kit/judgementcolours.h"
#include "gui/kit/screenprint.h"

namespace tarvelo {

namespace {

// The window fits an A4 landscape page at its size on the screen, as the sheet does.
constexpr QSize kWindowSize(940, 700);
// The picture and the panel's unreadable label both take this size, so swapping one for the other
// does not move the values beside them; CommonScale also fits the shared scale to it.
constexpr QSize kPictureSize(236, 200);
constexpr int kValueWidth = 84;
constexpr int kRimFitWidth = 236;

// Indexed by axle (0 front, 1 rear) and by state (0 before, 1 after); the ids only go into object
// names.
constexpr const char* kAxleIds[] = {"Front", "Rear"};
constexpr const char* kStateIds[] = {"Before", "After"};
constexpr const char* kStateCaptions[] = {"変更前", "変更後"};

// Joins the three parts into an object name, e.g. Name("fra", "Front", "Axle") gives
// "fraFrontAxle"; an empty last part leaves just the first two.
QString Name(const char* kind, const char* id, const char* what) {
    return QString::fromLatin1(kind) + QLatin1StringView(id) + QLatin1StringView(what);
}

// An empty sheet cell stays empty rather than showing a bare "mm".
QString Mm(const QString& number) {
    return number.isEmpty() ? QString() : number + QStringLiteral("mm");
}

QString Mm(double value) {
    return FormatOneDecimal(value) + QStringLiteral("mm");
}

}  // namespace

const QString frmFitment::kCombinationUnreadable =
    QStringLiteral("組み合わせが読み取れないため表示できません");
const QString frmFitment::kClearanceUnreadable =
    QStringLiteral("クリアランスが読み取れないため表示できません");

// Build must come before Show here: ShowCorner, ShowAxle and the pictures' Show write into
// controls that the Build methods create.
frmFitment::frmFitment(const Analysis& analysis, QWidget* owner)
    : ToolDialog(owner, QStringLiteral("frmFitment"), QStringLiteral("装着イメージ"),
                 QStringLiteral("fitment.html")) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(4);
    auto* top = new QHBoxLayout();
    QLabel* heading = CaptionLabel(QStringLiteral("装着イメージ"), this, 12, true);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QLabel* legend =
        CaptionLabel(QStringLiteral("車両の後方から見た各輪の断面（車軸から上・4輪同じ縮尺）　"
                                    "灰色の線：変更前　色付き：変更後"),
                     this);
    legend->setObjectName(QStringLiteral("lblLegend"));
    top->addWidget(heading);
    top->addStretch(1);
    top->addWidget(legend);
    layout->addLayout(top);

    // Axle 0 builds the FL/FR row and axle 1 the RL/RR row, with the left corner first in each;
    // each row is followed by that axle's rim lines.
    for (int axle = 0; axle < 2; ++axle) {
        auto* row = new QHBoxLayout();
        row->setSpacing(8);
        row->addWidget(BuildCorner(axle == 0 ? kFL : kRL));
        row->addWidget(BuildCorner(axle == 0 ? kFR : kRR));
        layout->addLayout(row);
        layout->addWidget(BuildAxle(axle));
    }

    QLabel* note = CaptionLabel(
        QStringLiteral(
            "※ 図と推定値は目安です。リム装着時のタイヤ幅はタイヤ規格の断面幅の算式"
            "（UN規則第30号 6.1.1.1：W＋0.4×(25.4×R－x×W)、W はタイヤ幅 mm、R はリム幅 inch、"
            "x は偏平率50以上で0.70、50未満で0.85）、標準リム幅（測定リム）は偏平率ごとの一般的な"
            "比率（タイヤ幅の0.70〜0.90倍）、適用リム幅（目安）はタイヤ幅に偏平率ごとの比率を掛けて"
            "半インチ単位に丸めた範囲、ホイールの外端はリム幅＋1インチとして求めた推定です。"
            "フェンダーの位置は変更前に測ったクリアランスから求めています。装着できるリム幅は"
            "タイヤメーカーの適用リム幅表で決まります。タイヤのラベリング（文字）やリムガードは"
            "車体から10mm未満のはみ出しが"
            "認められています（乗用車、2017年6月以降）が、ホイールのはみ出しは認められません。"),
        this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch(1);
    buttons_ = BuildButtons();
    layout->addWidget(buttons_);

    // The analysis must carry a sheet, because it is dereferenced here without a check.
    const ResultSheet& sheet = *analysis.sheet;
    const FitmentInput& input = analysis.fitmentInput;
    const FitmentFigures& figures = analysis.figures;
    // One scale taken from all the figures, so that the four wheels are drawn to the same size.
    const PictureScale scale = CommonScale(figures, kPictureSize);
    for (Corner c : kCorners) {
        ShowCorner(c, sheet, input, figures);
        const AxleFitment& axle = figures.axles[static_cast<size_t>(AxleOf(c))];
        std::optional<CornerDrawing> drawing;
        // A drawing needs the corner's figures and both the before and after wheels of its axle;
        // otherwise the picture is given nothing and paints nothing.
        if (figures.corners[c] && axle.before && axle.after)
            drawing = CornerDrawing{*axle.before, *axle.after, *figures.corners[c]};
        corners_[c].picture->Show(drawing, scale);
    }
    for (int axle = 0; axle < 2; ++axle) ShowAxle(axle, figures);

    setFixedSize(kWindowSize);
    // Laid out now, so that a view that is never shown (a page of a PDF file) is drawn as
    // the shown one is.
    layout->activate();
}

// The picture and the unreadable label share one slot, and only one of them shows at a time: the
// label starts hidden, and ShowCorner swaps the two when a corner has no figures.
QWidget* frmFitment::BuildCorner(Corner corner) {
    const char* id = CornerId(corner);
    auto* frame = new QGroupBox(QString::fromUtf8(CornerCaption(corner)), this);
    frame->setObjectName(Name("fra", id, ""));
    frame->setFont(UiFont(9, true));
    CornerPanel& panel = corners_[corner];
    panel.picture = new FitmentPicture(corner, frame);
    panel.picture->setFixedSize(kPictureSize);
    panel.unreadable = CaptionLabel(QString(), frame);
    panel.unreadable->setObjectName(Name("lbl", id, "Unreadable"));
    panel.unreadable->setFixedSize(kPictureSize);
    panel.unreadable->setAlignment(Qt::AlignCenter);
    panel.unreadable->setWordWrap(true);
    panel.unreadable->hide();

    auto* values = new QGridLayout();
    values->setVerticalSpacing(2);
    int row = 0;
    // Each value takes two rows of column 0, the caption and then the right-aligned field, so row
    // advances by two: the clearance takes rows 0–1, the estimate 2–3, the wheel edge 4–5, the
    // wheel-outside label row 6, the movement 7–8, and the stretch goes in row 9.
    auto addValue = [&](const char* caption, const char* what) {
        values->addWidget(CaptionLabel(QString::fromUtf8(caption), frame), row++, 0);
        QLineEdit* field =
            MakeValueField(Name("txt", id, what), kValueWidth, Qt::AlignRight, frame);
        values->addWidget(field, row++, 0, Qt::AlignRight);
        return field;
    };
    panel.clearance = addValue("ﾌｪﾝﾀﾞｰｸﾘｱﾗﾝｽ（解析結果）", "Clearance");
    panel.estimate = addValue("推定クリアランス（リム装着時の幅）", "Estimate");
    panel.wheelEdge = addValue("ホイール端のクリアランス（推定）", "WheelEdge");
    // Empty until ShowCorner finds the wheel outside the body; its palette makes any text it gets
    // alarm red.
    panel.wheelOutside = CaptionLabel(QString(), frame, 9, true);
    panel.wheelOutside->setObjectName(Name("lbl", id, "WheelOutside"));
    panel.wheelOutside->setContentsMargins(0, 0, 0, 3);
    QPalette alarm = panel.wheelOutside->palette();
    alarm.setColor(QPalette::WindowText, ToQColor(colours::AlarmRed));
    panel.wheelOutside->setPalette(alarm);
    values->addWidget(panel.wheelOutside, row++, 0, Qt::AlignRight);
    panel.movement = addValue("ﾀｲﾔ内側移動（解析結果）", "Movement");
    // The stretch row below the last value keeps the values packed at the top of the panel.
    values->setRowStretch(row, 1);

    auto* columns = new QHBoxLayout(frame);
    columns->setContentsMargins(6, 4, 6, 4);
    columns->setSpacing(8);
    // The picture at the panel's outer edge, where the car's outside is.
    const bool left = corner == kFL || corner == kRL;
    // Left corners put the picture first and right corners put it last, so that each picture sits
    // at the outer edge of its panel.
    if (left) {
        columns->addWidget(panel.picture);
        columns->addWidget(panel.unreadable);
        columns->addLayout(values, 1);
    } else {
        columns->addLayout(values, 1);
        columns->addWidget(panel.picture);
        columns->addWidget(panel.unreadable);
    }
    return frame;
}

// Grid row 0 holds the "before" values and row 1 the "after" values, in columns 2–6 after the axle
// caption (row 0, column 0) and the state caption (column 1). The ride height sits alone in row 1,
// column 7, which takes up the spare width. Object names such as "lblFrontRimBefore" or
// "txtRearRimFitAfter" are built from kAxleIds and kStateIds.
QWidget* frmFitment::BuildAxle(int axle) {
    auto* box = new QWidget(this);
    box->setObjectName(Name("fra", kAxleIds[axle], "Axle"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(4, 0, 4, 2);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(1);
    AxleLines& lines = axles_[static_cast<size_t>(axle)];
    grid->addWidget(CaptionLabel(QString::fromUtf8(AxleCaption(axle)), box, 9, true), 0, 0);
    for (int state = 0; state < 2; ++state) {
        const QString id = QLatin1StringView(kAxleIds[axle]);
        auto label = [&](const char* what) {
            QLabel* l = CaptionLabel(QString(), box);
            l->setObjectName(QStringLiteral("lbl") + id + QLatin1StringView(what) +
                             QLatin1StringView(kStateIds[state]));
            return l;
        };
        grid->addWidget(CaptionLabel(QString::fromUtf8(kStateCaptions[state]), box), state, 1);
        lines.rimWidth[state] = label("Rim");
        lines.standardRim[state] = label("StandardRim");
        lines.approvedRim[state] = label("ApprovedRim");
        // Wide enough for the widest range, so that the rim fits of both axles line up.
        lines.approvedRim[state]->setMinimumWidth(
            lines.approvedRim[state]->fontMetrics().horizontalAdvance(
                QStringLiteral("適用リム幅(目安) 10.5〜11.5J")));
        lines.rimFit[state] = MakeValueField(QStringLiteral("txt") + id + QStringLiteral("RimFit") +
                                                 QLatin1StringView(kStateIds[state]),
                                             kRimFitWidth, Qt::AlignCenter, box);
        lines.widthOnRim[state] = label("WidthOnRim");
        grid->addWidget(lines.rimWidth[state], state, 2);
        grid->addWidget(lines.standardRim[state], state, 3);
        grid->addWidget(lines.approvedRim[state], state, 4);
        grid->addWidget(lines.rimFit[state], state, 5);
        grid->addWidget(lines.widthOnRim[state], state, 6);
    }
    lines.rideHeight = CaptionLabel(QString(), box, 9, true);
    lines.rideHeight->setObjectName(QStringLiteral("lbl") + QLatin1StringView(kAxleIds[axle]) +
                                    QStringLiteral("RideHeight"));
    grid->addWidget(lines.rideHeight, 1, 7);
    grid->setColumnStretch(7, 1);
    return box;
}

void frmFitment::HideButtons() {
    buttons_->hide();
}

// The print button calls cmdPrint_Click, and the close button takes the initial focus.
QWidget* frmFitment::BuildButtons() {
    const ButtonRow buttons = BuildButtonRow(
        {QStringLiteral("cmdPrint"), QStringLiteral("印刷(&P)..."), 110},
        {QStringLiteral("cmdClose"), QStringLiteral("閉じる"), 110}, DefaultButton::Close);
    connect(buttons.action, &QPushButton::clicked, this, &frmFitment::cmdPrint_Click);
    buttons.close->setFocus();
    return buttons.row;
}

// The sheet's clearance and movement are always shown, with the clearance painted in the colours
// of its judgement cell. The estimates and the picture appear only when the figures hold this
// corner; otherwise the estimate and wheel-edge fields keep no text.
void frmFitment::ShowCorner(Corner corner, const ResultSheet& sheet, const FitmentInput& input,
                            const FitmentFigures& figures) {
    CornerPanel& panel = corners_[corner];
    const CornerFields& fields = FieldsOf(corner);
    panel.clearance->setText(Mm(sheet[fields.after].text));
    PaintField(panel.clearance, sheet[fields.judgement].background,
               sheet[fields.judgement].foreground);
    panel.movement->setText(Mm(sheet[fields.movement].text));

    const std::optional<CornerFitment>& fitment = figures.corners[corner];
    if (!fitment) {
        const size_t axle = static_cast<size_t>(AxleOf(corner));
        // When both of the axle's combinations were read, the missing figures come from the
        // clearance, so that message is chosen; otherwise the combination one is chosen.
        const bool combinationsRead = input.before[axle] && input.after[axle];
        panel.unreadable->setText(combinationsRead ? kClearanceUnreadable : kCombinationUnreadable);
        panel.unreadable->show();
        panel.picture->hide();
        return;
    }
    panel.estimate->setText(Mm(fitment->estimatedClearanceAfterMm));
    // A negative estimate, for example -3.0, means the tyre on its rim reaches past the fender, so
    // the text turns alarm red.
    PaintField(panel.estimate, colours::White,
               fitment->estimatedClearanceAfterMm < 0 ? colours::AlarmRed : colours::Black);
    panel.wheelEdge->setText(Mm(fitment->wheelEdgeClearanceAfterMm));
    // The same test both colours the wheel-edge field and sets or clears the red label beneath it,
    // so the two always agree.
    const bool outside = fitment->WheelOutsideAfter();
    PaintField(panel.wheelEdge, colours::White, outside ? colours::AlarmRed : colours::Black);
    panel.wheelOutside->setText(outside ? QStringLiteral("ホイールが車体外側") : QString());
}

// A state with no wheel shows a dash in each of its five lines and leaves the rim-fit field
// unpainted; a known wheel paints the rim-fit field with RimFitColour of its fit.
void frmFitment::ShowAxle(int axle, const FitmentFigures& figures) {
    const AxleFitment& fitment = figures.axles[static_cast<size_t>(axle)];
    AxleLines& lines = axles_[static_cast<size_t>(axle)];
    for (int state = 0; state < 2; ++state) {
        const std::optional<WheelFitment>& wheel = state == 0 ? fitment.before : fitment.after;
        const size_t s = static_cast<size_t>(state);
        if (!wheel) {
            lines.rimWidth[s]->setText(QStringLiteral("リム幅 －"));
            lines.standardRim[s]->setText(QStringLiteral("標準リム幅 －"));
            lines.approvedRim[s]->setText(QStringLiteral("適用リム幅(目安) －"));
            lines.rimFit[s]->setText(QStringLiteral("－"));
            lines.widthOnRim[s]->setText(QStringLiteral("リム装着時のタイヤ幅 －"));
            continue;
        }
        lines.rimWidth[s]->setText(QStringLiteral("リム幅 ") +
                                   RimWidthText(static_cast<double>(wheel->values.rimWidthInch)));
        lines.standardRim[s]->setText(QStringLiteral("標準リム幅 ") +
                                      RimWidthText(wheel->standardRimInch));
        lines.approvedRim[s]->setText(QStringLiteral("適用リム幅(目安) ") +
                                      RimRangeText(wheel->approvedRim));
        lines.rimFit[s]->setText(RimFitText(wheel->rimFit));
        PaintField(lines.rimFit[s], RimFitColour(wheel->rimFit), colours::Black);
        lines.widthOnRim[s]->setText(QStringLiteral("リム装着時のタイヤ幅 ") +
                                     Mm(wheel->widthOnRimMm));
    }
    // There is one ride-height change per axle, shown after the "after" line, with a dash when it
    // is not known.
    lines.rideHeight->setText(QStringLiteral("車高 ") + (fitment.rideHeightChangeMm
                                                             ? Mm(*fitment.rideHeightChangeMm)
                                                             : QStringLiteral("－")));
}

void frmFitment::cmdPrint_Click() {
    PrintScreen(this);
}

}  // namespace tarvelo
