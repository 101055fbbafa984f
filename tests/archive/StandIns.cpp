// The older generation's drawing of the symbols and its act's finish come with their own modules;
// until each has one, the test layer "tests/archive-flow" stands in for it, and gives a member only where the older
// generation's module of the path has not. The stand-ins do what the transitions and the bonus states ask of them and no more.
#include "common/Game.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"

namespace rw::test {
namespace {

void DrawSymbolsStandIn(Game& game) {
    if (game.MainUtility->DrawSymbols) return;
    game.MainUtility->DrawSymbols = game.Make<DrawSymbols>();
    game.MainUtility->DrawSymbols->exec = [](DrawSymbols& self, std::optional<double>) { self.game.Print("DrawSymbols"); };
}

void FinishActStandIn(Game& game) {
    if (game.MainUtility->finishAct) return;
    game.MainUtility->finishAct = game.Make<FinishAct>();
    game.MainUtility->finishAct->exec = [](FinishAct&, bool) { return std::string("idle"); };
}

const Module modules[] = {
    {"tests/archive-flow", "MainUtility/MainDrawSymbols", DrawSymbolsStandIn},
    {"tests/archive-flow", "MainUtility/MainFinishAct", FinishActStandIn},
};

}  // namespace
}  // namespace rw::test
