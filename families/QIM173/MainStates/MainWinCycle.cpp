// The win cycle shows an award as its blocks' 2x2 pictures, dims the other blocks, and shows a banner chosen by the block
// count with the award's amount on it.
#include <array>
#include <cstdint>
#include <optional>

#include "common/Game.h"
#include "common/Library/HostAnswers.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "families/QIM173/QIM173.h"
#include "host/Host.h"

namespace rw {

void BeginAward(Game& game, WinCycle& winCycle, const host::Award& award) {
    BlockWinCycle& shown = winCycle.Ext<BlockWinCycle>();
    shown.NumberOfBlocks = award.ofAKindCount;
    shown.DrawWinTimer = game.Now();
    game.Stage->RewindMovie(Cat("WinBanner", shown.NumberOfBlocks));
}

void DrawWinBanner(Game& game, const host::Award& award, BlockWinCycle& shown, int bannerLayer, int amountLayer) {
    game.Stage->DrawMovie(Cat("WinBanner", shown.NumberOfBlocks), 1, 1, bannerLayer, 1, 1, std::nullopt, nullptr);
    const double now = game.Now();
    if (now > shown.DrawWinTimer + 0.5 && now < shown.DrawWinTimer + 3.0)
        game.Stage->DrawString("WinBanner_Font", shown.amountText.Of(game, award.win, 4, true, true, false), 0, 0, amountLayer,
                               Align::Center, std::nullopt, 1, 1, {});
}

namespace {

void LightOnStart(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    previous(self, previousState);
    Game& game = self.game;
    const host::Award* const award = game.CurrentAward();
    if (!award) return;
    LightAward(BlocksOf(game), *award);
    BeginAward(game, self.As<WinCycle>(), *award);
}

void DimOnEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    BlocksOf(self.game).InactiveBlocks = BlockFlags::All(true);
}

bool Blinking(Game& game, const WinCycle& winCycle, const host::Award& award) {
    const double now = game.Now();
    return now - std::floor(now) < winCycle.FlashLength && BlocksOf(award).size() > 1;
}

int GetSymbolType(WinCycle& self, int reel, int segment);
std::optional<std::string> GetMovieName(WinCycle& self, int reel, int segment);

// A block's 2x2 movie, named after its symbol.
std::string BlockMovie(Game& game, int symbol) {
    return Cat(game.Stage->GetSymbolName(symbol), "_2x2");
}

// A block's movie, and whether its symbol is a royal, as the family's bodies named them, with what they were worked out
// from: the cell that draws the block, the symbols shown in it, the stage and the generation of the host's symbol answers.
struct KeptBlockMovie {
    bool known = false;
    int reel = 0, segment = 0;
    BlockShown shown;
    const GameStage* stage = nullptr;
    std::uint64_t symbols = 0;
    bool royal = false;
    std::string movie;
};

// The win cycle's `Ext<KeptBlockMovies>()`, by block from 0.
struct KeptBlockMovies {
    std::array<KeptBlockMovie, BlockCount> blocks;
};

void DrawAward(Previous<&WinCycle::DrawAward> previous, WinCycle& self, const host::Award& award) {
    Game& game = self.game;
    const BlockGeometry& settings = BlockGeometryOf(game);
    BlockSymbol& symbols = BlockSymbolOf(game);
    // While the movie getter and the symbol getter keep the family's bodies, unwatched, and the symbol getter only reads the
    // host's attributes, the movie is named after the symbol already asked.
    const bool ownMovies = self.GetMovieForPosition.IsPlain(&GetMovieName) && self.GetSymbol.IsPlain(&GetSymbolType) &&
                           KeepsCheckForWild(BlocksOf(game)) && AttrAsksStage(*game.Symbol) && AsksEvaluatorForAttributes(*game.Stage);
    // Where the names come from the host as well, what a block shows is kept from frame to frame.
    KeptBlockMovies* const kept =
        ownMovies && AsksEvaluatorForNames(*game.Stage) && game.host.evaluator ? &self.Ext<KeptBlockMovies>() : nullptr;
    const std::uint64_t generation = kept ? game.host.evaluator->SymbolGeneration() : 0;
    for (const int block : BlocksOf(award)) {
        const BlockDefinition& definition = settings.BlockDefinitions[block + 1];
        const int reel = definition.DrawReel, segment = definition.DrawSegment;
        KeptBlockMovie* const known = kept && block < BlockCount ? &kept->blocks[block] : nullptr;
        const BlockShown shown = known ? ShownInBlock(game.Utility().VisibleSymbols, reel, segment) : BlockShown{};
        std::string fresh;
        bool royal = false;
        if (known && known->known && known->reel == reel && known->segment == segment && known->shown == shown &&
            known->stage == game.Stage.get() && known->symbols == generation) {
            royal = known->royal;
        } else {
            const int symbol = self.GetSymbol(reel, segment);
            fresh = ownMovies ? BlockMovie(game, symbol) : self.GetMovieForPosition(reel, segment).value_or("");
            royal = game.Symbol->Attr(symbol, "Royal");
            if (known)
                *known = {.known = true,
                          .reel = reel,
                          .segment = segment,
                          .shown = shown,
                          .stage = game.Stage.get(),
                          .symbols = generation,
                          .royal = royal,
                          .movie = std::move(fresh)};
        }
        const std::string& movie = known ? known->movie : fresh;
        if (royal && Blinking(game, self, award)) continue;
        if (symbols.DrawBigSymbol(reel, segment, movie, definition.TileMapperReel, definition.TileMapperSegment, block + 1, true))
            self.MoviesToRewind.insert(movie);
    }
    if (!IsTrigger(game, award)) {
        const int layer = game.Layer("SymbolDim") + 1;
        DrawWinBanner(game, award, self.Ext<BlockWinCycle>(), layer, layer);
    }
    previous(self, award);
}

host::Award* ChangeAward(Previous<&CycleAward::exec> previous, CycleAward& self, WinCycle& state) {
    host::Award* const award = previous(self, state);
    if (!award) return award;
    Game& game = self.game;
    BlockUtility& blocks = BlocksOf(game);
    LightAward(blocks, *award);
    blocks.AnimateSymbols = BlockFlags::All(false);
    if (BlocksOf(*award).size() > 1)
        for (const int block : BlocksOf(*award)) blocks.AnimateSymbols[block + 1] = true;
    if (const Ref<WinCycle> shown = game.StageState(&StageStates::winCycle)) BeginAward(game, *shown, *award);
    return award;
}

int GetSymbolType(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const BlockCell named = BlocksOf(game).CheckForWild(reel, segment);
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, named.reel, named.segment);
    return symbol ? *symbol : -1;
}

std::optional<std::string> GetMovieName(WinCycle& self, int reel, int segment) {
    return BlockMovie(self.game, self.GetSymbol(reel, segment));
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.OnStateStart.Wrap(LightOnStart);
    winCycle.OnStateEnd.Wrap(DimOnEnd);
    winCycle.DrawAward.Wrap(DrawAward);
    winCycle.CycleAward->exec.Wrap(ChangeAward);
    winCycle.GetSymbol = GetSymbolType;
    winCycle.GetMovieForPosition = GetMovieName;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
