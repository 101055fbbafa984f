// The standard template, with the scale of the capture's movies: they are made for a screen twice the design screen's size.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "core/Module.h"

namespace rw {
namespace {

constexpr double CaptureMovieScale = 0.5;

void Load(Game& game) {
    game.Settings_Definition->Keys.Set("captureMovieScale", CaptureMovieScale);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
