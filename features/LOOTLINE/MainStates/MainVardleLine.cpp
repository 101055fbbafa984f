// "VardleLineDance": the character dances for a loot line that wins, with a movie chosen by the win against the bet or by a
// full line; at its end, or on a spin press, the act's win animations are prepared and the presentation goes on.
#include "common/Library/Stage.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/SystemText.h"
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

// Runs the dance as a state of the main stage. OnStateStart chooses the movie and sound, keeps
// them in the state and raises the flag that hides the panel's still character. Frame then redraws
// the scene and names its own state as the next one until the movie ends or spin is pressed, when
// it prepares the win animations and lowers the flag. The highlight finds the state through
// DanceOf and reads the symbol count stored at the start.
constexpr std::string_view Pools = "FEATURE.LOOT_LINE_CONFIG.CHARACTER_ANIM_POOLS";

// Without the asset the prefix is empty and the movie's name is just its number.
std::string Prefix(Game& game) {
    return LootConfig::Asset(game, "CHARACTER_DANCE_PREFIX").value_or("");
}

// Pools 1 to NUM_POOLS - 1 hold the ratios of their half-open ranges, in order; the last takes every other ratio, its own
// bounds unread.
int ChoosePool(Game& game, double ratio) {
    const Tree& pools = game.LYT.Find(Pools);
    const int count = pools.Int("NUM_POOLS");
    for (int pool = 1; pool <= count; ++pool) {
        const std::string key = Cat("POOL_", pool);
        // A shared bound belongs to the upper pool: with ranges 0 to 5 and 5 to 10, a ratio of 5
        // falls in the second.
        if (pools.Number(Cat(key, ".LOWER_RATIO")) <= ratio && ratio < pools.Number(Cat(key, ".UPPER_RATIO"))) return pool;
        // With three pools, a ratio that fits neither 1 nor 2 gives 3 here.
        if (pool == count - 1) return count;
    }
    // With NUM_POOLS at 1 the test against count - 1 is never met, so the loop runs out and pool 1
    // is the answer whatever its bounds.
    return count;
}

int ChooseMovie(Game& game) {
    const Act& act = game.CurrentAct();
    // A layout with pools chooses by the win alone; a full line has its own movie only without
    // them.
    if (game.LYT.Has(Pools)) {
        const double ratio = Ratio(LootLineWinOf(act), game.Stage->GetBet());
        const List<Tree>& movies = game.LYT.Find(Pools).Items(Cat("POOL_", ChoosePool(game, ratio), ".MOVIES"));
        // An empty list must stop here, as there would be no number to draw from 1 to 0.
        if (movies.empty()) Fail("{}.POOL_{} lists no MOVIES", Pools, ChoosePool(game, ratio));
        return movies[game.Random(1, movies.size())].Int();
    }
    const int count = game.LYT.Int("FEATURE.LOOT_LINE_CONFIG.NUM_CHARACTER_ANIMS");
    // The last movie is the full line's.
    if (LootLineOf(act).size() == game.Stage->GetReelCount()) return count;
    // With NUM_CHARACTER_ANIMS at 6, a line that is not full draws from 1 to 5.
    return game.Random(1, count - 1);
}

void OnStateStart(VardleLineDance& self, State*) {
    Game& game = self.game;
    LootFlagsOf(game).IsCharacterAnimating = true;
    self.MovieNo = ChooseMovie(game);
    const std::string movie = Cat(Prefix(game), self.MovieNo);
    self.SoundName = movie;
    if (!LootConfig::Switch(game, "MATCH_SOUNDS_TO_ANIM")) {
        const DanceMovie* const placement = LootSettingsOf(game).zantorDance.Find(self.MovieNo);
        // The variant's number follows the movie's: prefix "Dance", movie 3 and variant 2 give
        // "Dance32". A movie without a placement, or with fewer than one sound, uses variant 1.
        self.SoundName += std::to_string(game.Random(1, std::max(1, placement ? placement->numSounds : 1)));
    }
    game.Stage->PlaySound(self.SoundName);
    // A movie left at its end by an earlier dance would otherwise finish at once.
    game.Stage->RewindMovie(movie);
    const Act* const act = game.Utility().GetCurrentAct();
    self.NumLootSymbols = act ? LootLineOf(*act).size() : 0;
}

bool DrawCharacter(VardleLineDance& self) {
    Game& game = self.game;
    return DrawCharacterAnimation(game, Cat(Prefix(game), self.MovieNo), self.MovieNo, game.Layer("WinBox") + 1);
}

std::string StateAfterDance(VardleLineDance&) {
    return "preShow";
}

Ref<State> Frame(VardleLineDance& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    // The highlight is drawn after the common scene and the symbols, which are its background.
    if (LootConfig::Switch(game, "PLAY_HIGHLIGHT_IN_DANCE")) (*game.MainUtility->Ext<LootUtility>().VardleSymbolHighlightRender)();
    if (const std::optional<std::string> cycle = LootConfig::Asset(game, "LOOT_LINE_ANIMATION")) {
        const LootSettings& settings = LootSettingsOf(game);
        // False means that the movie has ended; the rewind makes the colour cycle loop for as long
        // as the dance lasts.
        if (!game.Stage->DrawMovie(*cycle, settings.vardleLineColorCyc.x, settings.vardleLineColorCyc.y, game.Layer("VardleLootUIBase") + 1,
                                   settings.vardleLineColorCycScale.x, settings.vardleLineColorCycScale.y, {}, nullptr))
            game.Stage->RewindMovie(*cycle);
    }
    // The character is drawn before the press is looked at, so the frame that ends the dance still
    // shows it.
    const bool dancing = self.DrawCharacter();
    const bool pressed = game.Platform->Input->SpinPressed();
    if (dancing && !pressed) return self.DeriveNextState(self.Name);
    // Only a press cuts the sound; after a movie that ends by itself the sound may run out.
    if (pressed) game.Stage->StopSound(self.SoundName);
    const std::string next = self.StateAfterDance();
    Act& act = game.CurrentAct();
    // The handler that ParseAwards holds for this state is empty, so without this call the loot
    // cells would reach the next state without their win marks.
    game.MainUtility->parseAwards->HandleAnimate(act.awards);
    if (act.nextStageKey) game.SystemText->Update->Clear(SystemText::Right);
    // Lowered only on leaving, so the still character returns with the next picture and never
    // stands beside the dancer.
    LootFlagsOf(game).IsCharacterAnimating = false;
    return self.DeriveNextState(next);
}

void HighlightRender(VardleSymbolHighlightRender& self) {
    Game& game = self.game;
    const Act* const act = game.Utility().GetCurrentAct();
    const std::optional<std::string> movie = LootConfig::Asset(game, "MOVIE_OVERLAY_ASSET");
    if (!act || !movie) return;
    const List<LootEntry>& line = LootLineOf(*act);
    // The count dates from the dance's start, so the present line's size also limits the index.
    for (int entry = 1; entry <= std::min(DanceOf(game).NumLootSymbols, line.size()); ++entry) {
        const auto [reel, segment] = CellOf(line[entry]);
        if (!game.Symbol->Animate(reel, segment, *movie, false, game.Layer("WinBox") + 1, std::nullopt, std::nullopt, std::nullopt,
                                  std::nullopt))
            SymbolSurface(game).RewindMovie(*movie);
    }
}

void Load(Game& game) {
    const Ref<VardleLineDance> dance = game.Make<VardleLineDance>("VardleLineDance");
    dance->exec = Frame;
    dance->OnStateStart = OnStateStart;
    dance->DrawCharacter = DrawCharacter;
    dance->StateAfterDance = StateAfterDance;
    // The name given above must match the one that DetermineNextState returns and DanceOf looks
    // up.
    game.MainStates.Add(dance);
    const Ref<VardleSymbolHighlightRender> highlight = game.Make<VardleSymbolHighlightRender>();
    highlight->exec = HighlightRender;
    game.MainUtility->Ext<LootUtility>().VardleSymbolHighlightRender = highlight;
}

const Module module{"MainStates/MainVardleLine", Load};

}  // namespace
}  // namespace rw
