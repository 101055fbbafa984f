// The way into the bonus is a choice between free games and reward picks, sent to the host. The free games go on into the
// framework's bonus with the triggering spin's results put back; the reward picks stay in the main stage, on a board of
// eight positions whose prizes the host has dealt, and end in the main stage's return from the bonus.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "families/QIM191/QIM191.h"

namespace rw::QIM191 {
namespace {

// Seconds after the last roll-up at which the board ends.
constexpr double FinishDelay = 2;
const ColorValues White{};

// A key that the layout does not set counts as time 0, so a text bounded by it then starts or
// stops at once.
double InterfaceTime(Game& game, std::string_view key) {
    return game.LYT.Number(Cat("INTERFACE.TRANSITION.", key), 0);
}

// The offer arrays run from three symbols up, so four bonus symbols read 15 spins here and 3 picks
// in `PicksOffered`. The texts take these as functions, so the count is read when a text asks for
// it and not at load, before any trigger has happened.
std::string SpinsOffered(Game& game) {
    return Cat(BonusSpins[OfferIndex(game)]);
}

std::string PicksOffered(Game& game) {
    return Cat(BonusPicks[OfferIndex(game)]);
}

// A text shown from one time to another, with no fade.
Ref<Component> TextBetween(Game& game, std::string_view font, Word text, Number from, Number until) {
    // The four times are fade-in start, fade-in end, fade-out start and fade-out end. Giving each
    // pair the same time makes the text appear and vanish at once.
    Transition& t = *game.Transition;
    return t.AlphaText(std::string(font), std::move(text), from, from, until, until, "center", White, false);
}

Ref<Component> PlainText(Game& game, std::string_view font, Word text) {
    return game.Transition->Text(std::string(font), std::move(text), "center", White, false);
}

// The state gets a copy of its own, so the component passed in is not shared with the state's
// list.
void AddComponent(TransitionState& state, const Ref<Component>& component) {
    state.Components.push_back(Owned<Component>(TableCopy(component)));
}

// A value other than `RewardPicksChoice` goes the way of the free games. The choice chain also
// uses this test for `keepsAnswer`, so both decisions follow the same value.
bool ChoseRewardPicks(Game& game) {
    return game.MainUtility->pickChoice == RewardPicksChoice;
}

// The choice decides where the chain goes on; the reward picks keep the triggering spin's results until the board ends. The
// free games get the triggering spin's results back with its next-stage key: the host's swap into the bonus reads it, and
// the return from the bonus clears it.
void ContinueWithChoice(Game& game) {
    TransitionState& loop = *game.TransitionStates.Slot<TransitionState>("PickLoop");
    if (ChoseRewardPicks(game)) {
        BoardOf(game).heldResults = game.GameResults["Main"];
        loop.ChainWhileRunning(*game.TransitionStates.Slot<TransitionState>("ToPickGame"));
    } else {
        loop.ChainWhileRunning(*game.TransitionStates.Slot<TransitionState>("ToFreeGames"));
    }
}

// The board's prize for an option: its value in credits per line and bet-multiplier unit, as the stage bets.
Money Prize(Game& game, double option) {
    return Money::FromNumber(option * game.Utility().GetBetMultiplier() * game.Stage->GetActivePaylines());
}

// The pick total that the host dealt: the answer's first award. An answer without one is paid what its picks show; never
// the record's own total, which may be the triggering spin's, paid already.
Money PickTotal(Game& game, const RewardBoard& board) {
    if (const host::Act* const act = game.FindCurrentAct("Main"); act && !act->awards.empty()) return act->awards[1].win;
    Money shown;
    // The picks name options from 0 while `List` counts from 1, hence the + 1: pick 0 is paid from
    // `options[1]`. `StartBoard` has already dropped picks with no option and cut the list to the
    // allowed number, so this sum covers what the player can open.
    for (const int picked : board.picked) shown += Prize(game, board.options[picked + 1]);
    return shown;
}

int Layer(Game& game, std::string_view key) {
    return game.LYT.Int(Cat("PICKLAYERS.", key), 0);
}

Point SceneOffset(Game& game, std::string_view tag, std::string_view x, std::string_view y) {
    return {game.LYT.Number(Cat(tag, ".", x), 0), game.LYT.Number(Cat(tag, ".", y), 0)};
}

void StartToPickGame(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    // This must be read before `StartBoard` empties the win meter. With a triggering win of 50 and
    // picks of 100 and 200 the sum runs 50, 150, 350, and the outro shows 350.
    ChoiceOf(game).PBRewardSum = game.Utility().winMeter;
    game.BannerManager->GoTo("Nothing", true);
    RewardBoard& board = BoardOf(game);
    // The layout's own value is kept so that `EndOutro` can put it back. Without that, each visit
    // to the board would raise the banners by the transition layer once more.
    board.actualBannerLayer = game.LYT.Int("LAYERS.Banners", 0);
    game.LYT.Set("LAYERS.Banners", *board.actualBannerLayer + game.LYT.Int("LAYERS.Transition", 0));
    board.choicesThatAreClicked.fill(false);
    board.userPicks.fill(0);
}

void StartBoard(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    BonusChoice& choice = ChoiceOf(game);
    // The voice is kept so that the roll-up hooks can silence this music during a celebration and
    // bring it back afterwards.
    choice.PBUnderscore = game.Stage->PlaySound("PBUnderscore", "loop");
    previous(self, from);
    RewardBoard& board = BoardOf(game);
    // From here the roll-ups use the pick sounds and the credit meter counts with the picks. The
    // flag stays set through the outro, until `EndOutro` clears it.
    board.IsInPick = true;
    StageUtility& main = *game.MainUtility;
    // The triggering spin's win is set aside so that the meter counts the picks from zero. The
    // credit display adds this meter to the credits, so a win left in it would show on top of the
    // picks. `EndOutro` adds it back.
    board.winHolder = std::exchange(main.winMeter, Money());
    for (int position = 1; position <= RewardPositions; ++position) game.Stage->RewindMovie(Cat("RewardPickReveal", position));
    board.options.clear();
    board.picked.clear();
    if (const host::Act* const act = game.FindCurrentAct("Main")) {
        // At most eight options are taken, one for each position. A pick that names an option
        // outside those taken is dropped, since its prize could not be looked up.
        for (int option = 1; option <= act->optionsList.size() && option <= RewardPositions; ++option)
            board.options.push_back(act->optionsList[option]);
        for (const int picked : act->pickedList)
            if (picked >= 0 && picked < board.options.size()) board.picked.push_back(picked);
    }
    board.picksMade = 0;
    // The offer decides the picks; an answer that names fewer options won allows only those, since a pick needs its prize.
    board.allowedPicks = std::min(BonusPicks[OfferIndex(game)], board.picked.size());
    // The cut comes before `PickTotal`, so a total summed from the picks leaves out those the
    // player cannot open. With three symbols the offer is 2 picks, so an answer naming three
    // options keeps the first two.
    board.picked.resize(board.allowedPicks);
    board.pickCredit = PickTotal(game, board);
    // The credits hold the whole pick total at once, and the display subtracts `pickCredit` and
    // adds the win meter. With 1000 credits and picks of 100 and 200 the credits become 1300,
    // while the display starts at 1300 - 300 + 0 = 1000 and rolls to 1100, then 1300.
    main.credits += board.pickCredit;
    board.picksCredited = true;
    board.finishDelayTimer.reset();
    board.delayFrame = 0;
    board.rewardPicksCompleted = false;
    board.rollupPick.reset();
    // The banner is named after the picks left. With none allowed it is "Nothing", and the first
    // frame already counts the board as completed.
    game.BannerManager->GoTo(board.allowedPicks > 0 ? Cat("Pick", board.allowedPicks) : std::string("Nothing"), true);
}

void EndBoard(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    game.Stage->StopSound("RewardPickLoop");
    game.Stage->StopSound("PBUnderscore");
    // With the voice cleared, a later roll-up or celebration no longer sets the volume of music
    // that has stopped.
    ChoiceOf(game).PBUnderscore = {};
}

// The win cycle's celebration, glass top and sound included, drawn for this frame on the board's own celebration layer.
void DoCelebration(Game& game) {
    constexpr std::string_view layers[] = {"LAYERS.Celebration", "LAYERS.CommonCelebration"};
    // The celebration reads its layers from the layout, so the old values are kept and put back in
    // the same frame. Otherwise later celebrations outside the board would be drawn on the pick
    // layer too.
    std::vector<Tree> kept;
    for (const std::string_view layer : layers) {
        kept.push_back(game.LYT.Find(layer));
        game.LYT.Set(layer, Layer(game, "CELEBRATION"));
    }
    game.MainStates.winCycle->DoCelebration();
    for (std::size_t layer = 0; layer < kept.size(); ++layer) game.LYT.Set(layers[layer], kept[layer]);
}

// The edges do not count: with left at 100 and right at 200, a point at x 100 or 200 is outside.
bool Inside(const ChoiceArea& area, Point point) {
    return point.x > area.left && point.x < area.right && point.y > area.top && point.y < area.bottom;
}

// The caller must have checked that a pick is left, that no reveal is running and that the
// position is closed; with no pick left, `picked` would have no entry for this one.
void Open(Game& game, int position) {
    RewardBoard& board = BoardOf(game);
    GameStage& stage = *game.Stage;
    stage.PlaySound("RevealPickSound");
    const int pick = ++board.picksMade;
    board.choicesThatAreClicked[position] = true;
    board.userPicks[position] = pick;
    // The prize follows the order of the picks and not the position touched. With `picked` holding
    // 4 and 0, the first position opened shows `options[5]` and the second `options[1]`, wherever
    // they lie.
    board.currentPickWin = Prize(game, board.options[board.picked[pick] + 1]);
    // This marks the reveal as running: until its movie is done and `DrawPicks` clears it, no
    // other position opens and the board cannot complete.
    board.rollupPick = position;
    BonusChoice& choice = ChoiceOf(game);
    choice.PBRewardSum += board.currentPickWin;
    game.BonusUtility->winMeter = choice.PBRewardSum;
    BannerManager& banners = *game.BannerManager;
    // The banner for the previous count is switched off before the next is shown. With three picks
    // allowed the banners go from "Pick3" to "Pick2", "Pick1" and "Nothing".
    for (int shown = 1; shown <= board.allowedPicks; ++shown) banners.EnableBanner(Cat("Pick", shown), false);
    const int left = board.allowedPicks - board.picksMade;
    banners.GoTo(left > 0 ? Cat("Pick", left) : std::string("Nothing"), true);
}

// What the closed positions show once every pick is made: the options that no pick won, in order.
std::vector<double> UnwonOptions(const RewardBoard& board) {
    std::vector<double> unwon;
    for (int option = 0; option < board.options.size(); ++option)
        if (std::find(board.picked.begin(), board.picked.end(), option) == board.picked.end()) unwon.push_back(board.options[option + 1]);
    return unwon;
}

// One frame of the board. The roll-up moves first, then a finished reveal is paid into the meter,
// then the positions are drawn and tested for a touch, and last comes the check for the end. A
// position opened in this frame therefore shows as open from the next.
void DrawPicks(Game& game) {
    RewardBoard& board = BoardOf(game);
    RollupPlayer& rollup = *game.RollupPlayer;
    GameStage& stage = *game.Stage;
    rollup.Update();
    if (rollup.IsCelebrating()) DoCelebration(game);
    if (rollup.IsRollingUp() && game.Platform->Input->SpinPressed()) rollup.Slam();
    // The win reaches the meter when the reveal movie ends and not at the touch, together with the
    // start of its roll-up. The credit display takes off the part not yet rolled up, so the two
    // must begin in the same frame.
    if (board.rollupPick && stage.MovieIsDone(Cat("RewardPickReveal", *board.rollupPick))) {
        game.Utility().winMeter += board.currentPickWin;
        rollup.Start(board.currentPickWin, game.Utility().GetBet(), std::nullopt);
        board.rollupPick.reset();
    }
    bool press = game.Input->GetBufferedMouseButton(MOUSE_LEFT);
    if (press && rollup.IsRollingUp()) {
        rollup.Slam();
        // The touch that ends a roll-up is used up here, so it does not open a position as well.
        press = false;
    }
    const Point pointer = game.Input->GetMouseCoords();
    const List<ChoiceArea>& areas = RewardSettingsOf(game).PickAreas;
    const Point loopOffset = SceneOffset(game, "PICKLOOPOFFSET", "X", "Y"), revealOffset = SceneOffset(game, "PICKREVEALOFFSET", "X", "Y");
    // A position needs both a prize and an area; one that lacks either is neither drawn nor open
    // to a touch.
    for (int position = 1; position <= board.options.size() && position <= areas.size(); ++position) {
        const ChoiceArea& area = areas[position];
        const Point art = SceneOffset(game, "REWARDPICKOFFSETS", Cat("X", position), Cat("Y", position));
        const double x = area.left + art.x, y = area.top + art.y;
        const std::string reveal = Cat("RewardPickReveal", position);
        if (!board.choicesThatAreClicked[position] && !board.rewardPicksCompleted) {
            // The closed positions share one movie and one sound. The sound waits until the reveal
            // sound has finished, and the movie is rewound when done so that it repeats.
            if (!stage.IsSoundPlaying("RevealPickSound") && !stage.IsSoundPlaying("RewardPickLoop")) stage.PlaySound("RewardPickLoop");
            stage.DrawMovie("RewardPickLoop", x + loopOffset.x, y + loopOffset.y, Layer(game, "MOVIES"), 1, 1);
            game.Slot->DrawSprite("common_Dim", area.left, area.top, Layer(game, "MOVIES"),
                                  Surface::GenerateColor(area.alpha.value_or(1), 1, 1, 1), nullptr, area.Width(), area.Height());
            if (stage.MovieIsDone("RewardPickLoop")) stage.RewindMovie("RewardPickLoop");
        } else if (!board.choicesThatAreClicked[position]) {
            // Once the picks are completed the closed positions play their own reveal movies,
            // which `StartBoard` rewound. An opened position plays its movie just while it is the
            // one being revealed.
            stage.DrawMovie(reveal, x + revealOffset.x, y + revealOffset.y, Layer(game, "REVEALMOVIE"), 1, 1);
        } else {
            stage.DrawSprite("RewardPickLit", x, y, Layer(game, "SPRITES"), {}, nullptr, 1, 1);
            if (board.rollupPick == position)
                stage.DrawMovie(reveal, x + revealOffset.x, y + revealOffset.y, Layer(game, "REVEALMOVIE"), 1, 1);
        }
        const Point text{area.left + game.LYT.Number("REWARDPICKOFFSETS.CREDITSHEIGHTX", 0),
                         area.top + game.LYT.Number("REWARDPICKOFFSETS.CREDITSHEIGHTY", 0)};
        // The pick number leads from the position to its prize: a position opened second shows the
        // second entry of `picked`. The text appears as soon as the position is open, while its
        // reveal is still playing.
        if (const int pick = board.userPicks[position]; pick > 0)
            stage.DrawString("Credit_Lit", game.SHORTNUM_FORMAT(Prize(game, board.options[board.picked[pick] + 1])), text.x, text.y,
                             Layer(game, "STRINGS"), Align::Center, {});
        if (press && board.picksMade < board.allowedPicks && !board.rollupPick && Inside(area, pointer) &&
            !board.choicesThatAreClicked[position]) {
            Open(game, position);
            // One press opens one position, even where two areas overlap.
            press = false;
        }
    }
    // After the last pick this holds from the frame in which its reveal ends and its roll-up
    // starts. That frame makes `delayFrame` 1 and returns below; the next makes it 2 and begins to
    // show the prizes not won.
    if (board.picksMade >= board.allowedPicks && !board.rollupPick) {
        board.rewardPicksCompleted = true;
        ++board.delayFrame;
    }
    if (board.delayFrame < 2) return;
    game.Print("Reward picks completed");
    const std::vector<double> unwon = UnwonOptions(board);
    std::size_t next = 0;
    for (int position = 1; position <= board.options.size() && position <= areas.size(); ++position) {
        if (board.choicesThatAreClicked[position]) continue;
        const ChoiceArea& area = areas[position];
        const Point art = SceneOffset(game, "REWARDPICKOFFSETS", Cat("X", position), Cat("Y", position));
        stage.DrawSprite("RewardPickDim", area.left + art.x, area.top + art.y, Layer(game, "SPRITES"), {}, nullptr, 1, 1);
        // The prizes not won go to the closed positions in option order. If there are fewer of
        // them than closed positions, the rest show the dim picture without a value.
        if (next < unwon.size())
            stage.DrawString("Credit_Dim", game.SHORTNUM_FORMAT(Prize(game, unwon[next++])),
                             area.left + game.LYT.Number("REWARDPICKOFFSETS.CREDITSHEIGHTX", 0),
                             area.top + game.LYT.Number("REWARDPICKOFFSETS.CREDITSHEIGHTY", 0), Layer(game, "STRINGS"), Align::Center, {});
    }
    // The time is taken once, in the first frame here with no roll-up running, so the wait does
    // not cut the last roll-up short and later frames do not restart it.
    if (!rollup.IsRollingUp() && !board.finishDelayTimer) board.finishDelayTimer = game.Now();
}

Ref<State> BoardFrame(Previous<&State::exec> previous, State& self) {
    Ref<State> next = previous(self);
    DrawPicks(self.game);
    // The next state was settled before the drawing, so the board is still drawn in the frame that
    // leaves it.
    return next;
}

// While a pick may be made, the closed positions are where a touch opens one.
std::vector<Area> OfferPositions(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = previous(game);
    const RewardBoard& board = BoardOf(game);
    // These conditions match those under which `DrawPicks` opens a position. During a roll-up a
    // touch ends the roll-up instead, so no position is offered then.
    if (!IsNamed(game.CurrentState().get(), "RewardPickBonusLoop") || board.picksMade >= board.allowedPicks || board.rollupPick ||
        game.RollupPlayer->IsRollingUp())
        return targets;
    const List<ChoiceArea>& areas = RewardSettingsOf(game).PickAreas;
    for (int position = 1; position <= board.options.size() && position <= areas.size(); ++position)
        if (!board.choicesThatAreClicked[position]) {
            const ChoiceArea& area = areas[position];
            targets.push_back({.x = area.left, .y = area.top, .width = area.Width(), .height = area.Height()});
        }
    return targets;
}

// The board's own acknowledge rule: two seconds after its last roll-up has ended.
bool AcknowledgeTwo(TransitionState& self, std::optional<double>) {
    const std::optional<double>& since = BoardOf(self.game).finishDelayTimer;
    return since && self.game.Now() - *since > FinishDelay;
}

// The main stage comes back as the triggering spin left it, its bonus award paying what the picks paid.
void EndOutro(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    RewardBoard& board = BoardOf(game);
    StageUtility& main = *game.MainUtility;
    // The triggering win joins what the picks counted up: 50 set aside and 300 from the picks give
    // 350, the same as the total shown in the outro.
    main.winMeter += board.winHolder;
    board.IsInPick = false;
    board.inPostBonusRollup = true;
    // Just the acts are put back, and the other fields of the main record stay as they are. The
    // kept copy is emptied, so it cannot be put back a second time.
    if (board.heldResults) game.GameResults["Main"].acts = std::exchange(board.heldResults, std::nullopt)->acts;
    // This has to follow the line above, because the acts put back bring the triggering spin's
    // next-stage key with them, and that key would lead into the bonus again.
    if (host::Act* const act = game.FindCurrentAct("Main")) act->nextStageKey.reset();
    // The return from the bonus gets the amount credited at the board's start, without the
    // triggering spin's win. `picksCredited` is still set and tells that return not to pay it
    // again.
    game.MainStates.returnFromBonus->freeGamesWin = board.pickCredit;
    game.SystemText->Update->ReturnFromBonus();
    if (board.actualBannerLayer) game.LYT.Set("LAYERS.Banners", *std::exchange(board.actualBannerLayer, std::nullopt));
    game.BannerManager->EnableBanner("Nothing", false);
    game.BannerManager->GoTo("LogoBanner", false);
}

void BuildRewardPicks(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    // The times are functions, so the layout is read when the transition asks for them and not
    // while the states are being built.
    const Number stopDraw = [](Game& g) { return InterfaceTime(g, "PB_STOP_DRAW_TIME"); };
    const Number switchAt = [](Game& g) { return InterfaceTime(g, "PB_SWITCH_TIME"); };
    const Number switchOut = [](Game& g) { return InterfaceTime(g, "PB_SWITCH_TIME_OUT"); };
    const Ref<TransitionState> toPicks =
        t.New({t.Movie("TransitionToRewardPickBonus"), TextBetween(game, "PBAwarded", PicksOffered, 0.0, stopDraw),
               TextBetween(game, "FGAwarded", SpinsOffered, 0.0, stopDraw),
               TextBetween(game, "PBAwardedTrans", PicksOffered, switchAt, switchOut), t.Sound("PickToPickBonus")},
              when.AssetComplete(1), std::nullopt);
    // The stock acknowledge condition given here is replaced below by `AcknowledgeTwo`, which
    // alone decides when the board ends.
    const Ref<TransitionState> board = t.New({t.Movie("RewardPickBonusLoopBackground")}, (*when.Acknowledge)(), std::nullopt);
    const Number fadeIn = [](Game& g) { return g.LYT.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEIN", 0); };
    const Number fadeInDone = [](Game& g) {
        return g.LYT.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEIN", 0) +
               g.LYT.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEIN_DURATION", 0);
    };
    // Without a fade-out time in the layout the total stays up: 1e9 seconds lies far beyond the
    // end of the outro.
    const Number fadeOut = [](Game& g) { return g.LYT.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEOUT", 1e9); };
    const Number fadeOutDone = [](Game& g) {
        return g.LYT.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEOUT", 1e9) +
               g.LYT.Number("PRESENTATION.TRANSITION.OUTRO_FONT_FADEOUT_DURATION", 0);
    };
    // The sum is read when the text is drawn; at load no pick has been made.
    const Word total = [](Game& g) { return g.Transition->GetMathscreenString(ChoiceOf(g).PBRewardSum); };
    const Ref<TransitionState> outro =
        t.FromBonus({t.AlphaBlend(t.Movie("RewardPickBonusLoopBackground"), 0.0, 0.0, 1.0, 1.0, false), t.Movie("PickRewardsMathOutro"),
                     t.AlphaText("TotalBonusWin", total, fadeIn, fadeInDone, fadeOut, fadeOutDone, "center", White, false),
                     t.EnduringSound("PickBonusToMathscreen")},
                    when.AssetComplete(2), std::nullopt);
    toPicks->OnStateStart.Wrap(StartToPickGame);
    board->OnStateStart.Wrap(StartBoard);
    board->exec.Wrap(BoardFrame);
    board->OnStateEnd.Wrap(EndBoard);
    board->Acknowledge = AcknowledgeTwo;
    outro->OnStateEnd.Wrap(EndOutro);
    // The order of play is "ToPickGame", then "RewardPickBonusLoop", then "PickReveal".
    toPicks->Chain(board->Chain(*outro));
    game.PickTargets.Wrap(OfferPositions);
    // The names matter: `ContinueWithChoice` finds the first state by its key, and
    // `OfferPositions` recognises the board by its name.
    for (const auto& [name, state] : {std::pair{"ToPickGame", toPicks}, {"RewardPickBonusLoop", board}, {"PickReveal", outro}}) {
        state->Name = name;
        game.TransitionStates[name] = state;
    }
}

void Load(Game& game) {
    // This comes first, because the states "PickLoop" and "ToFreeGames" that are looked up below
    // belong to this chain. "ToPickGame" may be built later, since it is looked up when the choice
    // is made.
    BuildChoiceChain(game, {.introMovie = "InitialPickBonusTransition",
                            .introSound = "TransitionIntro",
                            .loopMovie = "InitialPickBonusLoopBackground",
                            .loopSound = "FirstPickLoop",
                            .revealMovie = "TransitionIntro",
                            .revealSound = "PickToFreeGames",
                            .areas =
                                [](Game& g) {
                                    std::vector<Area> areas;
                                    for (const ChoiceArea& area : RewardSettingsOf(g).InitialPickArea)
                                        areas.push_back({.x = area.left, .y = area.top, .width = area.Width(), .height = area.Height()});
                                    return areas;
                                },
                            .onChosen = ContinueWithChoice,
                            .revealName = "ToFreeGames",
                            .keepsAnswer = ChoseRewardPicks});
    TransitionState& loop = *game.TransitionStates.Slot<TransitionState>("PickLoop");
    // The choice loop shows both offers for as long as it runs, so these texts have no times.
    AddComponent(loop, PlainText(game, "FGAwarded", SpinsOffered));
    AddComponent(loop, PlainText(game, "PBAwarded", PicksOffered));
    TransitionState& toFreeGames = *game.TransitionStates.Slot<TransitionState>("ToFreeGames");
    const Number switchAt = [](Game& g) { return InterfaceTime(g, "FG_SWITCH_TIME"); };
    const Number switchOut = [](Game& g) { return InterfaceTime(g, "FG_SWITCH_TIME_OUT"); };
    // Both offers stay up until the switch time. Then the text of the chosen spins takes over in
    // its own font until the switch-out time.
    AddComponent(toFreeGames, TextBetween(game, "FGAwarded", SpinsOffered, 0.0, switchAt));
    AddComponent(toFreeGames, TextBetween(game, "PBAwarded", PicksOffered, 0.0, switchAt));
    AddComponent(toFreeGames, TextBetween(game, "FGAwardedTrans", SpinsOffered, switchAt, switchOut));
    BuildRewardPicks(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw::QIM191
