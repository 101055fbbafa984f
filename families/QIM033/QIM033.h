#pragma once

#include <set>
#include <string>

#include "common/RollupPlayer.h"
#include "families/QIM032/QIM032.h"

// The door pick of family QIM033: a full-screen intro, a door on the bonus symbol of reels 1, 3 and 5 that spins in and
// pulses under an arrow, the touched door's explosion, a roll-up with the pick's own sound, and a full-screen outro. It
// stands on QIM032's start-up, which makes the pick data and loads this family's pick states, and shares its win rule and
// return.
namespace rw {

// The functors of `MainUtility` that draw the pick; a game replaces their bodies.
struct BackgroundRender : Functor<BackgroundRender, void()> {
    using Functor::Functor;
};
// Draws the doors with the base name of their movie ("DoorSpin", "DoorPulse").
struct DoorRender : Functor<DoorRender, void(std::string_view movie)> {
    using Functor::Functor;
    // Rewound after every drawing of the doors.
    std::set<std::string, std::less<>> MoviesToRewind;
};
struct RevealRender : Functor<RevealRender, void()> {
    using Functor::Functor;
};
struct DoorPickUtility {
    Ref<rw::BackgroundRender> BackgroundRender;
    Ref<rw::DoorRender> DoorRender;
    Ref<rw::RevealRender> RevealRender;
    // Set when the pick loop starts and when the roll-up ends; the outro counts from it.
    double pickTimer = 0;
};
DoorPickUtility& DoorPickOf(Game& game);

// "PickReveal" of the door pick.
struct DoorReveal : Kind<DoorReveal, State> {
    using Kind::Kind;
    Money win;
    // The touched door's explosion.
    std::string winMovie;
};
DoorReveal& DoorRevealOf(Game& game);

// Of the animate state: the act's longest win movie, "" when none; the zoom lasts as long as it.
struct LongestWinMovie {
    std::string longestMovie;
};

// Of the return win cycle: the character's return movie has played, so that a return from a level-up does not replay it.
struct CharacterReturn {
    bool ZantorReturned = false;
};

// `RollupPlayer.Ext<EarlierRollup>()`: the roll-up's members as the family found them, for a game of the family that puts
// them back.
struct EarlierRollup {
    BodyOf<&RollupPlayer::Start> Start;
    BodyOf<&RollupPlayer::Slam> Slam;
    BodyOf<&RollupPlayer::HandleSoundsOnStart> HandleSoundsOnStart;
    BodyOf<&RollupPlayer::QEPTimedBySound> QEPTimedBySound;
};

// Reel 3 has the front door; the others have side doors, whose art takes the suffix "Side".
std::string DoorArt(std::string_view name, int reel);

// The reel's pick cell and the door places of that cell.
struct DoorCell {
    Point cell;
    const DoorPlace* place = nullptr;
};
// None where the reel has no pick cell, or its cell no door places.
std::optional<DoorCell> DoorAt(Game& game, int reel);
// A looping movie: rewound whenever it has played.
void DrawLooping(struct GameStage& stage, std::string_view movie, double x, double y, int layer, double scaleX, double scaleY);
// An amount on a door, centred on its text place, in the shared assets.
void DrawDoorValue(Game& game, std::string_view font, const Placement& at, int layer, const Money& amount);
// What every state of the pick draws first: the interface, the reels and the pick's background.
void DrawPickBase(Game& game);
// The platform's spin button, which slams the pick's roll-up.
const Area* PickSpinButton(Game& game);
// The revealed win to the credits and the win meter, as the pick's win; its roll-up started and its total on the left.
void StartPickRollup(Game& game);

}  // namespace rw
