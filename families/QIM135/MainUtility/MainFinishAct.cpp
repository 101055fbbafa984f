// A free game whose act has a hairpin award takes one hairpin away before the next free game or the transition starts:
// the hairpin-stop state plays the removal and then starts whichever of the two the act's end asked for. The main stage's
// functor is changed, so the bonus stage's copy carries the change; only the free games take hairpins.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM135/QIM135.h"

namespace rw {
namespace {

bool HasHairpinAward(Game& game) {
    for (const host::Award& award : game.CurrentAct().awards)
        if (game.Symbol->Attr(award.type, "HairPin")) return true;
    return false;
}

// One hairpin an act, however many hairpin awards it has, and once only for an act whose win cycle a retrigger brings back.
bool TakeHairpin(Game& game) {
    if (game.StageName() != "Bonus" || !HasHairpinAward(game)) return false;
    Hairpins& pins = HairpinsOf(game);
    const std::pair act{game.Stage->spinsPlayed(), game.Utility().CurrentAct};
    if (pins.removedFor == act) return false;
    pins.removedFor = act;
    const int standing = pins.PinDisplayCount;
    game.Stage->RewindMovie(Cat("PartingMovie", standing));
    game.Stage->RewindMovie(Cat("HairpinDisapper", standing));
    pins.PinDisplayCount = standing - 1;
    return true;
}

std::string CallNewBet(FinishAct& self) {
    Game& game = self.game;
    if (TakeHairpin(game)) return "hairpinStop";
    return (*game.Utility().newBet)();
}

std::string TransitionCall(FinishAct& self, std::string_view transition) {
    if (TakeHairpin(self.game)) return "hairpinStop";
    return self.HandleTransition(transition);
}

void Load(Game& game) {
    FinishAct& finishAct = *game.MainUtility->finishAct;
    finishAct.CallNewBet = CallNewBet;
    finishAct.TransitionCall = TransitionCall;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
