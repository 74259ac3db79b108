// Names the libraries that the application uses, with their licences.
#pragma once

#include "common/utils/LocalizationUtils.h"
#include "ui/views/BaseStatesView.h"

namespace tile {

class LicensingView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    LicensingView()
    {
        setTitle(common::LocalizationUtils::getString("views.home.LicensingView.title"));
        connect(this, &View::closeClicked, this, &View::pop);
    }
};

} // namespace tile
