// The reels while they spin: oversized symbols on their own animation layer, cut at the lower edge of the last cell; the
// anticipation zoom one layer above the symbol's; a stopped reel draws its cells alone, a spinning one its neighbours first;
// every sprite on the current stage, the progressive symbol's like any other's; and the landing movies of bonus symbols named by the
// family. The drawer is chosen once, at load: a layout refresh keeps it.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/SpritePlacement.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

bool Anticipated(Reel& self, int reel) {
    return self.game.LYT.IsSet("SPINNER.ANTICIPATION.FADE_IN_TEXTURE.FADE_IN_TEXTURE") && self.IsAnticipated(reel);
}

void Draw(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    if (record.isDisabled) return;
    const int reel = record.reelIndex;
    if (record.state == "Done") {
        for (int s = 1; s <= visible.size(); ++s) self.DrawSymbol(visible[s], reel, s, 0, 0, 0);
        return;
    }
    const double y = self.CalculateOffset(record);
    if (Anticipated(self, reel)) self.DrawAnticipationFade(reel);
    const auto [top, bottom] = self.GetTopAndBottomSegment(visible);
    for (const int symbol : above) self.DrawSymbol(symbol, reel, top, 0, y, -1);
    for (const int symbol : below) self.DrawSymbol(symbol, reel, bottom, 0, y, 1);
    for (int s = 1; s <= visible.size(); ++s) self.DrawSymbol(visible[s], reel, s, 0, y, 0);
}

// On the oversized animation layer; whole while the reel stands, bucks or lands the symbol in its last cell.
OversizedPlacement PlaceOversized(Reel& self, const SpinRecord& record, int reel, int segment, double symbolOffset) {
    Game& game = self.game;
    const bool standing = record.state == "BuckUp" || record.state == "BuckDown" || record.state == "Done";
    const bool landing = record.advances == record.currentAdvanceCount && segment == game.Stage->GetSegmentCount(reel);
    return {game.Layer("OversizedSymbolAnimation"), symbolOffset == 0 && (standing || landing)};
}

Surface& StageSurface(Reel& self) {
    return *self.game.Stage;
}

// The older drawer places a sprite by its offset in the settings, else by its layout sprite size's, cut there as an
// oversized one.
OldSymbolPlacement OffsetOrSpriteSize(Reel& self, std::string_view sprite) {
    return OffsetOrSpritePlacement(self.game, sprite);
}

// Every "Bonus" cell of the reel plays its intro, named for the reel, then its loop; the spin waits for the last one's intro
// where the layout says so.
bool DrawSmartAnimation(SmartAnimation& self, SpinRecord& record, const Column& visible, bool) {
    Game& game = self.game;
    const Tree& smart = game.LYT.Find("SPINNER.ANTICIPATION.SMART_MOVIE");
    if (!smart.IsTable()) return false;
    bool playing = false, any = false;
    for (int s = 1; s <= visible.size(); ++s) {
        const int symbol = visible[s];
        if (!game.Symbol->Attr(symbol, "Bonus")) continue;
        const std::string name = game.Stage->GetSymbolName(symbol);
        any = true;
        playing = self.Draw(Cat(name, smart.Text("INTRO", ""), record.reelIndex), Cat(name, smart.Text("LOOP", "")), record.reelIndex, s, 0,
                            self.GetYOffset(record, s));
    }
    return any && playing && smart.IsSet("WAIT_FOR_ANIMATIONS");
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.RoundSourceTop = false;
    reel.ProgressiveApart = false;
    reel.BridgeScalesSymbols = true;
    reel.OversizedCutAtLastCell = true;
    reel.ZoomAboveChosenLayer = true;
    reel.OffsetOversizedOnOwnStatic = true;
    reel.Draw = Draw;
    reel.PlaceOversized = PlaceOversized;
    reel.GetSymbolSurface = StageSurface;
    reel.GetOldSymbolPlacement = OffsetOrSpriteSize;
    reel.DrawSmartAnimation->exec = DrawSmartAnimation;
    reel.Configure();
    reel.configuredDrawSymbol = {};
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw::QIM199
