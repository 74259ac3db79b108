// The simulated cloud's registration and password change, and the web pages that the login screen opens.
#pragma once

namespace sim {

class Cloud;

void serveAccountForms(Cloud &cloud);

} // namespace sim
