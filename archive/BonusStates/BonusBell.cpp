// The bonus bell, a copy of the main one, ends as the main bell ends now, whatever a layer has made of that since the copy,
// and gives the bonus underscore its full volume back where it plays.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void OnStateEnd(State& self, State* next) {
    Game& game = self.game;
    if (const Ref<State> main = game.MainStates.Find("bell"); main && main->OnStateEnd) main->OnStateEnd.Get()(self, next);
    if (const Voice underscore = game.Utility().UnderscoreVoice) game.Stage->SetVoiceVolume(underscore, 1);
}

void Load(Game& game) {
    if (const Ref<State> bell = game.BonusStates.Find("bell")) bell->OnStateEnd = OnStateEnd;
}

const Module module{"BonusStates/BonusBell", Load};

}  // namespace
}  // namespace rw
