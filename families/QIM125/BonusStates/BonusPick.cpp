// The pick after the free games: an intro over the reels, fifteen covered choices of which the player's k-th touch reveals
// the k-th option that the host picked, credits paid at once and multipliers flying to the meter; then the rest uncovered
// at random, a roll-up of the bonus win times the multipliers, and the board held before the feature math screen.
#include <utility>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "families/QIM125/QIM125.h"
#include "host/Host.h"

namespace rw::QIM125 {
namespace {

// The number of touches in a pick. InitRevealAward subtracts the picks left from it to number a
// touch, so it must equal the count that a fresh PickRecord starts with.
constexpr int Picks = 4;
// All three are compared with differences of game.Now(): the longest multiplier roll-up, the hold
// of the uncovered board, and how long the meter keeps its old total after a multiplier is
// touched.
constexpr double RollupLimit = 6, BoardHold = 6, OldTotalTime = 7.0 / 6;

// "Credit" for a value above 0, else "Multiplier", and the value's size.
PickChoice::Data OptionData(double option) {
    // The sign of the host's number carries the kind: 5 becomes a Credit of 5, -2 a Multiplier of
    // 2. Zero counts as a Multiplier of 0, which InitRevealAward uses for a touch without an
    // option.
    return {.szType = option > 0 ? "Credit" : "Multiplier", .fValue = std::abs(option)};
}

// Only one entry goes, since equal options stand for separate choices: taking 5 out of 5, -2, 5
// leaves -2, 5. Lists count from 1, and an option that is not found leaves the list as it is.
void RemoveFirst(List<double>& options, double option) {
    if (const int at = options.IndexOf(option); at > 0) options.Remove(at);
}

double AssetScale(const PickLoop& loop) {
    return loop.look.scaledBuild ? GetCrossbridgeScale(loop.game) : 1;
}

// pickIntro

void InitPick(PickIntro& self) {
    Game& game = self.game;
    PickRecord pick;
    pick.introSwapTimer = game.Now();
    // Touches take options out of the record's list, while PickedOption looks them up by position
    // in the act's list, which must stay whole for the host's numbers to fit.
    pick.optionsList = game.CurrentAct().optionsList;
    // The whole record is replaced, so nothing of an earlier pick, such as its completed flag or
    // its multipliers, reaches the new one.
    game.Ext<PickGlobals>().Pick = std::move(pick);
}

void InitChoiceArray(PickIntro& self) {
    Game& game = self.game;
    const PickSettings::Choices& board = PickSettingsOf(game).choices;
    // The choices live in the record, so InitPick must have run before this.
    List<PickChoice>& choices = PickOf(game).choices;
    choices.clear();
    for (const Point& position : board.positions) choices.push_back({.position = position, .dimensions = {board.width, board.height}});
}

void IntroStart(PickIntro& self, State*) {
    Game& game = self.game;
    CollectToPickOf(game).allCollected = false;
    BeginPick(self);
    if (game.host.bridge) Quillon(game, "OnTransitionStart", {game.LYT.IsSet("PRESENTATION.SHOW_METER_IN_TRANSITION")});
}

// Returning the state's own name keeps it running. The music starts once, on the call in which the
// intro movie ends and the loop takes over.
Ref<State> Intro(PickIntro& self) {
    if (!DrawIntro(self)) return self.DeriveNextState(self.Name);
    self.game.Stage->PlaySound("PickUnderscore", std::nullopt);
    return self.DeriveNextState("pickLoop");
}

// pickLoop

bool Hit(const PickChoice& choice, const Point& point) {
    // The edges do not count: a choice at x 100 with a width of 50 takes touches above 100 and
    // below 150.
    const Point& at = choice.position;
    const Size& size = choice.dimensions;
    return at.x < point.x && point.x < at.x + size.width && at.y < point.y && point.y < at.y + size.height;
}

// The option of the k-th touch: the host's k-th pick, or none where the host's lists fall short.
const double* PickedOption(Game& game, int k) {
    const host::Act& act = game.CurrentAct();
    // The host numbers the options from 0 and the lists count from 1, hence the added 1: a pick of
    // 0 is the first option.
    if (const int* picked = act.pickedList.Find(k)) return act.optionsList.Find(*picked + 1);
    return nullptr;
}

// The caller must have checked that picks remain and that this choice is untouched; neither is
// tested again here.
void InitRevealAward(PickLoop& self, int i) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    PickRecord& pick = PickOf(game);
    PickChoice& choice = pick.choices[i];
    // All choices share this one movie, so only one reveal can run at a time. Loop keeps to that
    // by ignoring touches while revealMovieDrawing is set.
    stage.RewindMovie("Reveal");
    choice.picked = true;
    choice.revealStartTimer = game.Now();
    choice.revealingState = "during";
    // Lowered before k is worked out, so that touches count from 1: the first leaves 3 and gives k
    // = 4 - 3 = 1, the last leaves 0 and gives k = 4.
    --pick.numPicksRemaining;
    // A touch that the host's lists give no option shows a multiplier of 0: the host pays nothing for it, so the board shows
    // nothing won, and the options stay for the fill-in.
    const int k = Picks - pick.numPicksRemaining;
    if (const double* const option = PickedOption(game, k)) {
        choice.data = OptionData(*option);
        // What has been shown leaves the list, so that FillInChoices cannot put it on the board a
        // second time.
        RemoveFirst(pick.optionsList, *option);
    } else {
        game.Print("pick {} of act {} has no option of the host's; it shows x0", k, game.Utility().CurrentAct);
        choice.data = OptionData(0);
    }
    stage.PlaySound("PickReveal", std::nullopt);
    RollupPlayer& rollup = *game.RollupPlayer;
    // The earlier roll-up must end before thisWin is replaced, because DrawCreditsWon combines
    // thisWin with the running value. No money is lost by it, as the earlier win is already on the
    // meters.
    if (rollup.IsRollingUp()) self.SlamRollup();
    const double value = choice.data->fValue;
    if (choice.data->szType == "Multiplier") {
        // Both movies are shared by the multipliers, and DrawMultiplierFly moves on when they are
        // done. Without the rewind a second multiplier would find them finished and skip its show.
        stage.RewindMovie("MultiplierFly");
        stage.RewindMovie("MultiplierCollected");
        stage.PlaySound("MultiplierFly", std::nullopt);
        pick.recentMultiplier = value;
        // The new total counts at once; DrawMultiplier holds it back on the screen while the
        // multiplier flies.
        pick.totalMultiplier += value;
        pick.multiplierFlyTimer = game.Now();
        return;
    }
    // Credits are in units of the pick's bet: a value of 5 at a PickBet of 40 wins 200.
    pick.thisWin = Money::FromNumber(value) * PickBet(game);
    pick.totalWin += pick.thisWin;
    StageUtility& bonus = *game.BonusUtility;
    // The win goes on the meters in full here and the roll-up only shows it. pickCredited must
    // grow by the same amount each time, since SettleOnPickWin compares it with the host's figure.
    bonus.winMeter += pick.thisWin;
    bonus.credits += pick.thisWin;
    CollectToPickOf(game).pickCredited += pick.thisWin;
    rollup.Start(pick.thisWin, stage.GetBet(), std::nullopt);
    if (game.MetaGame) game.MetaGame->CustomWinCycleStart();
}

// The options that the picks did not show land on the untouched choices in random order; a choice left without one, where
// the host's list is short, stays covered.
void FillInChoices(PickLoop& self) {
    Game& game = self.game;
    PickRecord& pick = PickOf(game);
    // Touched choices already have their data and are passed over. Remove hands back the option
    // that it takes out, so each lands once: with fifteen options and four shown, eleven go to the
    // eleven untouched choices.
    for (PickChoice& choice : pick.choices) {
        if (choice.data || pick.optionsList.empty()) continue;
        const int at = game.Random(1, pick.optionsList.size());
        choice.data = OptionData(pick.optionsList.Remove(at));
    }
}

// With reveal false only touched choices show their faces; with true every choice that has an
// option does, the untouched ones in the "Dim" art. The roll-up and reveal states pass true.
void DrawChoices(PickLoop& self, bool reveal) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const PickSettings::Choices& board = PickSettingsOf(game).choices;
    const double scale = AssetScale(self);
    stage.DrawSprite("PickBackground", 0, 0, game.Layer("Background") + self.look.backgroundLift, {}, nullptr, 1, 1, {});
    List<PickChoice>& choices = PickOf(game).choices;
    for (int i = 1; i <= choices.size(); ++i) {
        const PickChoice& choice = choices[i];
        const Point at = choice.position;
        if ((choice.revealed || reveal) && choice.data) {
            const std::string suffix = choice.picked ? "" : "Dim";
            stage.DrawSprite(Cat(choice.data->szType, suffix), at.x, at.y, 4, {}, nullptr, board.scaleX * scale, board.scaleY * scale, {});
            stage.DrawString(Cat("PickReveal", suffix), FaceText(game, *choice.data, self.look.multiplierSign), at.x + board.textOffset.x,
                             at.y + board.textOffset.y, 5, Align::Center, {}, {}, {}, {});
        } else {
            stage.DrawSprite(Cat("Choice", i), at.x, at.y, 5, {}, nullptr, board.scaleX * scale, board.scaleY * scale, {});
        }
        // DrawReveal may uncover this choice or finish its movie, but the face above is already
        // drawn, so the change shows from the next call on.
        if (choice.picked) self.DrawReveal(i);
        if (choice.picked && choice.data && choice.data->szType == "Multiplier" && !choice.multiplierCollected) self.DrawMultiplierFly(i);
    }
}

void DrawReveal(PickLoop& self, int i) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    PickRecord& pick = PickOf(game);
    PickChoice& choice = pick.choices[i];
    // A choice leaves "during" once and does not come back, so a finished reveal is neither drawn
    // nor timed again.
    if (choice.revealingState != "during") return;
    const PickSettings::Choices& board = PickSettingsOf(game).choices;
    const double scale = AssetScale(self);
    stage.DrawMovie("Reveal", choice.position.x + board.revealOffset.x, choice.position.y + board.revealOffset.y, 5, scale, scale, {});
    // This flag blocks touches in Loop and the targets of OfferChoices until the movie is done.
    pick.revealMovieDrawing = true;
    if (stage.MovieIsDone("Reveal")) {
        choice.revealingState = "after";
        pick.revealMovieDrawing = false;
    }
    // Reached only while the reveal is in "during", so the layout's REVEAL_TIME has to be shorter
    // than the movie for the face to show in the loop.
    if (game.Now() - choice.revealStartTimer > board.revealTime) choice.revealed = true;
}

void DrawMultiplierFly(PickLoop& self, int i) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    PickChoice& choice = PickOf(game).choices[i];
    const PickSettings::MultiplierSign& sign = PickSettingsOf(game).PBMultiplierSign;
    const double scale = AssetScale(self);
    const Point target{sign.x + sign.animationOffset.x, sign.y + sign.animationOffset.y};
    // The flight is timed from the touch, not from the end of the reveal. It goes through three
    // phases: travelling, finishing the fly movie at the target, then the collected movie, whose
    // end stops further calls for this choice.
    const double t = game.Now() - choice.revealStartTimer;
    if (t <= sign.flyTime) {
        // A straight line at even speed: from x 200 to 800 with a flyTime of 2, t = 0.5 gives
        // progress 0.25 and x 350. A flyTime of 0 is kept out of the division.
        const double progress = sign.flyTime > 0 ? t / sign.flyTime : 1;
        const Point from = choice.position;
        stage.DrawMovie("MultiplierFly", from.x + (target.x - from.x) * progress, from.y + (target.y - from.y) * progress, 7, scale, scale,
                        {});
        return;
    }
    if (!stage.MovieIsDone("MultiplierFly")) {
        stage.DrawMovie("MultiplierFly", target.x, target.y, 8, scale, scale, {});
        return;
    }
    stage.DrawMovie("MultiplierCollected", target.x, target.y, 8, scale, scale, {});
    // This runs on each call of the last phase, so the test keeps the sound from being started
    // over while it plays.
    if (!stage.IsSoundPlaying("MultiplierCollected")) stage.PlaySound("MultiplierCollected", std::nullopt);
    if (stage.MovieIsDone("MultiplierCollected")) choice.multiplierCollected = true;
}

void DrawMultiplier(PickLoop& self) {
    Game& game = self.game;
    const PickSettings& settings = PickSettingsOf(game);
    const PickRecord& pick = PickOf(game);
    // A negative timer means that no multiplier has been touched yet. With a total of 5 of which 3
    // is new, the meter shows 2 for the first 7/6 and then 5.
    const bool flying = pick.multiplierFlyTimer >= 0 && game.Now() - pick.multiplierFlyTimer < OldTotalTime;
    const double shown = flying ? pick.totalMultiplier - pick.recentMultiplier : pick.totalMultiplier;
    game.Stage->DrawString("PBMultiplier", "x", settings.PBMultiplierSign.x, settings.PBMultiplierSign.y, 7, Align::Right, {}, {}, {}, {});
    game.Stage->DrawString("PBMultiplier", fmt::format("{}", shown), settings.PBMultiplier.x, settings.PBMultiplier.y, 7, Align::Left, {},
                           {}, {}, {});
}

void DrawCreditsWon(PickLoop& self) {
    Game& game = self.game;
    const PickRecord& pick = PickOf(game);
    RollupPlayer& rollup = *game.RollupPlayer;
    // totalWin already holds the pick that is rolling up, so that part is taken out and the
    // running value put in: a total of 300 with a pick of 100 rolled up to 40 shows 240.
    const Money shown = rollup.IsRollingUp() ? pick.totalWin - pick.thisWin + rollup.GetCurrentValue() : pick.totalWin;
    const Point at = PickSettingsOf(game).PBCreditsWon;
    game.Stage->DrawString("PBCreditsWon", game.MONETARY_FORMAT(shown, false), at.x, at.y, 5, Align::Center, {}, {}, {}, {});
}

void KeepMusic(PickLoop& self) {
    GameStage& stage = *self.game.Stage;
    if (!stage.IsSoundPlaying("PickUnderscore")) stage.PlaySound("PickUnderscore", std::nullopt);
}

void SlamRollup(PickLoop& self) {
    self.game.RollupPlayer->Slam();
}

// The multiplier roll-up: the whole bonus win meter times the multipliers beyond 1.
void StartMultiplierRollup(Game& game) {
    const PickRecord& pick = PickOf(game);
    if (pick.totalMultiplier <= 1) return;
    StageUtility& bonus = *game.BonusUtility;
    // The meter already holds the win once, so only the rest is added: 500 with a total multiplier
    // of 3 gives 1000 more and a meter of 1500. The sum must be taken before the meter is raised
    // below.
    const Money win = (bonus.winMeter * Money::FromNumber(pick.totalMultiplier - 1)).Round();
    game.RollupPlayer->Start(win, game.Stage->GetBet(), std::nullopt);
    bonus.credits += win;
    bonus.winMeter += win;
    CollectToPickOf(game).pickCredited += win;
}

Ref<State> Loop(PickLoop& self) {
    Game& game = self.game;
    RollupPlayer& rollup = *game.RollupPlayer;
    PickRecord& pick = PickOf(game);
    rollup.Update();
    // Drawing comes before the input test, so that a reveal begun by the last touch has set
    // revealMovieDrawing before a new touch is considered.
    self.DrawChoices(false);
    DrawPicksRemaining(game, 7);
    self.DrawMultiplier();
    self.DrawCreditsWon();
    std::string next = self.Name;
    if (game.Input->GetBufferedMouseButton(MOUSE_LEFT) && !pick.revealMovieDrawing) {
        const Point point = game.Input->GetMouseCoords();
        for (int i = 1; i <= pick.choices.size(); ++i) {
            if (!Hit(pick.choices[i], point)) continue;
            if (pick.numPicksRemaining > 0 && !pick.choices[i].picked) self.InitRevealAward(i);
            // The first choice under the point ends the search, even when it is already picked.
            break;
        }
    }
    // The last touch is not the end: its reveal movie and any credit roll-up must finish before
    // the options are filled in and the multiplier win starts a roll-up of its own.
    if (pick.numPicksRemaining <= 0 && game.Stage->MovieIsDone("Reveal") && !rollup.IsRollingUp()) {
        // A level-up shown over the board comes back to the loop, which must not fill in or pay the multipliers again.
        if (!std::exchange(pick.completed, true)) {
            self.FillInChoices();
            StartMultiplierRollup(game);
            // pickRollup measures its time limit from this moment.
            game.Utility().timer = pick.allRevealedTimer = game.Now();
        }
        // Chosen outside the guarded block, so that a return to the loop after completion still
        // leads onward.
        next = pick.totalMultiplier > 1 ? "pickRollup" : "pickReveal";
    }
    if (game.Input->GetBufferedKey(KEY_F5)) {
        if (host::Developer* const developer = game.host.developer) developer->ReloadLayout();
        game.Platform->Settings->Reload(false);
    }
    // The hook may be empty, in which case the music is not restarted.
    if (self.KeepMusic) self.KeepMusic();
    return self.DeriveNextState(next);
}

// While the loop waits for a touch, the choices not yet picked.
std::vector<Area> OfferChoices(Previous<&Game::PickTargets> previous, Game& game) {
    // The targets gathered so far are kept, and the choices are added behind them.
    std::vector<Area> targets = previous(game);
    const Ref<State> current = game.CurrentState();
    if (!current || current->Name != "pickLoop" || !game.Ext<PickGlobals>().Pick) return targets;
    const PickRecord& pick = PickOf(game);
    // The same conditions under which Loop accepts a touch, so no target is offered that would do
    // nothing.
    if (pick.numPicksRemaining <= 0 || pick.revealMovieDrawing) return targets;
    for (const PickChoice& choice : pick.choices)
        if (!choice.picked)
            targets.push_back(
                {.x = choice.position.x, .y = choice.position.y, .width = choice.dimensions.width, .height = choice.dimensions.height});
    return targets;
}

// pickRollup

Ref<State> Rollup(State& self) {
    Game& game = self.game;
    RollupPlayer& rollup = *game.RollupPlayer;
    // The drawing goes through the loop state's own hooks, so a replacement made there also holds
    // for the roll-up and the reveal.
    PickLoop& loop = PickLoopOf(game);
    rollup.Update();
    DrawPicksRemaining(game, 7);
    loop.DrawMultiplier();
    loop.DrawCreditsWon();
    loop.DrawChoices(true);
    if (loop.KeepMusic) loop.KeepMusic();
    if (!rollup.IsRollingUp()) return self.DeriveNextState("pickReveal");
    // A roll-up still running more than 6 after the board was completed is ended at once. The
    // meters had the whole win from the start, so only the display is cut short.
    if (game.Now() - PickOf(game).allRevealedTimer > RollupLimit) {
        loop.SlamRollup();
        return self.DeriveNextState("pickReveal");
    }
    return self.DeriveNextState(self.Name);
}

// pickReveal

void RevealStart(State& self, State* previous) {
    Game& game = self.game;
    // After a roll-up the start is set back by 4, which leaves 2 of the 6 of BoardHold, as the
    // full board has been on show already. Straight from the loop the whole 6 apply.
    PickOf(game).allRevealedTimer = game.Now() - (IsNamed(previous, "pickRollup") ? 4 : 0);
}

Ref<State> Reveal(State& self) {
    Game& game = self.game;
    if (!game.TransitionPlaying) DrawRevealTexts(game);
    PickLoopOf(game).DrawChoices(true);
    // A transition that is playing keeps the state here even when the hold is over, so the steps
    // below run only after it.
    if (game.Now() - PickOf(game).allRevealedTimer <= BoardHold || game.TransitionPlaying) return self.DeriveNextState(self.Name);
    game.Stage->StopSound("PickUnderscore");
    game.CurrentAct().nextStageKey.reset();
    // Settled before the math screen is asked for, so that the meters agree with the host's figure
    // by then.
    SettleOnPickWin(game);
    CollectToPickOf(game).inPick = false;
    return self.DeriveNextState("FeatureMathscreen");
}

void Load(Game& game) {
    // The names given to the states here are the ones that the other states return as their next,
    // so they must be changed together.
    const Ref<PickIntro> intro = game.Make<PickIntro>("pickIntro");
    intro->exec = Intro;
    intro->OnStateStart = IntroStart;
    intro->InitPick = InitPick;
    intro->InitChoiceArray = InitChoiceArray;
    game.BonusStates.Add(intro);

    const Ref<PickLoop> loop = game.Make<PickLoop>("pickLoop");
    loop->exec = Loop;
    loop->FillInChoices = FillInChoices;
    loop->InitRevealAward = InitRevealAward;
    loop->DrawChoices = DrawChoices;
    loop->DrawMultiplier = DrawMultiplier;
    loop->DrawCreditsWon = DrawCreditsWon;
    loop->DrawReveal = DrawReveal;
    loop->DrawMultiplierFly = DrawMultiplierFly;
    loop->SlamRollup = SlamRollup;
    loop->KeepMusic = KeepMusic;
    game.BonusStates.Add(loop);
    // Wrapped around the game's own target list, which is why OfferChoices checks the current
    // state by name before it adds anything.
    game.PickTargets.Wrap(OfferChoices);

    const Ref<State> rollup = game.Make<State>("pickRollup");
    rollup->exec = Rollup;
    game.BonusStates.Add(rollup);

    const Ref<State> reveal = game.Make<State>("pickReveal");
    reveal->exec = Reveal;
    reveal->OnStateStart = RevealStart;
    game.BonusStates.Add(reveal);
}

// The family's Bonus module loads this one by this name.
const Module module{"BonusStates/BonusPick", Load};

}  // namespace

// What the pick has put on the bonus meters becomes the host's pick win: a multiplier win that the presentation computes,
// or credits at a tournament bet, may differ from the host's figure, and the host's is what the player is paid.
void SettleOnPickWin(Game& game) {
    CollectToPickStage& stage = CollectToPickOf(game);
    StageUtility& bonus = *game.BonusUtility;
    // Negative when the board paid too much, and then the same lines take the excess back: 1200
    // from the host against 1150 credited adds 50, against 1250 it removes 50.
    const Money difference = stage.pickWin - stage.pickCredited;
    if (difference == 0) return;
    game.Print("the pick paid {} of the host's {}; the meters take the difference", stage.pickCredited, stage.pickWin);
    bonus.credits += difference;
    bonus.winMeter += difference;
    // With both figures equal, a second call finds no difference and changes nothing.
    stage.pickCredited = stage.pickWin;
}

void BeginPick(PickIntro& intro) {
    Game& game = intro.game;
    CollectToPickStage& stage = CollectToPickOf(game);
    // Read before any pick is paid, while the meter holds only what was won up to the pick.
    stage.freeSpinsWin = game.BonusUtility->winMeter;
    stage.inPick = true;
    stage.pickCredited = 0;
    game.Stage->PlaySound("PickIntro", std::nullopt);
    game.Stage->RewindMovie("PickIntro");
    // The order matters: InitPick replaces the record that InitChoiceArray then fills with
    // choices.
    intro.InitPick();
    intro.InitChoiceArray();
}

bool DrawIntro(PickIntro& intro) {
    Game& game = intro.game;
    StageUtility& utility = game.Utility();
    // For the first PickIntroOverlap the reels are drawn on under the movie; after that the movie
    // stands alone.
    if (game.Now() - PickOf(game).introSwapTimer < PickIntroOverlap) {
        (*utility.DrawSymbols)();
        (*utility.CommonRender)();
    }
    const PanelPoint& at = ActiveSettings(game).transitionOffset;
    game.Stage->DrawMovie("PickIntro", at.x, at.y, game.Layer("TransitionIntoBonus"), 1, 1, {});
    return game.Stage->MovieIsDone("PickIntro");
}

void DrawRevealTexts(Game& game) {
    DrawPicksRemaining(game, 7);
    PickLoopOf(game).DrawMultiplier();
    const Point at = PickSettingsOf(game).PBCreditsWon;
    // The amount is the host's pick win, not the board's own total, so the text is right even
    // before SettleOnPickWin has corrected the meters.
    game.Stage->DrawString("PBCreditsWon", game.MONETARY_FORMAT(CollectToPickOf(game).pickWin, false), at.x, at.y, 5, Align::Center, {}, {},
                           {}, {});
}

}  // namespace rw::QIM125
