// The bell sounds the bonus symbol on its way to the animations, and dims the reels with a sprite of its own.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void SoundTheBonusSymbol(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    if (next && next->Name == "animate") game.Stage->PlaySound(game.Stage->GetSymbolName(game.Stage->GetBonusSymbol()), std::nullopt);
}

// The bonus cells stay the still "B1" on the dim's own layer, never their loop movies.
void DrawDim(Bell& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const int layer = game.Layer("SymbolAnimation");
    game.Slot->DrawSprite("ReelAreaDim", 0, 0, layer, self.GetDimColor(game.Now() - utility.timer), nullptr, 1, 1, {});
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment)
            if (self.SymbolShouldNotDim(reel, segment)) game.Symbol->Draw(reel, segment, "B1", layer, std::nullopt);
}

void Load(Game& game) {
    Bell& bell = *game.MainStates.bell;
    bell.OnStateEnd.Wrap(SoundTheBonusSymbol);
    bell.DrawDim = DrawDim;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
