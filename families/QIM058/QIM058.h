#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/Transition/Components.h"
#include "common/TransitionState.h"
#include "core/List.h"

// Family QIM058: free spins awarded in units of eight, shown as eight times a multiplier, with the total shown capped.
namespace rw {

constexpr int SpinsPerUnit = 8;
constexpr int FreeSpinsCap = 240;

// The family's transition data (`game.Ext<EightSpins>()`).
struct EightSpins {
    // The intro's two presentations: an award of one unit, and of several.
    List<Ref<ComponentList>> TransIntroPresentationArray;
    // The spins of the award into the bonus, taken as the intro starts, and of the retrigger, as its pop-up starts.
    int awarded = 0, retriggered = 0;
};

// Starts of the intro and of the retrigger pop-up: the state's own start, then the act's spins are taken as `awarded` and as
// `retriggered`.
void TakeAwarded(Previous<&State::OnStateStart> previous, State& self, State* from);
void TakeRetriggered(Previous<&State::OnStateStart> previous, State& self, State* from);

// The retrigger pop-up for the spins that the retrigger adds to the meter's total: 1 one unit, 2 several, 3 spins that make
// the cap exactly, 4 fewer than a unit or none, the cap reached.
int RetriggerBranchFor(int added, int meter);
// That pop-up for `retriggered` on `totalFreeSpinsMeter` of the bonus utility, the total before the retrigger.
int RetriggerBranchOnMeter(Game& game);

// The counts that the transitions write: a unit's spins, and the spins awarded and retriggered.
std::string UnitText(Game& game);
std::string AwardedText(Game& game);
std::string RetriggeredText(Game& game);
// The units that the spins make, a whole number where it is one: 16 spins are "2", 12 are "1.5"; and those of the spins
// awarded and retriggered.
std::string CombinationsText(int spins);
std::string AwardedCombinationsText(Game& game);
std::string RetriggeredCombinationsText(Game& game);

// A retrigger pop-up: the sprite at the settings' transition offset, then each font with its text, centred, and the sound,
// if any, which plays on past the pop-up.
Ref<ComponentList> TransitionPopUp(Game& game, std::string_view sprite, std::vector<std::pair<std::string_view, Word>> texts,
                                   std::string_view sound = {});
// The retrigger transition over the four lists of `RetriggerComponents` ("AddSpins", "AddMultipliedSpin", "AddSpinsNearMax",
// "LimitReached") by `GetRetriggerBranch`: it takes the retrigger's spins into `retriggered` as it starts, and ends and swaps
// the stages once the layout's PRESENTATION.RETRIGGER_POPUP_DURATION has passed.
Ref<BranchState> RetriggerOverComponents(Game& game);

// Both stages' backgrounds: the size and place of the layout tag, over the source size of "SRCRECT_ASSET_SIZE".
void PlaceBackgroundFrom(Settings& settings, std::string_view tag);

// `Settings.Ext<EightSpinsBackground>()`: places both stages' backgrounds as the record is calculated; the family's reads
// "GAME_BEZEL" on the phone and "GAME_BG" elsewhere. A record whose backgrounds stand from its load clears it.
struct EightSpinsBackground : Extension<Settings> {
    HOOK(PlaceBackground, void());
};

}  // namespace rw
