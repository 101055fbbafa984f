// A landed reel that triggers anticipation sends the next reel on at the anticipation speed for that reel's own advance
// count and holds the later ones; its sound is numbered by the smart reels so far and does not start over a numbered sound
// of the family that still plays. A reel that lands at the anticipation speed and passes nothing on releases the later
// reels, whether or not it was the one anticipated.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "core/Text.h"
#include "families/QIM210/QIM210.h"

namespace rw {
namespace {

bool FamilySoundPlaying(Game& game) {
    for (int n = 3; n <= 5; ++n)
        if (game.Stage->IsSoundPlaying(Cat("Anticipation", n))) return true;
    return false;
}

void Anticipate(Game& game, const SpinRecord& landed, int advances) {
    const int reel = landed.reelIndex;
    game.Print("*****Anticipation triggered on reel {}", reel);
    game.Event->Trigger("AnticipationTriggered", reel);
    int& number = game.StandardSpinner->AnticipationNumber;
    if (landed.smartReel) ++number;
    const std::string numbered = Cat("Anticipation", number);
    if (game.Stage->GetSoundDuration(numbered) == 0)
        game.Stage->PlaySound("Anticipation");
    else if (!FamilySoundPlaying(game))
        game.Stage->PlaySound(numbered);
    QIM210::SlowReelAfter(game, landed, advances);
}

// The family gives advance counts to reels 3 to 5 only: a trigger whose next reel has none (on reel 1, or on the last reel,
// which has no next) sets nothing off.
std::optional<int> NextReelAdvances(Game& game, int reel) {
    const std::map<int, int>& advance = game.AnticipationHandler->Ext<QIM210::ReelAnticipation>().advance;
    const auto found = advance.find(reel + 1);
    if (found == advance.end() || reel >= game.SpinnerState.size()) return std::nullopt;
    return found->second;
}

void SpinDone(SpinRecord& self) {
    Game& game = self.game;
    const AnticipationHandler& record = *game.AnticipationHandler;
    const int reel = self.reelIndex;
    const std::optional<int> advances = NextReelAdvances(game, reel);
    if (record.antiTrigger.ValueOr(reel) && !self.slammed && advances)
        Anticipate(game, self, *advances);
    else if (self.speed == record.speed)
        QIM210::CancelAnticipation(game, self);
}

void InstallSpinDone(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, SpinDone);
}

void Load(Game& game) {
    game.StandardSpinner->start().Init->OnSpinDone = InstallSpinDone;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
