// The family's spinner: an anticipation is named after the bonus symbol that triggered it, slows the next reel and holds every
// later one until that reel lands; landed bonus symbols on smart reels loop a movie of their own; the music is never ducked.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

// Replaces the standard spinner's update, slam and per-reel landing step. Update moves and draws
// each reel; when one lands, SpinDone either lets Trigger start an anticipation on the next reel
// or lets Cancel release the held ones. The two are linked through the spin records: Trigger gives
// the next reel the anticipation's speed, and SpinDone takes a reel at that speed as one that ends
// an anticipation. Column refers to the game's own symbol lists rather than copies, and grows the
// outer two to reach the reel.
struct Column {
    Column(Game& game, int reel)
        : visible(game.Utility().VisibleSymbols[reel]),
          above(game.Utility().VisibleSymbols.Above.Grow(reel)),
          below(game.Utility().VisibleSymbols.Below.Grow(reel)) {}
    List<int>& visible;
    List<int>& above;
    List<int>& below;
};

std::string GetAnticipationSound(StandardSpinner& self) {
    Game& game = self.game;
    return Cat(game.Stage->GetSymbolName(game.AnticipationHandler->Symbol()), "Anticipation");
}

// Goes through the hook, so a replaced name serves both the start in Trigger and the stop in Slam.
std::string AnticipationSound(Game& game) {
    return game.StandardSpinner->Ext<PickSpinner>().GetAnticipationSound();
}

// Smart movies never keep the spin open.
bool Update(StandardUpdate& self) {
    Game& game = self.game;
    game.Utility().timer = game.Now();
    bool finished = true;
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        Column column(game, reel);
        // Tested before the step, so the update in which the last reel lands still returns false;
        // the next one returns true.
        if (record.state != "Done") {
            finished = false;
            game.Reel->Spin(record, column.visible, column.above, column.below, game.AnticipationHandler.get());
        }
        game.Reel->Draw(record, column.visible, column.above, column.below);
        // The state is read again after the step, so the movie can start in the very update in
        // which the reel lands.
        if (record.smartReel && record.state == "Done") self.DrawSmartAnimation(reel);
    }
    return finished;
}

void DrawSmartAnimation(StandardUpdate& self, int reel) {
    Game& game = self.game;
    Settings& settings = ActiveSettings(game);
    const Point offset = settings.Ext<PickSettings>().anticipationOffset;
    const Point scale = settings.animationsShouldScale ? settings.symbolAnimationScale : Point{1, 1};
    const List<int>& visible = game.Utility().VisibleSymbols[reel];
    GameStage& stage = *game.Stage;
    for (int segment = 1; segment <= visible.size(); ++segment) {
        // A negative entry is no symbol index and must not reach the name lookup.
        if (visible[segment] < 0) continue;
        const std::string name = stage.GetSymbolName(visible[segment]);
        if (!name.starts_with("BO")) continue;
        const std::string movie = Cat(name, "Smart");
        const CellPoint& cell = settings.Cell(reel, segment);
        stage.DrawMovie(movie, cell.x + offset.x, cell.y + offset.y, game.Layer("SymbolAnimation"), scale.x, scale.y, {}, nullptr);
        // Rewinding a finished movie makes it loop. Cells with the same symbol share one movie
        // name, and so one position in it.
        if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
    }
}

// Disabled reels are slammed as well; the music's volume stays as it is.
void Slam(SpinnerStep& self) {
    Game& game = self.game;
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) {
        const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel);
        if (!record) continue;
        Column column(game, reel);
        (*game.Reel->Slam)(*record, column.visible, column.above, column.below);
    }
    game.Stage->StopSound(AnticipationSound(game));
}

void Trigger(Game& game, int reel) {
    AnticipationHandler& anticipation = *game.AnticipationHandler;
    game.Print("*****Aniticipation triggered on reel {}", reel);
    game.Event->Trigger("AnticipationTriggered", reel);
    game.Stage->PlaySound(AnticipationSound(game), std::nullopt);
    SpinRecord& next = *game.SpinnerState[reel + 1];
    next.speed = anticipation.speed;
    next.state = "Advance";
    next.splineIndex = 1;
    const int advance = anticipation.advance;
    // Leaves the next reel exactly `advance` steps to go: with a count of 30 and an advance of 20,
    // it resumes at step 10.
    if (next.currentAdvanceCount > advance) {
        next.advances = next.currentAdvanceCount - advance;
    } else {
        // Too short a spin is lengthened to a whole number of strip lengths. With an advance of 20
        // and a strip of 8, add is 8 - 4 = 4, the count 24 and the resumed step 5. An empty strip
        // counts as length 1, which keeps the remainder defined.
        const int length = std::max(1, next.advanceReelStrip.size());
        const int add = length - advance % length;
        next.currentAdvanceCount = advance + add;
        next.advances = 1 + add;
    }
    // An earlier anticipation may have held this reel: one on reel 2 holds reels 4 and 5, and a
    // further one on reel 3 must free reel 4 while 5 stays held.
    next.dontStop = false;
    for (int later = reel + 2; later <= game.SpinnerState.size(); ++later) game.SpinnerState[later]->dontStop = true;
}

// The later reels go on from where the anticipation held them, each by its start delay after the one before.
void Cancel(Game& game, int reel) {
    game.Print("*****Aniticipation Cancelled ******* ");
    game.Event->Trigger("AnticipationCancelled", reel);
    SpinnerConfig& config = *game.SpinnerConfig;
    for (int later = reel + 1; later <= game.SpinnerState.size(); ++later) {
        SpinRecord& record = *game.SpinnerState[later];
        record.dontStop = false;
        const double delay = ReelStartDelay(game, reel) - ReelStartDelay(game, later);
        // Only the first released reel is placed from its own count. Each later one builds on the
        // advances just set for the reel before it, so the loop must run upwards.
        if (later == reel + 1)
            record.advances = record.currentAdvanceCount - config.CalculateAdvanceCount(delay, 0, record.speed, false);
        else
            record.advances = game.SpinnerState[later - 1]->advances - config.CalculateAdvanceOffset(delay, 0, record.speed, false);
    }
    // Clears the mark of the reel before, whose anticipation ends with this landing; reel 1 has
    // none before it.
    if (reel > 1) game.AnticipationHandler->antiTrigger.Grow(reel - 1) = false;
    game.Reel->AnimateStartTimer.erase(reel);
    game.Reel->Fade = true;
    // An empty start time keeps the fade from going on from an earlier one's start.
    game.Reel->FadeStart.reset();
}

void SpinDone(SpinRecord& self) {
    Game& game = self.game;
    const int reel = self.reelIndex;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    // Triggering is tested first, so a reel that ends one anticipation and starts another passes
    // the hold on without a cancel. A slammed reel or the last one cannot trigger, but still
    // cancels if it ran at the anticipation's speed.
    if (anticipation.antiTrigger.ValueOr(reel) && !self.slammed && game.SpinnerState.Has(reel + 1))
        Trigger(game, reel);
    else if (self.speed == anticipation.speed)
        Cancel(game, reel);
}

void InstallSpinDone(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, SpinDone);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.update().exec = Update;
    spinner.update().DrawSmartAnimation = DrawSmartAnimation;
    spinner.Slam->exec = Slam;
    spinner.start().Init->OnSpinDone = InstallSpinDone;
    spinner.Ext<PickSpinner>().GetAnticipationSound = GetAnticipationSound;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw::QIM151
