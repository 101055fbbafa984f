// The main stage's record: the 16:10 three-row template with art sizes from the symbol tag, no divider rows, the bonus
// background from its own bezel, and the jackpot meter's, banner text's and fly-up's places for the host.
#include "common/Library/StageBackgrounds.h"
#include "games/QIM186/QIM186.h"

namespace rw {

namespace {

// The loop in SetJackpotKeys runs from level 1 to this one, and EasterEggArea gives the larger
// area to this level alone. Raising it to 6 would read the layout tag ending in LEVEL6 and shrink
// level 5's area to 544 by 112.
constexpr int JackpotLevels = 5;

// Stores the point as two flat keys: "progWin" becomes "progWin.x" and "progWin.y". PointItem
// reads the same pair but nests it in a table, for use as a list item.
void SetPoint(Tree& keys, std::string_view key, host::Scenes& scenes, std::string_view tag, std::string_view x, std::string_view y) {
    keys.Set(Cat(key, ".x"), scenes.GetSceneX(tag, x));
    keys.Set(Cat(key, ".y"), scenes.GetSceneY(tag, y));
}

Tree PointItem(host::Scenes& scenes, std::string_view tag, std::string_view x, std::string_view y) {
    Tree point = Tree::Table();
    point.Set("x", scenes.GetSceneX(tag, x));
    point.Set("y", scenes.GetSceneY(tag, y));
    return point;
}

// Levels 1 to 4 share one size of easter-egg area; the top level's is larger.
Tree EasterEggArea(host::Scenes& scenes, std::string_view tag, int level) {
    Tree area = PointItem(scenes, tag, "EASTERX", "EASTERY");
    area.Set("width", level < JackpotLevels ? 544 : 912);
    area.Set("height", level < JackpotLevels ? 112 : 160);
    return area;
}

// The three lists run parallel. Each pass appends one item to each, in ascending order, so an
// item's place in its list is its level. Level 3 reads the tag "GAME_FEATURE.PROGRESSIVE.LEVEL3"
// and also writes flat keys such as "prog.level3.fontx".
void SetJackpotKeys(Tree& keys, host::Scenes& scenes) {
    Tree areas = Tree::Table(), anims = Tree::Table(), dims = Tree::Table();
    for (int level = 1; level <= JackpotLevels; ++level) {
        const std::string tag = Cat("GAME_FEATURE.PROGRESSIVE.LEVEL", level);
        const std::string key = Cat("prog.level", level);
        SetPoint(keys, key, scenes, tag, "X", "Y");
        keys.Set(Cat(key, ".fontx"), scenes.GetSceneX(tag, "FONTX"));
        keys.Set(Cat(key, ".fonty"), scenes.GetSceneY(tag, "FONTY"));
        areas.Append(EasterEggArea(scenes, tag, level));
        anims.Append(PointItem(scenes, tag, "ANIM_X", "ANIM_Y"));
        dims.Append(PointItem(scenes, tag, "DIM_X", "DIM_Y"));
    }
    // The lists are moved, not copied, so they must be complete here; anything appended to the
    // locals afterwards would not reach the record.
    keys.Set("EasterEggAreas", std::move(areas));
    keys.Set("MultiProgressiveAnim", std::move(anims));
    keys.Set("ProgressiveDim", std::move(dims));
    keys.Set("progressiveFadeIn", scenes.GetSceneFloat("GAME_FEATURE.PROGRESSIVE", "FADEIN"));
    keys.Set("progressiveFadeOut", scenes.GetSceneFloat("GAME_FEATURE.PROGRESSIVE", "FADEOUT"));
    SetPoint(keys, "progWin", scenes, "GAME_FEATURE.PROGRESSIVE.WINFONT", "X", "Y");
    keys.Set("EasterEggEnabled", scenes.GetSceneBool("GAME_FEATURE", "EASTEREGG_ENABLED"));
}

}  // namespace

// Both stages' modules call this, each with its own record and tags. Only the symbol sizes and the
// reel corner follow the two tags; the other values come from fixed tags or constants, so a change
// to them reaches both stages.
void ApplyQIM186Settings(Game& game, Settings& settings, std::string_view symbolTag, std::string_view reelsTag) {
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolWidth = scenes.GetSceneWidth(symbolTag, "WIDTH");
    settings.symbolHeight = scenes.GetSceneHeight(symbolTag, "HEIGHT");
    settings.symbolImageWidth = scenes.GetSceneFloat(symbolTag, "SRCWIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat(symbolTag, "SRCHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneFloat(symbolTag, "SRCANIMWIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneFloat(symbolTag, "SRCANIMHEIGHT");
    settings.reelStripStart = {scenes.GetSceneX(reelsTag, "X"), scenes.GetSceneY(reelsTag, "Y")};
    BezelBackgrounds(settings, "BONUS_BEZEL");
    settings.dividerHeight = 0;

    // Bound by reference, so that each Set below writes into the record itself; a copy would be
    // dropped on return.
    Tree& keys = settings.Keys;
    keys.Set("horizontalWinboxScale", scenes.GetSceneFloat("WINBOX_SCALE", "SCALEX"));
    keys.Set("verticalWinboxScale", scenes.GetSceneFloat("WINBOX_SCALE", "SCALEY"));
    SetPoint(keys, "bannerFont", scenes, "BANNER_TEXT", "X", "Y");
    keys.Set("bannerFont.z", 5);
    keys.Set("bannerFont.scale", scenes.GetSceneFloat("BANNER_TEXT", "SCALE"));
    SetJackpotKeys(keys, scenes);
    SetPoint(keys, "flyUpOffset", scenes, "GAME_FEATURE.FLY_UP", "OFFSETX", "OFFSETY");
    // The end point is not set through SetPoint, because only its y is shifted: a looked-up y of
    // 868 is stored as 100, while x is stored as it is read.
    keys.Set("flyUpEnd.x", scenes.GetSceneX("GAME_FEATURE.FLY_UP", "ENDX"));
    // The fly-up's end is given on the 900-pixel screen and taken on the 768-pixel one.
    keys.Set("flyUpEnd.y", scenes.GetSceneY("GAME_FEATURE.FLY_UP", "ENDY") - 768);
}

namespace {

void Load(Game& game) {
    // Writes into the record the game already holds, which must therefore exist when this module
    // loads; the free spins' module passes the result of MakeSettings instead.
    ApplyQIM186Settings(game, *game.Settings_Definition, "SYMBOL", "REELS_TOP_LEFT");
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
