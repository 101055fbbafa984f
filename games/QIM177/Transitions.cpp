// The free spins' intro, math screen and plain end, and the six-region multiplier pick after a complete crown, all the
// game's own. The ends empty the crown and carry the bonus win across the swap in `storedWin`; the pick counts the won
// multiplier up over the free-spins win that the host's pick act implies, and hands the multiplier and the total to the
// main stage.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"
#include "families/QIM009/QIM009.h"
#include "families/QIM074/QIM074.h"
#include "games/QIM177/QIM177.h"

namespace rw {

// The reference lets the start handlers write the slot in place: the math screen stores the bonus
// meter, the plain end stores zero, and the pick's outro stores the multiplied total. The slot
// hangs on BonusUtility as an extension, apart from the win meter itself.
Money& StoredWin(Game& game) {
    return game.BonusUtility->Ext<StoredBonusWin>().storedWin;
}

// A closing pick game is counted among the act's next-stage spins but is no free spin, so it is
// taken off: 11 spins that end in a pick show as 10. Without a current Main act the spins count as
// 0.
int IntroSpins(Game& game) {
    const host::Act* const act = game.FindCurrentAct("Main");
    return (act ? act->nextStageSpins : 0) - (LastIsPickGame(game) ? 1 : 0);
}

int GetFinalMultiplier(Game& game) {
    return Awarded(game).multiplier;
}

// The pick act's win is what the multiplier adds, (m - 1) times the free-spins win. A multiplier of 1 adds nothing and
// its act's win says nothing of the free spins, so the total is the free spins' own win; the total is whole cents, as
// every meter is.
Money GetFinalTotalWin(Game& game) {
    const int m = GetFinalMultiplier(game);
    const Money win = game.CurrentAct().win;
    // Leaving here for a multiplier of 1 also keeps the division below from dividing by zero.
    if (m <= 1) return game.BonusUtility->winMeter;
    // With m = 5 and an act win of 40.00, 40 / 4 gives the free spins' 10.00, and times 5 gives
    // the total of 50.00.
    return (win / Money(m - 1) * Money(m)).Round();
}

namespace {

// PickBounce's bounce movie, its second component.
constexpr int BounceComponent = 2;
const ColorValues Dimmed{1.0, 0.5, 0.5, 0.5};

// Whole cents too; the count reaches the total exactly at the picked multiplier.
Money FreeGamesValue(Game& game) {
    return (GetFinalTotalWin(game) / Money(GetFinalMultiplier(game))).Round();
}

int GetCurrentMultiplier(Game& game) {
    return CountedMultiplier(game, "PickBounce", BounceComponent);
}

// Gives the number of the bounce now playing, from 1: the movie's finished loops plus one. While
// the state or its component can't be found the loops count as 0, so callers get 1. The loop count
// is read from the innermost component, beneath whatever wraps the movie.
int BounceCount(Game& game) {
    const Ref<State> bounce = game.TransitionStates.Find("PickBounce");
    const Owned<Component>* const movie = bounce ? bounce->As<TransitionState>().Components.Find(BounceComponent) : nullptr;
    return (movie ? (*movie)->Innermost().LoopCount : 0) + 1;
}

std::string MoneyText(Game& game, const Money& amount) {
    return game.MONETARY_FORMAT(amount, false);
}

std::string BonusWinText(Game& game) {
    return MoneyText(game, game.BonusUtility->winMeter);
}
std::string FreeGamesValueText(Game& game) {
    return MoneyText(game, FreeGamesValue(game));
}
}  // namespace

Money GetCurrentTotalWin(Game& game) {
    // The share is taken from the final total and rounded last, so rounding errors don't add up
    // from step to step. A total of 50.00 at multiplier 5 shows 20.00 on a count of 2 and 50.00 on
    // a count of 5.
    return (GetFinalTotalWin(game) * Money(GetCurrentMultiplier(game)) / Money(GetFinalMultiplier(game))).Round();
}
namespace {

std::string CurrentTotalText(Game& game) {
    return MoneyText(game, GetCurrentTotalWin(game));
}
std::string FinalTotalText(Game& game) {
    return MoneyText(game, GetFinalTotalWin(game));
}
std::string CurrentTimes(Game& game) {
    return Cat("X", GetCurrentMultiplier(game));
}
std::string FinalTimes(Game& game) {
    return Cat("X", GetFinalMultiplier(game));
}
std::string StoredWinText(Game& game) {
    return MoneyText(game, StoredWin(game));
}
std::string DollarStoredWin(Game& game) {
    return Cat("$", StoredWinText(game));
}
// Works back from the handed-on total and multiplier, not from the pick act, so the outro's text
// doesn't depend on which act is current: 50.00 at 5 gives 10.00. A multiplier of 0 leaves the
// stored win undivided.
std::string StoredFreeGamesValue(Game& game) {
    const double m = MultiplierOf(game);
    return MoneyText(game, m > 0 ? (StoredWin(game) / Money(static_cast<int>(m))).Round() : StoredWin(game));
}
std::string HandedTimes(Game& game) {
    return Cat("X", static_cast<int>(MultiplierOf(game)));
}

// The spin count is part of the movie's name, so the art needs a movie for each count awarded: 10
// spins ask for TransitionIntro10.
std::string IntroMovie(Game& game) {
    return Cat("TransitionIntro", IntroSpins(game));
}
std::string IntroSpinsText(Game& game) {
    return std::to_string(IntroSpins(game));
}

std::string RevealMovie(Game& game) {
    return Cat("PickReveal", Touched(game));
}
std::string BounceMovie(Game& game) {
    return Cat("PickBounce", Touched(game));
}
std::string LitSprite(Game& game) {
    return Cat("PickLit", Touched(game));
}
std::string LitFont(Game& game) {
    return Cat("PBMultiplier_Lit_Font", Touched(game));
}

}  // namespace

// The looping sound of the bounce state asks for this name at each play, a second after the last
// one started, so the name follows the bounce count at that moment and not the number of plays.
// With m = 5, counts 1 to 3 give the 123 sound, 4 gives 456 and 5 the final one.
std::string GetMultiplierSound(Game& game) {
    const int c = BounceCount(game), m = GetFinalMultiplier(game);
    // Past the multiplier first: the bounce's end asks once more, and a small multiplier must not sound "123" then.
    if (c > m) return "";
    // Tested before the ranges, since a small multiplier lies inside them: with m = 2 the second
    // bounce must give the final sound, not 123.
    if (c == m) return "PickBounceFinal";
    if (c <= 3) return "PickBounce123";
    if (c <= 6) return "PickBounce456";
    return "PickBounce789";
}

namespace {

// The region is a template argument so that each instance is a plain function of the game, as the
// component texts need. It compares with the touched region when asked, because the components are
// built at load, before any touch.
template <int Region>
std::string DimSprite(Game& game) {
    return Region == Touched(game) ? "" : Cat("PickDim", Region);
}

template <int Region>
std::string DimValue(Game& game) {
    if (Region == Touched(game)) return "";
    // Regions and the act's options are numbered differently: the progression maps the region to
    // its option, and the option's value is the multiplier that could have been won there.
    const int option = PickProgressionOf(game).IndexToOption[Region];
    return Cat("X", static_cast<int>(game.CurrentAct().optionsList[option]));
}

Components DimSprites(Transition& t) {
    return {t.Sprite(DimSprite<1>), t.Sprite(DimSprite<2>), t.Sprite(DimSprite<3>),
            t.Sprite(DimSprite<4>), t.Sprite(DimSprite<5>), t.Sprite(DimSprite<6>)};
}

Components DimValues(Transition& t) {
    const auto dim = [&t](int region, Word value) {
        return t.AlphaBlend(t.Text(Cat("PBMultiplier_Dim_Font", region), std::move(value), "center", Dimmed), 0.0, 0.0, 4.0, 5.0, false);
    };
    return {dim(1, DimValue<1>), dim(2, DimValue<2>), dim(3, DimValue<3>), dim(4, DimValue<4>), dim(5, DimValue<5>), dim(6, DimValue<6>)};
}

// Every pick state places the free-spins win through this helper, so the figure stays put as one
// state gives way to the next.
Ref<Component> AtFSWin(Transition& t, Word text) {
    return t.Position(t.Text("PBFreeGamesValue", std::move(text)), FSWinStart(), {}, {});
}

// Builds new components at each call, so the pick's intro and its loop state have a set each.
Components PickLoops(Transition& t) {
    Components loops{t.Movie("PickLoop", true)};
    for (int region = 1; region <= PickRegions; ++region) loops.push_back(t.Movie(Cat("PickLoop", region), true));
    return loops;
}

void Append(Components& to, const Components& more) {
    for (const Ref<Component>& component : more) to.push_back(component);
}

// --- The free spins' intro and ends ---------------------------------------------------------------------------------

void KeepBonusWin(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    // Taken as the state starts, because the screen's total text reads the stored win and the end
    // handler writes the meters from it.
    StoredWin(game) = game.BonusUtility->winMeter;
    game.Print("TransitionStates.Mathscreen.OnStateStart");
    SpellingCrownOf(game).Reset(game);
}

void HandOnBonusWin(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    // Whatever became of the meters during the transition, both now show the win kept at its
    // start. The bonus meter is set first, since the main meter is copied from it.
    game.BonusUtility->winMeter = StoredWin(game);
    game.MainUtility->winMeter = game.BonusUtility->winMeter;
}

void ForgetBonusWin(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    // The plain end carries no win. Unlike the math screen it has no end handler here, so the zero
    // isn't written to the meters.
    StoredWin(game) = 0;
    game.Print("TransitionStates.BonusComplete.OnStateStart");
    SpellingCrownOf(game).Reset(game);
}

void BuildBonusTransitions(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    // Movie names and texts that vary are passed as functions, since the state is built once at
    // load and the spin count is known when it plays. Components are numbered from 1, so the movie
    // ends the transition.
    AddTransitionState(
        game, "TransitionIntro",
        t.IntoBonus({t.Movie(IntroMovie), t.Sound("TransitionIntro"), t.AlphaText("IntroSpins", IntroSpinsText, 1, 1.2, 2.7, 2.9)},
                    when.AssetComplete(1), when.TimeElapsed(1.5)));

    const Ref<TransitionState> mathscreen = t.FromBonus({t.Movie("BonusToMathscreen"), t.EnduringSound("BonusToMathscreen"),
                                                         t.AlphaText("TotalBonusWin", DollarStoredWin, 1, 1.2, 4.1, 4.4)},
                                                        when.AssetComplete(1), when.TimeElapsed(1.5));
    mathscreen->OnStateStart.Wrap(KeepBonusWin);
    mathscreen->OnStateEnd.Wrap(HandOnBonusWin);
    AddTransitionState(game, "Mathscreen", mathscreen);

    // Component 2 is the sound, so this transition lasts until the sound completes, not the movie.
    const Ref<TransitionState> complete =
        t.FromBonus({t.Movie("BonusComplete"), t.Sound("BonusComplete")}, when.AssetComplete(2), when.TimeElapsed(1.5));
    complete->OnStateStart.Wrap(ForgetBonusWin);
    AddTransitionState(game, "BonusComplete", complete);
}

// --- The multiplier pick ---------------------------------------------------------------------------------------------

void StartIntoPick(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    game.Print("TransitionStates.IntoPick.OnStateStart");
    game.BonusStage->StopSound("Underscore");
    // The handle is cleared along with the stop, so that nothing goes on addressing a voice that
    // no longer plays.
    game.BonusUtility->UnderscoreVoice = {};
}

void StartPickLoop(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.game.Print("TransitionStates.PickLoop.OnStateStart");
    self.game.Slot->PlaySound("PickBonusUnderscore", "loop");
}

void StartFromPick(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    // Multiplier and total are read here, while the pick's act is still there to be read, and kept
    // for the outro's texts, which use just these stored values.
    MultiplierOf(game) = GetFinalMultiplier(game);
    StoredWin(game) = GetFinalTotalWin(game);
    SpellingCrownOf(game).Reset(game);
    // Ends the loop that the pick's loop state started; it has played through the reveal until
    // now.
    game.Slot->StopSound("PickBonusUnderscore");
    game.MainUtility->UnderscoreVoice = {};
}

void BuildPick(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;

    // PickInit must stay first, as the intro ends when component 1 completes.
    Components introParts{t.Movie("PickInit")};
    for (const Ref<Component>& loop : PickLoops(t)) introParts.push_back(t.AlphaBlend(loop, 3.3, 3.3, 99, 99, true));
    introParts.push_back(t.EnduringSound("PickInit"));
    introParts.push_back(t.AlphaBlend(AtFSWin(t, BonusWinText), 0.5, 0.0, 4.0, 5.0, false));
    const Ref<TransitionState> intro = t.New(introParts, when.AssetComplete(1), {});
    intro->OnStateStart.Wrap(StartIntoPick);

    Components loopParts = PickLoops(t);
    // Until a region is touched the win shown is the bonus meter itself; from the next state on it
    // is worked out from the final total and multiplier.
    loopParts.push_back(AtFSWin(t, BonusWinText));
    const Ref<TransitionState> loop = t.New(loopParts, when.Pick(TouchRegion), {});
    loop->OnStateStart.Wrap(StartPickLoop);

    Components transParts{t.Movie("PickTrans"), t.Sound("PickReveal"), t.Movie(RevealMovie)};
    Append(transParts, DimSprites(t));
    transParts.push_back(AtFSWin(t, FreeGamesValueText));
    const Ref<TransitionState> trans = t.New(transParts, when.AssetComplete(1), {});

    // The bounce movie must stay second: BounceComponent finds it by position for the counted
    // multiplier, the sound names and the end of the state. A component put in before it would
    // break all three.
    Components bounceParts{t.Movie("PickBG", true),
                           t.Movie(BounceMovie, true),
                           AtFSWin(t, FreeGamesValueText),
                           t.Text(LitFont, CurrentTimes),
                           t.Text("PBMultiplierValue", CurrentTimes),
                           t.Text("PBTotalWin", CurrentTotalText),
                           t.Sound(GetMultiplierSound, true)};
    Append(bounceParts, DimSprites(t));
    // The multiplier is passed as a function and read during play; a multiplier of 5 lets the
    // movie bounce five times.
    const Ref<TransitionState> bounce = t.New(bounceParts, when.MovieIterations(BounceComponent, GetFinalMultiplier), {});

    // The count is over, so these texts use the final values and no longer depend on the bounce
    // movie's loops.
    Components revealParts{t.Movie("PickBG", true), AtFSWin(t, FreeGamesValueText), t.Text("PBMultiplierValue", FinalTimes),
                           t.Text("PBTotalWin", FinalTotalText), t.Sprite(LitSprite)};
    Append(revealParts, DimSprites(t));
    Append(revealParts, DimValues(t));
    revealParts.push_back(t.AlphaBlend(t.Text(LitFont, FinalTimes), 0.0, 0.0, 4.0, 5.0, false));
    const Ref<TransitionState> reveal = t.New(revealParts, when.TimeElapsed(3.0), {});

    const auto fading = [&t](Ref<Component> text) { return t.AlphaBlend(std::move(text), 0.0, 0.0, 2.0, 3.0, false); };
    const Ref<TransitionState> outro =
        t.FromBonus({t.Movie("PickOutro"), t.EnduringSound("PBTotalWin"), fading(t.Text("PBTotalWin", StoredWinText)),
                     fading(t.Text("PBMultiplierValue", HandedTimes)), fading(AtFSWin(t, StoredFreeGamesValue))},
                    when.AssetComplete(1), when.TimeElapsed(1.0));
    outro->OnStateStart.Wrap(StartFromPick);

    // The order is that of play: the states from the third on use the touched region, which the
    // second one waits for.
    AddPickChain(game, {intro, loop, trans, bounce, reveal, outro});
}

void Load(Game& game) {
    UseCommonTransitionLookup(game);
    BuildBonusTransitions(game);
    BuildPick(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
