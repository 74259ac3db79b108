// The simulated cloud's list of the devices that get an account's push notifications.
#pragma once

namespace sim {

class Cloud;

void servePushEndpoints(Cloud &cloud);

} // namespace sim
