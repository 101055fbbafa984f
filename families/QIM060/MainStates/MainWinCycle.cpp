// The win cycle without paylines: untinted win boxes that never frame the bonus symbol, 3 s an award, the animate state's
// super-symbol movies, a Major symbol's own celebration over the common one, and super symbols left broken while the
// level-up pop-up, the paytable or a bonus transition takes over.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

constexpr double AwardSeconds = 3.0;

void NoPaylines(WinCycle&, const WinCycle::Award&) {}

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    GameStage& stage = *game.Stage;
    std::string movie = stage.GetSymbolName(*symbol);
    if (!ActiveSettings(game).animationsLoop) {
        if (*symbol == stage.GetBonusSymbol()) {
            if (const std::string loop = Cat(movie, "Loop"); stage.MovieExists(loop)) return loop;
        } else if (self.UseLoopMovie()) {
            movie += "Loop";
        }
    }
    if (TakesSingleSourceArt(game, *symbol)) movie = Cat(stage.GetSymbolName(*symbol), "_SS");
    if (!stage.MovieExists(movie)) return std::nullopt;
    return movie;
}

// The award's colour and the triple box are not passed on.
void DrawWinIndicator(WinCycle& self, std::optional<int> symbol, int reel, int segment, const host::Tint&, bool split, bool) {
    Game& game = self.game;
    if (!symbol || *symbol == game.Stage->GetBonusSymbol()) return;
    self.Ext<SuperSymbolWinCycle>().common_DrawWinIndicator(self, symbol, reel, segment, host::Tint(), split, false);
}

std::optional<std::string> MajorCelebration(Game& game) {
    const std::optional<int> highest = game.Utility().highestWin;
    if (!highest || !game.Symbol->Attr(*highest, "Major")) return std::nullopt;
    return Cat(game.Stage->GetSymbolName(*highest), "Celebration");
}

// Plays once: not drawn again after its end until the next win cycle rewinds it.
void DoCelebration(Previous<&WinCycle::DoCelebration> previous, WinCycle& self) {
    Game& game = self.game;
    if (const std::optional<std::string> movie = MajorCelebration(game); movie && !game.Stage->MovieIsDone(*movie))
        game.Stage->DrawMovie(*movie, self.CelebrationPosition.x, self.CelebrationPosition.y, game.Layer("Celebration"), 1, 1, {}, nullptr);
    previous(self);
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& state, State* last) {
    previous(state, last);
    if (const std::optional<std::string> movie = MajorCelebration(state.game)) state.game.Stage->RewindMovie(*movie);
}

// Transition states are named "Transition" and a number; a branch state such as the retrigger's is not one.
bool BoundForBonusTransition(Game& game, const State* next) {
    if (game.StageName() == "Bonus") return next && next->Name.starts_with("Tra");
    return game.CurrentAct().nextStageKey.has_value();
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    Game& game = state.game;
    const std::string_view name = next ? std::string_view(next->Name) : std::string_view();
    if (name != "levelUp" && name != "paytable" && !BoundForBonusTransition(game, next))
        Supers(game).RevertSuperSymbols();
    else if (!game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM"))
        game.HiddenSSTable.clear();
    previous(state, next);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.DrawPaylines = NoPaylines;
    winCycle.GetMovieForPosition = GetMovieForPosition;
    winCycle.Ext<SuperSymbolWinCycle>().common_DrawWinIndicator = winCycle.DrawWinIndicator.Get();
    winCycle.DrawWinIndicator = DrawWinIndicator;
    winCycle.DoCelebration.Wrap(DoCelebration);
    winCycle.OnStateStart.Wrap(OnStateStart);
    winCycle.OnStateEnd.Wrap(OnStateEnd);
    winCycle.CycleLength = AwardSeconds;
    host::Scenes& scenes = LayoutScenes(game);
    winCycle.WinBoxSize = {.Width = scenes.GetSceneFloat("WINBOX_DIMENSIONS", "WIDTH"),
                           .Height = scenes.GetSceneFloat("WINBOX_DIMENSIONS", "HEIGHT")};
    winCycle.Ext<SuperWinCycle>().SuperSymbolExtension = "";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
