// The block bonus's start-up: the block tests exist from the start, the main stage spins from reel 1 over five reels, and the
// full presentation always applies.
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

void FullPresentation(Previous<&Game::overrideMobileOpTags> previous, Game& game) {
    previous(game);
    game.LITE = false;
    game.LYT.Set("WINCYCLE.SHOW_WINBOX", false);
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.AnimatedWinbox = false;
    if (const std::optional<std::string_view> movie = game.LYT.FindText("WINCYCLE.CELEBRATION_MOVIE")) winCycle.CelebrationMovie = *movie;
    if (const std::optional<double> length = game.LYT.FindNumber("WINCYCLE.CYCLE_LENGTH")) winCycle.CycleLength = *length;
}

// The bonus draws its reels with dividers of its own.
void MainDividers(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    Game& game = self.game;
    const BlockTransitions& values = BlockValues(game);
    game.Settings2->dividerWidth = values.mainDividerWidth;
    game.Settings2->dividerHeight = values.mainDividerHeight;
    previous(self);
}

void Load(Game& game) {
    game.Load("BonusUtility/BonusCheckReel");
    BlockStage& main = BlockOf(*game.MainUtility);
    main.reelPos = 1;
    main.boxWidth = 5;
    BlockTransitions& values = BlockValues(game);
    values.mainDividerWidth = game.Settings2->dividerWidth;
    values.mainDividerHeight = game.Settings2->dividerHeight;
    game.overrideMobileOpTags.Wrap(FullPresentation);
    game.MainUtility->OnStageStart.Wrap(MainDividers);
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
