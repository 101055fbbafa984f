// In a tournament the bet message of an independent-reels game counts the reels, which are its cells.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Publisher/TournamentBetMessage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The first matching feature decides: a stage with both Ways and Independent reports its ways.
// Each branch stores its count as text in a stage variable before returning the message key that
// goes with it.
std::string BetMessageTournament(SystemText& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    const auto set = [&game](std::string_view variable, int value) { game.Stage->SetVarValue(variable, std::to_string(value)); };
    if (stage.CheckFeature("Ways")) {
        set("WAYS", stage.GetNumberOfLines());
        return "InGame.PlayingNWaysNoBet";
    }
    if (stage.CheckFeature("Independent")) {
        // Adds up the sizes of the active settings' reel lists, so reels of unequal height count
        // correctly: sizes 3, 4 and 3 give 10.
        int cells = 0;
        for (const auto& reel : ActiveSettings(game).reel) cells += reel.size();
        set("REELS", cells);
        return "InGame.PlayingNReelsNoBet";
    }
    // Reel 1's segment count stands for every reel here: 6 reels with 5 segments on the first give
    // 30.
    if (stage.CheckFeature("GroupPays")) {
        set("SYMBOLS", game.Stage->GetReelCount() * game.Stage->GetSegmentCount(1));
        return "InGame.PlayingSymbolsNoBet";
    }
    set("PAYLINES", stage.GetNumberOfLines());
    return "InGame.PlayingNLinesNoBet";
}

void Load(Game& game) {
    UseTournamentBetMessage(game, BetMessageTournament);
}

const Module module{"Platform/Mobile/Publisher/VRX/SystemText", Load};

}  // namespace
}  // namespace rw
