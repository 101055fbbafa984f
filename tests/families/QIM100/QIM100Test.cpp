#include "common/HostComponents.h"
#include "common/Library/Settings.h"
#include "host/Host.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

// The layers that the stage's win movies were drawn on.
std::set<std::string> WinMovieLayers(const Play& play, std::string_view stage) {
    std::set<std::string> layers;
    for (const std::string& line : play.Lines({Cat(stage, ".movie"), "WinCycle\""})) {
        std::istringstream words(line);
        std::string frame, time, kind, what, name, x, y, layer;
        words >> frame >> time >> kind >> what >> name >> x >> y >> layer;
        layers.insert(layer);
    }
    return layers;
}

// The free games' win cycle animates every winner: the award shown on the win-cycle layer, the rest on the locked-wild layer
// beneath. The main stage's keeps the common layers.
TEST(QIM100, TheShownAwardAnimatesOverTheLockedWilds) {
    Play play(PackConfig("family-QIM100"));
    play.Start("mixed-awards");
    ASSERT_TRUE(play.Until("Bonus:winCycle", 20000));
    for (int frame = 0; frame < 600; ++frame) play.session.Step();
    const std::set<std::string> layers = WinMovieLayers(play, "Bonus");
    EXPECT_TRUE(layers.contains("-4")) << "SymbolAnimation_WinCycle";
    EXPECT_TRUE(layers.contains("-6")) << "LockedWild";
    // Frame by frame, the shown award's symbol is on the win-cycle layer and the other awards' on the locked-wild one; as the
    // cycle moves on, the layers swap.
    Play cycling(PackConfig("family-QIM100"));
    cycling.Start("mixed-awards");
    ASSERT_TRUE(cycling.Until("Bonus:winCycle", 20000));
    Game& game = cycling.game();
    std::set<std::string> shownSymbols;
    for (int frame = 0; frame < 600 && shownSymbols.size() < 2 && cycling.session.StateName() == "Bonus:winCycle"; frame += 10) {
        for (int step = 0; step < 10; ++step) cycling.session.Step();
        cycling.trace.clear();
        cycling.session.Step();
        const Award* const award = game.CurrentAward();
        ASSERT_TRUE(award && award->type);
        const std::string shown = game.Stage->GetSymbolName(*award->type);
        shownSymbols.insert(shown);
        for (const std::string& line : cycling.Lines({"Bonus.movie", "WinCycle\""})) {
            const bool ofShown = line.find(Cat("\"", shown, "WinCycle\"")) != std::string::npos;
            EXPECT_THAT(line, testing::HasSubstr(ofShown ? " -4 " : " -6 ")) << shown;
        }
    }
    EXPECT_EQ(shownSymbols.size(), 2u) << "two awards shown in turn";

    Play main(PackConfig("family-QIM100"));
    main.Start("big-win");
    ASSERT_TRUE(main.Until("Main:winCycle", 5000));
    for (int frame = 0; frame < 300; ++frame) main.session.Step();
    EXPECT_FALSE(WinMovieLayers(main, "Main").contains("-6"));
}

// Off the phone the free games loop the bezel movie over the common bezel; the phone and the main stage keep the common one.
TEST(QIM100, TheBezelMovieLoopsInTheFreeGamesOffThePhone) {
    for (const auto& [platform, bonusDraws] : {std::pair{"TABLET/VRX", 2u}, {"SMARTPHONE/VRX", 1u}}) {
        Play play(PackConfig("family-QIM100"), platform);
        play.Start("bonus");
        ASSERT_TRUE(play.Until("Bonus:idle", 20000));
        play.trace.clear();
        play.session.Step();
        EXPECT_EQ(play.Lines({"Bonus.movie \"Bezel\""}).size(), bonusDraws) << platform;
    }
}

TEST(QIM100, TheHostsWildComponentIsRegisteredAndTheBezelSizeIsTheMainBezels) {
    Play play(PackConfig("family-QIM100", "[layout.MAIN_BEZEL]\nWIDTH = \"2048\"\nHEIGHT = \"1536\"\n"));
    EXPECT_TRUE(play.session.host.Registered("SorrelindWildPC"));
    const Settings& settings = *play.game().Settings2;
    for (const std::string_view stage : {"Main", "Bonus"}) EXPECT_EQ(settings.scale->stages.at(std::string(stage)), (Point{2, 2})) << stage;
}

// An earlier layer's entry point for the host's components, which the family's replaces.
void EarlierEntryPoint(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("EarlierPC");
}
void EarlierComponents(Game& game) {
    game.Ext<HostComponents>().MakeComponents = EarlierEntryPoint;
}
const Module earlierComponents{"tests/earlier-components", "MakeComponents", EarlierComponents};

TEST(QIM100, TheFamilysEntryPointReplacesAnEarlierLayersAndRegistersItsOneComponent) {
    LayerGame layered;
    Game& game = layered.Boot({{"tests/earlier-components"}, {"families/QIM100"}});
    game.Ext<HostComponents>().MakeComponents();
    EXPECT_THAT(layered.testHost.log.Starting("AddPresentationComponent"),
                testing::ElementsAre("AddPresentationComponent SorrelindWildPC"));
}

}  // namespace
}  // namespace rw::test
