// The reveal loop's own frame: the credit cells loop their movie under the value, the empty ones rest on the last frame of
// their intro, and the loop lasts as long as the roll-up or until a press after it. The state's start stays the family's.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM117/QIM117.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

// Draws one frame of the reveal loop and decides when it ends. LoopFrame draws the common scene,
// advances the roll-up, then has DrawCells pick for each cell a still symbol, an intro or a credit
// movie with its value. The roll-up is the clock: while it runs the state names itself as next,
// and once it has stopped it names "revealExplode". Each credit cell asks for the "CreditLoop"
// sound on each frame, and LoopFrame stops it by the same name.
constexpr std::string_view LoopId = "QIM174.revealLoop";
// Draw depths of the cell movies, the values and the celebration.
constexpr int CellDepth = 3, NumberDepth = 5, CelebrationDepth = 7;

void DrawCellMovie(Game& game, std::string_view movie, const CellPoint& cell) {
    const Settings& settings = *game.Settings2;
    game.Stage->DrawMovie(movie, cell.x + settings.symbolAnimationOffset.x, cell.y + settings.symbolAnimationOffset.y, CellDepth,
                          settings.horizontalAnimationScale, settings.verticalAnimationScale);
}

void DrawCreditCell(Game& game, const Money& value, const CellPoint& cell) {
    GameStage& stage = *game.Stage;
    stage.PlaySoundOnce("CreditLoop");
    DrawCellMovie(game, "CreditLoop", cell);
    // Rounded up once, so that the text measured for centring and the amount drawn are the same.
    const Money whole = value.Ceil();
    const std::string text = game.SHORTNUM_FORMAT(whole);
    MysteryDrawing& drawing = game.MainUtility->Ext<MysteryDrawing>();
    host::Scenes& scenes = LayoutScenes(game);
    const Point offset = game.Settings2->Ext<RevealSettings>().revealNumOffset;
    // Half the scaled width is taken off to centre the text. With getNumberMovieWidth from
    // Main.cpp and a mysterySymbolWidth of 65, "1,250" measures 15 + 250 - 15 = 250, so at a scale
    // of 1 it starts 125 left of the offset.
    const double x = offset.x - scenes.GetSceneFloat("GAME_MTALLEX", "XSCALE") * drawing.GetNumberMovieWidth(text) / 2;
    const double y = game.StageName() == "Bonus" ? scenes.GetSceneFloat("GAME_MTALLEX", "BONUS_Y") : offset.y;
    drawing.DrawNumberMovie(whole, cell.x + x, cell.y + y, NumberDepth);
    if (stage.MovieIsDone("CreditLoop")) stage.RewindMovie("CreditLoop");
}

void DrawCells(Game& game) {
    GameStage& stage = *game.Stage;
    StageUtility& utility = game.Utility();
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            const CellPoint& cell = game.Settings2->reel[reel][segment];
            // A cell missing from the matrix counts as not animated and keeps its still symbol.
            if (!utility.AnimateMatrix.ValueOr(reel).ValueOr(segment, false)) {
                game.Symbol->Draw(reel, segment, stage.GetSymbolName(utility.VisibleSymbols[reel][segment]), std::nullopt, std::nullopt);
                continue;
            }
            const Money value = RevealValue(game, reel, segment);
            // Not rewound: once played the intro rests on its last frame.
            if (value == 0)
                DrawCellMovie(game, "UntriggeredIntro", cell);
            else
                DrawCreditCell(game, value, cell);
        }
}

Ref<State> LoopFrame(RevealState& self) {
    Game& game = self.game;
    RollupPlayer& rollup = *game.RollupPlayer;
    (*game.Utility().CommonRender)();
    rollup.Update();
    DrawCells(game);
    // Read after the update but before the press: a press during the roll-up slams it and leaves
    // this false, so the state leaves on a later frame, once the roll-up reports its end.
    bool done = !rollup.IsRollingUp();
    if (game.Platform->Input->SpinPressed()) {
        game.Stage->StopSound("CreditLoop");
        if (rollup.IsRollingUp())
            rollup.Slam();
        else
            done = true;
        if (game.Slot->IsSoundPlaying("Celebration")) game.Slot->StopSound("Celebration");
        self.Slammed = true;
    }
    if (rollup.IsCelebrating()) {
        game.Slot->DrawMovie("Celebration", 0, 0, CelebrationDepth, 1, 1);
        if (game.Slot->MovieIsDone("Celebration")) game.Slot->RewindMovie("Celebration");
    }
    std::string next = self.Name;
    if (done) {
        game.Stage->StopSound("CreditLoop");
        next = "revealExplode";
    }
    return self.DeriveNextState(next);
}

// Only exec changes; the extended state has to go back into the slot to take the old one's place.
void Load(Game& game) {
    const Ref<RevealState> loop = extendWithId("revealLoop", game.MainStates.Slot<RevealState>("revealLoop"), LoopId);
    loop->exec = LoopFrame;
    game.MainStates.Slot<RevealState>("revealLoop") = loop;
}

const Module module{"MainStates/MainReveal", Load};

}  // namespace
}  // namespace rw
