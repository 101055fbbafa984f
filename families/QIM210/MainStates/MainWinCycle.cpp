// The win cycle draws the wilds over the award's other cells, in their win-cycle movie unless a credit-value award shows,
// holds the banner of a free-games or wild award while it shows, and fades the reels with the reel-fade sprite.
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM210/WildAwards.h"

namespace rw::QIM210 {
namespace {

// Has to keep the wild prefix, as the held movie passes through the IsWildMovie test a second time
// when it is finally drawn.
constexpr std::string_view WildWinCycle = "WD1WinCycle";

// There may be no current award, which counts as no credit-value award.
bool CreditValueAwardShowing(Game& game) {
    const Award* const award = game.CurrentAward();
    return award && award->outcomeType == "ScatterTallex";
}

}  // namespace

// The movie is chosen before the wild is queued. When DrawAward sends the queued wild through here
// again the choice comes out the same, so a second pass does no harm; with holding off, it is then
// drawn.
void HoldWildMovie(Previous<&WinCycle::DrawSymbolMovieAtPosition> previous, WinCycle& self, int reel, int segment, std::string_view name,
                   std::optional<int> layer) {
    if (!IsWildMovie(name)) return previous(self, reel, segment, name, layer);
    const std::string movie = CreditValueAwardShowing(self.game) ? std::string(name) : std::string(WildWinCycle);
    HeldWilds& held = self.Ext<HeldWilds>();
    if (!held.holding) return previous(self, reel, segment, movie, layer);
    held.wildsToRender.push_back({reel, segment, movie});
}

namespace {

void DrawAward(Previous<&WinCycle::DrawAward> previous, WinCycle& self, const Award& award) {
    // The earlier drawing fills the queue with wilds and draws the other cells; the second
    // function then draws the queued wilds over them.
    HoldWildsDuring(
        self.game, self.Ext<HeldWilds>(), [&] { previous(self, award); },
        [&](const HeldWild& wild) { self.DrawSymbolMovieAtPosition(wild.reel, wild.segment, wild.movie); });
}

void OnStateStart(Previous<&WinCycle::OnStateStart> previous, WinCycle& self, State* lastState) {
    Game& game = self.game;
    // Read before the earlier start runs, so that the saved value is the one from before any
    // change made there.
    self.Ext<SavedOversizedLayer>().layer = game.LYT.FindNumber("LAYERS.OversizedStatic");
    previous(self, lastState);
    const Act& act = game.CurrentAct();
    // Only the way into "Bonus" keeps the wild banner away; an act leading to another stage still
    // shows it.
    if (act.nextStageKey != "Bonus" && AnyWildAwardWithoutWays(game, act)) ShowWildAwardBanner(game);
}

void OnStateEnd(Previous<&WinCycle::OnStateEnd> previous, WinCycle& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    BannerManager& banners = *game.BannerManager;
    // The banner is taken out of the cycle and the cycle released, undoing what the state may have
    // set for a wild award.
    banners.EnableBanner("STAwardedBanner", false);
    banners.frozen = false;
    const BannerList& list = banners.Current();
    // If the cycle stands on the banner just disabled, it is moved on so that the banner does not
    // linger into the next state. The Has test covers a current index outside the list.
    if (list.Has(banners.currentBanner) && list[banners.currentBanner].tag == "STAwardedBanner") banners.Next();
    // Without a saved number there is nothing to put back, and the layout is left as it is.
    if (const std::optional<double>& layer = self.Ext<SavedOversizedLayer>().layer) game.LYT.Set("LAYERS.OversizedStatic", *layer);
}

void CycleWinBanner(WinCycle& self, const Award* award) {
    Game& game = self.game;
    // On the return from the bonus the banner is left entirely alone, neither changed nor
    // released.
    if (game.Utility().returnFromBonus) return;
    // Negative types are screened out before the symbol lookup. A bonus award takes precedence
    // over a wild one, and with neither, or with no award at all, the banners cycle again.
    if (award && award->type >= 0 && game.Symbol->Attr(award->type, "Bonus"))
        game.BannerManager->GoTo("FGAwardedBanner", true);
    else if (award && IsWildAwardWithoutWays(game, game.CurrentAct(), *award))
        ShowWildAwardBanner(game);
    else
        game.BannerManager->frozen = false;
}

// One sprite is laid from the corner of the reel area instead of dimming cell by cell. No cell is
// singled out here, so what stays bright depends on the layer it is drawn on.
void DimNonWinningSymbols(WinCycle& self) {
    Game& game = self.game;
    const Point corner = ActiveSettings(game).reelStripStart;
    game.Stage->DrawSprite("ReelFade", corner.x, corner.y, game.Layer("ReelFade"), {}, nullptr, 1, 1, {});
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    // Filled at load as well, so the record already holds the layout's value before the first win
    // cycle starts.
    winCycle.Ext<SavedOversizedLayer>().layer = game.LYT.FindNumber("LAYERS.OversizedStatic");
    winCycle.OnStateStart.Wrap(OnStateStart);
    winCycle.OnStateEnd.Wrap(OnStateEnd);
    winCycle.DrawSymbolMovieAtPosition.Wrap(HoldWildMovie);
    winCycle.DrawAward.Wrap(DrawAward);
    winCycle.CycleWinBanner = CycleWinBanner;
    winCycle.DimNonWinningSymbols = DimNonWinningSymbols;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM210
