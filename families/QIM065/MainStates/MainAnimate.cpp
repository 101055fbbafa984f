// A winning super stack gets a border and, with an act multiplier, the multiplier movie cropped to the stack's width; the
// stack's start sounds the multiplier and holds its banner. An act into the bonus goes from its animation to the major pick,
// in either stage.
#include <cmath>

#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "families/QIM065/QIM065.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

// The depth of the border and of the multiplier movie.
struct StackMultiplierAnimate : Extension<Animate> {
    int MultiplierDepth = 8;
    HOOK(DrawMultiplierMovie, void(const SuperStack& stack, std::string_view movie));
};

void OnStateStart(Previous<&State::OnStateStart> previous, State& state, State* last) {
    previous(state, last);
    Game& game = state.game;
    const std::optional<List<SuperStack>>& stacks = game.Utility().stackMovies;
    if (!stacks) return;
    const int multiplier = ActMultiplier(game);
    for (const SuperStack& stack : *stacks) {
        game.BannerManager->Ext<MultipliedBanners>().SetMultiplierBanner(stack.symbolName, multiplier);
        const std::string sound = Cat("x", multiplier, "Multiplier");
        if (!game.Stage->IsSoundPlaying(sound)) game.Stage->PlaySound(sound);
        game.Stage->RewindMovie(Cat("x", multiplier, "_3x5"));
    }
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    if (state.As<Animate>().Slammed && state.game.Stage->IsSoundPlaying("B1")) state.game.Stage->StopSound("B1");
    previous(state, next);
}

std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    const std::string name = game.Stage->GetSymbolName(*symbol);
    std::string movie = name == "B1" ? name : Cat(name, "WinCycle");
    if (!game.Stage->MovieExists(movie)) return std::nullopt;
    return movie;
}

// The border grows and moves with the zoom of the stack's own movie.
void DrawSuperStackOverlay(Animate& self, const SuperStack& stack, std::string_view stackMovie) {
    Game& game = self.game;
    Settings& settings = ActiveSettings(game);
    const int multiplier = ActMultiplier(game);
    Point zoom{1, 1}, offset{0, 0};
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM")) {
        zoom = self.GetScale(stackMovie);
        offset = self.GetOffset(stack.startReel, 1, zoom.x, zoom.y);
    }
    const Point border = settings.Ext<StackMultiplierSettings>().Borderscale;
    const int depth = self.Ext<StackMultiplierAnimate>().MultiplierDepth;
    game.Stage->DrawSprite(Cat("Border", stack.symbolName, "_3x", stack.width), settings.Cell(stack.startReel, 1).x + offset.x,
                           settings.reelStripStart.y + offset.y, depth, {}, nullptr, border.x * zoom.x, border.y * zoom.y);
    if (multiplier != 1) self.Ext<StackMultiplierAnimate>().DrawMultiplierMovie(stack, Cat("x", multiplier, "_3x5"));
}

// The movie is authored for all five reels; the part as wide as the stack, from where the layout says, lands on its reels.
void DrawMultiplierMovie(Animate& self, const SuperStack& stack, std::string_view movie) {
    Game& game = self.game;
    Settings& settings = ActiveSettings(game);
    const StackMultiplierSettings& stacks = settings.Ext<StackMultiplierSettings>();
    const double left = settings.Cell(stack.startReel, 1).x;
    const double width = settings.Cell(stack.startReel + stack.width - 1, 1).x + settings.symbolWidth - left;
    const double length = std::floor(width / stacks.Multiplierscale.x + 0.5);
    const auto stage = stacks.MultiplierStart.find(game.StageName());
    if (stage == stacks.MultiplierStart.end()) return;
    const auto crops = stage->second.find(Cat("x", ActMultiplier(game)));
    if (crops == stage->second.end() || stack.width < 3 || stack.width > 5) return;
    const double start = stack.width == 3 ? crops->second.x : stack.width == 4 ? crops->second.y : crops->second.z;
    const Rect source{start, 0, start + length, game.Stage->GetMovieHeight(movie)};
    game.Stage->DrawMovie(movie, left, settings.reelStripStart.y, self.Ext<StackMultiplierAnimate>().MultiplierDepth,
                          stacks.Multiplierscale.x, stacks.Multiplierscale.y, {}, &source);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(OnStateStart);
    animate.OnStateEnd.Wrap(OnStateEnd);
    animate.GetMovieForPosition = GetMovieForPosition;
    // Loaded before the bonus copies its animate state: a free spin that retriggers goes to the pick as well.
    animate.DeriveNextState.Wrap(IntoThePickInEitherStage);
    SuperStacksOf(animate).DrawSuperStackOverlay = DrawSuperStackOverlay;
    animate.Ext<StackMultiplierAnimate>().DrawMultiplierMovie = DrawMultiplierMovie;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
