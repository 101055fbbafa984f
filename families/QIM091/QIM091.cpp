/*
 * Looks up a cell's animation mark, and mutes or restores the side screens' sounds by volume
 * alone.
 */
#include "families/QIM091/QIM091.h"

#include "common/Library/Stage.h"

namespace rw {

bool MarkedForAnimation(const Grid<bool>& matrix, int reel, int segment) {
    const List<bool>* const column = matrix.Find(reel);
    // A reel or segment that the matrix lacks counts as unmarked.
    const bool* const mark = column ? column->Find(segment) : nullptr;
    return mark && *mark;
}

namespace {

constexpr const char* SideScreenSounds[] = {"ScreenLeft", "ScreenRight"};

}  // namespace

void SilenceSideScreens(Game& game) {
    // The first idle frame starts these sounds once, so stopping them here would leave
    // RestoreSideScreens nothing to raise.
    for (const char* screen : SideScreenSounds)
        if (game.Stage->IsSoundPlaying(screen)) game.Stage->SetSoundVolume(screen, 0);
}

void RestoreSideScreens(Game& game) {
    for (const char* screen : SideScreenSounds) game.Stage->SetSoundVolume(screen, 1);
}

}  // namespace rw
