#pragma once

#include <string_view>

#include "common/BonusStates/WebCapture.h"
#include "common/Library/Settings.h"

// What the older generation's two capture states share.
namespace rw {

// The current stage's "webCapture", whose names the roll-up state asks too.
WebCapture& WebCaptureOf(Game& game);
// The scale of every capture movie: the settings' own key `captureMovieScale`, which the game's settings must give; an Error
// that names it where they do not.
double CaptureMovieScale(Game& game);
// The intro movie, at the origin on the layer WinBox.
void DrawIntro(Game& game, std::string_view movie);

}  // namespace rw
