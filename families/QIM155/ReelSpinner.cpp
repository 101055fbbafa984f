// The anticipation chain: each reel that lands armed slows the next one, and the anticipation sound's number rises with
// every bonus symbol that lands on such a reel; at number 5 the next reel spins on for two seconds. A slam stops the
// anticipation sound numbered after each reel. Landed bonus symbols loop their smart movies.
#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM155/QIM155.h"

namespace rw {
namespace {

// The anticipation sound number at which the next reel spins on for this long, whatever the layout's length.
constexpr int LongAnticipationSound = 5;
constexpr double LongAnticipationSeconds = 2;

void ResetAntiSound(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    MajorUtilityOf(self.game).AntiSound = 2;
    previous(self);
}

void Anticipate(SpinnerInit& self, int reel) {
    Game& game = self.game;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    SpinRecord* const next = game.SpinnerState.Has(reel + 1) ? game.SpinnerState[reel + 1].get() : nullptr;
    if (!next) return;
    next->speed = anticipation.speed;
    int advances = anticipation.advance;
    if (MajorUtilityOf(game).AntiSound == LongAnticipationSound)
        advances = game.SpinnerConfig->CalculateAdvanceCount(LongAnticipationSeconds, 0, anticipation.speed, false);
    advances = std::min(advances, game.SpinnerState[reel]->advanceReelStrip.size());
    // Held to the act's stop: a count shorter than what the reel has left goes round its strip rather than land early.
    SpinOnFor(game, *next, advances);
}

void Land(SpinRecord& self) {
    Game& game = self.game;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    const int reel = self.reelIndex;
    if (anticipation.antiTrigger.ValueOr(reel) && !self.slammed) {
        game.Print("*****Aniticipation triggered on reel {}", reel);
        int& sound = MajorUtilityOf(game).AntiSound;
        if (anticipation.smartSound.ValueOr(reel)) ++sound;
        game.Stage->PlaySound(Cat("Anticipation", sound));
        game.StandardSpinner->start().Init->Ext<MajorAnticipation>().Anticipate(reel);
    } else if (self.speed == anticipation.speed) {
        game.Print("*****Aniticipation Cancelled ******* ");
        for (int later = reel + 1; later <= game.SpinnerState.size(); ++later) game.SpinnerState[later]->dontStop = false;
    }
}

void InstallLanding(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, Land);
}

// Disabled reels are slammed too. Only the sounds numbered after the reels stop: one numbered past the reel count, and the
// plain one, play on.
void Slam(SpinnerStep& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    StageUtility& utility = game.Utility();
    const auto stop = [&stage](const std::string& sound) {
        if (stage.IsSoundPlaying(sound)) stage.StopSound(sound);
    };
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel) {
        if (const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel))
            (*game.Reel->Slam)(*record, utility.VisibleSymbols.Grow(reel), utility.VisibleSymbols.Above.Grow(reel),
                               utility.VisibleSymbols.Below.Grow(reel));
        stop(Cat("Anticipation", reel));
    }
}

void DrawSmartAnimation(StandardUpdate& self, int reel) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int bonus = stage.GetBonusSymbol();
    const List<int>& visible = game.Utility().VisibleSymbols[reel];
    const std::string movie = Cat(stage.GetSymbolName(bonus), "Smart");
    if (!stage.MovieExists(movie)) return;
    for (int segment = 1; segment <= visible.size(); ++segment) {
        if (visible[segment] != bonus) continue;
        game.Symbol->Animate(reel, segment, movie);
        if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
    }
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.start().SpinnerStart.Wrap(ResetAntiSound);
    SpinnerInit& init = *spinner.start().Init;
    init.OnSpinDone = InstallLanding;
    init.Ext<MajorAnticipation>().Anticipate = Anticipate;
    const Ref<SpinnerStep> slam = game.Make<SpinnerStep>();
    slam->exec = Slam;
    spinner.Slam = slam;
    spinner.update().DrawSmartAnimation = DrawSmartAnimation;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
