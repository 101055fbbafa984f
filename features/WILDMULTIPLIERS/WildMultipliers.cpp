// The pack's layout and act readers, shared by its modules.
#include "features/WILDMULTIPLIERS/WildMultipliers.h"

#include "common/Library/Banners.h"
#include "common/StageUtility.h"
#include "core/Text.h"

namespace rw {

// Reads the act's multipliers and the stage's settings for the pack's other modules, and switches
// from the multiplier banner to the next one.
const List<int>* MultiplierValues(Game& game) {
    const WildMultiplierAct* const fields = game.CurrentAct().FindExt<WildMultiplierAct>();
    // The pointer refers to the act's own list, not a copy. An empty list still gives a non-null
    // pointer, so callers that index it check for emptiness too.
    return fields && fields->WILD_MULTIPLIER_VALUES ? &*fields->WILD_MULTIPLIER_VALUES : nullptr;
}

const Tree& StageMultiplierConfig(Game& game) {
    const Tree& feature = game.LYT.Find("FEATURE.WILD_MULTIPLIER");
    return feature.At(ToUpper(game.StageName()));
}

bool MultipliersEnabled(Game& game) {
    const Tree& config = StageMultiplierConfig(game);
    return config.IsTable() && config.IsTrue("ENABLED");
}

void TakeMultiplierBannerDown(Game& game, std::string_view banner) {
    BannerManager& banners = *game.BannerManager;
    banners.EnableBanner(banner, false);
    const Tree& config = StageMultiplierConfig(game);
    // Without NEXT_BANNER the multiplier banner is just disabled.
    if (const std::optional<std::string_view> next = config.FindText("NEXT_BANNER")) banners.GoTo(*next, false);
}

}  // namespace rw
