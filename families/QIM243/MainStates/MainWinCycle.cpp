// The win cycle of the ways game: one banner for each kind of award while the wins cycle, the banner shown before the
// presentation coming back at its end, and the cash wild shown as the standard wild, its values hidden, in a ways award. In
// the main stage it leaves for the wheel intro when the act has a wheel level.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {

// Wraps the shared win cycle so that each award brings up its own banner and the act can leave for
// the wheel instead of finishing. Start notes the banner index that stands in BannerHolder before
// the award banner replaces it, and RestoreHeldBanner writes it back. The index outlives a
// level-up and the whole wheel; after a wheel the return win cycle restores it. DrawAward sets
// hideScatterPays before the symbols are drawn, and End clears it.
void ShowAwardBanner(Game& game, const host::Award& award) {
    BannerManager& banners = *game.BannerManager;
    if (award.outcomeType == "ScatterTallex") {
        banners.GoTo("STAwardedBanner", true);
        return;
    }
    const bool bonusSymbol = award.type == game.Stage->GetSymbolAtAttr("Bonus", std::nullopt);
    if (award.outcomeType == "Ways" && !bonusSymbol) {
        banners.GoTo("WaysBanner", true);
        const std::optional<std::map<int, int>>& ways = game.CurrentAct().ways;
        // The map goes from symbol to number of ways. An award without a type looks up -1, and an
        // act without a map or without that symbol shows 0. The test of ways comes first below, so
        // the empty iterator is never compared or read.
        const auto count = ways ? ways->find(award.type.value_or(-1)) : std::map<int, int>::const_iterator();
        banners.WIN_BANNER_QTY = ways && count != ways->end() ? count->second : 0;
        return;
    }
    const StageUtility& utility = game.Utility();
    // After the wheel or the free games the bonus award has been played out, so it gets the blank
    // banner; before that it falls through to the free-games banner.
    if (bonusSymbol && (WaysOf(game.Utility()).returnFromWheel || utility.returnFromBonus)) {
        banners.WIN_BANNER_QTY = 0;
        banners.GoTo("Blank", true);
        return;
    }
    banners.GoTo("FGAwardedBanner", true);
}

void ShowCurrentAwardBanner(Game& game) {
    // An act with no award to show keeps the banner that stands.
    if (const host::Award* award = game.CurrentAward()) ShowAwardBanner(game, *award);
}

// FGAwardedBanner is not in this list: the wheel's roll-up disables that one when it leaves.
void DisableAwardBanners(Game& game) {
    for (const std::string_view tag : {"STAwardedBanner", "WaysBanner", "Blank"}) game.BannerManager->EnableBanner(tag, false);
}

void RestoreHeldBanner(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.WIN_BANNER_QTY = 0;
    std::optional<int>& held = BannerHolder(game);
    // The index is written directly rather than through GoTo. Emptying the holder afterwards lets
    // the next Start note a new banner; with nothing held, the current banner stands.
    if (held) banners.currentBanner = *held;
    held.reset();
    // The wheel's roll-up freezes the banners on its way into the free games; this releases them.
    banners.frozen = false;
    DisableAwardBanners(game);
}

bool IsWheelIntro(Game& game, const State* next) {
    if (!next) return false;
    const Ref<State> intro = game.TransitionStates.Find(WheelIntro);
    // A match by name or by identity with the registered transition is enough.
    return next->Name == WheelIntro || (intro && intro.get() == next);
}

bool WheelIsNext(Game& game) {
    // The roll-up sets returnFromWheel and the intro clears it, so a wheel that has been played
    // does not start a second time from the same act.
    return game.StageName() == "Main" && WheelOf(game).win && !MainWays(game).returnFromWheel;
}

namespace {

void KillSTBanner(Game& game) {
    WaysUtility& ways = MainWays(game);
    if (ways.killSTBanner) ways.killSTBanner();
}

Ref<State> ToTheWheel(Previous<&WinCycle::SubDeriveNextState> previous, WinCycle& self, std::string_view name) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const bool done = utility.allAwardsShown && !game.RollupPlayer->IsRollingUp();
    std::string next(name);
    // A spin press or waiting autoplay spins cut the cycle short; otherwise it lasts until all
    // awards were shown and the roll-up has stopped. In any other case the name passes through
    // unchanged. finishAct is called only when no wheel is due, so an act with its wheel still
    // ahead is not finished here.
    if (game.Platform->Input->SpinPressed() || game.Autoplay->SpinsRemaining > 0 || done)
        next = WheelIsNext(game) ? std::string(WheelIntro) : (*utility.finishAct)(false);
    return previous(self, next);
}

void Start(Previous<&State::OnStateStart> previous, State& state, State* last) {
    Game& game = state.game;
    KillSTBanner(game);
    WaysWinCycle& own = state.Ext<WaysWinCycle>();
    // Only an act with exactly one award plays the bonus symbol's sound here, and never in the
    // free games.
    if (WheelOf(game).triggered && game.StageName() != "Bonus" && game.CurrentAct().awards.size() == 1) {
        const std::string sound = game.Stage->GetSymbolName(game.Stage->GetBonusSymbol());
        game.Stage->PlaySound(sound, std::nullopt);
        if (game.Stage->IsSoundPlaying(sound) && game.Utility().UnderscoreVoice) {
            const std::optional<double> base = game.LYT.FindNumber("SOUND.UNDERSCORE_DUCKING_BASE_SYMBOLS");
            game.UnderscoreMusic->SetUnderscoreVolume(base ? *base : game.LYT.Number("SOUND.UNDERSCORE_DUCKING_BONUS_SYMBOLS"),
                                                      std::nullopt);
        }
        // Set even when the volume was left alone, so End triggers RollupPlayerSlam after any
        // start that came through here.
        own.duckedUnderscore = true;
    }
    std::optional<int>& held = BannerHolder(game);
    // This must come before the award banner is shown, or that banner would be noted as the one to
    // restore. Coming back from a level-up, or with a banner still held, the earlier note stays.
    if (!IsNamed(last, "levelUp") && !held) held = game.BannerManager->currentBanner;
    ShowCurrentAwardBanner(game);
    previous(state, last);
}

void End(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    previous(state, next);
    // A level-up only interrupts the cycle: the held banner, the ducking flag and the hidden
    // values must survive until it resumes.
    if (IsNamed(next, "levelUp")) return;
    Game& game = state.game;
    WaysInPlay(game).hideScatterPays = false;
    KillSTBanner(game);
    WaysWinCycle& own = state.Ext<WaysWinCycle>();
    if (own.duckedUnderscore) {
        game.Event->Trigger("RollupPlayerSlam");
        own.duckedUnderscore = false;
    }
    if (!IsWheelIntro(game, next)) return RestoreHeldBanner(game);
    // The held banner stays held across the wheel.
    Say(game, SystemText::Right, "");
    Say(game, SystemText::Left, "");
    DisableAwardBanners(game);
}

std::string SymbolNameAt(Game& game, std::string_view attribute) {
    return game.Stage->GetSymbolName(game.Stage->GetSymbolAtAttr(attribute, std::nullopt));
}

bool ShowsWaysAward(Game& game) {
    // Between awards there may be no current award, which counts as no ways award.
    const host::Award* award = game.CurrentAward();
    return award && award->outcomeType == "Ways";
}

// The cash wild plays the standard wild's movie in a ways award.
std::optional<std::string> SwapCashWild(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    std::optional<std::string> movie = previous(self, reel, segment);
    Game& game = self.game;
    if (movie && *movie == SymbolNameAt(game, "WD2") && ShowsWaysAward(game)) return SymbolNameAt(game, "WD1");
    return movie;
}

// While a ways award through the cash wild is shown, no cash value is drawn on the reels.
void HideValuesUnderCashWild(Previous<&WinCycle::DrawAward> previous, WinCycle& self, const host::Award& award) {
    Game& game = self.game;
    bool& hide = WaysInPlay(game).hideScatterPays;
    // Cleared for each award, so that a ways award through the cash wild does not leave the values
    // hidden for the next one.
    hide = false;
    if (award.outcomeType == "Ways") {
        const std::string cashWild = SymbolNameAt(game, "WD2");
        for (const host::Cell& cell : award.involved) {
            // plainMovie is the lookup from before SwapCashWild was wrapped around it. The wrapped
            // one could already answer with the standard wild, and the cash wild would go
            // unnoticed. Cells count from 0 and the lookup from 1: reel 0, segment 2 is asked for
            // as 1, 3.
            const std::optional<std::string> movie = self.Ext<WaysWinCycle>().plainMovie(self, cell.reel + 1, cell.segment + 1);
            if (movie && *movie == cashWild) hide = true;
        }
    }
    previous(self, award);
}

void CycleWinBanner(Previous<&WinCycle::CycleWinBanner> previous, WinCycle& self, const host::Award* award) {
    previous(self, award);
    if (award) ShowAwardBanner(self.game, *award);
}

// Also when the cycle comes back to the same award: an act with a single award restarts its movies at every cycle.
void RewindEveryCycle(CycleAward& self, WinCycle& state, int previous) {
    Game& game = self.game;
    if (state.ShouldDoContinuousAnimation()) return;
    const host::Award* const award = game.CurrentAct().awards.Find(previous);
    // Bonus symbols that animate continuously keep running across awards, so their movies are not
    // rewound.
    if (!award || (state.ContinuousBonusAnimation && game.Symbol->Attr(award->type, "Bonus"))) return;
    for (const host::Cell& cell : award->involved)
        if (const std::optional<std::string> movie = state.GetMovieForPosition(cell.reel + 1, cell.segment + 1))
            SymbolSurface(game).RewindMovie(*movie);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.SubDeriveNextState.Wrap(ToTheWheel);
    winCycle.OnStateStart.Wrap(Start);
    winCycle.OnStateEnd.Wrap(End);
    // Taken before the wrap on the next line; in the other order plainMovie would contain the
    // swap.
    winCycle.Ext<WaysWinCycle>().plainMovie = winCycle.GetMovieForPosition.Get();
    winCycle.GetMovieForPosition.Wrap(SwapCashWild);
    winCycle.DrawAward.Wrap(HideValuesUnderCashWild);
    winCycle.CycleWinBanner.Wrap(CycleWinBanner);
    winCycle.CycleAward->RewindMovies = RewindEveryCycle;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM243
