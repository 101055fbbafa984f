// The banner strip shows the act's lucky symbol and multiplier, with art of their own when every symbol is lucky, where
// the pack's strip keeps the plain multiplier art.
#include "common/Library/Banners.h"

#include "common/Library/Stage.h"
#include "features/LUCKYSYMBOLS/LuckySymbols.h"

namespace rw {
namespace {

void Draw(BannerManager& self) {
    Game& game = self.game;
    if (!game.FindCurrentAct()) return;
    LuckyAct& act = LuckyFields(game.CurrentAct());
    if (act.LuckyValues->size() > 1) act.affectedType = AllLucky;
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("Banners");
    const std::string multiplier = MultiplierText(game);
    if (*act.affectedType == AllLucky) {
        stage.DrawSprite("AllLucky", 1, 1, layer, {}, nullptr, 1, 1);
        stage.DrawSprite(Cat(multiplier, "xBannerAllLucky"), 0, 0, layer, {}, nullptr, 1, 1);
    } else {
        stage.DrawSprite(Cat("LuckyM", *act.affectedType), 1, 1, layer, {}, nullptr, 1, 1);
        stage.DrawSprite(Cat(multiplier, "xBanner"), 0, 0, layer, {}, nullptr, 1, 1);
    }
}

void Load(Game& game) {
    game.BannerManager->Draw = Draw;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
