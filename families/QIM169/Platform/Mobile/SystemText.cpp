// On the phone the bet message counts the fifteen reels, and a winning act names its group pays on the left.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string BetMessageDef(SystemText& self) {
    Game& game = self.game;
    SetReelsBetVariables(self, "15");
    const bool tournament = game.MetaGame && game.MetaGame->Tournament.IsEnabled;
    return tournament ? "InGame.PlayingNReelsNoBet" : "InGame.PlayingReels";
}

void ShowLines(SystemTextUpdate& self) {
    Game& game = self.game;
    SystemText& text = *game.SystemText;
    if (game.CurrentAct().win > Money()) text.SetMessage("InGame.WinClustertallexNoPayout", SystemText::Left, std::nullopt);
    text.SetMessage("", SystemText::Center, std::nullopt);
}

void Load(Game& game) {
    SystemText& text = *game.SystemText;
    text.BetMessageDef = BetMessageDef;
    text.BetMessage = BetMessageDef;
    text.Update->ShowLines = ShowLines;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
