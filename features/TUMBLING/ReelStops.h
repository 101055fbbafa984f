#pragma once

#include "common/Game.h"

// What the tumbler's landing sounds go by, for layers that replace its landing callback.
namespace rw {

// Whether every segment into which a bonus symbol falls on the reel in this tumble has had its first touchdown.
bool BonusesLanded(Game& game, int reel);
// The pan of a reel's stop sound: from -1 on the first reel to 1 on the last where the layout pans them, else 0.
double ReelStopPan(Game& game, int reel);

}  // namespace rw
