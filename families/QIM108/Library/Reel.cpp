// The reel library of the family: values shift down the bonus reels with their symbols, a reel lands before its last shift,
// the chosen major spins in its feature art, and the landing movies of bonus symbols are the layout's one intro and one
// loop for every symbol and reel.
#include "common/Library/Reel.h"

#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "core/Numbers.h"
#include "families/QIM108/QIM108.h"

namespace rw {
namespace {

// A reel released early by a landing before it brought in its last rows from elsewhere on the strip: the value that left the
// window last is the one below the act's rows.
void SettleValueBelow(Game& game, const SpinRecord& record) {
    const host::Act* const act = game.FindCurrentAct();
    const int stops = game.Stage->GetStopCount(record.reelIndex);
    if (game.StageName() != "Bonus" || !act || stops <= 0) return;
    const int rows = CreditValues(game).record.values.Grow(record.reelIndex).size();
    CreditValues(game).record.Below.Grow(record.reelIndex) = CellValue(*act, record.reelIndex, Modulo(record.targetStop + rows, stops) + 1);
}

// The landing's event and callbacks come before the last shift, so that a landing handler sees the window one row short of
// the landed picture; the rows outside the window settle once the shift has completed it.
void LandThenShift(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    Game& game = self.game;
    bool landed = false;
    ++record.advances;
    if (record.advances > record.currentAdvanceCount - 1) {
        if (record.dontStop) {
            ++record.advances;
        } else {
            LandReel(game, record);
            landed = true;
        }
    }
    self.ShiftSymbolMatrix(record, visible, above, below);
    if (!landed) return;
    if (StandardSpinner& spinner = *game.StandardSpinner; spinner.SettleTrailingRows) spinner.SettleTrailingRows(record);
    SettleValueBelow(game, record);
}

void ChosenMajorArt(Reel& self, int symbol, SymbolDrawInfo& info) {
    Game& game = self.game;
    const int chosen = game.MainUtility->pickChoice;
    if (game.StageName() == "Bonus" && chosen != 0 && symbol == chosen) info.name += "Feature";
}

// A bonus symbol counts as found only where the stage has the intro or the loop; with neither, the reel stops animating.
bool DrawSmartMovies(SmartAnimation& self, SpinRecord& record, const Column& visible, bool previousReelDone) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    bool animating = true, found = false;
    const Tree& movies = game.LYT.Find("SPINNER.ANTICIPATION.SMART_MOVIE");
    if (movies.IsTable()) {
        const std::string_view intro = movies.Text("INTRO", ""), loop = movies.Text("LOOP", "");
        const int bonus = stage.GetBonusSymbol();
        for (int segment = 1; segment <= visible.size(); ++segment) {
            if (visible[segment] < 0 || stage.GetBasicSymbolType(visible[segment]) != bonus) continue;
            if (!self.CanDraw(record, segment, previousReelDone)) continue;
            const double y = self.GetYOffset(record, segment);
            if (stage.MovieExists(intro) || stage.MovieExists(loop)) found = true;
            animating = self.Draw(intro, loop, record.reelIndex, segment, 0, y);
        }
    }
    if (!found) {
        animating = false;
        self.HandleNoSmartAnimation(record);
    }
    return animating || !game.LYT.IsSet("SPINNER.ANTICIPATION.SMART_MOVIE.WAIT_FOR_ANIMATIONS");
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.ShiftSymbolMatrix.Wrap(ShiftCreditValues);
    reel.EndAdvance = LandThenShift;
    reel.SetModifySymbolInfo(ChosenMajorArt);
    reel.DrawSmartAnimation->exec = DrawSmartMovies;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
