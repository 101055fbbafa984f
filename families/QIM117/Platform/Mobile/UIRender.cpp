// Bets read as multipliers, and the free games show the games left.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

void DrawGamesLeft(PlatformUI& self) {
    Game& game = self.game;
    if (!game.InBonus()) return;
    const int left = game.BonusUtility->totalFreeSpinsMeter - GamesPlayed(game);
    game.Stage->DrawString("FGFont", std::to_string(left), 1, 1, 3, Align::Center, std::nullopt, 1, 1, {});
}

// The games-played figure of the counter is this bonus's, whatever the host's count.
void Customize(Previous<&PlatformUI::Customize> previous, PlatformUI& self) {
    previous(self);
    Game& game = self.game;
    if (game.InBonus()) game.Stage->SetVarValue("REMAINING_GAMES", std::to_string(GamesPlayed(game)));
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.Ext<MobileUI>().BetOptionFormatter = MultiplierOption;
    ui.DrawCustomizedUI = DrawGamesLeft;
    ui.Customize.Wrap(Customize);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
