// The family's 3-4-4-4-3 settings with movies at the layout's scale and four choice areas, whose edges are read as screen
// positions and each with its alpha.
#include "common/Game.h"
#include "families/QIM098/Settings34443.h"

namespace rw {
namespace {

constexpr int Choices = 4;

void Load(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    List<ChoiceArea> areas = PickChoicePositions(scenes, Choices);
    for (int choice = 1; choice <= Choices; ++choice) areas[choice].alpha = scenes.GetSceneFloat(Cat("PICK_CHOICE_", choice), "ALPHA");
    Settings34443WithLayoutMovies(game, std::move(areas));
}

const Module module{"34443_SETTINGS", Load};

}  // namespace
}  // namespace rw
