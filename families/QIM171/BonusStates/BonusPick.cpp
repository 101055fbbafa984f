// The credit pick that may end the free games: an intro over the board, options that each touch opens on the host's next
// value times the bet, the values not received shown dim for two seconds, then the pick win credited and rolled up before
// the total-win screen takes the game back to the main stage.
#include <algorithm>
#include <set>

#include "common/Library/DirectInputKeys.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/TransitionState.h"
#include "core/Error.h"
#include "core/Text.h"
#include "families/QIM171/QIM171.h"

namespace rw::QIM171 {
namespace {

// The hold ends on the first frame where more than this much of the game clock has passed since
// HoldStart, so it can overrun by part of a frame.
constexpr double HoldSeconds = 2.0;

// The one rectangle serves both as the drawing position and as the touch area of option i. Each
// option has its own x and y, while the size is shared: a WIDTH of 200 with an OPTION_SCALE_X of
// 0.5 gives 100, and a scale left out of the layout counts as 1.
Area OptionArea(Game& game, int i) {
    const Tree& board = game.LYT.Find("FEATURE.PICK_OPTIONS");
    const Tree& place = board.At(Cat("OPTION", i));
    if (!place.Items().Has(2))
        throw LayoutError(Cat("FEATURE.PICK_OPTIONS.OPTION", i),
                          Cat("FEATURE.PICK_OPTIONS.OPTION", i, " gives no {x, y} for pick option ", i));
    return {.x = place.Items()[1].Number(),
            .y = place.Items()[2].Number(),
            .width = board.Number("WIDTH") * board.Number("OPTION_SCALE_X", 1),
            .height = board.Number("HEIGHT") * board.Number("OPTION_SCALE_Y", 1)};
}

// pickIntro

void InitPick(Game& game) {
    // Only the option list and the pick count are rebuilt. The record's totalWin must survive,
    // because GetCurrentActWin stored it while the awards were parsed and RollupStart credits it
    // later.
    const host::Act& act = game.CurrentAct();
    PickRecord& pick = PickOf(game);
    pick.optionsList.clear();
    for (int i = 1; i <= act.optionsList.size(); ++i) pick.optionsList.push_back({.pos = OptionArea(game, i)});
    pick.numPicksRemaining = act.pickedList.size();
    for (const int picked : act.pickedList) game.Print("picked list: {}", picked);
    game.Slot->RewindMovie("PickIntro");
    game.Stage->RewindMovie("PickLoop");
    game.Stage->RewindMovie("PickReveal");
}

// inPick goes up here and none of the pick states takes it down; the Bonus module clears it when
// it loads.
void IntroStart(State& self, State*) {
    Game& game = self.game;
    game.Stage->StopSound("Underscore");
    game.Utility().UnderscoreVoice = {};
    game.Slot->PlaySound("PickIntro");
    game.Slot->RewindMovie("PickIntro");
    InitPick(game);
    FamilyOf(*game.BonusUtility).inPick = true;
}

// The looping sound starts on the single frame that leaves this state, so it is started once;
// RollupStart stops it.
Ref<State> Intro(State& self) {
    Game& game = self.game;
    game.Slot->DrawMovie("PickIntro", 0, 0, game.Layer("TransitionIntoBonus"), 1, 1, {}, nullptr);
    DrawBackground(game);
    if (!game.Slot->MovieIsDone("PickIntro")) return self.DeriveNextState(self.Name);
    game.Stage->PlaySound("PickLoop", "loop");
    return self.DeriveNextState("pickLoop");
}

// pickLoop

void DrawPickOption(Game& game, int i) {
    // An option moves from closed to revealing to revealed. The lit face is drawn in both later
    // phases, with the reveal movie over it only during the first of them.
    GameStage& stage = *game.Stage;
    PickOption& option = PickOf(game).optionsList[i];
    const Point scale = OptionScale(game);
    const int layer = game.Layer("Pick Options");
    if (option.revealing) {
        DrawOptionFace(game, option, "PickRevealLit", "PBCreditLit");
        stage.DrawMovie("PickReveal", option.pos.x, option.pos.y, game.Layer("Pick Reveal"), scale.x, scale.y, {}, nullptr);
        // A missing reveal movie reveals at once, so the loop never waits for it.
        if (stage.MovieIsDone("PickReveal") || !stage.MovieExists("PickReveal")) {
            option.revealing = false;
            option.revealed = true;
        }
    } else if (option.revealed) {
        DrawOptionFace(game, option, "PickRevealLit", "PBCreditLit");
    } else {
        // The closed options share one loop movie, which is rewound when done so that it keeps
        // running; the numbered sprite then gives each option its own look.
        stage.DrawMovie("PickLoop", option.pos.x, option.pos.y, layer, scale.x, scale.y, {}, nullptr);
        if (stage.MovieIsDone("PickLoop")) stage.RewindMovie("PickLoop");
        stage.DrawSprite(Cat("PickLoop", i), option.pos.x, option.pos.y, layer, {}, nullptr, scale.x, scale.y);
    }
}

// Loop opens nothing while this is true, so the single "PickReveal" movie serves one option at a
// time and Open can rewind it without cutting another reveal short.
bool AnyRevealing(const PickRecord& pick) {
    return std::any_of(pick.optionsList.begin(), pick.optionsList.end(), [](const PickOption& option) { return option.revealing; });
}

// The k-th touch shows the host's k-th pick, whichever option it lands on; a pick that the host's lists lack shows 0.
Money PickedValue(Game& game, int k) {
    // The picks are indices from 0 while the lists count from 1, hence the + 1. With picks {3, 0},
    // the first touch reads entry 4 of the options; if that is 5 and the bet is 2, the option
    // shows 10.
    const host::Act& act = game.CurrentAct();
    const int* const picked = act.pickedList.Find(k);
    const double* const option = picked ? act.optionsList.Find(*picked + 1) : nullptr;
    if (!option) {
        game.Print("<!> pick {} has no option of the host's; it shows 0", k);
        return 0;
    }
    return (PickBet(game) * Money::FromNumber(*option)).Round();
}

void Open(Game& game, PickOption& option) {
    PickRecord& pick = PickOf(game);
    game.Stage->RewindMovie("PickReveal");
    // This must be worked out before the count drops. With three picks, 3, 2 and 1 remaining give
    // k = 1, 2 and 3.
    const int k = game.CurrentAct().pickedList.size() - pick.numPicksRemaining + 1;
    option.value = PickedValue(game, k);
    option.picked = option.revealing = true;
    --pick.numPicksRemaining;
    game.Stage->PlaySound("PickReveal");
}

// Untouched options take the values that were not picked, in the host's order. With five options
// and picks {3, 0}, the unchosen indices are 1, 2 and 4; if the player touched options 2 and 5,
// then options 1, 3 and 4 show entries 2, 3 and 5.
void FillAllResults(Game& game) {
    const host::Act& act = game.CurrentAct();
    const std::set<int> chosen(act.pickedList.begin(), act.pickedList.end());
    List<int> unchosen;
    for (int index = 0; index < act.optionsList.size(); ++index)
        if (!chosen.contains(index)) unchosen.push_back(index);
    const Money bet = PickBet(game);
    int next = 1;
    for (PickOption& option : PickOf(game).optionsList) {
        if (option.picked || next > unchosen.size()) continue;
        option.value = (bet * Money::FromNumber(act.optionsList[unchosen[next++] + 1])).Round();
    }
}

Ref<State> Loop(State& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    PickRecord& pick = PickOf(game);
    DrawBackground(game);
    if (pick.numPicksRemaining > 0) {
        stage.DrawString("PBPickRemaining", Cat(pick.numPicksRemaining), 0, 0, game.Layer("Pick Reveal"), Align::Center, {}, {}, {});
        stage.DrawSprite(pick.numPicksRemaining >= 2 ? "PickRemaining" : "LastPick", 0, 0, game.Layer("Pick Options"), {}, nullptr, 1, 1);
    }
    for (int i = 1; i <= pick.optionsList.size(); ++i) {
        DrawPickOption(game, i);
        PickOption& option = pick.optionsList[i];
        // The check is repeated for each option because Open changes both conditions within the
        // pass, so two options cannot open in one frame.
        if (option.picked || pick.numPicksRemaining <= 0 || AnyRevealing(pick)) continue;
        if (game.ButtonPressed(&option.pos)) Open(game, option);
    }
    // The count reaches 0 at the last touch, not at the end of its reveal, so the second condition
    // keeps the loop running until that movie is over.
    if (pick.numPicksRemaining > 0 || AnyRevealing(pick)) return self.DeriveNextState(self.Name);
    FillAllResults(game);
    return self.DeriveNextState("pickRevealHold");
}

// While the loop waits for a touch, the options not yet picked.
std::vector<Area> OfferOptions(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = previous(game);
    const Ref<State> current = game.CurrentState();
    if (!current || current->Name != "pickLoop" || !InPick(game)) return targets;
    const PickRecord& pick = PickOf(game);
    // These are the same conditions under which Loop accepts a touch, so no option is offered that
    // it would ignore.
    if (pick.numPicksRemaining <= 0 || AnyRevealing(pick)) return targets;
    for (const PickOption& option : pick.optionsList)
        if (!option.picked) targets.push_back(option.pos);
    return targets;
}

// pickRevealHold

void HoldStart(State& self, State*) {
    self.game.Ext<PickGlobals>().holdStart = self.game.Now();
}

Ref<State> Hold(State& self) {
    Game& game = self.game;
    DrawRevealedBoard(game);
    if (game.Now() - game.Ext<PickGlobals>().holdStart > HoldSeconds) return self.DeriveNextState("pickRollup");
    return self.DeriveNextState(self.Name);
}

// pickRollup

// The award of the act whose symbol has the attribute "PickBonus", whose win the act then shows.
const host::Award* PickBonusAward(Game& game) {
    // The type is optional and is tested before it is read. The first match wins, and null means
    // that no award has the attribute.
    for (const host::Award& award : game.CurrentAct().awards)
        if (award.type && game.Stage->CheckSymbolAttr(*award.type, "PickBonus")) return &award;
    return nullptr;
}

// The credited pick win is what rolls up: a "PickBonus" award of another win would show an amount the meters never took.
void RollupStart(State& self, State*) {
    // Parsing took the pick win out of the act's win, so it is added to the meters here, once, on
    // entry. For an act of 50 with a pick award of 30, parsing leaves 20; this adds 30 to both
    // meters and sets the act's win to 30.
    Game& game = self.game;
    StageUtility& bonus = *game.BonusUtility;
    const Money& win = PickOf(game).totalWin;
    bonus.credits += win;
    bonus.winMeter += win;
    host::Act& act = game.CurrentAct();
    if (const host::Award* const award = PickBonusAward(game); award && award->win != win)
        game.Print("<!> the \"PickBonus\" award pays {}, the pick award {}: the pick win rolls up", award->win, win);
    act.win = win;
    game.RollupPlayer->Start(win, PickBet(game), std::nullopt);
    game.Stage->StopSound("PickLoop");
}

Ref<State> Rollup(State& self) {
    Game& game = self.game;
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Update();
    DrawRevealedBoard(game);
    if (rollup.IsCelebrating()) game.BonusStates.winCycle->DoCelebration();
    // While a transition plays, the state stays put and skips the input and the exit steps below.
    if (game.TransitionPlaying) return self.DeriveNextState(self.Name);
    if (game.Input->GetBufferedMouseButton(MOUSE_LEFT)) rollup.Slam();
    if (rollup.IsRollingUp()) return self.DeriveNextState(self.Name);
    game.Print("start transition");
    game.Stage->StopSound("PickUnderscore");
    game.CurrentAct().nextStageKey.reset();
    return self.DeriveNextState("FeatureMathscreen");
}

// The board stays under the total-win screen until the stages swap.
void KeepBoard(State& self) {
    DrawRevealedBoard(self.game);
}

// Takes the place of the state's end handler, so leaving the roll-up runs nothing.
void NothingAtEnd(State&, State*) {}

// The name is what other states use to get here: the animation, the end of the act and the award
// parse all return "pickIntro".
Ref<State> AddState(Game& game, std::string_view name) {
    const Ref<State> state = game.Make<State>(name);
    game.BonusStates.Add(state);
    return state;
}

// The loop has no start handler and relies on the intro having filled the option list, so the pick
// must be entered through "pickIntro".
void Load(Game& game) {
    PickOf(game) = {};
    const Ref<State> intro = AddState(game, "pickIntro");
    intro->exec = Intro;
    intro->OnStateStart = IntroStart;
    AddState(game, "pickLoop")->exec = Loop;
    const Ref<State> hold = AddState(game, "pickRevealHold");
    hold->exec = Hold;
    hold->OnStateStart = HoldStart;
    const Ref<State> rollup = AddState(game, "pickRollup");
    rollup->exec = Rollup;
    rollup->OnStateStart = RollupStart;
    rollup->OnStateEnd = NothingAtEnd;
    rollup->TransitionCallback = KeepBoard;
    game.PickTargets.Wrap(OfferOptions);
}

const Module module{"BonusStates/BonusPick", Load};

}  // namespace
}  // namespace rw::QIM171
