// The explosion with upgrades: the winners explode, and every other "Major" or "ToWild" symbol plays its upgrade movie and
// changes once it has played; the act finishes when the explosions end, whether or not every upgrade has.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "features/UPGRADEONRETUMBLE/UpgradeOnRetumble.h"
#include "host/Host.h"

namespace rw {
namespace {

// Sorts the visible cells into those that AnimateMatrix marks, which play their explode movie, and
// unmarked upgradable ones, which play their upgrade movie. OnStateStart chooses the sounds,
// empties UpgradeTable and rewinds the upgrade movies; ExplodeFrame then draws the movies frame by
// frame and calls UpgradeSymbol once a cell's upgrade movie stops. UpgradeTable carries the
// finished cells from one frame to the next, so that none upgrades twice in one explosion. Load
// installs these functions in the hooks of the explode state and its Upgrades extension, through
// which they call one another.
bool Upgradable(GameStage& stage, int symbol) {
    return stage.CheckSymbolAttr(symbol, "Major") || stage.CheckSymbolAttr(symbol, "ToWild");
}

bool Explodes(Game& game, int reel, int segment) {
    // A reel or segment that the matrix doesn't hold counts as not exploding.
    return game.Utility().AnimateMatrix.ValueOr(reel).ValueOr(segment, false);
}

std::string Key(int reel, int segment) {
    // The separator keeps cells apart: without it, reel 1 segment 11 and reel 11 segment 1 would
    // both give "111".
    return Cat(reel, "|", segment);
}

std::optional<std::string> GetMovieForPosition(Explode& self, int reel, int segment, std::optional<bool> explodes) {
    Game& game = self.game;
    const std::string movie =
        Cat(game.Stage->GetSymbolName(game.Utility().VisibleSymbols[reel][segment]), explodes.value_or(false) ? "Explode" : "Upgrade");
    // Without a movie the caller skips the cell, which then neither holds the state nor upgrades.
    if (!game.Stage->MovieExists(movie)) return std::nullopt;
    return movie;
}

std::string GetExplodeSoundForSymbolType(Explode& self, int symbol, std::optional<bool> upgrade) {
    return Cat(self.game.Stage->GetSymbolName(symbol), upgrade.value_or(false) ? "UpgradeOutro" : "Explode");
}

std::string GetUpgradeSoundForSymbolType(Explode& self, int symbol) {
    return Cat(self.game.Stage->GetSymbolName(symbol), "Upgrade");
}

// A wild upgrade takes over any choice, and a lower index takes over any other.
bool DetermineUpgradeSoundPriority(Explode& self, int candidate, std::optional<int> chosen) {
    // With no wild upgrades among them, candidates 5, 3, 4 choose 5, then 3, and keep 3. The test
    // for an empty choice must come before the dereference.
    return self.game.Stage->CheckSymbolAttr(candidate, "ToWild") || !chosen || candidate < *chosen;
}

void UpgradeSymbol(Explode& self, int reel, int segment) {
    Game& game = self.game;
    int& symbol = game.Utility().VisibleSymbols[reel][segment];
    // The reference writes into the visible grid itself. "ToWild" is tested first, so a symbol
    // with both attributes becomes 0; with a splitOffset of 10, a "Major" 3 becomes 13.
    symbol = game.Stage->CheckSymbolAttr(symbol, "ToWild") ? 0 : symbol + MakeUpgradeOnRetumble(game).splitOffset;
    game.VisibleSymbolAttr->UpdateSymbol(reel, segment);
    // Without this record, a new symbol that is upgradable too would have the offset added again
    // on a later frame.
    self.Ext<Upgrades>().UpgradeTable.insert(Key(reel, segment));
}

void OnStateStart(Explode& self, State*) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    Upgrades& upgrades = self.Ext<Upgrades>();
    std::optional<int> chosen;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            const int symbol = game.Utility().VisibleSymbols[reel][segment];
            if (Explodes(game, reel, segment) || !Upgradable(stage, symbol)) continue;
            if (upgrades.DetermineUpgradeSoundPriority(symbol, chosen)) chosen = symbol;
        }
    const std::optional<int> highest = game.Utility().highestWin;
    // Without a highest win the name stays empty and no explosion sound plays; a chosen upgrade
    // still sounds.
    self.explodeSound = highest ? self.GetExplodeSoundForSymbolType(*highest, chosen.has_value()) : "";
    if (!self.explodeSound.empty()) stage.PlaySound(self.explodeSound);
    if (chosen) stage.PlaySound(upgrades.GetUpgradeSoundForSymbolType(*chosen));
    // Keys left from the last explosion would stop the same cells from upgrading in this one.
    upgrades.UpgradeTable.clear();
    for (const int symbol : MakeUpgradeOnRetumble(game).upgradeSymbolIndices)
        stage.RewindMovie(Cat(stage.GetSymbolName(symbol), "Upgrade"));
}

Ref<State> ExplodeFrame(Explode& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    Upgrades& upgrades = self.Ext<Upgrades>();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    const bool oversize = ExplodeOversize(game);
    bool exploding = false;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            if (Explodes(game, reel, segment)) {
                const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment, true);
                if (!movie) continue;
                game.VisibleSymbolAttr->Hide(reel, segment);
                if (self.DrawSymbolMovieAtPosition(reel, segment, *movie, oversize)) exploding = true;
            } else if (Upgradable(stage, utility.VisibleSymbols[reel][segment]) && !upgrades.UpgradeTable.contains(Key(reel, segment))) {
                const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment, false);
                if (!movie) continue;
                game.VisibleSymbolAttr->Hide(reel, segment);
                // A false result means that the movie is over, so the symbol changes now. Unlike
                // the branch above, this one leaves exploding alone, so an upgrade never prolongs
                // the state.
                if (!self.DrawSymbolMovieAtPosition(reel, segment, *movie, oversize)) upgrades.UpgradeSymbol(reel, segment);
            }
        }
    return self.DeriveNextState(exploding ? "explode" : AfterExplosion(game));
}

void Load(Game& game) {
    Explode& explode = *game.MainStates.Slot<Explode>("explode");
    explode.exec = ExplodeFrame;
    explode.OnStateStart = OnStateStart;
    explode.GetExplodeSoundForSymbolType = GetExplodeSoundForSymbolType;
    explode.GetMovieForPosition = GetMovieForPosition;
    Upgrades& upgrades = explode.Ext<Upgrades>();
    upgrades.GetUpgradeSoundForSymbolType = GetUpgradeSoundForSymbolType;
    upgrades.DetermineUpgradeSoundPriority = DetermineUpgradeSoundPriority;
    upgrades.UpgradeSymbol = UpgradeSymbol;
}

const Module module{"MainStates/MainExplode", Load};

}  // namespace
}  // namespace rw
