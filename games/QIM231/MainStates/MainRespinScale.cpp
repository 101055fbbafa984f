// "RespinScale": while the bezel effect plays, the locked symbols grow past the respin scale and settle at it, with the
// block's corners and the lock overlays; then the next act's spin.
#include "common/Game.h"
#include "common/Library/Easing.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "games/QIM231/QIM231.h"

namespace rw {
namespace {

void OnStateStart(RespinScaleState& self, State*) {
    // GetScale measures its growth from this moment; without the reset a later respin would start
    // already held at the respin scale.
    self.timer = self.game.Now();
    DuckBonusMusic(self.game, "UNDERSCORE_DUCKING_RESPIN_SCALE");
}

// Up to the oversize scale over the scale-up time, then down along a fall as steep as reaching the respin scale from the
// peak over the shrink time takes; held at the respin scale from there.
double GetScale(RespinScaleState& self) {
    Game& game = self.game;
    const double respin = RespinScale(game), peak = game.LYT.Number("FEATURE.RESPIN.SCALE_OVERSIZE");
    const double up = game.LYT.Number("FEATURE.RESPIN.SCALE_UP_TIMER"), shrink = game.LYT.Number("FEATURE.RESPIN.SHRINK_TIMER");
    // The fade runs from the peak down to 1, so its length is stretched until it crosses the
    // respin scale just as the shrink time ends. With peak 1.5, respin 1.25 and shrink 0.5, the
    // fall is 0.5 * 0.5 / 0.25 = 1 second, and half of it gives 1.25. A peak not above the respin
    // scale would divide by zero or turn the fall negative.
    const double fall = peak > respin ? shrink * (peak - 1) / (peak - respin) : shrink;
    const double scale = 1 + (peak - 1) * timePointFade(game, 0, up, up, fall, self.timer);
    // The floor applies only after the scale-up time, or the growth from 1 would jump to the
    // respin scale at once.
    return game.Now() - self.timer > up && scale < respin ? respin : scale;
}

void DrawSymbolOverlay(RespinScaleState& self, int reel, int segment, double scale) {
    Game& game = self.game;
    if (!IsLockedCell(game, reel, segment)) return;
    const double own = AreaScale(game, scale);
    const Point offset = GetOffset(game, reel, segment, own, own);
    // The scales count only because an x offset goes with them: the game's Symbol Draw drops both
    // without one.
    game.Symbol->Draw(reel, segment, "LockLoopSymbol", game.Layer("LockCorner"), 1.0, own, own, offset.x, offset.y);
}

// The spin state calls this too, with the fixed respin scale, so it must depend on the scale
// passed in and not on the timer.
void DrawLockIntroStackCorner(RespinScaleState& self, double scale) {
    Game& game = self.game;
    const LockedBlock& block = BlockOf(game);
    const int reels = game.Stage->GetReelCount();
    // Without a block, first lies past the last reel, so the loop below skips none. A block from
    // reel 2 of width 3 ends at 4, and on five reels leaves 1 and 5.
    const int first = block.startReel.value_or(reels + 1), last = first + block.LockReelWidth - 1;
    if (block.startReel) {
        const Settings& settings = ActiveSettings(game);
        const double s = AreaScale(game, scale), k = SymbolSceneScale(game);
        const double cx = game.LYT.Number("FEATURE.STACK_CORNER_OFFSET.X"), cy = game.LYT.Number("FEATURE.STACK_CORNER_OFFSET.Y");
        const int layer = game.Layer("LockCorner"), rows = settings.reel[first].size();
        const double sx = s * settings.horizontalSymbolScale, sy = s * settings.verticalSymbolScale;
        const CellPoint& top = settings.Cell(first, 1);
        const Point a = GetOffset(game, first, 1, s, s);
        game.Slot->DrawSprite("LockIntroStackCorner", top.x + a.x + cx * k * s, top.y + a.y + cy * s, layer, {}, nullptr, sx, sy, {});
        Point b = GetOffset(game, last, rows, s, s);
        // The offset moves the cell's top-left corner; its far edges move further by the symbol's
        // own growth, 20 for a width of 100 at scale 1.2.
        b.x += settings.symbolWidth * (s - 1);
        b.y += settings.symbolHeight * (s - 1);
        const CellPoint& column = settings.Cell(last, 1);
        const CellPoint& bottom = settings.Cell(last, rows);
        game.Slot->DrawSprite("LockIntroStackCorner", column.x + settings.symbolWidth + b.x - cx,
                              bottom.y + settings.symbolHeight + b.y - cy * s, layer, {}, nullptr, sx, sy, {.rotation = HalfTurn});
    }
    for (int reel = 1; reel <= reels; ++reel) {
        if (reel >= first && reel <= last) continue;
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) self.DrawSymbolOverlay(reel, segment, scale);
    }
}

// A bezel effect that the stage lacks counts as played.
Ref<State> ScaleFrame(RespinScaleState& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    // RespinIntro rewinds this movie as it starts; still done from an earlier respin, it would end
    // this state on its first frame.
    game.Slot->DrawMovie("BezelFX", 0, 0, game.Layer("Bezel"), 1, 1, {}, nullptr);
    const double scale = self.GetScale();
    (*utility.DrawSymbols)(scale);
    self.DrawLockIntroStackCorner(scale);
    const bool played = !game.Slot->MovieExists("BezelFX") || game.Slot->MovieIsDone("BezelFX");
    // The movie alone sets the state's length, and finishAct runs only once it has played.
    return self.DeriveNextState(played ? (*utility.finishAct)(false) : "invalid");
}

void Load(Game& game) {
    const Ref<RespinScaleState> scale = game.Make<RespinScaleState>("RespinScale");
    scale->exec = ScaleFrame;
    scale->OnStateStart = OnStateStart;
    scale->OnStateEnd = [](RespinScaleState&, State*) {};
    scale->GetScale = GetScale;
    scale->DrawSymbolOverlay = DrawSymbolOverlay;
    scale->DrawLockIntroStackCorner = DrawLockIntroStackCorner;
    // Bonus looks this state up by name and shares the same object, timer included.
    game.MainStates.Add(scale);
}

const Module module{"MainStates/MainRespinScale", Load};

}  // namespace
}  // namespace rw
