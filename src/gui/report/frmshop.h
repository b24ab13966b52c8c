#pragma once

#include <functional>

#include "core/files/shopsettings.h"
#include "gui/kit/tooldialog.h"

class QLabel;
class QLineEdit;

namespace tarvelo {

// "店舗情報": the shop's name, address (two lines), phone number and logo picture for the
// report, kept in the user's settings file. "O K" writes them; "キャンセル" and Escape leave
// the file as it was.
class frmShop final : public ToolDialog {
  public:
    frmShop(const ShopDetails& shop, QWidget* owner);

    // The shop as the window holds it: what "O K" has written and gives back.
    ShopDetails Result() const;

  private:
    QLineEdit* AddBox(const char* name, const QString& text);
    void cmdLogo_Click();
    // Shows why the logo cannot be read, or nothing.
    void ShowLogoProblem();
    void cmdOK_Click();

    QLineEdit* name_ = nullptr;
    QLineEdit* address1_ = nullptr;
    QLineEdit* address2_ = nullptr;
    QLineEdit* phone_ = nullptr;
    QLineEdit* logo_ = nullptr;
    QLabel* logoProblem_ = nullptr;
};

// Shows the shop window over a window, modal; `written` is called once "O K" has written the
// settings and the window is accepted.
void EditShopDetails(QWidget* owner, std::function<void()> written);

}  // namespace tarvelo
