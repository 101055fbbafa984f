// The reel library draws a value symbol with its reel's art and, as it falls in, with its reel's amount once that has
// passed the top of the window. A value symbol cut at the window's edge that is oversized is cut as an oversized one.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM164/QIM164.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

// Without a reel (a name asked for the symbol alone) the rule cannot say which art: the symbol's own name.
std::string SpriteAtPosition(Reel& self, int symbol, std::optional<int> reel, std::optional<int>) {
    Game& game = self.game;
    return reel ? ValueSymbolName(game, symbol, *reel) : game.Stage->GetSymbolName(symbol);
}

// The tumbler's distance of the segment's falling symbol, against the reel's direction.
double FallDistance(Game& game, int reel, int segment, bool& down) {
    TumblerState& tumbler = game.Ext<TumblerState>();
    down = true;
    if (!tumbler.reels.Has(reel)) return 0;
    TumbleReel& record = tumbler.Reel(reel);
    down = record.direction == "Down";
    return record.symbols.Has(segment) ? record.symbols[segment].howFarAwayItIsNow : 0;
}

DrawnSymbol DrawFallingAmount(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                              double symbolOffset, bool noClip) {
    DrawnSymbol drawn = previous(self, symbol, reel, segment, x, y, symbolOffset, noClip);
    Game& game = self.game;
    if (!IsValueSymbol(game, symbol)) return drawn;
    Settings& settings = *game.Settings2;
    if (!settings.reel.Has(reel) || !settings.reel[reel].Has(segment)) return drawn;
    const CellPoint& cell = settings.Cell(reel, segment);
    const Point& offset = settings.Ext<ValueSettings>().WysiwygOffset;
    bool down = true;
    const double distance = FallDistance(game, reel, segment, down);
    const double at = cell.y + offset.y + (down ? -distance : distance);
    if (at > settings.reelStripStart.y) DrawAmount(game, reel, cell.x + offset.x, at);
    return drawn;
}

SourceCut CutOversized(Previous<&Reel::GetSourceRect> previous, Reel& self, double x, double y, int reel, int segment, bool oversized,
                       Point offset, int topSegment, double symbolOffset) {
    SourceCut cut = previous(self, x, y, reel, segment, oversized, offset, topSegment, symbolOffset);
    if (!cut.source || oversized) return cut;
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (symbol && game.Stage->CheckSymbolAttr(*symbol, "Oversized"))
        return previous(self, x, y, reel, segment, true, offset, topSegment, symbolOffset);
    return cut;
}

// Every configuration of the drawer, a layout reload's included, keeps the falling amounts.
void WithFallingAmounts(Previous<&Reel::Configure> previous, Reel& self) {
    previous(self);
    self.DrawSymbol.Wrap(DrawFallingAmount);
    self.configuredDrawSymbol = self.DrawSymbol;
}

void Load(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    ValueSymbolArt& art = game.Ext<ValueSymbolArt>();
    art.wysiwygName = scenes.GetSceneString("SYMBOL", "WYSIWYG");
    art.wildName = scenes.GetSceneString("SYMBOL", "SYMBOLDRAW");
    Reel& reel = *game.Reel;
    reel.GetSymbolSpriteAtPosition = SpriteAtPosition;
    reel.GetSourceRect.Wrap(CutOversized);
    reel.Configure.Wrap(WithFallingAmounts);
    // The art depends on the reel: every symbol drawn is named where it is.
    reel.NamesByPosition = true;
    reel.Configure();
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
