// In the free games each win that the animate state presents adds a solo of its win sound ("<sound>Solo"), started at the
// underscore's position so that the two stay in step; leaving the state cuts the solo off and plays "<sound>SoloTerm".
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The solo of the state's present win, from its start to its end; none for a win without a winning symbol type.
struct Solo {
    std::string sound;
};

void StartSolo(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    std::string& solo = self.Ext<Solo>().sound;
    solo.clear();
    // A win sound made from no symbol type would name nothing.
    if (!utility.highestWin) return;
    solo = Cat(utility.parseAwards->GetWinSoundForSymbolType(*utility.highestWin), "Solo");
    const double underscoreAt = game.Stage->GetSoundPosition("Underscore");
    game.Stage->PlaySound(solo);
    game.Stage->SetSoundPosition(solo, underscoreAt);
}

void EndSolo(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    std::string& solo = self.Ext<Solo>().sound;
    if (solo.empty()) return;
    if (game.Stage->IsSoundPlaying(solo)) game.Stage->StopSound(solo);
    game.Stage->PlaySound(Cat(solo, "Term"));
    solo.clear();
}

void Load(Game& game) {
    Animate& animate = *game.BonusStates.animate;
    animate.OnStateStart.Wrap(StartSolo);
    animate.OnStateEnd.Wrap(EndSolo);
}

const Module module{"BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw
