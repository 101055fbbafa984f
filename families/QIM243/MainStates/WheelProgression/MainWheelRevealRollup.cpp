// "WheelRevealRollup": a credit award rolls up into the meters under the tier's celebration banner and the game goes on in
// the return win cycle with the award back in the act; a free-games award holds its banner and leads into the free games.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/MainStates/AddState.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM243/QIM243.h"
#include "families/QIM243/Wheel.h"

namespace rw::QIM243 {

// Pays out the wheel and chooses where the act goes next. A credit award is added to the meters
// once, on entry, and the roll-up then only counts it up on screen; a free-games award has no
// amount and just waits out the minimum time. Exec draws the wheel, the banner and the count, and
// once the exit delay is over DetermineNextState rewrites the act. OnStateEnd then adds the win to
// the act and clears the wheel's award, which the steps before it still read. Both skip or keep
// their work across a level-up, so nothing is paid twice.
WheelRevealRollup& WheelRevealRollupOf(Game& game) {
    return *game.MainStates.Slot<WheelRevealRollup>("WheelRevealRollup");
}

namespace {

constexpr std::string_view Name = "WheelRevealRollup", LevelUp = "wheelLevelUp";
// The roll-up state lasts at least this long, and leaves this long after everything is done.
constexpr double MinimumTime = 2, ExitDelay = 1;

bool CreditWheel(Game& game) {
    // No award here means that the wheel stopped on the free games.
    return WheelOf(game).award.has_value();
}

std::string GetIntroAsset(WheelRevealRollup&) {
    return "WheelSpinIntro";
}

std::string GetWinAsset(WheelRevealRollup& self) {
    const std::string& tier = WheelProgressionOf(self.game).ProgressiveEarned;
    // The free-games tier has its own spelling: Bonus gives WheelFG, while a tier named Grand
    // would give WheelGrand.
    return Cat("Wheel", tier == "Bonus" ? "FG" : tier);
}

void RewindMovies(WheelRevealRollup& self) {
    self.game.Slot->RewindMovie(self.GetIntroAsset());
    // The name depends on ProgressiveEarned, so the reveal sets the tier before it calls this.
    self.game.Slot->RewindMovie(self.GetWinAsset());
}

void DrawWinAsset(WheelRevealRollup& self) {
    Game& game = self.game;
    const std::string movie = self.GetWinAsset();
    const double scale = WheelNumber(game, "SCALE_WEDGE") * WheelNumber(game, "ENDSCALE");
    // The reveal draws the same movie through this method, so the wedge stays in place when the
    // state changes. The rotation takes half the movie's width and its full height as its point.
    game.Slot->DrawMovie(movie, WheelNumber(game, "CENTERX_END"), WheelNumber(game, "CENTERY_END"), game.Layer("Wheel"), scale, scale, {},
                         nullptr, {.rotation = Rotation{0.0001, game.Slot->GetMovieWidth(movie) / 2, game.Slot->GetMovieHeight(movie)}});
    RewindMovieCheck(*game.Slot, movie);
}

// The amount is written in dollars in the jackpot meter's format, with its cents.
void DoCelebrationWinBanner(WheelRevealRollup& self, Surface& surface) {
    Game& game = self.game;
    const WheelProgression& wheel = WheelProgressionOf(game);
    const Tree celebration = game.LYT.Section("FEATURE.WHEEL.CELEBRATION");
    const double scale = WheelNumber(game, "SCALE_POPUP");
    const int layer = game.Layer("TransitionIntoWheel");
    surface.DrawSprite(Cat("WheelSpin", wheel.ProgressiveEarned, "Banner"), celebration.Number("X"), celebration.Number("Y"), layer, {},
                       nullptr, scale, scale, {.rotation = Rotation{0.0001, 0, 0}});
    // A free-games wheel shows its banner without an amount.
    if (!CreditWheel(game)) return;
    surface.DrawString("Meter", Cat("$", PROGRESSIVE_METER_FORMAT(game, wheel.TotalWin)), celebration.Number("TEXT.X"),
                       celebration.Number("TEXT.Y"), layer, Align::VCenter, {}, 2 * scale, 2 * scale, {});
}

void DoCelebration(WheelRevealRollup& self) {
    self.DoCelebrationWinBanner(*self.game.Slot);
}

void Render(WheelRevealRollup& self) {
    Game& game = self.game;
    self.DrawWinAsset();
    self.DoCelebration();
    if (!CreditWheel(game)) return;
    if (MainWays(game).returnFromWheel) game.Slot->DrawSprite("WheelBackground", 0, 0, game.Layer("WheelFX"), {}, nullptr, 1, 1, {});
    RollupPlayer& rollup = *game.RollupPlayer;
    // The win meter already holds the full win, so the part still to be counted and the meter's
    // earlier value are taken off. With a start of 500, a win and target of 2000 and Lambda at
    // 0.25, this is 2500 - 1500 - 500 = 500, shown as 5.
    const Money counted = game.Utility().winMeter - rollup.GetTargetValue().Scaled(1 - rollup.Lambda()) - self.StartWinMeter;
    game.Slot->DrawString("WheelSpinJackpot", game.PUT_COMMAS((counted / 100).Truncated(), std::nullopt, false), 0, 0,
                          game.Layer("RollupPop") + 1, Align::Center, host::Color{.alpha = rollup.GetAlpha()}, std::nullopt, std::nullopt,
                          {});
}

void StartRollup(WheelRevealRollup& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const Money win = WheelProgressionOf(game).TotalWin;
    utility.credits += win;
    // Set from the noted start value rather than added to the meter, so Render can subtract the
    // same start again.
    utility.winMeter = self.StartWinMeter + win;
    game.RollupPlayer->Start(win, utility.GetBet(), std::nullopt);
}

void OnStateStart(State& state, State* left) {
    Game& game = state.game;
    WheelRevealRollup& self = WheelRevealRollupOf(game);
    // Coming back from a level-up must not enter here, or the win would be credited a second time.
    if (!IsNamed(left, LevelUp) && CreditWheel(game)) {
        // StartRollup reads this value, so it is noted first.
        self.StartWinMeter = game.Utility().winMeter;
        self.StartRollup();
        // Render draws its own count in place of the pop-up.
        game.RollupPlayer->drawRollupPopUp = false;
        game.Slot->SetSoundVolume("WheelUnderscore", game.LYT.Number("SOUND.UNDERSCORE_DUCKING_WHEEL_ROLLUP", 1));
        MainWays(game).returnFromWheel = true;
        game.SystemText->SetMessage("", SystemText::Right, {});
    }
    // Both times start afresh even after a level-up, so the minimum time and the exit delay run
    // again.
    self.StartTime = game.Now();
    self.StopTime.reset();
}

std::string DetermineNextState(WheelRevealRollup& self, std::string_view) {
    Game& game = self.game;
    WheelProgressionOf(game).Deactivate();
    host::Act& act = game.CurrentAct();
    std::string next;
    if (const std::optional<host::Award>& award = WheelOf(game).award) {
        const int bonus = game.Stage->GetBonusSymbol();
        // The ways awards of the bonus symbol give way to the wheel's credit award; the others
        // keep their order. An act with a line of symbol 3 and the bonus award goes on with symbol
        // 3 and the credit award.
        act.awards = ifilter(act.awards, [&](const host::Award& shown) { return !(shown.type == bonus && shown.outcomeType == "Ways"); });
        act.awards.push_back(*award);
        // An empty key marks the credit path: NotAfterTheWheel and OnStateEnd both test it.
        act.nextStageKey.reset();
        next = "returnFromBonusWinCycle";
    } else {
        act.nextStageKey = "Bonus";
        next = game.Utility().finishAct(true);
        // The state then stays as it is, and since StopTime remains set, Exec asks again on the
        // next frame.
        if (next == "invalid") next = Name;
    }
    if (next != Name) game.BannerManager->EnableBanner("FGAwardedBanner", false);
    return next;
}

Ref<State> Exec(State& state) {
    Game& game = state.game;
    WheelRevealRollup& self = WheelRevealRollupOf(game);
    StageUtility& utility = game.Utility();
    utility.CommonRender();
    utility.DrawSymbols();
    WheelProgressionOf(game).CommonRender(1);
    if (!game.LYT.IsSet("FEATURE.WHEEL.HIDE_WHEEL_DURING_ROLLUP")) {
        WheelSpinOf(game).Render();
        WheelRevealOf(game).Render();
    }
    self.Render();
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Update();
    if (rollup.IsCelebrating()) game.MainStates.winCycle->DoCelebration();
    const double now = game.Now();
    if (rollup.IsRollingUp() || now - self.StartTime <= MinimumTime) {
        // A press only ends the counting early; it does not shorten the minimum time or the exit
        // delay.
        if (PressedSpin(game)) rollup.Slam();
        return state.DeriveNextState(Name);
    }
    // Noted once, on the first frame with nothing left to do. Entered at 10 with the count ending
    // at 11, the state passes its minimum after 12, notes the time there and leaves a little more
    // than one second later.
    if (!self.StopTime) self.StopTime = now;
    if (now - *self.StopTime <= ExitDelay) return state.DeriveNextState(Name);
    return state.DeriveNextState(self.DetermineNextState(Name));
}

void OnStateEnd(State& state, State* next) {
    // The award, the start of the win meter and the underscore are still needed when the roll-up
    // resumes.
    if (IsNamed(next, LevelUp)) return;
    Game& game = state.game;
    WheelRevealRollup& self = WheelRevealRollupOf(game);
    WaysUtility& ways = MainWays(game);
    game.Slot->StopSound("WheelUnderscore");
    game.Stage->RewindMovie("BO1");
    WheelProgressionOf(game).Deactivate();
    game.Event->Trigger("UnderScoreMusic:Start");
    ways.returnFromWheel = true;
    ways.inRandomAward = false;
    host::Act& act = game.CurrentAct();
    // On the way into the free games the banner is frozen as it stands; RestoreHeldBanner releases
    // it later.
    if (act.nextStageKey != "Bonus")
        game.BannerManager->GoTo("LogoBanner", false);
    else
        game.BannerManager->frozen = true;
    game.Utility().pickBonus = false;
    // The win must be added before the next line clears the award. Clearing it also ends the
    // pending wheel, so the win cycle does not lead back into the intro.
    if (const std::optional<host::Award>& award = ways.wheelAward.award) act.win += award->win;
    ways.wheelAward = {};
    self.StartWinMeter = {};
    game.Event->Trigger("SwapMessageLeft");
}

// The return win cycle after a credit wheel is no return from the free games: the bonus stage's win is not credited again.
void NotAfterTheWheel(Previous<&ReturnFromBonus::CreditBonusWin> previous, ReturnFromBonus& self) {
    Game& game = self.game;
    // Both conditions are needed, since a free-games wheel sets returnFromWheel too. There the
    // roll-up sets the next stage key to Bonus, while a credit award leaves it empty.
    if (MainWays(game).returnFromWheel && !game.CurrentAct().nextStageKey) return;
    previous(self);
}

void Load(Game& game) {
    const Ref<WheelRevealRollup> rollup = AddMainState<WheelRevealRollup>(game, Name, Exec, OnStateStart, OnStateEnd);
    rollup->StartRollup = StartRollup;
    rollup->Render = Render;
    rollup->DrawWinAsset = DrawWinAsset;
    rollup->DoCelebration = DoCelebration;
    rollup->DoCelebrationWinBanner = DoCelebrationWinBanner;
    rollup->RewindMovies = RewindMovies;
    rollup->GetIntroAsset = GetIntroAsset;
    rollup->GetWinAsset = GetWinAsset;
    rollup->DetermineNextState = DetermineNextState;
    game.MainStates.returnFromBonus->CreditBonusWin.Wrap(NotAfterTheWheel);
}

const Module module{"MainStates/WheelProgression/MainWheelRevealRollup", Load};

}  // namespace
}  // namespace rw::QIM243
