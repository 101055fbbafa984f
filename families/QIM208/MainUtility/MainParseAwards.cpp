// Every winning act is presented by the animate state. A progressive act plays no award sound at its start: the
// progressive cell's intro sound comes with its delayed movie.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM208/QIM208.h"

namespace rw::QIM208 {
namespace {

std::string AlwaysAnimate(ParseAwards&, ParseAwards::Awards&) {
    return "animate";
}

void AudioControl(Previous<&ParseAwards::AudioControl> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    const int progressive = RowsOf(game).progressiveSymbol;
    if (!awards.empty() && awards.front().type == progressive) {
        game.Utility().highestWin = progressive;
        return;
    }
    previous(self, awards);
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.DetermineNextState = AlwaysAnimate;
    parse.AudioControl.Wrap(AudioControl);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw::QIM208
