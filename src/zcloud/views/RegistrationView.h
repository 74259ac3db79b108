// The form with which a user of a phone or tablet creates an account.
#pragma once

#include "ui/forms/DatePicker.h"
#include "ui/forms/ErrorLabel.h"
#include "ui/forms/RichTextCheckBox.h"
#include "ui/forms/TextInput.h"
#include "ui/forms/TextInputList.h"
#include "ui/validators/Validator.h"
#include "ui/views/BaseStatesView.h"
#include "zcloud/ResultStringMapper.h"

#include <QPointer>

namespace zcloud {

class LoginModel;
class RegistrationModel;

/// What was entered stays in the registration model for the next visit, except for the passwords.
class RegistrationView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ui::TextInput *tin_zumrakId MEMBER _zumrakId CONSTANT)
    Q_PROPERTY(ui::TextInput *tin_password MEMBER _password CONSTANT)
    Q_PROPERTY(ui::TextInput *tin_passverify MEMBER _passverify CONSTANT)
    Q_PROPERTY(ui::TextInput *tin_firstname MEMBER _firstname CONSTANT)
    Q_PROPERTY(ui::TextInput *tin_lastname MEMBER _lastname CONSTANT)
    Q_PROPERTY(ui::TextInputList *tin_country MEMBER _country CONSTANT)
    Q_PROPERTY(ui::TextInputList *tin_language MEMBER _language CONSTANT)
    Q_PROPERTY(ui::TextInputList *tin_gender MEMBER _gender CONSTANT)
    Q_PROPERTY(ui::DatePicker *tin_birthday MEMBER _birthday CONSTANT)
    Q_PROPERTY(ui::RichTextCheckBox *chk_terms MEMBER _terms CONSTANT)
    Q_PROPERTY(ui::ErrorLabel *errorLabel MEMBER _errorLabel CONSTANT)

public:
    explicit RegistrationView(LoginModel *loginModel);
    ~RegistrationView() override;

private:
    /// Joins the field to its property of the model, and to the errors that the cloud may have for it.
    void addField(ui::FormField *field, const char *property, const QString &errorPattern = {});
    void addValidators();
    /// The field that shows the first error in the order of the form, where the user goes on.
    void focusFirstFieldInError();
    void onApply();
    void onResult(const BaseResult &result, const QString &userId);

    LoginModel *_loginModel;
    QPointer<RegistrationModel> _model;
    ui::TextInput *_zumrakId = new ui::TextInput(this);
    ui::TextInput *_password = new ui::TextInput(this);
    ui::TextInput *_passverify = new ui::TextInput(this);
    ui::TextInput *_firstname = new ui::TextInput(this);
    ui::TextInput *_lastname = new ui::TextInput(this);
    ui::TextInputList *_country = new ui::TextInputList(this);
    ui::TextInputList *_language = new ui::TextInputList(this);
    ui::TextInputList *_gender = new ui::TextInputList(this);
    ui::DatePicker *_birthday = new ui::DatePicker(this);
    ui::RichTextCheckBox *_terms = new ui::RichTextCheckBox(this);
    ui::ErrorLabel *_errorLabel = new ui::ErrorLabel(this);
    /// In the order of the form.
    QList<ui::FormField *> _fields;
    QList<ui::Validator *> _form_validators;
    ResultStringMapper _mapper;
};

} // namespace zcloud
