// Each win cycle starts the win frame's eight pieces from their first frame, for whatever draws them; the bonus copy
// follows.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

constexpr std::array<std::string_view, 8> FramePieces{"BottomRightCorner", "TopRightCorner", "BottomLeftCorner", "TopLeftCorner",
                                                      "TopFrame",          "BottomFrame",    "LeftFrame",        "RightFrame"};

void RewindFrame(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    for (const std::string_view piece : FramePieces) self.game.Slot->RewindMovie(piece);
}

void Load(Game& game) {
    game.MainStates.winCycle->OnStateStart.Wrap(RewindFrame);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
