// The award parse turns each winning cell to the screen's order first, so that the marks, movies and win boxes after it
// find the cells where they show.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "games/QIM084/QIM084.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM084.parseAwards";

// Cells count from 0.
void FlipWinningSegments(ParseAwards& self, ParseAwards::Awards& awards) {
    GameStage& stage = *self.game.Stage;
    for (host::Award& award : awards)
        for (host::Cell& cell : award.involved) cell.segment = stage.GetSegmentCount(cell.reel + 1) - cell.segment - 1;
}

std::string ParseAwardsBody(ParseAwards& self) {
    Game& game = self.game;
    ParseAwards::Awards& awards = game.CurrentAct().awards;
    if (!awards.empty() && ReelOneTumblesUp(game)) self.Ext<UpwardAwards>().FlipWinningSegments(awards);
    return self.Parent(Id).CallFor(self);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.parseAwards = extendWithId(main.parseAwards, Id);
    main.parseAwards->exec = ParseAwardsBody;
    main.parseAwards->Ext<UpwardAwards>().FlipWinningSegments = FlipWinningSegments;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
