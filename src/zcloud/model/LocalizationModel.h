// The choices of the registration form: countries, languages and genders.
#pragma once

#include "ui/forms/TextInputListData.h"
#include "zcloud/model/BaseModel.h"

namespace zcloud {

/// The first reading of any table fills all three.
class LocalizationModel : public BaseModel
{
    Q_OBJECT

public:
    using BaseModel::BaseModel;

    const ui::TextInputListData &countries() { return filled(_countries); }
    const ui::TextInputListData &languages() { return filled(_languages); }
    const ui::TextInputListData &gender() { return filled(_gender); }

    common::Token load() override;

signals:
    void tablesChanged();

private:
    const ui::TextInputListData &filled(const ui::TextInputListData &table);

    ui::TextInputListData _countries;
    ui::TextInputListData _languages;
    ui::TextInputListData _gender;
};

} // namespace zcloud
