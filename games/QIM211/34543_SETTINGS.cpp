// The family's diamond with the bezel's source size from the layout, larger oversized symbols, the credit frame's own
// vertical scale and the credit text's placement.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM151/QIM151.h"
#include "games/QIM211/QIM211.h"
#include "host/Host.h"

namespace rw {
namespace {

// Changes single fields of a settings record that already exists, so what it does not name keeps
// its earlier value. Nearly everything comes from the layout's scenes and goes to the shared
// record, the family's pick extension, the game's own extension or, by name, the record's keys.
void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    // Both stages get the same bezel size; the other fields of each entry stay.
    for (const std::string_view stage : {"Main", "Bonus"}) {
        BackgroundSize& size = settings.backgroundDimensions[std::string(stage)];
        size.SrcImageWidth = scenes.GetSceneInt("GAME_BEZEL", "IMGWIDTH");
        size.SrcImageHeight = scenes.GetSceneInt("GAME_BEZEL", "IMGHEIGHT");
    }
    QIM151::PickSettings& pick = settings.Ext<QIM151::PickSettings>();
    // Reaches only the entries present now: a symbol added later keeps its own size.
    for (auto& [name, size] : pick.symbolSize) size = {448, 256};
    // Only y is replaced, so the frame's height scales apart from its width.
    pick.PBSymbols.CreditFrame.y = scenes.GetSceneFloat("PICK_BONUS_SYMBOL.CREDIT_FRAME", "YSCALE");
    QIM211::GameSettings& own = settings.Ext<QIM211::GameSettings>();
    own.PBFont = {.xOffset = scenes.GetSceneInt("PICK_BONUS.FONT", "XOFFSET"),
                  .yOffset = scenes.GetSceneInt("PICK_BONUS.FONT", "YOFFSET"),
                  .xScale = scenes.GetSceneFloat("PICK_BONUS.FONT", "XSCALE"),
                  .yScale = scenes.GetSceneFloat("PICK_BONUS.FONT", "YSCALE"),
                  .fontSpace = scenes.GetSceneInt("PICK_BONUS.FONT", "FONT_SPACE")};
    settings.Keys.Set("symbolOversizeWidth", scenes.GetSceneInt("SYMBOL", "OVERSIZEWIDTH"));
    settings.Keys.Set("symbolOversizeHeight", scenes.GetSceneInt("SYMBOL", "OVERSIZEHEIGHT"));
    SetPointKey(settings, "WinboxOffset", ScenePoint(scenes, "WINCYCLE.WINBOX_OFFSET"));
}

const Module module{"34543_SETTINGS", Load};

}  // namespace
}  // namespace rw
