// A loot symbol on the reels is its base symbol with the overlay on top; one that continues the act's chain plays its landing
// movie for the scene's SMART_ANIMATION LENGTH after it lands, with the line's colour cycle.
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

DrawnSymbol DrawSymbol(Reel& self, int symbol, int reel, int segment, double x, double y, double symbolOffset, bool noClip) {
    Game& game = self.game;
    const bool loot = IsLoot(game, symbol);
    const DrawnSymbol drawn = self.Ext<LootReel>().lootlineDrawSymbol(loot ? symbol - LootConfig::Offset(game) : symbol, reel, segment, x,
                                                                      y, symbolOffset, noClip);
    if (!drawn.drawn || !loot) return drawn;
    const Settings& settings = ActiveSettings(game);
    Surface& surface = self.GetSymbolSurface();
    const Rect* const source = drawn.source ? &*drawn.source : nullptr;
    surface.DrawSprite(LootConfig::StaticOverlay(game), drawn.x, drawn.y, game.Layer("SymbolStatic"), {}, source,
                       settings.horizontalSymbolScale, settings.verticalSymbolScale, {});
    const Ref<SpinRecord>* const record = game.SpinnerState.Find(reel);
    if (!record || !*record || !(*record)->smartReel) return drawn;
    const double landed = (*record)->Ext<LootReelRecord>().smartTimer;
    if (game.Now() - landed >= LayoutScenes(game).GetSceneFloat("SMART_ANIMATION", "LENGTH")) return drawn;
    surface.DrawMovie(Cat("FGSmartIntro", reel), drawn.x, drawn.y, game.Layer("SymbolStatic") + 1, settings.symbolAnimationScale.x,
                      settings.symbolAnimationScale.y, {}, source);
    if (const std::optional<std::string> cycle = LootConfig::Asset(game, "LOOT_LINE_ANIMATION")) {
        const LootSettings& loot = LootSettingsOf(game);
        surface.DrawMovie(*cycle, loot.vardleLineColorCyc.x, loot.vardleLineColorCyc.y, game.Layer("VardleLootUIBase") + 2,
                          loot.vardleLineColorCycScale.x, loot.vardleLineColorCycScale.y, {}, nullptr);
    }
    return drawn;
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.Ext<LootReel>().lootlineDrawSymbol = reel.DrawSymbol.Get();
    reel.DrawSymbol = DrawSymbol;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
