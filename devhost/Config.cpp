/*
 * Resolves the configuration folder without checking that it exists.
 */
#include "devhost/Config.h"

#include <cstdlib>

namespace rw::dev {

std::filesystem::path DefaultConfigFolder() {
    // Set but empty still wins, giving an empty path.
    if (const char* folder = std::getenv("REELWRIGHT_CONFIGS")) return folder;
    return std::filesystem::path(REELWRIGHT_SOURCE_DIR) / "configs";
}

}  // namespace rw::dev
