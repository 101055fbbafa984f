// Every symbol movie takes one scale and offset from the layout, whatever its symbol.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "host/Host.h"

namespace rw {
namespace {

// The scene's name is spelt so in the layouts.
AssetProperties OneForAll(Symbol& self, std::string_view) {
    host::Scenes& scenes = LayoutScenes(self.game);
    constexpr std::string_view scene = "SYMBOL_ANIAMTION";
    return {.scaleX = scenes.GetSceneFloat(scene, "SCALEX"),
            .scaleY = scenes.GetSceneFloat(scene, "SCALEY"),
            .x = scenes.GetSceneFloat(scene, "X_OFFSET"),
            .y = scenes.GetSceneFloat(scene, "Y_OFFSET")};
}

void Load(Game& game) {
    game.Symbol->GetAnimationProperties = OneForAll;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
