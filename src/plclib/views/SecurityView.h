// Sets a new password for the whole powerline network.
#pragma once

#include "plclib/views/NetworkView.h"
#include "ui/forms/TextInput.h"

namespace plclib {

class SecurityView : public plclib::NetworkView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ui::TextInput *tin_userPassword MEMBER _password CONSTANT)

public:
    // Compared with the length of the text as typed: 7 characters are refused, 8 are sent.
    static constexpr int MIN_PASSWORD_LENGTH = 8;

    SecurityView();

    Q_INVOKABLE void openNetworkReset();

private:
    void checkPassword();

    ui::TextInput *_password = new ui::TextInput(this);
    // Comes from confirm(), which also makes it drive the waiting() that checkPassword() tests.
    Confirmation *_confirmation;
};

} // namespace plclib
