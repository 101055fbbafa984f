// The end of the main stage's explosion stops every voice that plays but the underscore's, then ends as the pack does.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "games/QIM130/QIM130.h"

namespace rw::QIM130 {
namespace {

void OnStateEnd(Explode& self, State* next) {
    Game& game = self.game;
    const Voice underscore = game.Utility().UnderscoreVoice;
    for (const Voice voice : game.Stage->PlayingVoices())
        if (voice != underscore) game.Stage->StopVoice(voice);
    self.Ext<EarlierExplodeEnd>().game_OnStateEnd(self, next);
}

void Load(Game& game) {
    Explode& explode = *Ref<Explode>(game.MainStates.Slot<Explode>("explode"));
    explode.Ext<EarlierExplodeEnd>().game_OnStateEnd = explode.OnStateEnd.Get();
    explode.OnStateEnd = OnStateEnd;
}

const Module module{"MainStates/MainExplode", Load};

}  // namespace
}  // namespace rw::QIM130
