// The rows are not paylines: the bet change never draws lines.
#include "common/Game.h"
#include "common/MainStates/PaylineSelect.h"

namespace rw::QIM208 {
namespace {

void NoPaylines(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    self.As<PaylineSelect>().shouldDraw = false;
}

void Load(Game& game) {
    game.MainStates.paylineSelect->OnStateStart.Wrap(NoPaylines);
}

const Module module{"MainStates/MainPaylineSelect", Load};

}  // namespace
}  // namespace rw::QIM208
