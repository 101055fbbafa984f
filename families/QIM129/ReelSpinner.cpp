// The family's reels: each reel that lands bonus symbols while a bonus is possible plays its landing movie over the whole
// reel, which in the main stage takes the place of its symbols for the rest of the spin; a landing that sets off the
// anticipation slows the next reel alone, and holds the reels after it until that reel has landed.
#include "common/Game.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/Reel.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM129/QIM129.h"

namespace rw {
namespace {

// An anticipating reel spins on for the anticipation's advances and this many more.
constexpr int AnticipationRunOn = 32;

void ResetStackTrigger(Game& game) {
    BonusStacks& stacks = BonusStacksOf(game.Utility());
    for (bool& flag : stacks.StackTrigger) flag = false;
    stacks.StackAnticipationSymbol = -1;
    stacks.StackCount = 0;
    stacks.StackStart = -1;
}

void Start(SpinnerStartStep& self, const Grid<bool>* pops) {
    Game& game = self.game;
    self.Parent("QIM129.Start").CallFor(self, pops);
    for (int reel = FirstStackReel; reel <= LastStackReel; ++reel) game.Stage->RewindMovie(LandingMovie(reel));
    if (!game.InBonus()) ClearSmartAnimPlayed(game);
    AnticipationCancelled(game) = false;
    ResetStackTrigger(game);
    // It only sets flags, so a second run changes nothing that the first set.
    game.IntelliSymbols->ProcessBySymbol(*game.AnticipationHandler);
}

// The stack anticipation movie over the reel after a landed one, looping, while that reel spins on.
void DrawStackAnticipation(Game& game, int reel) {
    const List<Ref<SpinRecord>>& records = game.SpinnerState;
    if (reel >= records.size() || !BonusStacksOf(game.Utility()).StackTrigger.ValueOr(reel, false)) return;
    const SpinRecord& next = *records[reel + 1];
    if (next.state == "Done" || next.state == "BounceUp") return;
    const std::string movie = Cat("Anticipation", reel + 1);
    DrawOnTopCell(game, movie, reel + 1, BonusStackSettingsOf(game).SuperStackAnticipationScale);
    if (game.Stage->MovieIsDone(movie)) game.Stage->RewindMovie(movie);
}

// Does not duck the music under the anticipation, nor rebuild the reels after a layout refresh. A playing landing movie does
// not hold the spin open.
bool Update(StandardUpdate& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.timer = game.Now();
    bool done = true;
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        List<int>& visible = utility.VisibleSymbols[reel];
        List<int>& above = utility.VisibleSymbols.Above.Grow(reel);
        List<int>& below = utility.VisibleSymbols.Below.Grow(reel);
        if (record.state != "Done") {
            done = false;
            game.Reel->Spin(record, visible, above, below, game.AnticipationHandler.get());
        } else {
            DrawStackAnticipation(game, reel);
        }
        game.Reel->Draw(record, visible, above, below);
        if (record.smartReel) self.DrawSmartAnimation(reel);
    }
    // A cancelled anticipation without a bonus gives the reels their symbols back under the landing movies.
    if (done && !game.InBonus() && AnticipationCancelled(game) && !game.CurrentAct().nextStageKey) ClearSmartAnimPlayed(game);
    return done;
}

// Plays once a spin.
void DrawSmartAnimation(StandardUpdate& self, int reel) {
    Game& game = self.game;
    if (std::optional<List<bool>>& played = BonusStacksOf(game.Utility()).SmartAnimPlayed; played && !game.InBonus())
        played->Grow(reel) = true;
    DrawOnTopCell(game, LandingMovie(reel), reel, BonusStackSettingsOf(game).AnticipationAnimationScale);
}

bool FullOfBonus(Game& game, int reel) {
    const List<int>& visible = game.Utility().VisibleSymbols[reel];
    const int bonus = game.Stage->GetBonusSymbol();
    for (const int symbol : visible)
        if (game.Stage->GetBasicSymbolType(symbol) != bonus) return false;
    return !visible.empty();
}

// A landing that passes the anticipation on from a full bonus stack shows the stack anticipation movie over the next reel.
void MarkStackTrigger(Game& game, int reel) {
    if (!FullOfBonus(game, reel)) return;
    BonusStacks& stacks = BonusStacksOf(game.Utility());
    stacks.StackTrigger.Grow(reel) = true;
    stacks.StackAnticipationSymbol = game.Stage->GetBonusSymbol();
    stacks.StackCount = 0;
    stacks.StackStart = -1;
    for (int earlier = reel; earlier >= 1 && FullOfBonus(game, earlier); --earlier) {
        ++stacks.StackCount;
        stacks.StackStart = earlier;
    }
}

// The framework's landing handler, which runs just before this one, asks for the stop and smart sounds as well.
void SpinDone(SpinRecord& self) {
    Game& game = self.game;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    const int reel = self.reelIndex;
    StandardSpinner& spinner = *game.StandardSpinner;
    game.Stage->PlaySound(spinner.GetReelStopSound(reel, std::nullopt));
    if (anticipation.smartSound.ValueOr(reel, false)) {
        self.smartReel = true;
        game.Stage->PlaySound(spinner.GetSmartSound(reel, std::nullopt));
    }
    List<Ref<SpinRecord>>& records = game.SpinnerState;
    if (anticipation.antiTrigger.ValueOr(reel, false) && !self.slammed && reel < records.size()) {
        game.Print("Anticipation triggered on reel {}", reel);
        game.Stage->PlaySound("Anticipation");
        SpinRecord& next = *records[reel + 1];
        next.speed = anticipation.speed;
        next.anticipating = true;
        SpinOnFor(game, next, anticipation.advance + AnticipationRunOn);
        MarkStackTrigger(game, reel);
    } else if (self.anticipating && !self.slammed && self.speed == anticipation.speed) {
        // A slam put the reel back to the normal speed, which may equal the anticipation's: a slammed spin cancels nothing.
        game.Print("Anticipation cancelled on reel {}", reel);
        // The held reels land on their own stops, one after another; the reels draw no anticipation fade to start over.
        ReleaseHeldReels(game, self);
        AnticipationCancelled(game) = true;
    }
}

void InstallSpinDone(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, SpinDone);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.Start = extendWithId(spinner.Start, "QIM129.Start");
    spinner.Start->exec = Start;
    spinner.start().Init->OnSpinDone = InstallSpinDone;
    const Ref<StandardUpdate> update = game.Make<StandardUpdate>();
    update->exec = Update;
    update->DrawSmartAnimation = DrawSmartAnimation;
    spinner.Update = update;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
