#include "gui/input/form2_guidancelayout.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextOption>
#include <cmath>

namespace tarvelo {

namespace {

// Space kept between a figure and the text above and below it.
constexpr int kFigureMargin = 2;
// A run of this many empty lines makes room for a figure.
constexpr int kFigureRunLines = 3;
// The panel's text is never set smaller than this.
constexpr double kSmallestPoints = 8.0;
// One pixel at 96 dots per inch.
constexpr double kPointStep = 0.75;

// Lines of the guidance texts end in a full stop, a closing bracket or an equals sign
// where the writer ended them; anywhere else the line was broken to suit the width of the
// font the texts were written for ("…Pitch Circle Dia" / "meter」…"), and it runs on.
bool RunsOn(const QString& line) {
    if (line.isEmpty()) return false;
    static const QString kLineEnds = QStringLiteral("。】）＝");
    return !kLineEnds.contains(line.back());
}

// A paragraph of text, or a run of empty lines.
struct Block {
    QString text;
    int emptyLines = 0;
};

std::vector<Block> BlocksOf(const QString& text) {
    std::vector<Block> blocks;
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    bool runningOn = false;
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            if (blocks.empty() || blocks.back().emptyLines == 0) blocks.push_back({});
            ++blocks.back().emptyLines;
            runningOn = false;
            continue;
        }
        if (runningOn) {
            blocks.back().text += line;
        } else {
            blocks.push_back({line, 0});
        }
        runningOn = RunsOn(line);
    }
    return blocks;
}

class Layouter {
  public:
    Layouter(const QFont& font, int width, GuidanceGeometry& out)
        : font_(font), width_(width), emptyLine_(QFontMetricsF(font).height()), out_(out) {}

    void Paragraph(const QString& text) {
        auto layout = std::make_unique<QTextLayout>(text, font_);
        QTextOption option;
        // Words of Latin letters are never cut: one too long for the line stands out.
        option.setWrapMode(QTextOption::WordWrap);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width_);
            line.setPosition(QPointF(0, y_));
            out_.lines.push_back({text.mid(line.textStart(), line.textLength()),
                                  QRectF(line.x(), y_, line.naturalTextWidth(), line.height())});
            y_ += line.height();
        }
        layout->endLayout();
        out_.paragraphs.push_back(std::move(layout));
    }

    void EmptyLines(int count) { y_ += count * emptyLine_; }

    // The figure in the room of `count` empty lines: in their middle when they are high
    // enough, else at their top with the text below pushed down past it.
    void FigureInRun(const GuidanceFigure& figure, int count) {
        const qreal room = count * emptyLine_;
        const int height = figure.size.height();
        int top = static_cast<int>(std::ceil(y_ + kFigureMargin));
        qreal after = y_ + room;
        if (room >= height + 2 * kFigureMargin) {
            top = static_cast<int>(std::ceil(y_ + (room - height) / 2));
        } else {
            after = top + height + kFigureMargin;
        }
        Place(figure, top);
        y_ = after;
    }

    // A figure that its text leaves no run for stands half a line below the text.
    void FigureBelow(const GuidanceFigure& figure) {
        const int top = static_cast<int>(std::ceil(y_ + emptyLine_ / 2));
        Place(figure, top);
        y_ = top + figure.size.height();
    }

    qreal y() const { return y_; }

  private:
    void Place(const GuidanceFigure& figure, int top) {
        out_.figures.emplace_back(QPoint(figure.left, top), figure.size);
    }

    QFont font_;
    int width_;
    qreal emptyLine_;
    GuidanceGeometry& out_;
    qreal y_ = 0;
};

}  // namespace

GuidanceGeometry LayOutGuidance(const QString& text, const QFont& font, int width,
                                const std::vector<GuidanceFigure>& figures) {
    GuidanceGeometry geometry;
    geometry.font = font;
    Layouter layouter(font, width, geometry);
    size_t nextFigure = 0;
    for (const Block& block : BlocksOf(text)) {
        if (block.emptyLines == 0) {
            layouter.Paragraph(block.text);
        } else if (block.emptyLines >= kFigureRunLines && nextFigure < figures.size()) {
            layouter.FigureInRun(figures[nextFigure++], block.emptyLines);
        } else {
            layouter.EmptyLines(block.emptyLines);
        }
    }
    while (nextFigure < figures.size()) layouter.FigureBelow(figures[nextFigure++]);
    geometry.bottom = layouter.y();
    return geometry;
}

GuidanceGeometry LayOutGuidanceToFit(const QString& text, const QFont& font, int width, int height,
                                     const std::vector<GuidanceFigure>& figures) {
    std::vector<double> sizes;
    for (double points = font.pointSizeF(); points > kSmallestPoints; points -= kPointStep)
        sizes.push_back(points);
    sizes.push_back(kSmallestPoints);
    QFont sized = font;
    GuidanceGeometry geometry;
    for (double points : sizes) {
        sized.setPointSizeF(points);
        geometry = LayOutGuidance(text, sized, width, figures);
        if (geometry.FitsIn(height)) break;
    }
    return geometry;
}

}  // namespace tarvelo
