#pragma once

#include <array>

#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "common/Transition/ChoiceChain.h"

// Family QIM155: free games entered through a choice of one of four majors inside the transition into them; the chosen
// major stands in for every other major as the bonus opens, and dresses the bonus stage.
namespace rw {

inline constexpr int MajorCount = 4;

// The free games that each major shows, for 3, 4 and 5 bonus symbols. Shown only: the host awards the games played.
using SpinsTable = std::array<std::array<int, 3>, MajorCount>;
inline constexpr SpinsTable NumberSpins{{{5, 10, 15}, {7, 14, 21}, {10, 20, 30}, {15, 30, 45}}};

// What the family adds to the settings: the four choice areas and where each shows its free games.
struct MajorSettings : Extension<Settings> {
    List<ChoiceArea> TouchArea;
    List<Point> freeSpinsAwardedOffsets;
    SpinsTable NumberSpins = rw::NumberSpins;
    double StackOffset = 0;
    Point StackScale{1, 1};
};

// `Choice` of `BonusUtility`: the chosen major, 1 to 4, which is also its symbol index; 0 while none is chosen.
struct MajorChoice : Extension<StageUtility> {
    int Choice = 0;
};

// Of `MainUtility`: the bonus symbols in the window as the choice began, and the number of the anticipation sound.
struct MajorUtility : Extension<StageUtility> {
    int numScatters = 0;
    int AntiSound = 2;
};

// `DrawSpinNumbers` of the intro: the four dimmed areas, each with what its major gives.
struct SpinNumbers : Extension<State> {
    HOOK(DrawSpinNumbers, void());
};

// `Anticipate` of `Init` of `Start` of `StandardSpinner`: the reel after this one anticipates.
struct MajorAnticipation : Extension<SpinnerInit> {
    HOOK(Anticipate, void(int reel));
};

int& ChoiceOf(Game& game);
MajorUtility& MajorUtilityOf(Game& game);

// The free games area `area` shows for the bonus symbols counted, none outside 3 to 5 of them.
std::optional<int> ShownSpins(Settings& settings, int area, int scatters);

}  // namespace rw
