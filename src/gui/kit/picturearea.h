#pragma once

#include <QLabel>

class QGroupBox;

namespace tarvelo {

// An area that the embedded pictures fill. Until its picture is loaded it shows the
// picture's own words in plain text, so that the window still tells the user what each
// frame and option is.
QLabel* MakePictureArea(const QString& name, const QString& pictureText, QWidget* parent,
                        bool bold = true);

// A frame whose heading is a picture area on its top border rather than a caption.
struct HeadedFrame {
    QGroupBox* frame;
    QLabel* heading;
};
// The heading stands `left` pixels in and covers the border line behind it.
HeadedFrame MakeHeadedFrame(const QString& name, const QString& headingName,
                            const QString& headingText, QWidget* parent, int left = 8);

}  // namespace tarvelo
