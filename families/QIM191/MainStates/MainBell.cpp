// The bell animates every bonus symbol in the window with the one smart movie, which starts again when it ends.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"
#include "common/StageUtility.h"
#include "families/QIM191/QIM191.h"

namespace rw::QIM191 {
namespace {

constexpr std::string_view Smart = "BO1Smart";

Ref<State> SmartBonusSymbols(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    if (game.StageName() == "Main") {
        const int layer = game.Layer("SymbolAnimation") + 1;
        const VisibleSymbolGrid& symbols = game.Utility().VisibleSymbols;
        for (int reel = 1; reel <= symbols.size(); ++reel)
            for (int segment = 1; segment <= symbols[reel].size(); ++segment)
                if (game.Stage->CheckSymbolAttr(symbols[reel][segment], "Bonus"))
                    game.Symbol->Animate(reel, segment, Smart, false, layer, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        if (game.Stage->MovieIsDone(Smart)) game.Stage->RewindMovie(Smart);
    }
    return previous(self);
}

void Load(Game& game) {
    game.MainStates.bell->exec.Wrap(SmartBonusSymbols);
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw::QIM191
