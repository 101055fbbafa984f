// A new main bet ends the count of the last free games: a bonus entered later counts from the host's count at its entry.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "core/RunFirst.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM117.newBet";

void ClearBonusCount(NewBet& self) {
    if (self.game.BonusUtility) Mystery(*self.game.BonusUtility).bonusSpinsPlayed = 0;
}

void Load(Game& game) {
    RunFirst<ClearBonusCount>(game.MainUtility->newBet, Id);
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
