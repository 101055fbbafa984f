#pragma once

#include <map>
#include <optional>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "core/Maybe.h"

// The charmed-choice family: before spinning, the player touches one of up to four choice buttons to feature a high-pay
// symbol; the choice goes to the host with the bet, is framed wherever the symbol shows, names the intro into the free
// spins, and travels into the bonus and back. The bonus has a reel window of its own, into which the paylines move.
namespace rw {

// What the family adds to both stage utilities: `utility.Ext<CharmedChoice>()`.
struct CharmedChoice {
    // The main stage's: the choice in force, 1 to 4, which is also the featured symbol's index; −1 before the first start.
    // The bonus stage's: the choice taken into the bonus at its last entry; −1 until the first entry.
    int charmedChoice = -1;
};

// What the family adds to the main utility besides: `game.MainUtility->Ext<ChoiceButtons>()`.
struct ChoiceButtons {
    // The choice whose static art shows behind the choice movie; it follows charmedChoice once the movie is done.
    int tempcharmedChoice = 1;
    // The choice with which the last spin started; 0 before the first.
    int prevcharmedChoice = 0;
    // From the first start on, the resting chosen symbols are framed.
    bool DrawOverLayStatic = false;
    // The choice handler's key in the per-frame list when it was added, and the entry itself.
    int choiceKey = 0;
    Ref<SpecialFunction> choiceHandler;
};

// What the family adds to the choice handler's entry: whether it reacts.
struct ChoiceHandlerFlag {
    bool enabled = true;
};

// What the family's common render adds to its functor: `game.MainUtility->CommonRender->Ext<ChoiceRender>()`.
struct ChoiceRender {
    // "CHOICE_COUNT" of the scene "FEATURE", read at the first call.
    Maybe<int> numOfChoices;
    // "SHOW_STATIC_PICK_CHOICE" of the scene "FEATURE": the earlier choice's art stays under the new choice's movie.
    bool showStaticBehindPick = false;
};

// A choice button: a circle in design-screen pixels.
struct ChoiceCircle {
    double x = 0, y = 0, radius = 0;
};

// What the family's settings add: `settings.Ext<CharmedSettings>()`. The bonus origin is `bonusReelStripStart`.
struct CharmedSettings {
    Point mainReelStripStart;
    // The cells of each window, reel by reel; `reel` is the one of the stage in play.
    Grid<CellPoint> mainReel, bonusReel;
    List<ChoiceCircle> pickChoice;
    // By stack width: 3, 4 and 5 have scales, the narrower none.
    std::map<int, Point> StackAnimScale;
};

// The stage utility's choice, the main one's, and the main one's buttons.
int& StageChoice(Game& game);
int& MainChoice(Game& game);
ChoiceButtons& ButtonsOf(Game& game);

// Sends the choice to the host with the bet, as the host counts them: 0 for choice 1.
void SendChoice(Game& game, int choice);
// Lets the choice buttons react, or stops them.
void EnableChoice(Game& game, bool enabled);

}  // namespace rw
