// The family's set-up in place of the platform's: a double feature keeps the single feature's widget positions, the
// free-game label takes the width of its text, and the counters leave the pick game out.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "families/QIM009/QIM009.h"

namespace rw {
namespace {

constexpr std::string_view Left = "FREE_GAME_LABEL_LEFT", Centre = "FREE_GAME_LABEL_CENTER", Right = "FREE_GAME_LABEL_RIGHT";
constexpr std::string_view Text = "FREE_GAME_LABEL_TEXT", Count = "FREE_GAME_LABEL_NofN";

void Put(host::Scenes& scenes, std::string_view tag, std::string_view key, double value) {
    scenes.SetSceneValue(tag, key, NumberText(value));
}

// The caps stay the layout's size; the centre stretches to the text, from the right cap leftwards.
void PlaceFreeGameLabel(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    const double width = 1.5 * game.Slot->GetStringPixelWidth("common_FreeGameLabelText", "");
    const bool anchored = scenes.GetSceneBool("FREE_GAME_LABELS", "USETHIS");
    const double ax = scenes.GetSceneX("FREE_GAME_LABELS", "X"), ay = scenes.GetSceneY("FREE_GAME_LABELS", "Y");
    if (anchored) {
        Put(scenes, Right, "X", ax + scenes.GetSceneFloat(Right, "XOFFSET"));
        Put(scenes, Right, "Y", ay);
    }
    const double rx = scenes.GetSceneX(Right, "X");
    Put(scenes, Centre, "WIDTH", width);
    Put(scenes, Centre, "X", rx - width);
    Put(scenes, Left, "X", rx - width - scenes.GetSceneWidth(Left, "WIDTH") + 1);
    if (!anchored) return;
    Put(scenes, Centre, "Y", ay);
    Put(scenes, Left, "Y", ay);
    Put(scenes, Text, "X", ax);
    Put(scenes, Text, "Y", ay + scenes.GetSceneFloat(Text, "YOFFSET"));
    Put(scenes, Count, "X", ax + scenes.GetSceneFloat(Count, "XOFFSET"));
    Put(scenes, Count, "Y", ay + scenes.GetSceneFloat(Count, "YOFFSET"));
}

void Counters(Game& game) {
    GameStage& stage = *game.Stage;
    if (!game.InBonus()) {
        stage.SetVarValue("REMAINING_GAMES", "0");
        stage.SetVarValue("TOTAL_GAMES", "0");
        return;
    }
    const int total = game.BonusUtility->totalFreeSpinsMeter;
    stage.SetVarValue("REMAINING_GAMES", std::to_string(stage.spinsPlayed()));
    stage.SetVarValue("TOTAL_GAMES", std::to_string(LastIsPickGame(game) ? std::max(0, total - 1) : total));
}

void Customize(PlatformUI& self) {
    CustomizeMeters(self, false);
    PlaceFreeGameLabel(self.game);
    Counters(self.game);
}

void Load(Game& game) {
    game.Platform->UI->Customize = Customize;
}

const Module module{"Platform/Mobile/UIUpdate", Load};

}  // namespace
}  // namespace rw
