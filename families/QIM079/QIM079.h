#pragma once

#include <optional>

#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/Platform.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"

// The four-tier pick: an act that carries an option list becomes a pick of four tiers of four picks, played on a board in
// the main stage. What the family's game folders read and replace. Its names live in a namespace of their own: family QIM009
// has a PickProgression and the pick-bonus pack a PickReveal, of other shapes. Game folders write QIM079::PickProgression.
namespace rw::QIM079 {

// `PickProgressionOf(game)`: the pick's bookkeeping, made when "MainStates/MainPick" loads.
struct PickProgression : Extension<Game> {
    enum class Types { Credits = 0, Advance = 1, Grobble = 2, Multiplier = 3 };
    struct Choice {
        // The option placed on the pick, as its absolute value; none until placed.
        Maybe<double> Amount;
        Types Type = Types::Credits;
        // Its face is shown.
        bool Revealed = false;
    };

    int ChoicesPerTier = 4;
    int NumberOfTiers = 4;
    // 1 to 4 while a tier is played; 0 before the first.
    int CurrentTier = 0;
    // How many of PickedList have been used.
    int ChoiceIndex = 1;
    List<Choice> Choices = List<Choice>::Filled(4, {});
    // Cents won in the current tier.
    Money TierWin;
    // The current tier's option numbers, from 1, not yet placed.
    List<int> TierOptions;
    // The pick act's optionsList, four a tier in tier order, and pickedList: option numbers from 0 in the order of the touches.
    Maybe<List<double>> OptionsList;
    Maybe<List<int>> PickedList;
    // Won on the last tier; 1 at the start of a pick.
    Maybe<double> Multiplier;
    // Cents of the whole pick, the multiplier's share included.
    Maybe<Money> TotalWin;

    // The current tier's background, with the static images of the tiers above it unless hidden.
    GAME_HOOK(DrawBackground, void(bool hideStaticTiers));
    // Pick 1 to 4 of the current tier: its face once revealed, its dimmed face where dims are asked for, else face down.
    GAME_HOOK(DrawPick, void(int index, bool drawDims));
    // A new pick from the current act; the next tier; the start from outside the pick.
    GAME_HOOK(ResetPickBonus, void());
    GAME_HOOK(InitPickTier, void());
    GAME_HOOK(StartPickBonus, void());
    // The bet that amounts multiply: the tournament's in a tournament, else the stage's.
    GAME_HOOK(GetBet, Money());
    // Where pick 1 to 4 takes a touch: its button by default.
    GAME_HOOK(PickArea, const Area&(int index));
    // Where a revealed or dimmed pick's amount text is centred: under the middle of its button by default.
    GAME_HOOK(PickLabelPoint, Point(int index));
};
PickProgression& PickProgressionOf(Game& game);

// The kind of an option on a tier, by the sign of its value.
PickProgression::Types KindOf(double option, int tier, int tiers);

// The act is a tier-pick act: it carries an option list.
bool IsTierPickAct(const host::Act& act);

// What the settings add: `settings.Ext<TierPickSettings>()`, read by every settings calculation.
struct TierPickSettings : Extension<Settings> {
    // The touch rectangles of the four picks, the same on every tier.
    List<Area> PickButtons;
    // The amount text's distance below the top of its rectangle.
    double PickAwardStringOffset = 0;
};

// `PickReveal` of MainStates.
struct PickReveal : Kind<PickReveal, State> {
    using Kind::Kind;
    // The touched pick, set by PickLoop.
    int PickIndex = 1;
    // Places an option on the pick: the host's next pick when chosen, else the tier's lowest remaining option.
    HOOK(MakeChoice, void(int index, bool chosen));
};

// `UnChosenReveal` of MainStates: the tier's result, its roll-up and the picks not chosen.
struct UnChosenReveal : Kind<UnChosenReveal, State> {
    using Kind::Kind;
    double MinimumTime = 3.0;
};

PickReveal& PickRevealOf(Game& game);

// The pick ends with this tier: the last one, or one that a Grobble ended with nothing left in the host's pick list.
bool PickEndsWithTier(Game& game);

// The pick's outro, to "winCycle": the pick's total, or after a multiplier the total before it, "X" with the multiplier and
// the total, each text fading in and out at these seconds; the board shows under it for its first second. With
// `enduringSounds` the movies' sounds play on after the outro ends rather than stop with it.
Ref<struct BranchState> MakePickOutro(Game& game, double fadeInStart, double fadeInDone, double fadeOutStart, double fadeOutDone,
                                      bool enduringSounds = false);

// A pick of the current tier is still face down.
bool FaceDownPickLeft(const PickProgression& pick);

}  // namespace rw::QIM079
