// The free games' banner area holds the collection meter: the tier's sprite, hidden while the meter changes tier, and the
// amount collected once there is one.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "games/QIM071/QIM071.h"

namespace rw::QIM071 {
namespace {

void DrawCollectionMeter(PlatformUI& self) {
    Game& game = self.game;
    if (!game.InBonus()) return;
    const CollectionBonus& collection = CollectionOf(game);
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("Banners");
    if (!collection.bannerAnimating) stage.DrawSprite(Cat("CollectionMeterU", ShownTier(collection)), 0, 0, layer, {}, nullptr, 1, 1, {});
    if (collection.collectionWin > 0)
        stage.DrawString("CollectionBannerFont", MobileMoney(game, collection.collectionWin), 0, 0, layer + 1, Align::Center, {}, 1, 1, {});
}

void Load(Game& game) {
    game.Platform->UI->DrawCustomizedUI = DrawCollectionMeter;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw::QIM071
