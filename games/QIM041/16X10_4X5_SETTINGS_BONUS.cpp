// The bonus stage's record: the family's five-by-four screen with the bonus stage's own symbol size.
#include "common/Library/Settings.h"
#include "families/QIM041/QIM041.h"

namespace rw {
namespace {

void Load(Game& game) {
    MakeSettings(game, Geometry::k16x10_4x5);
    Settings& settings = ChangeQIM041Settings(game);
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolWidth = scenes.GetSceneWidth("SYMBOL_BONUS", "WIDTH");
    settings.symbolHeight = scenes.GetSceneHeight("SYMBOL_BONUS", "HEIGHT");
}

const Module module{"16X10_4X5_SETTINGS_BONUS", Load};

}  // namespace
}  // namespace rw
