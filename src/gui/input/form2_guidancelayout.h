#pragma once

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace tarvelo {

// Where the guidance text and its figures stand once laid out in the font in use, in the
// coordinates of the text's own area.
struct GuidanceGeometry {
    // A laid-out line of text: its characters and the rectangle they fill.
    struct Line {
        QString text;
        QRectF rect;
    };

    QFont font;
    std::vector<Line> lines;
    // The figures, in the order the text makes room for them.
    std::vector<QRect> figures;
    // How far down the text and the figures reach.
    qreal bottom = 0;
    // What a painter draws: each paragraph with its lines in place.
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;

    bool FitsIn(qreal height) const { return bottom <= height; }
};

// A figure that the text makes room for: its size and how far from the text's left edge
// it stands.
struct GuidanceFigure {
    QSize size;
    int left = 0;
};

// Lays out a guidance text (lines joined by CR LF) at the given width, giving each figure
// the room its text reserves: the figures take, in order, the runs of three or more empty
// lines, and a figure without such a run stands below the text. A figure stands in the
// middle of its run where the run is high enough, otherwise the text after it continues
// below it. A line broken only because the text was written for a narrower font runs on
// into the next one, so that no word is cut in two at that break.
GuidanceGeometry LayOutGuidance(const QString& text, const QFont& font, int width,
                                const std::vector<GuidanceFigure>& figures);

// The same in the largest of the panel's font sizes, from the given size down to
// 8 points, at which the text and its figures fit the height.
GuidanceGeometry LayOutGuidanceToFit(const QString& text, const QFont& font, int width, int height,
                                     const std::vector<GuidanceFigure>& figures);

}  // namespace tarvelo
