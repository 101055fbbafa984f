// The way into the fortune game from the base game: the fortune button, where it shows, or the key F.
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "host/Host.h"

namespace rw {
namespace {

bool CheckFortuneSpin(Bet& self) {
    Game& game = self.game;
    if (game.StageName() != "Main") return false;
    const auto& buttons = FernwickUIOf(game).Buttons;
    const auto button = buttons.find("fortuneSpinButton");
    if (button == buttons.end() || !button->second->Visible) return false;
    const Area area = FernwickArea(game, "fortuneSpinButton");
    if (!game.ButtonPressed(&area) && !game.Input->GetBufferedKey(KEY_F)) return false;
    game.Print("Start fortune spin");
    if (game.host.metaGame) game.host.metaGame->SetBetCharmedChoice(0);
    return true;
}

void Load(Game& game) {
    game.Bet->Ext<FernwickBet>().CheckFortuneSpin = CheckFortuneSpin;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/Library/Bet", Load};

}  // namespace
}  // namespace rw
