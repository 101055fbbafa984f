// The bell shows which bonus was won and lights only the blocks that won it; the animation's blocks come back after it.
// The bonus stage's copy of the bell is taken after these changes and keeps the framework's bell: a retrigger rings as
// there.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Bell.h"
#include "core/Maybe.h"
#include "families/QIM173/QIM173.h"

namespace rw {
namespace {

// The lists that award parsing built, kept while the bell shows its own: `bell.Ext<SavedBlocks>()`.
struct SavedBlocks {
    Maybe<std::pair<BlockFlags, BlockFlags>> bigAndInactive;
};

std::string_view AwardedBanner(Game& game) {
    return game.CurrentAct().nextStageKey == "Bonus" ? "FGAwardedBanner" : "PickAwardedBanner";
}

Ref<State> Ring(Previous<&State::exec> previous, State& self) {
    const Ref<State> next = previous(self);
    Game& game = self.game;
    if (game.InBonus()) return next;
    game.Stage->DrawMovie(AwardedBanner(game), 1, 1, game.Layer("Banners"), 1, 1, std::nullopt, nullptr);
    return next;
}

void LightTriggers(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    previous(self, previousState);
    Game& game = self.game;
    if (game.InBonus()) return;
    BlockUtility& blocks = BlocksOf(game);
    self.Ext<SavedBlocks>().bigAndInactive = std::pair{blocks.BigSymbols, blocks.InactiveBlocks};
    blocks.BigSymbols = BlockFlags::All(false);
    blocks.InactiveBlocks = BlockFlags::All(true);
    for (const host::Award& award : game.CurrentAct().awards)
        if (IsTrigger(game, award))
            for (const int block : BlocksOf(award)) blocks.InactiveBlocks[block + 1] = false;
    game.Stage->RewindMovie("PickAwardedBanner");
    game.Stage->RewindMovie("FGAwardedBanner");
}

void Restore(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    std::optional<std::pair<BlockFlags, BlockFlags>>& saved = self.Ext<SavedBlocks>().bigAndInactive;
    if (!saved) return;
    BlockUtility& blocks = BlocksOf(self.game);
    blocks.BigSymbols = saved->first;
    blocks.InactiveBlocks = saved->second;
    saved.reset();
}

void Load(Game& game) {
    Bell& bell = *game.MainStates.bell;
    bell.exec.Wrap(Ring);
    bell.OnStateStart.Wrap(LightTriggers);
    bell.OnStateEnd.Wrap(Restore);
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
