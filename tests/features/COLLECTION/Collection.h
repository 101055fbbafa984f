#pragma once

#include <string>
#include <vector>

#include "features/COLLECTION/Collection.h"

namespace rw::test {

// The states of a meter's elements, in index order.
inline std::vector<std::string> ElementStates(CollectionMeter& meter) {
    std::vector<std::string> states;
    for (const Owned<CollectionElement>& element : meter._elements) states.push_back(element->_state);
    return states;
}

}  // namespace rw::test
