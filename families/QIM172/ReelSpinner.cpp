// Trigger reels: reel 1, and reel 2 after it, play their intro when they land covered by their trigger symbols. A bonus
// anticipation, raised as a reel touches down, stops reel 1's intro: one that reel 1's own touch-down raises comes before
// reel 1 has landed, and stops nothing.
#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Stage.h"
#include "families/QIM172/QIM172.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

bool* IntroFlag(Game& game, int reel) {
    SpinRecord* const record = game.Reel->GetReelRecord(reel);
    return record ? &record->Ext<RespinReelRecord>().smartRSReel : nullptr;
}

void PlaySmartRSSound(Game& game, const EventArgs& event) {
    const int reel = event.p1.Int();
    bool* const flag = reel == 1 || reel == 2 ? IntroFlag(game, reel) : nullptr;
    if (!flag) return;
    const bool* const first = IntroFlag(game, 1);
    *flag = RandomWildsOf(game.Utility()).RespinTriggerCheck(reel) && (reel == 1 || (first && *first));
    if (!*flag) return;
    game.Stage->PlaySound(TriggerIntro(reel));
    game.Stage->RewindMovie(TriggerIntro(reel));
}

void ResetSmartRSReel(Game& game, const EventArgs&) {
    if (bool* const flag = IntroFlag(game, 1)) *flag = false;
}

void Load(Game& game) {
    TriggerReelSpinner& spinner = game.StandardSpinner->Ext<TriggerReelSpinner>();
    spinner.PlaySmartRSSound = PlaySmartRSSound;
    spinner.ResetSmartRSReel = ResetSmartRSReel;
    game.Event->Register("ReelSpinnerDone", spinner.PlaySmartRSSound);
    game.Event->Register("AnticipationTriggered", spinner.ResetSmartRSReel);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
