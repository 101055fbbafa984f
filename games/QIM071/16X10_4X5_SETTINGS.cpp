// The five-by-four template with the game's 224 x 168 symbol art, of which six symbols have art twice that size, movies at
// the computed animation scale, per-symbol offsets from the layout, the collection's flight, and the meter panel's multiplier
// mode.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "games/QIM071/QIM071.h"

namespace rw::QIM071 {
namespace {

constexpr std::string_view LargeArt[] = {"B1", "M1", "U1", "U2", "U3", "WW"};
constexpr std::string_view OffsetSymbols[] = {"B1", "M1", "WW", "F4"};
constexpr std::string_view CollectionTiers[] = {"U1", "U2", "U3"};

SymbolOffset OffsetsOf(host::Scenes& scenes, std::string_view tagSuffix) {
    return {ScenePoint(scenes, Cat("SYMBOL_STATIC_OFFSET.", tagSuffix)), ScenePoint(scenes, Cat("SYMBOL_ANIM_OFFSET.", tagSuffix))};
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = 224;
    settings.symbolImageHeight = 168;
    settings.animationsLayout = false;
    for (const std::string_view symbol : LargeArt) {
        settings.Keys.Set(Cat(symbol, "ImageWidth"), 448);
        settings.Keys.Set(Cat(symbol, "ImageHeight"), 336);
    }
    settings.symbolOffsets.clear();
    for (const std::string_view symbol : OffsetSymbols) settings.symbolOffsets[std::string(symbol)] = OffsetsOf(scenes, symbol);
    for (const std::string_view symbol : CollectionTiers) settings.symbolOffsets[std::string(symbol)] = OffsetsOf(scenes, "U1U2U3");
    CollectionFlight& flight = settings.Ext<CollectionFlight>();
    flight.flyEndPos = ScenePoint(scenes, "FLY_END");
    flight.flyStartOffset = {scenes.GetSceneFloat("FLY_START", "OFFSETX"), scenes.GetSceneFloat("FLY_START", "OFFSETY")};
    flight.scale = scenes.GetSceneFloat("FLY_START", "SCALE");
    settings.FeatureIndicators = -1;
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM071
