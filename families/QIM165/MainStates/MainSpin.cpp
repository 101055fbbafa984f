// The spin leads to the transform when the stopped reels hold a group, and the next spin starts from the plain symbols.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Spin.h"
#include "families/QIM165/QIM165.h"

namespace rw {
namespace {

// The main transform state tells, in either stage: the bonus state fills again with its own data as it starts. A next act
// of the same spin, and an act that rings the bell first, do not go to it from here.
std::string DetermineNextState(Previous<&Spin::DetermineNextState> previous, Spin& self) {
    const std::string next = previous(self);
    self.Ext<TransformSpin>().OrigNextState = next;
    Game& game = self.game;
    Transforms(game.Utility()).transformTable.clear();
    Transform& transform = game.MainStates.Slot<Transform>("transform").operator*();
    transform.transform = false;
    transform.FillTransformTable();
    return next != "spin" && next != "bell" && transform.transform ? "transform" : next;
}

void DropStackedBanner(Game& game, TransformTable& table) {
    if (!table.currentStackBanner) return;
    BannerManager& banners = *game.BannerManager;
    banners.frozen = false;
    banners.timer = game.Now();
    banners.Next();
    banners.alpha = 0;
    banners.EnableBanner(Cat("Stacked", game.Stage->GetSymbolName(*table.currentStackBanner)), false);
    table.currentStackBanner.reset();
}

// The table stays until the next fill: game folders read it. So does the transform's sound symbol, which the win sound
// reads.
void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    previous(self, previousState);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    TransformTable& table = Transforms(utility);
    for (const auto& [plain, group] : table.transformTable)
        for (const int reel : group.reels)
            for (int& symbol : utility.VisibleSymbols[reel]) symbol = plain;
    game.VisibleSymbolAttr->UpdateAll();
    DropStackedBanner(game, table);
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.DetermineNextState.Wrap(DetermineNextState);
    spin.OnStateStart.Wrap(OnStateStart);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
