// The development host reads the configurations with the package's reader, and finds them in the source tree.
#pragma once

#include <filesystem>

#include "config/Config.h"

namespace rw::dev {

using config::AssetDecl;
using config::Config;
using config::ConfigError;
using config::ConfigIds;
using config::FortuneMaths;
using config::Gaffe;
using config::KnownPlatforms;
using config::LoadConfig;
using config::MatchesPattern;
using config::Maths;
using config::StageMaths;
using config::Wallet;

// The folder that holds the configurations: $REELWRIGHT_CONFIGS, else the source tree's.
std::filesystem::path DefaultConfigFolder();

}  // namespace rw::dev
