// Asks whether to reset every adapter of the network to its factory settings.
#pragma once

#include "plclib/views/NetworkView.h"

namespace plclib {

class NetworkFactoryDefaultConfirmationView : public plclib::NetworkView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    NetworkFactoryDefaultConfirmationView();
};

} // namespace plclib
