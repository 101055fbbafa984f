// The spinner's start keeps the mystery symbol on the mysterious reels, and remembers what it stands for.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "features/MYSTERYSTACKS/MysteryStacks.h"

namespace rw {
namespace {

// The act's replacement data is changed in place, so that the reel lands on the mystery symbol itself; when several reels are
// mysterious, the last decides the hidden symbol.
void PrepareMysteriousReels(Game& game) {
    MysteryStacksHelper& helper = game.Ext<MysteryStacksHelper>();
    helper.hiddenSymbol.reset();
    Act& act = game.CurrentAct();
    const MysteryStacksAct* const fields = act.FindExt<MysteryStacksAct>();
    if (!act.replacement || !fields || !fields->bonusMajor) return;
    MysteriousReels& decoder = game.MainUtility->Ext<MysteriousReels>();
    if (!decoder.GetMysteriousReels) Fail("mystery stacks need a family layer that gives MainUtility's GetMysteriousReels");
    const List<int> digits = decoder.GetMysteriousReels(*fields->bonusMajor);
    List<std::map<int, int>>& maps = act.replacement->reels;
    StandardSpinner& spinner = *game.StandardSpinner;
    for (int reel = 1; reel <= game.SpinnerState.size() && reel <= maps.size(); ++reel) {
        if (!IsMysterious(game, digits, reel)) continue;
        const int mystery = *game.StandardSpinner->Ext<MysteryReplacement>().Replacement;
        std::map<int, int>& map = maps[reel];
        // The last mysterious reel decides, also where its map has no entry for the mystery symbol: then the spin has none.
        const auto found = map.find(mystery);
        helper.hiddenSymbol = found != map.end() ? std::optional(found->second) : std::nullopt;
        map[mystery] = mystery;
    }
    spinner.replacementData = maps;
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel)
        game.SpinnerState[reel]->replacementData = maps.Has(reel) ? std::optional(maps[reel]) : std::nullopt;
}

void Start(Previous<&SpinnerStartStep::exec> previous, SpinnerStartStep& self, const Grid<bool>* pops) {
    previous(self, pops);
    PrepareMysteriousReels(self.game);
}

void Load(Game& game) {
    game.StandardSpinner->Start->exec.Wrap(Start);
}

const Module module{"ReelSpinner", Load};

}  // namespace

bool IsMysterious(Game& game, const List<int>& digits, int reel) {
    if (digits.ValueOr(reel) != 1) return false;
    if (!game.StandardSpinner->Ext<MysteryReplacement>().Replacement)
        Fail("mystery stacks need a family layer that gives the standard spinner's Replacement");
    return true;
}

}  // namespace rw
