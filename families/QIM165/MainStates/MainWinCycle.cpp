// The win cycle over transformed reels: an award that crosses one shows the stacked symbol once, at segment 1, framed
// whole by "StackedWinBox" where it pays without paylines; such an award holds its stacked banner, a payline award goes
// back to the logo. Paylines follow the layout alone, with no forcing on real-money builds, and no award shows beneath a
// transition.
#include <cmath>
#include <map>
#include <set>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM165/QIM165.h"

namespace rw {
namespace {

using Award = host::Award;
using Cells = std::map<std::pair<int, int>, int>;

std::string StackedBanner(Game& game, int plain) {
    return Cat("Stacked", game.Stage->GetSymbolName(plain));
}

// Restarts the banner fade from now.
void RestartFade(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.timer = banners.lastTime = game.Now();
    banners.alpha = 0;
}

// An award without paylines holds the banner of the stacked symbol that it crosses (0 for none); a payline award drops it.
void CycleStackedBanner(Game& game, const Award& award, int stacked) {
    TransformTable& table = Transforms(game.Utility());
    BannerManager& banners = *game.BannerManager;
    if (award.paylines.empty()) {
        if (table.currentStackBanner == stacked) return;
        if (table.currentStackBanner) banners.EnableBanner(StackedBanner(game, *table.currentStackBanner), false);
        table.currentStackBanner = stacked;
        banners.frozen = false;
        RestartFade(game);
        banners.GoTo(StackedBanner(game, stacked), true);
    } else if (table.currentStackBanner) {
        RestartFade(game);
        banners.EnableBanner(StackedBanner(game, *std::exchange(table.currentStackBanner, std::nullopt)), false);
        banners.frozen = false;
        banners.GoTo("LogoBanner", false);
    }
}

// The whole transformed reel's frame, zoomed as the win cycle zooms its symbols.
void DrawStackedWinBox(WinCycle& self, int reel, const host::Tint& color) {
    Game& game = self.game;
    const double scale = self.GetScale(std::nullopt).x;
    const StackSettings::Scale& box = game.Settings2->Ext<StackSettings>().stackedWinBox;
    const double bridge = GetCrossbridgeScale(game);
    const host::Point offset = self.GetOffset(reel, 1, scale, scale, std::nullopt);
    const CellPoint& top = game.Settings2->Cell(reel, 1);
    GameStage& stage = *game.Stage;
    stage.DrawMovie("StackedWinBox", top.x + offset.x, top.y + offset.y, game.Layer("WinBox"), box.xScale * scale * bridge,
                    box.yScale * scale * bridge, color);
    if (stage.MovieIsDone("StackedWinBox")) stage.RewindMovie("StackedWinBox");
}

void DrawWinFrames(WinCycle& self, const Award& award, const Cells& drawn, bool bonus, const WildsPresent& wilds) {
    Game& game = self.game;
    if (!game.LYT.IsSet("WINCYCLE.SHOW_WINBOX")) return;
    const host::Tint color = self.GetAwardColor(award);
    if (!award.paylines.empty() || bonus) {
        for (const auto& [cell, symbol] : drawn) self.DrawWinIndicator(symbol, cell.first, cell.second, color, wilds.split, wilds.triple);
        return;
    }
    if (!game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM") || game.TransitionPlaying) return;
    for (const auto& [cell, symbol] : drawn)
        if (cell.second == 1) DrawStackedWinBox(self, cell.first, color);
}

// The stacked symbol of a transformed reel, drawn once at segment 1: its win movie, else its still outside the flash.
void DrawStackedSymbol(WinCycle& self, int reel, bool flashing) {
    Game& game = self.game;
    const std::optional<std::string> movie = self.GetMovieForPosition(reel, 1);
    if (movie) {
        if (self.ShouldDoContinuousAnimation()) return;
        self.DrawSymbolMovieAtPosition(reel, 1, *movie);
        if (game.MainStates.winCycle->HideStatics) game.VisibleSymbolAttr->Hide(reel, 1);
    } else if (!flashing) {
        self.DrawSymbolSpriteAtPosition(reel, 1, game.Stage->GetSymbolName(game.Utility().VisibleSymbols[reel][1]));
    }
}

void DrawAward(WinCycle& self, const Award& award) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (self.ShouldDimNonWinningSymbols()) self.DimNonWinningSymbols();
    const bool paylines = !award.paylines.empty();
    const bool overlays = game.LYT.IsSet("WINCYCLE.SHOW_PAYLINES");
    if (overlays && paylines) self.DrawPaylines(award);
    HideTransformedSegments(game);
    const WildsPresent wilds = self.AreWildsPresent(award);
    const double now = game.Now();
    AwardInDrawing& drawing = self.Ext<AwardInDrawing>();
    drawing = {.award = &award, .flashing = now - std::floor(now) < self.FlashLength};

    const bool bonus = award.type == game.Stage->GetBonusSymbol();
    std::optional<int> stacked;
    Cells drawn;
    // A payline award names several cells of a transformed reel: its one stacked symbol is drawn once a frame all the same.
    std::set<int> stackedReels;
    for (const host::Cell& cell : award.involved) {
        const int reel = cell.reel + 1, segment = cell.segment + 1;
        if (!FindCell(utility.VisibleSymbols, reel, segment)) continue;
        drawn[{reel, segment}] = self.GetSymbol(reel, segment);
        if (!IsTransformedReel(utility, reel) || bonus) {
            if (overlays) self.DrawBackgroundOverlay(reel, segment);
            self.DrawTexture(reel, segment);
            continue;
        }
        if (segment == 1 && !stacked) stacked = utility.VisibleSymbols[reel][1] - StackedOffset;
        if (paylines) self.DrawBackgroundOverlay(reel, segment);
        if ((segment == 1 || paylines) && stackedReels.insert(reel).second) DrawStackedSymbol(self, reel, drawing.flashing);
    }
    CycleStackedBanner(game, award, stacked.value_or(0));

    if (self.ShouldDoContinuousAnimation()) {
        self.DoContinuousAnimation(&award);
    } else if ((game.CurrentAct().nextStageKey == "Bonus" || game.MainUtility->returnFromBonus) && self.ContinuousBonusAnimation &&
               !game.Symbol->Attr(award.type, "Bonus")) {
        self.DoContinuousBonusAnimation();
    }
    DrawWinFrames(self, award, drawn, bonus, wilds);
    drawing = {};
    for (const std::string& movie : std::exchange(self.MoviesToRewind, {})) game.Stage->RewindMovie(movie);
}

// Ways colours by the award's place from 0: the first award takes the second colour.
host::Tint GetAwardColor(WinCycle& self, const Award& award) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!award.paylines.empty()) return game.Stage->GetPaylineColor(award.paylines.ValueOr(utility.CurrentLine, award.paylines[1]) - 1);
    return WayColor(Modulo(utility.CurrentAward, 10) + 1);
}

void NoAwardBeneathTransition(State&) {}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.DrawAward = DrawAward;
    winCycle.GetAwardColor = GetAwardColor;
    winCycle.OnStateStart.Wrap(KeepStacksHiddenOnStart);
    winCycle.OnStateEnd.Wrap(KeepStacksHiddenOnEnd);
    winCycle.TransitionCallback = NoAwardBeneathTransition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
