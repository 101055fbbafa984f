// The award animation's preparation notes whether any prepared cell shows a royal symbol. An act that goes to the win cycle
// without the preparation keeps the note of the act before it.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM144/QIM144.h"

namespace rw {
namespace {

void HandleAnimate(ParseAwards& self, ParseAwards::Awards& awards) {
    RoyalLoopOf(self.game.Utility()).playRoyalLoopSound = false;
    self.Ext<CommonParseAwards>().common_HandleAnimate(self, awards);
}

void PrepMovie(ParseAwards& self, std::optional<std::string_view> movie, int reel, int segment) {
    Game& game = self.game;
    self.Ext<CommonParseAwards>().common_PrepMovie(self, movie, reel, segment);
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (symbol && game.Stage->CheckSymbolAttr(*symbol, "Royal")) RoyalLoopOf(game.Utility()).playRoyalLoopSound = true;
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    CommonParseAwards& common = parse.Ext<CommonParseAwards>();
    common.common_HandleAnimate = parse.HandleAnimate.Get();
    common.common_PrepMovie = parse.PrepMovie.Get();
    parse.HandleAnimate = HandleAnimate;
    parse.PrepMovie = PrepMovie;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
