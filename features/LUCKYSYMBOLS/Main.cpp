// The lucky test, and the drawing of the borders and numbers over the lucky cells once the reels have stopped.
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "features/LUCKYSYMBOLS/LuckySymbols.h"

namespace rw {
namespace {

std::optional<bool> CheckLucky(StageUtility& self, int reel, int segment, std::optional<int> symbol) {
    Game& game = self.game;
    if (!HasActs(game)) return std::nullopt;
    const int* const shown = FindCell(game.Utility().VisibleSymbols, reel, segment);
    const std::optional<int> index = symbol ? symbol : shown ? std::optional(*shown) : std::nullopt;
    if (!index) return false;
    const int lucky = *LuckyFields(game.CurrentAct()).affectedType;
    return *index < AllLucky && *index != 0 && (*index == lucky || lucky == AllLucky);
}

// Every cell of the reels whose animation flag is as asked and whose symbol is lucky; the animating ones also need a movie
// of the symbol's own name.
template <class Each>
void ForLuckyCells(Game& game, bool animating, Each each) {
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            const bool* const animates = FindCell(utility.AnimateMatrix, reel, segment);
            if ((animates && *animates) != animating || !IsLucky(game, reel, segment)) continue;
            if (animating && !stage.MovieExists(stage.GetSymbolName(utility.VisibleSymbols[reel][segment]))) continue;
            each(reel, segment);
        }
}

// Draws a looping movie at a cell's corner plus an offset, at the lucky scale, and rewinds it when it has ended.
void DrawLoop(Game& game, std::string_view movie, int reel, int segment, Point offset, int depth, const host::Tint& color = {}) {
    GameStage& stage = *game.Stage;
    const CellPoint& cell = ActiveSettings(game).Cell(reel, segment);
    const Point scale = LuckyScale(game);
    stage.DrawMovie(movie, cell.x + offset.x, cell.y + offset.y, depth, scale.x, scale.y, color, nullptr);
    if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
}

void DrawLuckySymbolNumbersLoop(StageUtility& self, int depth) {
    Game& game = self.game;
    const std::string movie = Cat(MultiplierText(game), "xMultLoop");
    ForLuckyCells(game, true,
                  [&](int reel, int segment) { DrawLoop(game, movie, reel, segment, LuckySettingsOf(game).multiplierNumOffset, depth); });
}

void DrawLuckySymbolBordersLoop(StageUtility& self, int depth) {
    Game& game = self.game;
    ForLuckyCells(game, true, [&](int reel, int segment) {
        DrawLoop(game, "LuckyAnticipationLoop", reel, segment, LuckySettingsOf(game).multiplierAnimOffset, depth);
    });
}

// The borders of the lucky symbols that do not animate fade out in one second from the first call after the reels stop,
// whatever fade time the layout gives; faded out, they are no longer drawn.
void DrawLuckyAnticipationOutro(StageUtility& self, int depth) {
    Game& game = self.game;
    if (!HasActs(game)) return;
    LuckyStage& lucky = Lucky(game);
    if (lucky.FadeTimerStart == -1) lucky.FadeTimerStart = game.Now();
    const double alpha = 1 - (game.Now() - lucky.FadeTimerStart);
    if (alpha <= 0) return;
    ForLuckyCells(game, false, [&](int reel, int segment) {
        DrawLoop(game, "LuckyAnticipationLoop", reel, segment, LuckySettingsOf(game).multiplierAnimOffset, depth,
                 Surface::GenerateColor(alpha, 1, 1, 1));
    });
}

void PlayLuckyLoop(StageUtility& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const std::string sound = Cat(MultiplierText(game), "xMultiplierLoop");
    const LuckyStage& loop = game.Utility().Ext<LuckyStage>();
    for (const host::Award& award : game.CurrentAct().awards)
        for (const host::Cell& cell : award.involved) {
            if (!IsLucky(game, cell.reel + 1, cell.segment + 1) || loop.loopVolume <= 0) continue;
            if (!stage.IsSoundPlaying(sound))
                stage.PlaySound(sound, "loop");
            else
                stage.SetSoundVolume(sound, loop.loopVolume);
        }
}

void Load(Game& game) {
    LuckyStage& lucky = Lucky(game);
    lucky.CheckLucky = CheckLucky;
    lucky.DrawLuckySymbolNumbersLoop = DrawLuckySymbolNumbersLoop;
    lucky.DrawLuckySymbolBordersLoop = DrawLuckySymbolBordersLoop;
    lucky.DrawLuckyAnticipationOutro = DrawLuckyAnticipationOutro;
    lucky.PlayLuckyLoop = PlayLuckyLoop;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
