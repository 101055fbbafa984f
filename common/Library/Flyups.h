#pragma once

#include <optional>
#include <string>

#include "common/Library/Stage.h"
#include "core/Functor.h"
#include "core/Maybe.h"

namespace rw {

// An asset that flies: its name, and its size, whose centre travels.
struct FlyupAsset {
    std::string name;
    Point assetSize;
};

// `game.Flyup`: assets that fly in a straight line from one point to another, and may burst on arrival.
struct Flyup : Kind<Flyup> {
    using Kind::Kind;
    using Arrival = Body<Game, void()>;

    // Plays the sound named like the asset, rewinds its movie, and starts the flight. Depth defaults to the layer SymbolAnimation.
    HOOK(CreateNewFlyup, void(Point startLoc, Point endLoc, const FlyupAsset& asset, double flyTime, Surface& DrawObject,
                              std::optional<int> depth, const std::optional<FlyupAsset>& burstAsset, std::optional<Arrival> callback));
    // Draws and advances every fly-up; the state machine calls it once a frame.
    HOOK(UpdateAll, void());
    // The movie's size when the object has that movie, else the sprite's; 0, 0 without a name.
    HOOK(GetAssetSize, Point(std::string_view name, Surface& object));

    struct Record {
        Point startLoc, endLoc;
        FlyupAsset asset;
        Maybe<FlyupAsset> burstAsset;
        double flyTime = 0;
        Ref<Surface> DrawObject;
        int depth = 0;
        Arrival callback;
        double startTime = 0;
        bool playedBurstSound = false, rewoundBurstAsset = false;
    };
    // In order of creation.
    List<Record> flyups;
};

}  // namespace rw
