// The capture rule and the family's records: the flags of the act in play and the members of the stage utilities.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "families/QIM205/QIM205.h"

namespace rw {

CaptureFlags& CaptureFlagsOf(Game& game) {
    return game.Ext<CaptureFlags>();
}

CaptureUtility& CaptureOf(StageUtility& utility) {
    return utility.Ext<CaptureUtility>();
}

bool IsCaptureAward(Game& game, const host::Award& award) {
    return award.paylines.empty() && !game.Symbol->Attr(award.type, "Bonus");
}

namespace {

// The middle cells of reels 1 and 5 of the act's evaluation: the same major, a wild and a major, or two wilds. The flags
// are only set here; the spin start clears them.
void CheckCapture(StageUtility& utility) {
    Game& game = utility.game;
    CaptureUtility& self = CaptureOf(utility);
    GameStage& stage = *game.Stage;
    const int act = utility.CurrentAct;
    const int left = stage.GetReelPicture(act, 1, 2), right = stage.GetReelPicture(act, 5, 2);
    const bool leftMajor = stage.CheckSymbolAttr(left, "Major"), rightMajor = stage.CheckSymbolAttr(right, "Major");
    const bool leftWild = stage.CheckSymbolAttr(left, "Wild"), rightWild = stage.CheckSymbolAttr(right, "Wild");
    CaptureFlags& flags = CaptureFlagsOf(game);
    if ((leftMajor && right == left) || (leftWild && rightMajor) || (rightWild && leftMajor) || (leftWild && rightWild)) {
        flags.Capture = true;
        if (rightMajor) self.captureMajor = stage.GetSymbolName(right);
        if (leftMajor) self.captureMajor = stage.GetSymbolName(left);
    }
    if (leftWild && rightWild) flags.AllScatter = true;
    if ((leftWild && rightMajor) || (rightWild && leftMajor)) flags.WildScatter = true;
}

void Load(Game& game) {
    game.Ext<CaptureFlags>() = {};
    CaptureUtility& capture = CaptureOf(*game.MainUtility);
    capture.captureMajor.clear();
    capture.capSmartMovieplaying_left = capture.capSmartMovieplaying_right = false;
    capture.CheckCapture = CheckCapture;
    game.Load("MainStates/Capture");
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
