// Asks whether to reset one adapter to its factory settings.
#pragma once

#include "plclib/views/AdapterView.h"

namespace plclib {

class ResetView : public plclib::AdapterView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    explicit ResetView(PLCDataPtr adapter);
};

} // namespace plclib
