// Lists how fast one adapter reaches each of the others, and keeps that current.
#pragma once

#include "common/utils/SuspendTimer.h"
#include "plclib/views/AdapterView.h"

#include <QAbstractItemModel>

namespace plclib {

class DataRateView : public plclib::AdapterView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(QAbstractItemModel *devices READ devices CONSTANT)

public:
    static constexpr std::chrono::seconds REFRESH_PERIOD{60};

    /// Whoever opens the screen has asked for the first rates.
    explicit DataRateView(PLCDataPtr adapter);

    static QAbstractItemModel *devices();

protected:
    void onAddedToStage() override;

private:
    common::SuspendTimer _refreshTimer{REFRESH_PERIOD};
};

} // namespace plclib
