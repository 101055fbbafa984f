// The collect to multiplier's meter, CollectionMeterObject: every collection symbol on the reels fills it in turn; a full
// meter empties through its elements' outro and raises the multiplier level, whose banner and value it draws.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "core/Text.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

// Builds the multiplier meter, fits its hooks onto the framework's meter and draws the multiplier
// banner. Collecting takes symbols from the visible cells and records them in collectedSegments,
// and OnCollect counts each one. EmptyMeter sends the elements through the added Outro state,
// which returns them to Inactive once the movie has played. Render reads the level, multiplier and
// count from the MultiplierMeter extension, which Reset returns to its starting values. Load has
// to run before the meter is looked up through MultiplierMeterOf, which fails while none is set.
std::string GetRenderID(Game&, int, CollectionMeter& meter) {
    return Cat(meter._id, "Element");
}

// Draws the lit sprite first and then the outro movie on the same layer. The sprite takes the
// static offsets and scales, the movie the animation ones, so the two can be aligned separately.
void RenderOutro(CollectionElement& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const CollectedSymbolScales scales = GetCollectedSymbolScales(game);
    const host::Point still = GetStaticOffsets(game), moving = GetAnimOffsets(game);
    stage.DrawSprite(Cat(self._renderID, "Active"), self._x + still.x, self._y + still.y, self._z, std::nullopt, nullptr, scales.xScale,
                     scales.yScale);
    stage.DrawMovie(Cat(self._renderID, "Outro"), self._x + moving.x, self._y + moving.y, self._z, scales.xAnimScale, scales.yAnimScale);
}

// Rewinding lets the outro play from its start each time the meter empties, not only the first
// time. The movie is optional, hence the check.
void StartOutro(CollectionElement& self, std::string_view) {
    GameStage& stage = *self.game.Stage;
    const std::string outro = Cat(self._renderID, "Outro");
    if (stage.MovieExists(outro)) stage.RewindMovie(outro);
}

// A missing outro ends at once, so that the collection state never waits on it.
void UpdateOutro(CollectionElement& self) {
    if (ElementMoviePlayed(self, Cat(self._renderID, "Outro"))) self.SetState("Inactive");
}

// The element keeps its collected mark while the outro plays and loses it only as the state ends.
void EndOutro(CollectionElement& self, std::string_view) {
    self._collected = false;
}

MultiplierMeter& Fields(CollectionMeter& meter) {
    return meter.Ext<MultiplierMeter>();
}

// The framework's reset runs first, then the added members. With MAX_MULT_LEVEL above 1, Render
// then draws neither the count banner nor a multiplier until something is collected or the level
// rises.
void Reset(Previous<&CollectionMeter::Reset> previous, CollectionMeter& self) {
    previous(self);
    MultiplierMeter& fields = Fields(self);
    fields._currentMultiplierLevel = 1;
    fields._currentMultiplier = 1;
    fields._numCollectedSymbols = 0;
    fields.cappedAnnounced = false;
    GameStage& stage = *self.game.Stage;
    // Render shows each of these movies only until it is done, so without the rewind a later climb
    // would go straight to the still sprites.
    stage.RewindMovie("MultiplierMeterIntro");
    stage.RewindMovie("MultiplierMeterCapped");
}

void EmptyMeter(CollectionMeter& self) {
    // Elements are numbered from 1, hence the inclusive bound.
    for (int index = 1; index <= self._elements.size(); ++index) self.SetElementState(index, std::string("Outro"));
    self._completed = false;
    // Filling restarts at the first element at once, without waiting for the outros to end. The
    // count of collected symbols is left alone.
    self._currentElementIndex = 1;
    self.SetState("Loop");
    self.game.Stage->PlaySound("ReelChange");
}

void ResetCollectedSegments(CollectionMeter& self) {
    ClearCollectedCells(self.game, Fields(self).collectedSegments);
}

// From every visible cell, not only those of awards; a cell beyond the meter stays for the emptied meter to take.
void CollectSymbols(CollectionMeter& self, std::optional<bool> firstTime) {
    Game& game = self.game;
    // An absent firstTime counts as false. Only a true one forgets the cells already taken, so a
    // repeat call in the same spin leaves them out and collects just what is left.
    if (firstTime.value_or(false)) Fields(self).ResetCollectedSegments();
    self._collected = CollectVisibleCells(game, self, Fields(self).collectedSegments);
    if (!self._collected) return;
    game.Stage->PlaySound("CollectMeterFlyIntro");
    game.Stage->PlaySound("U1");
}

// The count is of symbols, not of lit elements, and goes on across emptied meters: with five
// elements, seven collected symbols show as 7, not 2.
void OnCollect(Previous<&CollectionMeter::OnCollect> previous, CollectionMeter& self, int index) {
    previous(self, index);
    ++Fields(self)._numCollectedSymbols;
    self.game.Stage->PlaySoundOnce("ReelChange");
}

// The multiplier value beside the meter's sprite.
void DrawMultiplierText(Game& game, const MultiplierMeter& fields, bool capped) {
    const CollectionPlaces::Multiplier& place = ActiveSettings(game).Ext<CollectionPlaces>().bonusMultiplier;
    // The capped banner has its own position but shares the scale of the ordinary one.
    game.Stage->DrawString("CollectMeterMultiplierFont", Cat("X", NumberText(fields._currentMultiplier)), capped ? place.altX : place.x,
                           capped ? place.altY : place.y, game.LayerOr("multiplierFont", CollectionMeterLayer(game)), Align::Left,
                           std::nullopt, place.scaleX, place.scaleY);
}

void Render(Previous<&CollectionMeter::Render> previous, CollectionMeter& self) {
    previous(self);
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    MultiplierMeter& fields = Fields(self);
    const CollectionPlaces& places = ActiveSettings(game).Ext<CollectionPlaces>();
    const int meterLayer = CollectionMeterLayer(game);
    if (fields._numCollectedSymbols > 0) {
        const CollectionPlaces::Place& banner = places.collectionMeterPos;
        // The layer is the banner's own if the game names one, else that of "CollectionMeter",
        // else the meter's.
        stage.DrawSprite("CollectionMeter", banner.x, banner.y,
                         game.LayerOr("CollectionMeterBanner", game.LayerOr("CollectionMeter", meterLayer)), std::nullopt, nullptr,
                         banner.scaleX, banner.scaleY);
        const CollectionPlaces::Place& count = places.activatorsCollected;
        stage.DrawString("CollectMeterCollectedFont", Cat(fields._numCollectedSymbols), count.x, count.y,
                         game.LayerOr("activatorsCollected", meterLayer), Align::Center, std::nullopt, count.scaleX, count.scaleY);
    }
    const int level = fields._currentMultiplierLevel;
    // With MAX_MULT_LEVEL at 5, level 1 draws no multiplier, levels 2 to 4 draw the ordinary
    // banner and level 5 the capped one.
    if (level > 1 && level < fields.MAX_MULT_LEVEL) {
        const CollectionPlaces::Place& intro = places.multiplierIntroPos;
        const int layer = game.LayerOr("multiplierIntro", meterLayer);
        // Until the intro is done it stands alone: the return holds back the sprite, the value and
        // the flash. A missing movie goes straight to the sprite.
        if (stage.MovieExists("MultiplierMeterIntro") && !stage.MovieIsDone("MultiplierMeterIntro")) {
            stage.DrawMovie("MultiplierMeterIntro", intro.x, intro.y, layer, intro.scaleX, intro.scaleY);
            return;
        }
        stage.DrawSprite("MultiplierMeter", intro.x, intro.y, layer, std::nullopt, nullptr, intro.scaleX, intro.scaleY);
        DrawMultiplierText(game, fields, false);
        if (!fields.meterUpdate) return;
        const CollectionPlaces::Place& flash = places.multiplierFlashPos;
        // A false result is taken as the end of the flash. The flag is then cleared and the movie
        // rewound, ready for the next level-up.
        if (!stage.DrawMovie("MultiplierMeterUpdate", flash.x, flash.y, game.LayerOr("multiplierFlash", meterLayer), flash.scaleX,
                             flash.scaleY)) {
            fields.meterUpdate = false;
            stage.RewindMovie("MultiplierMeterUpdate");
        }
    } else if (level == fields.MAX_MULT_LEVEL) {
        const host::Point at = places.multiplierMaxPos;
        const int layer = game.LayerOr("multiplierMax", meterLayer);
        // Movie and sprite share one name: the movie plays once, then the sprite stays with the
        // value.
        if (stage.MovieExists("MultiplierMeterCapped") && !stage.MovieIsDone("MultiplierMeterCapped")) {
            stage.DrawMovie("MultiplierMeterCapped", at.x, at.y, layer, 1, 1);
            return;
        }
        stage.DrawSprite("MultiplierMeterCapped", at.x, at.y, layer, std::nullopt, nullptr, 1, 1);
        DrawMultiplierText(game, fields, true);
    }
}

void Position(Game& game) {
    CollectionMeter& meter = MultiplierMeterOf(game);
    PlaceFromTable(game, meter, CollectionTable(game).At(meter._id));
}

void Load(Game& game) {
    Collection& collection = CollectionOf(game);
    // The index is ignored, so all elements share one set of assets: a meter id of "M" gives
    // "MElementActive" and "MElementOutro".
    collection.GetRenderID = GetRenderID;
    collection.CollectionElementStateFunctions["Outro"] = {
        .Render = RenderOutro, .Update = UpdateOutro, .OnStateStart = StartOutro, .OnStateEnd = EndOutro};

    // The meter's id is read first because it keys the settings read after it.
    const std::string id = CollectionString(game, "", "METER_ID");
    const Ref<CollectionMeter> meter = MakeCollectionMeter(game, id, CollectionInt(game, id, "NUM_ELEMENTS"));
    MultiplierMeter& fields = Fields(*meter);
    fields.MAX_MULT_LEVEL = CollectionInt(game, id, "MAX_MULT_LEVEL");
    fields.CUSTOM_STATE = CollectionBool(game, "", "CUSTOM_STATE");
    fields.EmptyMeter = EmptyMeter;
    fields.ResetCollectedSegments = ResetCollectedSegments;
    // Wrapped hooks still run the framework's body through previous; CollectSymbols is assigned,
    // so it replaces that body altogether.
    meter->Reset.Wrap(Reset);
    meter->CollectSymbols = CollectSymbols;
    meter->OnCollect.Wrap(OnCollect);
    meter->Render.Wrap(Render);
    // Position finds the meter through this member, so it is set before Position is installed.
    collection.CollectionMeterObject = meter;
    InstallPositionCollection(game, Position);
}

const Module module{"CollectionImplementations/CollectToMultiplier/Meter", Load};

}  // namespace
}  // namespace rw
