// The activator and the unactivated scatters it makes pay are framed in red.
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "features/ACTIVATEDSCATTERTALLEX/ActivatedScatterTallex.h"

namespace rw {
namespace {

// Only the colour changes: a symbol with either configured attribute gets red in place of the
// caller's tint, and the previous handler still draws the box. A call without a symbol draws no
// box at all, as it returns before that handler.
void RedForActivatedScatters(Previous<&WinCycle::DrawWinBox> previous, WinCycle& self, std::optional<int> symbol, int reel, int segment,
                             const host::Tint& color, bool split, bool triple) {
    if (!symbol) return;
    Game& game = self.game;
    const Tree& config = ActivatedScatterTallexConfig(game);
    GameStage& stage = *game.Stage;
    const bool activated = stage.CheckSymbolAttr(*symbol, config.Text("ACTIVATOR_ATTR", "")) ||
                           stage.CheckSymbolAttr(*symbol, config.Text("UNACTIVATED_ATTR", ""));
    previous(self, symbol, reel, segment, activated ? host::Tint(Surface::GenerateColor(1, 1, 0, 0)) : color, split, triple);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.DrawWinBox.Wrap(RedForActivatedScatters);
    // The indicator takes the box handler after the wrap, so it follows the red rule too; taken
    // before it, the indicator would keep the caller's colours.
    winCycle.DrawWinIndicator = winCycle.DrawWinBox.Get();
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
