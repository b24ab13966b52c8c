/*
 * Builds the shop window and carries its values to and from the settings file. The constructor
 * fills five boxes from the given details, adds a browse button beside the logo box and a red
 * label under it, and wires the buttons. Result reads the boxes back. "O K" writes them first and
 * accepts only when the write returned no error. Because of that order, the `written` callback
 * that EditShopDetails ties to the accepted signal runs only after a successful write.
 */
#include "gui/report/frmshop.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/analysis/reportdetails.h"
#include "gui/kit/controls.h"
#include "gui/kit/fonts.h"
#include "gui/kit/platform.h"
#include "gui/kit/warning.h"
#include "paint/logo.h"

namespace tarvelo {

namespace {

const QString kWindowTitle = QStringLiteral("店舗情報");

}  // namespace

frmShop::frmShop(const ShopDetails& shop, QWidget* owner)
    : ToolDialog(owner, QStringLiteral("frmShop"), kWindowTitle, QStringLiteral("report.html")) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* form = new QFormLayout();
    name_ = AddBox("txtShopName", shop.name);
    form->addRow(CaptionLabel(QStringLiteral("店名"), this), name_);
    address1_ = AddBox("txtAddress1", shop.address1);
    form->addRow(CaptionLabel(QStringLiteral("住所（1行目）"), this), address1_);
    address2_ = AddBox("txtAddress2", shop.address2);
    form->addRow(CaptionLabel(QStringLiteral("住所（2行目）"), this), address2_);
    phone_ = AddBox("txtPhone", shop.phone);
    form->addRow(CaptionLabel(QStringLiteral("電話番号"), this), phone_);
    logo_ = AddBox("txtLogo", shop.logo);
    // The logo box holds a file path, which may be longer than the report's text limit that AddBox
    // set, so it is raised to 32767 characters, QLineEdit's own default maximum.
    logo_->setMaxLength(32767);
    auto* logoRow = new QHBoxLayout();
    logoRow->addWidget(logo_);
    QPushButton* browse =
        MakeButton(QStringLiteral("cmdLogo"), QStringLiteral("参照(&B)..."), font(), 24, this);
    // Not auto-default, so focusing the browse button does not make it the button Enter presses;
    // Enter stays with "O K".
    browse->setAutoDefault(false);
    logoRow->addWidget(browse);
    form->addRow(CaptionLabel(QStringLiteral("ロゴ画像"), this), logoRow);
    // Why the logo will be left out of the report, read as it will be read.
    logoProblem_ = CaptionLabel(QString(), this);
    logoProblem_->setObjectName(QStringLiteral("lblLogoProblem"));
    logoProblem_->setWordWrap(true);
    logoProblem_->setStyleSheet(QStringLiteral("color: #c00000;"));
    form->addRow(QString(), logoProblem_);
    layout->addLayout(form);
    // Runs once here so a problem with the stored logo shows as soon as the window opens, before
    // any edit.
    ShowLogoProblem();
    // Checks only when the user leaves the box or presses Enter, not at each keystroke, so a
    // half-typed path raises no message.
    connect(logo_, &QLineEdit::editingFinished, this, &frmShop::ShowLogoProblem);

    const ButtonRow buttons = BuildButtonRow(
        {QStringLiteral("cmdOK"), QStringLiteral("O K")},
        {QStringLiteral("cmdCancel"), QStringLiteral("キャンセル")}, DefaultButton::Action);
    layout->addWidget(buttons.row);
    connect(browse, &QPushButton::clicked, this, &frmShop::cmdLogo_Click);
    connect(buttons.action, &QPushButton::clicked, this, &frmShop::cmdOK_Click);
    // The height is whatever the rows need, and the width is at least 520; the size is then fixed
    // so the user cannot resize it.
    setFixedSize(sizeHint().expandedTo(QSize(520, 0)));
}

QLineEdit* frmShop::AddBox(const char* name, const QString& text) {
    QLineEdit* box = MakeTextBox(QString::fromLatin1(name), text, kReportTextMaxChars, this);
    box->setMinimumWidth(360);
    return box;
}

ShopDetails frmShop::Result() const {
    // Brace order must follow ShopDetails' member order: name, first and second address line,
    // phone, logo.
    return {name_->text(), address1_->text(), address2_->text(), phone_->text(), logo_->text()};
}

void frmShop::cmdLogo_Click() {
    Platform::FileDialog dialog;
    dialog.title = QStringLiteral("ロゴ画像");
    // The dialog opens at the path already in the box.
    dialog.presetName = logo_->text();
    dialog.filter = QStringLiteral("画像(*.png *.jpg *.jpeg *.svg)");
    dialog.confirmOverwrite = false;
    const std::optional<QString> path = CurrentPlatform().ChooseOpenFile(this, dialog);
    // A cancelled dialog leaves the box unchanged, but the problem is still read again from
    // whatever path the box holds.
    if (path) logo_->setText(*path);
    ShowLogoProblem();
}

void frmShop::ShowLogoProblem() {
    const QString path = logo_->text();
    // An empty text means the logo can be used. The label is then hidden, so it takes no room in
    // the form.
    const QString problem = LogoProblemText(path, ReadLogo(path).reason);
    logoProblem_->setText(problem);
    logoProblem_->setVisible(!problem.isEmpty());
}

void frmShop::cmdOK_Click() {
    // Nothing is accepted until the file is written. On a failure the warning is shown and the
    // window stays open with the user's entries.
    const QString error = WriteShopDetails(Result());
    if (!error.isEmpty()) {
        WarnFileFailed(this, kWindowTitle, QStringLiteral("店舗情報を保存できませんでした。"),
                       error);
        return;
    }
    accept();
}

void EditShopDetails(QWidget* owner, std::function<void()> written) {
    auto* window = new frmShop(ReadShopDetails(), owner);
    // The window is the connection's context, so the callback cannot outlive it.
    if (written) QObject::connect(window, &QDialog::accepted, window, std::move(written));
    window->ShowOver(owner);
}

}  // namespace tarvelo
