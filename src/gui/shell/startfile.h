#pragma once

#include <QString>

namespace tarvelo {

class Form1;

// Opens the file named on the program's command line in place of the top menu: an input
// data file (*.ipw) in input mode, read as "Input Data 読込み(&O)..." reads it, a result
// data file (*.rdw) in the viewer. A file that cannot be read, or of another kind, leaves
// the top menu on the screen with a warning over it. The file is read once, here, and what
// was read is handed to the window. The top menu is shown or destroyed.
void OpenStartFile(Form1* topMenu, const QString& path);

}  // namespace tarvelo
