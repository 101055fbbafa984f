#pragma once

#include <string>
#include <vector>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Results.h"
#include "tests/archive/ArchiveGame.h"

namespace rw::test {

// The layers that the phone's drawing reads, each at its own depth.
inline void SetDrawingLayers(Game& game) {
    for (const auto& [layer, depth] : {std::pair{"UIBase", 60},
                                       {"XPMeter", 200},
                                       {"BetWidgetDim", 210},
                                       {"RollupPop", 230},
                                       {"TransitionFromBonus", 240},
                                       {"SystemText", 250},
                                       {"Background", 10},
                                       {"Bezel", 20}})
        game.LYT.Set(Cat("LAYERS.", layer), depth);
}

// The older base with the mobile platform's meta-game and drawing loaded on a phone (or the platform given), in or out of a
// tournament, on a 5x3 window of 100-pixel cells from (100, 100), with the layers the drawing reads.
struct ArchivedMobile {
    explicit ArchivedMobile(std::string_view platform = "SMARTPHONE", bool tournament = false)
        : testHost(OnHost(archive.testHost, platform, tournament)) {}
    static TestHost& OnHost(TestHost& host, std::string_view platform, bool tournament) {
        host.platform = std::string(platform);
        host.tournament = tournament;
        return host;
    }
    ArchiveGame archive;
    TestHost& testHost;
    Game& game = Boot();
    StageUtility& main = *game.MainUtility;
    PlatformUI& ui = *game.Platform->UI;
    MobileUI& mobile = ui.Ext<MobileUI>();
    MetaGame& meta = *game.MetaGame;

    Game& Boot() {
        Game& booted = archive.Boot();
        // The input module, which the platform root loads first, makes the autoplay record.
        if (!booted.Autoplay) booted.Autoplay = booted.Make<Autoplay>();
        booted.Load({"Platform/Mobile/Metagame", "Platform/Mobile/UIRender"});
        SetDrawingLayers(booted);
        Settings& settings = *booted.Settings2;
        settings.symbolWidth = settings.symbolHeight = 100;
        settings.reel.clear();
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment)
                settings.reel.Grow(reel).Grow(segment) = {.x = 100.0 * reel, .y = 100.0 * segment};
        archive.testHost.log.clear();
        archive.testHost.printed.clear();
        return booted;
    }

    // One act of the main stage, current, with stops 1 to 5.
    host::Act& Act(Money win = 0) { return MainAct(game, win); }
    // A roll-up of this amount is counting.
    void RollingUp(const Money& amount) {
        game.RollupPlayer->index = 1;
        game.RollupPlayer->targetValue = amount;
    }
    std::vector<std::string> Drawn(std::string_view prefix) const { return testHost.log.Starting(prefix); }
};

}  // namespace rw::test
