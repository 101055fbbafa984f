// The touch builds' messages of the sixteen reels, by the host's string keys.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

// Bound by the publisher outside tournaments: the family leaves BetMessage as the platform bound it.
std::string BetMessageDef(SystemText& self) {
    Game& game = self.game;
    SetReelsBetVariables(self, "16");
    return game.MetaGame->Tournament.IsEnabled ? "InGame.PlayingNReelsNoBet" : "InGame.PlayingReels";
}

void FGCounter(SystemTextUpdate& self) {
    Game& game = self.game;
    const std::string played = std::to_string(game.Stage->spinsPlayed());
    game.Stage->SetVarValue("REMAINING_GAMES", played);
    game.Stage->SetVarValue("FREEGAME", played);
    game.SystemText->SetMessage("InGame.FreeGamesNumber", SystemText::Left, std::nullopt);
}

// A win of the reels is a cluster win, whatever its awards.
void ShowLines(SystemTextUpdate& self) {
    self.game.SystemText->SetMessage("InGame.WinClustertallexNoPayout", SystemText::Left, std::nullopt);
}

void Load(Game& game) {
    SystemText& text = *game.SystemText;
    text.BetMessageDef = BetMessageDef;
    text.Update->FGCounter = FGCounter;
    text.Update->ShowLines = ShowLines;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
