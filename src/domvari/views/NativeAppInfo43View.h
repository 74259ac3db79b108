// The notice, shown once a run, before the first gateway opens in an outside browser.
#pragma once

#include "ui/views/BaseStatesView.h"

namespace domvari {

class DomvariModel;

class NativeAppInfo43View : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    /// Tells the model that the notice has been shown.
    explicit NativeAppInfo43View(DomvariModel *model);
};

} // namespace domvari
