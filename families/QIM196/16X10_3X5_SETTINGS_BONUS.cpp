// The free games' record: the main one on a 1366 by 768 screen, with reels of their own and no choice boxes.
#include "common/Game.h"
#include "families/QIM196/QIM196.h"

namespace rw::QIM196 {

namespace {

void Load(Game& game) {
    Settings& settings = MakeChoiceSettings(game, false);
    host::Scenes& scenes = LayoutScenes(game);
    settings.screen = {1366, 768};
    settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT.BONUS", "X"), scenes.GetSceneY("REELS_TOP_LEFT.BONUS", "Y")};
}

const Module module{"16X10_3X5_SETTINGS_BONUS", Load};

}  // namespace
}  // namespace rw::QIM196
