// The main win cycle shows each award for one play of its longest symbol movie (2 s without one) rather than the layout's
// fixed length; an expanded reel loops its tall wild at its top cell; a symbol with a movie under its plain name animates even
// where the common choice gives none; and a bonus award holds the free games awarded banner instead of a win banner.
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM101/QIM101.h"

namespace rw {
namespace {

constexpr double NoMovieLength = 2.0;

std::string LongestMovie(WinCycle& self, const Award* award) {
    Game& game = self.game;
    if (!award) return "";
    std::string longest;
    double length = 0;
    for (const host::Cell& cell : award->involved) {
        const std::optional<std::string> movie = self.GetMovieForPosition(cell.reel + 1, cell.segment + 1);
        const double duration = movie ? game.Stage->GetMovieDuration(*movie) : 0;
        if (duration > length) longest = *movie, length = duration;
    }
    return longest;
}

void FitCycleToAward(WinCycle& self, const Award* award) {
    const std::string movie = self.Ext<AwardLength>().GetLongestMovie(award);
    self.CycleLength = movie.empty() ? NoMovieLength : self.game.Stage->GetMovieDuration(movie);
}

Award* CycleAndFit(Previous<&CycleAward::exec> previous, CycleAward& self, WinCycle& state) {
    Award* const award = previous(self, state);
    FitCycleToAward(state, award);
    return award;
}

void StartFitted(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    FitCycleToAward(self.As<WinCycle>(), self.game.CurrentAward());
}

std::optional<std::string> WildLoopOrPlainMovie(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    if (ReelExpands(game, reel)) return "WWLoop";
    std::optional<std::string> movie = previous(self, reel, segment);
    if (movie && !movie->empty()) return movie;
    const std::string sprite = self.GetSpriteForPosition(reel, segment, nullptr);
    if (game.Stage->MovieExists(sprite)) return sprite;
    return movie;
}

void WildLoopAtTop(Previous<&WinCycle::DrawSymbolMovieAtPosition> previous, WinCycle& self, int reel, int segment, std::string_view movie,
                   std::optional<int> layer) {
    previous(self, reel, movie == "WWLoop" ? 1 : segment, movie, layer);
}

void HoldBonusBanner(WinCycle& self, const Award* award) {
    Game& game = self.game;
    if (game.Utility().returnFromBonus) return;
    BannerManager& banners = *game.BannerManager;
    if (award && game.Symbol->Attr(award->type, "Bonus"))
        banners.GoTo("FGAwardedBanner", true);
    else
        banners.frozen = false;
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.Ext<AwardLength>().GetLongestMovie = LongestMovie;
    winCycle.CycleAward->exec.Wrap(CycleAndFit);
    winCycle.OnStateStart.Wrap(StartFitted);
    winCycle.GetMovieForPosition.Wrap(WildLoopOrPlainMovie);
    winCycle.DrawSymbolMovieAtPosition.Wrap(WildLoopAtTop);
    winCycle.CycleWinBanner = HoldBonusBanner;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
