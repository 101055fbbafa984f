// The development platform draws the pick board's background, reel texture and bezel for the chosen volatility while the
// board shows; otherwise the game's, on the layers that their places give, or all on layer 1 without a background movie.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Prototype/Prototype.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

// Draws the backdrop of the reels or of the pick board through function slots in the PickRender
// extension. DrawBackground chooses between the two by inPick on each call. The slot for the
// ordinary backdrop starts out as ChooseBackground, which replaces itself with the movie or the
// sprite version on its first call. Places come from the active settings, and At turns a missing
// one into a default point, so the drawing code needs no check of its own.
PanelPoint At(const std::optional<PanelPoint>& place) {
    return place.value_or(PanelPoint{});
}

void DrawPickBackground(PlatformUI& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const int volatility = PickBonusOf(game).volatility;
    // The volatility is appended to each art name, so volatility 2 draws PBBackground2,
    // PBReelTexture2 and PBBezel2. Layers come from the layout by name; a z given in the settings
    // is not used here.
    for (const auto& [art, place, layer] : {std::tuple{"PBBackground", settings.background, "Background"},
                                            {"PBReelTexture", settings.reelTexture, "ReelTexture"},
                                            {"PBBezel", settings.bezel, "Bezel"}})
        game.Stage->DrawSprite(Cat(art, volatility), At(place).x, At(place).y, game.Layer(layer), {}, nullptr, 1, 1);
}

void DrawWithMovie(PlatformUI& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    GameStage& stage = *game.Stage;
    const PanelPoint texture = At(settings.reelTexture), background = At(settings.background), bezel = At(settings.bezel);
    // Here the z of each place is the layer, and a place without one is drawn on layer 0.
    stage.DrawSprite("ReelTexture", texture.x, texture.y, texture.z.value_or(0), {}, nullptr, 1, 1);
    stage.DrawMovie("Background", background.x, background.y, background.z.value_or(0), 1, 1, {}, nullptr);
    // Rewinding at the end makes the movie loop.
    if (stage.MovieIsDone("Background")) stage.RewindMovie("Background");
    stage.DrawSprite("Bezel", bezel.x, bezel.y, bezel.z.value_or(0), {}, nullptr, 1, 1);
}

void DrawWithSprites(PlatformUI& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    for (const auto& [art, place] :
         {std::pair{"ReelTexture", settings.reelTexture}, {"Background", settings.background}, {"Bezel", settings.bezel}})
        game.Stage->DrawSprite(art, At(place).x, At(place).y, 1, {}, nullptr, 1, 1);
}

// Whether the background moves is asked once; the chosen drawing takes the helper's place.
void ChooseBackground(PlatformUI& self) {
    PickRender& render = self.Ext<PickRender>();
    // The slot is overwritten before it is called, so this call already draws and later ones go
    // straight to the chosen function. A background movie that becomes available afterwards is not
    // noticed.
    render.DrawBackgroundHelper = self.game.Stage->MovieExists("Background") ? DrawWithMovie : DrawWithSprites;
    render.DrawBackgroundHelper();
}

void DrawBackground(PlatformUI& self) {
    PickRender& render = self.Ext<PickRender>();
    if (PickBonusOf(self.game).inPick)
        render.DrawPickBackground();
    else
        render.DrawBackgroundHelper();
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    PickRender& render = ui.Ext<PickRender>();
    render.DrawPickBackground = DrawPickBackground;
    // Installing the chooser instead of a drawing function puts off the MovieExists question until
    // the first backdrop drawn outside the pick.
    render.DrawBackgroundHelper = ChooseBackground;
    ui.Ext<PrototypeUI>().DrawBackground = DrawBackground;
}

const Module module{"Platform/Prototype/UIRender", Load};

}  // namespace
}  // namespace rw::QIM151
