// Six reels of 3, 4, 4, 4, 4 and 3 rows: the common 3-4-4-4-3 template with sizes from the layout, a sixth reel, and the
// outer reels, not reels 1 and 5, half a cell lower.
#include "common/Game.h"
#include "families/QIM201/QIM201.h"

namespace rw {
namespace {

void CalculateSixReels(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCells(self, reels, {.lowered = {1, 6}, .dividerRowsReel = 2});
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolWidth = scenes.GetSceneWidth("SYMBOL", "WIDTH");
    settings.symbolHeight = scenes.GetSceneHeight("SYMBOL", "HEIGHT");
    settings.symbolImageWidth = scenes.GetSceneInt("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = scenes.GetSceneInt("SYMBOL", "IMAGEHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneInt("SYMBOL", "ANIMWIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneInt("SYMBOL", "ANIMHEIGHT");
    settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    // Both stages on the main bezel.
    settings.backgroundDimensions["Bonus"] = settings.backgroundDimensions["Main"];
    (*settings.backgroundOffsets)["Bonus"] = settings.backgroundOffsets->at("Main");
    settings.reelOffsets = List<Point>::Filled(6);
    settings.symbolOffsets = {{"B1", {Point{}, Point{}}}};
    settings.CalculateSettings = CalculateSixReels;
    // Both through the horizontal query.
    StackMovie& movie = settings.Ext<StackMovie>();
    movie.AnticipationAnimationOffset = {scenes.GetSceneX("STACK_ANTICIPATION_MOVIE.OFFSET", "X"),
                                         scenes.GetSceneX("STACK_ANTICIPATION_MOVIE.OFFSET", "Y")};
    movie.AnticipationAnimationScale = {scenes.GetSceneX("STACK_ANTICIPATION_MOVIE.SCALE", "X"),
                                        scenes.GetSceneX("STACK_ANTICIPATION_MOVIE.SCALE", "Y")};
}

const Module module{"34443_SETTINGS", Load};

}  // namespace
}  // namespace rw
