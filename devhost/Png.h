#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rw::dev {

// Writes 8-bit RGBA pixels, row by row from the top, as a PNG; false when the file cannot be written.
bool WritePng(const std::string& file, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace rw::dev
