// Every spin, main or free, starts on the spinning reels, which land on the first act's stops; only the acts after it tumble.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view MainId = "tumbleBlast_MainNewBet";
constexpr std::string_view BonusId = "tumbleBlast_BonusNewBet";

std::string StartOnSpinningReels(NewBet& self, std::string_view id) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.ReelSpinner = game.StandardSpinner;
    utility.tumbling = false;
    return self.Parent(id).CallFor(self);
}

void Extend(StageUtility& utility, std::string_view id, std::string (*body)(NewBet&)) {
    const Ref<NewBet> newBet = extendWithId(utility.newBet, id);
    newBet->exec = body;
    utility.newBet = newBet;
}

const Module mainNewBet{"MainUtility/MainNewBet", [](Game& game) {
                            Extend(*game.MainUtility, MainId, [](NewBet& self) { return StartOnSpinningReels(self, MainId); });
                        }};
const Module bonusNewBet{"BonusUtility/BonusNewBet", [](Game& game) {
                             Extend(*game.BonusUtility, BonusId, [](NewBet& self) { return StartOnSpinningReels(self, BonusId); });
                         }};

}  // namespace
}  // namespace rw
