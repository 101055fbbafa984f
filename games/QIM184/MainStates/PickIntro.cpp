// The intro is the shared "TransitionIntro" over the pick screen, which comes in half-way through it; the experience meters
// stand still from the intro to the end of the outro, and the first tier's music starts with the pick.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/UnderscoreMusic.h"
#include "features/PICKBONUS/PickBonus.h"
#include "games/QIM184/QIM184.h"

namespace rw::QIM184 {

void LockMetaGame(Game& game, bool locked) {
    if (game.MetaGame) game.MetaGame->Lock(locked);
}

namespace {

void RenderSingleMovie(rw::State& self) {
    Game& game = self.game;
    game.Slot->DrawMovie("TransitionIntro", 0, 0, game.Layer("PickIntro"), 1, 1, {}, nullptr);
}

void UpdateSingleMovie(rw::State& self) {
    UpdateIntroOverMovie(self, *self.game.Slot, "TransitionIntro");
}

void OnStateStart(Previous<&rw::State::OnStateStart> previous, rw::State& self, rw::State* last) {
    previous(self, last);
    Game& game = self.game;
    game.Slot->RewindMovie("TransitionIntro");
    game.Slot->PlaySound("TransitionIntro");
    DontDrawHit(game) = false;
    LockMetaGame(game, true);
}

void OnStateEnd(Previous<&rw::State::OnStateEnd> previous, rw::State& self, rw::State* next) {
    previous(self, next);
    Game& game = self.game;
    NamePickMusic(game, "PickUnderscore1");
    game.UnderscoreMusic->StartUnderscoreMusic();
}

void Load(Game& game) {
    rw::State& intro = PickIntroState(game);
    PickIntroMembers& members = PickIntroOf(game);
    members.RenderSingleMovie = RenderSingleMovie;
    members.UpdateSingleMovie = UpdateSingleMovie;
    intro.OnStateStart.Wrap(OnStateStart);
    intro.OnStateEnd.Wrap(OnStateEnd);
}

const Module module{"MainStates/PickIntro", Load};

}  // namespace
}  // namespace rw::QIM184
