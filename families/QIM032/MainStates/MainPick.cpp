// The safe pick: a tree grows from the bonus symbols, a safe stands on the bonus symbol of reels 1, 3 and 5, the character
// talks until the player touches one, climbs into it, and the safe shows the pick's credits while the other two show the
// options that were not won. The win rolls up, the character climbs out, and the stage returns as after a bonus.
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MetaGame.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM032/QIM032.h"
#include "host/Control.h"
#include "host/Host.h"

namespace rw {

// Runs the safe pick as five states, PickIntro, PickLoop, PickRevealIntro, PickReveal and
// PickRevealOutro, and then hands over to returnFromBonus. Each state draws the common picture,
// then names itself to stay or the next state to go on. The start hooks do what must happen once
// per state: choosing variants, rewinding movies, starting sounds and paying the win. The touched
// reel travels in the pick data, while the win and the climb variant stay in the PickReveal state,
// where the states before and after it reach them too.
SafeReveal& SafeRevealOf(Game& game) {
    return *game.MainStates.Slot<SafeReveal>("PickReveal");
}

namespace {

// The order also decides which unchosen safe shows which option. A pick of 0 matches none of these
// reels and so stands for no choice.
constexpr int OddReels[] = {1, 3, 5};
// The character speaks at most once in each such period, in its first second.
constexpr double TalkPeriod = 10;

SafeLoop& LoopOf(Game& game) {
    return *game.MainStates.Slot<SafeLoop>("PickLoop");
}

int SafeLayer(Game& game) {
    return game.Layer("SafeBonusBase");
}

// The common picture under every state of the pick: the panel with the character, the reels and the tree.
void DrawPickStage(Game& game) {
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    (*game.MainUtility->Ext<SafePickUtility>().TreeRender)();
}

bool DrawOnCharacter(Game& game, std::string_view movie, Point offsets, Point scale) {
    const LootPickSettings& settings = PickSettingsOf(game);
    return game.Stage->DrawMovie(movie, settings.owl.x + offsets.x, settings.owl.y + offsets.y, game.Layer("WinBox") + 1, scale.x, scale.y,
                                 {}, nullptr);
}

// True while the movie plays on the chosen safe; false at once when no safe was chosen.
bool DrawOnChosenSafe(Game& game, std::string_view movie) {
    const std::optional<Point> cell = PickCellPoint(game, PickOf(game).pick);
    if (!cell) return false;
    const Point scale = ActiveSettings(game).symbolAnimationScale;
    return game.Stage->DrawMovie(movie, cell->x, cell->y, SafeLayer(game), scale.x, scale.y, {}, nullptr);
}

// One name serves both the movie and the sound. The variant is fixed for the whole reveal, so the
// parts match: with climb 3 they are PickOwlIn3, PickOwlMid3 and PickOwlOut3.
std::string Climb(Game& game, std::string_view part) {
    return Cat("PickOwl", part, SafeRevealOf(game).climb);
}

// Each movie is anchored at the top cell of its reel, not at the symbol, so the row only chooses
// the branch: a bonus symbol in row 2 of reel 3 draws BarkOutFromMiddle from the top of reel 3. A
// reel that is missing or has no cells draws nothing.
void DrawTree(TreeRender& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Settings& settings = ActiveSettings(game);
    const Point scale = PickSettingsOf(game).barkMovieScale;
    const auto drawAtTop = [&](std::string_view movie, int reel) {
        if (const CellPoint* const top = settings.reel.Has(reel) ? settings.reel[reel].Find(1) : nullptr)
            stage.DrawMovie(movie, top->x, top->y, SafeLayer(game), scale.x, scale.y, {}, nullptr);
    };
    drawAtTop("BarkUpFull", 2);
    drawAtTop("BarkUpFull", 4);
    // Indexed by row less one; the loop below stops at row 3 to stay inside this table, however
    // many rows a reel has.
    static constexpr std::string_view Branches[] = {"BarkDown2", "BarkOutFromMiddle", "BarkUp2"};
    const int bonus = stage.GetBonusSymbol();
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= std::min(3, stage.GetSegmentCount(reel)); ++segment)
            if (ShownAt(game, reel, segment) == bonus) drawAtTop(Branches[segment - 1], reel);
}

// The rewinds make the tree grow afresh. Without them BarkUpFull could still count as done from an
// earlier pick, and the intro would end at once.
void IntroStart(State& self, State*) {
    Game& game = self.game;
    for (const std::string_view movie : {"BarkDown2", "BarkOutFromMiddle", "BarkUp2", "BarkUpFull"}) game.Stage->RewindMovie(movie);
    PickOf(game).inPick = true;
    game.MainUtility->UnderscoreVoice = game.Stage->PlaySound("MusicLoop", "loop");
}

Ref<State> Intro(State& self) {
    Game& game = self.game;
    DrawPickStage(game);
    if (!game.Stage->MovieIsDone("BarkUpFull")) return self.DeriveNextState(self.Name);
    // The talk periods in the loop are counted from this moment.
    PickOf(game).timeEnterPick = game.Now();
    return self.DeriveNextState("PickLoop");
}

// The name of the sound is kept so that the loop can tell whether the character is still speaking;
// the movie restarts with each new line.
void Talk(SafeLoop& self) {
    Game& game = self.game;
    self.SafeSound = Cat("Safe", game.Random(1, 4));
    game.Stage->PlaySound(self.SafeSound);
    game.Stage->RewindMovie("OwlTalking");
}

void DrawTalking(Game& game) {
    const LootPickSettings& settings = PickSettingsOf(game);
    DrawOnCharacter(game, "OwlTalking", settings.owlTalkingOffsets, settings.owlTalkingScale);
}

// The cells are found first, because the buttons are built from their points. The state object
// outlives a pick, so the old buttons are cleared; an odd reel without a cell gets none and cannot
// be touched.
void LoopStart(SafeLoop& self, State*) {
    Game& game = self.game;
    FindPickCells(game, 2);
    const Settings& settings = ActiveSettings(game);
    self.pickButtons.clear();
    for (const int reel : OddReels)
        if (const std::optional<Point> cell = PickCellPoint(game, reel))
            self.pickButtons[reel] = Area{cell->x, cell->y, settings.symbolWidth, settings.symbolHeight};
    Talk(self);
    LootFlagsOf(game).IsCharacterAnimating = true;
}

void DrawSafes(SafeLoop& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const LootPickSettings& pick = PickSettingsOf(game);
    // Position 3 takes the below picture and offsets, positions 1 and 2 the above ones. The
    // offsets move the picture alone; the touch area stays on the symbol's cell.
    for (const auto& [reel, button] : self.pickButtons) {
        const bool below = PickOf(game).scatterPos[reel] > 2;
        const Point offsets = below ? pick.pickSafeBelowOffsets : pick.pickSafeAboveOffsets;
        game.Stage->DrawSprite(below ? "PickSafeBelow" : "PickSafeAbove", button.x + offsets.x, button.y + offsets.y, SafeLayer(game), {},
                               nullptr, settings.horizontalSymbolScale, settings.verticalSymbolScale, {});
    }
}

Ref<State> Loop(SafeLoop& self) {
    Game& game = self.game;
    DrawPickStage(game);
    // Entered at 100 s, the time 110.4 s gives 0.4 and may start a line, while 114 s gives 4 and
    // stays silent. A line still playing is not interrupted.
    const double period = std::fmod(game.Now() - PickOf(game).timeEnterPick, TalkPeriod);
    if (period > 0 && period < 1 && !game.Stage->IsSoundPlaying(self.SafeSound)) Talk(self);
    DrawTalking(game);
    DrawSafes(self);
    // With no safe to touch the pick cannot wait for one; its win is paid all the same.
    if (self.pickButtons.empty()) {
        // With no chosen safe the climbing movies report that they are over at once, so the
        // reveal's start is reached without delay and still pays the win.
        PickOf(game).pick = 0;
        return self.DeriveNextState("PickRevealIntro");
    }
    // Every button is asked; if several are pressed together, the last one visited wins.
    int touched = 0;
    for (const auto& [reel, button] : self.pickButtons)
        if (game.ButtonPressed(&button)) touched = reel;
    if (touched == 0) return self.DeriveNextState(self.Name);
    PickOf(game).pick = touched;
    return self.DeriveNextState("PickRevealIntro");
}

// The buttons remain in the loop state after it ends, so they are offered only while that very
// state is current.
std::vector<Area> OfferSafes(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = previous(game);
    SafeLoop& loop = LoopOf(game);
    if (game.CurrentState().get() != &loop) return targets;
    for (const auto& [reel, button] : loop.pickButtons) targets.push_back(button);
    return targets;
}

void RevealIntroStart(State& self, State*) {
    Game& game = self.game;
    SafeReveal& reveal = SafeRevealOf(game);
    // The variant must be drawn before the first use of Climb, as the sounds and rewinds below
    // build their names from it.
    reveal.climb = game.Random(1, 4);
    game.Stage->PlaySound(Climb(game, "In"));
    game.Stage->PlaySound("PickSound");
    for (const std::string_view part : {"In", "Mid", "Out"}) game.Stage->RewindMovie(Climb(game, part));
    game.Stage->RewindMovie("OwlMoneyThrow");
    LootFlagsOf(game).IsCharacterAnimating = false;
}

Ref<State> RevealIntro(State& self) {
    Game& game = self.game;
    DrawPickStage(game);
    return self.DeriveNextState(DrawOnChosenSafe(game, Climb(game, "In")) ? self.Name : "PickReveal");
}

// The win and the unchosen values are all worked out from this bet, which keeps the amounts shown
// comparable.
Money RevealBet(SafeReveal& self) {
    Game& game = self.game;
    if (TournamentEnabled(game) && game.host.metaGame) return game.host.metaGame->GetTournamentBet();
    return game.MainUtility->GetBet();
}

std::string ShortText(SafeReveal& self, const Money& amount) {
    return self.game.SHORTNUM_FORMAT(amount);
}

std::string HostText(SafeReveal& self, const Money& amount) {
    Game& game = self.game;
    return game.host.control ? game.host.control->MoneyFormat(amount.ToText(), "") : game.SHORTNUM_FORMAT(amount);
}

// The whole win goes to the credits and the win meter here, in the start hook, so the repeated
// passes of Reveal cannot add it again. The bet is read once for both the win and the roll-up.
void RevealStart(SafeReveal& self, State*) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    const Money bet = self.GetBet();
    self.win = PickWinOf(game.CurrentAct(), bet);
    PickOf(game).PickWin = self.win;
    main.credits += self.win;
    main.winMeter += self.win;
    game.RollupPlayer->Start(self.win, bet, std::nullopt);
    host::Award record;
    record.win = self.win;
    game.SystemText->SetMessage(main.DescribeAward->DescribePickBonusTotalWin(record), SystemText::Left, {});
    game.Stage->RewindMovie("OwlTalking");
    LootFlagsOf(game).IsCharacterAnimating = true;
    game.Stage->PlaySound("NumberDisplay");
    game.Stage->PlaySound(Cat("PostSafe", game.Random(1, 6)));
    self.stringFormat = TournamentEnabled(game) ? HostText : ShortText;
}

void DrawSafeText(SafeReveal& self, Point cell, const Money& amount) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const LootPickSettings& pick = PickSettingsOf(game);
    game.Slot->DrawString("SafeMeterFont", self.stringFormat(amount), cell.x + settings.symbolWidth / 2, cell.y + pick.safeBonusOffsets.y,
                          SafeLayer(game) + 1, Align::Center, {}, pick.safeBonusScale.x, pick.safeBonusScale.y, {});
}

// The chosen safe shows the win; the others, in reel order, the options after the first.
void DrawReveal(SafeReveal& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const host::Act& act = game.CurrentAct();
    const Money bet = self.GetBet();
    // Counts only the safes not chosen: with pick 3, reel 1 takes index 0 and reel 5 index 1. The
    // index moves on even when an option has no value to show.
    int unchosen = 0;
    for (const int reel : OddReels) {
        const std::optional<Point> cell = PickCellPoint(game, reel);
        if (!cell) continue;
        if (reel == PickOf(game).pick) {
            DrawOnChosenSafe(game, Climb(game, "Mid"));
            DrawSafeText(self, *cell, self.win);
            continue;
        }
        game.Stage->DrawSprite("SafeWMeterDim", cell->x, cell->y, SafeLayer(game), {}, nullptr, settings.horizontalSymbolScale,
                               settings.verticalSymbolScale, {});
        if (const std::optional<Money> value = UnchosenValue(act, unchosen, bet)) DrawSafeText(self, *cell, *value);
        ++unchosen;
    }
}

Ref<State> Reveal(SafeReveal& self) {
    Game& game = self.game;
    DrawPickStage(game);
    DrawReveal(self);
    DrawTalking(game);
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Update();
    // A spin press ends the roll-up early. The check below comes after it, so the state can move
    // on in the same pass.
    if (game.Platform->Input->SpinPressed() && rollup.IsRollingUp()) rollup.Slam();
    if (rollup.IsRollingUp()) return self.DeriveNextState(self.Name);
    // The outro reads this flag to decide whether to draw the money throw, so it must be off
    // before OutroStart, which sets it again only for a best pick.
    LootFlagsOf(game).IsCharacterAnimating = false;
    return self.DeriveNextState("PickRevealOutro");
}

// The best pick: a win that no unchosen safe beats.
bool BestPick(Game& game) {
    // A tie still counts as best: a win of 500 against 500 and 200 passes, against 800 it fails.
    // An absent option counts as an empty amount.
    SafeReveal& reveal = SafeRevealOf(game);
    const host::Act& act = game.CurrentAct();
    const Money bet = reveal.GetBet();
    for (const int i : {0, 1})
        if (reveal.win < UnchosenValue(act, i, bet).value_or(Money())) return false;
    return true;
}

void OutroStart(State& self, State*) {
    Game& game = self.game;
    game.Stage->PlaySound(Climb(game, "Out"));
    PickOf(game).inPick = false;
    if (!BestPick(game)) return;
    LootFlagsOf(game).IsCharacterAnimating = true;
    game.Stage->PlaySound(Cat("MoneyToss", game.Random(1, 2)));
}

// The climb alone sets the length of this state; a money throw that runs longer is cut off with
// it. EndPick runs once, on the pass that leaves.
Ref<State> Outro(State& self) {
    Game& game = self.game;
    DrawPickStage(game);
    const bool climbing = DrawOnChosenSafe(game, Climb(game, "Out"));
    if (LootFlagsOf(game).IsCharacterAnimating) {
        const LootPickSettings& settings = PickSettingsOf(game);
        DrawOnCharacter(game, "OwlMoneyThrow", settings.owlMoneyThrowOffsets, settings.owlMoneyThrowScale);
    }
    if (climbing) return self.DeriveNextState(self.Name);
    EndPick(game);
    LootFlagsOf(game).IsCharacterAnimating = false;
    return self.DeriveNextState("returnFromBonus");
}

// The tree renderer must be in place before a pick state runs, since the common picture calls it
// unchecked. PickLoop and PickReveal are added with their own types because LoopOf and
// SafeRevealOf fetch them by name as those types.
void Load(Game& game) {
    const Ref<TreeRender> tree = game.Make<TreeRender>();
    tree->exec = DrawTree;
    game.MainUtility->Ext<SafePickUtility>().TreeRender = tree;

    AddPickState(game, "PickIntro", Intro, IntroStart);
    AddPickState<SafeLoop>(game, "PickLoop", Loop, LoopStart);
    AddPickState(game, "PickRevealIntro", RevealIntro, RevealIntroStart);
    const Ref<SafeReveal> reveal = AddPickState<SafeReveal>(game, "PickReveal", Reveal, RevealStart);
    reveal->GetBet = RevealBet;
    reveal->stringFormat = ShortText;
    AddPickState(game, "PickRevealOutro", Outro, OutroStart);
    game.PickTargets.Wrap(OfferSafes);
}

const Module module{"MainStates/MainPick", Load};

}  // namespace
}  // namespace rw
