// A loot symbol on the reels is its base symbol with the overlay on top; one that continues the act's chain plays its landing
// movie for the scene's SMART_ANIMATION LENGTH after it lands, with the line's colour cycle.
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "features/LOOTLINE/LootLine.h"

namespace rw {

bool InSmartLanding(Game& game, int reel) {
    const Ref<SpinRecord>* const record = game.SpinnerState.Find(reel);
    if (!record || !*record || !(*record)->smartReel) return false;
    const double landed = (*record)->Ext<LootReelRecord>().smartTimer;
    return game.Now() - landed < LayoutScenes(game).GetSceneFloat("SMART_ANIMATION", "LENGTH");
}

namespace {

DrawnSymbol DrawSymbol(Reel& self, int symbol, int reel, int segment, double x, double y, double symbolOffset, bool noClip) {
    Game& game = self.game;
    const bool loot = IsLoot(game, symbol);
    LootReel& earlier = self.Ext<LootReel>();
    const DrawnSymbol drawn =
        earlier.lootlineDrawSymbol(loot ? symbol - LootConfig::Offset(game) : symbol, reel, segment, x, y, symbolOffset, noClip);
    // The drawer answers nothing, whatever the earlier one drew.
    if (!drawn.drawn || !loot) return {};
    const Settings& settings = ActiveSettings(game);
    const Rect* const source = drawn.source ? &*drawn.source : nullptr;
    self.GetSymbolSurface().DrawSprite(LootConfig::StaticOverlay(game), drawn.x, drawn.y, game.Layer("SymbolStatic"), {}, source,
                                       settings.horizontalSymbolScale, settings.verticalSymbolScale, {});
    earlier.DrawSmartLanding(reel, drawn);
    return {};
}

void DrawSmartLanding(Reel& self, int reel, const DrawnSymbol& drawn) {
    Game& game = self.game;
    if (!InSmartLanding(game, reel)) return;
    const Settings& settings = ActiveSettings(game);
    Surface& surface = self.GetSymbolSurface();
    surface.DrawMovie(Cat("FGSmartIntro", reel), drawn.x, drawn.y, game.Layer("SymbolStatic") + 1, settings.symbolAnimationScale.x,
                      settings.symbolAnimationScale.y, {}, drawn.source ? &*drawn.source : nullptr);
    if (const std::optional<std::string> cycle = LootConfig::Asset(game, "LOOT_LINE_ANIMATION")) {
        const LootSettings& loot = LootSettingsOf(game);
        surface.DrawMovie(*cycle, loot.vardleLineColorCyc.x, loot.vardleLineColorCyc.y, game.Layer("VardleLootUIBase") + 2,
                          loot.vardleLineColorCycScale.x, loot.vardleLineColorCycScale.y, {}, nullptr);
    }
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.Ext<LootReel>().lootlineDrawSymbol = reel.DrawSymbol.Get();
    reel.DrawSymbol = DrawSymbol;
    reel.Ext<LootReel>().DrawSmartLanding = DrawSmartLanding;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
