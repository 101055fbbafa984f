// The free spins take the same respins: the same two respin states, and the super-stack check.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "games/QIM231/QIM231.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusUtility->stackMovies.emplace();
    game.BonusUtility->Ext<AreaOffset>().GetOffset = game.MainUtility->Ext<AreaOffset>().GetOffset.Get();
    for (const std::string_view name : {"RespinIntro", "RespinScale"}) game.BonusStates.Add(game.MainStates.Find(name));
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
