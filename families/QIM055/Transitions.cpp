// The free games open on a banner of the number of bonus symbols that started them, and the stages change through the
// framework's lookup.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

// The main stage's first act counts the bonus symbols, whichever act of the spin led into the free games.
const host::Act* TriggeringAct(Game& game) {
    const auto results = game.GameResults.find("Main");
    if (results == game.GameResults.end() || results->second.acts.empty()) return nullptr;
    return &results->second.acts[1];
}

// The stages have swapped by now: the banners are the bonus list, just rebuilt.
void ShowTriggerCount(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    BannerManager& banners = *game.BannerManager;
    banners.EnableBanner("4WWBanner", false);
    banners.EnableBanner("3WWBanner", false);
    const host::Act* const act = TriggeringAct(game);
    if (!act) return;
    const int bonus = game.Stage->GetBonusSymbol();
    for (const host::Award& award : act->awards) {
        if (award.type != bonus) continue;
        if (award.involved.size() >= 4)
            banners.GoTo("4WWBanner", true);
        else if (award.involved.size() == 3)
            banners.GoTo("3WWBanner", true);
    }
}

void Load(Game& game) {
    game.TransitionStates["TransitionIntro"]->OnStateEnd.Wrap(ShowTriggerCount);
    game.TransitionLookup = TableLookup;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
