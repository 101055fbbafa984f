// A queued fortune feature with a reel set of its own spins the main reels on the act's strips of that set.
#include "common/Library/Spinner.h"
#include "common/MainStates/Wait.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

// The act's strip of the first queued feature's set for the reel; none for the stage's own strips, or when the act lacks it.
const List<int>* FeatureStrip(Game& game, int reel) {
    const List<QueuedSpin>& queue = game.Ext<FortuneSpin>().queuedSpin;
    if (queue.empty()) return nullptr;
    const int set = FeatureReelSet(game, queue.front().featureName);
    if (set <= 0) return nullptr;
    const FortuneAct* const fortune = game.CurrentAct().FindExt<FortuneAct>();
    if (!fortune) return nullptr;
    const auto strips = fortune->FeatureSpinReel.find(set);
    if (strips == fortune->FeatureSpinReel.end()) return nullptr;
    const List<int>* const strip = strips->second.Find(reel);
    return strip && !strip->empty() ? strip : nullptr;
}

int GetStopCount(Previous<&StandardStart::GetStopCount> previous, StandardStart& self, int reel) {
    const List<int>* const strip = FeatureStrip(self.game, reel);
    return strip ? strip->size() : previous(self, reel);
}

int GetSymbolFromReel(Previous<&StandardStart::GetSymbolFromReel> previous, StandardStart& self, int reel, int stop) {
    const List<int>* const strip = FeatureStrip(self.game, reel);
    return strip ? (*strip)[Modulo(stop - 1, strip->size()) + 1] : previous(self, reel, stop);
}

// A wheel's act stops the wheel on the wheel's strip and no other reel; a feature spin's strips are chosen only once its
// feature is queued.
int StopCount(Previous<&Wait::StopCount> previous, Wait& self, const host::Act& act, int reel) {
    const FortuneAct* const fortune = act.FindExt<FortuneAct>();
    if (!fortune || (fortune->FortuneSpinReel.empty() && fortune->FeatureSpinReel.empty())) return previous(self, act, reel);
    const auto wheel = fortune->FortuneSpinReel.find(reel);
    return wheel == fortune->FortuneSpinReel.end() ? 0 : wheel->second.size();
}

void Load(Game& game) {
    // A layer may stand its own state in for the wait.
    if (const Ref<State> wait = game.MainStates.Find("wait"))
        if (Wait* const own = wait->TryAs<Wait>()) own->StopCount.Wrap(StopCount);
    StandardStart& start = game.StandardSpinner->start();
    start.GetStopCount.Wrap(GetStopCount);
    start.GetSymbolFromReel.Wrap(GetSymbolFromReel);
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/ReelSpinner", Load};

}  // namespace
}  // namespace rw
