// A move to the highest bet level replays the Vorpel movie from its start with its sound, unless the sound still plays. The
// first change of level after start-up is the host's opening one, and plays nothing.
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "games/QIM139/QIM139.h"

namespace rw {
namespace {

constexpr std::string_view Vorpel = "GristvaleVorpel";
constexpr int HighestLevel = 1;

void ReplayVorpel(Previous<&StageUtility::OnBetLevelChange> previous, StageUtility& self, std::optional<int> level) {
    previous(self, level);
    Game& game = self.game;
    bool& startUp = game.MainUtility->Ext<VorpelStartUp>().startUp;
    if (level != HighestLevel || startUp) {
        startUp = false;
        return;
    }
    GameStage& stage = *game.Stage;
    if (stage.IsSoundPlaying(Vorpel)) return;
    VorpelMovie& movie = game.Platform->UI->Ext<VorpelMovie>();
    if (movie.VorpelPaused) {
        stage.TogglePause(Vorpel);
        movie.VorpelPaused = false;
    }
    stage.RewindMovie(Vorpel);
    stage.PlaySound(Vorpel);
}

void Load(Game& game) {
    game.MainUtility->Ext<VorpelStartUp>().startUp = true;
    game.MainUtility->OnBetLevelChange.Wrap(ReplayVorpel);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
