// Two levels of anticipation: the first trigger reel of a run starts "Anticipation1", and "Anticipation2" joins at every
// trigger reel while twelve bonus symbols or more show. Bonus stops are numbered from 0 in reel order, and the space bar
// marks the spin as slammed for its sound.
#include "common/Game.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/Events.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "core/RunFirst.h"
#include "games/QIM175/QIM175.h"
#include "host/Keys.h"

namespace rw::QIM175 {
namespace {

constexpr std::string_view UpdateId = "QIM175.Update";
constexpr std::string_view SlamId = "QIM175.UpdateSlam";
constexpr int BonusThreshold = 12;

Anticipation& RunOf(Game& game) {
    return game.StandardSpinner->Ext<Anticipation>();
}

void Trigger(Game& game, SpinRecord& landed) {
    const int reel = landed.reelIndex;
    Anticipation& run = RunOf(game);
    game.Print("*****Aniticipation triggered on reel {}", reel);
    game.Event->Trigger("AnticipationTriggered", reel);
    if (!run.AnticipationTriggered) {
        game.Stage->PlaySound("Anticipation1");
        run.AnticipationTriggered = true;
    }
    run.BonusTriggered = Anticipation::isBonusTriggered(game, reel);
    if (run.BonusTriggered) game.Stage->PlaySound("Anticipation2");
    SlowNextReelHoldingLater(game, reel);
    run.AnticipatingReel = reel + 1;
}

void Cancel(Game& game, SpinRecord& landed) {
    const int reel = landed.reelIndex;
    game.Print("*****Aniticipation Cancelled ******* ");
    game.Event->Trigger("AnticipationCancelled", reel);
    Anticipation& run = RunOf(game);
    run.AnticipationTriggered = run.BonusTriggered = false;
    run.AnticipatingReel = 0;
    for (int later = reel + 1; later <= game.SpinnerState.size(); ++later) game.SpinnerState[later]->dontStop = false;
}

// The last reel has no next reel to slow, whatever the trigger list says. A slam puts the slowed reel back to the spin
// speed; it still cancels the run.
void SpinDone(SpinRecord& self) {
    Game& game = self.game;
    const AnticipationHandler& handler = *game.AnticipationHandler;
    const int reel = self.reelIndex;
    if (handler.antiTrigger.ValueOr(reel) && !self.slammed && reel < game.SpinnerState.size())
        Trigger(game, self);
    else if (self.speed == handler.speed || (self.slammed && reel == RunOf(game).AnticipatingReel))
        Cancel(game, self);
}

void InstallSpinDone(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, SpinDone);
}

std::string GetSmartSound(StandardSpinner& self, int reel, std::optional<int>) {
    const List<bool>& smart = self.game.AnticipationHandler->smartSound;
    int count = 0;
    for (int earlier = 1; earlier <= reel; ++earlier) count += smart.ValueOr(earlier) ? 1 : 0;
    return Cat("BonusStop", count - 1);
}

void MarkSpinSlammed(SpinnerStep& self) {
    self.game.MainStates.spin->Ext<SpinSound>().Slammed = true;
}

void SlamOnSpace(SpinnerUpdate& self) {
    Game& game = self.game;
    if (game.Input->GetBufferedKey(KEY_SPACE)) (*RunOf(game).UpdateSlam)();
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.start().Init->OnSpinDone = InstallSpinDone;
    spinner.GetSmartSound = GetSmartSound;
    RunFirst<SlamOnSpace>(spinner.Update, UpdateId);
    Anticipation& run = spinner.Ext<Anticipation>();
    run.UpdateSlam = extendWithId(spinner.Slam, SlamId);
    run.UpdateSlam->exec = MarkSpinSlammed;
}

const Module module{"ReelSpinner", Load};

}  // namespace

bool Anticipation::isBonusTriggered(Game& game, int reel) {
    const StageUtility& utility = game.Utility();
    int count = 0;
    for (int r = 1; r <= reel; ++r)
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(r); ++segment)
            if (const int* const symbol = FindCell(utility.VisibleSymbols, r, segment))
                count += game.Stage->CheckSymbolAttr(*symbol, "Bonus") ? 1 : 0;
    return count >= BonusThreshold;
}

}  // namespace rw::QIM175
