/*
 * Asks for one adapter's data rates again and again while a second timer watches for the answer.
 * The rates arrive in the manager's shared device list; this screen only tracks whether they are
 * overdue.
 */
#include "plclib/views/DataRateView.h"

#include "common/utils/Assign.h"
#include "plclib/PLCManager.h"

#include <QLoggingCategory>

namespace plclib {
namespace {
Q_LOGGING_CATEGORY(lc, "de.zumrak.plclib.DataRateView")
}

DataRateView::DataRateView(PLCDataPtr adapter) : AdapterView(std::move(adapter))
{
    connect(this, &View::closeClicked, this, &View::pop);
}

QAbstractItemModel *DataRateView::devices()
{
    return PLCManager::getInstance()->devices();
}

void DataRateView::onAddedToStage()
{
    AdapterView::onAddedToStage();
    listen(&_refreshTimer, &platform::Timer::tick, [this] {
        qCDebug(lc) << "Refreshing datarates.";
        PLCManager::getInstance()->getTxRates(*plcData);
        // Each request gets a wait of its own: one sent at 60 seconds counts as unanswered at 70.
        _answerWait.restart();
    });
    listen(&_answerWait, &platform::Timer::completed,
           [this] { common::assign(this, _isUnanswered, true, &DataRateView::unansweredChanged); });
    listen(PLCManager::getInstance(), &PLCManager::dataRatesFound, [this] {
        _answerWait.stop();
        common::assign(this, _isUnanswered, false, &DataRateView::unansweredChanged);
    });
    // No request is sent here, but the opener's is already under way and needs its wait.
    _answerWait.restart();
    _refreshTimer.start();
}

} // namespace plclib
