#pragma once

#include <string_view>

namespace rw {

struct Game;
struct SpinRecord;

// The start of an anticipation that a landed reel sets off, which the layers' own starts share: the trace, the event, and
// the numbered anticipation sound (a smart landing counts one more), or the plain one where the stage lacks
// "Anticipation<n>". A layer whose anticipation sounds otherwise names the sound.
void AnnounceAnticipation(Game& game, const SpinRecord& landed, std::string_view sound = "Anticipation");
// The same with the sound as given, never numbered.
void AnnounceAnticipationSound(Game& game, const SpinRecord& landed, std::string_view sound);
// The standard spinner's end of a reel's spin, which its start installs on every record: the reel, when the layout
// anticipates, sets the anticipation off with this sound or ends the one that it held; a layer's own end names its sound.
void StandardSpinDone(SpinRecord& record, std::string_view sound);
// The reels of this spin that have landed a smart symbol so far: the number of the smart sound.
int SmartReelsSoFar(Game& game);
// Its second step: the reel after the landed one spins on at the anticipation's speed, and the reels beyond it keep spinning
// until it lands. The landed reel must have one after it.
void SlowNextReel(Game& game, const SpinRecord& landed);
// A layer's own second step: the reel after `reel` turns to the anticipation speed and lands after the anticipation's
// advance counted back from its own landing advance (or after exactly that advance, on a strip built anew for that count,
// when its own is not longer), and every reel after it is held spinning.
void SlowNextReelHoldingLater(Game& game, int reel);

// A layer's own start of the anticipation of the reel after the landed one: the trace, the event and the sound given, then
// the next reel, where there is one, at the anticipation's speed for its advance (SpinOnFor), the reels after it held.
void AnticipateReelAfter(Game& game, const SpinRecord& landed, std::string_view sound);
// A layer's own plain end of an anticipation: the trace, the event, and every reel after the landed one may stop again.
void CancelHeldReels(Game& game, const SpinRecord& landed);

// A layer's own end of an anticipation that a landed reel passed on to no other: every later reel may stop again and lands
// as long after the landed one as it starts after it (its start delay less the landed reel's); the trigger before the
// landed reel is cleared and the anticipation's zoom and fade start over.
void ReleaseByStartDelays(Game& game, const SpinRecord& landed);
// Its first step alone: every later reel may stop again, by the difference of its start delay from the landed reel's.
void ReleaseHeldReels(Game& game, const SpinRecord& landed);

// The common end after its trace and event: the next reel lands as long after the landed one as the start delays say, each
// further one that long after the reel before it; then the trigger, zoom timer and fade start over.
void ReleaseByStartOffsets(Game& game, const SpinRecord& landed);
// The common end's last steps, which the layer's own ends share: the trigger before the reel, its zoom timer and the fade.
void RestartAnticipationFade(Game& game, int reel);

}  // namespace rw
