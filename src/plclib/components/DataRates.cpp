/*
 * Gives layouts the quality level and the label of a data rate; the limits stay with the manager,
 * and a rate of 0 becomes words instead of a number.
 */
#include "plclib/components/DataRates.h"

#include "common/utils/LocalizationUtils.h"
#include "plclib/PLCManager.h"

using common::LocalizationUtils::getString;

namespace plclib {

int DataRates::level(int mbps)
{
    return PLCManager::getDataRateColorValue(mbps);
}

QString DataRates::text(int mbps)
{
    return mbps == 0 ? getString("popups.plc.DataRates.noSpeed")
                     : QString::number(mbps) + getString("popups.plc.DataRates.speedUnit");
}

} // namespace plclib
