#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <set>
#include <sstream>

#include "common/DebugOverlay.h"
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"
#include "core/Numbers.h"
#include "devhost/Config.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Fortune.h"
#include "devhost/Pack.h"
#include "devhost/Png.h"
#include "devhost/Run.h"
#include "devhost/Screen.h"
#include "devhost/Session.h"
#include "devhost/Window.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"
#include "host/Entry.h"
#include "host/WaysAward.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::dev {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// A folder of configurations: the real standard one, and whatever a test writes beside it.
struct Configs {
    Configs() {
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& entry : fs::directory_iterator(fs::path(REELWRIGHT_SOURCE_DIR) / "configs"))
            fs::copy_file(entry.path(), folder / entry.path().filename());
    }
    ~Configs() { fs::remove_all(folder); }
    void Write(const std::string& id, const std::string& text) const { std::ofstream(folder / (id + ".toml")) << text; }
    Config Load(const std::string& id) const { return LoadConfig(id, folder); }
    // A configuration played by the test layer, with these lines after its own.
    Config Game(const std::string& extra = {}, const std::string& parent = "standard") const {
        Write("devtest", fmt::format("extends = \"{}\"\nlayers = [\"common\", \"games/DEVTEST\"]\n{}", parent, extra));
        return Load("devtest");
    }
    // Tests run side by side in processes of their own, so the folder is the process's.
    fs::path folder = fs::temp_directory_path() / fmt::format("reelwright-configs-{}", ::getpid());
};

std::string Names(const Maths& maths, const Picture& picture) {
    std::string text;
    for (const auto& reel : picture) {
        for (const int symbol : reel) text += maths.symbols[symbol] + " ";
        text += "| ";
    }
    return text;
}

TEST(Evaluator, TheGaffesPayWhatTheirPicturesShow) {
    const Configs configs;
    const Config config = configs.Load("standard");
    const Maths& maths = config.maths;
    struct Case {
        std::string gaffe;
        Money win;
        std::optional<std::string> next;
        int awards;
    };
    // At the lowest bet of 100 over 10 lines, a line bet of 10.
    for (const Case& c : {Case{"no-win", 0, {}, 0}, Case{"small-win", 0, {}, 0}, Case{"big-win", 0, {}, 1}, Case{"anticipation", 0, {}, 0},
                          Case{"bonus", 200, "Bonus", 1}}) {
        SCOPED_TRACE(c.gaffe);
        const Gaffe& gaffe = *config.FindGaffe(c.gaffe);
        const host::Act act = Evaluate(maths, "Main", gaffe.stops, 100, 10);
        EXPECT_EQ(act.nextStageKey, c.next);
        Money sum;
        for (const host::Award& award : act.awards) sum += award.win;
        EXPECT_EQ(sum, act.win);
        if (c.gaffe == "small-win") {
            EXPECT_GT(act.win, 0) << Names(maths, PictureOf(maths.Stage("Main"), gaffe.stops));
            EXPECT_LT(act.win, 1000);
        } else if (c.gaffe == "big-win") {
            // Five M1 on every line: 800 line bets on each of ten lines, as one award.
            EXPECT_EQ(act.win, 10 * 800 * 10);
            EXPECT_EQ(act.awards.size(), c.awards);
            EXPECT_EQ(act.awards[1].paylines.size(), 10);
            EXPECT_EQ(act.awards[1].involved.size(), 15);
        } else {
            EXPECT_EQ(act.win, c.win);
            EXPECT_EQ(act.awards.size(), c.awards);
        }
    }
}

TEST(Evaluator, WildsStandInOnLinesAndWaysMultiply) {
    Maths maths;
    maths.symbols = {"WW", "A", "B", "S"};
    maths.attributes = {{0, "Wild"}, {3, "Bonus"}};
    maths.pays = {{0, {0, 0, 100}}, {1, {0, 0, 10}}, {2, {0, 0, 5}}};
    maths.scatter = 3;
    maths.scatterPays = {0, 0, 3};
    maths.freeSpins = {0, 0, 8};
    StageMaths lines{.strips = {{1, 2}, {0, 2}, {1, 3}}, .rows = 1, .paylines = {{1, 1, 1}}, .betUnits = 1};
    maths.stages["Main"] = lines;
    // A, wild, A: three A; wild, wild, ... is not a run of wilds first here.
    host::Act act = Evaluate(maths, "Main", {0, 0, 0}, 10, 1);
    EXPECT_EQ(act.win, 100);
    EXPECT_EQ(act.awards[1].type, 1);
    EXPECT_EQ(act.awards[1].ofAKindCount, 3);
    // B, B, S: the scatter ends the run, and one scatter pays nothing.
    act = Evaluate(maths, "Main", {1, 1, 1}, 10, 1);
    EXPECT_EQ(act.win, 0);
    EXPECT_TRUE(act.awards.empty());

    // Ways: two rows, A twice on reel 1, wild and A on reel 2, A once on reel 3: 2 x 2 x 1 ways.
    StageMaths ways{.strips = {{1, 1}, {0, 1}, {1, 2}}, .rows = 2, .ways = true, .betUnits = 5};
    maths.stages["Main"] = ways;
    act = Evaluate(maths, "Main", {0, 0, 0}, 50, 0);
    ASSERT_TRUE(act.ways);
    EXPECT_EQ(act.ways->at(1), 4);
    EXPECT_EQ(act.win, 10 * 10 * 4);
    EXPECT_EQ(act.awards[1].outcomeType, "Ways");
    EXPECT_TRUE(act.awards[1].paylines.empty());
    EXPECT_TRUE(act.awards[1].paylineList) << "a ways award's payline list is present and empty";
    ASSERT_TRUE(act.awards[1].FindExt<host::WaysSpan>());
    EXPECT_EQ(act.awards[1].FindExt<host::WaysSpan>()->reelCount, 3) << "a ways award says how many reels it spans";

    // Three scatters: a scatter award that pays the whole bet three times and leads into the bonus.
    maths.stages["Main"] = StageMaths{.strips = {{3}, {3}, {3}}, .rows = 1, .paylines = {{1, 1, 1}}, .betUnits = 1};
    act = Evaluate(maths, "Main", {0, 0, 0}, 10, 1);
    EXPECT_EQ(act.win, 30);
    EXPECT_EQ(act.nextStageKey, "Bonus");
    EXPECT_EQ(act.nextStageSpins, 8);
    EXPECT_EQ(act.awards[1].outcomeType, "ScatterRecord");
    EXPECT_FALSE(act.awards[1].paylineList) << "a scatter record comes without a payline list";
}

TEST(Configs, AnExtensionStatesOnlyItsDifferences) {
    const Configs configs;
    configs.Write("cheap", R"(extends = "standard"
[wallet]
bet_level = 4
[gaffes.no-win]
stops = [6, 6, 6, 6, 7]
[gaffes]
retrigger = false
[layout.SYMBOL]
WIDTH = 200
)");
    const Config config = configs.Load("cheap");
    EXPECT_EQ(config.id, "cheap");
    EXPECT_EQ(config.wallet.betLevel, 4);
    EXPECT_EQ(config.wallet.betLevels.size(), 5u);
    EXPECT_EQ(config.FindGaffe("no-win")->stops.back(), 7);
    EXPECT_EQ(config.FindGaffe("retrigger"), nullptr);
    EXPECT_NE(config.FindGaffe("bonus"), nullptr);
    EXPECT_EQ(config.layout.Text("SYMBOL.WIDTH"), "200");
    EXPECT_EQ(config.layout.Text("SYMBOL.HEIGHT"), "224");
    EXPECT_EQ(config.layout.Text("SPINNER.ANTICIPATION.SYMBOL.SYMBOL_BY_REEL"), "11111");
    EXPECT_EQ(config.maths.Stage("Bonus").strips, config.maths.Stage("Main").strips);
}

// The maximum-bet feature opens as the bet leaves it, before any layer switches it: on at level 1, off at a lower level,
// whether or not the maths pay ways with it.
TEST(Configs, TheMaximumBetFeatureOpensWithTheBetLevel) {
    const Configs configs;
    for (const char* id : {"family-QIM075", "family-QIM075-independent", "standard"}) {
        Config config = configs.Load(id);
        EXPECT_TRUE(DevHost(config, "PROTOTYPE/VRX", 1).IsFeatureEnabled()) << id;
        config.wallet.betLevel = 2;
        EXPECT_FALSE(DevHost(config, "PROTOTYPE/VRX", 1).IsFeatureEnabled()) << id;
    }
}

// Two parents on one grandparent share it: the second parent's copy of the grandparent does not undo the first's changes.
TEST(Configs, SeveralParentsMergeInTheirOrderOverTheAncestorTheyShare) {
    const Configs configs;
    configs.Write("wide", "extends = \"standard\"\n[layout.SYMBOL]\nWIDTH = 200\n[wallet]\nbet_level = 2\n");
    configs.Write("rich", "extends = \"standard\"\n[wallet]\nbet_level = 4\n");
    configs.Write("both", "extends = [\"wide\", \"rich\"]\n[layout.SYMBOL]\nHEIGHT = 100\n");
    const Config config = configs.Load("both");
    EXPECT_EQ(config.layout.Text("SYMBOL.WIDTH"), "200");
    EXPECT_EQ(config.layout.Text("SYMBOL.HEIGHT"), "100");
    EXPECT_EQ(config.wallet.betLevel, 4);
    EXPECT_NE(config.FindGaffe("bonus"), nullptr);

    configs.Write("loop", "extends = [\"standard\", \"loop2\"]\n");
    configs.Write("loop2", "extends = \"loop\"\n");
    EXPECT_THROW(configs.Load("loop"), ConfigError);
}

TEST(Configs, BadInputNamesTheFileAndTheKey) {
    const Configs configs;
    struct Case {
        std::string text, message;
    };
    for (const Case& c : {
             Case{"extends = \"standard\"\n[wallet\n", "line 2"},
             Case{"extends = \"nowhere\"\n", "extends: there is no configuration \"nowhere\""},
             Case{"extends = [\"standard\", 3]\n", "extends: must be the id of another configuration, or a list of them"},
             Case{"extends = \"standard\"\ncolour = 1\n", "colour: is not a key"},
             Case{"extends = \"standard\"\nplatforms = [\"PROTOTYPE/NOBODY\"]\n",
                  "platforms[0]: is no platform: \"PROTOTYPE/NOBODY\"; the platforms are CANVAS, PROTOTYPE/DURNA, "},
             Case{"extends = \"standard\"\nplatforms = [\"PROTOTYPE/VRZ\"]\n",
                  "is no platform: \"PROTOTYPE/VRZ\": did you mean \"PROTOTYPE/VRX\"? the platforms are CANVAS, "},
             Case{"extends = \"standard\"\nlayers = [\"common\", \"famlies/QIM052\"]\n",
                  "layers: there is no layer \"famlies/QIM052\": did you mean \"families/QIM052\"?"},
             Case{"extends = \"standard\"\n[gaffes.odd]\nstops = [1, 2]\n", "gaffes.odd.stops: needs a stop for every reel"},
             Case{"extends = \"standard\"\n[gaffes.odd]\nstops = [1, 2, 3, 4, 99]\n", "stop 99 of reel 5 is off its strip"},
             Case{"extends = \"standard\"\n[wallet]\nbet_levels = [105]\nbet_level = 1\n", "does not divide into the 10 units"},
             Case{"extends = \"standard\"\n[maths.pays]\nQQ = [1]\n", "maths.pays.QQ: names no symbol"},
             Case{"extends = \"standard\"\n[gaffes.lie.result]\nwin = 5\n[[gaffes.lie.result.acts]]\nwin = 5\nstops = [0, 0, 0, 0, 0]\n",
                  "gaffes.lie.result.acts[0].win: is 5 but its awards pay 0"},
             Case{"extends = \"standard\"\nbonus = false\n", "the game has no bonus"},
             Case{"extends = \"standard\"\n[wallet]\nopening_bet = 700\n", "wallet.opening_bet: is one of bet_levels"},
             Case{"extends = \"standard\"\n[wallet.elsewhere]\nxp = 5\n", "wallet.elsewhere.every: is required"},
             Case{"extends = \"standard\"\n[wallet]\nstore = 0\n", "wallet.store: a purchase adds more than 0 cents"},
             Case{"extends = \"standard\"\n[wallet]\ncurrency = \"JPY\"\n", "wallet.currency: \"JPY\" is none of"},
             Case{"extends = \"standard\"\nbridge_lacks = [\"OnBigBonusWinPopup\"]\n", "bridge_lacks: leaves events out of a bridge"},
             Case{"extends = \"standard\"\npresses = [\"S\", \"F13\"]\n", "presses[1]: \"F13\" is neither a key"},
             Case{"extends = \"standard\"\npresses = [\"NOWHERE_BUTTON\"]\n", "nor a button of the layout with a WIDTH and HEIGHT"},
             Case{"extends = \"standard\"\npresses = [\"SPIN+0\"]\n", "presses[0]: \"SPIN+0\" holds its button for no number of seconds"},
             Case{"extends = \"standard\"\ndebug_overlay = \"on\"\n", "debug_overlay: is \"dormant\" or \"running\""},
             // A key that no table of a configuration has is caught in the table that holds it, with what it most likely meant.
             Case{"extends = \"standard\"\n[wallet]\ncredit = 5\n",
                  "wallet.credit: is not a key of [wallet]: did you mean \"credits\"? its keys are credits, bet_levels, "},
             Case{"extends = \"standard\"\n[maths.Bonus]\nspin_caps = 3\n",
                  "maths.Bonus.spin_caps: is not a key of [maths.Bonus]: did you mean \"spin_cap\"?"},
             Case{"extends = \"standard\"\n[gaffes.lie.result]\nwin = 0\n[[gaffes.lie.result.acts]]\nwin = 0\nstops = [0, 0, 0, 0, 0]\n"
                  "nextStage = \"Bonus\"\n",
                  "gaffes.lie.result.acts[0].nextStage: is not a key of [gaffes.lie.result.acts[0]]: did you mean \"nextStageKey\"?"},
         }) {
        SCOPED_TRACE(c.text);
        configs.Write("bad", c.text);
        try {
            configs.Load("bad");
            ADD_FAILURE() << "no error";
        } catch (const ConfigError& error) {
            EXPECT_THAT(error.what(), HasSubstr("bad.toml"));
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
    EXPECT_THROW(configs.Load("absent"), ConfigError);
    EXPECT_THAT(ConfigIds(configs.folder), testing::Contains("standard"));
}

// A game on the older base lists no pack: the host's makers of the mechanisms its reels have built in come by a stage's
// maths flags or by name; the current base takes only the packs it lists.
TEST(Configs, TheOlderBaseGetsTheMakersOfItsBuiltInMechanisms) {
    const Configs configs;
    const auto layers = [](const Config& config) {
        std::vector<std::string_view> names;
        for (const PackMaker* maker : PackMakersOf(config))
            if (maker->component.empty()) names.push_back(maker->layer);
        return names;
    };
    configs.Write("older",
                  "extends = \"archive\"\nmakers = [\"SUPERSYMBOLS\"]\n"
                  "[maths.Bonus]\nflags = \"Tumbling\"\n");
    EXPECT_THAT(layers(configs.Load("older")), testing::UnorderedElementsAre("features/TUMBLING", "features/SUPERSYMBOLS"));
    configs.Write("current", "extends = \"standard\"\n[maths.Bonus]\nflags = \"Tumbling\"\n");
    EXPECT_THAT(layers(configs.Load("current")), testing::IsEmpty());
    configs.Write("slip", "extends = \"archive\"\nmakers = [\"SUPERSYMBOL\"]\n");
    const Config slip = configs.Load("slip");
    try {
        PackMakersOf(slip);
        ADD_FAILURE() << "no error";
    } catch (const ConfigError& error) {
        EXPECT_THAT(error.what(), HasSubstr("makers[0]: the host has no maker for the pack \"SUPERSYMBOL\""));
    }
}

// What was asked for and is not there is told with what is: the configurations, the gaffes, the platforms.
TEST(Configs, AnUnknownNameListsTheKnownOnes) {
    const Configs configs;
    const Config standard = configs.Load("standard");
    const auto message = [](const auto& attempt) {
        try {
            attempt();
        } catch (const ConfigError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_THAT(message([&] { configs.Load("standrad"); }), HasSubstr("there is no configuration \"standrad\" among the "));
    EXPECT_THAT(message([&] { configs.Load("standrad"); }), HasSubstr(": did you mean \"standard\"?"));
    EXPECT_THAT(message([] { rw::config::LoadConfig("standard", "/nowhere/configs"); }),
                HasSubstr("the folder of configurations \"/nowhere/configs\" does not exist"));
    EXPECT_THAT(message([&] { Session(standard, "PROTOTYPE/NOBODY", 1); }),
                HasSubstr("does not run on \"PROTOTYPE/NOBODY\"; it runs on PROTOTYPE/VRX, PROTOTYPE/DURNA"));
    EXPECT_THAT(message([&] { Session(standard, "PROTOTYPE/VRX", 1).host.ArmGaffe("big-wni"); }),
                HasSubstr("gaffes.big-wni: there is no such gaffe; its gaffes are anticipation, big-win, bonus, no-win"));
    // Bad options are blamed on the option, not on the configuration's file.
    EXPECT_THAT(message([&] { dev::Run(standard, {.spins = -3}); }),
                testing::AllOf(HasSubstr("--spins: is -3"), testing::Not(HasSubstr(".toml"))));
    EXPECT_THAT(message([&] { dev::Run(standard, {.at = "idle+1"}); }),
                HasSubstr("--at: names the frame of --screenshot, which is missing"));
    EXPECT_THAT(message([&] { dev::Run(standard, {.screenshot = "x.png", .at = "idle+soon"}); }), HasSubstr("--at: \"soon\""));
    EXPECT_THAT(message([&] { dev::Run(standard, {.fps = 0}); }),
                testing::AllOf(HasSubstr("--fps: is 0"), testing::Not(HasSubstr(".toml"))));
}

// A configuration says what it plays in its first comment, which `list` shows on one line.
TEST(Configs, TheFirstCommentDescribesTheConfiguration) {
    const Configs configs;
    configs.Write("described", "\n# Two reels short:\n#   the standard game\n\n# and not this.\nextends = \"standard\"  # nor this\n");
    EXPECT_EQ(configs.Load("described").description, "Two reels short: the standard game");
    configs.Write("silent", "extends = \"standard\"\n");
    EXPECT_EQ(configs.Load("silent").description, "");
    EXPECT_THAT(configs.Load("standard").description, testing::StartsWith("The standard game: five reels of three rows"));
    for (const std::string& id : ConfigIds(DefaultConfigFolder()))
        EXPECT_FALSE(LoadConfig(id, DefaultConfigFolder()).description.empty()) << id << " says nothing of what it plays";
}

// Every platform and publisher that the host offers is played by some configuration, so that the runs reach its code.
TEST(Configs, EveryPlatformIsListedBySomeConfiguration) {
    std::set<std::string, std::less<>> listed;
    for (const std::string& id : ConfigIds(DefaultConfigFolder()))
        for (const std::string& platform : LoadConfig(id, DefaultConfigFolder()).platforms) listed.insert(platform);
    for (const std::string& platform : KnownPlatforms())
        EXPECT_TRUE(listed.contains(platform)) << platform << " is listed by no configuration";
}

// The host hears of each layer's presentation components once, in load order: those of the entry point that the layer
// sets, and those that a module registers as it loads.
TEST(Configs, EachLayerRegistersItsHostComponentsOnce) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"tumbleblast", {"TumbleBlastPC"}},
        {"tumbletriggers", {"SpinToTumblePC"}},
        {"upgradeonretumble", {"TumbleUpgradePC"}},
        {"family-QIM069", {"RespinPC"}},
        {"blocktallex", {"AuxReelPC", "CollectPaysPC"}},
        {"family-QIM032", {"LootLinePC"}},
        {"family-QIM085", {"TenzalPaylinePC"}},
        {"family-QIM100", {"SorrelindWildPC"}},
        {"family-QIM108", {"WYSIWYGReelsPC"}},
        {"family-QIM169", {"IndependentReelsPC"}},
        {"family-QIM171", {"SuperSymbolPC"}},
        {"family-QIM196", {"ModifyPaylinePC"}},
        {"family-QIM210", {"WYSIWYGReelsPC"}},
        {"family-QIM243", {"ScatterTallexPresentationComponent"}},
        {"game-QIM087", {"EnduringWildsPC"}},
        {"game-QIM234", {"IndependentReelsPC"}},
        {"family-QIM050", {"LockingWildPC", "BonusMulPC"}},
        {"family-QIM055", {"LockingWildPC"}},
        {"family-QIM091", {"MultiplierCollectionPC"}},
        {"connectingwilds", {"WildConnectPresentationComponent"}},
        {"torrikcollection", {"TorrikCollectionPresentationComponent"}},
    };
    constexpr std::string_view registers = "presentation component ";
    for (const auto& [id, components] : cases) {
        test::Play play(test::PackConfig(id));
        std::vector<std::string> registered;
        for (const std::string& line : play.Lines({registers})) registered.push_back(line.substr(line.find(registers) + registers.size()));
        EXPECT_EQ(registered, components) << id;
    }
}
// The developer overlays (stop numbers, evaluated symbols, the cross over a differing cell) draw on the fixed depth 6; a
// layout whose reels or symbols, or what lies just above them, reach it hides the overlays.
TEST(Configs, EveryLayoutKeepsItsReelsBeneathTheDeveloperOverlays) {
    constexpr double overlays = 6;
    for (const std::string& id : ConfigIds(DefaultConfigFolder())) {
        const Config config = LoadConfig(id, DefaultConfigFolder());
        for (const std::string_view name :
             {"Background", "ReelTexture", "ReelFade", "SymbolStatic", "OversizedStatic", "OversizedSymbolStatic", "SymbolAnimation",
              "SymbolAnimation_WinCycle", "SymbolAnimation_Intro", "OversizedSymbolAnimation", "StackAnimation", "ExpandingWilds"}) {
            if (const std::string key = Cat("LAYERS.", name); config.layout.IsSet(key)) {
                EXPECT_LT(config.layout.Number(key) + 1, overlays) << id << " " << key;
            }
        }
    }
}

TEST(Screens, OnlyDeclaredAssetsExistAndMoviesPlayWhileDrawn) {
    Recorder recorder;
    const std::vector<AssetDecl> assets = {{AssetDecl::Kind::Sprite, "{symbol}Blur", 256, 128},
                                           {AssetDecl::Kind::Sprite, "LineSelect*", 64, 64},
                                           {AssetDecl::Kind::Movie, "Win", 100, 100, 0.05},
                                           {AssetDecl::Kind::Sound, "ReelStop?", 0, 0, 0.3}};
    DevScreen screen("Main", assets, {"M1", "F9"}, recorder);
    EXPECT_TRUE(screen.SpriteExists("M1Blur"));
    EXPECT_FALSE(screen.SpriteExists("M2Blur"));
    EXPECT_TRUE(screen.SpriteExists("LineSelect10"));
    EXPECT_FALSE(screen.SpriteExists("common_Dim"));
    EXPECT_EQ(screen.GetSpriteHeight("F9Blur"), 128);
    EXPECT_EQ(screen.GetSpriteWidth("Nothing"), 0);

    const auto frame = [&](int number) { recorder.BeginFrame(number, 100 + number / 60.0, number > 1 ? 1 / 60.0 : 0); };
    int playing = 0;
    for (int f = 1; f <= 10; ++f) {
        frame(f);
        if (f == 4) continue;  // not drawn: it does not advance
        if (screen.DrawMovie("Win", {})) ++playing;
    }
    // 0.05 s at 60 frames a second: three advances after the first draw, then done, and done it stays.
    EXPECT_EQ(playing, 3);
    EXPECT_TRUE(screen.MovieIsDone("Win"));
    screen.RewindMovie("Win");
    EXPECT_FALSE(screen.MovieIsDone("Win"));
    // A movie that the screen lacks draws nothing and counts as done, so that nothing waits on it.
    EXPECT_FALSE(screen.DrawMovie("Nothing", {}));
    EXPECT_TRUE(screen.MovieIsDone("Nothing"));
    EXPECT_TRUE(screen.AnimationIsDone("Nothing"));

    const host::Voice voice = screen.PlaySound("ReelStop1", {});
    EXPECT_TRUE(voice);
    EXPECT_FALSE(screen.PlaySound("Missing", {}));
    EXPECT_TRUE(screen.IsSoundPlaying("ReelStop1"));
    EXPECT_EQ(screen.GetSoundDuration("ReelStop2"), 0.3);
    EXPECT_EQ(screen.GetSoundDuration("Missing"), 0);
    screen.PauseSound(voice, true);
    recorder.BeginFrame(99, 200, 1);
    EXPECT_TRUE(screen.IsSoundPlaying("ReelStop1"));  // paused still counts as playing
    screen.PauseSound(voice, false);
    EXPECT_TRUE(screen.IsSoundPlaying("ReelStop1"));  // it resumes where it was held
    recorder.BeginFrame(100, 201, 1);
    EXPECT_FALSE(screen.IsSoundPlaying("ReelStop1"));

    host::SpriteDraw bad;
    bad.scaleX = std::numeric_limits<double>::infinity();
    screen.DrawSprite("M1Blur", bad);
    ASSERT_TRUE(recorder.nonFinite);
}

// Two calls that draw differently never digest alike: a string's outline and alignment count as much as its place and colour.
TEST(Screens, TheDigestTellsApartCallsThatDifferInAnyValueThatIsDrawn) {
    const DrawCall plain{.kind = DrawCall::Kind::String, .screen = "Main", .name = "MeterFont", .text = "100"};
    const auto digest = [](const DrawCall& call) {
        Recorder recorder;
        recorder.Draw(call);
        return recorder.Digest();
    };
    DrawCall moved = plain, tinted = plain, outlined = plain, centred = plain, clipped = plain, turned = plain, pivoted = plain;
    moved.place.x = 1;
    tinted.color = host::Color{.red = 0};
    outlined.outline = host::Color{.red = 0};
    centred.alignment = host::Align::Center;
    clipped.clip = host::Rect{0, 0, 10, 10};
    turned.rotation = host::Rotation{0.5, 0, 0};
    pivoted.rotation = host::Rotation{0.5, 0, 8};
    for (const auto& [what, call] : std::vector<std::pair<std::string, DrawCall>>{
             {"place", moved}, {"colour", tinted}, {"outline", outlined}, {"alignment", centred}, {"clip", clipped}, {"rotation", turned}})
        EXPECT_NE(digest(call), digest(plain)) << what;
    EXPECT_NE(digest(turned), digest(pivoted)) << "the pivot";
}

// The window menu's help item opens the keys page of this checkout in the player's browser.
TEST(Screens, TheControlsItemOfTheWindowMenuOpensTheKeysPage) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 1);
    std::vector<std::string> opened;
    session.host.browser = [&opened](std::string_view address) { opened.emplace_back(address); };
    const auto& items = host::SystemMenuItems();
    const auto controls = std::ranges::find_if(items, [](const host::MenuItem& item) { return item.caption == "&Controls"; });
    ASSERT_NE(controls, items.end());
    session.Boot();
    host::SYSTEM_MENU(*session.game, static_cast<int>(controls - items.begin()) + 1);
    EXPECT_THAT(opened, testing::ElementsAre("docs/keys.md"));
}

// A developer build loads the debug overlay last: dormant it only records the transitions, running it draws from the first
// frame.
TEST(Screens, TheDebugOverlayLoadsDormantOrRunning) {
    const Configs configs;
    for (const bool running : {false, true}) {
        configs.Write("overlay", Cat("extends = \"standard\"\ndebug_overlay = \"", running ? "running" : "dormant", "\"\n"));
        const Config config = configs.Load("overlay");
        Session session(config, "PROTOTYPE/VRX", 1);
        session.Boot();
        ASSERT_TRUE(session.game->DBO) << running;
        EXPECT_EQ(session.game->DBO->enabled, running);
        EXPECT_TRUE(session.game->ShadowStates.contains("DebugOverlay"));
    }
    const Config standard = configs.Load("standard");
    Session plain(standard, "PROTOTYPE/VRX", 1);
    plain.Boot();
    EXPECT_FALSE(plain.game->DBO);
}

TEST(Screens, APaylineRunsThroughTheCentresOfItsCellsOnThePaylineLayer) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 1);
    DevScreen& main = session.host.Screen("Main");
    main.DrawPayline(4);   // rows 1, 2, 3, 2, 1
    main.DrawPayline(11);  // there are ten
    ASSERT_EQ(session.host.recorder.draws.size(), 1);
    const DrawCall& line = session.host.recorder.draws.front();
    EXPECT_EQ(line.kind, DrawCall::Kind::Line);
    EXPECT_EQ(line.name, "Payline4");
    EXPECT_EQ(line.place.layer, 40);
    std::vector<std::pair<double, double>> points;
    for (const host::Point& point : line.points) points.emplace_back(point.x, point.y);
    EXPECT_THAT(points, testing::ElementsAre(std::pair(272.0, 197.0), std::pair(496.0, 421.0), std::pair(720.0, 645.0),
                                             std::pair(944.0, 421.0), std::pair(1168.0, 197.0)));
}

TEST(Screens, ThePaylinesMoveByTheOffsetThatThePresentationIsGiven) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 1);
    DevHost& host = session.host;
    ASSERT_EQ(session.host.host.paylinesPC, &host);
    const auto firstY = [&] {
        host.recorder.draws.clear();
        host.Screen("Main").DrawPayline(4);
        return host.recorder.draws.front().points.front().y;
    };
    host.ModifyPaylines(-150);
    EXPECT_EQ(firstY(), 47);
    // No offset rebuilds them where they are, and one that is no number is ignored.
    host.ModifyPaylines(std::nullopt);
    host.ModifyPaylines(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(firstY(), 47);
    host.ModifyPaylines(0);
    EXPECT_EQ(firstY(), 197);
}

// One mixer behind all screens: voice numbers never repeat across them, and a stage stops a shared-surface voice by its
// number, while its own sounds of the same name play on.
TEST(Screens, AVoiceAnswersToItsNumberOnEveryScreen) {
    Recorder recorder;
    const std::vector<AssetDecl> sounds = {{AssetDecl::Kind::Sound, "Underscore", 0, 0, 60}};
    DevScreen slot("Slot", sounds, {}, recorder), bonus("Bonus", sounds, {}, recorder);
    const host::Voice shared = slot.PlaySound("Underscore", {}), own = bonus.PlaySound("Underscore", {});
    EXPECT_NE(shared.id, own.id);
    bonus.PauseSound(shared, true);
    EXPECT_TRUE(slot.GetPauseSound(shared));
    EXPECT_FALSE(bonus.GetPauseSound(own));
    bonus.StopVoice(shared);
    EXPECT_FALSE(slot.IsSoundPlaying("Underscore"));
    EXPECT_TRUE(bonus.IsSoundPlaying("Underscore"));
}

// Every screen answers the whole mix's playing voices, in the order they started; stopped and ended ones are not among them.
TEST(Screens, EachScreenListsTheVoicesThatPlayOnAnyScreen) {
    Recorder recorder;
    const std::vector<AssetDecl> sounds = {{AssetDecl::Kind::Sound, "Long", 0, 0, 60}, {AssetDecl::Kind::Sound, "Short", 0, 0, 1}};
    DevScreen slot("Slot", sounds, {}, recorder), main("Main", sounds, {}, recorder);
    main.PlaySound("Short", {});
    const host::Voice shared = slot.PlaySound("Long", {}), stopped = main.PlaySound("Long", {});
    const host::Voice looped = main.PlaySound("Short", "loop");
    main.StopVoice(stopped);
    recorder.now += 2;
    EXPECT_THAT(main.PlayingVoices(), testing::ElementsAre(shared, looped));
    EXPECT_EQ(slot.PlayingVoices(), main.PlayingVoices());
}

// A loop started on every frame keeps no more voices than the mixer has channels: the newest play, the oldest gave way.
TEST(Screens, TheMixerHasAFixedNumberOfVoices) {
    Recorder recorder;
    const std::vector<AssetDecl> sounds = {{AssetDecl::Kind::Sound, "Loop", 0, 0, 1}, {AssetDecl::Kind::Sound, "Long", 0, 0, 60}};
    DevScreen slot("Slot", sounds, {}, recorder), main("Main", sounds, {}, recorder);
    const host::Voice first = slot.PlaySound("Long", {});
    std::vector<host::Voice> started;
    for (int frame = 0; frame < 1000; ++frame) started.push_back(main.PlaySound("Loop", "loop"));
    const std::vector<host::Voice> playing = main.PlayingVoices();
    ASSERT_EQ(playing.size(), Recorder::voiceLimit);
    EXPECT_EQ(playing.back(), started.back());
    EXPECT_EQ(playing.front(), started[started.size() - Recorder::voiceLimit]);
    EXPECT_FALSE(slot.IsSoundPlaying("Long")) << first.id;
}

// Voices that have ended hold no channel, whichever screen played them: a long sound still playing keeps its voice.
TEST(Screens, OnlyVoicesThatPlayHoldTheMixersChannels) {
    Recorder recorder;
    const std::vector<AssetDecl> sounds = {{AssetDecl::Kind::Sound, "Blip", 0, 0, 0.1}, {AssetDecl::Kind::Sound, "Long", 0, 0, 60}};
    DevScreen slot("Slot", sounds, {}, recorder), main("Main", sounds, {}, recorder);
    main.PlaySound("Long", {});
    for (std::size_t voice = 1; voice < Recorder::voiceLimit; ++voice) slot.PlaySound("Blip", {});
    recorder.now += 1;
    main.PlaySound("Blip", {});
    EXPECT_TRUE(main.IsSoundPlaying("Long"));
    EXPECT_EQ(main.PlayingVoices().size(), 2u);
}

TEST(Screens, TheEventSoundIsTheSoundThrownMostSinceTheLastPick) {
    Recorder recorder;
    DevScreen screen("Main", {{AssetDecl::Kind::Sound, "Scatter_*", 0, 0, 1}, {AssetDecl::Kind::Sound, "Other", 0, 0, 1}}, {}, recorder);
    const auto pick = [&](const std::vector<std::pair<std::string, int>>& thrown) {
        screen.StopAllSounds();
        for (const auto& [sound, count] : thrown) screen.ThrowEvent("Symbol", sound.substr(sound.find('_') + 1), count, sound);
        screen.PlayEventSound();
        std::string played;
        for (const std::string_view sound : {"Scatter_M1", "Scatter_B1", "Scatter_F9", "Other"})
            if (screen.IsSoundPlaying(sound)) played += sound;
        return played;
    };
    // Counts add up by sound; among equals the first thrown; a sound that the screen lacks is never picked.
    EXPECT_EQ(pick({{"Scatter_M1", 1}, {"Scatter_B1", 1}, {"Scatter_B1", 1}, {"Missing_W1", 5}}), "Scatter_B1");
    EXPECT_EQ(pick({{"Scatter_M1", 1}, {"Scatter_B1", 1}}), "Scatter_M1");
    EXPECT_EQ(pick({{"Missing_W1", 1}}), "");
    // A pick forgets what was thrown before it.
    EXPECT_EQ(pick({}), "");

    // The stage reports to its own screen.
    const Configs configs;
    const Config config = configs.Game(R"(
[assets.sounds]
"Scatter_*" = 1
)");
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    GameStage& stage = *session.game->Stage;
    stage.ThrowEvent("Symbol", "F9", 1, "Scatter_F9");
    stage.ThrowEvent("Symbol", "M1", 2, "Scatter_M1");
    stage.PlayEventSound();
    EXPECT_TRUE(session.host.Screen("Main").IsSoundPlaying("Scatter_M1"));
    EXPECT_FALSE(session.host.Screen("Main").IsSoundPlaying("Scatter_F9"));
}

TEST(ReelColours, ActivatorsColourTheReelsOneStepEachAndTheStepsBeyondComeBackGreen) {
    const Configs configs;
    const Config config = configs.Game(R"(
[maths.attributes]
F9 = "Activator"
[assets.sprites]
BlueReel = [256, 768]
GreenReel = [256, 768]
[assets.movies]
BlueReel = [1440, 900, 0.1]
GreenReel = [1440, 900, 0.1]
)");
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    DevHost& host = session.host;
    ASSERT_EQ(host.host.reelManager, &host.reelColours);
    DevHost::ReelColours& colours = host.reelColours;
    const int F5 = config.maths.SymbolIndex("F5"), F9 = config.maths.SymbolIndex("F9");
    // The bonus reels at rest, with activators in this many cells.
    const auto land = [&](int activators) {
        VisibleSymbolGrid& visible = session.game->BonusUtility->VisibleSymbols;
        visible.clear();
        for (int reel = 1; reel <= 5; ++reel) {
            List<int>& column = visible.push_back({});
            for (int row = 1; row <= 3; ++row) column.push_back(activators-- > 0 ? F9 : F5);
        }
    };
    const auto shown = [&] {
        std::string text;
        for (int reel = 1; reel <= 5; ++reel) text += colours.Colour(reel).empty() ? "-" : colours.Colour(reel).substr(0, 1);
        return text;
    };
    // Plays the movie that the host started, and answers how many frames it was drawn.
    const auto played = [&](std::string_view movie) {
        DevScreen& bonus = host.Screen("Bonus");
        bonus.RewindMovie(movie);
        int frames = 0;
        for (int frame = 0; frame < 60 && !bonus.MovieIsDone(movie); ++frame) {
            host.recorder.draws.clear();
            session.Step();
            for (const DrawCall& draw : host.recorder.draws) frames += draw.screen == "Bonus" && draw.name == movie;
        }
        return bonus.MovieIsDone(movie) ? frames : -1;
    };

    land(3);
    colours.ChangeReels();
    EXPECT_EQ(shown(), "BBB--");
    EXPECT_EQ(colours.rollover, 0);
    land(4);
    colours.ChangeReels();
    EXPECT_EQ(shown(), "BBBBB");
    EXPECT_EQ(colours.rollover, 2);

    colours.ResetReels();
    EXPECT_EQ(shown(), "-----");
    EXPECT_GT(played("BlueReel"), 0);
    colours.HandleOverflow();
    EXPECT_EQ(shown(), "GG---");
    EXPECT_GT(played("GreenReel"), 0);
    // Once played, the host draws neither again.
    EXPECT_EQ(played("GreenReel"), -1);

    // The colour behind a cell is the reel's sprite cut to the cell; a reel without one draws nothing.
    host.recorder.draws.clear();
    colours.DrawSrcReel(2, 3, 7);
    colours.DrawSrcReel(4, 1, 7);
    ASSERT_EQ(host.recorder.draws.size(), 1);
    const DrawCall& cell = host.recorder.draws.front();
    EXPECT_EQ(cell.name, "GreenReel");
    EXPECT_EQ(cell.place.layer, 7);
    ASSERT_TRUE(cell.source);
    EXPECT_EQ(cell.source->top, 2 * config.layout.Number("SYMBOL.HEIGHT", 0));

    // The next free spins start the meter empty, as the game does: no colour and nothing carried over from the last ones.
    land(4);
    colours.ChangeReels();
    colours.rollover = 3;
    host.ArmGaffe("retrigger");
    host.DoGame("Main");
    session.Step();
    ASSERT_EQ(session.game->GameResults["Main"].acts[1].nextStageKey, "Bonus");
    host.SwapStages();
    EXPECT_EQ(shown(), "-----");
    EXPECT_EQ(colours.rollover, 0);
}

TEST(Flags, SocialBuildsAreTheSocialPublishersAndEachSpinStartsWithNoReelMarked) {
    const Configs configs;
    const Config config = configs.Load("standard");
    for (const auto& [platform, social] : {std::pair("PROTOTYPE/VRX", true), std::pair("PROTOTYPE/DURNA", false)}) {
        Session session(config, platform, 1);
        session.Boot();
        EXPECT_EQ(session.game->Social, social) << platform;
        session.game->SmartReels[3] = 1;
        session.host.DoGame("Main");
        EXPECT_TRUE(session.game->SmartReels.empty()) << platform;
    }
}

// Each draw call hands its rotation to the window as it was given, and one that is not a number is caught as the place is.
TEST(Screens, SpritesMoviesAndStringsKeepTheirRotation) {
    Recorder recorder;
    DevScreen screen("Slot",
                     {{AssetDecl::Kind::Sprite, "WheelWedge", 200, 300},
                      {AssetDecl::Kind::Movie, "WheelSpinFX", 100, 100, 1},
                      {AssetDecl::Kind::Font, "WheelSpinFG"}},
                     {}, recorder);
    const host::Rotation wedge{1.25, 100, 300};
    host::SpriteDraw sprite;
    sprite.rotation = wedge;
    screen.DrawSprite("WheelWedge", sprite);
    host::MovieDraw movie;
    movie.rotation = host::Rotation{0.0001, 0, 0};
    screen.DrawMovie("WheelSpinFX", movie);
    host::StringDraw text;
    text.rotation = wedge;
    screen.DrawString("WheelSpinFG", "10", text);
    screen.DrawString("WheelSpinFG", "straight", {});
    ASSERT_EQ(recorder.draws.size(), 4);
    EXPECT_EQ(recorder.draws[0].rotation, wedge);
    EXPECT_EQ(recorder.draws[1].rotation, movie.rotation);
    EXPECT_EQ(recorder.draws[2].rotation, wedge);
    EXPECT_FALSE(recorder.draws[3].rotation);
    EXPECT_FALSE(recorder.nonFinite);
    sprite.rotation->rotation = std::numeric_limits<double>::quiet_NaN();
    screen.DrawSprite("WheelWedge", sprite);
    EXPECT_TRUE(recorder.nonFinite);
}

// An older game's alignment text gives the alignment, and the colour where the call has none; its numbers are the host's.
TEST(Screens, AnAlignmentTextGivesItsWordAndAColourTheCallLacks) {
    Recorder recorder;
    DevScreen screen("Slot", {{AssetDecl::Kind::Font, "Popup", 0, 20}}, {}, recorder);
    struct Case {
        std::string_view text;
        host::Tint color;
        host::Align alignment;
        host::Tint recorded;
    };
    const host::Color red{.alpha = 1, .red = 1, .green = 0, .blue = 0};
    for (const Case& c :
         {Case{"vcenter 0x80FF0000 1 1 1 1", std::nullopt, host::Align::VCenter, host::Color{128.0 / 255, 1, 0, 0}},
          Case{"VCENTER 0x80FF0000 1 1 3 1", red, host::Align::VCenter, red}, Case{"right", std::nullopt, host::Align::Right, std::nullopt},
          Case{"sideways 12 1 1 1 1", std::nullopt, host::Align::Left, std::nullopt},
          Case{"", std::nullopt, host::Align::Left, std::nullopt}}) {
        recorder.BeginFrame(1, 0, 0);
        host::StringDraw draw;
        draw.color = c.color;
        draw.alignmentText = c.text;
        screen.DrawString("Popup", "FREE SPINS", draw);
        ASSERT_EQ(recorder.draws.size(), 1) << c.text;
        EXPECT_EQ(recorder.draws[0].alignment, c.alignment) << c.text;
        EXPECT_EQ(recorder.draws[0].color, c.recorded) << c.text;
    }
}

// A frame's records are made in the places of the frame before's: each holds what its own call drew, and nothing of the
// record of another kind or screen that it replaces, as on a fresh host.
TEST(Screens, ARecordMadeInPlaceOfAnotherHoldsOnlyItsOwnCall) {
    const std::vector<AssetDecl> assets = {
        {AssetDecl::Kind::Sprite, "Reel", 200, 300}, {AssetDecl::Kind::Movie, "Win", 100, 50, 1}, {AssetDecl::Kind::Font, "Meter", 0, 20}};
    host::SpriteDraw cut;
    cut.x = 5, cut.color = host::Color{.red = 0}, cut.source = host::Rect{0, 0, 10, 10}, cut.rotation = host::Rotation{0.5, 1, 2};
    host::StringDraw framed;
    framed.alignment = host::Align::Center, framed.clip = host::Rect{0, 0, 50, 10}, framed.outline = host::Color{.blue = 0};
    host::MovieDraw tinted;
    tinted.layer = 3, tinted.color = host::Color{.alpha = 0.5}, tinted.source = host::Rect{1, 1, 2, 2};
    // The second frame draws plainly what the first drew with every extra, each call where one of another kind or screen was.
    const auto frames = [&](Recorder& recorder, bool both) {
        DevScreen main("Main", assets, {}, recorder), slot("Slot", assets, {}, recorder);
        if (both) {
            main.DrawSprite("Reel", cut), slot.DrawString("Meter", "100", framed), main.DrawMovie("Win", tinted);
            recorder.BeginFrame(1, 0, 0);
        }
        slot.DrawString("Meter", "7", {}), main.DrawMovie("Win", {}), slot.DrawSprite("Reel", {});
    };
    Recorder reused, fresh;
    frames(reused, true);
    frames(fresh, false);
    const auto values = [](const DrawCall& call) {
        const host::Placement& p = call.place;
        return std::tuple(call.kind, call.screen, call.name, call.text, p.x, p.y, p.layer, p.scaleX, p.scaleY, call.color, call.outline,
                          call.source, call.clip, call.alignment, call.width, call.height, call.progress, call.movieTime, call.points,
                          call.rotation, call.shade);
    };
    ASSERT_EQ(reused.draws.size(), 3);
    ASSERT_EQ(fresh.draws.size(), 3);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(values(reused.draws[i]), values(fresh.draws[i])) << "call " << i;
}

// A sprite or movie drawn with a layout tag fills the tag's rectangle; a tag the layout lacks leaves it where it was drawn.
TEST(Screens, ATaggedSpriteOrMovieFillsItsLayoutRectangle) {
    Recorder recorder;
    DevScreen screen("Slot", {{AssetDecl::Kind::Sprite, "Logo", 200, 100}, {AssetDecl::Kind::Movie, "Intro", 100, 50, 1}}, {}, recorder);
    Tree layout = Tree::Table();
    for (const auto& [key, value] : {std::pair{"X", 10}, {"Y", 20}, {"WIDTH", 400}, {"HEIGHT", 300}})
        layout.Set(std::string("PANEL.") + key, value);
    std::map<std::string, std::string, std::less<>> variables;
    screen.Attach(layout, variables);
    host::SpriteDraw sprite;
    sprite.widgetTag = "PANEL";
    screen.DrawSprite("Logo", sprite);
    host::MovieDraw movie;
    movie.widgetTag = "PANEL";
    screen.DrawMovie("Intro", movie);
    movie.widgetTag = "ELSEWHERE";
    movie.x = 5;
    screen.DrawMovie("Intro", movie);
    ASSERT_EQ(recorder.draws.size(), 3);
    for (const auto& [draw, scaleX, scaleY] : {std::tuple{recorder.draws[0], 2.0, 3.0}, {recorder.draws[1], 4.0, 6.0}}) {
        EXPECT_EQ(draw.place.x, 10);
        EXPECT_EQ(draw.place.y, 20);
        EXPECT_EQ(draw.place.scaleX, scaleX);
        EXPECT_EQ(draw.place.scaleY, scaleY);
    }
    EXPECT_EQ(recorder.draws[2].place.x, 5);
    EXPECT_EQ(recorder.draws[2].place.scaleX, 1);
}

// A movie drawn with a mapper's render key goes through the mapper as a sprite does: the wheel's squeezes both alike, and
// another key, or none, leaves either as drawn.
TEST(Screens, AMovieDrawnWithAMappersKeyGoesThroughItAsASpriteDoes) {
    Recorder recorder;
    DevScreen screen("Main", {{AssetDecl::Kind::Sprite, "Strip", 100, 400}, {AssetDecl::Kind::Movie, "Spark", 100, 400, 1}}, {}, recorder);
    screen.SetWheelMapper("WHEEL", {0, 100, 0, 0, 0, 0});
    for (const std::string_view key : {"WHEEL", "TILEMAPPER1_1", ""}) {
        recorder.draws.clear();
        host::SpriteDraw sprite;
        sprite.y = 200;
        sprite.renderKey = key;
        screen.DrawSprite("Strip", sprite);
        host::MovieDraw movie;
        movie.y = 200;
        movie.renderKey = key;
        screen.DrawMovie("Spark", movie);
        ASSERT_EQ(recorder.draws.size(), 2);
        const bool wheel = key == "WHEEL";
        for (const DrawCall& draw : recorder.draws) {
            EXPECT_DOUBLE_EQ(draw.place.y, wheel ? 130 : 200) << key << " " << draw.name;
            EXPECT_DOUBLE_EQ(draw.place.scaleY, wheel ? 0.3 : 1) << key << " " << draw.name;
        }
    }
}

// The paylines' layer is the layout's until the game sets one; the presentation keeps them laid out until it is told to
// lay them out again, and then runs them across as many reels as it was last given.
TEST(Screens, ThePaylinePresentationKeepsItsLayoutUntilToldAndDrawsOnTheLayerSet) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 1);
    DevHost& host = session.host;
    DevScreen& main = host.Screen("Main");
    const auto drawn = [&] {
        host.recorder.draws.clear();
        main.DrawPayline(4);
        const DrawCall& line = host.recorder.draws.at(0);
        return std::tuple(line.place.layer, line.points.size(), line.points.front().x);
    };
    EXPECT_EQ(drawn(), std::tuple(40, 5, 272.0));
    main.SetPaylineDepth(50);
    EXPECT_EQ(drawn(), std::tuple(50, 5, 272.0));

    host.SetSceneValue("REELS_TOP_LEFT", "X", "100");
    host.ModifyReelCount(3);
    EXPECT_EQ(drawn(), std::tuple(50, 5, 272.0)) << "laid out as before";
    ASSERT_EQ(host.host.paylinesPC, &host);
    host.host.paylinesPC->InvalidatePaylines();
    EXPECT_EQ(drawn(), std::tuple(50, 3, 212.0));
    host.ModifyReelCount(-1);
    host.InvalidatePaylines();
    host.recorder.draws.clear();
    main.DrawPayline(4);
    EXPECT_TRUE(host.recorder.draws.empty()) << "no reels, no line";
}

// A pick's own assets exist only while the stage has them loaded; the shared ones are there throughout.
TEST(Screens, APicksAssetsExistOnlyWhileLoaded) {
    Recorder recorder;
    DevScreen screen("Main",
                     {{.kind = AssetDecl::Kind::Movie, .name = "PBPickLoop*", .width = 160, .height = 272, .duration = 1, .pick = true},
                      {.kind = AssetDecl::Kind::Movie, .name = "PBBackground", .width = 1440, .height = 900, .duration = 1}},
                     {}, recorder);
    const auto shown = [&] { return std::pair(screen.MovieExists("PBPickLoop1"), screen.DrawMovie("PBPickLoop1", {})); };
    EXPECT_EQ(shown(), std::pair(false, false));
    EXPECT_TRUE(screen.MovieExists("PBBackground"));
    screen.LoadPickAssets();
    EXPECT_EQ(shown(), std::pair(true, true));
    screen.UnloadPickAssets();
    EXPECT_EQ(shown(), std::pair(false, false));
    EXPECT_TRUE(screen.MovieExists("PBBackground"));
    // A pick's movie keeps its clock while its assets are away: stopped, it is done when they come back; rewound while they
    // were away, it is not.
    screen.LoadPickAssets();
    screen.StopMovie("PBPickLoop1");
    screen.UnloadPickAssets();
    screen.LoadPickAssets();
    EXPECT_TRUE(screen.MovieIsDone("PBPickLoop1"));
    screen.UnloadPickAssets();
    screen.RewindMovie("PBPickLoop1");
    screen.LoadPickAssets();
    EXPECT_FALSE(screen.MovieIsDone("PBPickLoop1"));

    const Configs configs;
    const Config config = configs.Game("[assets.pick.sprites]\nPBPick1 = [160, 272]\n");
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    GameStage& stage = *session.game->MainStage;
    EXPECT_FALSE(stage.SpriteExists("PBPick1"));
    stage.LoadPickAssets();
    EXPECT_TRUE(stage.SpriteExists("PBPick1"));
    EXPECT_FALSE(session.game->BonusStage->SpriteExists("PBPick1")) << "loaded on the main stage only";
    stage.UnloadPickAssets();
    EXPECT_FALSE(stage.SpriteExists("PBPick1"));
}

// The developer keys switch the language of one stage, or of the shared assets, alone.
TEST(Menus, AStageOrTheSharedAssetsSwitchLanguageAlone) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    std::vector<std::string> trace;
    session.host.recorder.trace = [&trace](const std::string& line) { trace.push_back(line); };
    session.game->MainStage->SwitchLanguage();
    session.game->Slot->SwitchStageLanguage("Bonus");
    session.game->Slot->SwitchSlotLanguage();
    EXPECT_THAT(trace, testing::ElementsAre(testing::EndsWith("language stage Main"), testing::EndsWith("language stage Bonus"),
                                            testing::EndsWith("language slot")));
}

// The store takes the post of a game's bet once, however often the game posts it until the next game is answered, and wants a
// rating from the third post until the prompt has been shown.
TEST(Menus, TheStoreTakesOnePostOfAGamesBetAndWantsARatingFromTheThirdUntilShown) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    DevHost& host = session.host;
    std::vector<std::string> trace;
    host.recorder.trace = [&trace](const std::string& line) { trace.push_back(line); };
    std::vector<bool> answers;
    for (int game = 1; game <= 4; ++game) {
        ASSERT_TRUE(host.DoGame("Main"));
        // The press that asks for the next game leaves the last one's win cycle, which posts its bet once more.
        if (game > 1) host.ImplicitShare(Money(100), "Main");
        session.Step();
        for (int frame = 0; frame < 3; ++frame) {
            host.ImplicitShare(Money(100), "Main");
            answers.push_back(host.ShouldWeRate());
        }
        if (game == 3) host.RateMyApp();
    }
    EXPECT_EQ(std::ranges::count_if(trace, [](const std::string& line) { return line.ends_with("shares the bet of 100 on Main"); }), 4);
    EXPECT_THAT(answers, testing::ElementsAre(false, false, false, false, false, false, true, true, true, false, false, false));
}

// A layer may set a stage's spins in all, and the host answers them from then on.
TEST(Gaffes, ALayerSetsAStagesSpinsInAll) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    Game& game = *session.game;
    game.MainStage->SetTotalSpins(4);
    game.BonusStage->SetTotalSpins(12);
    EXPECT_EQ(std::pair(game.MainStage->totalSpins(), game.BonusStage->totalSpins()), std::pair(4, 12));
    game.MainStage->SetTotalSpins(0);
    EXPECT_EQ(session.host.TotalSpins("Main"), 0);
}

// Line 4 is a V of four equal strokes, so its corners lie at quarters of its length. The shader's glow exponent is 1 (a linear
// fade) and its least opacity 0.2.
TEST(Screens, AShadedPaylineShowsThePartThatItsShaderGivesBrightestAtTheLeadingEnd) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "TABLET/RAZ", 1);
    DevScreen& main = session.host.Screen("Main");
    host::Material* const material = main.RenderAttrs("PAYLINE_OBJ4", "PAYLINESHADER");
    ASSERT_EQ(main.FindRenderAttrs("PAYLINE_OBJ4"), material);
    EXPECT_EQ(main.FindRenderAttrs("PAYLINE_OBJ5"), nullptr) << "finding makes none";
    material->PSSetFloat4(1, 0.3, 0.2, 2, "constants");
    struct Case {
        double upper, lower, direction;
        std::vector<std::pair<double, double>> points;
        std::vector<double> shade;
    };
    const Case cases[] = {
        {0.5, -0.25, 1, {{272, 197}, {496, 421}, {720, 645}}, {0.2 + 0.8 / 3, 0.2 + 1.6 / 3, 1}},
        {1.25, 0.75, 0, {{944, 421}, {1168, 197}}, {1, 0.6}},
        {0.625, 0.375, 1, {{608, 533}, {720, 645}, {832, 533}}, {0.2, 0.6, 1}},
        {2, 1.5, 1, {}, {}},
        {0.5, 0.5, 1, {}, {}},
    };
    for (const Case& c : cases) {
        session.host.recorder.draws.clear();
        material->PSSetFloat3(c.upper, c.lower, c.direction, "shadelen", false);
        main.DrawPaylineWithProps(4, "PAYLINE_OBJ4");
        const std::string what = fmt::format("{} to {}", c.lower, c.upper);
        if (c.points.empty()) {
            EXPECT_THAT(session.host.recorder.draws, testing::IsEmpty()) << what;
            continue;
        }
        ASSERT_EQ(session.host.recorder.draws.size(), 1) << what;
        const DrawCall& line = session.host.recorder.draws.front();
        EXPECT_EQ(std::tuple(line.kind, line.name, line.text, line.place.layer),
                  std::tuple(DrawCall::Kind::Line, "Payline4", "PAYLINE_OBJ4", 40));
        ASSERT_EQ(line.points.size(), c.points.size()) << what;
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_NEAR(line.points[i].x, c.points[i].first, 1e-9) << what;
            EXPECT_NEAR(line.points[i].y, c.points[i].second, 1e-9) << what;
        }
        EXPECT_THAT(line.shade, testing::Pointwise(testing::DoubleNear(1e-9), c.shade)) << what;
    }
    // A shaded line draws on the layer that the game set for the stage's paylines, as a plain one does.
    main.SetPaylineDepth(50);
    session.host.recorder.draws.clear();
    material->PSSetFloat3(0.5, -0.25, 1, "shadelen", false);
    main.DrawPaylineWithProps(4, "PAYLINE_OBJ4");
    ASSERT_EQ(session.host.recorder.draws.size(), 1);
    EXPECT_EQ(session.host.recorder.draws.front().place.layer, 50);

    // The head is held to the line's ends; a line that the stage lacks has no point.
    for (const auto& [position, x, y] : {std::tuple(0.375, 608.0, 533.0), std::tuple(1.5, 1168.0, 197.0), std::tuple(-0.5, 272.0, 197.0)}) {
        const host::Point head = main.GetPaylineHead(3, position);
        EXPECT_NEAR(head.x, x, 1e-9) << position;
        EXPECT_NEAR(head.y, y, 1e-9) << position;
    }
    EXPECT_TRUE(std::isnan(main.GetPaylineHead(10, 0.5).x));

    // Without the three values the line is drawn whole and plainly.
    session.host.recorder.draws.clear();
    main.RenderAttrs("PAYLINE_OBJ5", "PAYLINESHADER");
    main.DrawPaylineWithProps(4, "PAYLINE_OBJ5");
    ASSERT_EQ(session.host.recorder.draws.size(), 1);
    EXPECT_EQ(session.host.recorder.draws.front().points.size(), 5);
    EXPECT_THAT(session.host.recorder.draws.front().shade, testing::IsEmpty());

    // Rows 1e308 apart: a line across two rows has places for its cells but no length, and none is drawn.
    session.host.SetSceneValue("DIVIDER", "HEIGHT", "1e308");
    session.host.ModifyPaylines(std::nullopt);
    session.host.recorder.draws.clear();
    main.DrawPaylineWithProps(10, "PAYLINE_OBJ5");
    EXPECT_THAT(session.host.recorder.draws, testing::IsEmpty());
}

TEST(Screens, ThePayTableOfTheDevelopmentPlatformLeavesByTheLayoutsButton) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    const Area& back = session.game->Platform->Settings->returnToGameButton;
    EXPECT_EQ(std::tuple(back.x, back.y, back.width, back.height), std::tuple(520.0, 640.0, 400.0, 120.0));
    session.game->PENDING_PAYTABLE_STATE_REQUEST = true;
    session.Step();
    ASSERT_EQ(session.StateName(), "Main:paytable");
    session.host.MoveMouse({720, 700});
    session.host.PressButton(0);
    session.Step();
    session.host.ReleaseButton(0);
    session.Step();
    EXPECT_EQ(session.StateName(), "Main:idle");
}

// A key held for one frame, and a click on the host's menus.
void Press(Session& session, int key) {
    session.host.PressKey(key);
    session.Step();
    session.host.ReleaseKey(key);
}

void Click(Session& session, host::Point at) {
    session.host.MoveMouse(at);
    session.host.PressButton(0);
    session.Step();
    session.host.ReleaseButton(0);
    session.Step();
}

// The development platform's meter shows the host's balance from the first frame, and again after the modules reload, on
// every publisher of the platform.
TEST(Screens, TheCreditMeterShowsTheBalanceFromBootAndAfterAReload) {
    const Configs configs;
    const Config config = configs.Load("standard");
    for (const std::string platform : {"PROTOTYPE/VRX", "PROTOTYPE/ZOL"}) {
        SCOPED_TRACE(platform);
        Session session(config, platform, 1);
        session.Boot();
        session.Step();
        const auto shown = [&] { return session.game->Platform->UI->Ext<PrototypeUI>().Credits; };
        EXPECT_EQ(session.game->MainUtility->credits, config.wallet.credits);
        EXPECT_EQ(shown(), config.wallet.credits);
        Press(session, 120);  // F9
        session.Step();
        EXPECT_THAT(session.host.ConsoleLines(), testing::Contains("reloading the game's modules"));
        EXPECT_EQ(shown(), config.wallet.credits);
    }
}

// S opens the standard game's pay table at its first page, NEXT and BACK turn its three pages round, and its labels stand in
// the middle of their buttons.
TEST(Screens, ThePayTableShowsItsPagesAndItsButtonsTurnThem) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    session.Step();
    const auto page = [&] {
        std::vector<std::string> pages;
        for (const DrawCall& draw : session.host.recorder.draws)
            if (draw.name.starts_with("common_Paytable") && draw.kind == DrawCall::Kind::Sprite) pages.push_back(draw.name);
        return pages;
    };
    const auto click = [&](std::string_view tag) {
        const Tree& button = config.layout.At(tag);
        Click(session, {button.Number("X") + 10, button.Number("Y") + 10});
        session.Step();  // the press turns the page after this frame's is drawn
    };
    Press(session, 'S');
    session.Step();
    ASSERT_EQ(session.StateName(), "Main:paytable");
    EXPECT_THAT(page(), testing::ElementsAre("common_Paytable1"));
    for (const auto& [tag, shown] : {std::pair{"PAYTABLE_NEXT_BUTTON", "common_Paytable2"},
                                     {"PAYTABLE_NEXT_BUTTON", "common_Paytable3"},
                                     {"PAYTABLE_NEXT_BUTTON", "common_Paytable1"},
                                     {"PAYTABLE_BACK_BUTTON", "common_Paytable3"}}) {
        click(tag);
        EXPECT_THAT(page(), testing::ElementsAre(shown)) << tag;
    }
    const auto next = std::ranges::find_if(session.host.recorder.draws, [](const DrawCall& draw) { return draw.text == "NEXT"; });
    ASSERT_NE(next, session.host.recorder.draws.end());
    EXPECT_EQ(next->alignment, host::Align::VCenter);
    EXPECT_EQ(std::pair(next->place.x, next->place.y), std::pair(1000.0 + 300 / 2, 640.0 + 120 / 2));
    click("PAYTABLE_RETURN_BUTTON");
    EXPECT_EQ(session.StateName(), "Main:idle");
}

// The QIM052 family moves its symbol movies up and left by half a cell, for art twice a cell in size: each win movie stands
// centred on its cell.
TEST(Screens, TheQIM052WinMoviesStandOnTheirCells) {
    const Configs configs;
    const Config config = configs.Load("family-QIM052");
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    session.host.ArmGaffe("small-win");
    session.host.PressKey(KeySpace);
    session.Step();
    session.host.ReleaseKey(KeySpace);
    int movies = 0;
    for (int frame = 0; frame < 1200 && movies == 0; ++frame) {
        session.Step();
        if (session.StateName() != "Main:winCycle") continue;
        for (const DrawCall& draw : session.host.recorder.draws) {
            if (draw.kind != DrawCall::Kind::Movie || !draw.name.ends_with("WinCycle")) continue;
            ++movies;
            const double x = draw.place.x + draw.width * draw.place.scaleX / 2, y = draw.place.y + draw.height * draw.place.scaleY / 2;
            const double left = 160, top = 85, cell = 224;
            EXPECT_NEAR(std::fmod(x - left, cell), cell / 2, 1e-6) << draw.name;
            EXPECT_NEAR(std::fmod(y - top, cell), cell / 2, 1e-6) << draw.name;
        }
    }
    EXPECT_GT(movies, 0) << "the win cycle shows no win movie";
}

// A phone's layout may place the outcome menu: it is drawn there and chosen there; the other menus keep their place.
TEST(Menus, TheOutcomeMenuStandsWhereThePhonesLayoutPutsIt) {
    const Configs configs;
    const Config config = configs.Load("standard-bonusspinner");
    Session session(config, "SMARTPHONE/VRX", 1);
    session.Boot();
    session.Step();
    DevHost& host = session.host;
    const host::Point origin{600, 200};
    EXPECT_EQ(host.GaffeMenuPosition(), origin);
    session.game->MainUtility->flags.gaffes = true;
    host.recorder.draws.clear();
    session.Step();
    EXPECT_TRUE(std::ranges::any_of(host.recorder.draws, [](const DrawCall& draw) {
        return draw.screen == "Host" && draw.name == "menu" && draw.place.x == 590 && draw.place.y == 194;
    }));
    const int rows = static_cast<int>(config.gaffes.size());
    Click(session, host.MenuRowCentre(2, rows));
    EXPECT_EQ(host.CurrentGaffe(), "") << "no row at the menu's old place";
    Click(session, host.MenuRowCentre(2, rows, origin));
    EXPECT_EQ(host.CurrentGaffe(), config.gaffes[1].name);
}

// The host's side of the development keys: the whole shortcut menu, the console, the automated run and the module reload.
TEST(Menus, TheDevelopmentKeysReachTheHostsMenusConsoleAndReload) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    DevHost& host = session.host;
    const auto drawn = [&host](std::string_view name, std::string_view text) {
        return std::ranges::any_of(host.recorder.draws, [&](const DrawCall& draw) {
            return draw.screen == "Host" && draw.name == name && draw.text.find(text) != std::string::npos;
        });
    };
    // F1 opens the menu; every row of it is drawn and can be chosen, the last one too.
    Press(session, 112);
    session.Step();
    EXPECT_TRUE(drawn("menu", "Reload Gaffes"));
    EXPECT_TRUE(drawn("menu", "Set Bet Multiplier x10"));
    const std::vector<Prototype::Shortcut>& rows = session.game->Ext<Prototype>().ShortcutList;
    const auto pays = std::ranges::find_if(rows, [](const Prototype::Shortcut& row) { return row.key == "P"; });
    Click(session, host.MenuRowCentre(static_cast<int>(pays - rows.begin()) + 1, static_cast<int>(rows.size())));
    EXPECT_TRUE(session.game->MainUtility->flags.pays);
    EXPECT_FALSE(session.game->MainUtility->flags.shortcuts);

    Press(session, 'C');
    EXPECT_TRUE(host.ConsoleShown());
    EXPECT_TRUE(drawn("console", ""));
    Press(session, 'Q');
    EXPECT_TRUE(session.game->MainUtility->flags.replays) << "the host offers replays";

    // T arms the menu's gaffes one spin after another.
    ASSERT_FALSE(config.gaffes.empty());
    Press(session, 'T');
    for (int frame = 0; frame < 600 && host.spins().empty(); ++frame) session.Step();
    ASSERT_FALSE(host.spins().empty());

    // F9 reloads the modules once the frame is over: a fresh game, without the overlay that the menu switched on.
    ASSERT_TRUE(session.game->MainUtility->flags.pays);
    Press(session, 120);
    EXPECT_FALSE(session.game->MainUtility->flags.pays);
    EXPECT_THAT(host.ConsoleLines(), testing::Contains("reloading the game's modules"));
    session.Step();
    EXPECT_EQ(session.StateName(), "Main:idle");
}

// Each menu stands on a panel of its own, with a title and its keys, and all of it ends above the meters, whose credits stay
// in sight; Escape closes it.
TEST(Menus, EachMenuHasAPanelATitleAndItsKeysAboveTheMetersAndEscapeClosesIt) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    DevHost& host = session.host;
    struct Case {
        std::vector<int> keys;
        std::string title, firstRow, footer;
    };
    for (const Case& c : {Case{{112}, "Shortcuts", "C", "F1: close"}, Case{{17, 71}, "Gaffes", "Ctrl-1", "Ctrl-G: close"}}) {
        SCOPED_TRACE(c.title);
        const auto toggle = [&] {
            for (const int key : c.keys) host.PressKey(key);
            session.Step();
            for (const int key : c.keys) host.ReleaseKey(key);
            session.Step();
        };
        toggle();
        std::vector<const DrawCall*> menu;
        for (const DrawCall& draw : host.recorder.draws)
            if (draw.screen == "Host" && draw.name == "menu") menu.push_back(&draw);
        ASSERT_FALSE(menu.empty());
        const DrawCall& panel = *menu.front();
        EXPECT_EQ(panel.kind, DrawCall::Kind::Box) << "the panel comes first, under the rows";
        const auto texts = [&](std::string_view text) {
            return std::ranges::count_if(menu, [&](const DrawCall* draw) { return draw->text.find(text) != std::string::npos; });
        };
        EXPECT_EQ(texts(c.title), 1);
        EXPECT_GE(texts(c.firstRow), 1);
        EXPECT_EQ(texts(c.footer), 1);
        for (const DrawCall* draw : menu) {
            EXPECT_LE(draw->place.y + draw->height, panel.place.y + panel.height) << draw->text;
            EXPECT_GE(draw->place.y, panel.place.y) << draw->text;
        }
        EXPECT_LE(panel.place.y + panel.height, session.game->Settings2->creditMeter->y) << "the last rows are above the meters";
        // The key 0 acts in the free spins and in the main game alike: each row says where.
        if (c.title == "Shortcuts") {
            EXPECT_EQ(texts("0, in the free spins") + texts("0, in the main game"), 2);
        }
        Press(session, KeyEscape);
        session.Step();
        EXPECT_FALSE(std::ranges::any_of(host.recorder.draws, [](const DrawCall& draw) { return draw.name == "menu"; }));
    }
    // Two menus at once close together; with none open, the game has the key.
    Press(session, 112);
    Press(session, 'Q');
    session.Step();
    EXPECT_TRUE(session.game->MainUtility->flags.shortcuts && session.game->MainUtility->flags.replays);
    Press(session, KeyEscape);
    EXPECT_FALSE(session.game->MainUtility->flags.shortcuts || session.game->MainUtility->flags.replays);
    host.PressKey(KeyEscape);
    EXPECT_TRUE(host.GetBufferedKey(KeyEscape));
}

// A tap shorter than a frame, as a fast hand makes it between two frames, is one press of the whole chord: Ctrl-G opens the
// gaffes rather than the symbol overlay, and Escape, which stands for Ctrl-G while the gaffes are open, closes them once and
// then is the game's own key.
TEST(Menus, AChordPressedAndReleasedWithinOneFrameIsOnePress) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    DevHost& host = session.host;
    const DeveloperFlags& flags = session.game->MainUtility->flags;
    for (int frame = 0; frame < 5; ++frame) session.Step();
    constexpr int Control = 17, G = 'G';
    host.PressKey(Control);
    host.PressKey(G);
    host.ReleaseKey(G);
    host.ReleaseKey(Control);
    session.Step();
    EXPECT_TRUE(flags.gaffes);
    EXPECT_FALSE(flags.symbols);
    EXPECT_FALSE(host.GetKey(Control)) << "let go of once its frame has run";
    for (int tap = 1; tap <= 5; ++tap) {
        host.PressKey(KeyEscape);
        host.ReleaseKey(KeyEscape);
        session.Step();
        EXPECT_FALSE(flags.gaffes) << tap;
        EXPECT_FALSE(flags.symbols) << tap;
    }
}

// The pay table closes by its return button alone: Escape and S click it for the player, after which S is the game's key
// again and opens the pay table once more.
TEST(Menus, EscapeAndSLeaveThePayTableByItsButton) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    for (int frame = 0; frame < 5; ++frame) session.Step();
    for (const int key : {KeyEscape, int{'S'}}) {
        SCOPED_TRACE(key);
        Press(session, 'S');
        session.Step();
        ASSERT_EQ(session.StateName(), "Main:paytable");
        Press(session, key);
        session.Step();
        EXPECT_EQ(session.StateName(), "Main:idle");
    }
}

// F9 reloads the game's modules, and the bet stays where the player put it.
TEST(Menus, AReloadKeepsTheBetLevel) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    for (int frame = 0; frame < 5; ++frame) session.Step();
    Press(session, '3');
    session.Step();
    ASSERT_EQ(session.host.GetBetLevel(), 3);
    Press(session, KEY_F9);
    for (int frame = 0; frame < 5; ++frame) session.Step();
    EXPECT_EQ(session.host.GetBetLevel(), 3);
    EXPECT_EQ(session.game->MainStage->GetBetLevel(), 3);
}

TEST(Menus, ASpinChosenOnTheReplayMenuPlaysAgainOutsideTheWallet) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 2);
    session.Boot();
    DevHost& host = session.host;
    const auto playToRest = [&session] {
        session.Step();
        for (int frame = 0; frame < 3000 && !session.AtRest(); ++frame) {
            // The win cycle waits for the player.
            if (frame % 120 == 119) session.host.PressKey(KeySpace), session.Step(), session.host.ReleaseKey(KeySpace);
            session.Step();
        }
    };
    Press(session, KeySpace);
    playToRest();
    ASSERT_EQ(host.spins().size(), 1u);
    const Money credits = host.GetCredits();
    Press(session, 'Q');
    session.Step();
    // The host's own lines give money, not raw cents.
    EXPECT_TRUE(std::ranges::any_of(host.recorder.draws, [&](const DrawCall& draw) {
        return draw.text == fmt::format("spin 1: bet {}, won {}", MoneyText(host.spins()[0].bet), MoneyText(host.spins()[0].main.win));
    }));
    EXPECT_EQ(MoneyText(100'000'050), "1,000,000.50");
    EXPECT_EQ(MoneyText(-5), "-0.05");
    Click(session, host.MenuRowCentre(1, 1));
    Press(session, KeySpace);
    playToRest();
    EXPECT_TRUE(host.Replaying());
    EXPECT_EQ(host.spins().size(), 1u) << "a replay is no new spin";
    EXPECT_EQ(host.GetCredits(), credits);
    EXPECT_EQ(session.game->GameResults["Main"].acts[1].stops, host.spins()[0].main.acts[1].stops);
}

TEST(Wallet, AFlakyServerOnTheDevelopmentPlatformLosesRequestsButNeverTheBet) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 7);
    session.Boot();
    DevHost& host = session.host;
    host.network = Network::Flaky;
    Game& game = *session.game;
    int answered = 0, lost = 0;
    for (int request = 0; request < 200; ++request) {
        const Money before = host.GetCredits();
        const std::size_t spins = host.spins().size();
        game.SERVER_ERROR_MESSAGE.reset();
        ASSERT_TRUE(host.DoGame("Main"));
        for (int frame = 0; frame < 200 && game.WAIT_FOR_SERVER_RESPONSE; ++frame) session.Step();
        EXPECT_FALSE(game.NOT_ENOUGH_CASH) << "the development platform hears no refusal";
        if (host.spins().size() > spins) {
            ++answered;
            EXPECT_FALSE(host.RequestLost());
            EXPECT_EQ(host.GetCredits(), before - host.spins().back().bet + host.spins().back().main.win);
        } else {
            ++lost;
            EXPECT_TRUE(host.RequestLost());
            EXPECT_TRUE(game.SERVER_ERROR_MESSAGE) << "a lost request always says why";
            EXPECT_EQ(host.GetCredits(), before) << "a lost request keeps the bet";
            // The platform's wait leaves the interface switch off, and nothing turns it on again: the balance goes at once.
            game.UI_ACTIVE = false;
            session.Step();
            EXPECT_FALSE(host.RequestPending());
        }
        game.GameResults.erase("Bonus");
    }
    EXPECT_GT(answered, 150);
    EXPECT_GT(lost, 10);
}

// A flaky server fails some picks with a message and answers others only long after a game stops waiting; every pick that
// it does not fail is answered in the end, with the choice made.
TEST(Wallet, AFlakyServerFailsSomePicksAndAnswersOthersLate) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 7);
    session.Boot();
    DevHost& host = session.host;
    host.network = Network::Flaky;
    Game& game = *session.game;
    game.GameResults["Main"].acts.push_back({});
    int failed = 0, late = 0, answered = 0;
    for (int pick = 1; pick <= 200; ++pick) {
        game.SERVER_ERROR_MESSAGE.reset();
        const std::size_t picked = game.GameResults["Main"].acts[1].pickedList.size();
        game.WAIT_FOR_SERVER_RESPONSE = true;
        host.DoPickProcess(2);
        int frames = 0;
        for (; frames < 2000 && game.WAIT_FOR_SERVER_RESPONSE; ++frames) session.Step();
        ASSERT_FALSE(game.WAIT_FOR_SERVER_RESPONSE) << "every pick is answered or failed";
        if (game.SERVER_ERROR_MESSAGE) {
            ++failed;
            EXPECT_EQ(game.GameResults["Main"].acts[1].pickedList.size(), picked) << "a failed pick chooses nothing";
            continue;
        }
        ++answered;
        EXPECT_EQ(game.GameResults["Main"].acts[1].pickedList.back(), 1);
        if (frames > 600) ++late;
    }
    EXPECT_GT(failed, 5);
    EXPECT_GT(late, 3);
    EXPECT_GT(answered, 150);
}

// A pick sent again before the answer supersedes the first: one answer comes, for the latest, and none after it.
TEST(Wallet, APickSentAgainSupersedesTheUnansweredOne) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 7);
    session.Boot();
    DevHost& host = session.host;
    host.network = Network::Slow;
    Game& game = *session.game;
    game.GameResults["Main"].acts.push_back({});
    const std::size_t before = game.GameResults["Main"].acts[1].pickedList.size();
    host.DoPickProcess(1);
    session.Step();
    host.DoPickProcess(3);
    for (int frame = 0; frame < 200; ++frame) session.Step();
    EXPECT_FALSE(game.WAIT_FOR_SERVER_RESPONSE);
    const List<int>& picked = game.GameResults["Main"].acts[1].pickedList;
    ASSERT_EQ(picked.size(), before + 1);
    EXPECT_EQ(picked.back(), 2);
}

// The game's set-up chooses level 1 as it loads; the host then plays from the configured level, and the game's stage knows it.
TEST(Wallet, TheGameStartsAtTheConfiguredBetLevel) {
    const Configs configs;
    for (const int level : {1, 3}) {
        const Config config = configs.Game(Cat("[wallet]\nbet_level = ", level, "\n"));
        Session session(config, "PROTOTYPE/VRX", 3);
        session.Boot();
        EXPECT_EQ(session.host.GetBetLevel(), level);
        EXPECT_EQ(session.game->MainStage->GetBetLevel(), level);
        EXPECT_EQ(session.host.GetBet(), config.wallet.betLevels[level - 1]);
    }
}

TEST(Wallet, BetsLevelsAndARefusedBet) {
    const Configs configs;
    const Config config = configs.Game("[wallet]\ncredits = 150\nbet_level = 5\n");
    Session session(config, "PROTOTYPE/VRX", 3);
    session.Boot();
    DevHost& host = session.host;
    host.SetBetLevel(5);
    EXPECT_EQ(host.GetBet(), 100);
    EXPECT_EQ(host.GetNumberOfBetLevels(), 5);
    host.SetBetLevel(1);
    EXPECT_EQ(host.GetBet(), 5000);
    host.SetBetLevel(9);
    EXPECT_EQ(host.GetBetLevel(), 1);
    host.SetBaseBet(100);
    EXPECT_EQ(host.GetBetLevel(), 5);
    EXPECT_EQ(host.GetPay("Main", 2, 5, {}), 800 * 10);
    EXPECT_EQ(host.GetActivePaylines(), 10);
    // The lines of a level are asked by its index from 0.
    for (const auto& [index, lines] : std::vector<std::pair<int, int>>{{-1, 0}, {0, 10}, {4, 10}, {5, 0}})
        EXPECT_EQ(host.GetLinesInBetLevel(index), lines) << index;

    // The first spin is taken a frame later; the second finds too few credits and is refused.
    ASSERT_TRUE(host.DoGame("Main"));
    EXPECT_TRUE(session.game->WAIT_FOR_SERVER_RESPONSE);
    session.Step();
    EXPECT_FALSE(session.game->WAIT_FOR_SERVER_RESPONSE);
    EXPECT_TRUE(session.game->GameResults.contains("Main"));
    // Experience grows by the bet, as totals on this publisher.
    const host::Act& first = session.game->GameResults["Main"].acts[1];
    EXPECT_EQ(first.gameXP, Money(100));
    EXPECT_EQ(first.playerLV, 1);
    EXPECT_EQ(first.gameXPNext, Money(10000));
    const Money afterFirst = host.GetCredits();
    EXPECT_EQ(afterFirst, 150 - 100 + session.game->GameResults["Main"].win);
    host.AddCredits(-afterFirst + 50);
    host.DoGame("Main");
    // The development platform takes the refusal quietly: its player puts coins in instead.
    EXPECT_FALSE(session.game->NOT_ENOUGH_CASH);
    EXPECT_EQ(host.GetCredits(), 50);
    EXPECT_FALSE(host.DoGame("Bonus"));  // no free spins were won

    // The game's choice of evaluation modules must fit the maths.
    host::StageEvaluator& modules = *host.GetEvaluator("Main");
    modules.SetProcModule(modules.MakeMultiwayProcessor());
    host.AddCredits(1000);
    host.DoGame("Main");
    session.Step();
    EXPECT_THAT(host.ConsoleLines(),
                testing::Contains("the game evaluates the Main stage with MultiwayProcessor, but its maths are lines"));
    modules.SetPreModule(modules.MakeTumblingPreprocessor());
    host.DoGame("Main");
    session.Step();
    EXPECT_THAT(host.ConsoleLines(),
                testing::Contains("the development host has no TumblingPreprocessor; it evaluates the Main stage by its maths alone"));

    // The trace hears the game's events, console lines and sounds.
    std::vector<std::string> trace;
    host.recorder.trace = [&trace](const std::string& line) { trace.push_back(line); };
    session.game->Event->Trigger("DevHostTestEvent");
    host.Print("a console line");
    host.Screen("Slot").PlaySound("Nothing", "loop");
    EXPECT_THAT(trace, testing::ElementsAre(testing::EndsWith("event DevHostTestEvent"), testing::EndsWith("console a console line"),
                                            testing::EndsWith("sound Slot.PlaySound \"Nothing\" loop")));
}

TEST(Gaffes, ForcedOutcomesReachTheResultAndTheBonusCountsItsSpins) {
    const Configs configs;
    const Config config = configs.Game(R"(
[gaffes.literal.result]
win = "70"
[[gaffes.literal.result.acts]]
win = "70"
stops = [3, 3, 3, 0, 0]
[[gaffes.literal.result.acts.awards]]
win = "70"
type = 10
paylines = [2]
involved = [[0, 0], [1, 0], [2, 0]]
ofAKindCount = 3
reelCount = 3
[[gaffes.literal.result.acts.awards]]
win = "0"
type = -1
[[gaffes.literal.result.acts.awards]]
win = "0"
)");
    Session session(config, "PROTOTYPE/VRX", 3);
    session.Boot();
    DevHost& host = session.host;
    EXPECT_THROW(host.ArmGaffe("nonsense"), ConfigError);

    host.ArmGaffe("literal");
    EXPECT_EQ(host.CurrentGaffe(), "literal");
    host.DoGame("Main");
    session.Step();
    EXPECT_EQ(session.game->GameResults["Main"].win, 70);
    EXPECT_EQ(host.CurrentGaffe(), "");
    // An award of no symbol, and one without a type at all.
    std::vector<std::optional<int>> types;
    for (const host::Award& award : session.game->GameResults["Main"].acts[1].awards) types.push_back(award.type);
    EXPECT_THAT(types, testing::ElementsAre(10, -1, std::nullopt));
    std::vector<int> spans;
    for (const host::Award& award : session.game->GameResults["Main"].acts[1].awards)
        spans.push_back(award.FindExt<host::WaysSpan>() ? award.FindExt<host::WaysSpan>()->reelCount : 0);
    EXPECT_THAT(spans, testing::ElementsAre(3, 0, 0)) << "only an award that gives its reel span has one";

    // The game clears the menu's choice after asking and before the answer: the asked spin keeps its gaffe.
    host.ArmGaffe("small-win");
    host.DoGame("Main");
    host.ClearGaffe();
    session.Step();
    const host::Act& small = session.game->GameResults["Main"].acts[1];
    EXPECT_EQ(std::vector<int>(small.stops.begin(), small.stops.end()), config.FindGaffe("small-win")->stops);
    EXPECT_EQ(host.GetReelPicture("Main", 1, 1, 1, 1), config.maths.SymbolIndex("F9"));

    host.ArmGaffe("retrigger");
    host.DoGame("Main");
    session.Step();
    host::Act& trigger = session.game->GameResults["Main"].acts[1];
    ASSERT_EQ(trigger.nextStageKey, "Bonus");
    // A game that has the triggers applied ahead of its swap gets them once.
    host.ProcessTransitionTriggers();
    EXPECT_EQ(host.TotalSpins("Bonus"), 10);
    host.SwapStages();
    EXPECT_TRUE(session.game->InBonus());
    EXPECT_EQ(host.TotalSpins("Bonus"), 10);
    EXPECT_THAT(*session.game->STAGE_INIT_FLAGS, testing::Eq(host.GetMathFlags("Bonus"))) << "the stage start publishes its flags";
    ASSERT_TRUE(host.DoGame("Bonus"));
    session.Step();
    EXPECT_EQ(host.SpinsPlayed("Bonus"), 1);
    const host::Act& retrigger = session.game->GameResults["Bonus"].acts[1];
    ASSERT_EQ(retrigger.nextStageKey, "Bonus");
    host.SwapStages();  // not a toggle: the bonus swaps to the bonus, and the count rises
    EXPECT_TRUE(session.game->InBonus());
    EXPECT_EQ(host.TotalSpins("Bonus"), 20);
    int spins = 1;
    while (host.DoGame("Bonus")) {
        session.Step();
        ++spins;
        if (session.game->GameResults["Bonus"].acts[1].nextStageKey == "Bonus") host.SwapStages();
    }
    EXPECT_EQ(spins, host.TotalSpins("Bonus"));
    EXPECT_EQ(session.game->GameResults["Bonus"].acts[1].nextStageKey, "Main");
    EXPECT_FALSE(host.DoGame("Bonus"));  // spent: false again, the result untouched

    // A replay puts the spin back, with its starting credits, and leaves the wallet alone.
    const Money credits = host.GetCredits();
    host.DoReplayProcess(1);
    EXPECT_TRUE(host.Replaying());
    EXPECT_EQ(session.game->GameResults["Main"].win, 70);
    EXPECT_EQ(session.game->REPLAY_START_CREDITS, host.spins()[0].startCredits);
    EXPECT_EQ(host.GetCredits(), credits);
}

// A host that plays for days keeps no free spins' results of its own, however long the kept spins' bonuses were, and still
// knows what each kept spin's free spins paid; the latest spin's results are the game's.
TEST(Gaffes, TheSpinLogKeepsWhatEachSpinsFreeSpinsPaid) {
    const Configs configs;
    const Config config = configs.Game();
    Session session(config, "PROTOTYPE/VRX", 3);
    session.Boot();
    DevHost& host = session.host;
    std::vector<Money> paid;
    for (int round = 0; round < 3; ++round) {
        host.ArmGaffe("retrigger");
        ASSERT_TRUE(host.DoGame("Main"));
        session.Step();
        host.SwapStages();
        Money bonusWin = 0;
        int freeSpins = 0;
        while (host.DoGame("Bonus")) {
            session.Step();
            ++freeSpins;
            bonusWin += session.game->GameResults["Bonus"].win;
            if (session.game->GameResults["Bonus"].acts[1].nextStageKey == "Bonus") host.SwapStages();
        }
        host.SwapStages();
        paid.push_back(bonusWin);
        ASSERT_EQ(host.spins().size(), paid.size());
        EXPECT_EQ(host.spins().back().bonusSpins, freeSpins);
        EXPECT_EQ(host.BonusResults().size(), freeSpins);
        EXPECT_EQ(host.spins().back().bonusPaid, bonusWin);
    }
    EXPECT_GT(paid[0] + paid[1] + paid[2], 0);
    for (std::size_t spin = 0; spin + 1 < paid.size(); ++spin) {
        EXPECT_EQ(host.spins()[spin].bonusPaid, paid[spin]) << "spin " << spin + 1;
    }
}

// The host stores a bonus whole when a spin triggers it, the retrigger's spins included, so that the intro already reads
// this bonus's count and not the last one's; the free spins are then answered from the stored results, one by one.
TEST(Gaffes, TheWholeBonusIsStoredAtItsTrigger) {
    const Configs configs;
    const Config config = configs.Game();
    for (const std::string gaffe : {"bonus", "retrigger"}) {
        SCOPED_TRACE(gaffe);
        Session session(config, "PROTOTYPE/VRX", 3);
        session.Boot();
        DevHost& host = session.host;
        host.ArmGaffe(gaffe);
        ASSERT_TRUE(host.DoGame("Main"));
        session.Step();
        const List<host::StageResult> stored = session.game->StoredBonusSpins;
        EXPECT_GE(stored.size(), gaffe == "retrigger" ? 20 : 10) << "before the swap";
        host.SwapStages();
        int spin = 0;
        while (host.DoGame("Bonus")) {
            session.Step();
            const host::StageResult& answered = session.game->GameResults["Bonus"];
            ASSERT_TRUE(stored.Has(++spin));
            EXPECT_EQ(answered.win, stored[spin].win) << spin;
            EXPECT_EQ(answered.acts[1].stops, stored[spin].acts[1].stops) << spin;
            if (answered.acts[1].nextStageKey == "Bonus") host.SwapStages();
        }
        EXPECT_EQ(spin, stored.size());
        EXPECT_EQ(spin, host.TotalSpins("Bonus"));
        EXPECT_EQ(session.game->StoredBonusSpins.size(), stored.size());
    }
}

// A bonus stored at its trigger is the one that the player then picks: the chosen major's free spins for each way of the
// scatters, and its multiples of the bet on every cell.
TEST(Gaffes, TheFreeSpinsAreThoseOfTheMajorPicked) {
    const Configs configs;
    const Config config = configs.Load("family-QIM108");
    Session session(config, "PROTOTYPE/VRX", 3);
    session.Boot();
    DevHost& host = session.host;
    Game& game = *session.game;
    host.ArmGaffe("pick");
    ASSERT_TRUE(host.DoGame("Main"));
    session.Step();
    const auto values = [&] {
        std::set<std::string> seen;
        for (const host::StageResult& stored : game.StoredBonusSpins)
            if (const ScatterTallexAct* const fields = stored.acts[1].FindExt<ScatterTallexAct>(); fields && fields->WYSIWYGData)
                for (const List<std::string>& reel : *fields->WYSIWYGData) seen.insert(reel.begin(), reel.end());
        return seen;
    };
    const Money bet = host.RoundBet();
    const auto times = [&](int multiple) { return (bet * Money(multiple)).ToText(); };
    ASSERT_FALSE(game.StoredBonusSpins.empty());
    EXPECT_THAT(values(), testing::UnorderedElementsAre(times(1), times(2), times(5))) << "before the pick, the configured multiples";

    game.WAIT_FOR_SERVER_RESPONSE = true;
    host.DoPickProcess(4);
    for (int frame = 0; frame < 200 && game.WAIT_FOR_SERVER_RESPONSE; ++frame) session.Step();
    ASSERT_FALSE(game.WAIT_FOR_SERVER_RESPONSE);
    EXPECT_THAT(values(), testing::UnorderedElementsAre(times(5), times(10), times(50)));
    // Three scatters, one a reel: one way of 15 free spins, not the 10 that three scatters trigger; the gaffe's free spins
    // come first still.
    EXPECT_EQ(game.StoredBonusSpins[1].acts[1].stops, (List<int>{0, 0, 0, 0, 0}));
    host.SwapStages();
    EXPECT_EQ(host.TotalSpins("Bonus"), 15);
}

// Touch builds count a free spin as they ask for it, the prototype when the host takes the request: either way only the
// last free spin leads back to the main game.
TEST(Gaffes, OnlyTheLastFreeSpinLeadsBack) {
    const Configs configs;
    const Config config = configs.Game();
    for (const std::string platform : {"PROTOTYPE/VRX", "TABLET/VRX"}) {
        Session session(config, platform, 3);
        session.Boot();
        DevHost& host = session.host;
        host.ArmGaffe("retrigger");
        host.DoGame("Main");
        session.Step();
        ASSERT_EQ(session.game->GameResults["Main"].acts[1].nextStageKey, "Bonus") << platform;
        host.SwapStages();
        std::vector<bool> leadsBack;
        while (host.DoGame("Bonus")) {
            if (platform != "PROTOTYPE/VRX") host.IncrementSpin();
            while (!session.game->SPIN_RESPONSE_RECEIVED) session.Step();
            const host::Act& act = session.game->GameResults["Bonus"].acts[1];
            if (act.nextStageKey == "Bonus") host.SwapStages();
            leadsBack.push_back(act.nextStageKey == "Main");
        }
        ASSERT_EQ(static_cast<int>(leadsBack.size()), host.TotalSpins("Bonus")) << platform;
        EXPECT_EQ(std::count(leadsBack.begin(), leadsBack.end(), true), 1) << platform;
        EXPECT_TRUE(leadsBack.back()) << platform;
    }
}

// Off the prototype a host counts a free spin when the game asks for the count, unless it counts every free spin as it grants
// it: then each is counted with its grant, a count asked for besides adds none, and the bonus still ends after its spins.
TEST(Gaffes, AHostThatCountsItsFreeSpinsCountsEachAsItGrantsIt) {
    const Configs configs;
    for (const bool hostCounts : {false, true}) {
        const Config config = configs.Game(hostCounts ? "[maths.Bonus]\nhost_counts_spins = true\n" : "");
        Session session(config, "TABLET/VRX", 3);
        session.Boot();
        DevHost& host = session.host;
        host.ArmGaffe("retrigger");
        host.DoGame("Main");
        session.Step();
        host.SwapStages();
        int granted = 0;
        while (granted < 100 && host.DoGame("Bonus")) {
            ++granted;
            EXPECT_EQ(host.SpinsPlayed("Bonus"), hostCounts ? granted : granted - 1) << hostCounts;
            host.IncrementSpin();
            EXPECT_EQ(host.SpinsPlayed("Bonus"), granted) << hostCounts;
            while (!session.game->SPIN_RESPONSE_RECEIVED) session.Step();
            if (session.game->GameResults["Bonus"].acts[1].nextStageKey == "Bonus") host.SwapStages();
        }
        EXPECT_EQ(granted, host.TotalSpins("Bonus")) << hostCounts;
    }
}

// A scene query answers the value under its key, whichever axis it names; without a key, its own axis.
TEST(Scenes, AQueryAnswersTheValueUnderItsKey) {
    const Configs configs;
    const Config config = configs.Load("standard");
    DevHost devHost(config, "PROTOTYPE/VRX", 1);
    host::Scenes& host = devHost;
    EXPECT_EQ(host.GetSceneWidth("SYMBOL", "WIDTH"), 224);
    EXPECT_EQ(host.GetSceneX("REELS_TOP_LEFT", "Y"), 85);
    EXPECT_EQ(host.GetSceneX("REELS_TOP_LEFT"), 160);
    EXPECT_EQ(host.GetSceneHeight("GAME_BEZEL"), 900);
    EXPECT_EQ(host.GetSceneX("REELS_TOP_LEFT", "Z"), 0);
    EXPECT_EQ(host.GetSceneX("NO_SUCH_TAG", "X"), 0);
    EXPECT_EQ(host.GetSceneX("GAME_BEZEL", "METER"), 0);
}

// A layout made for another screen gives its scale: the position and size queries answer in the game's pixels, each by its
// own axis's scale whatever key it reads, and the plain number queries answer the value as it stands.
TEST(Scenes, ALayoutsScaleMovesPositionsAndSizesButNotPlainNumbers) {
    const Configs configs;
    Config config = configs.Load("standard");
    config.layoutScaleX = 2;
    config.layoutScaleY = 0.5;
    DevHost devHost(config, "PROTOTYPE/VRX", 1);
    host::Scenes& host = devHost;
    EXPECT_EQ(host.GetSceneX("REELS_TOP_LEFT", "Y"), 170);
    EXPECT_EQ(host.GetSceneY("REELS_TOP_LEFT", "Y"), 42.5);
    EXPECT_EQ(host.GetSceneWidth("SYMBOL", "WIDTH"), 448);
    EXPECT_EQ(host.GetSceneHeight("GAME_BEZEL"), 450);
    EXPECT_EQ(host.GetSceneFloat("REELS_TOP_LEFT", "Y"), 85);
    EXPECT_EQ(host.GetSceneInt("SYMBOL", "WIDTH"), 224);
}

// A game that seeds draws from a generator of its own, the same on every run of the same seed and another on another seed;
// the host's own draws go on as if the game had not seeded. The calendar moves with the virtual clock.
TEST(Clock, AGameThatSeedsDrawsApartFromTheHostAndEachRunSeedApartFromTheOthers) {
    const Configs configs;
    const Config config = configs.Load("standard");
    DevHost first(config, "PROTOTYPE/VRX", 1), again(config, "PROTOTYPE/VRX", 1), other(config, "PROTOTYPE/VRX", 2),
        unseeded(config, "PROTOTYPE/VRX", 1);
    EXPECT_EQ(first.WallTime(), DevHost::CalendarStart);
    first.Advance(2.5);
    EXPECT_EQ(first.WallTime(), DevHost::CalendarStart + 2.5);
    EXPECT_EQ(first.Random(), unseeded.Random());
    for (DevHost* host : {&first, &again, &other}) host->Seed(1767225600);
    const double drawn = first.Random();
    EXPECT_EQ(again.Random(), drawn);
    EXPECT_NE(other.Random(), drawn);
    EXPECT_EQ(first.uniform(), unseeded.uniform());
    first.Seed(1767225600);
    EXPECT_EQ(first.Random(), drawn);
}

// Before the first spin each stage's window, with the symbols just outside it, stands on its strips.
TEST(Reels, EachStageRestsOnItsStripsFromBoot) {
    const Configs configs;
    const Config config = configs.Game();
    Session session(config, "PROTOTYPE/VRX", 5);
    session.Boot();
    for (const std::string_view stage : {"Main", "Bonus"}) {
        SCOPED_TRACE(stage);
        const StageMaths& reels = config.maths.Stage(stage);
        const VisibleSymbolGrid& visible = session.game->Utility(stage).VisibleSymbols;
        ASSERT_EQ(visible.size(), static_cast<int>(reels.strips.size()));
        for (int reel = 1; reel <= visible.size(); ++reel) {
            SCOPED_TRACE(reel);
            const std::vector<int>& strip = reels.strips[reel - 1];
            const int length = static_cast<int>(strip.size());
            ASSERT_EQ(visible[reel].size(), reels.rows);
            ASSERT_EQ(visible.Above[reel].size(), 1);
            ASSERT_EQ(visible.Below[reel].size(), 1);
            bool found = false;
            for (int stop = 0; stop < length && !found; ++stop) {
                bool matches = strip[Modulo(stop - 1, length)] == visible.Above[reel][1] &&
                               strip[Modulo(stop + reels.rows, length)] == visible.Below[reel][1];
                for (int row = 1; row <= reels.rows; ++row)
                    matches = matches && strip[Modulo(stop + row - 1, length)] == visible[reel][row];
                found = matches;
            }
            EXPECT_TRUE(found);
        }
    }
}

// An answer spoilt after the packs made the act: the rest check expects what a moved stop lands, and a pack's own symbols
// where their stops stayed; a pack's symbol on the moved reel is known to neither, and is not checked.
TEST(Reels, TheRestCheckFollowsAStopThatTheAnswerMovedAfterThePacks) {
    const Config config = LoadConfig("randomwilds", DefaultConfigFolder());
    Session session(config, "PROTOTYPE/VRX", 3);
    DevHost& host = session.host;
    host.spoil = [](std::string_view, host::StageResult& result) { result.acts[1].stops[1] = 3; };
    session.Boot();
    host.ArmGaffe("wilds");
    host.DoGame("Main");
    session.Step();
    const Maths& maths = config.maths;
    EXPECT_EQ(host.ShownAtRest("Main", 1, 1, 1), maths.SymbolIndex("F9"));
    EXPECT_EQ(host.ShownAtRest("Main", 1, 1, 2), std::nullopt);
    EXPECT_EQ(host.ShownAtRest("Main", 1, 1, 3), maths.SymbolIndex("F7"));
    EXPECT_EQ(host.ShownAtRest("Main", 1, 2, 2), maths.SymbolIndex("WW"));
    EXPECT_EQ(host.ShownAtRest("Main", 1, 4, 1), maths.SymbolIndex("F6"));
}

// A remix row carries each reel's symbols to every reel, and each remix turns the picture of the act before it: once an
// answer moved a stop of the first act, or of a remix up to this one, the rest check claims no cell of that remix.
TEST(Reels, TheRestCheckClaimsNoCellOfARemixWhoseStopsOrEarlierStopsTheAnswerMoved) {
    struct Case {
        std::string_view moved;
        int act, stop, to;
        // The remix acts whose cells are claimed.
        std::set<int> claimed;
    };
    const Config config = LoadConfig("family-QIM083", DefaultConfigFolder());
    for (const Case& c : {Case{"nothing", 1, 1, 12, {2, 3}}, Case{"a first act's stop", 1, 3, 6, {}},
                          Case{"the first remix's row 1", 2, 1, 3, {}}, Case{"the second remix's row 4", 3, 4, 0, {2}}}) {
        Session session(config, "PROTOTYPE/VRX", 3);
        DevHost& host = session.host;
        host.spoil = [c](std::string_view, host::StageResult& result) { result.acts[c.act].stops[c.stop] = c.to; };
        session.Boot();
        host.ArmGaffe("remix-twice");
        host.DoGame("Main");
        session.Step();
        for (const int act : {2, 3})
            for (int reel = 1; reel <= 6; ++reel)
                for (int row = 1; row <= 4; ++row)
                    EXPECT_EQ(host.ShownAtRest("Main", act, reel, row).has_value(), c.claimed.contains(act))
                        << c.moved << ": act " << act << " reel " << reel << " row " << row;
    }
}

struct TransitionCalls {
    int starts = 0, frames = 0;
};

Ref<State> TransitionStart(State& self) {
    ++self.game.Ext<TransitionCalls>().starts;
    return Ref<State>(self);
}

Ref<State> TransitionFrame(State& self) {
    if (++self.game.Ext<TransitionCalls>().frames == 3) self.game.host.control->StartTransition("");
    return Ref<State>(self);
}

TEST(Transitions, AHostDrivenTransitionRunsItsStartOnceAndThenEachFrameUntilItEnds) {
    const Configs configs;
    const Config config = configs.Game();
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    for (auto [name, body] : {std::pair{"DevTestStart", &TransitionStart}, {"DevTest", &TransitionFrame}}) {
        const Ref<State> state = session.game->Make<State>(name);
        state->exec = body;
        session.game->SlotStates.Add(state);
    }
    session.host.StartTransition("DevTest");
    for (int frame = 0; frame < 6; ++frame) session.Step();
    const TransitionCalls& calls = session.game->Ext<TransitionCalls>();
    EXPECT_EQ(calls.starts, 1);
    EXPECT_EQ(calls.frames, 3);
    EXPECT_EQ(session.host.Transition(), "");
    EXPECT_EQ(session.StateName(), "Main:idle");
}

// An amount of the run's summary.
Money Field(const std::string& summary, std::string_view key) {
    const std::string quoted = fmt::format("\"{}\": \"", key);
    const std::size_t at = summary.find(quoted);
    if (at == std::string::npos) return -1;
    const std::size_t start = at + quoted.size();
    return Money::Parse(summary.substr(start, summary.find('"', start) - start));
}

RunOptions Options(int spins, PlayerKind player = PlayerKind::Patient, std::string gaffe = {}) {
    return {.spins = spins, .gaffe = std::move(gaffe), .player = player, .frameBudget = 60 * 120, .command = "reelwright run devtest"};
}

// A banner that no asset declares shows nothing, which a layer's author would not see: the run says so once, naming the file
// and the banner.
TEST(Runs, ABannerDrawnWithoutADeclaredAssetIsToldOnce) {
    const Configs configs;
    configs.Write("bare", "extends = \"standard\"\n[assets.sprites]\n\"*Banner\" = false\n");
    const RunOutcome bare = dev::Run(configs.Load("bare"), Options(2));
    ASSERT_EQ(bare.exitCode, 0) << bare.failure;
    EXPECT_EQ(std::ranges::count_if(bare.notes, [](const std::string& note) { return Contains(note, "\"LogoBanner\""); }), 1);
    EXPECT_THAT(bare.notes, testing::Contains(testing::AllOf(
                                HasSubstr("bare.toml: nothing is drawn of \"LogoBanner\" on the Banners layer of the Main screen"),
                                HasSubstr("[assets.sprites]"))));
    EXPECT_THAT(dev::Run(configs.Load("standard"), Options(2)).notes, testing::IsEmpty());
}

// A wallet that runs low meets the low-credit pop-up: the patient player buys at the coin store and plays its spins, the
// others keep playing at the highest bet covered until none is, when the run ends at rest.
TEST(Runs, AWalletThatRunsLowMeetsTheLowCreditPopUpAndBuysOrKeepsPlaying) {
    const Configs configs;
    configs.Write("low",
                  "extends = \"standard\"\nplatforms = [\"SMARTPHONE/VRX\"]\n[wallet]\ncredits = 12000\nbet_level = 1\nstore = 10000\n");
    const Config config = configs.Load("low");
    for (const PlayerKind player : {PlayerKind::Patient, PlayerKind::Impatient}) {
        RunOptions options = Options(12, player);
        options.trace = (configs.folder / "low.trace").string();
        const RunOutcome outcome = dev::Run(config, options);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
        EXPECT_THAT(outcome.summary, HasSubstr("\"Main:lowCredits\": "));
        std::ifstream trace(options.trace);
        const std::string text((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
        EXPECT_EQ(Contains(text, "the coin store sells"), player == PlayerKind::Patient) << text.substr(0, 2000);
        EXPECT_EQ(Contains(outcome.summary, "\"spins\": 12"), player == PlayerKind::Patient) << outcome.summary;
        // Past the two spins at the highest bet, at the lower ones that the rest covers.
        EXPECT_GT(Field(outcome.summary, "wagered"), Money(10000)) << outcome.summary;
    }
}

// On the development platform a win that leaves the credits at the bet (or below it) holds the older win cycle, which takes
// no press to spin then: the player puts coins in and plays on, until the wallet is spent at rest.
TEST(Runs, APlayerWhoseSpinTheWinCycleIgnoresPutsCoinsIn) {
    const Config config = LoadConfig("archive-lowcredits", DefaultConfigFolder());
    for (const auto& [platform, network, fps, seed] :
         {std::tuple{"PROTOTYPE/K82", Network::Instant, 60.0, 1807400557ull}, {"PROTOTYPE/ZOL", Network::Slow, 15.0, 1807448071ull}}) {
        SCOPED_TRACE(platform);
        const RunOutcome outcome = dev::Run(
            config, {.platform = platform, .spins = 54, .seed = seed, .player = PlayerKind::Impatient, .network = network, .fps = fps});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
        EXPECT_GT(Field(outcome.summary, "wagered"), config.wallet.credits) << "coins went in: " << outcome.summary;
        EXPECT_LT(Field(outcome.summary, "host_credits"), Money(1000)) << outcome.summary;
    }
}

// The configuration's presses come first, one a second from the first rest: keys by name and buttons by tag, here the pay
// table's pages turned both ways before the game goes on.
TEST(Runs, TheConfigurationsPressesComeFirstAtTheFirstRest) {
    const Configs configs;
    configs.Write("looks",
                  "extends = \"standard\"\nplatforms = [\"PROTOTYPE/VRX\"]\npresses = [\"S\", \"PAYTABLE_NEXT_BUTTON\", "
                  "\"PAYTABLE_BACK_BUTTON\", \"PAYTABLE_BACK_BUTTON\", \"PAYTABLE_RETURN_BUTTON\"]\n");
    RunOptions options = Options(2);
    options.trace = (configs.folder / "looks.trace").string();
    const RunOutcome outcome = dev::Run(configs.Load("looks"), options);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
    EXPECT_THAT(outcome.summary, HasSubstr("\"Main:paytable\": 1"));
    std::ifstream trace(options.trace);
    std::vector<std::string> pages;
    for (std::string line; std::getline(trace, line);)
        for (const char* page : {"\"common_Paytable1\"", "\"common_Paytable2\"", "\"common_Paytable3\""})
            if (Contains(line, page) && (pages.empty() || pages.back() != page)) pages.push_back(page);
    EXPECT_THAT(pages, ElementsAre("\"common_Paytable1\"", "\"common_Paytable2\"", "\"common_Paytable1\"", "\"common_Paytable3\""));
    EXPECT_EQ(config::KeyOfPress("F1"), 0x70);
    EXPECT_EQ(config::KeyOfPress("SPACE"), 32);
    EXPECT_EQ(config::KeyOfPress("2"), '2');
    EXPECT_EQ(config::KeyOfPress("PAYTABLE_NEXT_BUTTON"), std::nullopt);
    // Chords hold their modifiers with the key, modifiers first; a button's tag is no chord.
    EXPECT_EQ(config::KeysOfPress("TAB"), std::vector<int>{9});
    EXPECT_EQ(config::KeysOfPress("CTRL-G"), (std::vector<int>{17, 'G'}));
    EXPECT_EQ(config::KeysOfPress("CTRL-SHIFT-LEFT"), (std::vector<int>{17, 16, 37}));
    EXPECT_EQ(config::KeysOfPress("SHIFT-PAYTABLE_NEXT_BUTTON"), std::nullopt);
}

TEST(Runs, EveryPlayerFinishesItsSpinsWithTheCreditsInAgreement) {
    const Configs configs;
    const Config config = configs.Game();
    for (const auto& [player, gaffe] : {std::pair{PlayerKind::Patient, "bonus"},
                                        {PlayerKind::Impatient, "retrigger"},
                                        {PlayerKind::Monkey, "big-win"},
                                        {PlayerKind::Patient, ""}}) {
        SCOPED_TRACE(gaffe);
        const RunOutcome outcome = dev::Run(config, Options(12, player, gaffe));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
        EXPECT_THAT(outcome.summary, HasSubstr("\"spins\": 12"));
        EXPECT_THAT(outcome.summary, HasSubstr("\"Main:spin\": "));
        // Every spin counts, also those that a player starts before its round came to rest.
        EXPECT_EQ(Field(outcome.summary, "host_credits"),
                  config.wallet.credits - Field(outcome.summary, "wagered") + Field(outcome.summary, "won"));
    }
    // Touch screens spin by a tap on the spin button; where the bridge owns the buttons, by the host's own button.
    for (const std::string platform : {"SMARTPHONE/VRX", "SMARTPHONE/TALVO"}) {
        SCOPED_TRACE(platform);
        RunOptions options = Options(3);
        options.platform = platform;
        const RunOutcome outcome = dev::Run(configs.Game(platform == "SMARTPHONE/TALVO" ? "bridge = true\n" : ""), options);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
    }
    // The same seed and input give the same calls.
    EXPECT_EQ(dev::Run(config, Options(5)).summary, dev::Run(config, Options(5)).summary);
    RunOptions flaky = Options(8);
    flaky.network = Network::Flaky;
    const RunOutcome outcome = dev::Run(config, flaky);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
}

// A player who spins again from the win cycle of spins that all win plays them as one round, here of more spins than the host
// keeps for its replays: each counts, also those that the host no longer keeps.
TEST(Runs, ARoundOfMoreSpinsThanTheHostKeepsCountsEachOfThem) {
    const Configs configs;
    std::string strip = "\"M4\"", strips = "[";
    for (int stop = 2; stop <= 40; ++stop) strip += ", \"M4\"";
    for (int reel = 1; reel <= 5; ++reel) strips += Cat(reel > 1 ? ", [" : "[", strip, "]");
    configs.Write("every-spin-wins", Cat("extends = \"standard\"\n[maths.Main]\nstrips = ", strips, "]\n"));
    const Config config = configs.Load("every-spin-wins");
    const int spins = SpinLog::Kept + 5;
    const RunOutcome outcome = dev::Run(config, Options(spins, PlayerKind::Impatient));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
    EXPECT_THAT(outcome.summary, HasSubstr("\"Main:idle\": 1,")) << "one round";
    EXPECT_EQ(Field(outcome.summary, "host_credits"),
              config.wallet.credits - Field(outcome.summary, "wagered") + Field(outcome.summary, "won"));
}

// A run plays the spins asked for and no more, also where the last spin's round ends after a bonus, in the win cycle of the
// return, which waits for a press as the main win cycle does: every player lets it run out, as the round's first spin
// shows, or its last of two.
TEST(Runs, ARunWhoseLastSpinEndsAfterABonusPlaysNoFurtherSpin) {
    for (const std::string id : {"standard", "tumbleblast", "game-QIM001"})
        for (const PlayerKind player : {PlayerKind::Patient, PlayerKind::Impatient, PlayerKind::Monkey})
            for (const int spins : {1, 2}) {
                const RunOutcome outcome =
                    dev::Run(LoadConfig(id, DefaultConfigFolder()), {.spins = spins, .seed = 1, .gaffe = "bonus", .player = player});
                EXPECT_EQ(outcome.exitCode, 0) << id << ": " << outcome.failure;
                EXPECT_THAT(outcome.summary, HasSubstr(fmt::format("\"spins\": {},", spins))) << id << " " << static_cast<int>(player);
            }
}

// A smart reel's bonus symbol, hidden while the reels spin whatever smart movies the stage has, leaves no hole once they
// rest, on plain or tumbling reels: the resting picture is the stage's own symbol drawing.
TEST(Runs, AHiddenStaticLeavesNoHoleAtRest) {
    for (const std::string id : {"standard", "tumbling", "game-QIM229"}) {
        Config config = LoadConfig(id, DefaultConfigFolder());
        config.layout.Set("SPINNER.ANTICIPATION.SMART_MOVIE.HIDE_STATICS", "TRUE");
        const RunOutcome outcome = dev::Run(config, Options(2, PlayerKind::Patient, "anticipation"));
        EXPECT_EQ(outcome.exitCode, 0) << id << ": " << outcome.failure;
    }
}

// An answer that leads to the free spins of a game that has none is refused, naming the act, not played into a stage that
// is not there.
TEST(Runs, AnAnswerLeadingToABonusThatTheGameHasNotIsRefused) {
    const Config config = LoadConfig("no-bonus", DefaultConfigFolder());
    RunOptions options = Options(1);
    options.spoil = [](std::string_view, host::StageResult& result) {
        result.acts[1].nextStageKey = "Bonus";
        result.acts[1].nextStageSpins = 10;
    };
    const RunOutcome outcome = dev::Run(config, options);
    EXPECT_THAT(outcome.failure, HasSubstr("act 1 leads to the stage \"Bonus\", which the game has not"));
}

// The lines of a trace without frame and time.
std::vector<std::string> TraceLines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream trace(file);
    for (std::string line; std::getline(trace, line);) lines.push_back(line.substr(line.find(' ', line.find(' ') + 1) + 1));
    return lines;
}

// Those of one kind, without the kind.
std::vector<std::string> TraceLines(const std::string& file, std::string_view kind) {
    std::vector<std::string> lines;
    for (const std::string& line : TraceLines(file))
        if (line.starts_with(Cat(kind, " "))) lines.push_back(line.substr(kind.size() + 1));
    return lines;
}

// A draw's render attributes are the host's to apply, so the trace names them: the desaturated look of the resting symbols
// shows while the animate and the win cycle run, and only then.
TEST(Runs, TheTraceNamesTheRenderAttributesOfADraw) {
    const Configs configs;
    RunOptions options = Options(2, PlayerKind::Patient, "small-win");
    options.trace = (configs.folder / "looks.trace").string();
    const RunOutcome outcome = dev::Run(configs.Load("standard-anticipation-looks"), options);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
    std::set<std::string> states;
    std::string state;
    for (const std::string& line : TraceLines(options.trace)) {
        if (line.starts_with("state ")) state = line.substr(6);
        if (line.starts_with("draw Main.sprite \"M") && line.ends_with(" render MONOCHROME")) states.insert(state);
    }
    EXPECT_THAT(states, ElementsAre("Main:animate", "Main:winCycle"));
}

// The real-money meters write the host's money text once more as an amount of cents, so the host hands the cents back as
// they come: the win meter then ends the round at the whole win, with its cents, where the social host writes the amount out.
TEST(Runs, TheRealMoneyWinMeterShowsTheWholeWin) {
    const Configs configs;
    const Config standard = configs.Load("standard");
    for (const std::string platform : {"SMARTPHONE/RAZ", "TABLET/TALVO"}) {
        RunOptions options = Options(1, PlayerKind::Patient, "big-win");
        options.platform = platform;
        options.trace = (configs.folder / "win-meter.trace").string();
        const RunOutcome outcome = dev::Run(standard, options);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
        const Money won = Field(outcome.summary, "won");
        ASSERT_GT(won, Money(100000)) << platform;
        std::set<std::string> shown;
        const std::string_view meter = "Slot.string \"common_WinValue\" \"";
        for (const std::string& line : TraceLines(options.trace, "draw"))
            if (line.starts_with(meter)) shown.insert(line.substr(0, line.find('"', meter.size()) + 1));
        std::string text = (won / 100).ToText();
        for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3) text.insert(at, ",");
        EXPECT_THAT(shown, testing::Contains(Cat("Slot.string \"common_WinValue\" \"", text, ".00\""))) << platform << " " << won;
    }
    EXPECT_EQ(DevHost(standard, "SMARTPHONE/OMRA_EMSCRIPTEN", 1).MoneyFormat("2500", ""), "2500");
    EXPECT_EQ(DevHost(standard, "SMARTPHONE/VRX", 1).MoneyFormat("250000", ""), "2,500.00");
}

// On the development platform an act that leads to the bonus waits in the win cycle while the credits do not cover the
// bet; the player puts coins in, and the bonus follows.
TEST(Runs, TheDevelopmentPlatformsBonusWaitsForCoinsAndThePlayerPutsThemIn) {
    const Configs configs;
    {
        const std::string coins = "100000";
        configs.Write("coins", Cat(R"(extends = "standard"
[wallet]
credits = 5000
bet_level = 1
[layout.PRESENTATION]
COININ_AMOUNT = ")",
                                   coins, R"("
[gaffes.free-trigger]
bonus = [[3, 3, 3, 3, 3]]
[gaffes.free-trigger.result]
win = "0"
[[gaffes.free-trigger.result.acts]]
win = "0"
stops = [9, 9, 9, 6, 6]
nextStageKey = "Bonus"
nextStageSpins = 10
[[gaffes.free-trigger.result.acts.awards]]
win = "0"
type = 1
involved = [[0, 1], [1, 1], [2, 1]]
ofAKindCount = 3
outcomeType = "ScatterRecord"
)"));
        const Config config = configs.Load("coins");
        RunOptions options = Options(1, PlayerKind::Patient, "free-trigger");
        options.platform = "PROTOTYPE/VRX";
        options.trace = (configs.folder / "coins.trace").string();
        const RunOutcome outcome = dev::Run(config, options);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
        EXPECT_THAT(outcome.summary, testing::HasSubstr("\"Bonus:spin\""));
        std::vector<std::string> order;
        for (const std::string& line : TraceLines(options.trace, "event"))
            if (line == "CoinIn:Start" || line == "MainwinCycle:End") order.push_back(line);
        // The coins go in before the win cycle that leads to the bonus ends.
        ASSERT_FALSE(order.empty());
        EXPECT_EQ(order.back(), "MainwinCycle:End");
        EXPECT_THAT(std::vector(order.begin(), order.end() - 1), testing::Contains("CoinIn:Start"));
    }
}

// The host's currency code reaches the host-owned interfaces: every meter value, the per-line value included, takes the
// code's real sign.
TEST(Runs, TheHostsCurrencyCodeSignsTheRealMoneyMeters) {
    const Configs configs;
    struct Case {
        std::string config, platform, sign;
    };
    for (const Case& c : {Case{"host-euro", "SMARTPHONE/RAZ", "\u20AC"}, Case{"host-pound", "TABLET/TALVO", "\u00A3"}}) {
        SCOPED_TRACE(c.config);
        RunOptions options = Options(1, PlayerKind::Patient, "big-win");
        options.platform = c.platform;
        options.trace = (configs.folder / "currency.trace").string();
        const RunOutcome outcome = dev::Run(configs.Load(c.config), options);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
        std::set<std::string> signs;
        for (const std::string& line : TraceLines(options.trace, "draw"))
            for (const std::string_view tag : {"depositValue", "common_WinValue", "common_BetValue", "common_PerLineValue"})
                if (const std::string meter = Cat("Slot.string \"", tag, "\" \""); line.starts_with(meter))
                    signs.insert(Cat(tag, " ", line.substr(meter.size(), c.sign.size())));
        for (const std::string_view tag : {"depositValue", "common_WinValue", "common_BetValue", "common_PerLineValue"})
            EXPECT_THAT(signs, testing::Contains(Cat(tag, " ", c.sign)));
        EXPECT_EQ(signs.size(), 4u) << testing::PrintToString(signs);
    }
}

// The game asks the host to end a tournament whose spins are spent; the host then leaves the game. After each spin's
// presentation the host sends the standings.
TEST(Runs, ATournamentEndsWithTheHostsExitOnceItsSpinsAreSpent) {
    const Configs configs;
    RunOptions options = Options(20);
    options.platform = "SMARTPHONE/VRX";
    options.trace = (configs.folder / "tournament.trace").string();
    const RunOutcome outcome = dev::Run(configs.Load("tournament"), options);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
    EXPECT_THAT(outcome.summary, HasSubstr("\"spins\": 5,"));
    std::vector<std::string> notes = TraceLines(options.trace, "host");
    std::erase_if(notes, [](const std::string& note) { return !note.starts_with("end of act") && !note.starts_with("tournament score"); });
    ASSERT_GE(notes.size(), 11u);
    EXPECT_EQ(notes[0], "tournament score 100000000, rank 3");
    for (std::size_t i = 1; i + 1 < notes.size(); i += 2) {
        EXPECT_EQ(notes[i], "end of act");
        EXPECT_THAT(notes[i + 1], testing::StartsWith("tournament score "));
    }
}

// A last spin that wins leaves the game in its win cycle, where a press can start no spin: the tournament ends 0.1 s after
// such a press, and the host closes the game there. The round ends in the win cycle once its awards are shown, with the
// meters in agreement.
TEST(Runs, ATournamentThatTheHostEndsMidRoundClosesTheRoundWithItsMoney) {
    const Configs configs;
    configs.Write("tournament-one", "extends = \"tournament\"\n[wallet.tournament]\nspins = 1\n");
    const Config config = configs.Load("tournament-one");
    for (const auto& [player, gaffe] : {std::pair{PlayerKind::Patient, "small-win"}, {PlayerKind::Monkey, "big-win"}}) {
        SCOPED_TRACE(gaffe);
        RunOptions options = Options(20, player, gaffe);
        options.platform = "SMARTPHONE/VRX";
        options.trace = (configs.folder / "tournament-one.trace").string();
        const RunOutcome outcome = dev::Run(config, options);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
        EXPECT_THAT(outcome.summary, HasSubstr("\"spins\": 1,"));
        const Money won = Field(outcome.summary, "won");
        EXPECT_GT(won, 0);
        EXPECT_EQ(Field(outcome.summary, "host_credits"), config.wallet.credits - Field(outcome.summary, "wagered") + won);
        EXPECT_EQ(Field(outcome.summary, "shown_credits"), Field(outcome.summary, "host_credits"));
        const std::vector<std::string> states = TraceLines(options.trace, "state");
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.back(), "Main:winCycle");
        const std::vector<std::string> notes = TraceLines(options.trace, "host");
        EXPECT_EQ(std::count(notes.begin(), notes.end(), "tournament over"), 1);
    }
    // The real-money publisher keeps no spin budget: the end comes 3 s after a round's awards, and a spin started meanwhile
    // plays out. Its round ends once its own win cycle has started and shown its awards, not on the frame that enters it.
    for (const auto& [player, fps, seed] : {std::tuple{PlayerKind::Monkey, 60.0, std::optional<std::uint64_t>()},
                                            {PlayerKind::Patient, 144.0, std::optional<std::uint64_t>(364274)}}) {
        RunOptions options = Options(42, player);
        options.platform = "TABLET/RAZ";
        options.fps = fps;
        options.seed = seed;
        const RunOutcome outcome = dev::Run(configs.Load("tournament"), options);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
        EXPECT_EQ(Field(outcome.summary, "shown_credits"), Field(outcome.summary, "host_credits"));
    }
}

// A bet change that comes with the spin's own press (the tournament's fixed bet arriving as the player presses at once, or a
// change on the same frame) opens the payline screen only once the round is at rest: its win rolled up onto the credit meter
// and its free spins played. It used to cut the win cycle off on its first frame, and the bonus with it.
TEST(Runs, ABetChangeThatCameWithTheSpinOpensThePaylineScreenOnlyAtRest) {
    for (const auto& [config, platform, gaffe] : {std::tuple{"tournament", "TABLET/VRX", "small-win"},
                                                  {"standard", "TABLET/VRX", "bonus"},
                                                  {"standard", "TABLET/RAZ", "small-win"},
                                                  {"standard", "TABLET/RAZ", "bonus"}}) {
        SCOPED_TRACE(Cat(config, " ", platform, " ", gaffe));
        test::Play play(test::PackConfig(config), platform);
        // The tournament's bet is chosen on the first frame and reaches the game on the second, with the press.
        if (std::string_view(config) == "standard")
            play.game().MainUtility->BetLevelChanged = true;
        else
            play.session.Step();
        play.Start(gaffe);
        ASSERT_TRUE(play.game().MainUtility->BetLevelChanged) << "the change is still to be shown";
        ASSERT_TRUE(play.Until("Main:paylineSelect")) << "at rest, the screen opens";
        EXPECT_FALSE(play.game().RollupPlayer->IsRollingUp());
        EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits());
        EXPECT_GT(play.session.host.GetCredits(), play.config.wallet.credits - play.game().Utility().GetBet()) << "the round won";
        if (gaffe == std::string_view("bonus")) {
            EXPECT_THAT(play.States(), testing::Contains("Main:returnFromBonusWinCycle"));
        }
    }
}

// A bet key while the main stage shows the return from a bonus waits for the round's rest: the return's win cycle pays the
// bonus in first, on the bet of the round. The key used to change the bet there and leave for the payline screen, past
// the win cycle, and the credit meter ended off the host's balance where a coin had come in during the bonus.
TEST(Runs, ABetKeyAtTheReturnFromTheBonusLeavesTheRoundsBetAlone) {
    for (const std::string_view platform : {"PROTOTYPE/VRX", "CANVAS"}) {
        SCOPED_TRACE(platform);
        test::Play play(test::PackConfig("standard"), platform);
        const int level = play.session.host.GetBetLevel();
        play.Start("bonus");
        // The free spins wait for presses.
        for (int frame = 0; frame < 20000 && play.session.StateName() != "Main:returnFromBonus"; ++frame) {
            play.session.host.ReleaseKey(KeySpace);
            if (frame % 120 == 119) play.session.host.PressKey(KeySpace);
            play.session.Step();
        }
        ASSERT_EQ(play.session.StateName(), "Main:returnFromBonus");
        for (int frame = 0; frame < 600 && play.game().TransitionPlaying; ++frame) play.session.Step();
        ASSERT_EQ(play.session.StateName(), "Main:returnFromBonus");
        play.session.host.PressKey(level == 2 ? '3' : '2');
        play.session.Step();
        play.session.host.ReleaseKey(level == 2 ? '3' : '2');
        EXPECT_EQ(play.session.host.GetBetLevel(), level);
        EXPECT_TRUE(play.Until("Main:returnFromBonusWinCycle"));
        EXPECT_THAT(test::From(play.States(), "Main:returnFromBonus"), testing::Not(testing::Contains("Main:paylineSelect")));
    }
}

// A game that names transitions it has no state for hands them to the host, which plays its own over the game, swaps the
// stages halfway as the act leads, and starts the new stage at the end; the retrigger without a state counts its spins at once.
TEST(Transitions, TheHostPlaysTheTransitionsThatTheGameLacks) {
    const Configs configs;
    RunOptions options = Options(1, PlayerKind::Patient, "retrigger");
    options.trace = (configs.folder / "hosted.trace").string();
    const RunOutcome outcome = dev::Run(configs.Load("standard-hosted"), options);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
    std::vector<std::string> road = TraceLines(options.trace);
    std::erase_if(road, [](const std::string& line) {
        for (const std::string_view kept : {"transition ", "swap ", "event OnStageStart:", "event SwapStages:",
                                            "state Bonus:freeSpinMeterRollup", "state Main:returnFromBonus"})
            if (line.starts_with(kept)) return false;
        return true;
    });
    // The game did not ask for these swaps, so the host tells it of each.
    EXPECT_THAT(
        road, testing::ElementsAre("transition HostIntro", "swap Main Bonus", "event SwapStages:Bonus", "state Bonus:freeSpinMeterRollup",
                                   "transition end", "event OnStageStart:Bonus", "transition Retrigger", "state Bonus:freeSpinMeterRollup",
                                   "swap Bonus Bonus", "event SwapStages:Bonus", "transition end", "transition HostMathscreen",
                                   "swap Bonus Main", "event SwapStages:Main", "state Main:returnFromBonus", "transition end",
                                   "event OnStageStart:Main", "state Main:returnFromBonusWinCycle"));
    // The host's movie of the name plays over the game while the game goes on.
    const std::vector<std::string> draws = TraceLines(options.trace, "draw");
    EXPECT_TRUE(
        std::any_of(draws.begin(), draws.end(), [](const std::string& draw) { return draw.starts_with("Slot.movie \"HostIntro\""); }));
}

// A bonus whose finish act, like some families', hands the host each transition it lacks and stays where it is, keeping the
// act's key: the host's swap moves the waiting state on into the next stage, and nothing asks for the transition twice.
std::string StayForTheHost(FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    if (game.TransitionStates.Find(transition)) return std::string(transition);
    game.Slot->StartTransition(transition);
    return "invalid";
}

void LoadStayingFinish(Game& game) {
    game.BonusUtility->finishAct->HandleTransition = StayForTheHost;
}

const Module stayingFinish{"games/HOSTWAIT", "BonusUtility/BonusFinishAct", LoadStayingFinish};

// The seconds of the trace lines that begin with the text given.
std::vector<double> TracedAt(const std::string& file, std::string_view start) {
    std::vector<double> times;
    std::ifstream trace(file);
    for (std::string frame, time, rest; trace >> frame >> time && std::getline(trace >> std::ws, rest);)
        if (rest.starts_with(start)) times.push_back(std::stod(time));
    return times;
}

TEST(Transitions, AStateThatWaitsOnTheHostsTransitionLeavesWithTheSwapAndTheSymbolsFollow) {
    const Configs configs;
    // The intro's sound outlasts its movie, so the transition lasts as long as the sound.
    configs.Write("hostwait",
                  "extends = \"standard-hosted\"\nlayers = [\"common\", \"games/HOSTTRANSITIONS\", \"games/HOSTWAIT\"]\n"
                  "[assets.Slot.sounds]\nHostIntro = 4\n");
    const Config config = configs.Load("hostwait");
    RunOptions options = Options(1, PlayerKind::Patient, "retrigger");
    options.trace = (configs.folder / "hostwait.trace").string();
    const RunOutcome outcome = dev::Run(config, options);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
    for (const std::string_view name : {"HostIntro", "Retrigger", "HostMathscreen"})
        EXPECT_EQ(TracedAt(options.trace, Cat("transition ", name)).size(), 1u) << name;
    const std::vector<double> intro = TracedAt(options.trace, "transition HostIntro"), ends = TracedAt(options.trace, "transition end");
    ASSERT_FALSE(ends.empty());
    EXPECT_NEAR(ends.front() - intro.front(), 4, 1.5 / 60);
    EXPECT_THAT(TraceLines(options.trace, "sound"), testing::Contains(HasSubstr("Slot.PlaySound \"HostIntro\"")));

    // The symbols are drawn on the stage in play: after each of the host's swaps, on the new stage's surface.
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    session.host.ArmGaffe("retrigger");
    std::set<std::string> stagesSeen;
    for (int frame = 0; frame < 60 * 120 && stagesSeen.size() < 2; ++frame) {
        if (frame % 30 == 0)
            Press(session, KeySpace);
        else
            session.Step();
        Game& game = *session.game;
        if (game.StageName() == "Bonus") {
            EXPECT_EQ(game.SymbolDrawObject, game.BonusStage);
            stagesSeen.insert("Bonus");
        } else if (game.InBonus() == false && stagesSeen.contains("Bonus")) {
            EXPECT_EQ(game.SymbolDrawObject, game.MainStage);
            stagesSeen.insert("Main");
        }
    }
    EXPECT_EQ(stagesSeen.size(), 2u);
}

// A game that ends the host's own transition with the empty name, as a bonus bell that swaps the stages itself ends the
// host's retrigger, lets the game go at the host's next frame: its later transitions play and the round comes to rest.
TEST(Transitions, TheGamesEmptyNameEndsTheHostsOwnTransitionAndFreesTheGame) {
    const Configs configs;
    const Config config = configs.Load("standard-hosted");
    Session session(config, "PROTOTYPE/VRX", 1);
    std::vector<std::string> transitions;
    session.host.recorder.trace = [&](const std::string& line) {
        if (const std::size_t at = line.find(" transition "); at != std::string::npos) transitions.push_back(line.substr(at + 12));
    };
    session.Boot();
    session.host.ArmGaffe("retrigger");
    Game& game = *session.game;
    Press(session, KeySpace);
    // The game has no state of this name, so the transition playing is the host's own.
    for (int frame = 0; frame < 60 * 120 && (transitions.empty() || transitions.back() != "Retrigger"); ++frame) session.Step();
    ASSERT_THAT(transitions, testing::Contains("Retrigger")) << "the host's retrigger never started";
    ASSERT_TRUE(game.TransitionPlaying);
    game.Slot->StartTransition("");
    session.Step();
    EXPECT_FALSE(game.TransitionPlaying) << "the game is let go at the host's next frame";
    EXPECT_EQ(std::count(transitions.begin(), transitions.end(), "end"), 2) << "the intro's end and this one";
    const auto back = [&] { return !game.InBonus() && std::ranges::count(transitions, "HostMathscreen") && transitions.back() == "end"; };
    for (int frame = 0; frame < 60 * 120 && !back(); ++frame)
        if (frame % 30 == 0)
            Press(session, KeySpace);
        else
            session.Step();
    EXPECT_TRUE(back()) << "a later transition is held back: " << session.StateName();
    EXPECT_FALSE(game.TransitionPlaying);
}

// The host's callbacks from its meta-game service: the opening bet, the standings of a tournament, and experience that the
// player earns elsewhere.
TEST(MetaGame, TheHostChoosesTheOpeningBetAndSendsTheStandings) {
    const Configs configs;
    const Config config = configs.Load("tournament");
    Session session(config, "SMARTPHONE/VRX", 1);
    session.Boot();
    const MetaGame::TournamentState& tournament = session.game->MetaGame->Tournament;
    // Two rivals score more than the credits at the start.
    EXPECT_EQ(tournament.Score, "100000000");
    EXPECT_EQ(tournament.Rank, 3);
    EXPECT_NE(session.host.GetBet(), Money(1000));
    session.Step();
    EXPECT_EQ(session.host.GetBet(), Money(1000));
    EXPECT_EQ(session.host.GetBetLevel(), 3);
    // The standings come on the frame after the presentation's end.
    session.host.AddCredits(4000);
    session.host.SendEndOfActPresentation();
    EXPECT_EQ(tournament.Rank, 3);
    session.Step();
    EXPECT_EQ(tournament.Score, "100004000");
    EXPECT_EQ(tournament.Rank, 1);
    // RAZ opens at its own bet, and the host without an opening bet offers none.
    Session raz(config, "SMARTPHONE/RAZ", 1);
    raz.Boot();
    raz.Step();
    EXPECT_NE(raz.host.GetBet(), Money(1000));
    const Config standard = configs.Load("standard");
    EXPECT_FALSE(DevHost(standard, "SMARTPHONE/VRX", 1).CanCalcInitBet());
}

// A tournament plays at the bet that the host fixes: the game's bet changes leave it as it stands, while outside a
// tournament they reach the host.
TEST(MetaGame, ATournamentKeepsTheHostsBet) {
    const Configs configs;
    const Config config = configs.Load("tournament");
    Session session(config, "SMARTPHONE/VRX", 1);
    session.Boot();
    session.Step();
    ASSERT_EQ(session.host.GetBet(), Money(1000));
    GameStage& stage = *session.game->Stage;
    stage.SetBetLevel(1);
    stage.SetBetMultiplier(2);
    stage.SetBaseBet(Money(500));
    session.Step();
    EXPECT_EQ(session.host.GetBet(), Money(1000));
    EXPECT_EQ(session.host.GetBetLevel(), 3);
    EXPECT_EQ(session.host.GetTournamentBet(), Money(1000));

    const Config standardConfig = configs.Load("standard");
    Session standard(standardConfig, "SMARTPHONE/VRX", 1);
    standard.Boot();
    standard.Step();
    standard.game->Stage->SetBetLevel(1);
    EXPECT_EQ(standard.host.GetBet(), Money(5000));
}

TEST(MetaGame, ExperienceEarnedElsewhereReachesTheBarsBetweenSpins) {
    const Configs configs;
    // Without the tutorial's pop-up, which holds the interface, and with it TALVO's updates.
    configs.Write("elsewhere", "extends = \"levelups\"\nautoplay_tutorial = false\n[wallet.elsewhere]\nevery = 1\nxp = 3000\n");
    const Config config = configs.Load("elsewhere");
    for (const std::string platform : {"SMARTPHONE/VRX", "SMARTPHONE/TALVO"}) {
        SCOPED_TRACE(platform);
        Session session(config, platform, 1);
        session.Boot();
        const MetaGame& meta = *session.game->MetaGame;
        while (session.host.Time() < DevHost::StartTime + 2.5) session.Step();
        // Twice 3000 is past the first level of 5000: with no roll-up running the bars take the new level at once.
        EXPECT_EQ(meta.XP_PACKET.game.currentXP, Money(6000));
        EXPECT_EQ(meta.XP_PACKET.player.currentXP, Money(6000));
        EXPECT_EQ(meta.XP_PACKET.game.prevLevelXP, Money(5000));
        EXPECT_EQ(meta.XP_PACKET.game.nextLevelXP, Money(10000));
        EXPECT_EQ(meta.Metagame.Game.Level, 2);
        EXPECT_EQ(meta.Metagame.Player.Level, 2);
    }
}

// On touch builds the host opens the autoplay tutorial once, until its registry holds the player's OK, and offers the shares
// that a gaffe's round asks for: the patient player shares them, the impatient one skips them.
TEST(Runs, TheHostsPopupsComeBetweenRoundsAndTheTutorialOnlyOnce) {
    const Configs configs;
    for (const PlayerKind player : {PlayerKind::Patient, PlayerKind::Impatient}) {
        RunOptions options = Options(3, player, "share");
        options.platform = "SMARTPHONE/VRX";
        options.trace = (configs.folder / "popups.trace").string();
        const RunOutcome outcome = dev::Run(configs.Load("levelups"), options);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
        EXPECT_THAT(outcome.summary, HasSubstr("\"Main:autoplayTutorial\": 1,"));
        EXPECT_THAT(outcome.summary, HasSubstr("\"Main:share\": 1,"));
        std::ifstream in(options.trace);
        std::vector<std::string> host;
        for (std::string line; std::getline(in, line);)
            if (line.find(" host registry ") != line.npos || line.find(" host shares ") != line.npos)
                host.push_back(line.substr(line.find(" host ") + 6));
        if (player == PlayerKind::Patient)
            EXPECT_THAT(host, testing::ElementsAre("registry AutoplayTutorial = 1", "shares achieve_player: 2, 0, 5000",
                                                   "shares achieve_game: 2, 0, 2500"));
        else
            EXPECT_THAT(host, testing::ElementsAre("registry AutoplayTutorial = 1"));
    }
}

// A host without a dim layer of its own dims the game by the interface's flag: the phone then dims all but the top layer
// under the level-up pop-ups, the canvas covers the whole game, 70 % black, under the coin store that its buy-credits widget
// opens; a tablet draws no dim. A host that dims the game itself leaves the flag alone.
TEST(Runs, AHostWithoutADimLayerHasTheGameDrawItsDim) {
    const Configs configs;
    configs.Write("undimmed", "extends = \"levelups-dimmed\"\ndims_game = false\n");
    struct Case {
        std::string platform;
        std::string dim;
    };
    const Case cases[] = {{"SMARTPHONE/VRX", "\"common_Dim\" 0 0 199 1440 900 - - -"},
                          {"CANVAS", "\"common_Dim\" 0 0 199 1440 900 0.7,0,0,0 - -"},
                          {"TABLET/VRX", ""}};
    for (const std::string id : {"levelups-dimmed", "undimmed"})
        for (const Case& c : cases) {
            SCOPED_TRACE(id + " " + c.platform);
            RunOptions options = Options(3, PlayerKind::Patient, "share");
            options.platform = c.platform;
            options.trace = (configs.folder / "dim.trace").string();
            const RunOutcome outcome = dev::Run(configs.Load(id), options);
            ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
            std::ifstream in(options.trace);
            int dims = 0, raisedMeters = 0;
            for (std::string line; std::getline(in, line);) {
                if (line.find(" draw Slot.sprite \"common_Dim\" 0 0 199 ") != line.npos) {
                    EXPECT_THAT(line, HasSubstr(c.dim));
                    ++dims;
                }
                if (line.find(" draw Slot.sprite \"common_MeterBG\" ") != line.npos && line.find(" 199 1 1 ") != line.npos) ++raisedMeters;
            }
            const bool dimmed = id == "levelups-dimmed" && !c.dim.empty();
            EXPECT_EQ(dims > 0, dimmed);
            // Only the canvas raises its meter panel over the dim.
            EXPECT_EQ(raisedMeters > 0, dimmed && c.platform == "CANVAS");
        }
}

// Where each symbol's only movie is its plain one, the win cycle plays it: a winning symbol's movie starts again as it
// ends, and the bonus symbol's stays on its last frame.
TEST(Runs, TheWinCycleHoldsOnlyTheBonusSymbolsPlainMovieOnItsLastFrame) {
    // The lowest progress of each movie in the win cycle's frames after it first played to its end there: the cycle starts
    // each movie afresh, so one that the animate state left ended counts from its restart.
    struct Ends : FrameProbe {
        std::map<std::string, double> sinceDone;
        std::set<std::string> playing, done;
        void Before(const Session&) override {}
        void After(const Session& session) override {
            if (session.StateName() != "Main:winCycle") return;
            for (const DrawCall& draw : session.host.recorder.draws) {
                if (draw.kind != DrawCall::Kind::Movie || draw.screen != "Main" || draw.name.size() != 2) continue;
                if (done.contains(draw.name)) {
                    auto [at, fresh] = sinceDone.try_emplace(draw.name, draw.progress);
                    if (!fresh) at->second = std::min(at->second, draw.progress);
                }
                if (draw.progress < 1)
                    playing.insert(draw.name);
                else if (playing.contains(draw.name))
                    done.insert(draw.name);
            }
        }
    };
    const Configs configs;
    const Config config = configs.Load("standard-plainmovies");
    for (const std::string platform : {"PROTOTYPE/VRX", "SMARTPHONE/VRX"}) {
        SCOPED_TRACE(platform);
        Ends bonus, line;
        for (auto [gaffe, ends] : {std::pair{"bonus", &bonus}, {"big-win", &line}}) {
            RunOptions options = Options(1, PlayerKind::Patient, gaffe);
            options.platform = platform;
            options.probe = ends;
            const RunOutcome outcome = dev::Run(config, options);
            ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
        }
        ASSERT_TRUE(bonus.sinceDone.contains("B1")) << "the bonus symbol's movie never ended in the win cycle";
        EXPECT_EQ(bonus.sinceDone["B1"], 1);
        ASSERT_FALSE(line.sinceDone.empty()) << "no winning symbol's movie ended in the win cycle";
        for (const auto& [movie, lowest] : line.sinceDone) EXPECT_LT(lowest, 0.5) << movie << " was not started again";
    }
}

// Each configuration is a test of its own, so that the runs spread over the cores.
class EachConfiguration : public testing::TestWithParam<std::string> {};

TEST_P(EachConfiguration, PlaysEachOfItsGaffes) {
    const Configs configs;
    const std::string& id = GetParam();
    // The test layer draws reels of its own, where the layout puts them and at its cell size, in place of a family's. A configuration
    // of feature packs alone shows what its packs draw, so it plays itself.
    const Config own = configs.Load(id);
    const auto isPack = [](const Layer& layer) { return layer.name.starts_with("features/"); };
    const bool pack =
        std::any_of(own.layers.begin(), own.layers.end(), isPack) &&
        std::all_of(own.layers.begin(), own.layers.end(), [&](const Layer& layer) { return layer.name == "common" || isPack(layer); });
    // The first template of the configuration's number of reels.
    const std::string_view settings = own.maths.Stage("Main").DisplayReels() == 6 ? "16X10_4X6_SETTINGS" : "16X10_3X5_SETTINGS";
    // A family on independent reels, a game with super symbols, with reels of their own heights or a first reel wider than
    // the rest, draws a window that the test layer's reels cannot stand in for: it plays itself too.
    const bool ownWindow = own.maths.Stage("Main").independent || !own.maths.Stage("Main").reelRows.empty() ||
                           own.layout.Number("SUPERSYMBOLS.INDICATOR_INDEX", 10000) < 10000 ||
                           own.layout.Number("FIRST_REEL.EXTRA_WIDTH", 0) > 0;
    // So does one that runs first on a real-money publisher, whose meters the test layer does not keep.
    const std::string publisher = Config::SplitPlatform(own.platforms.front()).second;
    const bool realMoney = publisher == "RAZ" || publisher == "TALVO" || publisher == "OMRA_EMSCRIPTEN";
    const Config config =
        pack || ownWindow || realMoney
            ? own
            : configs.Game(
                  fmt::format("settings = \"{}\"\nbonus_settings = \"\"\n[layout.SYMBOL]\nWIDTH = \"224\"\nHEIGHT = \"224\"\n", settings),
                  id);
    for (const Gaffe& gaffe : config.gaffes) {
        SCOPED_TRACE(id + " " + gaffe.name);
        const RunOutcome outcome = dev::Run(config, Options(2, PlayerKind::Impatient, gaffe.name));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
    }
}

TEST(Runs, TheGrandJackpotAndWaysPayWhatTheyShow) {
    const Configs configs;
    // The grand jackpot goes to the credits on top of the line win, and the summary counts it as won.
    const Config progressive = configs.Game("[wallet]\nbet_levels = [100]\nbet_level = 1\n", "progressive");
    const RunOutcome grand = dev::Run(progressive, Options(1, PlayerKind::Patient, "grand"));
    EXPECT_THAT(grand.summary, HasSubstr(fmt::format("\"won\": \"{}\"", 80000 + 500000)));
    // The jackpot lands where the game presents it: on the cells of the line that won it, and the host turns it on.
    const host::Act jackpot = Evaluate(progressive.maths, "Main", progressive.FindGaffe("grand")->stops, 100, 10);
    EXPECT_EQ(jackpot.JackpotCreditsValue, Money(500000));
    ASSERT_TRUE(jackpot.jackpotPairs);
    std::vector<std::pair<int, int>> cells;
    for (const host::Act::JackpotPair& pair : *jackpot.jackpotPairs) cells.emplace_back(pair.reel, pair.segment);
    EXPECT_THAT(cells, testing::ElementsAre(std::pair(1, 2), std::pair(2, 2), std::pair(3, 2), std::pair(4, 2), std::pair(5, 2)));
    const Config standalone = configs.Load("progressive");
    const RunOutcome presented = dev::Run(standalone, Options(1, PlayerKind::Patient, "grand"));
    EXPECT_EQ(presented.exitCode, 0) << presented.failure;
    EXPECT_THAT(presented.summary, HasSubstr("\"Main:Progressive\": 1"));
    const Config ways = configs.Game({}, "ways");
    const host::Act act = Evaluate(ways.maths, "Main", ways.FindGaffe("big-win")->stops, 100, 0);
    // Five M1 three times on every reel: 3^5 ways of 800 fiftieths of the bet.
    EXPECT_EQ(act.win, Money(800) * 243 * 2);
    EXPECT_THROW(configs.Game("[maths.scatter]\nspins = [0, 0, 5]\n", "no-bonus"), ConfigError);
}

// A jackpot that a cascade wins after its first act is presented as the first act's would be: its roll-up is what takes it to
// the credit meter, which would otherwise end the spin short of the host's credits by the jackpot.
TEST(Runs, AJackpotWonLaterInACascadeReachesTheCreditMeter) {
    const Configs configs;
    const Config config = configs.Load("tumbling-progressive");
    for (const std::string platform : {"PROTOTYPE/VRX", "TABLET/VRX"})
        for (const PlayerKind player : {PlayerKind::Patient, PlayerKind::Impatient}) {
            SCOPED_TRACE(platform);
            RunOptions options = Options(1, player, "cascade-jackpot");
            options.platform = platform;
            const RunOutcome outcome = dev::Run(config, options);
            EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
            EXPECT_THAT(outcome.summary, HasSubstr("\"Main:Progressive\": 1"));
            // The cascade's line wins, and the minor jackpot of its second act.
            EXPECT_THAT(outcome.summary, HasSubstr(fmt::format("\"won\": \"{}\"", 55000 + 5000)));
        }
}

// A host may lack any movie. With none but the symbols' win movies (without which a game takes its reduced presentation),
// every configuration plays each of its gaffes patiently, and no state of the framework or a pack waits for a movie that is
// not there: every round comes back to rest. (Where a pack cannot do without a movie, the round may end in the game's own
// error, or a cell that it hides under the movie may show a hole; neither is a wait.)
TEST_P(EachConfiguration, NoStateWaitsForAMovieThatTheHostLacks) {
    const Configs configs;
    const std::string& id = GetParam();
    Config config = configs.Load(id);
    for (auto& [screen, assets] : config.assets)
        std::erase_if(assets, [](const AssetDecl& asset) {
            return asset.kind == AssetDecl::Kind::Movie && asset.name.find("{symbol}") == std::string::npos;
        });
    for (std::size_t g = 0; g < config.gaffes.size() || g == 0; ++g) {
        RunOptions options = Options(1, PlayerKind::Patient, g < config.gaffes.size() ? config.gaffes[g].name : "");
        // Fewer frames a second play the same road sooner.
        options.fps = 15;
        options.frameBudget = 15 * 120;
        SCOPED_TRACE(id + " " + options.gaffe);
        const RunOutcome outcome = dev::Run(config, options);
        for (const std::string_view wait :
             {"the round has not come back to idle", "the game has stayed in one state", "the game stays idle"})
            EXPECT_FALSE(outcome.failure.starts_with(Cat("check failed: ", wait))) << outcome.failure;
        EXPECT_TRUE(outcome.exitCode == 0 || outcome.failure.starts_with("check failed: the game stopped with an error: ") ||
                    outcome.failure.starts_with("check failed: the reels do not show the act's picture: "))
            << outcome.failure;
    }
}

// The sanitized build deals these to its shards as one test for each configuration file. A test's name may hold letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Runs, EachConfiguration, testing::ValuesIn(ConfigIds(fs::path(REELWRIGHT_SOURCE_DIR) / "configs")),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

// The lines of a run's trace of one kind ("bridge", "state", "host"), without their frame and time, that begin with the text given.
std::vector<std::string> Traced(const fs::path& trace, std::string_view kind, std::string_view start = {}) {
    std::vector<std::string> lines;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string frame, time, own;
        words >> frame >> time >> own;
        std::string rest;
        std::getline(words >> std::ws, rest);
        if (own == kind && rest.starts_with(start) && (lines.empty() || lines.back() != rest || kind != "host")) lines.push_back(rest);
    }
    return lines;
}

// The intros that name the stored free games show the count of the bonus that they present, from the first bonus on: the host
// stores it at the trigger, before the intro plays, a retrigger's spins included; QIM009's pick game is not one of them.
TEST(Runs, AnIntroNamesTheCountOfTheBonusThatItPresents) {
    const Configs configs;
    for (const auto& [id, gaffe, movie] : {std::tuple{"family-QIM004", "bonus", "TransitionIntro10"},
                                           {"family-QIM004", "retrigger", "TransitionIntro20"},
                                           {"family-QIM009", "bonus", "TransitionIntro10"}}) {
        SCOPED_TRACE(Cat(id, " ", gaffe));
        RunOptions options = Options(1, PlayerKind::Patient, gaffe);
        options.trace = (configs.folder / Cat(id, "-intro.trace")).string();
        const RunOutcome outcome = dev::Run(configs.Load(id), options);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
        std::set<std::string> intros;
        for (const std::string& line : Traced(options.trace, "draw", "Slot.movie \"TransitionIntro"))
            intros.insert(line.substr(12, line.find('"', 12) - 12));
        EXPECT_THAT(intros, testing::ElementsAre(movie));
    }
}

// A spin that wins the bonus, its free spins and the way back, as the presentation bridge hears them: in order, with their
// arguments; the experience moves only on TALVO and the web build, and RAZ reports nothing but the spins.
TEST(Runs, TheBridgeHearsASpinAndItsBonusInOrder) {
    const Configs configs;
    const Config config = configs.Load("bridge");
    // The moments of a spin, or with them the transitions and the bonus's start and end.
    const auto bridgeCalls = [&](std::string_view platform, bool spinMomentsOnly = true) {
        RunOptions options = Options(1, PlayerKind::Patient, "bonus");
        options.platform = std::string(platform);
        options.trace = (configs.folder / "bridge.trace").string();
        const RunOutcome outcome = dev::Run(config, options);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
        std::vector<std::string> calls = Traced(options.trace, "bridge");
        // The run ends in the return's win cycle; the bonus ends with its total.
        const auto total = std::find_if(calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("OnBigBonus"); });
        if (total != calls.end()) calls.erase(total + 1, calls.end());
        if (spinMomentsOnly)
            std::erase_if(calls, [](const std::string& call) { return call.starts_with("OnTransition") || call.starts_with("OnBonus"); });
        return calls;
    };
    const std::vector<std::string> spin = {"OnSpinStart", "OnSpinEnd"};
    const std::vector<std::string> talvo = bridgeCalls("SMARTPHONE/TALVO");
    EXPECT_THAT(Traced(configs.folder / "bridge.trace", "console", "<!> RollupStart >"), testing::SizeIs(1))
        << "the roll-up that completes the spin's win, and none of the free spins'";
    EXPECT_THAT(talvo, testing::ElementsAreArray(std::vector<std::string>{
                           // The trigger: the bet's experience at the start; the act's with its roll-up after the spin, which rolls
                           // up the whole of the spin's win and so lands on the experience that the host gave for the spin's end; a
                           // big win.
                           "OnSpinStart", R"(OnExpRollupStart 1.2 "5000" "5000" 1 1 "5000" "5000" 1 1)", "OnSpinEnd", "OnRollupStart 2",
                           R"(OnExpRollupStart 2 "0" "5000" 1 1 "0" "5000" 1 1)", "OnRollupEnd", R"(OnBigWinPopup 5000 "10000" 0)",
                           // Ten free spins, two of which win: one at the bet, reported as it starts, one below it, after the spin.
                           "OnSpinStart", "OnSpinEnd", "OnSpinStart", "OnSpinEnd", "OnRollupStart 2",
                           R"(OnExpRollupStart 2 "0" "5000" 1 1 "0" "5000" 1 1)", "OnRollupEnd", "OnSpinStart", "OnSpinEnd", "OnSpinStart",
                           "OnSpinEnd", "OnSpinStart", "OnSpinEnd", "OnSpinStart", "OnSpinEnd", "OnRollupEnd", "OnSpinStart", "OnSpinEnd",
                           "OnSpinStart", "OnSpinEnd", "OnSpinStart", "OnSpinEnd", "OnSpinStart", "OnSpinEnd",
                           // Back in the main game, the bonus total.
                           R"(OnBigBonusWinPopup 5000 "20000" 0)"}));
    // The web build moves only the bet's experience, and from levels it never reads.
    std::vector<std::string> web = talvo;
    std::erase_if(web, [](const std::string& call) { return call.starts_with("OnExpRollupStart 2"); });
    EXPECT_EQ(bridgeCalls("SMARTPHONE/OMRA_EMSCRIPTEN"), web);
    std::vector<std::string> raz;
    for (int played = 0; played < 11; ++played) raz.insert(raz.end(), spin.begin(), spin.end());
    EXPECT_EQ(bridgeCalls("SMARTPHONE/RAZ"), raz) << "the trigger and ten free spins";
    // The bonus begins once the transition into it has ended, and ends before the transition out of it does.
    std::vector<std::string> whole(raz.begin(), raz.begin() + 2);
    for (const char* call : {"OnTransitionStart false", "OnTransitionEnd", "OnBonusStart"}) whole.push_back(call);
    whole.insert(whole.end(), raz.begin() + 2, raz.end());
    for (const char* call : {"OnTransitionStart false", "OnBonusEnd", "OnTransitionEnd"}) whole.push_back(call);
    EXPECT_EQ(bridgeCalls("SMARTPHONE/RAZ", false), whole);
}

// Where the layout sets the big-win threshold, TALVO and the web build send the pop-up for a big win and none for a small one.
TEST(Runs, TheBigWinPopUpWaitsForTheLayoutsThreshold) {
    const Configs configs;
    const Config config = configs.Load("bridge-bigwin");
    for (const std::string platform : {"SMARTPHONE/TALVO", "SMARTPHONE/OMRA_EMSCRIPTEN"}) {
        for (const auto& [gaffe, popups] : {std::pair{"small-win", 0}, std::pair{"big-win", 1}}) {
            RunOptions options = Options(1, PlayerKind::Patient, gaffe);
            options.platform = platform;
            options.trace = (configs.folder / "bigwin.trace").string();
            const RunOutcome outcome = dev::Run(config, options);
            EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
            EXPECT_THAT(Traced(options.trace, "bridge", "OnBigWinPopup"), testing::SizeIs(popups)) << platform << " " << gaffe;
        }
    }
}

// A host that sends the bet's experience for the game's meter alone: the spin's start reports the player's part as nothing
// gained from level 0; the web build, which never reads the host's experience, reports the player's as the empty text.
TEST(Runs, ABetExperienceForTheGameAloneReportsThePlayersPartAsNothing) {
    const Configs configs;
    const Config config = configs.Load("bridge-top-player");
    for (const auto& [platform, start] :
         {std::pair{"SMARTPHONE/TALVO", R"(OnExpRollupStart 1.2 "0" "0" 0 1 "5000" "5000" 1 1)"},
          std::pair{"SMARTPHONE/OMRA_EMSCRIPTEN", R"(OnExpRollupStart 1.2 "0" "" 0 1 "5000" "5000" 1 1)"}}) {
        RunOptions options = Options(1, PlayerKind::Patient, "small-win");
        options.platform = platform;
        options.trace = (configs.folder / "top-player.trace").string();
        const RunOutcome outcome = dev::Run(config, options);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
        const std::vector<std::string> reports = Traced(options.trace, "bridge", "OnExpRollupStart 1.2");
        EXPECT_THAT(reports, ElementsAre(start)) << platform;
        EXPECT_THAT(Traced(options.trace, "console", "SpinStateStarted player betXP"), testing::IsEmpty()) << platform;
    }
}

// A shell whose bridge lacks the bonus total's own pop-up hears the plain big-win event for it, once, after a console line.
TEST(Runs, AShellWithoutTheBonusTotalsOwnPopUpHearsThePlainOne) {
    const Configs configs;
    RunOptions options = Options(1, PlayerKind::Patient, "bonus");
    options.platform = "SMARTPHONE/OMRA_EMSCRIPTEN";
    options.trace = (configs.folder / "older-shell.trace").string();
    const RunOutcome outcome = dev::Run(configs.Load("bridge-older-shell"), options);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
    EXPECT_THAT(Traced(options.trace, "bridge", "OnBigBonusWinPopup"), testing::IsEmpty());
    EXPECT_THAT(Traced(options.trace, "bridge", "OnBigWinPopup"),
                ElementsAre(R"(OnBigWinPopup 5000 "10000" 0)", R"(OnBigWinPopup 5000 "20000" 0)"));
    EXPECT_THAT(Traced(options.trace, "console", "<!> Attempted to invoke OnBigBonusWinPopup"), testing::SizeIs(1));
}

// The social publisher tells the host when a spin is fully presented: not while the bonus or a level-up runs, and again after the
// bonus total's pop-up.
TEST(Runs, TheHostHearsWhenASpinAndItsBonusAreFullyPresented) {
    const Configs configs;
    RunOptions options = Options(2, PlayerKind::Patient, "bonus");
    options.platform = "SMARTPHONE/VRX";
    options.trace = (configs.folder / "handshake.trace").string();
    const RunOutcome outcome = dev::Run(configs.Load("standard"), options);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
    std::vector<std::string> moments;
    std::ifstream in(options.trace);
    for (std::string line; std::getline(in, line);) {
        if (line.find(" state Main:") != std::string::npos) moments.push_back(line.substr(line.find("Main:")));
        if (line.find(" host presentation ") != std::string::npos) {
            const std::string said = line.substr(line.find("presentation "));
            if (moments.empty() || moments.back() != said) moments.push_back(said);
        }
    }
    EXPECT_THAT(
        std::vector(moments.begin(), moments.begin() + 20),
        testing::ElementsAre("Main:idle", "presentation complete", "Main:wait", "presentation busy", "Main:spin", "Main:bell",
                             "Main:animate", "Main:winCycle", "Main:levelUp", "Main:winCycle", "Main:Transition0", "presentation busy",
                             "Main:Transition1", "Main:returnFromBonus", "Main:returnFromBonusWinCycle", "presentation complete",
                             "Main:levelUp", "presentation busy", "Main:returnFromBonusWinCycle", "presentation complete"));
}

TEST(Runs, ARecordedRunReplaysToTheSameCalls) {
    const Configs configs;
    const Config config = configs.Game();
    RunOptions recorded = Options(6, PlayerKind::Monkey, "bonus");
    recorded.record = (configs.folder / "monkey.log").string();
    const RunOutcome original = dev::Run(config, recorded);
    ASSERT_EQ(original.exitCode, 0) << original.failure;
    RunOptions replayed = Options(0);
    replayed.replay = recorded.record;
    const RunOutcome replay = dev::Run(config, replayed);
    EXPECT_EQ(replay.exitCode, 0) << replay.failure;
    EXPECT_EQ(replay.summary, original.summary);

    configs.Write("broken.log", "1 key+ 32\n0 key- 32\n");
    replayed.replay = (configs.folder / "broken.log.toml").string();
    EXPECT_THROW(dev::Run(config, replayed), ConfigError);
}

TEST(Runs, EachCheckCanFail) {
    const Configs configs;
    struct Case {
        std::string broken, message;
    };
    for (const Case& c :
         {Case{"picture", "the reels do not show the act's picture"}, Case{"credits", "the credit meter shows"},
          Case{"win", "the win meter shows"}, Case{"stick", "has not come back to idle"}, Case{"empty", "returned an empty state"},
          Case{"nan", "not finite"}, Case{"idle", "the reels do not show the act's picture"}}) {
        SCOPED_TRACE(c.broken);
        const Config config = configs.Game(fmt::format("[layout.DEVTEST]\nBREAK = \"{}\"\n", c.broken));
        const RunOutcome outcome = dev::Run(config, Options(3, PlayerKind::Patient, "small-win"));
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_THAT(outcome.failure, HasSubstr(c.message));
        EXPECT_THAT(outcome.failure, HasSubstr("reproduce: reelwright run devtest"));
    }
    // A layout value that the game reads only while it plays is bad input too: the file and the value are named.
    try {
        dev::Run(configs.Game("[layout.DEVTEST]\nBREAK = \"layout\"\n"), Options(1));
        ADD_FAILURE() << "no error";
    } catch (const ConfigError& error) {
        EXPECT_THAT(error.what(), HasSubstr("devtest.toml"));
        EXPECT_THAT(error.what(), HasSubstr("DEVTEST.REQUIRED"));
    }
    // A game that cannot boot is bad input: the file is named.
    try {
        dev::Run(configs.Game("settings = \"NO_SUCH_SETTINGS\"\n"), Options(1));
        ADD_FAILURE() << "no error";
    } catch (const ConfigError& error) {
        EXPECT_THAT(error.what(), HasSubstr("devtest.toml: the game does not boot"));
    }
    // And the standard game itself passes them.
    const RunOutcome standard = dev::Run(configs.Load("standard"), Options(1));
    EXPECT_EQ(standard.exitCode, 0) << standard.failure;
}

// A round that ends on a screen of its own, without the reels, shows them again from idle's first frame, where they are checked;
// the run plays on to that frame, its last.
TEST(Runs, ARoundThatEndsOnAScreenOfItsOwnShowsThePictureInIdle) {
    const Configs configs;
    for (const PlayerKind player : {PlayerKind::Patient, PlayerKind::Impatient, PlayerKind::Monkey}) {
        const RunOutcome outcome = dev::Run(configs.Game("[layout.DEVTEST]\nBREAK = \"scene\"\n"), Options(3, player, "small-win"));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
        EXPECT_THAT(outcome.summary, HasSubstr("\"spins\": 3"));
    }
}

// A bonus that stops in its second free spin: the host, asked nothing more, answers no more.
struct StalledSpins {
    int started = 0;
};

void CountSpin(Previous<&State::OnStateStart> previous, State& self, State* last) {
    ++self.game.Ext<StalledSpins>().started;
    previous(self, last);
}

Ref<State> StallInTheSecond(Previous<&State::exec> previous, State& self) {
    return self.game.Ext<StalledSpins>().started >= 2 ? Ref<State>(self) : previous(self);
}

void LoadStall(Game& game) {
    const Ref<State> spin = game.BonusStates.Find("spin");
    spin->OnStateStart.Wrap(CountSpin);
    spin->exec.Wrap(StallInTheSecond);
}

const Module stall{"games/DEVSTALL", "Bonus", LoadStall};

int Frames(const std::string& summary) {
    const std::size_t at = summary.find("\"frames\": ");
    return at == std::string::npos ? -1 : std::stoi(summary.substr(at + 10));
}

// The round's clock restarts on each of the host's answers: a bonus longer than the frame budget plays out while its free
// spins are answered, and one that stops is caught a budget after the last answer.
TEST(Runs, ARoundIsStuckOnlyOnceTheHostHasStoppedAnswering) {
    const Configs configs;
    configs.Write("stall", "extends = \"standard\"\nlayers = [\"common\", \"games/DEVSTALL\"]\n");
    RunOptions options = Options(1, PlayerKind::Patient, "bonus");
    options.frameBudget = 60 * 10;
    const RunOutcome answered = dev::Run(configs.Load("standard"), options);
    EXPECT_EQ(answered.exitCode, 0) << answered.failure;
    EXPECT_GT(Frames(answered.summary), 2 * options.frameBudget);
    const RunOutcome stalled = dev::Run(configs.Load("stall"), options);
    EXPECT_THAT(stalled.failure, HasSubstr("the round has not come back to idle within 600 frames of the host's last answer"));
    EXPECT_THAT(stalled.failure, HasSubstr("state Bonus:spin"));
    EXPECT_LT(Frames(stalled.summary), Frames(answered.summary));
}

// After a lost request the host repeats its balance until the meter shows it, and no longer once the next bet is taken: the
// repeat that went on into the next round set the meter, on the way back from a bonus that holds its wins for the main win
// cycle, to a balance that held them already, and the win cycle rolled them up a second time.
TEST(Runs, AFailuresBalanceIsNotRepeatedIntoTheNextRound) {
    const Configs configs;
    RunOptions options = Options(58, PlayerKind::Impatient);
    options.platform = "TABLET/RAZ";
    options.network = Network::Flaky;
    options.fps = 30;
    options.seed = 1934822460;
    options.trace = (configs.folder / "postroll.trace").string();
    const RunOutcome outcome = dev::Run(configs.Load("tumbling-postroll"), options);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
    const std::vector<std::string> notes = TraceLines(options.trace, "host");
    EXPECT_THAT(notes, testing::Contains("the server reconnects and loses the request"));
}

// A feature pack's maker for the test layer: a gaffe's `capture` reaches the act, and with DEVTEST.SHIFTED the game shows each
// reel one stop on, on purpose, which the picture check then expects.
void ShapeCapture(PackSpin& spin) {
    if (spin.gaffe && spin.gaffe->options.Has("capture")) spin.result.acts[1].captureType = spin.gaffe->options.Int("capture");
}
std::optional<int> ShiftedOnPurpose(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    if (host.GetSceneString("DEVTEST", "SHIFTED") != "TRUE") return std::nullopt;
    return host.GetSymbolFromReel(stage, reel, act.stops[reel] + 1 + row);
}
const PackRegistration devtestPack{{.layer = "games/DEVTEST", .shape = ShapeCapture, .shown = ShiftedOnPurpose}};

TEST(Runs, APacksMakerShapesTheResultAndSaysWhichCellsItChanges) {
    const Configs configs;
    const Config config = configs.Game("[gaffes.captured]\nstops = [6, 6, 6, 6, 6]\ncapture = 3\n");
    EXPECT_EQ(config.FindGaffe("captured")->options.Int("capture"), 3);
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    session.host.ArmGaffe("captured");
    session.host.DoGame("Main");
    session.Step();
    EXPECT_EQ(session.game->GameResults["Main"].acts[1].captureType, 3);
    // The shifted picture fails the check unless the pack says that it shifts it.
    const RunOutcome shifted = dev::Run(configs.Game("[layout.DEVTEST]\nBREAK = \"picture\"\nSHIFTED = true\n"), Options(3));
    EXPECT_EQ(shifted.exitCode, 0) << shifted.failure;
    // So does it where the game leaves every symbol blank: a cell of a blank static may show anything.
    const RunOutcome blank = dev::Run(configs.Game("blank_statics = [\"WW\", \"B1\", \"M1\", \"M2\", \"M3\", \"M4\", \"F5\", \"F6\", "
                                                   "\"F7\", \"F8\", \"F9\"]\n[layout.DEVTEST]\nBREAK = \"picture\"\n"),
                                      Options(3));
    EXPECT_EQ(blank.exitCode, 0) << blank.failure;
    EXPECT_THROW(configs.Game("blank_statics = [\"XX\"]\n"), ConfigError);
}

// Reads back a PNG as the host writes it: its one IDAT chunk a zlib stream of fixed-code blocks, each row filtered by nothing,
// the pixel to the left or the one above. Empty when it is anything else.
std::vector<std::uint8_t> ReadPng(const std::string& file, std::uint32_t& width, std::uint32_t& height) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto word = [&](std::size_t at) {
        return std::uint32_t(png[at]) << 24 | std::uint32_t(png[at + 1]) << 16 | std::uint32_t(png[at + 2]) << 8 | png[at + 3];
    };
    std::vector<std::uint8_t> zlib;
    for (std::size_t at = 8; at + 12 <= png.size(); at += 12 + word(at)) {
        const std::string type(png.begin() + at + 4, png.begin() + at + 8);
        if (type == "IHDR") width = word(at + 8), height = word(at + 12);
        if (type == "IDAT") zlib.insert(zlib.end(), png.begin() + at + 8, png.begin() + at + 8 + word(at));
    }
    std::size_t bit = 16;  // past the zlib header
    const auto bits = [&](int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i, ++bit) value |= ((zlib[bit / 8] >> (bit % 8)) & 1u) << i;
        return value;
    };
    const auto code = [&](int count, std::uint32_t value = 0) {
        for (int i = 0; i < count; ++i) value = value << 1 | bits(1);
        return value;
    };
    static constexpr int lengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                         31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr int distanceBase[] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                           193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    std::vector<std::uint8_t> raw;
    for (bool last = false; !last;) {
        last = bits(1);
        if (bits(2) != 1) return {};
        for (;;) {
            std::uint32_t symbol = code(7);
            if (symbol <= 23)
                symbol += 256;
            else if ((symbol = code(1, symbol)) >= 0x30 && symbol <= 0xbf)
                symbol -= 0x30;
            else if (symbol >= 0xc0 && symbol <= 0xc7)
                symbol = symbol - 0xc0 + 280;
            else
                symbol = code(1, symbol) - 0x190 + 144;
            if (symbol < 256) {
                raw.push_back(static_cast<std::uint8_t>(symbol));
                continue;
            }
            if (symbol == 256) break;
            const int index = static_cast<int>(symbol) - 257;
            const int length = lengthBase[index] + static_cast<int>(bits(index >= 8 && index < 28 ? (index - 4) / 4 : 0));
            const int distanceCode = static_cast<int>(code(5));
            const int distance = distanceBase[distanceCode] + static_cast<int>(bits(distanceCode >= 4 ? (distanceCode - 2) / 2 : 0));
            for (int i = 0; i < length; ++i) raw.push_back(raw[raw.size() - distance]);
        }
    }
    const std::size_t stride = std::size_t(width) * 4;
    if (raw.size() != (stride + 1) * height) return {};
    std::vector<std::uint8_t> rgba;
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t filter = raw[y * (stride + 1)];
        for (std::size_t i = 0; i < stride; ++i) {
            const std::uint8_t left = i >= 4 ? rgba[rgba.size() - 4] : 0, up = y > 0 ? rgba[rgba.size() - stride] : 0;
            rgba.push_back(static_cast<std::uint8_t>(raw[y * (stride + 1) + 1 + i] + (filter == 1 ? left : filter == 2 ? up : 0)));
        }
    }
    return rgba;
}

// What the host writes reads back pixel for pixel: flat colour, gradients and noise, and flat colour takes little room.
TEST(Screens, AScreenshotReadsBackAsItWasPaintedAndFlatColourTakesLittleRoom) {
    const Configs configs;
    const std::uint32_t width = 300, height = 200;
    std::vector<std::uint8_t> picture(std::size_t(width) * height * 4);
    std::mt19937 noise(7);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            std::uint8_t* pixel = &picture[(std::size_t(y) * width + x) * 4];
            const std::uint8_t flat[] = {24, 26, 34, 255}, ramp[] = {std::uint8_t(x), std::uint8_t(y), std::uint8_t(x + y), 200};
            const std::uint8_t random[] = {std::uint8_t(noise()), std::uint8_t(noise()), std::uint8_t(noise()), std::uint8_t(noise())};
            std::copy_n(x < 100 ? flat : x < 200 ? ramp : random, 4, pixel);
        }
    const std::string file = (configs.folder / "picture.png").string();
    ASSERT_TRUE(WritePng(file, width, height, picture));
    std::uint32_t readWidth = 0, readHeight = 0;
    EXPECT_EQ(ReadPng(file, readWidth, readHeight), picture);
    EXPECT_EQ(std::pair(readWidth, readHeight), std::pair(width, height));

    const std::vector<std::uint8_t> screen(1440 * 900 * 4, 90);
    ASSERT_TRUE(WritePng(file, 1440, 900, screen));
    EXPECT_LT(fs::file_size(file), screen.size() / 50);
    EXPECT_EQ(ReadPng(file, readWidth, readHeight), screen);
}

// A PNG's width and height, from its header.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& file) {
    std::ifstream png(file, std::ios::binary);
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    const auto word = [&](int at) {
        return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 | std::uint32_t(header[at + 2]) << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

std::uint32_t PngWidth(const std::string& file) {
    return PngSize(file).first;
}

// A sprite turned a quarter turn about its top left covers the screen below its point, and not what lies to its right.
TEST(Runs, TheWindowDrawsATurnedSpriteTurnedAboutItsPivot) {
    const Configs configs;
    const Config config = configs.Load("standard");
    Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    session.host.recorder.draws.clear();
    session.host.recorder.draws.Add({.kind = DrawCall::Kind::Sprite,
                                     .screen = "Main",
                                     .name = "Turned",
                                     .place = {.x = 700, .y = 400, .layer = 500},
                                     .width = 200,
                                     .height = 40,
                                     .rotation = host::Rotation{std::numbers::pi / 2, 0, 0}});
    std::string error;
    const PaintedFrame frame = PaintFrame(session, error);
    ASSERT_FALSE(frame.rgba.empty()) << error;
    const auto pixel = [&](int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * frame.width + x) * 4;
        return std::vector<std::uint8_t>(frame.rgba.begin() + at, frame.rgba.begin() + at + 3);
    };
    const std::vector<std::uint8_t> background = pixel(300, 800);
    EXPECT_NE(pixel(680, 550), background) << "below the point, where the turn takes it";
    EXPECT_EQ(pixel(850, 420), background) << "to the right, where it would lie unturned";
}

TEST(Runs, AScreenshotShowsTheFrameOfTheStateAsked) {
    const Configs configs;
    SetScreenshotWriter(&WriteScreenshot);
    RunOptions options = Options(3, PlayerKind::Patient, "big-win");
    options.screenshot = (configs.folder / "win.png").string();
    options.at = "win+0.2";
    const RunOutcome outcome = dev::Run(configs.Game(), options);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
    std::ifstream png(options.screenshot, std::ios::binary);
    std::string magic(8, '\0');
    png.read(magic.data(), 8);
    EXPECT_EQ(magic, "\x89PNG\r\n\x1a\n");
    // The whole canvas, the status line's band under the screen included, compressed to a small part of its pixels.
    EXPECT_EQ(PngSize(options.screenshot), std::pair(1440u, static_cast<std::uint32_t>(CanvasHeight(configs.Game()))));
    EXPECT_LT(fs::file_size(options.screenshot), 1440u * 926 * 4 / 20);
    if (const char* keep = std::getenv("REELWRIGHT_KEEP_SCREENSHOT"))
        fs::copy_file(options.screenshot, keep, fs::copy_options::overwrite_existing);

    options.at = "nowhere";
    EXPECT_EQ(dev::Run(configs.Game(), options).exitCode, 1);
    // Without a state, as `make play` asks with no display, the last frame.
    options.at.clear();
    fs::remove(options.screenshot);
    EXPECT_EQ(dev::Run(configs.Game(), options).exitCode, 0);
    EXPECT_TRUE(fs::exists(options.screenshot));
}

std::string Wagered(const RunOutcome& outcome) {
    const std::size_t at = outcome.summary.find("\"wagered\"");
    return outcome.summary.substr(at, outcome.summary.find(',', at) - at);
}

// A run plays the spins asked for and no more, though the last one wins and its win waits for a press.
TEST(Runs, TheLastSpinsWinEndsTheRun) {
    const Configs configs;
    const Config config = configs.Load("standard");
    const std::string oneBet = Wagered(dev::Run(config, Options(1, PlayerKind::Patient, "no-win")));
    for (const std::string platform : {"PROTOTYPE/VRX", "TABLET/VRX"})
        for (const PlayerKind player : {PlayerKind::Patient, PlayerKind::Impatient, PlayerKind::Monkey}) {
            SCOPED_TRACE(platform + " " + std::to_string(static_cast<int>(player)));
            RunOptions options = Options(1, player, "small-win");
            options.platform = platform;
            const RunOutcome outcome = dev::Run(config, options);
            ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
            EXPECT_THAT(outcome.summary, HasSubstr("\"spins\": 1,"));
            EXPECT_EQ(Wagered(outcome), oneBet);
        }
}

// The screenshot shows the state asked for once it has lasted its seconds: the player holds still meanwhile, and a state
// that never lasts so long is told as such.
TEST(Runs, AScreenshotWaitsForItsStateToLastItsSeconds) {
    const Configs configs;
    static std::vector<std::pair<std::string, double>> shots;
    shots.clear();
    SetScreenshotWriter([](Session& session, const std::string&, std::string&) {
        shots.emplace_back(session.StateName(), session.host.Time() - session.StateSince());
        return true;
    });
    struct Case {
        std::string platform, at, state;
        double seconds;
    };
    for (const Case& c : {Case{"TABLET/VRX", "idle+1", "Main:idle", 1}, Case{"PROTOTYPE/VRX", "idle+5", "Main:idle", 5},
                          Case{"PROTOTYPE/VRX", "Main:spin+0.3", "Main:spin", 0.3}}) {
        SCOPED_TRACE(c.platform + " " + c.at);
        shots.clear();
        RunOptions options = Options(3);
        options.platform = c.platform, options.screenshot = "shot.png", options.at = c.at;
        const RunOutcome outcome = dev::Run(configs.Load("standard"), options);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.failure;
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].first, c.state);
        EXPECT_NEAR(shots[0].second, c.seconds, 1 / 60.0 + 1e-9);
    }
    RunOptions options = Options(2);
    options.screenshot = "shot.png", options.at = "spin+30";
    const RunOutcome tooLong = dev::Run(configs.Load("standard"), options);
    EXPECT_EQ(tooLong.exitCode, 1);
    EXPECT_THAT(tooLong.failure, testing::MatchesRegex(".*Main:spin lasted [0-9.]+ s at most, short of the 30 s that --at asks for.*"));
    options.at = "Main:spni";
    EXPECT_THAT(dev::Run(configs.Load("standard"), options).failure,
                HasSubstr("never reached Main:spni for the screenshot; its states were Main:idle, Main:spin"));
    SetScreenshotWriter(&WriteScreenshot);
}

// The summary without the digest of the draw calls.
std::string Played(const RunOutcome& outcome) {
    const std::string& summary = outcome.summary;
    const std::size_t platform = summary.find("\"platform\"");
    return summary.substr(platform, summary.find("\"digest\"") - platform);
}

TEST(Runs, ACabinetShowsItsExtraScreensBesideTheMainOneAndPlaysTheSameWithout) {
    const Configs configs;
    SetScreenshotWriter(&WriteScreenshot);
    RunOptions options = Options(1, PlayerKind::Patient, "small-win");
    options.platform = "PROTOTYPE/ZOL";
    options.screenshot = (configs.folder / "zol.png").string();
    options.at = "winCycle+0.5";
    const RunOutcome withScreens = dev::Run(configs.Load("standard"), options);
    ASSERT_EQ(withScreens.exitCode, 0) << withScreens.failure;
    EXPECT_EQ(PngWidth(options.screenshot), 1440u * 4 / 3);
    configs.Write("screenless", "extends = \"standard\"\n[assets]\nTop = false\nDigitalTopper = false\nKelpad = false\n");
    const RunOutcome without = dev::Run(configs.Load("screenless"), options);
    ASSERT_EQ(without.exitCode, 0) << without.failure;
    EXPECT_EQ(PngWidth(options.screenshot), 1440u);
    EXPECT_EQ(Played(withScreens), Played(without));
    EXPECT_NE(withScreens.summary, without.summary) << "only the drawing differs";
}

// A stray click that confirms a stake after one fortune game leaves the wheel at rest: the player spins it again.
TEST(FortunePlayer, SpinsTheWheelAgainWhenAStrayClickConfirmsAStakeAfterAFortuneGame) {
    const Configs configs;
    const Config config = configs.Load("fortune");
    Session session(config, "PROTOTYPE/FERNWICK", 4);
    session.Boot();
    DevHost& host = session.host;
    host.ArmGaffe("fortune-nothing");
    FortunePlayer player;
    int wheelSpins = 0;
    bool clicked = false;
    std::string last;
    for (int frame = 0; frame < 6000 && wheelSpins < 2; ++frame) {
        const std::string state = session.StateName();
        if (state != last && state == "Main:fortuneSpin") ++wheelSpins;
        last = state;
        if (wheelSpins == 1 && !clicked && state == "Main:fortuneSpinPickStake") {
            clicked = true;
            Click(session, {host.GetSceneX("FORTUNE_STAKE_CONFIRM", "X") + host.GetSceneWidth("FORTUNE_STAKE_CONFIRM", "WIDTH") / 2,
                            host.GetSceneY("FORTUNE_STAKE_CONFIRM", "Y") + host.GetSceneHeight("FORTUNE_STAKE_CONFIRM", "HEIGHT") / 2});
            EXPECT_EQ(session.StateName(), "Main:fortuneSpinIdle");
            continue;
        }
        player.Act(session, true, 4, [] { return 0.5; });
        session.Step();
    }
    EXPECT_TRUE(clicked);
    EXPECT_EQ(wheelSpins, 2);
}

// A wheel that gives free spins leaves its own act, which stops the wheel alone, as the last of the main stage's result: the
// feature spins of a fortune game played again from the stakes after the bonus, on independent reels, still start from what
// the cells showed.
TEST(FortunePlayer, IndependentFeatureSpinsAfterAWheelThatGaveFreeSpinsStartFromTheCells) {
    const Configs configs;
    const Config config = configs.Load("independentreels-fernwick");
    Session session(config, "PROTOTYPE/FERNWICK", 4);
    session.Boot();
    DevHost& host = session.host;
    host.ArmGaffe("fortune-bonus");
    FortunePlayer player;
    bool again = false;
    int wheelSpins = 0;
    std::string last;
    const auto featureSpins = [&] {
        const host::StageResult* main = host.Result("Main");
        return wheelSpins == 2 && main && main->acts.size() > 1;
    };
    for (int frame = 0; frame < 20000 && !featureSpins(); ++frame) {
        const std::string state = session.StateName();
        if (state != last && state == "Main:fortuneSpin") ++wheelSpins;
        // Back from the free spins at the stakes, the player confirms a stake and spins the wheel again.
        if (state == last && state == "Main:fortuneSpinPickStake" && wheelSpins == 1 && !again) {
            again = true;
            host.ArmGaffe("fortune-base");
            Click(session, {host.GetSceneX("FORTUNE_STAKE_CONFIRM", "X") + host.GetSceneWidth("FORTUNE_STAKE_CONFIRM", "WIDTH") / 2,
                            host.GetSceneY("FORTUNE_STAKE_CONFIRM", "Y") + host.GetSceneHeight("FORTUNE_STAKE_CONFIRM", "HEIGHT") / 2});
            continue;
        }
        last = state;
        player.Act(session, true, 4, [] { return 0.5; });
        session.Step();
    }
    ASSERT_TRUE(again);
    ASSERT_TRUE(featureSpins());
    const host::StageResult& main = *host.Result("Main");
    for (int act = 2; act <= main.acts.size(); ++act) EXPECT_EQ(main.acts[act].prevStops->size(), main.acts[act].stops.size()) << act;
}

}  // namespace
}  // namespace rw::dev
