// Asks for a camera's password after the camera has refused the stored one.
#pragma once

#include "ui/forms/TextInput.h"
#include "ui/views/BaseView2.h"

namespace ipcam {

/// Its data is the camera's record. Cancel also closes the screen beneath, which would only be refused again.
class WrongPasswordView : public ui::BaseView2
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ui::TextInput *password MEMBER _password CONSTANT)
    Q_PROPERTY(QString camName READ camName CONSTANT)

public:
    /// So many refusals in a row may be mishaps of the network; the next one leads here.
    static constexpr int TOLERATED_REFUSALS = 3;

    WrongPasswordView();

    QString camName() const;

private:
    void apply();
    void cancel();

    ui::TextInput *_password = new ui::TextInput(this);
};

} // namespace ipcam
