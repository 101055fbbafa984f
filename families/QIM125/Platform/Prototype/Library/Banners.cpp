// The five-slot collection banner of the free games on the development platform, on the layout's collection banner layer:
// the all-collected movies once every slot is filled, else the looping movie of each collected slot. A layer before this
// one may have given the banner a body for every platform, which stays.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "families/QIM125/QIM125.h"

namespace rw::QIM125 {
namespace {

void DrawCollectionBanner(BannerManager& self) {
    Game& game = self.game;
    const int layer = game.LYT.Int("FEATURE.COLLECTION_BANNER_LAYER", 0);
    DrawCollectionDisplay(game, layer, layer);
}

void Load(Game& game) {
    auto& banner = game.BannerManager->Ext<CollectionBanner>().DrawCollectionBanner;
    if (!banner) banner = DrawCollectionBanner;
}

const Module module{"Platform/Prototype/Library/Banners", Load};

}  // namespace
}  // namespace rw::QIM125
