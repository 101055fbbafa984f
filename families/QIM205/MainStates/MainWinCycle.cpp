// In the win cycle every award without paylines plays "Scatter" movies (bonus-symbol cells excepted), the capture's awards
// hold their win banner, and the movie lookup is told which award it serves, so that the right variants are rewound. In the
// main stage only: the free games' copy keeps the framework's members, whose banner step still runs the family's rule.
#include <utility>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM205/QIM205.h"

namespace rw {

std::optional<std::string> WinCycleMovieFor(Game&, WinCycle& winCycle, int reel, int segment, const host::Award* award) {
    LookupAward& lookup = winCycle.Ext<LookupAward>();
    const host::Award* const before = std::exchange(lookup.award, award);
    std::optional<std::string> movie = winCycle.GetMovieForPosition(reel, segment);
    lookup.award = before;
    return movie;
}

namespace {

std::optional<std::string> ScatterVariant(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    std::optional<std::string> movie = previous(self, reel, segment);
    if (game.StageName() != "Main") return movie;
    const host::Award* award = self.Ext<LookupAward>().award;
    if (!award) award = game.CurrentAward();
    if (!movie || !award || !award->paylines.empty()) return movie;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (symbol && *symbol == game.Stage->GetBonusSymbol()) return movie;
    *movie += "Scatter";
    if (!SymbolSurface(game).MovieExists(*movie)) return {};
    return movie;
}

void CycleWinBanner(Previous<&WinCycle::CycleWinBanner> previous, WinCycle& self, const host::Award* award) {
    Game& game = self.game;
    if (game.StageName() != "Main") return previous(self, award);
    BannerManager& banners = *game.BannerManager;
    const CaptureFlags& flags = CaptureFlagsOf(game);
    const std::string type = award && award->type ? game.Stage->GetSymbolName(*award->type) : "";
    if (award && flags.Capture && (flags.AllScatter || CaptureOf(game.Utility()).captureMajor == type) && IsCaptureAward(game, *award))
        return banners.SetWinBanner(award);
    if (game.CurrentAct().nextStageKey) {
        banners.WIN_BANNER_QTY = 0;
        banners.GoTo("FGAwardedBanner", true);
    } else if (banners.WIN_BANNER_QTY > 0) {
        banners.frozen = false;
        banners.EnableBanner("WD1WinBanner", false);
        banners.Next();
    }
}

// As the award changes, the previous award's movies are rewound: those that the lookup gives for that award, whose
// "Scatter" variants differ from the current award's.
void RewindForPreviousAward(Previous<&CycleAward::RewindMovies> previous, CycleAward& self, WinCycle& state, int previousAward) {
    Game& game = self.game;
    if (game.StageName() != "Main") return previous(self, state, previousAward);
    if (state.ShouldDoContinuousAnimation() || previousAward == game.Utility().CurrentAward) return;
    const host::Award* const award = game.CurrentAct().awards.Find(previousAward);
    if (!award || (state.ContinuousBonusAnimation && game.Symbol->Attr(award->type, "Bonus"))) return;
    for (const host::Cell& cell : award->involved)
        if (const std::optional<std::string> movie = WinCycleMovieFor(game, state, cell.reel + 1, cell.segment + 1, award))
            SymbolSurface(game).RewindMovie(*movie);
}

void LeaveWinBanner(Previous<&WinCycle::OnStateEnd> previous, WinCycle& self, State* next) {
    previous(self, next);
    if (self.game.StageName() != "Main") return;
    BannerManager& banners = *self.game.BannerManager;
    banners.Next();
    banners.EnableBanner("WD1WinBanner", false);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.GetMovieForPosition.Wrap(ScatterVariant);
    winCycle.CycleWinBanner.Wrap(CycleWinBanner);
    winCycle.CycleAward->RewindMovies.Wrap(RewindForPreviousAward);
    winCycle.OnStateEnd.Wrap(LeaveWinBanner);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
