#pragma once

#include <QFont>
#include <QString>

class QPushButton;
class QWidget;

namespace tarvelo {

// A push button of a mode window: its design name, caption and font, and the least height
// at which its caption reads in that font.
QPushButton* MakeButton(const QString& name, const QString& caption, const QFont& font,
                        int minimumHeight, QWidget* parent);

}  // namespace tarvelo
