// The free games' start: their own underscore, the value record of zeros and the value font of the superstack's symbol, and
// reels outside the superstack standing with the trigger spin's symbols while the superstack's show symbol 10.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "families/QIM192/QIM192.h"
#include "features/SCATTERTALLEX/CreditValueReels.h"

namespace rw {

void ResetCreditValues(Game& game) {
    List<int> segments;
    for (const List<CellPoint>& reel : ActiveSettings(game).reel) segments.push_back(reel.size());
    CreditValues(game).record.Reset(segments);
}

void ShowBonusStartSymbols(Game& game, int reel) {
    const StackReels& range = RangeOf(*game.BonusUtility);
    const bool outside = reel < range.startReel.value_or(1) || reel > range.endReel.value_or(game.Stage->GetReelCount());
    const List<int>* const main = game.MainUtility->VisibleSymbols.Find(reel);
    List<int>& cells = game.BonusUtility->VisibleSymbols.Grow(reel);
    for (int segment = 1; segment <= cells.size(); ++segment)
        cells[segment] = outside && main && main->Has(segment) ? (*main)[segment] : BonusStartSymbol;
}

namespace {

// Unlike the common bonus start, it keeps the main spinner's settings, the underscore's loop points, the gaffe message and
// the total bonus win, which no meter of the family reads: its return rolls up before the main stage counts as returning.
void OnStageStart(StageUtility& self) {
    Game& game = self.game;
    if (!self.UnderscoreVoice) self.UnderscoreVoice = game.Stage->PlaySound("Underscore", "loop");
    self.CurrentAct = 1;
    if (!self.symbolAttr) game.VisibleSymbolAttr->Init();
    for (int reel = 1; reel <= self.VisibleSymbols.size(); ++reel) {
        self.VisibleSymbols.Above.Grow(reel) = {BonusStartSymbol};
        self.VisibleSymbols.Below.Grow(reel) = {BonusStartSymbol};
    }
    const List<int>& stacked = RangeOf(*game.MainUtility).symbolIndex;
    CreditValues(game).creditFont = Cat("Credit", stacked.empty() ? 0 : stacked[1]);
}

// In the free games, before the attribute records are built: the reels outside the superstack stand, the rows outside the
// window hold symbol 0, and the window shows the trigger's symbols or symbol 10.
void InitBonusReels(Previous<&VisibleSymbolAttr::Init> previous, VisibleSymbolAttr& self) {
    Game& game = self.game;
    StageUtility& bonus = *game.BonusUtility;
    if (game.StageName() == "Bonus" && !bonus.VisibleSymbols.empty()) {
        const StackReels& range = RangeOf(bonus);
        for (int reel = 1; reel <= bonus.VisibleSymbols.size(); ++reel) {
            if (range.startReel && (reel < *range.startReel || reel > *range.endReel) && game.SpinnerState.Has(reel))
                game.SpinnerState[reel]->isDisabled = true;
            bonus.VisibleSymbols.Above.Grow(reel) = {0};
            bonus.VisibleSymbols.Below.Grow(reel) = {0};
            ShowBonusStartSymbols(game, reel);
        }
    }
    previous(self);
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    bonus.OnStageStart = OnStageStart;
    CreditValueUtility& credits = CreditValues(game);
    credits.formatCredits = ConciseCredits;
    ResetCreditValues(game);
    StackReels& range = RangeOf(bonus);
    range.startReel.reset();
    range.endReel.reset();
    DimOf(game).showDim = true;
    game.VisibleSymbolAttr->Init.Wrap(InitBonusReels);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
