// An unactivated-scatter win sounds as the activator's.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "features/ACTIVATEDSCATTERTALLEX/ActivatedScatterTallex.h"
#include "host/Host.h"

namespace rw {
namespace {

// Swaps the symbol, not the sound: the previous handler is asked again with the first symbol that
// the evaluator lists for the activator attribute in the current stage. Other symbols pass
// straight through, so the host's evaluator is required only for an unactivated scatter.
std::string ActivatorSound(Previous<&ParseAwards::GetWinSoundForSymbolType> previous, ParseAwards& self, int symbol) {
    Game& game = self.game;
    const Tree& config = ActivatedScatterTallexConfig(game);
    if (!game.Stage->CheckSymbolAttr(symbol, config.Text("UNACTIVATED_ATTR", ""))) return previous(self, symbol);
    host::Evaluator& evaluator = Require(game.host.evaluator, "the host's evaluator");
    return previous(self, evaluator.GetSymbolAtAttributeIndex(game.StageName(), config.Text("ACTIVATOR_ATTR", ""), 0));
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinSoundForSymbolType.Wrap(ActivatorSound);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
