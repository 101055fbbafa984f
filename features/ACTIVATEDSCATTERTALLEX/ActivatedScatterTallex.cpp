// What the activated scatter pack's modules share: its layout table and the values that the act gives the value symbols.
#include "features/ACTIVATEDSCATTERTALLEX/ActivatedScatterTallex.h"

#include "core/Error.h"

namespace rw {

const Tree& ActivatedScatterTallexConfig(Game& game) {
    static const Tree none = Tree::Table("ACTIVATED_SCATTERTALLEX_CONFIG");
    const Tree& config = game.LYT.Find("FEATURE.ACTIVATED_SCATTERTALLEX_CONFIG");
    return config.IsTable() ? config : none;
}

std::optional<std::string> ScatterValue(Game& game, int symbol) {
    const Act* const act = game.FindCurrentAct();
    if (!act) return std::nullopt;
    const ActivatedScatterTallexAct* fields = act->FindExt<ActivatedScatterTallexAct>();
    if (!fields || !fields->wilds) Fail("the act has no wilds, the values of the activated scatters");
    const auto found = fields->wilds->find(symbol);
    if (found == fields->wilds->end()) return std::nullopt;
    return found->second;
}

}  // namespace rw
