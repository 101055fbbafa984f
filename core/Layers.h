#pragma once

#include <string>
#include <vector>

namespace rw {

// The names of the layers linked into this program, in order: what a misspelt layer is held against.
std::vector<std::string> LinkedLayers();

}  // namespace rw
