// The touch publishers' unchosen reveal, which VRX and TALVO derive alike.
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "families/QIM146/QIM146.h"

namespace rw::QIM146 {
namespace {

// Stored on the state by ExtendUnChosenReveal and read back by Frame, so one frame function serves
// each id: the id finds the parent to run, the flag switches level-ups on.
struct UnChosenVariant {
    std::string id;
    bool levelUps = false;
};

Ref<State> Frame(UnChosenReveal& self) {
    Game& game = self.game;
    const UnChosenVariant& variant = self.Ext<UnChosenVariant>();
    RollupPlayer& rollup = *game.RollupPlayer;
    if (rollup.IsRollingUp() && game.ButtonPressed(&game.Platform->Settings->Ext<MobileSettings>().spinButton)) rollup.Slam();
    // The parent's frame runs even when its answer is replaced below.
    Ref<State> next = self.Parent(variant.id).CallFor(self);
    if (!variant.levelUps || !game.MetaGame) return next;
    game.MetaGame->Update();
    // This overrides whatever state the parent chose. While the roll-up still runs, the parent's
    // choice stands and the meters are not asked.
    if (!rollup.IsRollingUp() && (MeterAdvanced(game.MetaGame->Game) || MeterAdvanced(game.MetaGame->Player)))
        return game.MainStates.Slot<State>("PickLevelUp");
    return next;
}

}  // namespace

void ExtendUnChosenReveal(Game& game, std::string_view id, bool levelUps) {
    const Ref<UnChosenReveal> state = extendWithId("UnChosenReveal", game.MainStates.Slot<UnChosenReveal>("UnChosenReveal"), id);
    state->Ext<UnChosenVariant>() = {std::string(id), levelUps};
    state->exec = Frame;
    game.MainStates.Add(state);
}

}  // namespace rw::QIM146
