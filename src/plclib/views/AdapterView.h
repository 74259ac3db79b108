// The base of the screens that are about one adapter.
#pragma once

#include "plclib/model/PLCData.h"
#include "ui/views/BaseStatesView.h"

namespace plclib {

class AdapterView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(plclib::PLCData *adapter READ adapter CONSTANT)

public:
    PLCData *adapter() const { return plcData.get(); }

protected:
    explicit AdapterView(PLCDataPtr adapter) : plcData(std::move(adapter)) { }

    const PLCDataPtr plcData;
};

} // namespace plclib
