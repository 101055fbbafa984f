#pragma once

#include <string_view>

// The trace lines of the main stage's extended reel-spin loop, for the games' tests that follow it.
namespace rw::test::loop {

constexpr std::string_view Play = "Main.PlaySound \"ExtendedReelSpin\"";
constexpr std::string_view Stop = "Main.StopSound \"ExtendedReelSpin\"";
constexpr std::string_view Seek = "Main.SetSoundPosition \"ExtendedReelSpin\"";

}  // namespace rw::test::loop
