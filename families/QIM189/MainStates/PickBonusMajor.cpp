// While the pick outro plays, the "FlyUp" movie flies from the picked cell to the middle of the reels over 1.5 s, whichever
// outro the pack chose; the outro's own condition still ends it.
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/TransitionState.h"
#include "host/Host.h"

namespace rw {
namespace {

constexpr double FlightSeconds = 1.5;

Point FlightOffset(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    return {scenes.GetSceneFloat("FLYUP", "OFFSETX"), scenes.GetSceneFloat("FLYUP", "OFFSETY")};
}

// Read as the outro runs, for the pick is made only then.
Point PickedCell(Game& game) {
    const PBMajor& major = PBMajorOf(game);
    const PBMajor::Cell cell = major.pickPosition.value_or(PBMajor::Cell{});
    const CellPoint& point = game.Settings2->Cell(cell.r, cell.s);
    const Point offset = FlightOffset(game);
    return {point.x + offset.x, point.y + offset.y};
}

double StartX(Game& game) {
    return PickedCell(game).x;
}

double StartY(Game& game) {
    return PickedCell(game).y;
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    const CellPoint& middle = game.Settings2->Cell(3, 2);
    const Point offset = FlightOffset(game);
    const PointValues start{Number(StartX), Number(StartY)};
    const PointValues finish{middle.x + offset.x, middle.y + offset.y};
    const int layer = game.Layer("SymbolStatic") + 6;
    const Ref<Component> movie = t.Position(t.Movie("FlyUp"), start, Number(layer), std::nullopt);
    game.TransitionStates.Slot<TransitionState>("PickOutro")
        ->Components.push_back(Owned<Component>(t.Move(movie, start, finish, FlightSeconds, layer)));
}

const Module module{"MainStates/PickBonusMajor", Load};

}  // namespace
}  // namespace rw
