// The act's next-stage key "PickState" names the pick intro in the transition lookup, when the intro follows the win cycle;
// set once the framework's transitions and every layer's lookup are in place.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"
#include "features/PICKBONUS/PickBonus.h"
#include "host/Scenes.h"

namespace rw {
namespace {

std::string ToPick(Game&) {
    return "PickIntro";
}

void Load(Game& game) {
    AddPickStateEntries(game, {"Main", "Bonus"});
}

const Module module{"Transitions", Load};

}  // namespace

void AddPickStateEntries(Game& game, std::initializer_list<std::string_view> stages) {
    host::Scenes& scenes = LayoutScenes(game);
    constexpr std::string_view tag = "GAME_FEATURE.PICK_BONUS";
    if (scenes.GetSceneString(tag, "INSERT_AFTER_STATE") != "winCycle") return;
    TransitionLookupTable& lookup = *game.Transition->Lookup;
    for (const std::string_view stage : stages) {
        const std::string key = Cat("INSERT_AFTER_", stage == "Main" ? "MAIN" : "BONUS");
        if (PickKeyGiven(game, key)) lookup.entries[std::string(stage)]["PickState"] = ToPick;
    }
}

}  // namespace rw
