// The cabinet's button rectangles, read once: where each button is, the layer it is drawn on, and its tint.
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "host/Host.h"

namespace rw {
namespace {

// Turns a table of button names and scene tags into the cabinet's rectangles, layers and tints,
// then copies some of the rectangles into the touch areas shared with the prototype and the
// general settings. Load fills the maps first, because the copies are looked up in them by name.
// FernwickArea is the lookup, and it fails on a name that has no rectangle. A name here must
// therefore match the name its users ask for, while the tag may change with the scene.
constexpr std::pair<std::string_view, std::string_view> Rectangles[] = {
    {"gaffeButton", "GAFFE_TOUCH_AREA"},
    {"shortcutButton", "SHORTCUT_TOUCH_AREA"},
    {"creditButton", "CREDIT_METER"},
    {"nextPayButton", "PAYTABLE_NEXT_BUTTON"},
    {"backPayButton", "PAYTABLE_BACK_BUTTON"},
    {"returnToGameButton", "RETURN_TO_GAME_BUTTON"},
    {"fortuneSpinButton", "FORTUNE_SPIN_BUTTON"},
    {"spinButton", "SPIN_BUTTON"},
    {"exitButton", "EXIT_BUTTON"},
    {"helpButton", "HELP_BUTTON"},
    {"changeStakeButton", "CHANGE_STAKE_BUTTON"},
    {"gambleButton", "GAMBLE_BUTTON"},
    {"autoPlayButton", "AUTO_PLAY_BUTTON"},
    {"gambleQSButton", "GAMBLE_QS_BUTTON"},
    {"stakeStart1QS", "STAKE_START1_QS_BUTTON"},
    {"stakeStart2QS", "STAKE_START2_QS_BUTTON"},
    {"stakeStart3QS", "STAKE_START3_QS_BUTTON"},
    {"stakeStart4QS", "STAKE_START4_QS_BUTTON"},
    {"fortuneStakeUpButton", "FORTUNE_STAKE_UP"},
    {"fortuneStakeDownButton", "FORTUNE_STAKE_DOWN"},
    {"fortuneStakeConfirmButton", "FORTUNE_STAKE_CONFIRM"},
};

void Load(Game& game) {
    host::Scenes& scenes = Require(game.host.scenes, "the host's scenes");
    FernwickSettings& settings = game.Platform->Settings->Ext<FernwickSettings>();
    for (const auto& [name, tag] : Rectangles) {
        const Ref<ButtonRect> rect = game.Make<ButtonRect>();
        rect->x = scenes.GetSceneX(tag, "X");
        rect->y = scenes.GetSceneY(tag, "Y");
        rect->width = scenes.GetSceneWidth(tag, "WIDTH");
        rect->height = scenes.GetSceneHeight(tag, "HEIGHT");
        // The first part of the color is opacity, fixed at 1. Dividing by 255.0 keeps the
        // fraction: 51 gives 0.2, where whole-number division would give 0.
        rect->color = Color{1, scenes.GetSceneInt(tag, "COLOR_R") / 255.0, scenes.GetSceneInt(tag, "COLOR_G") / 255.0,
                            scenes.GetSceneInt(tag, "COLOR_B") / 255.0};
        // Rectangle and layer go under the same name in two maps. A name listed twice in the table
        // would keep the values of its later tag.
        settings.rects[std::string(name)] = rect;
        settings.layers[std::string(name)] = scenes.GetSceneInt(tag, "Z");
    }
    // The stake pick goes on to the side game's spins by its confirm button alone, so one that cannot be pressed is refused.
    ReadPressableArea(game, "FORTUNE_STAKE_CONFIRM", "the stake pick's confirm button");
    // The prototype's touch areas and the pay table's buttons take the cabinet's places.
    PrototypeSettings& touch = game.Platform->Settings->Ext<PrototypeSettings>();
    // These are copies of the numbers, so moving a rectangle afterwards does not move its touch
    // area.
    touch.gaffeButton = FernwickArea(game, "gaffeButton");
    touch.shortcutButton = FernwickArea(game, "shortcutButton");
    touch.creditButton = FernwickArea(game, "creditButton");
    touch.spinButton = FernwickArea(game, "spinButton");
    // The pay table's three buttons are kept in two places, the general settings and the
    // prototype's, and both must get the same area.
    touch.nextPayButton = game.Platform->Settings->nextPayButton = FernwickArea(game, "nextPayButton");
    touch.backPayButton = game.Platform->Settings->backPayButton = FernwickArea(game, "backPayButton");
    touch.returnToGameButton = game.Platform->Settings->returnToGameButton = FernwickArea(game, "returnToGameButton");
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/Settings", Load};

}  // namespace

// Returns position and size by value, without the tint or the layer. An unknown name ends in Fail,
// so the iterator is not read past the end.
Area FernwickArea(Game& game, std::string_view name) {
    const auto& rects = game.Platform->Settings->Ext<FernwickSettings>().rects;
    const auto found = rects.find(name);
    if (found == rects.end()) Fail("the cabinet has no button rectangle \"{}\"", name);
    const ButtonRect& rect = *found->second;
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace rw
