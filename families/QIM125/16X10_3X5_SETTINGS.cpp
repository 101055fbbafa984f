// The common five-by-three template with the family's symbol art, a bonus bezel, a symbol size and reel origin of the free
// games' own, the pick board and its texts, the feature math screen and the collection banner; no meter panel.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM002/FamilyScreen.h"
#include "families/QIM125/QIM125.h"

namespace rw::QIM125 {
namespace {

// The pair is read with GetSceneFloat and serves for offsets and scales. Places on the screen go
// through Position instead, which asks the scene for an X and a Y.
Point Numbers(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneFloat(tag, "X"), scenes.GetSceneFloat(tag, "Y")};
}

Point Position(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneX(tag), scenes.GetSceneY(tag)};
}

// The free games have their own symbol size, movie scale and offset and reel origin; the template's computations follow.
void PerStage(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
              std::optional<std::string_view> stageName) {
    Game& game = self.game;
    host::Scenes& scenes = LayoutScenes(game);
    // The stage pointer is tested first, so a call before there is a stage goes by stageName
    // alone. Either sign of the bonus is enough: while the bonus stage is current, a call that
    // names another stage still gets the bonus values.
    const bool bonus = (game.Stage && game.StageName() == "Bonus") || stageName == "Bonus";
    const std::string_view x = bonus ? "BONUS_X" : "X", y = bonus ? "BONUS_Y" : "Y";
    self.symbolWidth = scenes.GetSceneWidth("SYMBOL", bonus ? "BONUS_WIDTH" : "WIDTH");
    self.symbolHeight = scenes.GetSceneHeight("SYMBOL", bonus ? "BONUS_HEIGHT" : "HEIGHT");
    // The scale and offset that Load stores hold only until this runs. Each calculation reads them
    // again under the stage's own keys, so a change for the free games belongs in the BONUS_X and
    // BONUS_Y entries.
    self.symbolAnimationScale = {scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", x), scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", y)};
    self.symbolAnimationOffset = {scenes.GetSceneFloat("SYMBOL_ANIM_OFFSET", x), scenes.GetSceneFloat("SYMBOL_ANIM_OFFSET", y)};
    self.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", x), scenes.GetSceneY("REELS_TOP_LEFT", y)};
    game.Print("Loading {} reel strip positions", bonus ? "bonus" : "main");
    // The template comes last because it computes from the sizes and the origin set above. Called
    // earlier, it would work with those of the stage before.
    previous(self, reels, stageName);
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 236;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 188;
    MeasureBackground(settings, "Bonus", "BONUS_BEZEL");
    settings.symbolAnimationOffset = Numbers(scenes, "SYMBOL_ANIM_OFFSET");
    // Full-screen transition movies, the pick's intro among them, are drawn at the main reels' corner.
    settings.transitionOffset = {.x = scenes.GetSceneX("REELS_TOP_LEFT", "X"), .y = scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    settings.animationsShouldScale = false;
    settings.animationsLoop = true;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = Numbers(scenes, "SYMBOL_ANIM_SCALE");
    settings.groupedPaylines = true;
    DropMeterPanel(settings);
    settings.totalWin = PanelPoint{.x = scenes.GetSceneX("MATHSCREEN_TEXT"), .y = scenes.GetSceneY("MATHSCREEN_TEXT")};

    PickSettings& pick = settings.Ext<PickSettings>();
    PickSettings::Choices& choices = pick.choices;
    // Emptied first, so that loading twice does not double the board. The number of places here is
    // the number of choices that the pick makes, and their order matters: place 7 gets the sprite
    // "Choice7".
    choices.positions.clear();
    for (int choice = 1; choice <= 15; ++choice) choices.positions.push_back(Position(scenes, Cat("PICK_BONUS.CHOICES.CHOICE_", choice)));
    choices.width = scenes.GetSceneFloat("PICK_BONUS.CHOICES", "WIDTH");
    choices.height = scenes.GetSceneFloat("PICK_BONUS.CHOICES", "HEIGHT");
    choices.scaleX = scenes.GetSceneFloat("PICK_BONUS.CHOICES", "SCALEX");
    choices.scaleY = scenes.GetSceneFloat("PICK_BONUS.CHOICES", "SCALEY");
    // Counted from the touch: once it has passed, the choice's face is drawn in place of its cover
    // while the reveal movie still runs.
    choices.revealTime = scenes.GetSceneFloat("PICK_BONUS", "REVEAL_TIME");
    choices.textOffset = Numbers(scenes, "PICK_BONUS.TEXT_OFFSET");
    choices.revealOffset = Numbers(scenes, "PICK_BONUS.REVEAL_OFFSET");

    PickSettings::Collection& collection = pick.collection;
    collection.banner = Position(scenes, "COLLECTION_BONUS.BANNER");
    // Cleared for the same reason as the choices; slots U1 to U5 are stored in that order.
    collection.collectedPosition.clear();
    for (int slot = 1; slot <= 5; ++slot)
        collection.collectedPosition.push_back(Position(scenes, Cat("COLLECTION_BONUS.COLLECTED_SYMBOL.U", slot)));
    collection.flyOffset = Numbers(scenes, "COLLECTION_BONUS.FLY_OFFSET");
    collection.collectedScale = Numbers(scenes, "COLLECTION_BONUS.COLLECTED_SYMBOL.SCALE");
    collection.collectedOffset = Numbers(scenes, "COLLECTION_BONUS.COLLECTED_SYMBOL.OFFSET");

    // These four places are fixed here and do not follow the layout, unlike the ones read from the
    // scenes below.
    pick.FGMeter = {1215, 190};
    pick.FGlastFG = {1215, 270};
    pick.FGCreditsWon = {1215, 350};
    pick.PBFGCredits = {720, 120};
    pick.PBPicksRemaining = Position(scenes, "PICK_BONUS.PICKSREMAINING_NUMBER");
    pick.PBMultiplier = Position(scenes, "PICK_BONUS.MULTIPLIER_NUMBER");
    // The sign's place has two uses: the "x" is drawn there, and a flying multiplier lands there,
    // shifted by animationOffset. With the sign at 900, 100 and an offset of -20, 10 the flight
    // ends at 880, 110.
    const Point sign = Position(scenes, "PICK_BONUS.MULTIPLIER_X");
    pick.PBMultiplierSign = {.x = sign.x,
                             .y = sign.y,
                             .flyTime = scenes.GetSceneFloat("PICK_BONUS.MULTIPLIER_X", "FLY_TIME"),
                             .animationOffset = Numbers(scenes, "PICK_BONUS.MULTIPLIER_X.ANIM_OFFSET")};
    pick.PBCreditsWon = Position(scenes, "PICK_BONUS.CREDITS_WON");
    pick.PBTranFGWin = Position(scenes, "PICK_BONUS_MATHSCREEN.FREESPINS_WIN");
    pick.PBTranFeatureWin = Position(scenes, "PICK_BONUS_MATHSCREEN.FEATURE_WIN");
    pick.PBTranMultiplier = Position(scenes, "PICK_BONUS_MATHSCREEN.MULTIPLIER");
    pick.PBTranTotalWin = Position(scenes, "PICK_BONUS_MATHSCREEN.TOTAL_WIN");

    // Wrapping keeps the template's calculation, which PerStage receives as previous and has to
    // call itself.
    settings.CalculateSettings.Wrap(PerStage);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM125
