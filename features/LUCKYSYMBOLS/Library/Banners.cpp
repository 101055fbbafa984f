// The banner area names the act's lucky symbol and its multiplier, in both stages, in place of the cycled banners.
#include "common/Library/Banners.h"

#include "common/Library/Stage.h"
#include "features/LUCKYSYMBOLS/LuckySymbols.h"

namespace rw {
namespace {

void Draw(BannerManager& self) {
    Game& game = self.game;
    if (!HasActs(game)) return;
    LuckyAct& act = LuckyFields(game.CurrentAct());
    // The act stays all lucky from its first banner frame on.
    if (act.LuckyValues->size() > 1) act.affectedType = AllLucky;
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("Banners");
    const std::string lucky = *act.affectedType == AllLucky ? std::string("AllLucky") : Cat("LuckyM", *act.affectedType);
    stage.DrawSprite(lucky, 1, 1, layer, {}, nullptr, 1, 1);
    stage.DrawSprite(Cat(MultiplierText(game), "xBanner"), 0, 0, layer, {}, nullptr, 1, 1);
}

void Load(Game& game) {
    game.BannerManager->Draw = Draw;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
