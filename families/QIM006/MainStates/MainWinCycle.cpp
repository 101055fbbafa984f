// The win cycle: bonus symbols in red boxes, the bonus symbol's loop sound through the cycle of a triggering spin, and the
// celebration movie that the layout names.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "families/QIM006/QIM006.h"

namespace rw {

// The award's triple flag is not handed on: a wild in an award of wild multiple 3 gets the split box, and only a symbol
// of the attribute "Triple" the triple one.
void DrawRedBonusWinBox(WinCycle& self, std::optional<int> symbol, int reel, int segment, const host::Tint& color, bool split,
                        bool /*triple*/) {
    const bool bonus = self.game.Symbol->Attr(symbol, "Bonus");
    self.DrawWinBox(symbol, reel, segment, bonus ? Surface::GenerateColor(1, 1, 0, 0) : color, split, false);
}

namespace {

// The highest win is the bonus symbol once the bell has run, and where its win sound was chosen.
void KeepBonusLoopSound(Previous<&WinCycle::OnStateStart> previous, WinCycle& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    const std::optional<int> highest = game.Utility().highestWin;
    if (!highest || *highest != game.Stage->GetBonusSymbol()) return;
    const std::string sound = self.GetLoopSoundForSymbolType(*highest);
    if (!game.Stage->IsSoundPlaying(sound)) game.Stage->PlaySound(sound, "loop");
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.DrawWinIndicator = DrawRedBonusWinBox;
    winCycle.OnStateStart.Wrap(KeepBonusLoopSound);
    winCycle.CelebrationMovie = LayoutScenes(game).GetSceneString("CELEBRATION_MOVIE", "ASSET");
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
