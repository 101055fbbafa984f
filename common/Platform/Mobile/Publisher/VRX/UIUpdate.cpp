// The interface's start-up sets the opening bet and reads the experience; each frame the shown credits go to the host and
// the bars are computed for the render. Additional credits count up on request.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr double CountUpSeconds = 1.5;

struct SocialUI {
    BodyOf<&PlatformUI::Init> earlierInit;
    BodyOf<&PlatformUI::Update> earlierUpdate;
    // Init runs once, whichever update calls it first.
    bool initialized = false;
};

// The additional credits' count-up.
struct CountUp {
    bool running = false;
    Money from;
    double start = 0;
};

void InitInterface(PlatformUI& self) {
    Game& game = self.game;
    if (std::exchange(self.Ext<SocialUI>().initialized, true)) return;
    game.CALC_INIT_BET();
    game.MetaGame->Init();
    if (const auto& earlier = self.Ext<SocialUI>().earlierInit) earlier(self);
}

void UpdateInterface(PlatformUI& self) {
    Game& game = self.game;
    if (!self.Ext<SocialUI>().initialized) self.Init();
    if (const auto& earlier = self.Ext<SocialUI>().earlierUpdate) earlier(self);
    if (!game.MetaGame->Tournament.IsEnabled) game.Slot->UpdateBankroll(game.Utility().credits.ToText());
    game.MetaGame->Update();
}

// Raised as an enduring delayed event, so that it runs every frame until it cancels itself.
void RollupAdditionalCredits(Game& game, const EventArgs& event) {
    CountUp& count = game.Ext<CountUp>();
    // Cents, as a number or as numeric text.
    const Money amount = event.p1.IsAbsent() ? Money(0)
                         : event.p1.IsText() ? Money::Parse(event.p1.Text())
                                             : Money::FromNumber(event.p1.Number());
    if (!count.running) {
        // From what the meter shows, which lags the credits while a roll-up counts.
        count = {true, game.Platform->UI->Ext<MobileUI>().Credits, game.Now()};
        game.Platform->Input->Enable(false);
    }
    const double elapsed = game.Now() - count.start;
    if (elapsed < CountUpSeconds) {
        game.Utility().credits = count.from + amount.Scaled(elapsed / CountUpSeconds);
        return;
    }
    game.Utility().credits = count.from + amount;
    count.running = false;
    game.NOT_SYNC_CREDITS = false;
    game.Event->CancelDelayedEvent("RollupAdditionalCredits");
    game.Platform->Input->Enable(true);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    SocialUI& own = ui.Ext<SocialUI>();
    own.earlierInit = ui.Init.Get();
    own.earlierUpdate = ui.Update.Get();
    ui.Init = InitInterface;
    ui.Update = UpdateInterface;
    game.Event->Register("RollupAdditionalCredits", RollupAdditionalCredits);
}

const Module module{"Platform/Mobile/Publisher/VRX/UIUpdate", Load};

}  // namespace
}  // namespace rw
