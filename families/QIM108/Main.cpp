// The family's start-up: the award that leads to the free games is a bonus selection, the stack feature plays no stack
// movies, every change of state is traced, and the main utility draws a cell's credit value.
#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "families/QIM108/QIM108.h"

namespace rw {
namespace {

// Without the first scale the call places the value at the cell itself; a scale left out counts as 1, an offset as 0.
void DrawScatterNumber(StageUtility& self, const Money& value, double x, double y, std::optional<int> layer,
                       std::optional<double> addScaleX, std::optional<double> addScaleY, std::optional<double> addX,
                       std::optional<double> addY) {
    Game& game = self.game;
    const std::string text = CreditValues(game).formatCredits(value);
    if (text.empty()) return;
    double scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;
    if (addScaleX) {
        scaleX = *addScaleX;
        scaleY = addScaleY.value_or(1);
        offsetX = addX.value_or(0);
        offsetY = addY.value_or(0);
    }
    host::Scenes& scenes = LayoutScenes(game);
    const double scale = scenes.GetSceneFloat("SCATTER_TEXT", "SCALE") * XBridgeScale(game);
    game.Stage->DrawString(CreditValues(game).creditFont, text, x + scenes.GetSceneX("WYSIWYG_OFFSET", "X") + offsetX,
                           y + scenes.GetSceneY("WYSIWYG_OFFSET", "Y") + offsetY, layer.value_or(game.Layer("SymbolAnimation")) + 1,
                           Align::Center, {}, scaleX * scale, scaleY * scale, {});
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.bonusSelect = true;
    main.stackMovies.emplace();
    main.Ext<ScatterNumberUtility>().DrawScatterNumber = DrawScatterNumber;
    game.Load("MainStates/PickWYSIWYG");
    game.Debug->Flags.TraceStateMachine = true;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
