// The pick's intro plays on the shared assets, starts the first tier's pick music, and brings in the pick screen half-way
// through its movie. A missing intro movie has nothing left to play, so the intro ends at once.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM206/QIM206.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

struct QIM206Intro : Extension<rw::State> {
    Body<rw::State, void(rw::State* previous)> common_OnStateStart;
};

void OnStateStart(rw::State& self, rw::State* previous) {
    Game& game = self.game;
    self.Ext<QIM206Intro>().common_OnStateStart(self, previous);
    ForgetPendingFlyups(game);
    game.UnderscoreMusic->Name = Cat("PickUnderscore", PickBonusOf(game).CurrentTier);
    game.UnderscoreMusic->StartUnderscoreMusic();
    game.Slot->RewindMovie("PickIntro");
    game.Slot->PlaySound("PickIntro", std::nullopt);
}

void RenderSingleMovie(rw::State& self) {
    self.game.Slot->DrawMovie("PickIntro", 0, 0, self.game.Layer("PickIntro"), 1, 1, {}, nullptr, {});
}

void UpdateSingleMovie(rw::State& self) {
    Game& game = self.game;
    PickIntroMembers& intro = self.Ext<PickIntroMembers>();
    Surface& slot = *game.Slot;
    if (game.Now() - intro.StartTime > slot.GetMovieDuration("PickIntro") / 2) intro.DrawPickBackground = true;
    if (PickMovieDone(slot, "PickIntro")) intro.GoToNextState = intro.DrawPickBackground = true;
}

void Load(Game& game) {
    rw::State& intro = PickIntroState(game);
    intro.Ext<QIM206Intro>().common_OnStateStart = intro.OnStateStart.Get();
    intro.OnStateStart = OnStateStart;
    PickIntroMembers& members = intro.Ext<PickIntroMembers>();
    members.RenderSingleMovie = RenderSingleMovie;
    members.UpdateSingleMovie = UpdateSingleMovie;
}

const Module module{"MainStates/PickIntro", Load};

}  // namespace
}  // namespace rw
