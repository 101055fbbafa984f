#pragma once

#include <string>

#include "devhost/Config.h"

namespace rw::dev {

// Opens a resizable window and plays the game in it until it is closed. Without a display it says so, plays some spins
// headless and writes a screenshot. Returns the exit code.
int Play(const Config& config, const std::string& platform);

}  // namespace rw::dev
