// Presents the separate home-automation application and leads to its page in the store.
#pragma once

#include "ui/views/BaseStatesView.h"

namespace domvari {

class NativeAppInfoView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    NativeAppInfoView();

    /// Only Android and iOS have a store.
    Q_INVOKABLE static void openStore();
};

} // namespace domvari
