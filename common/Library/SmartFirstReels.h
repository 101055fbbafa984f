#pragma once

namespace rw {

struct Game;

// One frame of the standard reels in which a smart reel's movies are queued before the reel is drawn over them: each reel
// moves, each smart reel that `smartMovies` allows (every one, without it) takes its smart step, and each is drawn. True once
// every reel rests and no smart movie holds the spin; a layout refresh that came while the reels spun is taken then.
bool StepReelsSmartFirst(Game& game, bool (*smartMovies)(Game& game, int reel) = nullptr);
// The underscore's volume for a frame of the spin: the anticipation's ducking while "Anticipation" plays, the smart sounds'
// while one plays, each only until the spin is done; else 1.
double SpinDuckingVolume(Game& game, bool done);

}  // namespace rw
