// Checks a new camera password. The empty text passes: it keeps the password that the camera has.
#pragma once

#include "common/utils/LocalizationUtils.h"
#include "ipcam/model/DevParameters.h"
#include "ui/validators/Validator.h"

namespace ipcam {

class PasswordValidator : public ui::Validator
{
public:
    static constexpr int MIN_LENGTH = 6;

    using Validator::Validator;

    int minLength = MIN_LENGTH;
    QString tooShortError = common::LocalizationUtils::getString("views.cam.CamSettingsView.error.passwordToShort");

protected:
    ui::ValidationResults doValidation(const QVariant &value) const override
    {
        const QString text = value.toString();
        if (!text.isEmpty() && text.size() < minLength)
            return {{"TooShort", tooShortError}};
        if (text.toUtf8().size() > DevParameters::MAX_PASSWORD_SIZE)
            return {
                {"TooLong", common::LocalizationUtils::getString("views.cam.CamSettingsView.error.passwordTooLong")}};
        return {};
    }
};

} // namespace ipcam
