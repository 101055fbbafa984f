// The reel library of the family: values shift down the bonus reels with their symbols, the chosen major spins in its
// feature art, and the landing movies of bonus symbols are the layout's one intro and one loop for every symbol and reel.
#include "common/Library/Reel.h"

#include "common/Library/Stage.h"
#include "families/QIM108/QIM108.h"

namespace rw {
namespace {

// The value of the last row leaves below the window, every other moves down one, the one above enters and the advance
// brings in the next one above.
void ShiftValues(Previous<&Reel::ShiftSymbolMatrix> previous, Reel& self, SpinRecord& record, Column& visible, Column& above,
                 Column& below) {
    previous(self, record, visible, above, below);
    Game& game = self.game;
    if (game.StageName() != "Bonus") return;
    const int reel = record.reelIndex;
    VisibleSymbolsValue& values = CreditValues(game).record;
    List<Money>& column = values.values.Grow(reel);
    Money& entering = values.Above.Grow(reel);
    if (const int rows = column.size(); rows > 0) {
        values.Below.Grow(reel) = column[rows];
        for (int segment = rows; segment >= 2; --segment) column[segment] = column[segment - 1];
        column[1] = entering;
    }
    entering = game.StandardSpinner->update().Ext<CreditValueSpinner>().PullNewValue(record);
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
    reel.ShiftSymbolMatrix.Wrap(ShiftValues);
    reel.SetModifySymbolInfo(ChosenMajorArt);
    reel.DrawSmartAnimation->exec = DrawSmartMovies;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
