// The last reel is marked when its stop picture holds a feature symbol, the symbol that follows the bonus symbol.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "families/QIM083/QIM083.h"

namespace rw {
namespace {

void MarkFeatureOnLastReel(Previous<&IntelliSymbols::ProcessBySymbol> previous, IntelliSymbols& self, AnticipationHandler& record) {
    previous(self, record);
    std::map<int, bool>& marked = record.Ext<FeatureLanding>().featureSymbol;
    marked.clear();
    // The reels that the layout's SYMBOL_BY_REEL lists: the last of them is the last reel.
    const int last = record.symbolByReel.size();
    const List<int>* const picture = record.ReelPicture.Find(last);
    if (picture && self.NumOfSymOnReel(*picture, record.Symbol() + 1) > 0) marked[last] = true;
}

void Load(Game& game) {
    game.IntelliSymbols->ProcessBySymbol.Wrap(MarkFeatureOnLastReel);
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
