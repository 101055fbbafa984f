// The free-game counters of the bonus: the label, then the meter and the spins played in the message font, made smaller
// and moved down once they run to three digits.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"
#include "common/Transition/Components.h"

namespace rw {
namespace {

// The count above which a counter is drawn small, and its scale then.
constexpr int LargestFullSize = 99;
constexpr double SmallScale = 0.75;

void DrawCounter(Game& game, const std::optional<PanelPoint>& at, int count, Point shift) {
    if (!at) return;
    const bool small = count > LargestFullSize;
    const double scale = small ? SmallScale : 1;
    game.Stage->DrawString("Message", Cat(count), at->x + (small ? shift.x : 0), at->y + (small ? shift.y : 0), at->z.value_or(0),
                           at->alignment ? AlignmentOf(*at->alignment) : Align::Left, Surface::GenerateColor(1, 0, 1, 1), scale, scale);
}

void DrawFSCounter(PlatformUI& self) {
    Game& game = self.game;
    if (!game.InBonus()) return;
    const Settings& settings = ActiveSettings(game);
    if (const std::optional<PanelPoint>& label = settings.spinsMeter)
        game.Stage->DrawSprite("FreeGameLabel", label->x, label->y, label->z.value_or(0), {}, nullptr, 1, 1);
    DrawCounter(game, settings.totalSpins, game.BonusUtility->totalFreeSpinsMeter, {3, 5});
    DrawCounter(game, settings.spinsPlayed, game.Stage->spinsPlayed(), {0, 5});
}

void Load(Game& game) {
    game.Platform->UI->Ext<PrototypeUI>().DrawFSCounter = DrawFSCounter;
}

const Module module{"Platform/Prototype/UIRender", Load};

}  // namespace
}  // namespace rw
