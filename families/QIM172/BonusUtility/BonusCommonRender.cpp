// Over the main stage's common render, the free games draw a wild on every locked cell that shows its resting symbol, also
// while the reels spin beneath it.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainCommonRender.h"
#include "families/QIM172/QIM172.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM172.BonusCommonRender";

void Render(CommonRender& self) {
    self.Parent(Id).CallFor(self);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const std::optional<Grid<bool>>& locked = RandomWildsOf(utility).LockedWilds;
    if (!locked) return;
    const Grid<SymbolCell>& cells = utility.SymbolAttr();
    const int layer = game.Layer("SymbolAnimation");
    for (int reel = 1; reel <= locked->size(); ++reel)
        for (int segment = 1; segment <= (*locked)[reel].size(); ++segment) {
            const SymbolCell* const cell = FindCell(cells, reel, segment);
            if ((*locked)[reel][segment] && cell && cell->show)
                game.Symbol->Draw(reel, segment, "WD1", layer, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        }
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    bonus.CommonRender = extendWithId(game.MainUtility->CommonRender, Id);
    bonus.CommonRender->exec = Render;
}

const Module module{"BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw
