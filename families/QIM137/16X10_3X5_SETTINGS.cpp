// The common five-by-three template with the symbol art at the layout's source size, a bezel of each stage's own, and
// the reels of the free games where the layout places them apart from the main game's.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

// Load copies symbol sizes, bezel sizes and offsets, and banner points from the layout's scenes
// into the game's shared Settings object. The reel origin can't be settled there, since it depends
// on the stage, so Load wraps CalculateSettings and PlaceReelsOfStage picks the origin again at
// each calculation. ForBonus makes that choice from the current stage and the stage name handed
// in.
BackgroundSize Bezel(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneWidth(tag, "WIDTH"), scenes.GetSceneHeight(tag, "HEIGHT"), 1024, 768};
}

Point At(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y")};
}

// Either sign is enough: a calculation for "Main" while the current stage is "Bonus" still gets
// the bonus positions. Before a stage exists only the name counts, and an absent name compares
// unequal to "Bonus".
bool ForBonus(Game& game, std::optional<std::string_view> stageName) {
    return (game.Stage && game.Stage->name == "Bonus") || stageName == "Bonus";
}

// The origin is written before previous runs, so the wrapped calculation finds this stage's value
// in place and not the last stage's.
void PlaceReelsOfStage(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                       std::optional<std::string_view> stageName) {
    Game& game = self.game;
    host::Scenes& scenes = LayoutScenes(game);
    if (ForBonus(game, stageName)) {
        game.Print("Loading bonus reel strip positions");
        self.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "BONUS_X"), scenes.GetSceneY("REELS_TOP_LEFT", "BONUS_Y")};
    } else {
        game.Print("Loading main reel strip positions");
        self.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    }
    previous(self, reels, stageName);
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneInt("SYMBOL", "SRCWIDTH");
    settings.symbolImageHeight = scenes.GetSceneInt("SYMBOL", "SRCHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneWidth("SYMBOL_ANIMATION", "WIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneHeight("SYMBOL_ANIMATION", "HEIGHT");
    settings.backgroundDimensions["Main"] = Bezel(scenes, "MAIN_BEZEL");
    settings.backgroundDimensions["Bonus"] = Bezel(scenes, "BONUS_BEZEL");
    (*settings.backgroundOffsets)["Main"] = At(scenes, "MAIN_BEZEL");
    (*settings.backgroundOffsets)["Bonus"] = At(scenes, "BONUS_BEZEL");
    settings.dividerHeight = scenes.GetSceneY("DIVIDER", "HEIGHT");
    settings.symbolAnimationOffset = At(scenes, "SYMBOL_ANIM_OFFSET");
    // Letters count from 1, in the layout's keys as in the settings': letter 3 reads LETTER3X and
    // LETTER3Y into bannerItemPos3.
    for (int letter = 1; letter <= 5; ++letter)
        SetPointKey(settings, Cat("bannerItemPos", letter),
                    {scenes.GetSceneFloat("BANNER_POSITIONS", Cat("LETTER", letter, "X")),
                     scenes.GetSceneFloat("BANNER_POSITIONS", Cat("LETTER", letter, "Y"))});
    SetPointKey(settings, "bannerAnimPos", At(scenes, "BANNER_ANIM_POSITION"));
    settings.CalculateSettings.Wrap(PlaceReelsOfStage);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
