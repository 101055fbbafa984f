#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "core/Money.h"

namespace rw::host {

using BridgeValue = std::variant<bool, double, std::string, Money>;

// The optional presentation bridge: the game tells it of spins, roll-ups, transitions, big wins and progressives.
// An event that the bridge does not offer is not sent.
class Bridge {
public:
    virtual bool Offers(std::string_view event) const = 0;
    virtual void Send(std::string_view event, std::initializer_list<BridgeValue> arguments) = 0;

protected:
    ~Bridge() = default;
};

}  // namespace rw::host
