// The collection meter of the free games: its symbols fly up above the win movies, the banner area empties once the meter
// stands complete, for the rest of the run, but for the collection banner, and the family's five slots follow the meter's
// elements.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "families/QIM125/QIM125.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw::QIM125 {
namespace {

struct EarlierBannerDraw : Extension<BannerManager> {
    // DefaultBannerManagerDraw.
    BodyOf<&BannerManager::Draw> DefaultBannerManagerDraw;
};

int GetFlyUpLayer(CollectionElement& self) {
    return self.game.Layer("SymbolAnimation") + 2;
}

// Each element collected marks its slot; the last one marks them all.
void MarkSlot(Previous<&CollectionMeter::OnCollect> previous, CollectionMeter& self, int index) {
    previous(self, index);
    CollectToPickStage& records = CollectToPickOf(self.game);
    if (records.collectionStates.Has(index)) records.collectionStates[index] = "collected";
    if (self._completed) records.allCollected = true;
}

// The meter's own test: its complete loop with every element collected, not the letters alone. The collection banner, where
// a layer gives it a body, comes over the free games' banners.
void Draw(BannerManager& self) {
    Game& game = self.game;
    const bool bonus = game.StageName() == "Bonus";
    if (!(bonus && PickMeterOf(game).IsComplete()))
        if (const auto& earlier = self.Ext<EarlierBannerDraw>().DefaultBannerManagerDraw) earlier(self);
    if (auto& banner = self.Ext<CollectionBanner>().DrawCollectionBanner; bonus && banner) banner();
}

void Load(Game& game) {
    CollectionMeter& meter = PickMeterOf(game);
    for (int element = 1; element <= meter._numElements && element <= meter._elements.size(); ++element)
        meter.Element(element).GetFlyUpLayer = GetFlyUpLayer;
    meter.OnCollect.Wrap(MarkSlot);
    BannerManager& banners = *game.BannerManager;
    banners.Ext<EarlierBannerDraw>().DefaultBannerManagerDraw = banners.Draw.Get();
    banners.Draw = Draw;
}

const Module module{"BonusUtility/BonusCollectionMeter", Load};

}  // namespace
}  // namespace rw::QIM125
