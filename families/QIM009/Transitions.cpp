// The family's transitions: the intro named by the free games won, the math screen in three steps, the plain bonus end,
// and the multiplier pick that ends free spins with a pick game, in eight chained states within the bonus stage.
#include <limits>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionLookup.h"
#include "families/QIM009/QIM009.h"

namespace rw {
namespace {

// Used as a fade-out time, it is never reached, so the sprite stays once it has faded in.
constexpr double Held = std::numeric_limits<double>::infinity();

// --- The free spins' intro and ends ---------------------------------------------------------------------------------

std::string IntroMovie(Game& game) {
    // The number leaves out the pick game: 11 stored games ending in a pick play
    // "TransitionIntro10".
    return Cat("TransitionIntro", RealFreeGames(game));
}

// Conditions name a component by its place from 1, so the movie has to stay first in each of these
// lists. Only the first state of the math screen goes into `TransitionStates`; the other two are
// reached through the chain.
void BuildBonusTransitions(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const Ref<TransitionState> intro =
        t.IntoBonus({t.Movie(IntroMovie), t.Sound("TransitionIntro")}, when.AssetComplete(1), when.TimeElapsed(1.5));
    intro->Name = "TransitionIntro";
    game.TransitionStates["TransitionIntro"] = intro;

    const Ref<TransitionState> init = t.New(
        {t.Movie("BonusToMathscreenInit"), t.EnduringSound("BonusToMathscreen"), t.EnduringSound("MusicTerm")}, when.AssetComplete(1), {});
    // The looping movie ends this state after its second iteration, while the total's text fades
    // on its own clock: in by 0.5 s, out from 4.5 s to 5 s.
    const Ref<TransitionState> total =
        t.New({t.Movie("BonusToMathscreen", true), t.AlphaText("TotalBonusWin", TotalBonusWin, 0.0, 0.5, 4.5, 5.0),
               t.EnduringSound("MathscreenLoop")},
              when.MovieIterations(1, 2), when.TimeElapsed(0.5));
    const Ref<TransitionState> outro =
        t.FromBonus({t.Movie("BonusToMathscreenOutro"), t.EnduringSound("MathscreenToMain")}, when.AssetComplete(1), {});
    init->Chain(total->Chain(*outro));
    init->Name = "Mathscreen";
    total->Name = "MathscreenLoop";
    outro->Name = "MathscreenOutro";
    game.TransitionStates["Mathscreen"] = init;

    const Ref<TransitionState> complete =
        t.FromBonus({t.Movie("BonusComplete"), t.Sound("BonusComplete")}, when.AssetComplete(1), when.TimeElapsed(1.5));
    complete->Name = "BonusComplete";
    game.TransitionStates["BonusComplete"] = complete;
}

// --- The multiplier pick ---------------------------------------------------------------------------------------------

int Counted(Game& game) {
    // The reveal and the roll-up states use this count as well, after the bounce has ended. They
    // therefore depend on the bounce movie's loop count staying as the bounce left it.
    return CountedMultiplier(game, "PickBounce", game.Transition->Ext<PickBounceLayout>().BounceComponent);
}

int AwardedMultiplier(Game& game) {
    return Awarded(game).multiplier;
}

std::string CountedText(Game& game) {
    return Cat(Counted(game), "X");
}

std::string AwardedText(Game& game) {
    return Cat(AwardedMultiplier(game), "X");
}

// A free-spins win of 1000 cents reads as 1000, 2000, 3000 and so on while the count rises, and
// stops at the awarded multiple.
std::string CountedTotal(Game& game) {
    return PickMoney(game, BonusWin(game) * Money(Counted(game)));
}

// The part of the multiplied win above the free-spins win: the chain pays it.
Money ExtraWin(Game& game) {
    // For a win of 1000 cents and a multiplier of 5 this is 4000, as the first 1000 is the
    // free-spins win itself. A multiplier of 1 gives 0.
    return BonusWin(game) * Money(AwardedMultiplier(game) - 1);
}

// It goes through `IndexToOption`, so it shows the order after the touch's swap. With region 2
// touched and option 5 awarded, region 2 shows option 5 and region 5 shows option 2.
template <int Region>
std::string RevealedValue(Game& game) {
    const int option = PickProgressionOf(game).IndexToOption[Region];
    return Cat(static_cast<int>(game.CurrentAct().optionsList[option]), "X");
}

void PlayPickUnderscore(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    // The voice is kept in the bonus utility because a different state, the roll-up, has to stop
    // it.
    game.BonusUtility->UnderscoreVoice = game.Slot->PlaySound("Underscore");
}

void StopPickUnderscore(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    // The exchange leaves an empty voice behind, so the stopped one is not held on to.
    game.Slot->StopVoice(std::exchange(game.BonusUtility->UnderscoreVoice, {}));
}

void StopRollupSound(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    self.game.Slot->StopSound("PickRollup");
}

// The four times are seconds within the state: the fade-in's start and end, then the fade-out's.
// With 0, 1, 2, 3 and `loop` set, the sprite rises for a second, holds for one, fades for one and
// starts again.
Ref<Component> FadingSprite(Transition& t, std::string_view sprite, double in, double inDone, double out, double outDone, bool loop) {
    return t.AlphaBlend(t.Sprite(std::string(sprite)), in, inDone, out, outDone, loop);
}

}  // namespace

// The movie's place is also known to `FamilyBounceComponent`, which both the end condition in
// `BuildPick` and the counted multiplier use. A part put in before it would make them read the
// loops of another component, so new parts belong at the end.
Components PickBounceParts(Transition& t) {
    return {t.Sprite("PickBG"),
            FadingSprite(t, "PickBGOverlay", 0, 1, 2, 3, true),
            t.Movie(TouchedBounceMovie, true),
            FreeSpinsWinAt(t, FSWinFinish()),
            CountedOnTouched(t),
            t.Text("PickMultiplier", CountedText),
            t.Text("PickTotalWin", CountedTotal),
            t.Sound("CrownBounce", true)};
}

Ref<Component> CountedOnTouched(Transition& t) {
    return t.Text(TouchedAwardFont, CountedText);
}

// The roll-up state relies on these being exactly two parts; see its end condition.
Components CountedTexts(Transition& t) {
    return {t.Text("PickMultiplier", CountedText), t.Text("PickTotalWin", CountedTotal)};
}

Components PickRevealTexts(Transition& t) {
    Components parts{FreeSpinsWinAt(t, FSWinFinish()), t.Text("PickMultiplier", AwardedText), t.Text("PickTotalWin", CountedTotal)};
    // Every region's value dimmed, then the touched one's at full strength over its own.
    const ColorValues dimmed{1.0, 0.5, 0.5, 0.5};
    // Both fade-in times are 0, so the text is at full strength from the start. The fade-out ends
    // at 5 s, when the reveal state itself ends.
    const auto fading = [&t](const Ref<Component>& text) { return t.AlphaBlend(text, 0.0, 0.0, 4.0, 5.0, false); };
    const auto dim = [&](std::string_view font, Word value) {
        return fading(t.Text(std::string(font), std::move(value), "center", dimmed));
    };
    // The touched region's dimmed value and `AwardedText` are the same number, because the swap
    // gave that region the awarded option. The bright text therefore covers the dim one exactly,
    // provided it is added last.
    for (const Ref<Component>& region :
         {dim("PickAward1", RevealedValue<1>), dim("PickAward2", RevealedValue<2>), dim("PickAward3", RevealedValue<3>),
          dim("PickAward4", RevealedValue<4>), dim("PickAward5", RevealedValue<5>), dim("PickAward6", RevealedValue<6>),
          fading(t.Text(TouchedAwardFont, AwardedText))})
        parts.push_back(region);
    return parts;
}

Components PickRevealParts(Transition& t, const Components& afterSprites) {
    // The second sprite comes in from 4 s to 4.5 s and the third from 4.5 s to 5 s, over the time
    // in which the values fade. Both are then held, so the last one is fully in as the reveal
    // ends.
    Components parts{t.Sprite("PickToCongrats1"), FadingSprite(t, "PickToCongrats2", 4, 4.5, Held, Held, false),
                     FadingSprite(t, "PickToCongrats3", 4.5, 5, Held, Held, false)};
    for (const Ref<Component>& part : afterSprites) parts.push_back(part);
    for (const Ref<Component>& part : PickRevealTexts(t)) parts.push_back(part);
    return parts;
}

// The amount is passed as a function, since the chain is built when the game loads, before any win
// or multiplier is known.
Ref<Component> PickCreditRollup(Transition& t) {
    return t.CreditRollup(0.0, ExtraWin, 2.0);
}

namespace {

void BuildPick(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const PointValues start = FSWinStart(), finish = FSWinFinish();
    const auto freeSpinsWin = [&t](const PointValues& at) { return FreeSpinsWinAt(t, at); };
    const auto counted = [&t] { return CountedTexts(t); };
    const auto fading = [&t](std::string_view sprite, double in, double inDone, double out, double outDone, bool loop) {
        return FadingSprite(t, sprite, in, inDone, out, outDone, loop);
    };

    const Ref<TransitionState> intro = t.New({t.Movie("PickInit"), t.Sound("PickInit")}, when.AssetComplete(1), {});

    // This pulse has no hold: the overlay peaks at 0.25 s, fades until 1 s and repeats until a
    // region is touched.
    Components loopParts{t.Sprite("PickLoop"), fading("PickLoopOverlay", 0, 0.25, 0.25, 1, true), freeSpinsWin(start),
                         t.Sound("PickLoop", true)};
    for (const Ref<Component>& region : RegionSprites(t)) loopParts.push_back(region);
    const Ref<TransitionState> loop = t.New(loopParts, when.Pick(TouchRegion), {});

    const Ref<TransitionState> trans = t.New({t.Sprite("PickTrans"), fading("PickTransOverlay", 0, 1, Held, Held, false),
                                              FreeSpinsWinMoving(t), t.EnduringSound("PickTrans"), t.EnduringSound("CrownBounce")},
                                             when.TimeElapsed(1.0), {});

    Components bounceParts = PickBounceParts(t);
    bounceParts.push_back(t.Sound("CrownBounce", true, 1.0));
    // The number of loops is asked of the current act. For a multiplier of 4 the movie runs four
    // loops and the text reads 1X to 4X; the cap in `CountedMultiplier` keeps it from showing 5X
    // when the fourth loop completes.
    const Ref<TransitionState> bounce = t.New(bounceParts, when.MovieIterations(FamilyBounceComponent, AwardedMultiplier), {});

    const Ref<TransitionState> reveal = t.New(PickRevealParts(t), when.TimeElapsed(5.0), {});

    Components beforeRollup{t.Sprite("PickCongratsLoop"), t.Sound("PickReveal"), freeSpinsWin(finish)};
    for (const Ref<Component>& text : counted()) beforeRollup.push_back(text);
    const Ref<TransitionState> toRollup = t.New(beforeRollup, when.TimeElapsed(1.0), {});

    Components rollupParts{t.Sprite("PickCongratsLoop"), fading("PickCongratsLoopOverlay", 0, 1, 2, 3, true), freeSpinsWin(finish)};
    for (const Ref<Component>& text : counted()) rollupParts.push_back(text);
    rollupParts.push_back(PickCreditRollup(t));
    rollupParts.push_back(t.Sound("PickCongrats"));
    rollupParts.push_back(t.Sound("PickRollup"));
    // Component 6 is the credit roll-up: the sprite, its overlay, the free-spins win and the two
    // counted texts come before it. A part added or removed ahead of it changes this number; the
    // sounds can follow freely.
    const Ref<TransitionState> rollup = t.New(rollupParts, when.AssetComplete(6), {});

    const Ref<TransitionState> outro =
        t.FromBonus({t.Movie("PickOutro"), t.EnduringSound("PickOutro"), t.EnduringSound("BonusToMathscreen")}, when.AssetComplete(1),
                    when.TimeElapsed(1.0));

    // The pick's music runs from the loop's start, through the touch, the bounce and the reveal,
    // until the credit roll-up starts.
    loop->OnStateStart.Wrap(PlayPickUnderscore);
    rollup->OnStateStart.Wrap(StopPickUnderscore);
    rollup->OnStateEnd.Wrap(StopRollupSound);
    // The chain is linked from its end: the roll-up to the outro first, the intro last.
    intro->Chain(loop->Chain(trans->Chain(bounce->Chain(reveal->Chain(toRollup->Chain(rollup->Chain(*outro)))))));
    // Other code finds these states by name. `EnterPick` returns "IntoPick", `Touched` and the
    // pick targets look up "PickLoop", and the counted multiplier looks up "PickBounce". Under
    // another name, the touched region would read as 0 or the count would stay at 1.
    for (const auto& [name, state] : {std::pair{"IntoPick", intro},
                                      {"PickLoop", loop},
                                      {"PickTrans", trans},
                                      {"PickBounce", bounce},
                                      {"PickReveal", reveal},
                                      {"RollupTransition", toRollup},
                                      {"PickRollup", rollup},
                                      {"FromPick", outro}}) {
        state->Name = name;
        game.TransitionStates[name] = state;
    }
    OfferPickRegions(game);
}

void Load(Game& game) {
    UseCommonTransitionLookup(game);
    BuildBonusTransitions(game);
    BuildPick(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
