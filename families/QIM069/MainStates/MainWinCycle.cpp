// A respin that awards more respins shows its pop-up through the win cycle, with a pulse as it starts, and adds them to the
// meter once the pop-up has shown for its time; the bonus copy follows.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM069/QIM069.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM069.winCycle";

bool Retriggered(Game& game) {
    return RespinsOf(game).InRespin && RespinsAwarded(game) > 0;
}

RespinAnimate& AnimateOf(Game& game) {
    return game.StageState(&StageStates::animate)->Ext<RespinAnimate>();
}

void AddRespins(Game& game) {
    RespinAnimate& animate = AnimateOf(game);
    MainRespins(game).NumberRespins += RespinsAwarded(game);
    animate.AddSpins = false;
    animate.retriggerCounted = true;
}

void DrawRespinRetriggerPopup(State& self) {
    Game& game = self.game;
    RespinAnimate& animate = AnimateOf(game);
    game.Stage->DrawMovie("Retrigger", 0, 0, animate.GetRetriggerPopupLayer(), 1, 1);
    if (animate.AddSpins && game.Now() - animate.Timer > animate.AddSpinsTimer) AddRespins(game);
}

Ref<State> WithRetriggerPopup(State& self) {
    Ref<State> next = self.Parent(Id).exec.Get()(self);
    if (Retriggered(self.game)) self.Ext<QIM069WinCycle>().DrawRespinRetriggerPopup();
    return next;
}

// Back from a level-up the pop-up's time starts again, without the pulse.
void StartPopupTime(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    AnimateOf(game).Timer = game.Now();
    if (Retriggered(game) && !IsNamed(last, "levelUp")) game.Stage->PlaySound("RespinRetriggerPulse");
}

// A win cycle left before the pop-up's time still adds the respins, once, so that the counter shows what the host plays.
void AddPendingRespins(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    if (Retriggered(game) && AnimateOf(game).AddSpins && !IsNamed(next, "levelUp")) AddRespins(game);
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = extendWithId("winCycle", game.MainStates.Slot<WinCycle>("winCycle"), Id);
    winCycle->exec = WithRetriggerPopup;
    winCycle->OnStateStart.Wrap(StartPopupTime);
    winCycle->OnStateEnd.Wrap(AddPendingRespins);
    winCycle->Ext<QIM069WinCycle>().DrawRespinRetriggerPopup = DrawRespinRetriggerPopup;
    game.MainStates.winCycle = winCycle;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
