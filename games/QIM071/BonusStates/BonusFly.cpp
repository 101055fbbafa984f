// "Fly" and "Transform", between a bonus act's award parsing and its presentation. The fly sends the act's collection
// symbols to the meter, counting them, and stops at the symbol that completes a tier; the transform then changes the
// collection symbols and the meter to the next tier's look, and a further fly takes the symbols after that one.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "games/QIM071/QIM071.h"

namespace rw::QIM071 {
namespace {

// The change of tier plays the art made for the new tier, and none where there is none.
std::string TierName(const CollectionBonus& collection) {
    return Cat("U", collection.currentTier);
}

int BannersLayer(Game& game) {
    return game.Layer("Banners");
}

// Calls `visit(reel, segment)` for each collection cell whose number lies from `first` to `last`, in cell-number order.
template <class Visit>
void ForCollectionCells(Game& game, int first, int last, Visit visit) {
    const Grid<int>& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel)
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) {
            const int number = CellNumber(game, reel, segment);
            const int* const symbol = FindCell(visible, reel, segment);
            if (number >= first && number <= last && symbol && IsCollectionSymbol(game, *symbol)) visit(reel, segment, number);
        }
}

void DrawRestingReels(Game& game) {
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
}

// The presentation that the award parsing chose, prepared as the parsing would have prepared it.
Ref<State> LeaveForPresentation(State& self) {
    Game& game = self.game;
    const std::string next = CollectionOf(game).stateAfterFly;
    PrepareStateAfterFly(game, next);
    return self.DeriveNextState(next);
}

// Fly.

void StartFly(State& self, State*) {
    Game& game = self.game;
    CollectionBonus& collection = CollectionOf(game);
    const std::string tier = Cat("U", ShownTier(collection));
    GameStage& stage = *game.Stage;
    // The outer reels' flight movies are not rewound here: they run on from where the last fly left them.
    for (const int reel : {2, 3, 4}) stage.RewindMovie(Cat("FlyUp", reel));
    stage.RewindMovie("BannerGlow");
    SymbolSurface(game).RewindMovie(tier);
    collection.flyMovieStartTime = game.Now();
    stage.PlaySound(Cat("FlyUp", tier));
    stage.PlaySound(tier);
    // The fly ends at the symbol that completes the tier.
    const std::optional<int> boundary = TierBoundary(collection, collection.currentTier);
    bool complete = false;
    ForCollectionCells(game, collection.startLoc, collection.endLoc, [&](int, int, int number) {
        if (complete) return;
        ++collection.collected;
        if (collection.collected == boundary) {
            collection.endLoc = number;
            complete = true;
        }
    });
}

// How far each flight has gone, from 0 at its start to 1 at the meter; a flight of no length is there at once.
double FlightFraction(Game& game, const CollectionBonus& collection) {
    const double duration = LayoutScenes(game).GetSceneWidth("COLLECTION", "FLY_DURATION");
    if (duration <= 0) return 1;
    return (game.Now() - collection.flyMovieStartTime) / duration;
}

Ref<State> Fly(State& self) {
    Game& game = self.game;
    CollectionBonus& collection = CollectionOf(game);
    GameStage& stage = *game.Stage;
    Settings& settings = ActiveSettings(game);
    const CollectionFlight& flight = settings.Ext<CollectionFlight>();
    const std::string tier = Cat("U", ShownTier(collection));
    const double f = FlightFraction(game, collection);
    DrawRestingReels(game);
    bool flying = false, animating = false;
    ForCollectionCells(game, collection.startLoc, collection.endLoc, [&](int reel, int segment, int) {
        if (f < 1) {
            const CellPoint& cell = settings.reel[reel][segment];
            const double startX = cell.x + flight.flyStartOffset.x, startY = cell.y + flight.flyStartOffset.y;
            const std::string movie = Cat("FlyUp", reel);
            flying = stage.DrawMovie(movie, startX + f * (flight.flyEndPos.x - startX), startY + f * (flight.flyEndPos.y - startY),
                                     BannersLayer(game) + 2, flight.scale, flight.scale, {}, nullptr, {});
            if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
        } else {
            collection.UpdateColletionWin();
            flying = !stage.MovieIsDone("BannerGlow") && stage.DrawMovie("BannerGlow", 0, 0, BannersLayer(game), 1, 1, {}, nullptr, {});
        }
        animating = game.Symbol->Animate(reel, segment, tier, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    });
    if ((flying || animating) && !game.Platform->Input->SpinPressed()) return self.DeriveNextState(self.Name);
    collection.UpdateColletionWin();
    stage.StopSound(Cat("FlyUp", tier));
    stage.StopSound(tier);
    if (collection.collected == TierBoundary(collection, collection.currentTier)) return self.DeriveNextState("Transform");
    return LeaveForPresentation(self);
}

// Transform.

void StartTransform(State& self, State*) {
    Game& game = self.game;
    CollectionBonus& collection = CollectionOf(game);
    ++collection.currentTier;
    const std::string tier = TierName(collection);
    SymbolSurface(game).RewindMovie(Cat("Transform", tier));
    const std::string meter = Cat("CollectionMeterTransform", tier);
    game.Stage->RewindMovie(meter);
    game.Stage->PlaySound(Cat("Transform", tier));
}

Ref<State> Transform(State& self) {
    Game& game = self.game;
    CollectionBonus& collection = CollectionOf(game);
    const std::string tier = TierName(collection);
    collection.bannerAnimating =
        game.Stage->DrawMovie(Cat("CollectionMeterTransform", tier), 0, 0, BannersLayer(game) + 1, 1, 1, {}, nullptr, {});
    DrawRestingReels(game);
    // Every collection cell of the window changes, not only the fly's.
    const std::string movie = Cat("Transform", tier);
    bool transforming = false;
    if (SymbolSurface(game).MovieExists(movie))
        ForCollectionCells(game, 1, LastCellNumber(game), [&](int reel, int segment, int) {
            transforming = game.BonusStates.animate->DrawSymbolMovieAtPosition(reel, segment, movie, std::nullopt);
        });
    if (collection.bannerAnimating || transforming) return self.DeriveNextState(self.Name);
    bool remaining = false;
    ForCollectionCells(game, collection.endLoc + 1, LastCellNumber(game), [&](int, int, int) { remaining = true; });
    if (!remaining) return LeaveForPresentation(self);
    collection.startLoc = collection.endLoc + 1;
    collection.endLoc = LastCellNumber(game);
    return self.DeriveNextState("Fly");
}

void Load(Game& game) {
    const Ref<State> fly = game.Make<State>("Fly");
    fly->exec = Fly;
    fly->OnStateStart = StartFly;
    game.BonusStates["Fly"] = fly;
    const Ref<State> transform = game.Make<State>("Transform");
    transform->exec = Transform;
    transform->OnStateStart = StartTransform;
    game.BonusStates["Transform"] = transform;
}

const Module module{"BonusStates/BonusFly", Load};

}  // namespace
}  // namespace rw::QIM071
