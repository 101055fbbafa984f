// The collection display on every platform, not on the development one alone: the all-collected movies on the layout's
// banner layer, the collected slots beneath the banners.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "families/QIM125/QIM125.h"

namespace rw {
namespace {

constexpr int SlotLayer = 2;

void DrawCollectionBanner(BannerManager& self) {
    Game& game = self.game;
    QIM125::DrawCollectionDisplay(game, game.Layer("Banners"), SlotLayer);
}

void Load(Game& game) {
    game.BannerManager->Ext<QIM125::CollectionBanner>().DrawCollectionBanner = DrawCollectionBanner;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
