#include "families/QIM091/QIM091.h"

#include "common/Library/Stage.h"

namespace rw {

bool MarkedForAnimation(const Grid<bool>& matrix, int reel, int segment) {
    const List<bool>* const column = matrix.Find(reel);
    const bool* const mark = column ? column->Find(segment) : nullptr;
    return mark && *mark;
}

namespace {

void SetSideScreens(Game& game, double volume) {
    for (const char* screen : {"ScreenLeft", "ScreenRight"})
        if (game.Stage->IsSoundPlaying(screen)) game.Stage->SetSoundVolume(screen, volume);
}

}  // namespace

void SilenceSideScreens(Game& game) {
    SetSideScreens(game, 0);
}

void RestoreSideScreens(Game& game) {
    SetSideScreens(game, 1);
}

}  // namespace rw
