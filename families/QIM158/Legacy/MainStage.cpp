// The main stage's bet and symbol members, in place of the forwarders to the host: symbol names carry their colour's
// stake, and a bet change tells the progressives.
#include "common/Game.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/Library/Stage.h"
#include "families/QIM158/QIM158.h"
#include "host/Evaluator.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {
namespace {

host::MetaGame& Service(Game& game) {
    return Require(game.host.metaGame, "the host's meta-game service");
}

// Every asset looked up by symbol name exists once per stake of the symbol's colour.
std::string StakedSymbolName(GameStage& self, int symbol) {
    Game& game = self.game;
    std::string name = Require(game.host.evaluator, "the host's evaluator").GetSymbolName("Main", symbol);
    if (const int color = GetColor(game, symbol); color > 0) name += std::to_string(ColorBetOf(game).Color(color).value);
    return name;
}

void SetBaseBet(GameStage& self, const Money& bet) {
    Game& game = self.game;
    if (game.PROGRESSIVE_ENABLED) game.ProgressiveHelper->HandleBetChange(bet.Scaled(self.GetBetMultiplier()));
    Service(game).SetBaseBet(bet);
}

void SetBetMultiplier(GameStage& self, int option) {
    Game& game = self.game;
    Service(game).SetBetMultiplier(option);
    if (game.PROGRESSIVE_ENABLED) game.ProgressiveHelper->HandleBetChange(self.GetBet());
}

void SetActivePaylines(GameStage& self, int lines) {
    Service(self.game).SetActivePaylines(lines);
}

void Load(Game& game) {
    GameStage& main = *game.MainStage;
    main.GetSymbolName = StakedSymbolName;
    main.SetBaseBet = SetBaseBet;
    main.SetBetMultiplier = SetBetMultiplier;
    main.Ext<ColorBetStage>().SetActivePaylines = SetActivePaylines;
}

const Module module{"Legacy/MainStage", Load};

}  // namespace
}  // namespace rw
