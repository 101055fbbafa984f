// The collect to free games' meter, BonusSpellingMeter: its completion chooses between the complete and the maximum
// presentation by the free spins that the bonus has awarded.
#include "common/Library/Stage.h"
#include "core/Text.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

// No test for the movies: a game without the chosen intro stays in it until the meter is reset.
void OnCollect(CollectionMeter& self, int) {
    // Later collections must not restart the presentation of a meter that is already complete.
    if (self._completed) return;
    for (const Owned<CollectionElement>& element : self._elements)
        if (!element->_collected) return;
    self._completed = true;
    Game& game = self.game;
    // The limit itself still counts as below the maximum: with a limit of 20, 20 total spins give
    // "CompleteIntro" and 21 give "CompleteMaxIntro".
    self.SetState(game.Stage->totalSpins() > game.Ext<FreeGamesCollection>().FREE_GAMES_LIMIT ? "CompleteMaxIntro" : "CompleteIntro");
}

void StartMaxIntro(CollectionMeter& self, std::string_view) {
    GameStage& stage = *self.game.Stage;
    // Without the rewind, a second completion could find the movie still done and skip to the loop
    // at once.
    stage.RewindMovie(Cat(self._id, "CompleteMaxIntro"));
    stage.PlaySound(Cat(self._id, "CompleteMaxIntro"));
}

void DrawElementsWhenComplete(CollectionMeter& self) {
    // Called after the meter's own picture is drawn, in both maximum states.
    if (CollectionOf(self.game).switches.RENDER_ELEMENTS_WHEN_COMPLETE) self.RenderElements();
}

void RenderMaxIntro(CollectionMeter& self) {
    self.game.Stage->DrawMovie(Cat(self._id, "CompleteMaxIntro"), self._x, self._y, self._z, 1, 1);
    DrawElementsWhenComplete(self);
}

void UpdateMaxIntro(CollectionMeter& self) {
    GameStage& stage = *self.game.Stage;
    const std::string intro = Cat(self._id, "CompleteMaxIntro");
    if (stage.MovieExists(intro) && stage.MovieIsDone(intro)) self.SetState("CompleteMaxLoop");
}

void StartMaxLoop(CollectionMeter& self, std::string_view) {
    self.game.Stage->RewindMovie(Cat(self._id, "CompleteMaxLoop"));
}

void RenderMaxLoop(CollectionMeter& self) {
    // The false means that this draw does not rewind the movie when it ends.
    DrawMeterAsset(self.game, Cat(self._id, "CompleteMaxLoop"), self._x, self._y, self._z, 1, false);
    DrawElementsWhenComplete(self);
}

void Position(Game& game) {
    // The meter's id doubles as its scene tag.
    PlaceFromScenes(game, BonusSpellingMeterOf(game), BonusSpellingMeterOf(game)._id);
}

void Load(Game& game) {
    Collection& collection = CollectionOf(game);
    game.Ext<FreeGamesCollection>().FREE_GAMES_LIMIT = CollectionInt(game, "", "FREE_GAMES_LIMIT");
    // Must come before the meter is made below, since a meter copies the class's members at that
    // moment.
    collection.CollectionMeter->OnCollect = OnCollect;
    auto& states = collection.CollectionMeterStateFunctions;
    states["CompleteMaxIntro"] = {.Render = RenderMaxIntro, .Update = UpdateMaxIntro, .OnStateStart = StartMaxIntro};
    states["CompleteMaxLoop"] = {.Render = RenderMaxLoop, .OnStateStart = StartMaxLoop};

    const std::string id = CollectionString(game, "", "METER_ID");
    // The id is read first because it is also the settings tag that holds the number of elements.
    collection.BonusSpellingMeter = MakeCollectionMeter(game, id, CollectionInt(game, id, "NUM_ELEMENTS"));
    // This places the meter at once, so the meter must already exist.
    InstallPositionCollection(game, Position);
}

const Module module{"CollectionImplementations/CollectToFreeGames/Meter", Load};

}  // namespace
}  // namespace rw
