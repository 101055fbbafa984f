#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/Library/TieredPick.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "host/Results.h"
#include "host/Screen.h"

// Family QIM188: five reels of three rows with a tiered credit-and-multiplier pick played on the main stage after the win
// cycle of an act that carries a pick list, and respins of the respins pack on a capture cell.
namespace rw::QIM188 {

// The pick's places and the capture cell, from the layout: `PickSettingsOf(game)`.
struct PickSettings {
    struct TouchArea {
        double left = 0, right = 0, top = 0, bottom = 0;
    };
    struct Tier {
        int playerPicks = 0, numPicks = 0;
        List<TouchArea> touchAreas;
    };
    int numTiers = 0;
    List<Tier> tierData;
    Point pickRevealOffset, revealedAssetOffset, charAnim;
    struct {
        double x = 0, y = 0, scale = 1;
    } totalWin;
    struct {
        int reel = 0, segment = 0;
        double offsetX = 0, offsetY = 0;
    } capture;
    struct {
        int symbolsToSkip = 0;
        double speed = 0;
    } capAnti;
    int RSOverlay1Threshold = 0, RSOverlay2Threshold = 0;
};
const PickSettings& PickSettingsOf(Game& game);

// What the family keeps on the main stage's utility record: `PickStageOf(game)`.
struct PickStage : Extension<StageUtility> {
    // Credits won by the pick, set when its last pick is revealed and cleared when its math screen ends.
    Money PickWin;
    bool inPickState = false;
    // The host's win of the pick award, held out of the act's win until the pick starts; absent for an act without one.
    Maybe<Money> PBWin;
    // The symbols with the attribute "Respin", in the evaluator's order, filled at game launch.
    List<int> RespinWildListForSound;
    host::Voice PBUnderscoreVoice;
    // The respin music overlays laid over the underscore; none when not started.
    host::Voice Overlay1Voice, Overlay2Voice;
    // Whether the symbol now visible at the capture cell has the attribute "Special".
    HOOK(CheckSF, bool());
};
PickStage& PickStageOf(Game& game);

// The experience held back from the pick award until the pick pays: `PickXPOf(game)`.
struct PickXP {
    Maybe<Money> player_lastActXP, game_lastActXP, player_TotalXP, game_TotalXP;
};
PickXP& PickXPOf(Game& game);

// The one pick of the game, reset at every entry: `TieredPickOf(game)`.
struct TieredPick : Extension<Game> {
    int currentTier = 1, currentPick = 1, picksRemaining = 0;
    List<PickTier> tiers;
    // Per tier, the spots touched in order.
    List<List<int>> chosenIndices;
    Money runningCredits;
    double runningMultiplier = 1;
    double pickTimeStamp = 0;
    bool swap = false, confirmed = false;
    Maybe<List<host::Award>> SavedAwards;
    // The finished tier's untouched options' values, shuffled.
    List<double> RandomizedUnpickedOptions;
    // The pick's math screen has just ended: the return that follows leaves the restored awards as they are.
    bool returningFromPick = false;
    double TransitionTimer = 0, TierRevealTime = 0, WipeStartTime = 0, RevealTransitTime = 0, MovieLen = 0;
    // The level-up state's drawing while a level-up interrupts the final reveal: PickReveal's reveal and screen.
    GAME_HOOK(LevelupDrawOverride, void());
};
TieredPick& TieredPickOf(Game& game);

// The drawing of the pick's screens, each a member of the state that draws with it: `PickScreenOf(game, "PickLoop")`, and
// of "TierReveal", "TierWipe" and "PickReveal". The entry and the math screen draw with the loop's and the reveal's.
struct PickScreen : Extension<State> {
    // PickLoop: the current tier's untouched spots and its picks; true while the latest pick's reveal movie plays.
    HOOK(DisplayPick, bool());
    // The screen around the spots: backdrop, character, the platform's meters and the pick's; the wipe moves its two
    // backdrops down by the offset, the other states pass 0.
    HOOK(DisplayRender, void(double offset));
    // The picks left, the credits and the multiplier.
    HOOK(DisplayPBMeters, void(int picks, const Money& credits, double multiplier));
    // TierReveal and PickReveal: the finished tier's picks lit and its other spots with the shuffled values, dimmed.
    HOOK(DrawReveal, void(double offset));
    // TierWipe: the finished tier's reveal moved down by the offset, the new tier's spots coming down above it.
    HOOK(DrawTheGargs, void(double offset));
};
PickScreen& PickScreenOf(Game& game, std::string_view state);

// The respin music overlays: `game.UnderscoreMusic->Ext<OverlayMusic>()`, on the events "CheckOverlaySwap" and
// "ResetUnderscore".
struct OverlayMusic : Extension<UnderscoreMusic> {
    GAME_HOOK(CheckOverlaySwap, void(const EventArgs& event));
    GAME_HOOK(ResetUnderscore, void(const EventArgs& event));
};

// Whether the act carries a pick that the family plays: a pick list and the pick award that the reel stop marked.
bool IsPickAct(Game& game, const host::Act& act);
// The main win cycle's act has a pick still to play: a pick act, not yet back from it.
bool PickPending(Game& game);
// The pick award of the act, the first of the stage's bonus symbol's type; null where there is none.
host::Award* PickAward(Game& game, host::Act& act);
// The family's win-sound rule: `parseAwards->Ext<RespinWinSounds>()`. The respin implementation's module puts it back in
// place after the respins pack has wrapped the earlier one, so the pack's "RS" prefix is not applied on top.
struct RespinWinSounds {
    Maybe<BodyOf<&ParseAwards::GetWinSoundForSymbolType>> LocalGetWinSoundForSymbolType;
};

// An award of a symbol with the attribute "Respin": one that awards respins.
bool IsRespinAward(Game& game, const host::Award& award);
// The music of a tier, "PBUnderscore<tier>".
std::string TierMusic(int tier);
// The pick's assets are those of three tiers: the music that the roll-up follows, and that the math screen stops, is the
// third tier's, whatever the layout's number of tiers.
inline constexpr std::string_view FinalPickMusic = "PBUnderscore3";
// The symbols with an attribute, in the evaluator's order. The evaluator answers -1 for none, older hosts 65535; the list
// also ends at the stage's symbol count, so a host that never says none cannot hold the launch.
List<int> SymbolsWithAttr(Game& game, std::string_view attribute);

}  // namespace rw::QIM188
