/*
 * Gives the pick's states and screens one way to reach its settings and records, and holds the
 * drawing and texts they share. The records are extensions of the game, its bonus stage and its
 * settings, handed out by reference, so a change made through one accessor is seen by later
 * readers. The collection display keeps no state of its own: on each call it decides from the
 * records and the movies' progress what to draw or rewind.
 */
#include "families/QIM125/QIM125.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/PrizeBet.h"

namespace rw::QIM125 {

PickSettings& PickSettingsOf(Game& game) {
    return ActiveSettings(game).Ext<PickSettings>();
}

CollectToPickStage& CollectToPickOf(Game& game) {
    return game.BonusUtility->Ext<CollectToPickStage>();
}

PickRecord& PickOf(Game& game) {
    std::optional<PickRecord>& pick = game.Ext<PickGlobals>().Pick;
    // Code that may run before a pick has to test PickGlobals itself, as the math screen does.
    if (!pick) Fail("there is no pick record: no pick has started");
    return *pick;
}

PickLoop& PickLoopOf(Game& game) {
    return *game.BonusStates.Slot<PickLoop>("pickLoop");
}

CollectToPickTexts& CollectToPickTextsOf(Game& game) {
    return game.Ext<CollectToPickTexts>();
}

Money PickBet(Game& game) {
    return PrizeBetOf(*game.MainUtility).GetBetNew();
}

// Any type other than "Multiplier" is priced as credits: a value of 2 at a bet of 50 gives the
// short text of 100, while a multiplier of 3 gives "x3" or "3" and ignores the bet.
std::string FaceText(Game& game, const PickChoice::Data& data, bool multiplierSign) {
    if (data.szType == "Multiplier") {
        const std::string value = fmt::format("{}", data.fValue);
        return multiplierSign ? Cat("x", value) : value;
    }
    return game.SHORTNUM_FORMAT(Money::FromNumber(data.fValue) * PickBet(game));
}

void DrawPicksRemaining(Game& game, int layer) {
    const Point at = PickSettingsOf(game).PBPicksRemaining;
    game.Stage->DrawString("PBPicksRemaining", Cat(PickOf(game).numPicksRemaining), at.x, at.y, layer, Align::Center, {}, {}, {}, {});
}

// The pointer leads into the act's own award list, so it must not outlive that list.
const host::Award* FirstAwardWithoutCells(const host::Act& act) {
    for (const host::Award& award : act.awards)
        if (award.involved.empty()) return &award;
    return nullptr;
}

namespace {

void DrawLooping(GameStage& stage, const std::string& movie, double x, double y, int layer, double scaleX, double scaleY) {
    stage.DrawMovie(movie, x, y, layer, scaleX, scaleY, {});
    // Rewinding after the draw lets the finished movie start again at the next call.
    if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
}

}  // namespace

void DrawCollectionDisplay(Game& game, int bannerLayer, int slotLayer) {
    GameStage& stage = *game.Stage;
    const PickSettings::Collection& places = PickSettingsOf(game).collection;
    const CollectToPickStage& records = CollectToPickOf(game);
    if (records.allCollected) {
        if (stage.MovieIsDone("CollectAllIntro"))
            return DrawLooping(stage, "CollectAllLoop", places.banner.x, places.banner.y, bannerLayer, 1, 1);
        stage.DrawMovie("CollectAllIntro", places.banner.x, places.banner.y, bannerLayer, 1, 1, {});
        // This runs on each call during the intro; without the test the sound would be started
        // over every time.
        if (!stage.IsSoundPlaying("FeatureAwarded")) stage.PlaySound("FeatureAwarded", std::nullopt);
        return;
    }
    // Slots count from 1 and stop at the shorter list: five states with three positions draw slots
    // 1 to 3 at most.
    for (int slot = 1; slot <= records.collectionStates.size() && slot <= places.collectedPosition.size(); ++slot) {
        if (records.collectionStates[slot] != "collected") continue;
        const Point at = places.collectedPosition[slot];
        DrawLooping(stage, Cat("U", slot, "Collected"), at.x + places.collectedOffset.x, at.y + places.collectedOffset.y, slotLayer,
                    places.collectedScale.x, places.collectedScale.y);
    }
}

std::string MoneyText(Game& game, const Money& value) {
    if (TournamentEnabled(game)) return HostMoneyText(game, value, "");
    return game.MONETARY_FORMAT(value, false);
}

}  // namespace rw::QIM125
