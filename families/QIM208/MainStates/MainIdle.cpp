// After enough losing spins in a row, a player who idles long enough hears an encouragement, once per run of losses.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Idle.h"
#include "families/QIM208/QIM208.h"
#include "host/Scenes.h"

namespace rw::QIM208 {
namespace {

constexpr std::string_view Id = "QIM208.idle";

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Encouragement& encouragement = self.Ext<Encouragement>();
    encouragement.encouragementTimer = self.game.Now();
    encouragement.encouraged = false;
}

Ref<State> Encourage(Previous<&State::exec> previous, State& self) {
    const Ref<State> next = previous(self);
    Game& game = self.game;
    RowTables& rows = RowsOf(game);
    Encouragement& encouragement = self.Ext<Encouragement>();
    const bool waited = game.Now() - encouragement.encouragementTimer > encouragement.encouragementWaitTime;
    // Once a stay at most: a threshold of 0 (or none) would otherwise sound every frame.
    if (!encouragement.encouraged && rows.lossCounter >= game.LYT.Int("SOUND.ENCOURAGEMENT_THRESHOLD", 0) && waited) {
        game.Stage->PlaySound("Encouragement");
        rows.lossCounter = 0;
        encouragement.encouraged = true;
    }
    return next;
}

void Load(Game& game) {
    game.MainStates.idle = extendWithId(game.MainStates.idle, Id);
    State& idle = *game.MainStates.idle;
    idle.Ext<Encouragement>().encouragementWaitTime = LayoutScenes(game).GetSceneFloat("SOUND", "ENCOURAGEMENT_WAIT_TIME");
    idle.OnStateStart.Wrap(OnStateStart);
    idle.exec.Wrap(Encourage);
}

const Module module{"MainStates/MainIdle", Load};

}  // namespace
}  // namespace rw::QIM208
