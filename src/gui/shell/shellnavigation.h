#pragma once

#include "gui/kit/navigation.h"

namespace tarvelo {

// The program's own moves: each creates the window it goes to and shows it centred.
class ShellNavigation final : public Navigation {
  public:
    void ShowTopMenu() override;
    void ShowInputMode() override;
    void ShowViewer() override;
    void ShowResultSheet(const ResultSheet& sheet, const InputSet& set) override;
    void ShowInputModeWith(const QByteArray& inputFile) override;
};

// Installs the program's moves for the rest of the run.
void InstallShellNavigation();

}  // namespace tarvelo
