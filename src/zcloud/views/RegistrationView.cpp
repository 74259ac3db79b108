#include "zcloud/views/RegistrationView.h"

#include "common/utils/LocalizationUtils.h"
#include "ui/navigation/ViewNavigator.h"
#include "ui/validators/PasswordValidator.h"
#include "ui/validators/StringValidator.h"
#include "zcloud/FaultStringMapper.h"
#include "zcloud/model/LocalizationModel.h"
#include "zcloud/model/LoginModel.h"
#include "zcloud/model/RegistrationModel.h"
#include "zcloud/result/RegistrationResult.h"
#include "zcloud/views/PrivacyPolicyView.h"
#include "zcloud/views/RegistrationDoneView.h"

#include <QCollator>
#include <QMetaProperty>

#include <algorithm>

using common::LocalizationUtils::getString;

namespace zcloud {

namespace {

/// The frequent countries keep their places; the others are looked for by their names in the user's language.
ui::TextInputListData byNameAfterSeparator(const ui::TextInputListData &table)
{
    ui::TextInputListData sorted;
    QList<std::pair<QString, QString>> others;
    bool isPastSeparator = false;
    for (int position = 0; const QString &value : table.arrayCollection()) {
        if (table.isSeparator(position++)) {
            sorted.addSeparator(table.value(value), value);
            isPastSeparator = true;
        } else if (isPastSeparator) {
            others.emplaceBack(table.getValueLabel(value), value);
        } else {
            sorted.add(table.value(value), value);
        }
    }

    const QCollator collator(common::LocalizationUtils::locale());
    std::ranges::sort(others, [&](const auto &a, const auto &b) { return collator(a.first, b.first); });
    for (const auto &[label, value] : std::as_const(others))
        sorted.add(table.value(value), value);
    return sorted;
}

} // namespace

RegistrationView::RegistrationView(LoginModel *loginModel)
    : _loginModel(loginModel), _model(loginModel->registrationModel())
{
    _zumrakId->setSoftKeyboardType(ui::TextInput::SoftKeyboardType::Email);
    _password->setDisplayAsPassword(true);
    _passverify->setDisplayAsPassword(true);
    _country->setDataProvider(byNameAfterSeparator(loginModel->localizationModel()->countries()));
    _language->setDataProvider(loginModel->localizationModel()->languages());
    _gender->setDataProvider(loginModel->localizationModel()->gender());
    for (ui::FormField *field :
         QList<ui::FormField *>{_zumrakId, _password, _passverify, _firstname, _lastname, _country})
        field->setMandatory(true);

    addField(_zumrakId, "zumrak_id", "zumrak.form.errors.user.email");
    addField(_password, "password", "zumrak.form.errors.user.password");
    addField(_passverify, "passverify");
    addField(_firstname, "firstname", "zumrak.form.errors.user.firstname");
    addField(_lastname, "lastname", "zumrak.form.errors.user.lastname");
    addField(_country, "country", "zumrak.form.errors.user.country");
    addField(_language, "language", "zumrak.form.errors.user.language");
    addField(_gender, "gender", "zumrak.form.errors.user.gender");
    addField(_birthday, "birthday", "zumrak.form.errors.user.birthday");
    addField(_terms, "terms", "zumrak.form.errors.term");
    addValidators();

    connect(this, &View::cancelClicked, this, &View::pop);
    connect(this, &View::applyClicked, this, &RegistrationView::onApply);
    connect(_terms, &ui::RichTextCheckBox::linkActivated, this, [this] { push<PrivacyPolicyView>(); });
}

RegistrationView::~RegistrationView()
{
    if (_model)
        _model->clearPasswords();
}

void RegistrationView::addField(ui::FormField *field, const char *property, const QString &errorPattern)
{
    const QMetaProperty value = field->metaObject()->userProperty();
    value.write(field, _model->property(property));
    connect(field, &ui::FormField::change, _model, [model = _model.get(), field, property, value] {
        model->setProperty(property, value.read(field));
        field->setErrorString({});
    });
    if (!errorPattern.isEmpty())
        _mapper.add(errorPattern, field);
    _fields.append(field);
}

void RegistrationView::addValidators()
{
    constexpr int MAX_EMAIL_LENGTH = 254;
    auto *email = new ui::StringValidator(_zumrakId);
    email->setRequired(getString("views.home.RegistrationView.emailRequired"));
    email->setMaxLength(MAX_EMAIL_LENGTH, getString("zumrak.form.errors.user.email.invalid"));

    auto *password = new ui::PasswordValidator(_password);
    password->setRequired(getString("views.home.password.required"));
    password->setVerify(_passverify);
    password->setVerifyError(getString("views.home.password.mismatch"));

    auto *firstname = new ui::Validator(_firstname);
    firstname->setRequired(getString("zumrak.form.errors.user.firstname.missing"));
    auto *lastname = new ui::Validator(_lastname);
    lastname->setRequired(getString("zumrak.form.errors.user.lastname.missing"));

    _form_validators = {email, password, firstname, lastname};
}

void RegistrationView::focusFirstFieldInError()
{
    const auto field = std::ranges::find_if(_fields, &ui::FormField::hasError);
    if (field == _fields.end())
        return;
    (*field)->setFocus();
    ensureElementIsVisible(*field);
}

void RegistrationView::onApply()
{
    _errorLabel->setErrorString({});
    if (!ui::Validator::validateAll(_form_validators).isEmpty())
        return focusFirstFieldInError();
    setWaiting(true);
    _loginModel->registerAccount(_model->requestBody())
        ->addResponder(
            this,
            [this, userId = _zumrakId->text()](const common::ResultEvent &event) {
                onResult(RegistrationResult(event.result), userId);
            },
            [this](const common::FaultEvent &event) {
                setWaiting(false);
                FaultStringMapper::handle(event.fault, _errorLabel);
            });
}

void RegistrationView::onResult(const BaseResult &result, const QString &userId)
{
    setWaiting(false);
    if (!isActive())
        return;
    if (result.success) {
        navigator()->popView();
        navigator()->push<RegistrationDoneView>(_loginModel, userId);
        return;
    }
    if (!_mapper.check(result))
        _errorLabel->setErrorString(getString("errors.zcloud.refused"));
    focusFirstFieldInError();
}

} // namespace zcloud
