// The family's leaner reel library. The end of a spline state lands a reel (its landing event and sounds) before the last
// shift of its symbols, and decides the next reel's anticipation once the bounce-down has ended. A reel symbol is drawn from
// a record made at the first draw of its index, with the activator's art on reel 4 and no per-symbol offsets, oversize or
// zoom. The landing animation also plays for the feature symbol, and loops the activator art's loop on reel 4.
#include "common/Library/Reel.h"

#include <algorithm>
#include <map>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM200/QIM200.h"

namespace rw {

std::string ActivatorSprite(Game& game, int symbol, int reel) {
    if (reel == ActivatorReel && game.Stage->CheckSymbolAttr(symbol, "Activator")) return std::string(ActivatorArt);
    return game.Stage->GetSymbolName(symbol);
}

namespace {

// The basic type of the feature symbol, whose landing animates as the bonus symbol's does.
constexpr int FeatureSymbol = 11;

// The draw record of each symbol index, made at its first draw and kept for the game.
struct SymbolRecords {
    std::map<int, SymbolDrawInfo> symbolIndexInfo;
};

void Raise(Game& game, std::string_view event, const SpinRecord& record) {
    game.Event->Trigger(event, record.reelIndex);
}

// The end of a state's spline. The landing comes before the shift that brings in the target symbol.
void EndState(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    Game& game = self.game;
    if (record.state == "Advance") {
        ++record.advances;
        bool landed = false;
        if (record.advances > record.currentAdvanceCount - 1) {
            if (record.dontStop) {
                ++record.advances;
            } else {
                record.state = "BounceDown";
                Raise(game, "ReelSpinnerBounceDown", record);
                if (record.OnReelLand) record.OnReelLand();
                landed = true;
            }
        }
        self.ShiftSymbolMatrix(record, visible, above, below);
        // The landing settled the rows before this last shift: they are settled again on the picture it leaves.
        if (landed) game.StandardSpinner->SettleTrailingRows(record);
    } else if (record.state == "BuckUp") {
        record.state = "BuckDown";
        Raise(game, "ReelSpinnerBuckDown", record);
    } else if (record.state == "BuckDown") {
        record.state = "Advance";
        Raise(game, "ReelSpinnerAdvance", record);
    } else if (record.state == "BounceDown") {
        record.state = "BounceUp";
        Raise(game, "ReelSpinnerBounceUp", record);
        if (record.OnSpinDone) record.OnSpinDone();
    } else if (record.state == "BounceUp") {
        record.state = "Done";
        Raise(game, "ReelSpinnerDone", record);
    }
}

SymbolDrawInfo& RecordOf(Game& game, int symbol) {
    std::map<int, SymbolDrawInfo>& records = game.Ext<SymbolRecords>().symbolIndexInfo;
    if (const auto found = records.find(symbol); found != records.end()) return found->second;
    const Settings& settings = *game.Settings2;
    return records[symbol] = {.height = settings.symbolHeight,
                              .scalex = settings.horizontalSymbolScale,
                              .scaley = settings.verticalSymbolScale,
                              .name = game.Stage->GetSymbolName(symbol),
                              .imgheight = settings.symbolImageHeight,
                              .imgwidth = settings.symbolImageWidth};
}

DrawnSymbol DrawSymbol(Reel& self, int symbol, int reel, int segment, double, double y, double symbolOffset, bool) {
    Game& game = self.game;
    SymbolDrawInfo& record = RecordOf(game, symbol);
    if (game.Stage->CheckSymbolAttr(symbol, "Activator")) record.name = ActivatorSprite(game, symbol, reel);
    SymbolDrawInfo info = record;
    if (self.ModifySymbolInfo) self.ModifySymbolInfo(symbol, info);
    const Settings& settings = *game.Settings2;
    const List<CellPoint>& cells = settings.reel[reel];
    const double top = cells[1].y, bottom = cells[cells.size()].y + settings.symbolHeight;
    DrawnSymbol drawn{.x = cells[segment].x, .y = cells[segment].y + y + symbolOffset * settings.symbolHeight};
    if (!(top - info.height < drawn.y && drawn.y < bottom)) return drawn;
    if (drawn.y < top || drawn.y + info.height > bottom) {
        drawn.source = Rect{.left = 0,
                            .top = std::max(0.0, (top - drawn.y) / info.scaley),
                            .right = info.imgwidth,
                            .bottom = std::min(info.imgheight, info.imgheight - (drawn.y + info.height - bottom) / info.scaley)};
        drawn.y = std::max(drawn.y, top);
    }
    game.Stage->DrawSprite(info.name, drawn.x, drawn.y, game.Layer("SymbolStatic"), std::nullopt, drawn.source ? &*drawn.source : nullptr,
                           info.scalex, info.scaley);
    drawn.drawn = true;
    return drawn;
}

bool DrawSmartAnimation(SmartAnimation& self, SpinRecord& record, const Column& visible, bool) {
    Game& game = self.game;
    const Tree& smart = game.LYT.Find("SPINNER.ANTICIPATION.SMART_MOVIE");
    if (!smart.IsTable()) return false;
    const std::string intro(smart.Text("INTRO", "")), loop(smart.Text("LOOP", ""));
    const bool wait = smart.IsSet("WAIT_FOR_ANIMATIONS");
    GameStage& stage = *game.Stage;
    const int reel = record.reelIndex;
    const int bonus = stage.GetBonusSymbol();
    bool found = false, animating = true;
    for (int segment = 1; segment <= visible.size(); ++segment) {
        const int type = stage.GetBasicSymbolType(visible[segment]);
        if (type != bonus && type != FeatureSymbol) continue;
        found = true;
        const std::string name = stage.GetSymbolName(visible[segment]);
        const std::string loopMovie = type == FeatureSymbol && reel == ActivatorReel ? Cat(ActivatorArt, loop) : Cat(name, loop);
        const double y = self.GetYOffset(record, segment);
        Reel& reels = *game.Reel;
        if (reels.AnimateSymbol(reel, segment, Cat(name, intro, reel), 0, y)) continue;
        animating = false;
        if (!reels.AnimateSymbol(reel, segment, loopMovie, 0, y)) stage.RewindMovie(loopMovie);
    }
    return found && animating && wait;
}

// The family's drawer stays in force when a later pack configures the reels again (the tumbler does as it loads), and
// after a layout refresh.
void KeepFamilyDrawer(Previous<&Reel::Configure> previous, Reel& self) {
    previous(self);
    self.DrawSymbol = DrawSymbol;
    self.configuredDrawSymbol = self.DrawSymbol;
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.EndState = EndState;
    reel.DrawSymbol = DrawSymbol;
    reel.configuredDrawSymbol = reel.DrawSymbol;
    reel.Configure.Wrap(KeepFamilyDrawer);
    reel.DrawSmartAnimation->exec = DrawSmartAnimation;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
