// The idle state takes the level-up pop-ups over from the win cycle, which this game does not have, and runs the bet panel.
// A frame whose earlier body has already left idle (an autoplay spin) keeps its way: the pop-ups and the panel wait.
#include "common/Game.h"
#include "common/MainStates/Idle.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "families/QIM158/QIM158.h"

namespace rw {
namespace {

Ref<State> LevelUpOrPanel(Previous<&State::exec> previous, State& self) {
    Ref<State> next = previous(self);
    Game& game = self.game;
    // The win's count-up goes on where the animation ended before its second was up.
    game.RollupPlayer->Update();
    if (!game.MetaGame || TournamentEnabled(game) || !next || next->Name != self.Name) return next;
    if (game.MetaGame->Metagame.AdvancedDuringThisAct() && game.MainStates.Find("levelUp"))
        next = game.SlotState->DeriveNextState(self, "levelUp");
    ColorBetPanel& panel = game.Platform->UI->Ext<ColorBetPanel>();
    const PublisherUI* const publisher = game.Platform->UI->FindExt<PublisherUI>();
    const bool autoplay = game.Autoplay->SpinsRemaining > 0 || (publisher && publisher->Autoplay);
    if (!autoplay && panel.BetOptions) panel.BetOptions();
    return next;
}

void ClosePopup(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    ColorBetOf(self.game).PopupEnabled = false;
}

void Load(Game& game) {
    const Ref<Idle> idle = extend("idle", game.MainStates.Slot<Idle>("idle"));
    idle->exec.Wrap(LevelUpOrPanel);
    idle->OnStateEnd.Wrap(ClosePopup);
    game.MainStates.Slot<Idle>("idle") = idle;
}

const Module module{"MainStates/MainIdle", Load};

}  // namespace
}  // namespace rw
