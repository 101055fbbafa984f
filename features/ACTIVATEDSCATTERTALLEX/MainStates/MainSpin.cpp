// Once the reels stop, the activator on the screen joins every award of unactivated scatters, which it makes pay.
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "features/ACTIVATEDSCATTERTALLEX/ActivatedScatterTallex.h"

namespace rw {
namespace {

// The last activator on the screen: reels in order, rows in order. Cells from 0, as awards count them.
std::optional<host::Cell> LastActivator(Game& game, std::string_view activator) {
    std::optional<host::Cell> last;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment)
            if (game.Stage->CheckSymbolAttr(visible[reel][segment], activator)) last = host::Cell{reel - 1, segment - 1};
    return last;
}

// An award that already has the activator keeps one: the state may decide twice for one act.
void CheckForActivatedScatterWin(Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    const Tree& config = ActivatedScatterTallexConfig(game);
    const std::optional<host::Cell> activator = LastActivator(game, config.Text("ACTIVATOR_ATTR", ""));
    if (!activator) return;
    const std::string_view unactivated = config.Text("UNACTIVATED_ATTR", "");
    for (host::Award& award : awards) {
        if (award.type < 0 || !game.Stage->CheckSymbolAttr(*award.type, unactivated)) continue;
        if (std::find(award.involved.begin(), award.involved.end(), *activator) == award.involved.end())
            award.involved.push_back(*activator);
    }
}

std::string JoinActivatorFirst(Previous<&Spin::DetermineNextState> previous, Spin& self) {
    List<host::Award>& awards = self.game.CurrentAct().awards;
    if (!awards.empty()) self.Ext<ActivatedScatterTallexSpin>().CheckForActivatedScatterWin(awards);
    return previous(self);
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.Ext<ActivatedScatterTallexSpin>().CheckForActivatedScatterWin = CheckForActivatedScatterWin;
    spin.DetermineNextState.Wrap(JoinActivatorFirst);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
