// The host names an award's cells by independent reel where it marks the list; everything after parsing works in display
// cells, so the marked lists are turned into them once, for both stages.
#include "common/MainUtility/MainParseAwards.h"

#include "common/StageUtility.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

void ConvertInvolvedReelSeg(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    if (!IsIndependentStage(game)) return;
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    for (host::Award& award : awards) {
        IndependentAward* const mark = award.FindExt<IndependentAward>();
        if (!mark || !mark->ChangeToDisp) continue;
        for (host::Cell& cell : award.involved) {
            const DisplayCell shown = spinner.GetDispReelAndSegment(cell.reel + 1, cell.segment + 1);
            cell = {shown.reel - 1, shown.segment - 1};
        }
        // The list now names display cells: a second parse of the act must leave it.
        mark->ChangeToDisp = false;
    }
}

void Load(Game& game) {
    game.MainUtility->parseAwards->ConvertInvolvedReelSeg = ConvertInvolvedReelSeg;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
