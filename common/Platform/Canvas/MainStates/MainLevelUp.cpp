// The canvas's level-up state: the phone's, with an OK button of its own on the pop-up, and the crown over the player's.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Canvas/Canvas.h"
#include "common/Platform/Mobile/LevelUp.h"

namespace rw {
namespace {

// Extends the phone's level-up state with the canvas's two OK buttons, one for the player's level
// and one for the game's. OnStart shows the button of the first award to be paid, OKClicked
// reports a click on either, and PlayerToGame swaps them when the pop-up moves on. Body gives the
// visible button the pop-up's alpha before the phone's frame runs, so that both fade together.
Ref<State> Body(Previous<&State::exec> parent, State& state) {
    Game& game = state.game;
    LevelUp& self = state.As<LevelUp>();
    UIButton& player = CanvasButton(game, "PlayerLevelUpButton");
    (player.Visible ? player : CanvasButton(game, "GameLevelUpButton")).Alpha = self.Alpha;
    const Ref<State> next = parent(state);
    // Asked again after the phone's frame, which may have hidden the player's button; the crown
    // then stays away.
    if (player.Visible)
        game.Slot->DrawSprite("common_PlayerPopupCrown", 0, 0, game.Layer("LevelUpPopup"), Surface::GenerateColor(self.Alpha, 1, 1, 1),
                              nullptr, 1, 1);
    return next;
}

// A missing meter and an award of zero both count as unpaid, so no button appears for them.
bool Paid(const Ref<MetaGameMeter>& meter) {
    return meter && meter->AwardCredits() > 0;
}

void OnStart(Previous<&State::OnStateStart> parent, State& self, State* previous) {
    parent(self, previous);
    Game& game = self.game;
    // When both levels pay, the player's comes first and the game's button waits for PlayerToGame.
    if (Paid(game.MetaGame->Player))
        CanvasButton(game, "PlayerLevelUpButton").Visible = true;
    else if (Paid(game.MetaGame->Game))
        CanvasButton(game, "GameLevelUpButton").Visible = true;
}

void OnEnd(Previous<&State::OnStateEnd> parent, State& self, State* next) {
    parent(self, next);
    // Both are hidden, since the state can end at either pop-up.
    CanvasButton(self.game, "PlayerLevelUpButton").Visible = false;
    CanvasButton(self.game, "GameLevelUpButton").Visible = false;
}

bool OKClicked(LevelUp& self, const Area&, const Area&) {
    return CanvasClicked(self.game, "PlayerLevelUpButton") || CanvasClicked(self.game, "GameLevelUpButton");
}

void PlayerToGame(LevelUp& self) {
    CanvasButton(self.game, "PlayerLevelUpButton").Visible = false;
    CanvasButton(self.game, "GameLevelUpButton").Visible = true;
}

void Load(Game& game) {
    // The phone's module must fill the slot first, because the next line extends the state found
    // there.
    game.Load("Platform/Mobile/MainStates/MainLevelUp");
    const Ref<LevelUp> state = extend("levelUp", game.MainStates.Slot<LevelUp>("levelUp"));
    state->exec.Wrap(Body);
    state->OnStateStart.Wrap(OnStart);
    state->OnStateEnd.Wrap(OnEnd);
    state->PlayerHasSkipped = OKClicked;
    state->OnPlayerToGameTransition = PlayerToGame;
    game.MainStates.Slot<LevelUp>("levelUp") = state;
}

const Module module{"Platform/Canvas/MainStates/MainLevelUp", Load};

}  // namespace
}  // namespace rw
