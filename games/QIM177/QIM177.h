#pragma once

#include <string>

#include "common/Game.h"
#include "common/StageUtility.h"
#include "core/Money.h"
#include "families/QIM074/QIM074.h"

// Game QIM177: the spelling-crown family's free spins with the game's own transitions and multiplier pick.
namespace rw {

// What the game adds to the bonus utility: the bonus win carried across the swap back to the main stage.
struct StoredBonusWin : Extension<StageUtility> {
    Money storedWin;
};
Money& StoredWin(Game& game);

// The free spins that the intro shows: those of the main act, less the pick game that the host counts among them.
int IntroSpins(Game& game);

// The pick's multiplier and the total that it makes of the free-spins win.
int GetFinalMultiplier(Game& game);
Money GetFinalTotalWin(Game& game);
// The total shown while the multiplier counts up: the count's share of the final total, in whole cents.
Money GetCurrentTotalWin(Game& game);
// The bounce's sound for the multiplier counted so far; the empty name once the count has passed the multiplier.
std::string GetMultiplierSound(Game& game);

}  // namespace rw

namespace rw::QIM177 {

// The numbers are compared by the family's animate state: a letter below 2 is still to be collected.
enum LetterState : int { Inactive = 0, Rising = 1, Intro = 2, Active = 3 };

struct Crown;

// One letter of the crown. Its loop count counts the ends of its loop movie, and the end of its shake.
struct Letter {
    int _index = 1;
    LetterState _state = Inactive;
    int _loopCount = 0;

    static Letter Make(int index) { return {._index = index}; }
    // Draws the letter for one frame; gives its state afterwards.
    int Render(Game& game, Crown& crown, bool animating);
    void Rise() { _state = Rising; }
    void MakeActive() { _state = Active; }
    // Inactive, not looped, its movies rewound.
    void Reset(Game& game);
    // Its collect sound, unless that already plays.
    void PlayIntroSound(Game& game);
    int LoopCount() const { return _loopCount; }
    LetterState GetState() const { return _state; }
};

struct Crown : SpellingCrown {
    explicit Crown(Game& game) : game_(&game) {}

    List<Letter> _letters = {Letter::Make(1), Letter::Make(2), Letter::Make(3), Letter::Make(4), Letter::Make(5)};
    // A letter rises or shakes.
    bool _animating = false;
    CrownState _completed = Incomplete;
    // Finished letter loops are not rewound this frame.
    bool _holdForResync = false;
    bool _playedIntroSound = false;
    // A slam waits for the next Render.
    bool _slammedRise = false;

    void BeginAnimating(Game& game) override;
    void FinishAnimating() override {}
    void Render(Game& game) override;
    void RaiseLetter(int index) override;
    void CheckCompletion() override;
    void Reset(Game& game) override;
    int IsComplete() const override { return _completed; }
    int GetLetterState(int index) const override { return _letters[index].GetState(); }
    void EndAnimation() override { _animating = false; }

    bool AllLettersLoopedAtLeastOnce() const;
    // One of the five collect sounds plays.
    bool IsSoundPlaying() const;
    bool GetHoldForResync() const { return _holdForResync; }
    void Slam() {
        _animating = false;
        _slammedRise = true;
    }
    bool IsSlammed() const { return _slammedRise; }

private:
    bool AnyInactive() const;
    Game* game_;
};
Crown& CrownOf177(Game& game);

}  // namespace rw::QIM177
