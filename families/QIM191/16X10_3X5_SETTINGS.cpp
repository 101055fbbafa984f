// The five-by-three template read from the layout's tags, with looping win movies and grouped paylines, the areas of the two
// offers and of the reward board's eight positions, and the super stacks' placement. The animation scales are the layout's
// own: the calculation leaves them. The pick screens' fixed places travel in the record's own keys, which the family does
// not read.
#include "common/Game.h"
#include "families/QIM191/QIM191.h"

namespace rw::QIM191 {
namespace {

// The number of entries laid under "pickNudges", each a zero offset.
constexpr int PickNudges = 4;

// A rectangle from its corner and size; where the layout lacks the tag it has no size, and no touch falls inside it.
ChoiceArea SceneArea(host::Scenes& scenes, std::string_view tag) {
    // Each value comes from a key of its own under the one tag, so position, size and alpha can be
    // changed separately in the layout.
    ChoiceArea area;
    area.left = scenes.GetSceneFloat(tag, "LEFT");
    area.top = scenes.GetSceneFloat(tag, "TOP");
    // The layout gives a size but the area keeps edges, so LEFT 100 with WIDTH 50 gives a right
    // edge of 150. The left and top edges must be read first.
    area.right = area.left + scenes.GetSceneFloat(tag, "WIDTH");
    area.bottom = area.top + scenes.GetSceneFloat(tag, "HEIGHT");
    area.alpha = scenes.GetSceneFloat(tag, "ALPHA");
    return area;
}

// The position comes from the element's own tag but the depth from the shared "LAYERS" tag, so
// elements naming the same layer share one depth. Alignment is left unset for the caller to fill
// in.
PanelPoint OnLayer(host::Scenes& scenes, std::string_view tag, std::string_view layer) {
    return {.x = scenes.GetSceneFloat(tag, "X"), .y = scenes.GetSceneFloat(tag, "Y"), .z = scenes.GetSceneInt("LAYERS", layer)};
}

// Wraps the calculation so that the two animation scales come out as they went in, while whatever
// else it works out stands. It keeps the values held at the time of the call, not those first read
// from the layout, so a later change to a scale survives too.
void KeepAnimationScales(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                         std::optional<std::string_view> stageName) {
    // Copied before the call, because the calculation may overwrite both fields.
    const double horizontal = self.horizontalAnimationScale, vertical = self.verticalAnimationScale;
    previous(self, reels, stageName);
    self.horizontalAnimationScale = horizontal, self.verticalAnimationScale = vertical;
}

void Load(Game& game) {
    Settings& settings = MakeSettings(game, Geometry::k16x10_3x5);
    host::Scenes& scenes = LayoutScenes(game);
    DropPanelPoints(settings);
    settings.symbolImageWidth = scenes.GetSceneInt("SYMBOL", "SRCWIDTH");
    settings.symbolImageHeight = scenes.GetSceneInt("SYMBOL", "SRCHEIGHT");
    settings.horizontalAnimationScale = scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "X");
    settings.verticalAnimationScale = scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "Y");
    settings.dividerWidth = scenes.GetSceneFloat("DIVIDER", "WIDTH");
    settings.dividerHeight = scenes.GetSceneFloat("DIVIDER", "HEIGHT");
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    settings.transitionOffset = OnLayer(scenes, "INTERFACE.BACKGROUND", "TransitionIntoBonus");
    settings.animationsLoop = true;
    settings.groupedPaylines = true;
    // The three message areas share the "SystemText" depth and differ only in position and
    // alignment, both read from their own tag.
    const auto message = [&](std::string_view tag) {
        PanelPoint point = OnLayer(scenes, tag, "SystemText");
        point.alignment = scenes.GetSceneString(tag, "ALIGNMENT");
        return point;
    };
    settings.messageArea = MessageAreas{message("MSG_AREA_LEFT"), message("MSG_AREA_CENTER"), message("MSG_AREA_RIGHT")};
    settings.banner = OnLayer(scenes, "INTERFACE.BANNERS", "Banners");
    settings.backgroundX = scenes.GetSceneFloat("INTERFACE.BACKGROUND", "X");
    settings.backgroundY = scenes.GetSceneFloat("INTERFACE.BACKGROUND", "Y");
    settings.bezel = OnLayer(scenes, "INTERFACE.BEZEL", "Bezel");
    settings.reelTexture = OnLayer(scenes, "INTERFACE.REEL_TEXTURE", "ReelTexture");
    settings.winboxScale = ScenePoint(scenes, "INTERFACE.WINBOXSCALE");
    settings.symbolStatic = scenes.GetSceneInt("LAYERS", "SymbolStatic");
    settings.symbolAnimation = scenes.GetSceneInt("LAYERS", "SymbolAnimation");
    settings.stackAnimation = scenes.GetSceneInt("LAYERS", "StackAnimation");
    settings.reelTextureRect = scenes.GetSceneInt("LAYERS", "ReelTextureRect");
    settings.reelFade = scenes.GetSceneInt("LAYERS", "ReelFade");
    settings.winBox = scenes.GetSceneInt("LAYERS", "WinBox");
    // Intro and outro share the one "INTERFACE.TRANSITION" tag, so the keys, not the tag, tell
    // them apart; each also names its own layer and alignment key.
    const auto transitionFont = [&](std::string_view x, std::string_view y, std::string_view layer, std::string_view alignment) {
        return PanelPoint{.x = scenes.GetSceneFloat("INTERFACE.TRANSITION", x),
                          .y = scenes.GetSceneFloat("INTERFACE.TRANSITION", y),
                          .z = scenes.GetSceneInt("LAYERS", layer),
                          .alignment = scenes.GetSceneString("INTERFACE.TRANSITION", alignment)};
    };
    settings.introFont = transitionFont("INTROFONT_X", "INTROFONT_Y", "TransitionIntoBonus", "INTRO_ALIGNMENT");
    settings.outroFont = transitionFont("OUTROFONT_X", "OUTROFONT_Y", "TransitionFromBonus", "OUTRO_ALIGNMENT");
    // Reads the outro font's point, so it must stay after the line that fills it. Only x and y are
    // taken over; depth and alignment keep their defaults.
    settings.totalWin = PanelPoint{.x = settings.outroFont->x, .y = settings.outroFont->y};
    // These places are constants here, so a change to the layout's tags does not move them.
    SetPointKey(settings, "pickPanel", {0, 585});
    SetPointKey(settings, "pickCenter", {610, 535});
    SetPointKey(settings, "pickCenterOffset", {0, 0});
    Tree nudges = Tree::Table("pickNudges");
    // A new table is built on each pass because appending moves it into the list.
    for (int nudge = 1; nudge <= PickNudges; ++nudge) {
        Tree none = Tree::Table();
        none.Set("x", 0);
        none.Set("y", 0);
        nudges.Append(std::move(none));
    }
    settings.Keys.Set("pickNudges", std::move(nudges));
    SetPointKey(settings, "multiplierNumOffset", {50, 50});

    // The reward settings are an extension of this settings record, and RewardSettingsOf looks
    // them up through the active settings, so these areas are found while this record is the
    // active one.
    RewardSettings& rewards = settings.Ext<RewardSettings>();
    // Order matters: the free games' area comes first, the free picks' second.
    rewards.InitialPickArea = {SceneArea(scenes, "INITIAL_PICK_AREAS.FREE_GAMES"), SceneArea(scenes, "INITIAL_PICK_AREAS.FREE_PICKS")};
    // Emptied first so that loading again onto the same record replaces the areas instead of
    // adding a second set. Lists count from 1, so the area of tag PICK_1 is found at position 1.
    rewards.PickAreas.clear();
    for (int position = 1; position <= RewardPositions; ++position)
        rewards.PickAreas.push_back(SceneArea(scenes, Cat("PICK_AREAS.PICK_", position)));
    rewards.SuperStackAttributes = ReadSuperStackPlacement(scenes);
    // Calculations made from here on go through the wrapper and keep the scales read from
    // "SYMBOL_ANIM_SCALE" above.
    settings.CalculateSettings.Wrap(KeepAnimationScales);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM191
