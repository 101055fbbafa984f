// On the phone the lines message names clusters; the bet message's bet is always in the host's money format, whatever
// format the publisher chose for the other amounts.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "host/Host.h"

namespace rw {
namespace {

void ShowLines(SystemTextUpdate& self) {
    SystemText& text = *self.game.SystemText;
    text.SetMessage("InGame.WinClustertallexNoPayout", SystemText::Left, {});
    text.SetMessage("", SystemText::Center, {});
}

// The platform's message counts ways, symbol positions in a group-pays stage, or lines.
std::string BetMessageDef(Previous<&SystemText::BetMessageDef> previous, SystemText& self) {
    Game& game = self.game;
    const std::string key = previous(self);
    GameStage& stage = *game.Stage;
    stage.SetVarValue("BET", MobileMoney(game, stage.GetBet()));
    return key;
}

void Load(Game& game) {
    SystemText& text = *game.SystemText;
    text.Update->ShowLines = ShowLines;
    text.BetMessageDef.Wrap(BetMessageDef);
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
