// The anticipation of paired reels: bonus symbols are counted reel by reel, and a tall super symbol on a pair makes the next
// pair anticipate, judged by the super-symbol library on the picture with each super symbol's indicator value.
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "families/QIM162/QIM162.h"

namespace rw {
namespace {

// The library judges by groups of reels: each pair is one, and its flag goes to the pair's right-hand reel, whose landing
// starts the next pair's anticipation.
void MarkSuperSymbolAnticipation(IntelliSymbols& self, AnticipationHandler& record) {
    Game& game = self.game;
    const Grid<int>& picture = record.Ext<PairedAnticipation>().BigReelPicture;
    SuperAnticipation& pairs = record.Ext<SuperAnticipation>();
    SuperStart& start = SuperSpinnerOf(game).start();
    const StandardSpinner& spinner = *game.StandardSpinner;
    pairs.ReelPicture.clear();
    pairs.Above.clear();
    start.ReelLookup.clear();
    for (int pair = 1; 2 * pair <= picture.size(); ++pair) {
        start.ReelLookup[pair] = 2 * pair - 1;
        Grid<int>& shown = pairs.ReelPicture.push_back({});
        Grid<int>& above = pairs.Above.push_back({});
        for (const int reel : {2 * pair - 1, 2 * pair}) {
            shown.push_back(picture[reel]);
            List<int>& rows = above.push_back({});
            const int count = game.Utility().VisibleSymbols.Above.ValueOr(reel).size(), stops = game.Stage->GetStopCount(reel);
            for (int k = 1; k <= count; ++k)
                rows.push_back(DisplayValue(game, reel, Modulo(spinner.targetStops[reel] + k - count - 1, stops) + 1));
        }
    }
    self.Ext<SuperIntelliSymbols>().ProcessBySuperSymbol(record);
    List<bool> byReel = List<bool>::Filled(picture.size(), false);
    for (int pair = 1; pair <= pairs.SuperSymbolAnti.size(); ++pair)
        if (pairs.SuperSymbolAnti[pair] && byReel.Has(2 * pair)) byReel[2 * pair] = true;
    pairs.SuperSymbolAnti = std::move(byReel);
}

void ProcessBySymbol(IntelliSymbols& self, AnticipationHandler& record) {
    List<int> counts;
    for (const List<int>& column : record.ReelPicture) counts.push_back(self.NumOfSymOnReel(column, record.Symbol()));
    AnticipateByCounts(self.game, record, counts);
    MarkSuperSymbolAnticipation(self, record);
}

void Load(Game& game) {
    game.IntelliSymbols->ProcessBySymbol = ProcessBySymbol;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
