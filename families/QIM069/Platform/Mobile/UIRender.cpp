// On touch builds the background has a front layer of its own, the respins left show in the banner area, and the reel dim is
// the stage's own fade where it has one.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

constexpr std::string_view RespinLoop = "RespinLoop";

// An unset layout point becomes a default PanelPoint, so the art is still drawn instead of being
// skipped.
PanelPoint Point(Game& game, Maybe<PanelPoint> Settings::*point) {
    return (game.Settings2.get()->*point).value_or(PanelPoint{});
}

void DrawSprite(Game& game, std::string_view sprite, const PanelPoint& at, std::string_view layer) {
    game.Stage->DrawSprite(sprite, at.x, at.y, game.Layer(layer), {}, nullptr, 1, 1);
}

// The done check follows the draw, so a finished movie is rewound for the next call and loops as
// long as this runs every frame.
void DrawLooped(Game& game, const std::string& movie, const PanelPoint& at) {
    GameStage& stage = *game.Stage;
    stage.DrawMovie(movie, at.x, at.y, game.Layer("Background"), 1, 1);
    if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
}

// Draw order matters: texture, background, its front, then bezel. With "RespinLoop" only
// "RespinLoop" and "RespinLoopFront" are drawn, without texture or bezel. The front movie shares
// the background's point and layer, so its name must be the background's plus "Front". The integer
// argument is ignored.
void DrawMovieBackground(PlatformUI& self, std::optional<int>) {
    Game& game = self.game;
    const std::string& background = Respins(game).Background;
    const bool respin = background == RespinLoop;
    if (!respin) DrawSprite(game, "ReelTexture", Point(game, &Settings::reelTexture), "ReelTexture");
    DrawLooped(game, background, Point(game, &Settings::background));
    DrawLooped(game, Cat(background, "Front"), Point(game, &Settings::background));
    if (!respin) DrawSprite(game, "Bezel", Point(game, &Settings::bezel), "Bezel");
}

// Unlike the movie drawer, this one keeps the reel texture during respins and only changes the
// bezel to "ReSpinBezel".
void DrawSpriteBackground(PlatformUI& self, std::optional<int>) {
    Game& game = self.game;
    const std::string& background = Respins(game).Background;
    DrawSprite(game, "ReelTexture", Point(game, &Settings::reelTexture), "ReelTexture");
    DrawSprite(game, background, Point(game, &Settings::background), "Background");
    DrawSprite(game, Cat(background, "Front"), Point(game, &Settings::background), "Background");
    DrawSprite(game, background == RespinLoop ? "ReSpinBezel" : "Bezel", Point(game, &Settings::bezel), "Bezel");
}

// Movie or sprite is decided here, by whether the current stage has a movie of the background's
// name; the "Front" piece is not tested and must be of the same kind. The chosen drawer stays
// installed until the next registered event and is run once immediately. The drawers read the
// background name anew on each call.
void ChooseBackground(Game& game, const EventArgs& event) {
    PlatformUI& ui = *game.Platform->UI;
    const std::string& background = Respins(game).Background;
    game.Print("Setting background function for {}: {}", background, event.name);
    ui.DrawAppBackground = game.Stage->MovieExists(background) ? DrawMovieBackground : DrawSpriteBackground;
    ui.DrawAppBackground();
}

// Its numbers in the font's own colour.
void DrawRespinCounter(PlatformUI& self) {
    DrawRespinsLeft(self.game, {});
}

// On the fade's own layer, whatever layer the caller names.
void DrawDimOnReelArea(PlatformUI& self, int) {
    DrawReelAreaDim(self, self.game.Layer("ReelFade"));
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.DrawCustomizedUI = DrawRespinCounter;
    ui.DrawDimOnReelArea = DrawDimOnReelArea;
    // Stage swaps are included because the movie test asks the stage in play, and the two stages
    // may differ in what they hold.
    for (const std::string_view event : {"MainRespinIntro:End", "MainRespinOutro:End", "SwapStages:Main", "SwapStages:Bonus",
                                         "BonusRespinIntro:End", "BonusRespinOutro:End"})
        game.Event->Register(event, ChooseBackground);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
