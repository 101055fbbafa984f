// The family's anticipation: reels 3 to 5 each anticipate for their own length, each anticipation plays a sound numbered by
// the bonus symbols seen so far, only the next reel is slowed, and a slam silences the numbered sounds.
#include "common/Game.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/Events.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM210/QIM210.h"

namespace rw::QIM210 {

void SlowReelAfter(Game& game, const SpinRecord& landed, int advances) {
    SpinRecord& slowed = *game.SpinnerState[landed.reelIndex + 1];
    // SpinDone later knows the slowed reel by this speed together with the anticipating mark, so
    // both must be set.
    slowed.speed = game.AnticipationHandler->speed;
    slowed.anticipating = true;
    SpinOnFor(game, slowed, advances);
}

void CancelAnticipation(Game& game, const SpinRecord& landed) {
    game.Print("*****Anticipation Cancelled ******* ");
    // The event goes out before the held reels are released, so listeners hear of the end first.
    game.Event->Trigger("AnticipationCancelled", landed.reelIndex);
    ReleaseHeldReels(game, landed);
}

namespace {

// These bounds serve twice: as the reels that may have a length of their own and as the numbers of
// the anticipation sounds.
constexpr int FirstNumbered = 3, LastNumbered = 5;

// The number of the next anticipation sound; afresh at 3 with each spin.
struct AnticipationSoundCounter {
    int counter = FirstNumbered;
};

void InitAnticipation(Previous<&SpinnerInit::AnticipationHandler> previous, SpinnerInit& self) {
    // The earlier step has to run first, since the advance counts below are worked out from the
    // record's speed.
    previous(self);
    Game& game = self.game;
    AnticipationHandler& record = *game.AnticipationHandler;
    ReelAnticipation& reels = record.Ext<ReelAnticipation>();
    // Cleared so that a reel for which the layout gives no length keeps no old count and falls
    // back to the common one in AdvancesFor.
    reels = {};
    for (int reel = FirstNumbered; reel <= LastNumbered; ++reel)
        if (const std::optional<double> length = game.LYT.FindNumber(Cat("FEATURE.ANTICIPATION", reel, "_LENGTH"))) {
            reels.length[reel] = *length;
            reels.advance[reel] = game.SpinnerConfig->CalculateAdvanceCount(*length, 0, record.speed, false);
        }
}

// A reel without a length of its own (the family gives none to reel 2) spins on for the layout's common anticipation.
int AdvancesFor(AnticipationHandler& record, int reel) {
    const ReelAnticipation& reels = record.Ext<ReelAnticipation>();
    const auto found = reels.advance.find(reel);
    return found != reels.advance.end() ? found->second : record.advance;
}

// Without `all` it stops the lowest-numbered sound that is playing and returns; with it, every
// numbered sound is stopped.
void StopNumberedSound(Game& game, bool all) {
    for (int n = FirstNumbered; n <= LastNumbered; ++n) {
        const std::string sound = Cat("Anticipation", n);
        if (!game.Stage->IsSoundPlaying(sound)) continue;
        game.Stage->StopSound(sound);
        if (!all) return;
    }
}

bool ShowsBonusSymbol(Game& game, int reel) {
    const int bonus = game.Stage->GetBonusSymbol();
    const List<int>* const picture = game.AnticipationHandler->ReelPicture.Find(reel);
    // A reel without a picture counts as showing no bonus symbol.
    if (!picture) return false;
    for (const int symbol : *picture)
        if (symbol == bonus) return true;
    return false;
}

void Anticipate(Game& game, SpinRecord& landed) {
    const int reel = landed.reelIndex, next = reel + 1;
    game.Print("*****Anticipation triggered on reel {}", reel);
    game.Event->Trigger("AnticipationTriggered", reel);
    if (landed.smartReel) ++game.StandardSpinner->AnticipationNumber;
    // The next reel's number only decides whether numbered sounds are used; the counter picks
    // which one plays. If reel 2 triggers first, sound 3 plays. If reel 2 shows a bonus symbol, a
    // trigger on reel 3 plays sound 4, and if reel 3 shows none, a trigger on reel 4 plays sound 4
    // again.
    if (game.Stage->GetSoundDuration(Cat("Anticipation", next)) != 0) {
        int& counter = game.Ext<AnticipationSoundCounter>().counter;
        // The previous numbered sound is stopped first so that the two do not overlap.
        StopNumberedSound(game, false);
        game.Stage->PlaySound(Cat("Anticipation", counter), std::nullopt);
        // Raised only after playing, so this reel's bonus symbol counts towards the next sound.
        if (ShowsBonusSymbol(game, reel)) ++counter;
    } else {
        game.Stage->PlaySound("Anticipation", std::nullopt);
    }
    SlowReelAfter(game, landed, AdvancesFor(*game.AnticipationHandler, next));
}

void SpinDone(SpinRecord& self) {
    Game& game = self.game;
    const AnticipationHandler& record = *game.AnticipationHandler;
    const int reel = self.reelIndex;
    // The last reel cannot trigger, as SlowReelAfter needs a reel after it. With 5 reels, reel 3
    // may slow reel 4; if reel 4 triggers too, the anticipation passes to reel 5, otherwise it is
    // cancelled there and reel 5 is released. A slammed reel never passes it on.
    if (record.antiTrigger.ValueOr(reel) && !self.slammed && reel < game.SpinnerState.size())
        Anticipate(game, self);
    else if (self.anticipating && self.speed == record.speed)
        CancelAnticipation(game, self);
}

void OnSpinDone(SpinnerInit& self, int numReels) {
    Game& game = self.game;
    // Starts the sound numbers again at 3 before any reel of this spin can land.
    game.Ext<AnticipationSoundCounter>() = {};
    InstallOnEveryReel(game, numReels, &SpinRecord::OnSpinDone, SpinDone);
}

void Slam(SpinnerStep& self) {
    StopNumberedSound(self.game, true);
    // Runs the slam step that was in place before, on this step. The id must match the one given
    // in Load.
    self.Parent("QIM210.Slam").CallFor(self);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    SpinnerInit& init = *spinner.Start->Init;
    init.AnticipationHandler.Wrap(InitAnticipation);
    init.OnSpinDone = OnSpinDone;
    // Extends the existing slam step instead of overwriting its exec, so the earlier behaviour
    // stays reachable as the parent that Slam calls.
    const Ref<SpinnerStep> slam = extendWithId(spinner.Slam, "QIM210.Slam");
    slam->exec = Slam;
    spinner.Slam = slam;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw::QIM210
