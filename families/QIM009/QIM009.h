#pragma once

#include <string>

#include "common/Library/Settings.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "core/Money.h"

// Family QIM009: free spins that end with a six-region multiplier pick. The pick act, the last stored bonus game, carries
// no stops, six multipliers and the awarded one; the touch only decides where the awarded value shows. The pick's parts
// below serve every family that plays this pick.
namespace rw {

inline constexpr int PickRegions = 6;

// The pick's keys of the screen settings.
struct PickSettings : Extension<Settings> {
    // The touch regions in order, from the layout's "PICK_REGION_<i>"; read afresh by every settings calculation.
    List<Area> PickButtons;
    // Where the free-spins win text starts on the pick screen, and where it moves to.
    struct {
        struct {
            Point Start, Finish;
        } FSWin;
    } PickBonus;
};

// Gives the settings the pick's keys: the free-spins win's two points from the layout now, and the six regions at every
// settings calculation, after the reels and dividers, so that they follow a reloaded layout.
void UsePickSettings(Settings& settings);

// `PickProgression`: for each touch region from 1, the option (from 1) that it shows in the reveal.
struct PickProgression {
    List<int> IndexToOption = {1, 2, 3, 4, 5, 6};
};
PickProgression& PickProgressionOf(Game& game);

// An act without stops is the pick act.
bool IsPickAct(const host::Act& act);

// The awarded option of the current act, from 1, and its multiplier. An act with fewer than six options, or whose first
// picked index names none of them, or whose awarded multiplier is no whole number of at least 1, is refused whole, as the
// wait state refuses an answer that no game could show.
struct AwardedOption {
    int option = 1;
    int multiplier = 1;
};
AwardedOption Awarded(Game& game);
// Why no pick could show the act, or none when one can.
std::optional<std::string> PickActFault(const host::Act& act);

// The pick condition's choice: the first region in which the left button was released, strictly inside; 0 for none. The
// touched region shows the awarded option, and the region that would have shown it shows the touched region's own.
int TouchRegion(Game& game, Point pointer);

// The multiplier shown while it counts up: one more than the loops that the bounce movie has completed, at most the
// awarded one. `bounce` is the transition state that plays the movie, `component` its place there from 1.
int CountedMultiplier(Game& game, std::string_view bounce, int component);

// Money in the host's format during a tournament, else in the common one.
std::string PickMoney(Game& game, const Money& amount);

// The region that the pick loop ("PickLoop" of the transition states) took, from 1; 0 before a touch.
int Touched(Game& game);
// The touched region's award font "PickAward<i>" and bounce movie "PickBounce<i>".
std::string TouchedAwardFont(Game& game);
std::string TouchedBounceMovie(Game& game);
// The free-spins win, as the pick shows it.
std::string FreeSpinsWinText(Game& game);
// Where the free-spins win text starts on the pick screen and where it moves to, read every frame from the settings.
PointValues FSWinStart();
PointValues FSWinFinish();

// The free-spins win text "PickFSWin" at a point, and moving from the start point to the finish over the first second.
Ref<Component> FreeSpinsWinAt(Transition& transition, const PointValues& at);
Ref<Component> FreeSpinsWinMoving(Transition& transition);

// Where "PickBounce" of the transition states holds its bounce movie, from 1: the counted multiplier reads its loops.
// The family's bounce has it third; a game that builds its own bounce says where, in `game.Transition->Ext<...>()`.
inline constexpr int FamilyBounceComponent = 3;
struct PickBounceLayout : Extension<Transition> {
    int BounceComponent = FamilyBounceComponent;
};

// The counted multiplier "<m>X" on the touched region, in its "PickAward<i>".
Ref<Component> CountedOnTouched(Transition& transition);
// The counted multiplier "<m>X" in "PickMultiplier" and the free-spins win times it in "PickTotalWin".
Components CountedTexts(Transition& transition);
// The reveal's texts: the free-spins win at its finish point, the awarded multiplier, the total, and every region's option
// dimmed with the touched one's at full strength, fading out from 4 s to 5 s.
Components PickRevealTexts(Transition& transition);
// The credit roll-up of the multiplied win above the free-spins win, with a pause of 2 s after it.
Ref<Component> PickCreditRollup(Transition& transition);

// The family's bounce: the background with its pulsing overlay, the touched region's bounce movie, the free-spins win at
// its finish point, the counted multiplier on the touched region and in "PickMultiplier", the counted total, and the
// looping "CrownBounce". The bounce movie is the third part.
Components PickBounceParts(Transition& transition);
// The family's reveal: the three congratulation sprites, the given parts, then the reveal's texts.
Components PickRevealParts(Transition& transition, const Components& afterSprites = {});

// While the pick loop ("PickLoop" of the transition states) waits for a touch, the game offers its regions to be picked.
void OfferPickRegions(Game& game);

// The six region sprites "PickRegion1" to "PickRegion6", tinted red, green, blue, cyan, magenta and yellow, each at the
// layout's alpha of its region read every frame: invisible unless the layout lines them up with the art.
Components RegionSprites(Transition& transition);

// The last of the host's stored bonus games is a pick game; and the real free games, which leave it out.
bool LastIsPickGame(Game& game);
int RealFreeGames(Game& game);

// The free-game counter, which leaves the pick game out: on it the counter reads n of n, n being the real free games.
void PickGameCounter(SystemTextUpdate& self);

// What the family adds to the bonus stage's utility.
struct MultiplierPickUtility : Extension<StageUtility> {
    // The free-spins win that the multiplier multiplies, in cents; -1 from each start of the bonus until the pick act.
    Money BonusWin = -1;
};
Money& BonusWin(Game& game);

// When the stage's act is the pick act: the free-spins win is taken, the bonus underscore stops, and the pick starts;
// none otherwise. Both the new bet and the wait for the host's answer ask it.
std::optional<std::string> StartPick(Game& game);
// The same for an act known to carry the pick: gives the pick's first state.
std::string EnterPick(Game& game);
// `game.Ext<PickMusic>()`: whether the pick's start stops the free spins' music ("Underscore" of the stage). A game whose
// pick chain stops it later by name clears it.
struct PickMusic {
    bool StopsAtPickStart = true;
};
// The wait state's next-state step: a pick act that came while the host's answer was outstanding starts the pick once the
// answer is in; spun, it would land on no stops and never pay the multiplied win.
Ref<State> PickAfterWait(Previous<&State::DeriveNextState> previous, State& self, std::string_view name);

// The free spins' new bet of the pick games: while no transition plays, the next free spin, counted on the host off the
// development platform; at the end the way out that the lookup names, without the finish act's gate, once the roll-up is
// over. A way out with no transition state goes to the host, and its key is spent. `leaving` runs as the bonus takes it.
std::string NextFreeSpinOrWayOut(NewBet& self, void (*leaving)(Game&) = nullptr);
// Its second half, once no free spin is left: the way out that the lookup names.
std::string WayOutOfTheBonus(NewBet& self, void (*leaving)(Game&) = nullptr);

// The finish act's transition of both stages, leaving the music to the game's transitions: the state of the name, else the
// host's transition of it.
std::string TransitionLeavingMusic(FinishAct& self, std::string_view transition);

}  // namespace rw
