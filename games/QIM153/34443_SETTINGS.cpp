// The family's 3-4-4-4-3 settings with symbol movies of the cell's height and five choice areas.
#include "common/Game.h"
#include "common/Transition/ChoiceChain.h"
#include "families/QIM098/Settings34443.h"

namespace rw::QIM153 {
namespace {

void Load(Game& game) {
    Settings& settings = Settings34443OnGameBezel(game);
    settings.symbolAnimationHeight = 168;
    settings.Ext<ChoiceSettings>().PickActivator =
        SceneChoiceAreas(LayoutScenes(game), {"PICK_CHOICE_1", "PICK_CHOICE_2", "PICK_CHOICE_3", "PICK_CHOICE_4", "PICK_CHOICE_5"});
}

const Module module{"34443_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM153
