// The page that the adapter carousel shows, kept while other screens cover it.
#pragma once

#include <QString>

namespace plclib {

struct PLCModel
{
    int selectedIndex = 0;
    /// The adapter on that page. While it is listed it wins over the index, which a rename or a newcomer shifts.
    QString selectedMacAddress;
};

} // namespace plclib
