// The five-slot collection banner of the free games, drawn with the banners: the all-collected movies once every slot is
// filled, else the looping movie of each collected slot.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM125/QIM125.h"

namespace rw::QIM125 {
namespace {

void DrawLooping(GameStage& stage, const std::string& movie, double x, double y, int layer, double scaleX, double scaleY) {
    stage.DrawMovie(movie, x, y, layer, scaleX, scaleY, {});
    if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
}

void DrawCollectionBanner(BannerManager& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int layer = game.LYT.Int("FEATURE.COLLECTION_BANNER_LAYER", 0);
    const PickSettings::Collection& places = PickSettingsOf(game).collection;
    const CollectToPickStage& records = CollectToPickOf(game);
    if (records.allCollected) {
        if (stage.MovieIsDone("CollectAllIntro"))
            return DrawLooping(stage, "CollectAllLoop", places.banner.x, places.banner.y, layer, 1, 1);
        stage.DrawMovie("CollectAllIntro", places.banner.x, places.banner.y, layer, 1, 1, {});
        if (!stage.IsSoundPlaying("FeatureAwarded")) stage.PlaySound("FeatureAwarded", std::nullopt);
        return;
    }
    for (int slot = 1; slot <= records.collectionStates.size() && slot <= places.collectedPosition.size(); ++slot) {
        if (records.collectionStates[slot] != "collected") continue;
        const Point at = places.collectedPosition[slot];
        DrawLooping(stage, Cat("U", slot, "Collected"), at.x + places.collectedOffset.x, at.y + places.collectedOffset.y, layer,
                    places.collectedScale.x, places.collectedScale.y);
    }
}

void DrawWithCollection(Previous<&BannerManager::Draw> previous, BannerManager& self) {
    previous(self);
    if (self.game.StageName() == "Bonus") self.Ext<CollectionBanner>().DrawCollectionBanner();
}

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.Ext<CollectionBanner>().DrawCollectionBanner = DrawCollectionBanner;
    banners.Draw.Wrap(DrawWithCollection);
}

const Module module{"Platform/Prototype/Library/Banners", Load};

}  // namespace
}  // namespace rw::QIM125
