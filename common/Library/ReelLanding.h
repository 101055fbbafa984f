#pragma once

#include "common/Library/Spinner.h"

namespace rw {

// A landing step of a reel's record: `&SpinRecord::OnReelLand` or `&SpinRecord::OnSpinDone`.
using LandingStep = Hook<SpinRecord, void()> SpinRecord::*;

// The work of an OnReelLand or OnSpinDone of the spinner's initialisers: the record of every reel from 1 to `numReels` that
// the spinner has made takes `body` for that step, in place of the one it had.
void InstallOnEveryReel(Game& game, int numReels, LandingStep step, BodyOf<&SpinRecord::OnSpinDone> body);
// The same with `wrapper` around the body that each record has for the step.
void WrapOnEveryReel(Game& game, int numReels, LandingStep step, void (*wrapper)(Previous<&SpinRecord::OnSpinDone>, SpinRecord&));

}  // namespace rw
