// The row spinner of the remix acts: each row slides to the right through its own symbols, along the common spline table read
// sideways, and comes to rest on the act's stop for that row. It draws every cell itself while it runs.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Reel.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Platform.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM083/QIM083.h"

namespace rw {
namespace {

// The symbol drawn in place of the wild-on-a-feature index, which has no art of its own.
constexpr int ShownAsWild = 20;
constexpr double SplineSpeed = 10;

int Rows(Game& game) {
    return game.Stage->GetSegmentCount(1);
}

int Reels(Game& game) {
    return game.Stage->GetReelCount();
}

int& Cell(Game& game, int reel, int row) {
    return game.Utility().VisibleSymbols[reel][row];
}

// A positive value of the scene "REMIX": a row that took no time, or took forever, would never come to rest.
double RemixValue(Game& game, std::string_view key) {
    const double value = LayoutScenes(game).GetSceneInt("REMIX", key);
    if (!(value > 0)) Fail("the layout's REMIX {} is {}, where the row spin needs a number above 0", key, value);
    return value;
}

void StartRemix(StandardSpinner& self) {
    Game& game = self.game;
    RemixSpinner& remix = self.Ext<RemixSpinner>();
    remix.slammed = false;
    remix.reelState.clear();
    remix.RemixBelow.clear();
    remix.RemixAbove.clear();
    remix.RemixBuffer.clear();
    self.targetStops = game.CurrentAct().stops;
    const int reels = Reels(game);
    for (int row = 1; row <= Rows(game); ++row) {
        remix.reelState.push_back({.splineTime = -(row - 1) * self.uniformDelay});
        remix.RemixBelow.push_back(Cell(game, 1, row));
        // Three reels to the left of the stop, round the row.
        remix.RemixAbove.push_back(Cell(game, Modulo(self.targetStops[row] - 4, reels) + 1, row));
        List<int>& strip = remix.RemixBuffer.push_back({});
        for (int reel = 1; reel <= reels; ++reel) strip.push_back(Cell(game, reel, row));
    }
    remix.currentAdvanceCount.clear();
    // A row lands on the act's symbols only after more advances than it has reels: a shorter duration, or one that the
    // layout lacks or gives as no number, would leave some of the last picture's symbols in the row.
    for (int row = 1; row <= Rows(game); ++row)
        remix.currentAdvanceCount.push_back(std::max(LayoutScenes(game).GetSceneInt("REMIX", Cat("REEL", row, "_DURATION")), reels + 1));
    remix.lastUpdateTime = game.Now();
}

// The row moved one reel to the right: the host hears of every symbol now in it, then the row lands or goes on.
void EndAdvance(Game& game, RemixSpinner& remix, int row) {
    RemixRow& motion = remix.reelState[row];
    GameStage& stage = *game.Stage;
    const int reels = Reels(game);
    ++motion.advances;
    remix.RemixBelow[row] = Cell(game, reels, row);
    for (int reel = reels; reel >= 2; --reel) Cell(game, reel, row) = Cell(game, reel - 1, row);
    Cell(game, 1, row) = remix.RemixAbove[row];
    const int count = remix.currentAdvanceCount[row];
    remix.RemixAbove[row] = remix.RemixBuffer[row][Modulo(game.StandardSpinner->targetStops[row] + count - motion.advances - 1, reels) + 1];
    for (int reel = 1; reel <= reels; ++reel) {
        const std::string name = stage.GetSymbolName(Cell(game, reel, row));
        stage.ThrowEvent("Symbol", name, 1, Cat("Scatter_", name));
    }
    stage.PlayEventSound();
    if (motion.advances > count - 1) {
        motion.state = "BounceDown";
        stage.PlaySound(Cat("RemixStop", row));
    }
}

void EndState(Game& game, RemixSpinner& remix, int row) {
    static constexpr std::pair<std::string_view, std::string_view> next[] = {
        {"BuckUp", "BuckDown"}, {"BuckDown", "Advance"}, {"BounceDown", "BounceUp"}, {"BounceUp", "Done"}};
    RemixRow& motion = remix.reelState[row];
    if (motion.state == "Advance") return EndAdvance(game, remix, row);
    for (const auto& [from, to] : next)
        if (motion.state == from) {
            motion.state = to;
            return;
        }
}

// At most one segment boundary a frame; the rest of the time carries over.
void MoveRow(Game& game, RemixSpinner& remix, int row, double elapsed) {
    RemixRow& motion = remix.reelState[row];
    const double speed = RemixValue(game, Cat("REEL", row, "_SPEED"));
    motion.splineTime += elapsed / (remix.slammed ? speed / RemixValue(game, "SLAM_SPEED_MODIFIER") : speed / SplineSpeed);
    const List<SplineSegment>& segments = MotionSegments(game, motion.state);
    const double time = segments[motion.splineIndex].time;
    if (motion.splineTime <= time) return;
    motion.splineTime -= time;
    if (++motion.splineIndex <= segments.size()) return;
    EndState(game, remix, row);
    motion.splineIndex = 1;
}

void SetUnderscoreVolume(Game& game, double volume) {
    if (game.Utility().UnderscoreVoice) game.UnderscoreMusic->SetUnderscoreVolume(volume);
}

// A row at rest plays each symbol's outro movie once; false while one still plays.
bool DrawRestingRow(Game& game, RemixSpinner& remix, int row) {
    GameStage& stage = *game.Stage;
    Surface& surface = SymbolSurface(game);
    bool done = true;
    for (int reel = 1; reel <= Reels(game); ++reel) {
        const std::string name = stage.GetSymbolName(Cell(game, reel, row));
        const std::string outro = Cat(name, "RemixOutro", row);
        if (surface.MovieExists(outro) && !surface.MovieIsDone(outro)) {
            game.Symbol->Animate(reel, row, outro, false, game.Layer("SymbolStatic"));
            done = false;
        } else {
            game.Symbol->Draw(reel, row, name);
        }
    }
    if (row == Rows(game)) {
        if (remix.slammed) stage.StopSound("RemixSpin");
        SetUnderscoreVolume(game, 1.0);
    }
    return done;
}

void DrawMovingRow(Game& game, RemixSpinner& remix, int row) {
    const RemixRow& motion = remix.reelState[row];
    const Settings& settings = ActiveSettings(game);
    const SplineSegment& segment = MotionSegments(game, motion.state)[motion.splineIndex];
    Reel& curve = *game.Reel;
    // A row still waiting for its start stands at the curve's beginning.
    const double lambda = 1 - Progress(motion.splineTime, segment.time);
    const double offset =
        (segment.p1 * curve.B1(lambda) + segment.p2 * curve.B2(lambda) + segment.p3 * curve.B3(lambda) + segment.p4 * curve.B4(lambda)) *
        settings.symbolWidth;
    const int reels = Reels(game);
    const double y = settings.Cell(1, row).y;
    remix.DrawSymbol(remix.RemixAbove[row], row, settings.Cell(1, row).x - settings.symbolWidth + offset, y);
    for (int reel = 1; reel <= reels; ++reel) remix.DrawSymbol(Cell(game, reel, row), row, settings.Cell(reel, row).x + offset, y);
    remix.DrawSymbol(remix.RemixBelow[row], row, settings.Cell(reels, row).x + settings.symbolWidth + offset, y);
    if (remix.slammed && game.Utility().UnderscoreVoice) {
        game.Event->CancelDelayedEvent("Inactive:Start");
        game.Event->CancelDelayedEvent("UnderScoreMusic:FadeIn");
        SetUnderscoreVolume(game, 0);
    }
}

// The rows rest: the banners cycle again, and the music and spin sound that the row spin held back return.
void EndRemix(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.EnableBanner("RemixCycle", false);
    banners.frozen = false;
    // On, whatever the layout gave: the family's music starts the base underscore on every spin once a remix has run.
    game.LYT.Set("SOUND.START_BASE_UNDERSCORE_ON_SPIN", true);
    // Registered once, whether or not the row spin took it away.
    const Callback& onSpinStart = game.ReelSpinSound->OnSpinStart;
    game.Event->Unregister("Mainspin:Start", onSpinStart);
    game.Event->Register("Mainspin:Start", onSpinStart);
}

bool UpdateRemix(StandardSpinner& self) {
    Game& game = self.game;
    RemixSpinner& remix = self.Ext<RemixSpinner>();
    const double now = game.Now();
    bool allDone = true;
    if (PressedSpin(game)) remix.slammed = true;
    for (int row = 1; row <= remix.reelState.size(); ++row) {
        if (remix.reelState[row].state != "Done") {
            allDone = false;
            MoveRow(game, remix, row, now - remix.lastUpdateTime);
        }
        if (remix.reelState[row].state == "Done")
            allDone = DrawRestingRow(game, remix, row) && allDone;
        else
            DrawMovingRow(game, remix, row);
    }
    remix.lastUpdateTime = now;
    if (allDone) EndRemix(game);
    return allDone;
}

void DrawSymbol(StandardSpinner& self, int symbol, int row, double x, double y) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const std::string name = stage.GetSymbolName(symbol == ShownAsWild ? 0 : symbol);
    if (name.empty() || name == "BG") return;
    const Point offset = self.Ext<RemixSpinner>().GetSymbolOffset(name);
    const Settings& settings = ActiveSettings(game);
    const double left = settings.Cell(1, row).x, right = settings.Cell(Reels(game), row).x + settings.symbolWidth;
    const bool oversized = game.Symbol->Attr(symbol, "Oversized");
    const double width = settings.symbolImageWidth * (oversized ? 2 : 1), height = settings.symbolImageHeight * (oversized ? 2 : 1);
    std::optional<Rect> source;
    if (x < left - settings.symbolWidth || x >= right) {
        source = Rect{1, 1, 1, 1};
    } else if (x < left) {
        // The left cut takes the single image width, as the art is laid out.
        source = Rect{(left - x) / settings.symbolWidth * settings.symbolImageWidth, 0, width, height};
        x = left;
    } else if (x + settings.symbolWidth > right) {
        source = Rect{0, 0, (right - x) / settings.symbolWidth * width, height};
    }
    const Rect* const cut = source ? &*source : nullptr;
    const int layer = game.Layer("SymbolStatic");
    const std::string loop = Cat(name, "RemixLoop");
    Surface& surface = SymbolSurface(game);
    if (surface.MovieExists(loop)) {
        if (!surface.DrawMovie(loop, x + offset.x, y + offset.y, layer, settings.horizontalSymbolScale, settings.verticalSymbolScale, {},
                               cut))
            surface.RewindMovie(loop);
        return;
    }
    surface.DrawSprite(name, x + offset.x, y + offset.y, layer, {}, cut, settings.horizontalSymbolScale, settings.verticalSymbolScale);
}

Point GetSymbolOffset(StandardSpinner& self, std::string_view symbolName) {
    return SpriteOffset(self.game, symbolName);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.uniformDelay = 0.1;
    RemixSpinner& remix = spinner.Ext<RemixSpinner>();
    remix.StartRemix = StartRemix;
    remix.UpdateRemix = UpdateRemix;
    remix.DrawSymbol = DrawSymbol;
    remix.GetSymbolOffset = GetSymbolOffset;
}

const Module module{"RemixSpinner", Load};

}  // namespace

RemixSpinner& RemixOf(Game& game) {
    return game.StandardSpinner->Ext<RemixSpinner>();
}

}  // namespace rw
