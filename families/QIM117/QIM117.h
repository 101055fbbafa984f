#pragma once

#include <string>
#include <string_view>

#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "core/Money.h"

// Family QIM117: tumbling games whose exploding cells reveal mystery credits or free games.
namespace rw {

// The family's keys of the screen settings.
struct RevealSettings : Extension<Settings> {
    Point revealNumOffset;
    double mysterySymbolWidth = 65;
    double mysterySymbolHeightScale = 1;
    double mysterySymbolOffset = 0;
    Point mysteryTallexWin;
    // Where game folders of the family write the bonus total.
    Point totalWinFont;
};

// What the family adds to each stage's utility.
struct MysteryUtility : Extension<StageUtility> {
    // Cents: the act's mystery credit win, paid by the reveal rather than the win cycle.
    Money MysteryWin;
    // From the reveal's start until it hands over to the bonus or explodes.
    bool inMTReveal = false;
    // The reveal has paid MysteryWin: once an act, though a retrigger shows its values twice, and on the return from the
    // free games where a platform sends the act from the win cycle straight into the transition, or in the reveal after the
    // retrigger that such a platform sends a retriggering free game into.
    bool MysteryPaid = false;
    // The bonus's: the host's free-spin count when these free games began, for the host never counts from 0 again.
    int bonusSpinsPlayed = 0;
    // The bonus's: extra bet units of the side bet at bet level 1, for layers whose bet is multiplier x (lines / 3 + units).
    int SideBet = 0;
};

MysteryUtility& Mystery(StageUtility& utility);
// The free games played in this bonus: the host's count less its count at entry.
int GamesPlayed(Game& game);
// The symbol index of the stage that carries "MysteryTallex".
int MysterySymbol(Game& game);
bool IsMysteryAward(Game& game, const host::Award& award);
// The current act leads to the free games.
bool BonusAct(Game& game);
// The value that the act reveals at a cell; 0 when the act has none there.
Money RevealValue(Game& game, int reel, int segment);
// The animation scales, on a scaled cross-bridge build times its scale.
Point RevealScale(Game& game);
// What a reveal asset drew: a movie, and whether it has played to its end.
struct RevealDraw {
    bool movie = false;
    bool done = true;
};
// The movie if it exists, else the sprite, drawn on the cell; a looping movie starts again once done.
RevealDraw DrawRevealAsset(Game& game, std::string_view asset, int reel, int segment, bool loop);

// The family's four reveal states, which replace the tumbling pack's: "revealIntro", "revealLoop", "revealFromBonus" and
// "revealExplode". Layers that stand on the family extend them by name.
struct MysteryReveal : Kind<MysteryReveal, State> {
    using Kind::Kind;

    // revealIntro.
    HOOK(HandleCreditsAwarded, void());
    HOOK(WereCreditsAwarded, bool());
    HOOK(DescribeMysteryTallexWin, void(const Money& win));
    // revealLoop; its TransitionCallback, the state's own member, keeps the loop under the transition into the free games.
    HOOK(DrawSymbols, void());
    HOOK(DoCelebration, void());

    // The state's own start time: the stage utility's timer is stamped on every change of state.
    double timer = 0;
};

// The reveal runs after the free games: revealExplode explodes the free-game cells.
bool& ComingFromBonus(Game& game);

// The value drawing of the reveal, members of the main utility.
struct MysteryDrawing : Extension<StageUtility> {
    HOOK(GetNumberMovieWidth, double(std::string_view text));
    HOOK(GetNumberMovieScale, Point(std::string_view text));
    HOOK(DrawNumberMovie, void(const Money& amount, double x, double y, int layer));
    HOOK(DrawMysteryTallex, void(int reel, int segment));
    HOOK(MysteryTallexFormat, std::string(const Money& amount));
};

}  // namespace rw
