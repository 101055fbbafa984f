// The bell is the character's beckoning: its movie plays beside the reels, with no dim and no bell sound, and the stage
// goes on to animate once it has played.
#include "common/Library/Stage.h"
#include "common/MainStates/Bell.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "families/QIM033/QIM033.h"

namespace rw {
namespace {

void Start(Bell& self, State*) {
    Game& game = self.game;
    game.Stage->RewindMovie("ZantorPick");
    game.Stage->PlaySound(Cat("ZantorPick", game.Random(1, std::max(1, PickSettingsOf(game).zantorPick.numSounds))));
    LootFlagsOf(game).IsCharacterAnimating = true;
}

Ref<State> Beckon(Bell& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    const Point zantor = LootSettingsOf(game).zantor;
    const DanceMovie& beckon = PickSettingsOf(game).zantorPick;
    const bool playing = game.Stage->DrawMovie("ZantorPick", zantor.x + beckon.x, zantor.y + beckon.y, game.Layer("WinBox") + 1,
                                               beckon.scale, beckon.scale, {}, nullptr);
    return self.DeriveNextState(playing ? self.Name : "animate");
}

void End(Bell& self, State*) {
    self.game.Stage->PlaySound("PickTranIntro");
}

void Load(Game& game) {
    const Ref<Bell> bell = game.Make<Bell>("bell");
    bell->exec = Beckon;
    bell->OnStateStart = Start;
    bell->OnStateEnd = End;
    // The beckoning ends with its movie; the durations stay for those who read them.
    bell->BellDuration = {{"Main", 0}, {"Bonus", 0}};
    game.MainStates.Slot<Bell>("bell") = bell;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
