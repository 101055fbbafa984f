// The real-money edition celebrates with a sound alone: no celebration movie is drawn or rewound.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"

namespace rw {
namespace {

// A name that no movie has.
constexpr std::string_view NoMovie = "QIM047.NoCelebrationMovie";

// Unless the celebration keeps to the music's beat, which plays it there.
void DoCelebration(WinCycle& self) {
    Game& game = self.game;
    const bool onBeat =
        game.LYT.IsSet("SOUND.BEAT_MAPPING_CELEBRATION") && game.Stage->GetSoundDuration(game.RollupPlayer->UnderscoreName) != 0;
    if (!onBeat) game.Slot->PlaySoundOnce("Celebration");
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.CelebrationMovie = NoMovie;
    winCycle.DoCelebration = DoCelebration;
}

const Module module{"Platform/Mobile/Publisher/RAZ/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
