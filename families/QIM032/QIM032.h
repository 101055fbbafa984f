#pragma once

#include <map>
#include <optional>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/Platform.h"
#include "core/Money.h"
#include "features/LOOTLINE/LootLine.h"
#include "host/Results.h"

// The main-stage pick of the loot-line families: an act that the host answers with a pick puts a pickable object on the
// bonus symbol of reels 1, 3 and 5; the options and the picked list settle the win, and the touch only says where it shows.
// The stage then goes on through the return-from-bonus states, as after a bonus. Family QIM032 picks safes; QIM033, which
// stands on this folder's start-up and pick data, picks doors.
namespace rw {

// The pick data of `MainUtility`, made by this family's start-up: `PickOf(game)`.
struct LootPick {
    // Of each pick reel: the segment, from 1, of the last cell that showed the bonus symbol when a pick began. Entries stay
    // after the pick, so that a reel without the symbol in a later pick keeps its earlier cell.
    std::map<int, int> scatterPos;
    // From the pick's intro until its outro.
    bool inPick = false;
    // When the pick loop was entered.
    double timeEnterPick = 0;
    // The credits of the pick, once they are counted.
    Money PickWin;
    // The reel of the object that the player touched.
    int pick = 0;
    // From the end of a pick until the return win cycle has credited the rest of the act.
    bool returning = false;
};
LootPick& PickOf(Game& game);

// The host answered the act with a pick.
bool HasPick(const host::Act& act);
// The pick's credits: each picked option, counted from 0, times the bet.
Money PickWinOf(const host::Act& act, const Money& bet);
// What the i-th unchosen object shows, from 0: the options after the first, in reel order; none past the options.
std::optional<Money> UnchosenValue(const host::Act& act, int i, const Money& bet);

// Notes in `scatterPos` the bonus-symbol cell of highest segment of each reel from 1 to the stage's count, stepping by `step`.
void FindPickCells(Game& game, int step);
// The top-left point of the reel's pick cell; none while the reel has never shown the bonus symbol.
std::optional<Point> PickCellPoint(Game& game, int reel);

// The pick's return: the awards that the pick replaces go, the pick's awards carry its win, and the bonus meters hold the
// act's win and the part of it that the pick did not pay. `dropAllWithoutCells` drops every award without involved cells,
// the loot line's among them; otherwise only the pick's own awards without cells go.
void SettleReturnAwards(Game& game, bool dropAllWithoutCells);
// The return after a pick credits the act's win less the pick's, once, whatever the post-roll-up switches say, and puts no
// bonus win on the act's awards; a bonus's return keeps the earlier crediting and awards.
void SettlePickOnReturn(Game& game);
// Makes a state of the pick and adds it to the main stage.
template <class T = State, class Frame, class Start>
Ref<T> AddPickState(Game& game, std::string_view name, Frame frame, Start start) {
    const Ref<T> state = game.Make<T>(name);
    state->exec = frame;
    state->OnStateStart = start;
    game.MainStates.Add(state);
    return state;
}
// The pick's last steps: the game total on the right, the pick music ended, and the return under way.
void EndPick(Game& game);
// The award parser's preparation of "PickIntro": the pick's announcement on the left message line.
void HandlePickIntro(struct ParseAwards& parse, List<host::Award>& awards);

// `TreeRender` of `MainUtility`: the bark movies that grow from the bonus symbols, drawn by every state of the safe pick.
struct TreeRender : Functor<TreeRender, void()> {
    using Functor::Functor;
};
struct SafePickUtility {
    Ref<rw::TreeRender> TreeRender;
};

// The panel's sign turn, on `MainUtility`: it plays when the player reaches the maximum of lines.
struct OwlSignTurn {
    bool shouldHLBBplay = false;
    // Its first half has played.
    bool isOwlHLBBDone = false;
    // The active paylines of the frame before; the game starts from 20.
    int previousLines = 20;
};

// "PickLoop" of the safe pick: the safes wait for a touch while the character talks.
struct SafeLoop : Kind<SafeLoop, State> {
    using Kind::Kind;
    // Of each odd reel with a pick cell: the safe's rectangle.
    std::map<int, Area> pickButtons;
    // The character's last line.
    std::string SafeSound;
};
// "PickReveal" of the safe pick: the chosen safe shows the win, the others what they held.
struct SafeReveal : Kind<SafeReveal, State> {
    using Kind::Kind;
    Money win;
    // The climb variant from 1 to 4, drawn as the character climbs in; its movies follow it out.
    int climb = 1;
    // The safes' money text, chosen as the reveal starts.
    HOOK(stringFormat, std::string(const Money& amount));
    // The bet that the options multiply: the tournament's in a tournament.
    HOOK(GetBet, Money());
};
SafeReveal& SafeRevealOf(Game& game);

// What the settings of both families add for the character, the panel and the pick.
struct Placement {
    double x = 0, y = 0, scale = 1;
};
struct Offsets {
    double offsetX = 0, offsetY = 0, scaleX = 1, scaleY = 1;
};
// A door pick's places on one cell.
struct DoorPlace {
    Offsets door, picked_door;
    struct {
        double x = 0, y = 0, scaleX = 1, scaleY = 1;
    } arrow;
    Placement arrow_text, credits_text;
    Area touch_area;
};
struct LootPickSettings {
    Point owl, owlPointingOffsets, owlPointingScale{1, 1}, owlTalkingOffsets, owlTalkingScale{1, 1};
    Point owlFlappingOffsets, owlFlappingScale{1, 1}, owlSpinOffsets, owlSpinScale{1, 1};
    Point owlDanceAOffsets, owlDanceBOffsets, owlDanceCOffsets, owlDanceDOffsets;
    Point owlDanceAScale{1, 1}, owlDanceBScale{1, 1}, owlDanceCScale{1, 1}, owlDanceDScale{1, 1};
    Point owlMoneyThrowOffsets, owlMoneyThrowScale{1, 1};
    Point staticHLOffsets;
    Placement safeBonusOffsets;
    Point safeBonusScale{1, 1};
    Point pickSafeAboveOffsets, pickSafeBelowOffsets, barkMovieScale{1, 1};
    Placement container, zantorReturn;
    DanceMovie zantorPick;
    double owlImageWidth = 0, owlImageHeight = 0;
    // The door places of each odd reel and segment, from 1.
    std::map<int, std::map<int, DoorPlace>> bonus;
};
LootPickSettings& PickSettingsOf(Game& game);

// The two families' settings: the template's record with their changes. Family QIM033 reads `zantor` and its dances in place
// of the character keys of QIM032; both end by writing "Settings loaded".
enum class PickFamily { Safes, Doors };
void LoadLootPickSettings(Game& game, PickFamily family);

}  // namespace rw
