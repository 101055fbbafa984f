// The celebration is the layout's movie wherever the layout names one, an empty name included, else the framework's,
// whatever an earlier layer chose.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void Load(Game& game) {
    const std::optional<std::string_view> movie = game.LYT.FindText("WINCYCLE.CELEBRATION_MOVIE");
    game.MainStates.winCycle->CelebrationMovie = movie ? std::string(*movie) : "MobileCelebration";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
