/*
 * Asks for user and password in a modal form. askLogin reads the fields only after OK, so Cancel,
 * Escape and the close box all give no value, while empty fields confirmed with OK are returned as
 * empty strings.
 */
#include "login_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace host {

LoginDialog::LoginDialog(QWidget* parent)
    : QDialog(parent), user_(new QLineEdit(this)), password_(new QLineEdit(this)) {
    setWindowTitle("Entrar");
    user_->setObjectName("user");
    password_->setObjectName("password");
    password_->setEchoMode(QLineEdit::Password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText("Cancelar");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow("Usuário", user_);
    layout->addRow("Senha", password_);
    layout->addRow(buttons);
}

Login LoginDialog::login() const {
    // toStdString gives UTF-8, which is what AnsiString expects when these texts later go to the
    // plug-in.
    return {user_->text().toStdString(), password_->text().toStdString()};
}

std::optional<Login> askLogin(QWidget* parent) {
    LoginDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.login();
}

} // namespace host
