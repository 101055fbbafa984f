// Every spin starts the sixteen cells' landing movies from their first frame.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM055/QIM055.h"

namespace rw {
namespace {

// By the grid's own numbering, column by column, whatever the spinner's.
void RewindSmartMovies(Game& game, const EventArgs&) {
    GameStage& stage = *game.Stage;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel) {
        const int segments = stage.GetSegmentCount(reel);
        for (int segment = 1; segment <= segments; ++segment)
            for (const std::string_view movie : {"FGSmartIntro", "FGSmartLoop"}) {
                const std::string name = Cat(movie, segment + segments * (reel - 1));
                if (!stage.MovieExists(name)) continue;
                game.Print("Resetting {}", name);
                stage.RewindMovie(name);
            }
    }
}

void Load(Game& game) {
    QIM055Spin& spin = game.MainStates.Slot<Spin>("spin")->Ext<QIM055Spin>();
    spin.RewindSmartMovies = RewindSmartMovies;
    game.Event->Register("SpinStateStarted", spin.RewindSmartMovies);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
