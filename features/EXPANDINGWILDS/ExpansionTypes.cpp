// The expansion records: which resting symbols trigger, where each trigger's movie is anchored and what it is called, and the
// presentation of the movies, all at once or one after another.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "features/EXPANDINGWILDS/ExpandingWilds.h"

namespace rw {
namespace {

// Makes the expansion records and plays their movies. For each matching cell the state calls the
// record's PreProcess, which works out anchor, expansion and asset name and adds a movie position;
// Reset then prepares all positions for playing. Process draws them on each frame, either all
// together or, in cascade mode, through an index that moves on as each movie finishes. Three
// makers share one base and differ in PreProcess and in the fields that describe the direction.
bool Cascades(Game& game) {
    return ExpandingConfig(game).IsTrue("CASCADE_EXPANSION_MOVIES");
}

bool Compare(Expansion& self, int symbol) {
    // A numeric trigger matches that one symbol; a text trigger matches every symbol carrying the
    // attribute.
    if (const int* const index = std::get_if<int>(&self.Symbol)) return symbol == *index;
    return self.game.Symbol->Attr(symbol, std::get<std::string>(self.Symbol));
}

// Whether a cell of the row, on a reel from `first` to `last` either way, matches the trigger.
bool RowMatches(Expansion& self, int segment, int first, int last) {
    const Grid<int>& visible = self.game.Utility().VisibleSymbols;
    // Both ends are included, whichever is larger: the loop stops one step past the last reel.
    const int step = first <= last ? 1 : -1;
    for (int reel = first; reel != last + step; reel += step)
        if (const int* const symbol = FindCell(visible, reel, segment); symbol && self.Compare(*symbol)) return true;
    return false;
}

void AddPosition(Expansion& self, MoviePosition position, std::string_view movie, std::string_view sound) {
    Game& game = self.game;
    ExpandingWilds& feature = ExpandingWildsOf(game);
    // The movie is tied to the anchor cell, which for a leftward record may lie several reels from
    // the trigger.
    position.Asset = feature.MovieComponent(movie, position.Reel, position.Segment);
    // Sound stays empty outside cascade mode, and the code that resets, plays or stops it checks
    // for that.
    if (Cascades(game)) position.Sound = feature.SoundComponent(sound, false, 0.0);
    self.MoviePositions.push_back(std::move(position));
}

// In each row only the rightmost trigger grows, leftwards, to reel 2 at the most. A trigger on the first reel, which is
// never covered, has nowhere to grow.
void PreProcessLeft(Expansion& self, int reel, int segment) {
    if (reel < self.EndReel) return;
    const int reels = self.game.Stage->GetReelCount();
    // With a threshold of 3, a trigger on reel 4 would reach reel 1 but is held at reel 2, giving
    // an expansion of 2. With a threshold of 1 the anchor is reel 3 and the expansion 1.
    const int anchor = std::max(reel - self.MaxThreshold, self.EndReel);
    // The test for the last reel is needed because RowMatches walks either way: asked for reels 6
    // to 5 it would step back onto the trigger itself and drop it.
    if (reel < reels && RowMatches(self, segment, reel + 1, reels)) return;
    const int expansion = reel - anchor;
    const std::string movie = Cat(self.BaseAssetName, expansion);
    AddPosition(self, {.Reel = anchor, .Segment = segment, .Expansion = expansion, .StartReel = reel}, movie, movie);
}

// In each row only the leftmost trigger grows, rightwards.
void PreProcessRight(Expansion& self, int reel, int segment) {
    const int reels = self.game.Stage->GetReelCount();
    // On 5 reels with a threshold of 3, a trigger on reel 4 gets an expansion of 1. On the last
    // reel it gets 0 and still adds a position.
    const int expansion = std::min(self.MaxThreshold, reels - reel);
    // On reel 1 there is nothing to the left, and a walk from 0 to 1 would find the trigger
    // itself.
    if (reel > 1 && RowMatches(self, segment, reel - 1, 1)) return;
    const std::string movie = Cat(self.BaseAssetName, expansion);
    AddPosition(self, {.Reel = reel, .Segment = segment, .Expansion = expansion, .StartReel = reel}, movie, movie);
}

// Every trigger covers its reel, in a movie named by its row and anchored at the reel's top cell.
void PreProcessVertical(Expansion& self, int reel, int segment) {
    Game& game = self.game;
    // For a trigger on reel 3, row 2, the movie name joins the base name with 3 and 2 when there
    // are separate movies per reel, else with 2 alone. The sound goes by the row in both cases.
    const bool byReel = ExpandingConfig(game).IsTrue("VERTICAL.USE_MULTIPLE_MOVIES");
    const std::string movie = byReel ? Cat(self.BaseAssetName, reel, segment) : Cat(self.BaseAssetName, segment);
    game.Print("{}", movie);
    AddPosition(self, {.Reel = reel, .Segment = 1, .Expansion = 0, .StartReel = reel, .StartSegment = segment}, movie,
                Cat(self.BaseAssetName, segment));
}

// The loop movie of a position: the one CASCADE.POST_LOOP_MOVIE, or that name followed by the expansion; none without it.
std::optional<std::string> LoopMovie(Game& game, const MoviePosition& position) {
    const Tree& cascade = ExpandingConfig(game).At("CASCADE");
    // The CASCADE entry must be a table to be searched; anything else counts as having no loop
    // movie.
    const std::optional<std::string_view> loop = cascade.IsTable() ? cascade.FindText("POST_LOOP_MOVIE") : std::nullopt;
    if (!loop) return std::nullopt;
    if (cascade.IsTrue("POST_LOOP_MOVIE_SINGLE")) return std::string(*loop);
    return Cat(*loop, position.Expansion);
}

void Reset(Expansion& self) {
    Game& game = self.game;
    self._currentAssetIndex = 1;
    // Starting at 1 keeps the value usable for vertical records, whose positions all have
    // expansion 0.
    self._largestExpansion = 1;
    for (MoviePosition& position : self.MoviePositions) {
        position.Asset->Reset();
        self._largestExpansion = std::max(self._largestExpansion, position.Expansion);
        if (position.Sound) position.Sound->Reset();
        // The loop movie is rewound as well, so that it starts from its beginning when it takes
        // over.
        if (const std::optional<std::string> loop = LoopMovie(game, position)) game.Stage->RewindMovie(*loop);
    }
}

// Drawing comes first, because the finished flag describes the Present just made.
bool Present(Component& movie, int layer) {
    movie.Present(0, layer);
    return movie.Ext<CellPlace>().finished;
}

bool Process(Expansion& self, double timeElapsed) {
    Game& game = self.game;
    if (Cascades(game)) return self.ProcessCascadingMovies(timeElapsed);
    const int layer = ExpansionLayer(game);
    bool finished = true;
    // Present must stand on the left of the operator: the other way round, one unfinished movie
    // would stop the later ones from being drawn in that frame.
    for (MoviePosition& position : self.MoviePositions) finished = Present(*position.Asset, layer) && finished;
    return finished;
}

// A finished movie holds its last frame, or gives way to its loop movie, while the later ones play.
void DrawFinished(Expansion& self, MoviePosition& position) {
    Game& game = self.game;
    const Tree& config = ExpandingConfig(game);
    // Holding takes precedence over a loop movie when the layout sets both.
    if (config.IsTrue("CASCADE.HOLD_EXPAND_MOVIE")) {
        Present(*position.Asset, ExpansionLayer(game));
        return;
    }
    const std::optional<std::string> loop = LoopMovie(game, position);
    // With neither a hold nor a loop movie, nothing is drawn for the finished position.
    if (!loop) return;
    if (config.IsTrue("CASCADE.POST_LOOP_MOVIE_SINGLE") && self.Vertical) {
        // A vertical trigger covers its reel, so the loop shows down the reel.
        for (int row = 1; row <= game.Stage->GetSegmentCount(position.StartReel); ++row)
            game.Symbol->Animate(position.StartReel, row, *loop, false);
    } else if (config.IsTrue("CASCADE.POST_LOOP_MOVIE_SINGLE")) {
        const int step = position.StartReel <= self.EndReel ? 1 : -1;
        // The loop runs from the trigger to the end reel, both included: a leftward trigger on
        // reel 4 animates reels 4, 3 and 2.
        for (int reel = position.StartReel; reel != self.EndReel + step; reel += step)
            game.Symbol->Animate(reel, position.Segment, *loop, false);
    } else {
        // Loop movies named by expansion are drawn once, at the same anchor as the expanding
        // movie.
        game.Symbol->Animate(position.Reel, position.Segment, *loop, false);
    }
    // Rewinding a loop movie that is done makes it repeat while later positions play.
    if (game.Stage->MovieIsDone(*loop)) game.Stage->RewindMovie(*loop);
}

bool ProcessCascadingMovies(Expansion& self, double timeElapsed) {
    // An empty record, or one whose index has passed the last position, is finished at once.
    bool finished = !self.MoviePositions.Has(self._currentAssetIndex);
    if (!finished) {
        MoviePosition& current = self.MoviePositions[self._currentAssetIndex];
        if (current.Sound) current.Sound->Present(timeElapsed, 0);
        // The index moves on only when the current movie is done, and the next one starts on the
        // following frame. With two positions, going from 1 to 2 continues and going from 2 to 3
        // finishes.
        if (Present(*current.Asset, ExpansionLayer(self.game))) finished = !self.MoviePositions.Has(++self._currentAssetIndex);
    }
    // Runs after the index may have moved, so a movie that finished in this frame is already
    // included.
    for (int shown = 1; shown < self._currentAssetIndex && shown <= self.MoviePositions.size(); ++shown)
        DrawFinished(self, self.MoviePositions[shown]);
    return finished;
}

Ref<Expansion> MakeExpansion(Game& game, std::string_view direction, const std::variant<std::string, int>& symbol,
                             std::string_view baseAssetName, std::optional<int> maxThreshold) {
    const Ref<Expansion> expansion = game.Make<Expansion>();
    expansion->Direction = direction;
    expansion->Symbol = symbol;
    expansion->BaseAssetName = baseAssetName;
    // The default is the full reel count, which the horizontal records then cut to the distance to
    // their end reel.
    expansion->MaxThreshold = maxThreshold.value_or(game.Settings2->reel.size());
    // PreProcess is left for the calling maker to set, since it depends on the direction.
    expansion->Compare = Compare;
    expansion->Reset = Reset;
    expansion->Process = Process;
    expansion->ProcessCascadingMovies = ProcessCascadingMovies;
    if (ExpandingWildsOf(game).debug)
        game.Print("ExpandingWildsFeature > Creating a {} Expansion", direction == "Left"    ? "Leftward"
                                                                      : direction == "Right" ? "Rightward"
                                                                                             : "Vertical");
    return expansion;
}

Ref<Expansion> LeftwardExpansion(Game& game, const std::variant<std::string, int>& symbol, std::string_view baseAssetName,
                                 std::optional<int> maxThreshold) {
    // The record keeps its initial end reel of 2, which suits leftward growth.
    const Ref<Expansion> expansion = MakeExpansion(game, "Left", symbol, baseAssetName, maxThreshold);
    expansion->PreProcess = PreProcessLeft;
    return expansion;
}

Ref<Expansion> RightwardExpansion(Game& game, const std::variant<std::string, int>& symbol, std::string_view baseAssetName,
                                  std::optional<int> maxThreshold) {
    const Ref<Expansion> expansion = MakeExpansion(game, "Right", symbol, baseAssetName, maxThreshold);
    // Both the covered cells and the loop movies are walked up to this reel, so it must be the
    // last one for rightward growth.
    expansion->EndReel = game.Settings2->reel.size();
    expansion->PreProcess = PreProcessRight;
    return expansion;
}

Ref<Expansion> VerticalExpansion(Game& game, const std::variant<std::string, int>& symbol, std::string_view baseAssetName,
                                 std::optional<int>) {
    // The threshold argument is ignored, as a vertical trigger takes its whole reel.
    const Ref<Expansion> expansion = MakeExpansion(game, "Vertical", symbol, baseAssetName, std::nullopt);
    expansion->Vertical = true;
    expansion->PreProcess = PreProcessVertical;
    return expansion;
}

// These makers have to be set before the feature's Setup runs, because it calls one of them.
void Load(Game& game) {
    ExpandingWilds& feature = ExpandingWildsOf(game);
    feature.LeftwardExpansion = LeftwardExpansion;
    feature.RightwardExpansion = RightwardExpansion;
    feature.VerticalExpansion = VerticalExpansion;
}

const Module module{"ExpansionTypes", Load};

}  // namespace
}  // namespace rw
