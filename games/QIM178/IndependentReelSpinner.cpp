// The twenty cells, numbered row by row, five to a row, land with sounds of the game's own: a column's stop sound plays as its
// bottom cell lands, and in the burst of landings that a slam sets off at most two stop sounds play in the first 0.1 s; a
// cell that lands a bonus symbol plays the next bonus stop in place of its stop sound, and loops the smart movie until the
// next spin.
#include <vector>

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"
#include "common/ReelSpinSound.h"
#include "common/StateTable.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

constexpr int Columns = 5;
constexpr int BottomRowAfter = 15;
constexpr double BurstWindow = 0.1;
constexpr int BurstSounds = 2;
constexpr std::string_view SmartLoop = "B1SmartLoop";

// What the game adds to the spinner, both reset at every spin start: the clock at the first ordinary landing after a slam (0
// while there was none), and the stop sounds played in the spin.
struct ColumnStopSounds : Extension<IndependentSpinner> {
    double reelStopTimer = 0;
    int reelStopCounter = 0;
};

ColumnStopSounds& StopsOf(Game& game) {
    return IndependentSpinnerOf(game).Ext<ColumnStopSounds>();
}

void ResetStops(Previous<&IndependentStart::SpinnerStart> previous, IndependentStart& self) {
    previous(self);
    ColumnStopSounds& stops = StopsOf(self.game);
    stops.reelStopTimer = 0;
    stops.reelStopCounter = 0;
}

// Only the bottom row's cells have a stop sound, that of their column.
std::string GetReelStopSound(IndependentSpinner&, int index, int) {
    return index > BottomRowAfter ? Cat("ReelStop", index - BottomRowAfter) : "";
}

bool SpinWasSlammed(Game& game) {
    const Ref<State> spin = game.States().Find("spin");
    return spin && spin->Ext<SpinSound>().Slammed;
}

void Land(SpinRecord& self) {
    Game& game = self.game;
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    const int index = self.reelIndex;
    const int column = (index - 1) % Columns + 1, row = (index - 1) / Columns + 1;
    if (game.AnticipationHandler->smartSound.ValueOr(index)) {
        ++spinner.runningBonusCount;
        game.Stage->PlaySound(spinner.GetSmartSound(column, row));
        CellRecord(game, column, row).smartReel = true;
        return;
    }
    ColumnStopSounds& stops = StopsOf(game);
    const double now = game.Now();
    if (stops.reelStopTimer == 0 && SpinWasSlammed(game)) stops.reelStopTimer = now;
    const bool mayPlay = stops.reelStopTimer == 0 || now - stops.reelStopTimer > BurstWindow || stops.reelStopCounter < BurstSounds;
    if (!mayPlay || row != game.Stage->GetSegmentCount(column)) return;
    game.Stage->PlaySound(spinner.GetReelStopSound(index, 1), "pan=0");
    ++stops.reelStopCounter;
}

void LandSilently(SpinRecord&) {}

// The cell records of the columns 1 to numReels.
std::vector<Ref<SpinRecord>> Cells(Game& game, int numReels) {
    std::vector<Ref<SpinRecord>> cells;
    for (int reel = 1; reel <= numReels; ++reel)
        if (const Ref<SpinRecord> column = game.SpinnerState.ValueOr(reel))
            cells.insert(cells.end(), column->cells.begin(), column->cells.end());
    return cells;
}

void InstallSilentEnds(SpinnerInit& self, int numReels) {
    for (const Ref<SpinRecord>& cell : Cells(self.game, numReels)) cell->OnSpinDone = LandSilently;
}

void InstallLandings(SpinnerInit& self, int numReels) {
    for (const Ref<SpinRecord>& cell : Cells(self.game, numReels)) cell->OnReelLand = Land;
}

// All smart cells share the one movie, which starts over each time it ends.
void DrawSmartLoop(IndependentUpdate& self, int index) {
    Game& game = self.game;
    const DisplayCell cell = IndependentSpinnerOf(game).GetDispReelAndSegment(index, 1);
    game.Symbol->Animate(cell.reel, cell.segment, SmartLoop, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    RewindMovieCheck(*game.Stage, SmartLoop);
}

void Load(Game& game) {
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    spinner.start().SpinnerStart.Wrap(ResetStops);
    spinner.GetReelStopSound = GetReelStopSound;
    spinner.update().DrawSmartAnimation = DrawSmartLoop;
    spinner.Start->Init->OnSpinDone = InstallSilentEnds;
    spinner.Start->Init->OnReelLand = InstallLandings;
}

const Module module{"IndependentReelSpinner", Load};

}  // namespace
}  // namespace rw
