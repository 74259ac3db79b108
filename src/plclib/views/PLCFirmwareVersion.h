// Shows an adapter's firmware version, with its type and its address.
#pragma once

#include "plclib/views/AdapterView.h"

namespace plclib {

class PLCFirmwareVersion : public plclib::AdapterView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")

public:
    explicit PLCFirmwareVersion(PLCDataPtr adapter) : AdapterView(std::move(adapter))
    {
        connect(this, &View::closeClicked, this, &View::pop);
    }
};

} // namespace plclib
