// The activator fly sequence of the free spins, which a later layer enters by answering "flyIntro": the activators fly to
// the multiplier meter ("flyIntro"), the meter counts them once ("flyOutro"), and when its five steps fill the reel colours
// clear ("reelReset") and the surplus is coloured again ("reelOverflow"). Each state waits for its movie; a movie that is
// missing counts as played, so that the sequence never waits for ever.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "core/Text.h"
#include "families/QIM091/QIM091.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"
#include "host/Host.h"
#include "host/ReelManager.h"

namespace rw {
namespace {

constexpr int MeterSteps = 5, FlashesShown = 5;

struct ActCollection {
    int activators = 0;
    double multiplier = 1;
};

ActCollection CollectionOfAct(Game& game) {
    const std::optional<CollectionAct::Record>& record = game.CurrentAct().Ext<CollectionAct>().collection;
    if (!record) return {};
    return {record->activators.value_or(0), record->multiplier.value_or(1)};
}

// Activators that this spin adds.
int NetCount(Game& game) {
    return CollectionOfAct(game).activators - BonusOf(game).activatorsCollected;
}

int MeterPosition(int before, int added) {
    return ((before % MeterSteps) + MeterSteps) % MeterSteps + added;
}

// A movie advances only while it is drawn: one that is missing, or that nothing draws (no cell to fly, no host to play the
// reel colours), counts as played.
bool MoviePlayed(GameStage& stage, std::string_view movie, bool drawn) {
    return !drawn || !stage.MovieExists(movie) || stage.MovieIsDone(movie);
}

void DrawAtRest(Game& game) {
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
}

host::Point CellStart(Game& game, const ReelCell& cell) {
    const Settings& settings = ActiveSettings(game);
    const CellPoint& point = settings.Cell(cell.r, cell.s);
    return {point.x + settings.symbolAnimationOffset.x, point.y + settings.symbolAnimationOffset.y};
}

host::Point SymbolScale(Game& game) {
    const Settings& settings = ActiveSettings(game);
    if (settings.animationsLayout) return settings.symbolAnimationScale;
    if (settings.animationsShouldScale) return {settings.horizontalSymbolScale, settings.verticalSymbolScale};
    return {1, 1};
}

void DrawActivators(Game& game) {
    const host::Point scale = SymbolScale(game);
    for (const ReelCell& cell : BonusOf(game).flyMovies) {
        const host::Point start = CellStart(game, cell);
        game.Stage->DrawMovie("U1", start.x, start.y, 3, scale.x, scale.y);
    }
}

host::ReelManager* Reels(Game& game) {
    return game.host.reelManager;
}

// Back to the state that the sequence was entered from, with its animate matrix.
Ref<State> EndSequence(State& self) {
    Game& game = self.game;
    MultiplierBonus& bonus = BonusOf(game);
    bonus.RestoreAnimateMatrix();
    const std::string next = std::exchange(bonus.savedState, {});
    return self.DeriveNextState(next.empty() ? "idle" : next);
}

void FlashMultiplier(Game& game) {
    int& flashes = game.Ext<MultiplierFlash>().MULTIPLIER_FLASH;
    ++flashes;
    if (flashes == FlashesShown) return;
    game.Stage->PlaySound(Cat("MultiplierFlash", flashes));
    if (flashes == 1) game.Stage->PlaySound("MultiplierMeterIntro");
}

Ref<State> FlyIntro(State& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    DrawAtRest(game);
    const double duration = stage.GetMovieDuration("U1FlyIntro");
    // A movie of no length stands at its end.
    const double f = duration > 0 ? std::clamp(stage.GetMovieTime("U1FlyIntro") / duration, 0.0, 1.0) : 1;
    const host::Point target = ActiveSettings(game).Ext<CollectionRecord>().flyTarget;
    const int layer = game.Layer("U1FlyIntro");
    for (const ReelCell& cell : BonusOf(game).flyMovies) {
        const host::Point start = CellStart(game, cell);
        stage.DrawMovie("U1FlyIntro", target.x + (start.x - target.x) * (1 - f), target.y + (start.y - target.y) * (1 - f), layer, 1, 1);
    }
    DrawActivators(game);
    if (!MoviePlayed(stage, "U1FlyIntro", !BonusOf(game).flyMovies.empty())) return self.DeriveNextState("invalid");
    const ActCollection act = CollectionOfAct(game);
    if (NetCount(game) > 0 && act.multiplier > BonusOf(game).bonusMultiplier) FlashMultiplier(game);
    return self.DeriveNextState("flyOutro");
}

// Once a sequence: the meter takes the act's count and multiplier, and the reels change colour.
void CountIntoMeter(Game& game, int added) {
    MultiplierBonus& bonus = BonusOf(game);
    const ActCollection act = CollectionOfAct(game);
    if (bonus.maxCap && act.multiplier == *bonus.maxCap && bonus.bonusMultiplier < *bonus.maxCap) {
        game.Print("Reached cap this spin!");
        bonus.maxMultiplierReached = true;
    }
    bonus.activatorsCollected = act.activators;
    bonus.bonusMultiplier = act.multiplier;
    bonus.netCollected = added;
    if (host::ReelManager* const reels = Reels(game)) reels->ChangeReels();
    GameStage& stage = *game.Stage;
    stage.RewindMovie("BlueReel");
    stage.RewindMovie("GreenReel");
    stage.PlaySound("ReelChange");
}

Ref<State> FlyOutro(State& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    MultiplierBonus& bonus = BonusOf(game);
    Settings& settings = ActiveSettings(game);
    const CollectionRecord& collection = settings.Ext<CollectionRecord>();
    DrawAtRest(game);
    stage.DrawMovie("U1FlyOutro", collection.flyTarget.x, collection.flyTarget.y, game.Layer("activatorFly"), 1, 1);
    const int added = NetCount(game);
    if (MeterPosition(bonus.activatorsCollected, added) >= MeterSteps && !bonus.maxMultiplierReached && bonus.bonusMultiplier > 2) {
        game.Print("New mult: {}", NumberText(bonus.bonusMultiplier));
        const CollectionPlaces::Place& flash = settings.Ext<CollectionPlaces>().multiplierFlashPos;
        stage.DrawMovie("MultiplierMeterUpdate", flash.x, flash.y, 6, flash.scaleX, flash.scaleY);
    }
    const bool due = !stage.MovieExists("U1FlyOutro") || stage.GetMovieTime("U1FlyOutro") > collection.incrementDelay;
    if (due && added > 0) CountIntoMeter(game, added);
    DrawActivators(game);
    if (!MoviePlayed(stage, "U1", !bonus.flyMovies.empty())) return self.DeriveNextState("invalid");
    bonus.flyMovies.clear();
    const int position = MeterPosition(bonus.activatorsCollected - bonus.netCollected, bonus.netCollected);
    game.Print("Result: {}", position);
    if (position < MeterSteps) return EndSequence(self);
    stage.RewindMovie("BlueReel");
    if (host::ReelManager* const reels = Reels(game)) reels->ResetReels();
    return self.DeriveNextState("reelReset");
}

Ref<State> ReelReset(State& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    DrawAtRest(game);
    host::ReelManager* const reels = Reels(game);
    if (!MoviePlayed(stage, "BlueReel", reels != nullptr)) return self.DeriveNextState("invalid");
    if (reels && reels->rollover > 0) {
        stage.RewindMovie("GreenReel");
        stage.PlaySound("ReelChange");
        reels->HandleOverflow();
        game.Print("Reset done: next state is reelOverflow");
        return self.DeriveNextState("reelOverflow");
    }
    game.Print("Reset done: next state is {}", BonusOf(game).savedState);
    return EndSequence(self);
}

Ref<State> ReelOverflow(State& self) {
    Game& game = self.game;
    DrawAtRest(game);
    host::ReelManager* const reels = Reels(game);
    if (!MoviePlayed(*game.Stage, "GreenReel", reels != nullptr)) return self.DeriveNextState("invalid");
    if (reels) reels->rollover = 0;
    return EndSequence(self);
}

// The matrix kept on entering the sequence, if any, becomes the stage's again.
void RestoreAnimateMatrix(StageUtility& self) {
    std::optional<Grid<bool>>& saved = self.Ext<MultiplierBonus>().savedAnimateMatrix;
    if (!saved) return;
    self.AnimateMatrix = std::move(*saved);
    saved.reset();
}

void Add(Game& game, std::string_view name, BodyOf<&State::exec> body) {
    const Ref<State> state = game.Make<State>(name);
    state->exec = body;
    game.BonusStates[std::string(name)] = state;
}

void Load(Game& game) {
    Add(game, "flyIntro", FlyIntro);
    Add(game, "flyOutro", FlyOutro);
    Add(game, "reelReset", ReelReset);
    Add(game, "reelOverflow", ReelOverflow);
    BonusOf(game).RestoreAnimateMatrix = RestoreAnimateMatrix;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
