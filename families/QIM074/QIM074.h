#pragma once

#include <array>
#include <memory>
#include <set>
#include <utility>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "core/List.h"
#include "families/QIM009/QIM009.h"
#include "host/Screen.h"

// Family QIM074: free spins that spell a five-letter crown above the reels, and the six-region multiplier pick after them
// (the pick parts of families/QIM009).
namespace rw {

// Stored as numbers, which other code compares.
enum LetterState : int { Inactive = 0, Rising = 1, Active = 2 };
enum CrownState : int { Incomplete = 0, Animating = 1, Complete = 2 };

inline constexpr int CrownLetters = 5;
// A letter symbol's index less this is its letter: the symbols 11 to 15 are the letters 1 to 5.
inline constexpr int LetterSymbolBase = 10;

// The letter that a symbol spells, 1 to 5; 0 for any other symbol, such as a bonus symbol that retriggers.
int LetterOf(int symbol);

// One letter of the crown.
struct Letter {
    int _index = 1;
    LetterState _state = Inactive;

    static Letter Make(int index) { return {._index = index}; }
    // Draws the letter as `animating` says; gives its state afterwards.
    LetterState Render(Game& game, bool animating);
    void Rise() { _state = Rising; }
    void MakeActive() { _state = Active; }
    // Inactive, with its movies rewound.
    void Reset(Game& game);
    LetterState GetState() const { return _state; }
};

// `SpellingCrown`: the five letters that the free spins collect, and the crown that they complete. The family's states call
// the crown in play through this interface; a game may bring a crown of its own (`UseSpellingCrown`).
struct SpellingCrown {
    virtual ~SpellingCrown() = default;
    // At the start of every bonus animate state, and at its end.
    virtual void BeginAnimating(Game& game) = 0;
    virtual void FinishAnimating() = 0;
    // Once a frame in every bonus state.
    virtual void Render(Game& game) = 0;
    // When a letter's flight ends, or the animate state is slammed.
    virtual void RaiseLetter(int index) = 0;
    virtual void CheckCompletion() = 0;
    // When the main stage starts and at every swap into the bonus stage.
    virtual void Reset(Game& game) = 0;
    // The crown state's number.
    virtual int IsComplete() const = 0;
    // The letter state's number; a letter below 2 is still to be collected.
    virtual int GetLetterState(int index) const = 0;
    virtual void EndAnimation() = 0;
};

// The family's crown.
struct FamilyCrown : SpellingCrown {
    List<Letter> _letters = {Letter::Make(1), Letter::Make(2), Letter::Make(3), Letter::Make(4), Letter::Make(5)};
    // While set, collected letters show their rise and shake movies in place of their loops.
    bool _animating = false;
    CrownState _completed = Incomplete;

    void BeginAnimating(Game& game) override;
    void FinishAnimating() override {}
    void Render(Game& game) override;
    void RaiseLetter(int index) override;
    void CheckCompletion() override;
    void Reset(Game& game) override;
    int IsComplete() const override { return _completed; }
    int GetLetterState(int index) const override { return _letters[index].GetState(); }
    void EndAnimation() override { _animating = false; }

private:
    bool AnyInactive() const;
};
SpellingCrown& SpellingCrownOf(Game& game);
// Puts the crown in place of the one before it; the crown module of each layer that has one calls it.
void UseSpellingCrown(Game& game, std::shared_ptr<SpellingCrown> crown);

// The screen settings' key of the crown: where each letter's flight ends, in letter order, from "LETTER_FLY_<n>".
struct CrownSettings : Extension<Settings> {
    List<Point> FlyDestination;
};

// What the family adds to the bonus stage's utility.
struct CrownUtility : Extension<StageUtility> {
    // The incomplete crown's banner shows: from the end of the free-spin meter's count until the next swap into the bonus.
    bool RenderBanner = false;
    // When the letters of the animate state in play took off.
    double FlyTime = -1;
};
CrownUtility& CrownOf(Game& game);

// What the family adds to the bonus animate state: its letters' flights.
struct LetterFlight : Extension<Animate> {
    // The flights draw their fly movies: set where the state starts on a bonus award, cleared once any flight ends.
    bool DrawFlyMovie = true;
    // Added to each cell's corner where a flight starts, in design pixels.
    Point FlyOffset;
    // Seconds from the cell to the crown.
    double FlyDuration = 1;
    // The letters, 1 to 5, that have not yet risen in this state: those left when it ends rise then.
    std::set<int> InFlight;
};

struct PickMultiplier : Extension<StageUtility> {
    double Multiplier = -1;
};
// `Multiplier` of the main utility: the multiplier that the pick won, applied to the bonus win back in the main stage.
// -1 for none, the won value from the reveal until the main stage has rolled it up, 0 once its win cycle has ended.
double& MultiplierOf(Game& game);

// The main win meter times the multiplier less once: what the pick adds to the win meter, which the host pays. 0 without a
// multiplier above 0.
Money MultipliedExtra(Game& game);
// Multiplies the win meters and the awards of the bonus symbol, leaving the credits to the host. Gives what it added.
Money ApplyMultiplier(Game& game);

// The pick's texts of a multiplier that a function gives: "X<m>", the free-spins win times m, and the bounce sound
// "PickBounce<m>".
inline std::string Times(int multiplier) {
    return Cat("X", multiplier);
}
template <int (*Multiplier)(Game&)>
std::string TimesText(Game& game) {
    return Times(Multiplier(game));
}
template <int (*Multiplier)(Game&)>
std::string TimesTotal(Game& game) {
    return PickMoney(game, BonusWin(game) * Money(Multiplier(game)));
}
template <int (*Multiplier)(Game&)>
std::string BounceSoundOf(Game& game) {
    return Cat("PickBounce", Multiplier(game));
}

// Slams the reels with the reel library's slam: every reel of the stage, those that the spin left disabled too. The
// family's slam does this and nothing else.
void SlamReels(Game& game);

// The math screen back from free spins that ended without the pick: the movie "BonusToMathscreen", the bonus total in
// "TotalBonusWin" fading as given, and its enduring sound; the stages swap at 1.5 s and it ends with its movie.
Ref<TransitionState> CrownMathscreen(Transition& transition, const TextFade& totalFade);

// Chains the pick's six states in order and names them "IntoPick", "PickLoop", "PickTrans", "PickBounce", "PickReveal" and
// "FromPick".
void AddPickChain(Game& game, const std::array<Ref<TransitionState>, 6>& states);

// The reveal's fade of the option texts: full until 4 s, gone at 5 s.
Ref<Component> RevealFading(Transition& transition, const Ref<Component>& shown);
// The reveal's six dimmed texts "PickDim1" to "PickDim6": "X" and the option that each region shows, empty on the touched
// region, where the won value stands at full colour.
Components DimmedOptions(Transition& transition);

}  // namespace rw
