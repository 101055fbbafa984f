// "progressivePopup": a jackpot won on a free spin shows the pop-up of its symbol count with the amount, fading in while the
// roll-up player counts it up with its celebration. The jackpots of a bonus add up for the main stage's return.
#include "common/Library/Easing.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "features/BLOCKTALLEX/BlockTallex.h"
#include "host/Scenes.h"

namespace rw {
namespace {

const host::Award& Jackpot(Game& game) {
    const List<host::Award>& awards = game.CurrentAct().awards;
    if (awards.empty()) Fail("the progressive pop-up has no jackpot award in the act");
    return awards[1];
}

int Symbols(Game& game) {
    return Jackpot(game).involved.size();
}

void Start(State& state, State*) {
    ProgressivePopupState& self = state.As<ProgressivePopupState>();
    Game& game = self.game;
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP", false);
    const host::Award& award = Jackpot(game);
    // The meters take the award's win and the host pays the act's jackpot credits: an answer in which they differ would
    // show the player another sum than the one paid. Credits of 0 state none, as absent ones do.
    if (const std::optional<Money>& paid = game.CurrentAct().JackpotCreditsValue; paid && *paid != 0 && *paid != award.win)
        Fail("the jackpot award of act {} wins {}, but the act's jackpot credits are {}", game.Utility().CurrentAct, award.win, *paid);
    GameStage& stage = *game.Stage;
    stage.SetVarValue("JACKPOT_PAYOUT", game.MONETARY_FORMAT(award.win, false));
    self.startTime = game.Now();
    StageUtility& utility = game.Utility();
    // The win meter takes the jackpot as well, or the meters would show the roll-up below zero; the return from the bonus
    // sets it afresh from the results and the jackpots.
    utility.credits += award.win;
    utility.winMeter += award.win;
    stage.PlaySound(Cat("Popup", Symbols(game)), std::nullopt);
    utility.GoToWinCycle->exec();
    game.RollupPlayer->Start(award.win, stage.GetBet(), std::nullopt);
    game.Slot->RewindMovie("Celebration");
}

void DoCelebration(ProgressivePopupState& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const std::string_view movie = "MobileCelebration";
    host::Scenes& scenes = LayoutScenes(game);
    stage.DrawMovie(movie, scenes.GetSceneX("CELEBRATION"), scenes.GetSceneY("CELEBRATION"), game.Layer("Celebration"), 1, 1, {}, nullptr);
    RollupPlayer& rollup = *game.RollupPlayer;
    if ((!game.LYT.IsTrue("SOUND.BEAT_MAPPING_CELEBRATION") || stage.GetSoundDuration(rollup.UnderscoreName) == 0) &&
        !game.Slot->IsSoundPlaying("Celebration"))
        game.Slot->PlaySound("Celebration", std::nullopt);
    if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
}

Ref<State> Frame(State& state) {
    ProgressivePopupState& self = state.As<ProgressivePopupState>();
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.DrawSymbols->exec();
    utility.CommonRender->exec();
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Update();
    if (rollup.IsCelebrating())
        self.DoCelebration();
    else if (game.Slot->IsSoundPlaying("Celebration"))
        game.Slot->StopSound("Celebration");
    std::string next = "invalid";
    if (rollup.IsRollingUp()) {
        const double elapsed = game.Now() - self.startTime, fadeIn = LayoutScenes(game).GetSceneFloat("PROG_POPUP", "FADE_IN");
        const std::string_view curve = game.LYT.Text("PRESENTATION.EASING_FUNCTION.TRANSITION_FADE_IN_TEXT", "linear");
        const double alpha = elapsed <= fadeIn && fadeIn > 0 ? Ease(game, curve, elapsed, 0, 1, fadeIn) : 1;
        const int n = Symbols(game);
        const Settings& settings = ActiveSettings(game);
        const Tint white = Surface::GenerateColor(alpha, 1, 1, 1);
        game.Stage->DrawSprite(Cat("ProgPopup", n), settings.reelStripStart.x, settings.reelStripStart.y, game.Layer("Popup"), white,
                               nullptr, 1, 1);
        game.Stage->DrawString(Cat("ProgFont", n), game.MONETARY_FORMAT(Jackpot(game).win, false), 0, 0, game.Layer("Popup"), Align::Center,
                               white, std::nullopt, std::nullopt);
    } else {
        next = "collectIncrement";
    }
    if (game.Platform->Input->SpinPressed()) {
        next = "collectIncrement";
        game.Stage->StopSound(Cat("Popup", Symbols(game)));
    }
    return self.DeriveNextState(next);
}

// A second jackpot of the bonus adds to the first: the return from the bonus pays them all.
void End(State& state, State*) {
    ProgressivePopupState& self = state.As<ProgressivePopupState>();
    Game& game = self.game;
    if (game.RollupPlayer->IsRollingUp()) game.RollupPlayer->Slam();
    self.progressiveWinAmount += Jackpot(game).win;
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP", self.rollupPopup);
}

void Load(Game& game) {
    const Ref<ProgressivePopupState> state = game.Make<ProgressivePopupState>("progressivePopup");
    state->exec = Frame;
    state->OnStateStart = Start;
    state->OnStateEnd = End;
    state->DoCelebration = DoCelebration;
    state->rollupPopup = game.LYT.Find("PRESENTATION.ROLLUP_POPUP");
    game.BonusStates["progressivePopup"] = state;
}

const Module module{"BonusStates/BonusProgressivePopup", Load};

}  // namespace
}  // namespace rw
