// After a door pick the return win cycle drops only the pick's awards without cells, puts the pick's win on the others and
// credits the rest of the act once. On every return the character comes back with its own movie, once: a return from a
// level-up pop-up does not replay it. Bonus symbols animate with the main win cycle's movies.
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM033/QIM033.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM033.returnFromBonusWinCycle";

void Start(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    if (PickOf(game).returning) SettleReturnAwards(game, false);
    previous(self, from);
    bool& returned = self.Ext<CharacterReturn>().ZantorReturned;
    if (IsNamed(from, "levelUp") && returned) return;
    game.Stage->RewindMovie("ZantorReturn");
    returned = false;
    LootFlagsOf(game).IsCharacterAnimating = true;
}

Ref<State> Frame(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    bool& returned = self.Ext<CharacterReturn>().ZantorReturned;
    if (!returned) {
        const Point zantor = LootSettingsOf(game).zantor;
        const Placement& back = PickSettingsOf(game).zantorReturn;
        if (!game.Stage->DrawMovie("ZantorReturn", zantor.x + back.x, zantor.y + back.y, game.Layer("WinBox") + 1, back.scale, back.scale,
                                   {}, nullptr)) {
            returned = true;
            LootFlagsOf(game).IsCharacterAnimating = false;
        }
    }
    return previous(self);
}

void Load(Game& game) {
    const Ref<WinCycle> state = extendWithId(game.MainStates.returnFromBonusWinCycle, Id);
    state->OnStateStart.Wrap(Start);
    state->exec.Wrap(Frame);
    const WinCycle& main = *game.MainStates.winCycle;
    state->GetMovieForPosition = main.GetMovieForPosition.Get();
    state->DrawSymbolSpriteAtPosition = main.DrawSymbolSpriteAtPosition.Get();
    state->DrawSymbolMovieAtPosition = main.DrawSymbolMovieAtPosition.Get();
    game.MainStates.returnFromBonusWinCycle = state;
    SettlePickOnReturn(game);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
