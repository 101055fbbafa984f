// The bell of a free-games act rings after the explosion: the reels dim under the free-game cells, then the reveal starts.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/Platform.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

// A negative reveal value marks a free-game cell. The matrix is tested first, so a value is read
// only for a winning cell, and a reel or segment it lacks counts as not winning.
bool FreeGameCell(Game& game, int reel, int segment) {
    return game.Utility().AnimateMatrix.ValueOr(reel).ValueOr(segment, false) && RevealValue(game, reel, segment) < 0;
}

void DrawDim(Bell& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    const Settings& settings = *game.Settings2;
    // Three layers build the picture: resting symbols one below this, the dim on it, and the
    // winning cells' art one above.
    const int fade = game.Layer("ReelFade");
    const double scale = GetCrossbridgeScale(game);
    game.Platform->UI->DrawDimOnReelArea(fade);
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            const CellPoint& cell = settings.reel[reel][segment];
            if (!utility.AnimateMatrix.ValueOr(reel).ValueOr(segment, false)) {
                game.Symbol->Draw(reel, segment, cells[reel][segment].name, fade - 1, std::nullopt);
                continue;
            }
            // Credit cells get the blank loop as well, so the bell does not give their values away
            // before the reveal.
            const std::string_view asset = RevealValue(game, reel, segment) < 0 ? "FGDimLoop" : "UntriggeredLoop";
            if (stage.MovieExists(asset)) {
                stage.DrawMovie(asset, cell.x + settings.symbolAnimationOffset.x, cell.y + settings.symbolAnimationOffset.y, fade + 1,
                                settings.horizontalAnimationScale * scale, settings.verticalAnimationScale * scale);
                if (stage.MovieIsDone(asset)) stage.RewindMovie(asset);
            } else {
                // A sprite sits on the cell's own point. The animation offset and the settings'
                // animation scales apply to movies only.
                stage.DrawSprite(asset, cell.x, cell.y, fade + 1, {}, nullptr, scale, scale);
            }
        }
}

// Every cell but a free-game one dims, resting symbols included.
bool SymbolShouldDim(Bell& self, int reel, int segment) {
    return !FreeGameCell(self.game, reel, segment);
}

Ref<State> BellFrame(Bell& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    // Called through the hook, after the common render, so a game that replaces DrawDim is
    // followed here.
    self.DrawDim();
    const double length = self.Length();
    // The timer was set by the explosion's HandleBell on this same stage utility. With a length of
    // 2, the bell stays up to and including 2 s and leaves on the first frame after.
    return self.DeriveNextState(game.Now() - utility.timer > length ? "revealIntro" : self.Name);
}

void Load(Game& game) {
    const Ref<Bell> bell = extend("bell", game.MainStates.Slot<Bell>("bell"));
    bell->exec = BellFrame;
    bell->DrawDim = DrawDim;
    bell->SymbolShouldDim = SymbolShouldDim;
    // The extended bell takes the slot of the one it was built from, so the explosion's "bell"
    // leads here.
    game.MainStates.Slot<Bell>("bell") = bell;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
