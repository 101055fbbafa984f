// "multiplierFlyUp": each row with multiplier symbols, top row first, plays its effect once a step and its meter rises by
// one a step, the layout's delay after the step's sound; then the state the spin's awards chose follows.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM244/QIM244.h"

namespace rw::QIM244 {
namespace {

int Rows(Game& game) {
    return game.Stage->GetSegmentCount(1);
}

double Setting(Game& game, std::string_view key) {
    return game.LYT.Number(Cat("FEATURE.STEPPER_CONFIG.MULTIPLIER.", key), 0);
}

void OnStateStart(MultiplierFlyUp& self, State*) {
    Game& game = self.game;
    const int rows = Rows(game);
    // Rows and list indices count from 1. All lists are refilled on entry, so nothing left by an
    // earlier fly-up counts towards this one.
    self.currentSeg = 1;
    self.affectedSegs.assign(rows, false);
    self.playedSound.assign(rows, false);
    self.multIncrease.assign(rows, 0);
    const VisibleSymbolGrid& window = game.Utility().VisibleSymbols;
    for (const List<int>& reel : window)
        for (int row = 1; row <= std::min(rows, reel.size()); ++row)
            if (const std::optional<int> value = MultiplierValue(game, reel[row])) {
                // Symbols in one row add up: values 2 and 3 give that row five steps, so its
                // effect plays five times.
                self.multIncrease[row] += *value;
                self.affectedSegs[row] = true;
            }
    for (int row = 1; row <= 3; ++row) game.Stage->RewindMovie(Cat("MultiplierFX", row));
    self.delayTimer = game.Now();
    self.needsMultIncrease = false;
    // The music stays ducked until Frame sets the volume back to 1 after the last row. A layout
    // without the key ducks it to 0.
    game.UnderscoreMusic->SetUnderscoreVolume(Setting(game, "UNDERSCORE_DUCKING_MULTIPLIER_FX"));
}

// A movie that the stage lacks counts as played out, so the fly-up never waits for it.
bool MovieDone(Game& game, std::string_view movie) {
    return !game.Stage->MovieExists(movie) || game.Stage->MovieIsDone(movie);
}

bool UpdateSeg(MultiplierFlyUp& self, int segment) {
    Game& game = self.game;
    if (!self.affectedSegs[segment]) return true;
    const std::string effect = Cat("MultiplierFX", segment);
    if (!self.playedSound[segment]) {
        game.Stage->PlaySound(effect);
        self.playedSound[segment] = true;
        // With a delay of 0 the meter rises in this same call, since the time test below already
        // holds.
        self.delayTimer = game.Now() + Setting(game, "MULTIPLIER_METER_DELAY");
        self.needsMultIncrease = true;
    }
    game.Stage->DrawMovie(effect, 0, 0, game.Layer("MultiplierFX"), 1, 1, {}, nullptr, {});
    if (self.needsMultIncrease && game.Now() >= self.delayTimer) {
        ++MultipliersOf(game, "Bonus")[segment];
        --self.multIncrease[segment];
        self.needsMultIncrease = false;
    }
    if (!MovieDone(game, effect)) return false;
    game.Stage->RewindMovie(effect);
    // The movie can end before the delay has passed. The effect then plays again without its
    // sound, and the row is held until its meter has risen, so no step is lost.
    if (self.needsMultIncrease) return false;
    // Clearing the flag lets the next call begin another step. With two steps owed, the first pass
    // leaves 1 and returns false, the second leaves 0 and returns true.
    self.playedSound[segment] = false;
    return self.multIncrease[segment] <= 0;
}

// Rows without symbols are passed over within the same frame, and a finished row hands over to the
// next without an idle frame.
bool Update(MultiplierFlyUp& self) {
    const int rows = self.affectedSegs.size();
    while (self.currentSeg <= rows && self.UpdateSeg(self.currentSeg)) ++self.currentSeg;
    return self.currentSeg > rows;
}

Ref<State> Frame(MultiplierFlyUp& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.CommonRender();
    utility.DrawSymbols();
    if (!self.Update()) return self.DeriveNextState("multiplierFlyUp");
    game.UnderscoreMusic->SetUnderscoreVolume(1);
    // HandleWinCycle in the bonus award parsing skips this call while a fly-up is due, so it has
    // to be made here before entering the win cycle.
    if (self.afterState == "winCycle") (*utility.GoToWinCycle)();
    return self.DeriveNextState(self.afterState);
}

void OnStateEnd(MultiplierFlyUp& self, State*) {
    PlayPendingBell(self.game);
}

void Load(Game& game) {
    const Ref<MultiplierFlyUp> flyUp = game.Make<MultiplierFlyUp>("multiplierFlyUp");
    flyUp->exec = Frame;
    flyUp->OnStateStart = OnStateStart;
    flyUp->OnStateEnd = OnStateEnd;
    flyUp->Update = Update;
    flyUp->UpdateSeg = UpdateSeg;
    game.BonusStates.Add(flyUp);
}

const Module module{"BonusStates/BonusMultiplierFlyUp", Load};

}  // namespace
}  // namespace rw::QIM244
