// The spinner names the lucky symbol as the reels start, and as they land follows the run of lucky symbols from the first
// reel, one sound for each match; a landing that arms anticipation slows the next reel and holds the later ones.
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "features/LUCKYSYMBOLS/LuckySymbols.h"

namespace rw {
namespace {

void SpinnerStart(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    LuckyRun& run = game.Ext<LuckyRun>();
    run.ActiveLuckySymbols.clear();
    run.LuckyStillPossible = true;
    GameStage& stage = *game.Stage;
    stage.RewindMovie("LuckyAnticipationLoop");
    Lucky(game).FadeTimerStart = -1;
    const int lucky = *LuckyFields(game.CurrentAct()).affectedType;
    stage.PlaySound(lucky == AllLucky ? std::string("LuckyAllReel") : Cat("Lucky", stage.GetSymbolName(lucky)));
}

// Only the next reel anticipates: it runs the anticipation's advances at its speed, and the later ones keep spinning.
void Anticipate(Game& game, int reel) {
    game.Print("*****Aniticipation triggered on reel {}", reel);
    game.Event->Trigger("AnticipationTriggered", reel);
    game.Stage->PlaySound("Anticipation");
    if (reel >= game.SpinnerState.size()) return;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    SpinRecord& next = *game.SpinnerState[reel + 1];
    next.speed = anticipation.speed;
    if (next.currentAdvanceCount > anticipation.advance) {
        next.advances = next.currentAdvanceCount - anticipation.advance;
    } else {
        // Round the strip as far as it takes to end on its last entry, which lands the act's stops.
        const int strip = next.advanceReelStrip.size();
        const int extra = strip > 0 ? strip - Modulo(anticipation.advance, strip) : 0;
        next.currentAdvanceCount = anticipation.advance + extra;
        next.advances = 1 + extra;
    }
    next.dontStop = false;
    for (int later = reel + 2; later <= game.SpinnerState.size(); ++later) game.SpinnerState[later]->dontStop = true;
}

// A reel held past its landing advance comes back to its last window of advances, as a slam brings it, so that it lands
// on the act's stops.
void Release(Game& game, SpinRecord& record) {
    const bool held = record.dontStop;
    record.dontStop = false;
    const int lastRun = record.currentAdvanceCount - record.segCount;
    if (!held || record.state == "Done" || record.advances <= lastRun) return;
    record.advances = lastRun;
    VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    List<int>& entering = record.direction == "Up" ? visible.Below.Grow(record.reelIndex) : visible.Above.Grow(record.reelIndex);
    if (!entering.empty()) entering.back() = game.Reel->PullNewSymbol(record);
}

void FollowLuckyRun(Game& game, int reel) {
    LuckyRun& run = game.Ext<LuckyRun>();
    const List<int>& column = game.Utility().VisibleSymbols[reel];
    List<int> active;
    bool matched = false;
    const auto match = [&](int symbol) {
        active.push_back(symbol);
        game.Stage->PlaySound(Cat("LuckySmartSound", reel));
        matched = true;
    };
    for (int segment = 1; segment <= column.size(); ++segment) {
        if (reel == 1) {
            if (IsLucky(game, 1, segment)) match(column[segment]);
            continue;
        }
        for (const int symbol : run.ActiveLuckySymbols)
            if (run.LuckyStillPossible && column[segment] == symbol) match(symbol);
    }
    run.LuckyStillPossible = matched;
    run.ActiveLuckySymbols = std::move(active);
}

void ReelStopped(SpinRecord& self) {
    Game& game = self.game;
    const int reel = self.reelIndex;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    if (anticipation.antiTrigger.ValueOr(reel) && !self.slammed) {
        Anticipate(game, reel);
    } else if (self.speed == anticipation.speed) {
        game.Print("*****Aniticipation Cancelled ******* ");
        game.Event->Trigger("AnticipationCancelled", reel);
        for (int later = reel + 1; later <= game.SpinnerState.size(); ++later) Release(game, *game.SpinnerState[later]);
    }
    FollowLuckyRun(game, reel);
}

void InstallReelStops(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, ReelStopped);
}

void Load(Game& game) {
    StandardStart& start = game.StandardSpinner->start();
    start.SpinnerStart.Wrap(SpinnerStart);
    start.Init->OnSpinDone = InstallReelStops;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
