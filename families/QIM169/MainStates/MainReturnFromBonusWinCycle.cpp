// After the free games the awards cycle as in the main game, the bonus symbol showing its textless look on reel 2 alone;
// where the layout asks, every animated cell plays its win-cycle movie beneath them.
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM169/QIM169.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM169.returnFromBonusWinCycle";
constexpr std::string_view TextlessLook = "BO1NoText";

// Runs the wrapped state first and hands back its next state unchanged, so the drawing added here
// cannot alter when the win cycle ends. Without the layout's flag nothing is added.
Ref<State> Frame(Previous<&State::exec> previous, State& self) {
    const Ref<State> next = previous(self);
    Game& game = self.game;
    if (!game.LYT.IsSet("FEATURE.ANIMATE_ALL_AFTER_BONUS")) return next;
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    const Grid<bool>& animated = utility.AnimateMatrix;
    for (int reel = 1; reel <= animated.size(); ++reel)
        for (int segment = 1; segment <= animated[reel].size(); ++segment) {
            const int* const symbol = FindCell(utility.VisibleSymbols, reel, segment);
            // The loop follows the animate matrix, so the visible symbols may have no cell at this
            // place; the null test guards the reads of the symbol below.
            if (!animated[reel][segment] || !symbol) continue;
            std::string movie;
            // On reels other than 2 the bonus symbol gets an empty name and is skipped below,
            // which leaves its static showing.
            if (*symbol == stage.GetBonusSymbol())
                movie = reel == 2 ? std::string(TextlessLook) : "";
            else
                movie = Cat(stage.GetSymbolName(*symbol), "WinCycle");
            if (movie.empty() || !stage.MovieExists(movie)) continue;
            // Hidden only after the movie is known to exist, or the cell would go blank. The movie
            // takes the static's place on the static's own layer.
            game.VisibleSymbolAttr->Hide(reel, segment);
            if (!game.Symbol->Animate(reel, segment, movie, false, game.Layer("SymbolStatic"))) stage.RewindMovie(movie);
        }
    return next;
}

// Gives the textless look for a bonus symbol on reel 2, no movie for one on another reel, and
// leaves the rest to GroupMovieFor.
std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return {};
    GameStage& stage = *game.Stage;
    // Wider than comparing the index alone, as GroupMovieFor does: a symbol that counts as a bonus
    // by its basic type or by its attribute is caught as well, so it cannot reach a win-cycle
    // movie below.
    if (stage.GetBasicSymbolType(*symbol) == stage.GetBonusSymbol() || game.Symbol->Attr(*symbol, "Bonus")) {
        if (reel == 2) return std::string(TextlessLook);
        return {};
    }
    return GroupMovieFor(self, reel, segment);
}

// Zoomed under a transition too, and every finished movie loops.
void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int>) {
    DrawGroupSymbolMovie(self, reel, segment, name, true, true);
}

void Load(Game& game) {
    // The hooks are set on the state that extendWithId returns, and the last line puts that state
    // into the game's slot; without that step the game would go on using the earlier one.
    const Ref<WinCycle> state = extendWithId(game.MainStates.returnFromBonusWinCycle, Id);
    state->exec.Wrap(Frame);
    state->GetMovieForPosition = GetMovieForPosition;
    state->DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
    game.MainStates.returnFromBonusWinCycle = state;
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
