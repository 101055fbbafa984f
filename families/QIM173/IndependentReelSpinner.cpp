// The independent spinner on half columns: each of the twelve reels is the top or bottom half of a display column, with
// a window of two cells. A block sounds once, as its left reel lands, and a block of four bonus symbols plays its
// symbol's smart sound as its right reel lands.
#include <string>
#include <string_view>

#include "common/Library/Reel.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM173/QIM173.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {

// A record's state and direction, asked at every half, are compared as views of literals: with no library call.
using namespace std::literals;

namespace {

constexpr int Columns = 6, Halves = 2;
// What lies beside every window before the first spin.
constexpr int Beside = 6;

void HalfLanded(SpinRecord& self);

void InitSpinnerState(SpinnerInit& self) {
    Game& game = self.game;
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    const double speed = game.LYT.Number("SPINNER.SPEED");
    const bool bounce = game.LYT.Text("SPINNER.START_BOUNCE") == "true";
    const bool rowMajor = game.LYT.IsSet("SPINNER.INDEPENDENT_REELS.PROPERTIES.ROWMAJOR");
    spinner.advanceCount =
        game.SpinnerConfig->CalculateAdvanceCount(game.LYT.Number("SPINNER.DURATION"), -StartDelay(game, Columns, Halves), speed, bounce);
    MakeCellSpinRecords(
        game, Columns, [](int) { return Halves; },
        [&](int column, int half) { return rowMajor ? column + Columns * (half - 1) : (column - 1) * Halves + half; }, speed, bounce);
    self.OnSpinDone(Columns);
    self.OnReelLand(Columns);
}

void InstallSpinDone(SpinnerInit& self, int columns) {
    for (int column = 1; column <= columns; ++column)
        if (const Ref<SpinRecord> record = self.game.SpinnerState.ValueOr(column))
            for (const Ref<SpinRecord>& half : record->cells) half->OnSpinDone = HalfLanded;
}

void InitVisibleSymbols(SpinnerInit& self) {
    for (const std::string_view name : {"Main", "Bonus"}) {
        VisibleSymbolGrid& grid = self.game.Utility(name).VisibleSymbols;
        for (Grid<int>* beside : {&grid.Above, &grid.Below}) {
            beside->clear();
            for (int column = 1; column <= Columns; ++column) beside->push_back(List<int>::Filled(4, Beside));
        }
    }
}

// The one-entry lists that a half moves in, kept from frame to frame so that a frame allocates none.
struct HalfBufferSpace {
    Column above, below;
};

// A half's buffers beside its window, as the one-entry lists that the reel library moves.
struct HalfBuffers {
    HalfBuffers(VisibleSymbolGrid& grid, HalfBufferSpace& space, int column, int half)
        : above(grid.Above.Grow(column).Grow(half)),
          below(grid.Below.Grow(column).Grow(half)),
          aboveList(space.above),
          belowList(space.below) {
        Hold(aboveList, above);
        Hold(belowList, below);
    }
    // Makes the list the one entry, in place where a layer has left it one long.
    static void Hold(Column& list, int entry) {
        if (list.size() == 1)
            list[1] = entry;
        else
            list.assign(1, entry);
    }
    void Store() {
        above = aboveList[1];
        below = belowList[1];
    }
    int& above;
    int& below;
    Column& aboveList;
    Column& belowList;
};

bool Update(IndependentUpdate& self) {
    Game& game = self.game;
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    StageUtility& utility = game.Utility();
    utility.timer = game.Now();
    HalfBufferSpace& space = game.Ext<HalfBufferSpace>();
    const UpdateShape shape(game);
    HalfUpdate halves(game);
    bool finished = true;
    for (int column = 1; column <= Columns; ++column)
        for (int half = 1; half <= Halves; ++half) {
            SpinRecord& record = CellRecord(game, column, half);
            Column& visible = utility.VisibleSymbols.Grow(column);
            HalfBuffers buffers(utility.VisibleSymbols, space, column, half);
            if (record.state != "Done"sv) {
                finished = false;
                game.Reel->Spin(record, visible, buffers.aboveList, buffers.belowList, game.AnticipationHandler.get());
                buffers.Store();
            }
            halves.Draw(record, visible, buffers.aboveList, buffers.belowList);
        }
    if (finished && std::exchange(spinner.RefreshLayout, false)) {
        SpinnerInit& init = *spinner.start().Init;
        init.SpinnerState();
        init.VisibleSymbols();
        init.AnticipationHandler();
    }
    return finished;
}

void HalfLanded(SpinRecord& self) {
    Game& game = self.game;
    const int column = (self.reelIndex - 1) % Columns + 1, half = self.reelIndex > Columns ? 2 : 1;
    // The columns spread from left to right, or all at the centre.
    const double pan = game.LYT.IsSet("SOUND.PAN_REEL_STOP") ? -1 + 2.0 * (column - 1) / (Columns - 1) : 0;
    game.Stage->PlaySound(IndependentSpinnerOf(game).GetReelStopSound(column, half), PanText(game, pan));
    if (column % 2 != 0) return;
    const auto [full, name] = BlocksOf(game).CheckForBonusSymbol(column, half);
    if (full) game.Stage->PlaySound(Cat(name, "SmartSound"));
}

// One stop sound a block, through its left reel.
std::string GetReelStopSound(IndependentSpinner& self, int column, int half) {
    if (column % 2 == 0) return "";
    const BlockGeometry& blocks = BlockGeometryOf(self.game);
    return Cat("ReelStop", (column + 1) / 2 + (half >= blocks.numOfBigSegments ? blocks.numOfBigReels : 0));
}

void Load(Game& game) {
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    spinner.NumSegmentsPerIndReel = 2;
    spinner.GetReelStopSound = GetReelStopSound;
    SpinnerInit& init = *spinner.start().Init;
    init.SpinnerState = InitSpinnerState;
    init.OnSpinDone = InstallSpinDone;
    init.VisibleSymbols = InitVisibleSymbols;
    spinner.update().exec = Update;
}

const Module module{"IndependentReelSpinner", Load};

}  // namespace
}  // namespace rw
