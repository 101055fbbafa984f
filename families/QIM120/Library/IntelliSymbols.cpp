// After the common processing, the reels whose final picture shows a respin symbol, for the landing sound.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Symbol.h"
#include "families/QIM120/QIM120.h"

namespace rw {
namespace {

void MarkRespinReels(Previous<&IntelliSymbols::ProcessBySymbol> previous, IntelliSymbols& self, AnticipationHandler& record) {
    previous(self, record);
    Game& game = self.game;
    const Grid<CellPoint>& cells = ActiveSettings(game).reel;
    // A reference into the record itself, so the marks set below are what the reel landing
    // callback later reads to decide on its sound.
    List<bool>& respinAnti = record.Ext<RespinAnticipation>().RespinAnti;
    // Starting again from all false drops the marks of the picture before. With five reels and
    // respin symbols on 2 and 4, the list ends as false, true, false, true, false; a second symbol
    // on a reel changes nothing.
    respinAnti = List<bool>::Filled(cells.size(), false);
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment)
            if (const int* const symbol = FindCell(record.ReelPicture, reel, segment);
                symbol && game.Symbol->Attr(*symbol, RespinAttribute))
                respinAnti[reel] = true;
}

void Load(Game& game) {
    game.IntelliSymbols->ProcessBySymbol.Wrap(MarkRespinReels);
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
