#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;

namespace host {

/// The user and password the host opens its modules with.
struct Login {
    std::string user;
    std::string password;
};

/// Asks for the user and the password (shown as dots); nothing when cancelled.
std::optional<Login> askLogin(QWidget* parent = nullptr);

/// The dialog of askLogin: "Usuário", "Senha", OK and Cancelar.
class LoginDialog : public QDialog {
public:
    explicit LoginDialog(QWidget* parent = nullptr);
    Login login() const;

private:
    QLineEdit* user_;
    QLineEdit* password_;
};

} // namespace host
