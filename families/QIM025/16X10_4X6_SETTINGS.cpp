// The common six-by-four template with the reels, movies and transition placed from the layout, unscaled movies sized by
// the layout, grouped paylines, and the expanded wild's movies.
#include "common/Library/Settings.h"
#include "families/QIM025/QIM025.h"

namespace rw {
namespace {

// Offset and scale come from two entries named after the tag: "EWLOOP_MOVIE" gives
// "EWLOOP_MOVIE.OFFSET" and "EWLOOP_MOVIE.SCALE". realOffset picks the query for the offset alone,
// ScenePoint or the pair GetSceneX and GetSceneY; the scale goes through ScenePoint either way.
MoviePlacement Placement(host::Scenes& scenes, std::string_view tag, bool realOffset) {
    const std::string offset = Cat(tag, ".OFFSET"), scale = Cat(tag, ".SCALE");
    return {.offset = realOffset ? ScenePoint(scenes, offset) : Point{scenes.GetSceneX(offset, "X"), scenes.GetSceneY(offset, "Y")},
            .scale = ScenePoint(scenes, scale)};
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    // One point serves both the reel strip and the transition, so a change to the layout's entry
    // moves the two together.
    const Point reels{scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    settings.reelStripStart = reels;
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    settings.transitionOffset = {.x = reels.x, .y = reels.y};
    settings.animationsShouldScale = false;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    settings.groupedPaylines = true;
    settings.banner.reset();
    settings.creditsSummary = PanelPoint{.x = 730, .y = 380, .z = 6};
    QIM025Settings& family = settings.Ext<QIM025Settings>();
    family.transitionTotalSpins = {scenes.GetSceneX("INTRO_TRANSITION_TEXT", "X"), scenes.GetSceneY("INTRO_TRANSITION_TEXT", "Y")};
    family.EWmoveMovie = Placement(scenes, "EWMOVE_MOVIE", false);
    // Library/Symbol returns this offset unchanged for the loop and multiplies this scale onto the
    // common one: 1.5 on a common 2 gives 3.
    family.EWLoopMovie = Placement(scenes, "EWLOOP_MOVIE", true);
    settings.FeatureIndicators = -1;
    settings.symbolOffsets.clear();
}

const Module module{"16X10_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw
