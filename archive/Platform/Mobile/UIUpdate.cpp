// The older phone's meters beside the current ones: the start-up also chooses the opening bet and starts the meta-game, and
// leaves the gaffe menu where the host puts it; each frame the credits shown go to the host outside tournaments, where the
// win is the plain amount, and the experience bars move. The stop display counts one entry a cell on independent reels.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/UIStart.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

void Init(PlatformUI& self) {
    Game& game = self.game;
    game.CALC_INIT_BET();
    game.MetaGame->Init();
    StartMobileInterface(self);
}

void Update(Previous<&PlatformUI::Update> previous, PlatformUI& self) {
    previous(self);
    Game& game = self.game;
    if (!TournamentEnabled(game)) game.Slot->UpdateBankroll(self.Ext<MobileUI>().Credits.ToText());
    game.MetaGame->Update();
}

// A tournament's win is its plain amount.
std::string PlainWin(PlatformUI&, const Money& win) {
    return win.ToText();
}

// A cell's entry is (reel - 1) x the segments of its own reel + its segment, as the stop display counts them.
void InitStops(Previous<&MobileUI::InitStops> previous, PlatformUI& owner) {
    Game& game = owner.game;
    if (!game.Utility().independent) return previous(owner);
    MobileUI& self = owner.Ext<MobileUI>();
    const int reels = game.Stage->GetReelCount();
    for (List<int>* stops : {&self.Stops["Main"], &self.Stops["Bonus"]})
        for (int reel = 1; reel <= reels; ++reel) {
            const int segments = game.Stage->GetSegmentCount(reel);
            for (int segment = 1; segment <= segments; ++segment) {
                const int entry = (reel - 1) * segments + segment;
                while (stops->size() < entry) stops->push_back(0);
                (*stops)[entry] = 0;
            }
        }
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.Init = Init;
    ui.Update.Wrap(Update);
    ui.Ext<MobileUI>().InitStops.Wrap(InitStops);
    if (TournamentEnabled(game)) ui.Ext<MobileUI>().WinText = PlainWin;
}

const Module module{"Platform/Mobile/UIUpdate", Load};

}  // namespace
}  // namespace rw
