// The pre-show leaves the transformed reels' lower segments hidden, and ducks the music on the stage itself, so that a
// fade that the music player has pending goes on.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/PreShow.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

double DuckingLevel(Game& game, const ParseAwards& parser) {
    const std::string_view stage = game.InBonus() ? "BONUS" : "BASE";
    return game.LYT.Number(Cat("SOUND.UNDERSCORE_DUCKING_", stage, "_PRESHOW", parser.stackSound ? "_STACK" : ""));
}

void OnStateStart(PreShow& self, State*) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    self.StartTime = game.Now();
    game.Slot->RewindMovie("PAYLINE_PARTICLE");
    game.Stage->SetPaylineDepth(game.Layer("WinBox"));
    const ParseAwards* const parser = utility.parseAwards.get();
    if (utility.UnderscoreVoice && parser && !parser->winSound.empty()) {
        const double level = DuckingLevel(game, *parser);
        game.Print("enter preshow: {}", level);
        game.Stage->SetVoiceVolume(utility.UnderscoreVoice, level);
    }
    self.GenerateAwardBuckets();
}

void Load(Game& game) {
    game.MainStates.preShow->OnStateStart = OnStateStart;
}

const Module module{"MainStates/MainPreshow", Load};

}  // namespace
}  // namespace rw
