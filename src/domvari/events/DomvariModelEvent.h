// What one part of the gateway screens asks of another about a gateway.
#pragma once

#include <memory>

namespace domvari {

class DomvariGatewayModel;

struct DomvariModelEvent
{
    enum class Type { View, Edit };

    Type type;
    std::shared_ptr<DomvariGatewayModel> gateway;
};

} // namespace domvari
