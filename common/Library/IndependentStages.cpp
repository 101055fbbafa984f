/*
 * Reads the independent flag from the game's stage utilities, either for the stage in play or for
 * both stages by name.
 */
#include "common/Library/IndependentStages.h"

#include "common/StageUtility.h"

namespace rw {

bool IsIndependentStage(Game& game) {
    return game.Utility().independent;
}

List<std::string_view> IndependentStageNames(Game& game) {
    List<std::string_view> names;
    for (const std::string_view name : {"Main", "Bonus"}) {
        const Ref<StageUtility>& utility = name == "Main" ? game.MainUtility : game.BonusUtility;
        // A stage whose utility is null is left out.
        if (utility && utility->independent) names.push_back(name);
    }
    return names;
}

}  // namespace rw
