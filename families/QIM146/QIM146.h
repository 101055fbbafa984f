#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "host/Results.h"

// The three-tier pick of family QIM146, played on the main stage after the spin that awards it: five closed choices a tier,
// each touch revealing the next value that the host picked: credits, credits and the next tier, or the end of the pick.
// Respins of the respins pack may come first; the return win cycle then starts the pending pick. Its names live in a
// namespace of their own, as family QIM079's four-tier pick has a PickProgression and a PickReveal of other shapes: game
// folders write QIM146::PickProgression.
namespace rw {
struct ParseAwards;
}  // namespace rw

namespace rw::QIM146 {

// `game.Ext<PickProgression>()`, through `PickProgressionOf(game)`: the one pick of the game.
struct PickProgression : Extension<Game> {
    enum class Types { Credits = 0, Advance = 1, Grobble = 2 };
    struct Choice {
        // Multiples of the total bet; unset until the slot's value is known (a losing slot's 0 counts as known).
        Maybe<double> Amount;
        Types Type = Types::Credits;
        bool Revealed = false;
    };

    int ChoicesPerTier = 5;
    int NumberOfTiers = 3;
    // From 1; 0 before the first tier.
    int CurrentTier = 0;
    // Touched slots revealed so far in this pick.
    int ChoiceIndex = 1;
    // Slots 1 to ChoicesPerTier of the current tier.
    List<Choice> Choices;
    // The current tier's option positions, from 0, that no slot has taken yet, ascending.
    List<int> TierOptions;
    List<double> OptionsList;
    List<int> PickedList;
    Money CreditsWonThisPick, TotalWin;
    bool ExitGame = false;

    HOOK(ResetPickBonus, void());
    HOOK(InitPickTier, void());
    HOOK(InitPickBonus, void());
    HOOK(DrawBackground, void(bool hideStaticTiers));
    HOOK(DrawPick, void(int slot, bool dimmed));
};
PickProgression& PickProgressionOf(Game& game);

// What the family adds to `MainUtility`: `PickStageOf(game)`.
struct PickStage : Extension<StageUtility> {
    // From the start of the pick's intro to the start of its outro.
    bool inPick = false;
    // The pending pick win: above 0 exactly while an awarded pick has not been played.
    Money pickWin;
    // The award list that the family's respin intro keeps, for the return win cycle.
    Maybe<List<host::Award>> SavedAwardList;
    // The family's respin transition pair runs.
    bool inRespin = false;
    int respinCounter = 0;
    Grid<int> savedVisibleSymbols;
    // The respin pair's swap of the reels: the current stage's visible symbols kept in savedVisibleSymbols and replaced by
    // the bonus stage's, and put back.
    HOOK(saveVisibleSymbols, void());
    HOOK(restoreVisibleSymbols, void());
};
PickStage& PickStageOf(Game& game);

// A feature award that the parse has taken the pick from: it is not taken again.
struct PickAwardTaken {
    bool taken = false;
};

// The family's steps of the award parse: `parseAwards->Ext<PickParse>()`.
struct PickParse : Extension<ParseAwards> {
    // An award without involved cells.
    HOOK(IsFeatureAward, bool(const host::Award& award));
    // Takes the award's win out of the act as the pending pick win, prepares the pick and gives the award the pick-bonus cells.
    HOOK(ProcessFeatureAward, void(List<host::Award>& awards, int index));
};

// "PickReveal": the touched slot.
struct PickReveal : Kind<PickReveal, State> {
    using Kind::Kind;
    int PickIndex = 1;
    // Gives the slot its value: the next picked position when the player chose it, else the tier's first remaining one.
    HOOK(MakeChoice, void(int slot, bool chosen));
};
PickReveal& PickRevealOf(Game& game);

// "UnChosenReveal": the untouched slots shown dimmed, for at least MinimumTime seconds.
struct UnChosenReveal : Kind<UnChosenReveal, State> {
    using Kind::Kind;
    double MinimumTime = 3.0;
    double startTime = 0;
};

// The pick's places, computed by the family's settings: `settings.Ext<PickSettings>()`.
struct PickSettings {
    struct Button {
        double x = 0, y = 0, width = 0, height = 0, scaleX = 1, scaleY = 1;
    };
    List<Button> PickButtons;
    Point PickRevealOffset, PickAwardStringOffset, PickAwardStringScale{1, 1};
    PanelPoint respinsRemaining, lastRespin;
};
const PickSettings& PickSettingsOf(Game& game);

// The banner lists of the pick's tiers and their interval: `BannerManager.Ext<PickBanners>()`.
struct PickBanners {
    List<BannerList> PickBanners;
    double pickBannerInterval = 0;
};

// The landings of the spin in play, per reel from 1: `AnticipationHandler.Ext<LandingSmarts>()`, rebuilt at every start.
struct LandingSmarts {
    // A pick-bonus symbol lands on the reel; a respin symbol does.
    List<bool> PickSmart, RespinSmart;
};

// The common render's panning backdrop: `CommonRender.Ext<PanningBackground>()`.
struct PanningBackground : Extension<CommonRender> {
    double panningXPosition = 0, panningYPosition = 0, panningSpeed = 0, panningScale = 1;
    int panningDirection = -1, panningSrcWidth = 0;
    // The backdrop, a step further each frame, outside the pick and the respin pair.
    HOOK(DrawPanningBackground, void());
    // In the respin pair's place of the backdrop: the respins left, or the last respin.
    HOOK(DrawRespinBanners, void());
};

// The publishers' unchosen reveal: derived from the family's under the same name, a press of the spin button slams its
// roll-up before the earlier frame runs; with `levelUps`, a level gained in the act then shows "PickLevelUp" once the roll-up
// is over.
void ExtendUnChosenReveal(Game& game, std::string_view id, bool levelUps);

// The symbol with the host attribute "PickBonus", and the one with "Respin"; none where the game has none.
std::optional<int> PickBonusSymbol(Game& game);
std::optional<int> RespinSymbol(Game& game);
bool IsPickBonusCell(Game& game, int reel, int segment);
// The current act is a single-act spin's whose pick is still to play: its end leads into the pick.
bool PickFollowsAct(Game& game);
// The respins pack's flag: respins show on the reels.
bool InRespin(Game& game);
// The act holds the feature award of a pick.
bool AwardsPick(const host::Act& act);

// While a pick is pending, the exits of the win cycle before it and of the return win cycle lead into it. Platforms and
// publishers that set those exits anew have the family's modules of their paths put these back.
void WinCycleLeadsIntoPendingPick(Game& game);
void ReturnLeadsIntoPendingPick(Game& game);

}  // namespace rw::QIM146
