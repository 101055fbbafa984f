// The root of the web canvas: the modules of every stage and each stage's overrides. The canvas has no publisher.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Canvas/Canvas.h"
#include "common/StageUtility.h"

namespace rw {

void LoadCanvasRoot(Game& game) {
    game.Load({"Platform/Canvas/UIUpdate", "Platform/Canvas/UIRender", "Platform/Canvas/InputUpdate", "Platform/Canvas/Settings",
               "Platform/Canvas/MainStates/MainLevelUp", "Platform/Prototype/MainStates/MainPaylineSelect"});
    // The win cycle after a bonus leaves as idle does; without that exit it would never end.
    game.Platform->Overloads["Main"] = {"Dialog_MaxBet",
                                        "Library/Bet",
                                        "MainStates/MainIdle",
                                        "MainStates/MainSpin",
                                        "MainStates/MainAnimate",
                                        "MainStates/MainWinCycle",
                                        "MainStates/MainReturnFromBonus",
                                        "MainStates/MainReturnFromBonusWinCycle",
                                        "Transition/Condition"};
}

namespace {

// The host syncs the credits after a refused or lost spin, while the wait still holds the interface; in the main stage the
// canvas takes its word then too, unless a family counts the credits itself.
void SyncCredits(Game& game, const Money& credits) {
    if (game.StageName() != "Main" || game.NOT_SYNC_CREDITS) return;
    game.MainUtility->credits = credits;
}

void Load(Game& game) {
    game.Load("Platform/Mobile/Metagame");
    LoadCanvasRoot(game);
    game.Platform->Overloads["Bonus"] = {"BonusStates/BonusIdle", "BonusStates/BonusSpin", "BonusStates/BonusAnimate",
                                         "BonusStates/BonusWinCycle"};
    game.ON_CREDITS_SYNC = SyncCredits;
}

const Module module{"Platform/Canvas/Platform_Canvas", Load};

// The overrides that the lists name and that later layers fill.
const Module condition{"Platform/Canvas/Transition/Condition"};
const Module bonusSpin{"Platform/Canvas/BonusStates/BonusSpin"};

}  // namespace
}  // namespace rw
