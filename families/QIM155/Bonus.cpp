// The free games open dressed for the chosen major: its stacked banner joins the cycle, and every other major in the window
// and on the rows just outside it shows as the chosen one. A bonus entered without a choice (resumed after a restart) is
// left as the common start made it: there is no major to show.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "families/QIM155/QIM155.h"

namespace rw {
namespace {

void BecomeChoice(Game& game, int& symbol, int choice) {
    if (symbol != choice && game.Symbol->Attr(symbol, "Major")) symbol = choice;
}

void DressForChoice(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    previous(self);
    Game& game = self.game;
    const int choice = ChoiceOf(game);
    if (choice == 0) return;
    game.BannerManager->EnableBanner(Cat("StackedHP", choice), true);
    VisibleSymbolGrid& symbols = self.VisibleSymbols;
    for (int reel = 1; reel <= symbols.size(); ++reel) {
        if (List<int>* above = symbols.Above.Find(reel); above && !above->empty()) BecomeChoice(game, (*above)[1], choice);
        for (int& symbol : symbols[reel]) BecomeChoice(game, symbol, choice);
        if (List<int>* below = symbols.Below.Find(reel); below && !below->empty()) BecomeChoice(game, (*below)[1], choice);
    }
    game.VisibleSymbolAttr->UpdateAll();
}

// Each entry into the free games, a retrigger's included, starts their banners afresh: the chosen major's stays among them.
void KeepStackedBanner(Previous<&PrepStage::SetBannerMessages> previous, PrepStage& self, GameStage& previousStage) {
    previous(self, previousStage);
    Game& game = self.game;
    if (const int choice = ChoiceOf(game); choice != 0) game.BannerManager->EnableBanner(Cat("StackedHP", choice), true);
}

void Load(Game& game) {
    game.BonusUtility->OnStageStart.Wrap(DressForChoice);
    game.BonusUtility->PrepStage->SetBannerMessages.Wrap(KeepStackedBanner);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
