// "share": the player is offered each share of the queue in turn, and shares or skips it; then the state returns to where
// it came from. The queue stays as it is, so entering again offers the same shares from the first.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Share.h"
#include "host/Host.h"

namespace rw {
namespace {

void OnStateStart(Share& self, State* previous) {
    // Over a pop-up, the share returns to what the pop-up interrupted.
    self.SuspendedState = previous && previous->SuspendedState ? previous->SuspendedState : Ref<State>(previous);
    self.current = 1;
}

std::string ButtonSprite(Game& game, std::string_view sprite, const Area& area) {
    return PointerHeldOn(game, area) ? Cat(sprite, "Down") : std::string(sprite);
}

Ref<State> Body(Share& self) {
    Game& game = self.game;
    // Entered with nothing before it, the pop-up gives way to idle rather than to no state at all.
    const std::string suspended = self.SuspendedState ? self.SuspendedState->Name : "idle";
    if (self.shareQueue.empty()) game.Print("Previous state {} had no shares.  Returning to previous state.", suspended);
    const int layer = game.Layer("LevelUpPopup");
    const MobileSettings& settings = game.Platform->Settings->Ext<MobileSettings>();
    PlatformSettings& platform = *game.Platform->Settings;
    game.Slot->DrawSprite("common_SharePopup", 0, 0, layer, {}, nullptr, 1, 1);
    const bool shareHeld = PointerHeldOn(game, settings.shareButton);
    const std::string share = shareHeld ? "common_ShareButtonDown" : "common_ShareButton";
    const std::string back = shareHeld ? "common_ReturnButton" : ButtonSprite(game, "common_ReturnButton", platform.returnToGameButton);
    game.Slot->DrawSprite(share, 0, 0, layer, {}, nullptr, 1, 1);
    game.Slot->DrawString("common_ShareButtonText", "", 0, 0, layer, Align::Left, {}, 1, 1);
    game.Slot->DrawSprite("common_ShareIcon", 0, 0, layer, {}, nullptr, 1, 1);
    game.Slot->DrawSprite(back, 0, 0, layer, {}, nullptr, 1, 1);
    game.Slot->DrawString("common_PaytableReturnButtonText", "", 0, 0, layer, Align::Left, {}, 1, 1);
    const bool remaining = self.current <= static_cast<int>(self.shareQueue.size());
    const std::string next = remaining ? "share" : suspended;
    if (remaining && game.ButtonPressed(&settings.shareButton)) {
        const Share::Entry& entry = self.shareQueue[self.current - 1];
        if (game.host.metaGame) game.host.metaGame->SocialShare(entry.event, entry.params);
        ++self.current;
    } else if (remaining && game.ButtonPressed(&platform.returnToGameButton)) {
        ++self.current;
    }
    return self.DeriveNextState(next);
}

void Load(Game& game) {
    const Ref<Share> state = game.Make<Share>("share");
    state->exec = Body;
    state->OnStateStart = OnStateStart;
    game.MainStates.Slot<Share>("share") = state;
}

const Module module{"Platform/Mobile/MainStates/MainShare", Load};

}  // namespace
}  // namespace rw
