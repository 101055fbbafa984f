/*
 * Holds what the family's states share: one level record found by name, the drawing of movies
 * named after its level, and one flag on the main animate state that chooses between a Major's two
 * win movies.
 */
#include "families/QIM064/QIM064.h"

#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"

namespace rw {

BonusAdvance& AdvanceOf(Game& game) {
    const auto found = game.ShadowStates.find("BonusAdvance");
    // A reference is returned, so a missing record has to end here.
    if (found == game.ShadowStates.end()) Fail("the game has no BonusAdvance shadow state");
    return found->second->As<BonusAdvance>();
}

void DrawMeterMovie(Game& game, std::string_view prefix, int above) {
    const auto& meter = ActiveSettings(game).Ext<MultiplierSettings>().multiplierMovie;
    game.Stage->DrawMovie(Cat(prefix, AdvanceOf(game).CurrentCount), meter.x, meter.y, game.Layer("MultiplierMovie") + above, meter.scale,
                          meter.scale, {}, nullptr);
}

namespace {

struct MajorSwap {
    bool majorSwap = true;
};

}  // namespace

bool& MajorSwapOf(Game& game) {
    return game.MainStates.animate->Ext<MajorSwap>().majorSwap;
}

std::optional<std::string> MajorMovie(Game& game, int reel, int segment) {
    if (game.StageName() != "Main") return std::nullopt;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    // Null means no visible symbol at the cell, so it is tested before the dereference.
    if (!symbol || game.Stage->GetSymbolAttr(*symbol) != "Major") return std::nullopt;
    return Cat(game.Stage->GetSymbolName(*symbol), MajorSwapOf(game) ? "_A" : "_B");
}

}  // namespace rw
