// "ComplimentaryAward", beside every bonus explode: the award's movie plays and the award grows by one bet, a second into
// the explode or at its end when that comes sooner. The explode waits for it, unless slammed.
#include "common/Game.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "features/COMPLIMENTARYAWARD/ComplimentaryAward.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

bool Finished(ComplimentaryAwardEvent& self) {
    const Explode* const explode = StageExplode(self.game);
    return self.movieComplete || (explode && explode->Slammed);
}

void IncreaseAward(ComplimentaryAwardEvent& self) {
    CompAwardOf(self.game).compAward += OneBet(self.game);
    self.compAwardIncreased = true;
}

void OnStateStart(ComplimentaryAwardEvent& self) {
    Game& game = self.game;
    self.compAwardIncreased = false;
    self.explodeStart = game.Now();
    game.Stage->RewindMovie(CompAwardOf(game).CompAwardAssets.AwardAnimation);
    self.movieComplete = false;
    self.SetExitCondition(Finished);
}

void OnStateUpdate(ComplimentaryAwardEvent& self) {
    Game& game = self.game;
    const host::Point at = SettingsPoint(game, "FeaureMovie");
    if (!game.Stage->DrawMovie(CompAwardOf(game).CompAwardAssets.AwardAnimation, at.x, at.y, game.Layer("MasterHand"), 1, 1))
        self.movieComplete = true;
    if (game.Now() - self.explodeStart > self.bannerFlash && !self.compAwardIncreased) self.IncreaseAward();
}

// Runs again on the explode's end: the flag lets the award grow once.
void OnStateEnd(ComplimentaryAwardEvent& self) {
    if (!self.compAwardIncreased) self.IncreaseAward();
}

void Load(Game& game) {
    const Ref<ComplimentaryAwardEvent> event = game.ShadowState->SynchronizedStateEvent<ComplimentaryAwardEvent>("explode", BonusOnly);
    if (!event) Fail("the bonus stage has no \"explode\" state for the complimentary award to follow");
    event->OnStateStart = OnStateStart;
    event->OnStateUpdate = OnStateUpdate;
    event->OnStateEnd = OnStateEnd;
    event->IncreaseAward = IncreaseAward;
    game.ShadowStates["ComplimentaryAward"] = event;
}

const Module module{"BonusStates/BonusExplode", Load};

}  // namespace
}  // namespace rw
