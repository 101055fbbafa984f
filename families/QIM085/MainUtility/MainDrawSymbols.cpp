// The chosen symbol is framed on the reels: while they spin, and, from the first start on, while they rest. Both stages
// frame the main stage's choice, the bonus reels too.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM085/QIM085.h"

namespace rw {
namespace {

constexpr std::string_view Frame = "FeatureFrame";

std::optional<std::string> FrameWhileSpinning(StageUtility& self, int, int, int symbol) {
    return symbol == MainChoice(self.game) ? std::optional<std::string>(Frame) : std::nullopt;
}

void FrameAtRest(StageUtility& self) {
    Game& game = self.game;
    if (!ButtonsOf(game).DrawOverLayStatic || !self.HasSymbolAttr()) return;
    const int choice = MainChoice(game);
    Grid<SymbolCell>& cells = self.SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            const int* const symbol = FindCell(self.VisibleSymbols, reel, segment);
            if (symbol && *symbol == choice && cells[reel][segment].show)
                game.Symbol->Draw(reel, segment, Frame, game.Layer("SymbolStatic"), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                  std::nullopt);
        }
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.DrawReelSymbolOverLay = FrameWhileSpinning;
    main.DrawSymbolOverLay = FrameAtRest;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
