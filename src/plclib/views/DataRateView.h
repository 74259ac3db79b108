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
    Q_PROPERTY(bool unanswered MEMBER _isUnanswered NOTIFY unansweredChanged)

public:
    static constexpr std::chrono::seconds REFRESH_PERIOD{60};
    /// Until an answer comes, the list holds older rates, which may be those of another adapter. After this it says so.
    static constexpr std::chrono::seconds ANSWER_WAIT{10};

    /// Whoever opens the screen has asked for the first rates.
    explicit DataRateView(PLCDataPtr adapter);

    static QAbstractItemModel *devices();

signals:
    void unansweredChanged();

protected:
    void onAddedToStage() override;

private:
    common::SuspendTimer _refreshTimer{REFRESH_PERIOD};
    platform::Timer _answerWait{ANSWER_WAIT, 1};
    bool _isUnanswered = false;
};

} // namespace plclib
