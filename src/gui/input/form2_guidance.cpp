#include "gui/input/form2_guidance.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <vector>

#include "core/analysis/runanalysis.h"
#include "gui/input/form2_frames.h"
#include "gui/input/form2_guidancelayout.h"
#include "gui/kit/fonts.h"
#include "gui/kit/picturearea.h"
#include "gui/kit/pictures.h"
#include "gui/kit/twips.h"

namespace tarvelo {

namespace {

constexpr int kWheelSizeFigure = 162;
constexpr int kFigureA = 163;
constexpr int kFigureB = 164;
constexpr int kTyreSizeFigure = 119;

enum class Group {
    RimDiameter,
    RimWidth,
    OffsetDirection,
    OffsetAmount,
    TyreWidth,
    AspectRatio,
    Clearance,
    SameAsFront,
};

// One watched control and the words its guidance puts into the group's text.
struct Guide {
    QString control;
    Group group;
    QString wheel;  // "変更前の前輪": the state and axle of a wheel entry
    QString axle;   // "前輪": a clearance box's axle
    QString side;   // "左": a clearance box's side
};

struct WheelWords {
    const SpecControls* controls;
    const char* wheel;
};

constexpr WheelWords kWheels[] = {
    {&kBeforeFrontControls, "変更前の前輪"},
    {&kBeforeRearControls, "変更前の後輪"},
    {&kAfterFrontControls, "変更後の前輪"},
    {&kAfterRearControls, "変更後の後輪"},
};

// The clearance boxes in the order of kClearanceControls.
constexpr const char* kClearanceWords[][2] = {
    {"前輪", "左"}, {"前輪", "右"}, {"後輪", "左"}, {"後輪", "右"}};

const std::vector<Guide>& Guides() {
    static const std::vector<Guide> guides = [] {
        std::vector<Guide> all;
        for (const WheelWords& w : kWheels) {
            const SpecControls& c = *w.controls;
            const QString wheel = QString::fromUtf8(w.wheel);
            const std::pair<const char*, Group> entries[] = {
                {c.rimDiameter, Group::RimDiameter},
                {c.rimWidth, Group::RimWidth},
                {c.offsetDirection, Group::OffsetDirection},
                {c.offsetAmount, Group::OffsetAmount},
                {c.tyreWidth, Group::TyreWidth},
                {c.aspectRatio, Group::AspectRatio},
            };
            for (const auto& [name, group] : entries)
                all.push_back({QString::fromLatin1(name), group, wheel, {}, {}});
        }
        for (size_t i = 0; i < kClearanceControls.size(); ++i) {
            all.push_back({QString::fromLatin1(kClearanceControls[i]),
                           Group::Clearance,
                           {},
                           QString::fromUtf8(kClearanceWords[i][0]),
                           QString::fromUtf8(kClearanceWords[i][1])});
        }
        for (const char* check : {"Check1", "Check2"})
            all.push_back({QString::fromLatin1(check), Group::SameAsFront, {}, {}, {}});
        return all;
    }();
    return guides;
}

const Guide* FindGuide(const QString& control) {
    for (const Guide& guide : Guides())
        if (guide.control == control) return &guide;
    return nullptr;
}

QStringList EmptyLines(int count) {
    return QStringList(count, QString());
}

// The wheel texts: the field, what to do, where the field is in the wheel-size figure,
// room for that figure, notes, room for figure A and the caption that names it.
QStringList WheelText(const QString& title, const QString& instruction, const QString& marks,
                      const QStringList& notes) {
    return QStringList{title, instruction, QString(), marks} + EmptyLines(3) + notes +
           EmptyLines(12) + QStringList{QStringLiteral("  【図A-ホイール寸法について】")};
}

QStringList RimNotes() {
    return {QStringLiteral("【補足事項】"),
            QStringLiteral("本ｿﾌﾄｳｪｱでは入力欄はありませんが、ﾎｲｰﾙ変更に際しては③ﾌﾗﾝｼﾞ形状、"
                           "⑤ﾎﾞﾙﾄ穴数、⑥P.C.D（「Pitch Circle Dia"),
            QStringLiteral("meter」の略で、図Aの寸法"),
            QStringLiteral("「P.C.D」箇所）を必ず整合させる必要があります。")};
}

QStringList OffsetNotes() {
    return {QStringLiteral("【重要事項】"), QStringLiteral("本項目は変更後におけるﾀｲﾔ"),
            QStringLiteral("と車体との干渉を算出する上で非常に重要です。 "
                           "不明な場合はﾎｲｰﾙ販売店等に問い合わせて確認して下さい。")};
}

// The group's lines; {wheel}, {axle} and {side} stand for the control's own words.
QStringList GroupLines(Group group) {
    switch (group) {
        case Group::RimDiameter:
            return WheelText(
                QStringLiteral("【ホイールリム径(inch)】"),
                QStringLiteral("{wheel}ホイールリム径をドロップダウンリストから選択して下さい。"),
                QStringLiteral("下図はホイールサイズ表記の代表的な例を示していて、"
                               "下図①および図A「H」寸法に該当します。"),
                RimNotes());
        case Group::RimWidth:
            return WheelText(
                QStringLiteral("【ホイールリム幅(inch)】"),
                QStringLiteral("{wheel}ホイールリム幅をドロップダウンリストから選択して下さい。"),
                QStringLiteral("下図はホイールサイズ表記の代表的な例を示していて、"
                               "下図②および図A「W」寸法に該当します。"),
                RimNotes());
        case Group::OffsetDirection:
            return WheelText(
                QStringLiteral("【ホイールオフセット(mm)】"),
                QStringLiteral(
                    "{wheel}ホイールオフセット方向をドロップダウンリストから選択して下さい。"),
                QStringLiteral("下図はホイールサイズ表記の代表的な例を示していて、下図④および図A"
                               "「Wa」方向に該当します。（図Aの場合は取付座面が中心より外側に"
                               "あることから＋ｵﾌｾｯﾄとなります）"),
                OffsetNotes());
        case Group::OffsetAmount:
            return WheelText(
                QStringLiteral("【ホイールオフセット(mm)】"),
                QStringLiteral("{wheel}ホイールオフセット量を直接入力して下さい。"),
                QStringLiteral("下図はホイールサイズ表記の代表的な例を示していて、下図④および図A"
                               "「Wa」寸法に該当します。（図Aの場合は取付座面が中心より外側に"
                               "あることから＋ｵﾌｾｯﾄとなります）"),
                OffsetNotes());
        case Group::TyreWidth:
            return {QStringLiteral("【タイヤ断面幅サイズ(mm)】"),
                    QStringLiteral("タイヤ断面幅サイズをドロップダウンリストから選択して下さい。"),
                    QString(),
                    QStringLiteral("下図は代表的なタイヤサイズ表記の例を示していて、"
                                   "図中①の表記部分に該当します。"),
                    QString(),
                    QStringLiteral("【補足事項】"),
                    QStringLiteral(
                        "断面幅とは、サイドウォールの文字や模様を含まないタイヤ幅のことです。")};
        case Group::AspectRatio:
            return {QStringLiteral("【タイヤ扁平率(%)】"),
                    QStringLiteral("タイヤ扁平率をドロップダウンリストから選択して下さい。"),
                    QString(),
                    QStringLiteral("下図は代表的なタイヤサイズ表記の例を示していて、"
                                   "図中②の表記部分に該当します。"),
                    QString(),
                    QStringLiteral("【補足事項】"),
                    QStringLiteral("扁平率とは、タイヤ断面幅に対するタイヤの高さ"
                                   "（タイヤ断面の一番高い部分）比率のことです。"),
                    QStringLiteral("単位はパーセント(%)であることから、実際のタイヤ断面高さ(mm)を"
                                   "知るには下記の計算が必要となります。"),
                    QString(),
                    QStringLiteral("タイヤ断面高さ(mm)＝"),
                    QStringLiteral("タイヤ断面幅(mm)×扁平率(%) / 100")};
        case Group::Clearance:
            return QStringList{QStringLiteral("【{axle}フェンダークリアランス】"),
                               QStringLiteral("変更前の{axle}{side}側のﾌｪﾝﾀﾞｰ"),
                               QStringLiteral("ｸﾘｱﾗﾝｽ引込量(mm)を直接入力して下さい。"),
                               QString(),
                               QStringLiteral("図B「L1」寸法に該当します。"),
                               QStringLiteral("本寸法は車両を実際に計測した値を入力して下さい。"),
                               QString(),
                               QStringLiteral("【補足事項】"),
                               QStringLiteral("計測にあたっては、車両を水平な場所に駐車した上で"
                                              "できるだけ正確に計測して下さい。"),
                               QStringLiteral("なお、ホイールの取付具合や車両個体差などがあるため、"
                                              "前後輪の左右4箇所各毎に計測する必要があります。"),
                               QStringLiteral("（入力欄も各毎に入力するようになっています）")} +
                   EmptyLines(13) + QStringList{QStringLiteral(" 【図B-ｸﾘｱﾗﾝｽ寸法について】")};
        case Group::SameAsFront:
            return {
                QStringLiteral("【前輪ホイールと同じ】"),
                QStringLiteral("後輪に装着するホイールが前輪と全く同じ場合はチェックして下さい。 "
                               "入力が省略でき便利です。")};
    }
    return {};
}

QString TextOf(const Guide& guide) {
    return GroupLines(guide.group)
        .join(QStringLiteral("\r\n"))
        .replace(QStringLiteral("{wheel}"), guide.wheel)
        .replace(QStringLiteral("{axle}"), guide.axle)
        .replace(QStringLiteral("{side}"), guide.side);
}

struct FigureAreas {
    QLabel* wheelSize;  // Image12
    QLabel* large;      // Image13
    QLabel* tyreSize;   // Image3
};

// A figure area holding its picture, and how far from the panel's left it stands.
struct PlacedFigure {
    QLabel* area;
    int leftTwips;
};

// Each group's figure steps: the pictures it shows are put into their areas afresh and
// the others cleared. The figures come back in the order the text makes room for them;
// the text decides how far down each one stands.
std::vector<PlacedFigure> ShowFigures(Group group, const FigureAreas& a) {
    switch (group) {
        case Group::RimDiameter:
        case Group::RimWidth:
        case Group::OffsetDirection:
        case Group::OffsetAmount:
            ClearPictureArea(a.tyreSize);
            LoadResourcePicture(kWheelSizeFigure, {a.wheelSize});
            LoadResourcePicture(kFigureA, {a.large});
            return {{a.wheelSize, 107}, {a.large, 130}};
        case Group::TyreWidth:
        case Group::AspectRatio:
            ClearPictureArea(a.wheelSize);
            ClearPictureArea(a.large);
            LoadResourcePicture(kTyreSizeFigure, {a.tyreSize});
            return {{a.tyreSize, 130}};
        case Group::Clearance:
            ClearPictureArea(a.tyreSize);
            ClearPictureArea(a.wheelSize);
            LoadResourcePicture(kFigureB, {a.large});
            return {{a.large, 130}};
        case Group::SameAsFront:
            ClearPictureArea(a.tyreSize);
            ClearPictureArea(a.wheelSize);
            ClearPictureArea(a.large);
            return {};
    }
    return {};
}

QLabel* PlaceArea(const char* name, QRect twips, QWidget* panel) {
    QLabel* area = MakePictureArea(QString::fromLatin1(name), QString(), panel);
    area->setGeometry(twips);
    return area;
}

}  // namespace

// The guidance text, laid out in the font in use with room for its figures; it is drawn
// above the figure areas and has no background of its own.
class GuidanceLabel final : public QLabel {
  public:
    using QLabel::QLabel;

    // Shows the text and returns where the figures, at the given distances from the
    // label's left, are to stand.
    const std::vector<QRect>& Show(const QString& text,
                                   const std::vector<GuidanceFigure>& figures) {
        geometry_ = LayOutGuidanceToFit(text, font(), width(), height(), figures);
        setText(text);
        update();
        return geometry_.figures;
    }

    const GuidanceGeometry& geometry() const { return geometry_; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        for (const auto& paragraph : geometry_.paragraphs) paragraph->draw(&painter, QPointF());
    }

  private:
    GuidanceGeometry geometry_;
};

GuidancePanel BuildGuidancePanel(QWidget* parent) {
    const HeadedFrame headed = MakeHeadedFrame(QStringLiteral("Frame5"), QStringLiteral("Image11"),
                                               QStringLiteral("解説"), parent, TwipsToPixels(150));
    GuidancePanel panel;
    panel.frame = headed.frame;
    panel.heading = headed.heading;
    panel.frame->setFixedWidth(TwipsToPixels(2540));
    panel.frame->setMinimumHeight(TwipsToPixels(7425));

    panel.large = PlaceArea("Image13", TwipsRect(130, 2500, 2280, 2865), panel.frame);
    panel.wheelSize = PlaceArea("Image12", TwipsRect(107, 5400, 2325, 375), panel.frame);
    panel.tyreSize = PlaceArea("Image3", TwipsRect(130, 6200, 2250, 525), panel.frame);

    // Drawn above the figures and without a background of its own, so that the figures
    // show in the room its empty lines leave.
    panel.text = new GuidanceLabel(panel.frame);
    panel.text->setObjectName(QStringLiteral("Label_Kaisetsu"));
    panel.text->setFont(UiFont(9.75));
    panel.text->setWordWrap(true);
    panel.text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text ends where the logo begins.
    panel.text->setGeometry(TwipsRect(105, 360, 2340, 6675));
    panel.text->setAutoFillBackground(false);
    panel.text->Show(
        QStringLiteral(
            "項目の選択またはクリックすることによって、ここに解説が自動的に表示されます。"),
        {});

    panel.logo = PlaceArea("Image2", TwipsRect(210, 7050, 2085, 375), panel.frame);
    panel.text->raise();
    return panel;
}

FieldGuidance::FieldGuidance(QWidget* form, const GuidancePanel& panel,
                             const std::vector<QWidget*>& watched)
    : QObject(form), form_(form), panel_(panel) {
    for (QWidget* control : watched) control->installEventFilter(this);
    // A window that is not yet active gives its focus control no focus event, yet the
    // panel is to explain that control as soon as the form is on the screen.
    form->installEventFilter(this);
}

void FieldGuidance::Show(const QWidget* control) {
    const Guide* guide = control != nullptr ? FindGuide(control->objectName()) : nullptr;
    if (guide == nullptr) return;
    const std::vector<PlacedFigure> shown =
        ShowFigures(guide->group, FigureAreas{panel_.wheelSize, panel_.large, panel_.tyreSize});
    GuidanceLabel* text = panel_.text;
    std::vector<GuidanceFigure> figures;
    for (const PlacedFigure& figure : shown)
        figures.push_back({figure.area->size(), TwipsToPixels(figure.leftTwips) - text->x()});
    const std::vector<QRect>& places = text->Show(TextOf(*guide), figures);
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i].area->move(places[i].topLeft() + text->pos());
}

const GuidanceGeometry& FieldGuidance::shown() const {
    return panel_.text->geometry();
}

bool FieldGuidance::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) Show(qobject_cast<QWidget*>(watched));
    if (watched == form_ && event->type() == QEvent::Show) Show(form_->focusWidget());
    return QObject::eventFilter(watched, event);
}

}  // namespace tarvelo
