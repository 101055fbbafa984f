// The bonus win cycle animates every locked wild, with its own movies, and marks upgraded ones with double and triple boxes.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "features/LOCKINGWILDS/LockingWilds.h"

namespace rw {
namespace {

// The locked cell's win-cycle movie, where the stage has it.
std::optional<std::string> LockedMovie(Game& game, int level) {
    const LockingWildsHelper& helper = LockingWildsOf(game);
    std::string movie = helper.lockedSymbolAnimate ? LockedAssetOf(game, level) : helper.LockingAsset;
    if (helper.winCycleAnimation) movie += "WinCycle";
    if (movie.empty() || !game.Stage->MovieExists(movie)) return std::nullopt;
    return movie;
}

std::optional<std::string> GetMovieForPosition(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int row) {
    if (const int level = LockedLevel(self.game, reel, row)) return LockedMovie(self.game, level);
    return previous(self, reel, row);
}

// Locked wilds off the award shown play on the static layer, beneath the winners, unless the zoom lifts every cell.
void DoContinuousAnimation(Previous<&WinCycle::DoContinuousAnimation> previous, WinCycle& self, const host::Award* award) {
    previous(self, award);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.HasSymbolAttr()) return;
    const Tree animation = game.LYT.At("LAYERS").At("SymbolAnimation");
    const int staticLayer = game.Layer("SymbolStatic");
    const bool zoom = game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM");
    const bool hideStatics = game.MainStates.winCycle->HideStatics;
    const ScopedValue onStatics(game.LYT, "LAYERS.SymbolAnimation", staticLayer);
    GameStage& stage = *game.Stage;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int row = 1; row <= stage.GetSegmentCount(reel); ++row) {
            const SymbolCell& cell = utility.SymbolAttr()[reel][row];
            if (const int level = LockedLevel(game, reel, row)) {
                const std::optional<std::string> movie = LockedMovie(game, level);
                if (!movie) continue;
                const ScopedValue layer(game.LYT, "LAYERS.SymbolAnimation", cell.winningSymbol || zoom ? animation : Tree(staticLayer));
                self.DrawSymbolMovieAtPosition(reel, row, *movie, std::nullopt);
                if (hideStatics) game.VisibleSymbolAttr->Hide(reel, row);
            } else if (game.LITE && cell.win) {
                self.DrawSymbolMovieAtPosition(reel, row, cell.name, std::nullopt);
            }
        }
}

// A locked double or triple is boxed as the symbol of its level.
void DrawWinBox(Previous<&WinCycle::DrawWinBox> previous, WinCycle& self, std::optional<int> symbol, int reel, int row,
                const host::Tint& color, bool split, bool triple) {
    if (const int level = LockedLevel(self.game, reel, row)) return previous(self, level - 1, reel, row, color, level == 2, level == 3);
    previous(self, symbol, reel, row, color, split, triple);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.BonusStates.winCycle;
    winCycle.GetMovieForPosition.Wrap(GetMovieForPosition);
    winCycle.DoContinuousAnimation.Wrap(DoContinuousAnimation);
    if (LockingWildsOf(game).UpgradingWilds) winCycle.DrawWinBox.Wrap(DrawWinBox);
    winCycle.DrawWinIndicator = winCycle.DrawWinBox.Get();
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
