// The bell animates every bonus symbol in the window with the one smart movie, clipped to the window as the reels' own
// animations are, a layer above them; the movie starts again when it ends.
#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Bell.h"
#include "common/StageUtility.h"
#include "families/QIM191/QIM191.h"

namespace rw::QIM191 {
namespace {

constexpr std::string_view Smart = "BO1Smart";

Ref<State> SmartBonusSymbols(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    if (game.StageName() == "Main") {
        // The reels' animation layer, raised by one for these frames only.
        const int layer = game.Layer("SymbolAnimation");
        game.LYT.Set("LAYERS.SymbolAnimation", layer + 1);
        const VisibleSymbolGrid& symbols = game.Utility().VisibleSymbols;
        for (int reel = 1; reel <= symbols.size(); ++reel)
            for (int segment = 1; segment <= symbols[reel].size(); ++segment)
                if (game.Stage->CheckSymbolAttr(symbols[reel][segment], "Bonus")) game.Reel->AnimateSymbol(reel, segment, Smart, 0, 0);
        game.LYT.Set("LAYERS.SymbolAnimation", layer);
        Surface& surface = game.Reel->GetSymbolSurface();
        if (surface.MovieIsDone(Smart)) surface.RewindMovie(Smart);
    }
    return previous(self);
}

void Load(Game& game) {
    game.MainStates.bell->exec.Wrap(SmartBonusSymbols);
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw::QIM191
