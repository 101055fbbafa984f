// The common five-by-three template with the symbol art sizes, both bezels and the reel start of each stage from the
// layout, the symbol movies' offset, and the places of the banners' letters and movie.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "core/Text.h"
#include "families/QIM002/FamilyScreen.h"
#include "families/QIM090/QIM090.h"

namespace rw {
namespace {

constexpr int BannerLetters = 5;

// The stage whose settings are calculated, as the framework names it; else the stage in play.
bool ForBonus(Game& game, std::optional<std::string_view> stageName) {
    if (stageName) return *stageName == "Bonus";
    return game.Stage && game.StageName() == "Bonus";
}

void PlaceStageReels(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                     std::optional<std::string_view> stageName) {
    Game& game = self.game;
    host::Scenes& scenes = LayoutScenes(game);
    const bool bonus = ForBonus(game, stageName);
    game.Print("Loading {} reel strip positions", bonus ? "bonus" : "main");
    self.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", bonus ? "BONUS_X" : "X"),
                           scenes.GetSceneY("REELS_TOP_LEFT", bonus ? "BONUS_Y" : "Y")};
    previous(self, reels, stageName);
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneWidth("SYMBOL_IMAGE", "WIDTH");
    settings.symbolImageHeight = scenes.GetSceneHeight("SYMBOL_IMAGE", "HEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneWidth("SYMBOL_ANIMATION", "WIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneHeight("SYMBOL_ANIMATION", "HEIGHT");
    MeasureBackground(settings, "Main", "MAIN_BEZEL");
    MeasureBackground(settings, "Bonus", "BONUS_BEZEL");
    settings.symbolAnimationOffset = {scenes.GetSceneX("SYMBOL_ANIM_OFFSET", "X"), scenes.GetSceneY("SYMBOL_ANIM_OFFSET", "Y")};
    BannerPlaces& banners = settings.Ext<BannerPlaces>();
    banners.bannerItemPos.clear();
    for (int letter = 1; letter <= BannerLetters; ++letter)
        banners.bannerItemPos.push_back({scenes.GetSceneFloat("BANNER_POSITIONS", Cat("LETTER", letter, "X")),
                                         scenes.GetSceneFloat("BANNER_POSITIONS", Cat("LETTER", letter, "Y"))});
    banners.bannerAnimPos = {scenes.GetSceneX("BANNER_ANIM_POSITION", "X"), scenes.GetSceneY("BANNER_ANIM_POSITION", "Y")};
    settings.CalculateSettings.Wrap(PlaceStageReels);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
