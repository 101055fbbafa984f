// Every configuration's layout and results spoilt at random, from a seed, and played on the development host with its checks:
// each case either plays its spins to rest with the meters agreeing, or ends in an error of the game's own that says what is
// wrong. Any other exception, a game that does not come to rest, a wrong picture or a sanitizer report is a fault. The cases
// reach every configuration in turn; `make bad-input` plays them (REELWRIGHT_BAD_INPUT_CASES), the tests do not.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <random>

#include "common/Game.h"
#include "core/Text.h"
#include "devhost/Config.h"
#include "devhost/Run.h"
#include "features/RESPINS/Respins.h"
#include "host/Entry.h"
#include "tests/embedding/Spoil.h"

namespace rw::dev {
namespace {

struct Tally {
    int played = 0, erred = 0;
    std::vector<std::string> faults;
};

// The failure that a spoilt answer may rightly end in: the game's own error.
bool SaysWhatIsWrong(const std::string& failure) {
    return failure.starts_with("check failed: the game stopped with an error: ");
}

// The host calls whose answers neither a result nor a layout carries, and the numbers that spoil them: one that is none, one
// without bound, one out of range.
constexpr std::string_view spoiltCalls[] = {"GetPaylineHead", "FindRenderAttrs"};
constexpr double spoiltNumbers[] = {std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    1e308,
                                    -1,
                                    0};

std::function<std::optional<double>(std::string_view)> SpoilEvery(std::string_view call, double number) {
    return [call, number](std::string_view asked) { return asked == call ? std::optional(number) : std::nullopt; };
}

// A case in four also spoils every answer of one such call. The choice has a generator of its own, so that the result or
// layout that a case spoils stays as it was. Says what it spoilt.
std::string SpoilCall(std::uint32_t seed, RunOptions& options) {
    std::mt19937 random(seed ^ 0x9e3779b9u);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    if (pick(0, 3) != 0) return {};
    const std::string_view call = spoiltCalls[pick(0, std::size(spoiltCalls) - 1)];
    const double number = spoiltNumbers[pick(0, std::size(spoiltNumbers) - 1)];
    options.spoilCall = SpoilEvery(call, number);
    return Cat(", every ", call, " answering ", fmt::format("{}", number));
}

// What the host does of its own accord: a notice of a stage swap in a transition of its own, and such a transition's flag.
// Drawn from a generator of its own, as the spoilt call is. Says what it does, or nothing.
std::string SpoilOwnAccord(std::uint32_t seed, RunOptions& options) {
    std::mt19937 random(seed ^ 0x85ebca6bu);
    test::SwapNotice notice;
    test::HostTransition transition;
    const std::string said = Cat(test::SpoilSwapNotice(random, notice), ", ", test::SpoilHostTransition(random, transition));
    if (notice.frame < 0 && transition.from < 0) return {};
    options.spoilFrame = [notice, transition](int frame, Game& game) {
        if (frame == notice.frame) host::StagesSwappedByHost(game, notice.previous);
        if (frame == transition.from) game.TransitionPlaying = true;
        if (frame == transition.to) game.TransitionPlaying = false;
    };
    return Cat(", ", said);
}

// A case's configuration is its seed modulo their count, unless `only` names one: a case found when the configurations were
// others plays as it did on the configuration it reached then.
void PlayCase(const std::vector<Config>& configs, std::uint32_t seed, Tally& tally, bool traced, std::string_view only = {}) {
    std::mt19937 random(seed);
    const auto named = std::ranges::find(configs, only, &Config::id);
    Config config = named != configs.end() ? *named : configs[seed % configs.size()];
    // Copies share the layout's tables: the spoilt one must not reach the later cases of this configuration.
    config.layout = config.layout.Clone();
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    RunOptions options{.platform = config.platforms[pick(0, config.platforms.size() - 1)],
                       .spins = 2,
                       .seed = seed,
                       .player = static_cast<PlayerKind>(pick(0, 2))};
    if (!config.gaffes.empty() && pick(0, 1)) options.gaffe = config.gaffes[pick(0, config.gaffes.size() - 1)].name;
    static constexpr const char* players[] = {"patient", "impatient", "monkey"};
    options.command =
        Cat("reelwright run ", config.id, " --platform ", options.platform, " --player ", players[static_cast<int>(options.player)],
            " --seed ", int(seed), " --spins 2", options.gaffe.empty() ? "" : " --gaffe ", options.gaffe);
    std::string spoilt;
    if (pick(0, 10) >= 9) {
        spoilt = test::SpoilLayout(random, config.layout);
    } else {
        // The first answer of the round, main or bonus, is spoilt; the rest are the host's own.
        const int answer = pick(1, 3);
        options.spoil = [&, answer, count = 0](std::string_view stage, host::StageResult& result) mutable {
            if (++count != answer) return;
            spoilt = Cat(stage, " answer ", answer, ": ", test::SpoilResult(random, result));
            // The respins' mark, drawn after the rest so that each seed spoils the rest as it always did.
            if (!result.acts.empty() && pick(0, 3) == 0) {
                host::Act& act = result.acts[pick(1, result.acts.size())];
                RespinAct& respins = act.Ext<RespinAct>();
                respins.respinTriggered = !respins.respinTriggered;
                spoilt = Cat(spoilt, ", respinTriggered ", respins.respinTriggered);
            }
        };
        // One case in ten spoils what the host answers beside the result instead.
        if (pick(0, 9) == 0)
            options.spoil = {}, options.spoilBeside = [&, answer, count = 0](host::Exchange& exchange, host::Host& host) mutable {
                if (++count == answer)
                    spoilt = Cat("beside answer ", answer, ": ", test::SpoilHostAnswers(random, exchange, host.reelManager));
            };
    }
    const std::string call = SpoilCall(seed, options);
    const std::string ownAccord = SpoilOwnAccord(seed, options);
    const auto what = [&] {
        return Cat("case ", int(seed), " ", config.id, " on ", options.platform, options.gaffe.empty() ? "" : " gaffe ", options.gaffe,
                   " (", spoilt.empty() ? "nothing spoilt" : spoilt, call, ownAccord, ")");
    };
    if (traced) options.trace = (std::filesystem::temp_directory_path() / Cat("bad-input-", int(seed), ".trace")).string();
    try {
        const RunOutcome outcome = Run(config, options);
        if (outcome.exitCode == 0)
            ++tally.played;
        else if (SaysWhatIsWrong(outcome.failure))
            ++tally.erred;
        else
            tally.faults.push_back(Cat(what(), ": ", outcome.failure));
    } catch (const ConfigError&) {
        ++tally.erred;
    } catch (const std::exception& error) {
        tally.faults.push_back(Cat(what(), ": ", NameOf(typeid(error)), ": ", error.what()));
    }
}

// The real-money pre-show's shaded lines play on whatever the host answers for them: a head point that is none or out of range
// shows no particle or one held to the line, and a render attribute that is not found draws the line plainly.
TEST(BadInput, TheShadedPaylinesPlayOnWhateverTheHostAnswersForThem) {
    const Config config = LoadConfig("shadedpaylines", std::filesystem::path(REELWRIGHT_SOURCE_DIR) / "configs");
    for (const std::string_view call : spoiltCalls)
        for (const double number : spoiltNumbers) {
            const RunOptions options{.platform = "TABLET/RAZ", .spins = 1, .gaffe = "big-win", .spoilCall = SpoilEvery(call, number)};
            const RunOutcome outcome = dev::Run(config, options);
            EXPECT_EQ(outcome.exitCode, 0) << call << " answering " << number << ": " << outcome.failure;
            EXPECT_THAT(outcome.summary, testing::HasSubstr("Main:preShow")) << call;
        }
}

// Layout values that the spoiler found faults with, each set as it set them and played as it played them: the game plays on,
// or refuses to boot on the layout, and never shows a wrong picture or stays in one state.
TEST(BadInput, SpoiltLayoutValuesPlayOrEndInAnError) {
    struct Case {
        const char* config;
        const char* platform;
        const char* gaffe;
        const char* path;
        Tree value;
        std::uint64_t seed;
        PlayerKind player;
        bool plays;
    };
    const std::filesystem::path folder = std::filesystem::path(REELWRIGHT_SOURCE_DIR) / "configs";
    // A return button read as 0 lies under the pay table's back button; a reel corner beyond the screen; a transform movie
    // named by a table, which names none.
    const Case cases[] = {
        {"ways", "CANVAS", "anticipation", "PAYTABLE_RETURN_BUTTON.X", Tree("abc"), 862, PlayerKind::Monkey, true},
        {"family-QIM064", "TABLET/VRX", "", "REELS_TOP_LEFT.Y", Tree("1e308"), 2219, PlayerKind::Patient, false},
        {"mysterystacks", "TABLET/VRX", "", "GAME_FEATURE.MYSTERY_STACKS_CONFIG.TRANSFOM_ASSET", Tree::Table("spoilt"), 6574,
         PlayerKind::Patient, true},
        // Anticipation digits that are no digits anticipate nothing; a roll-up switch that is not "TRUE" holds back no bonus
        // credits, which the return from the bonus would never roll up.
        {"family-QIM069", "TABLET/VRX", "bonus", "SPINNER.ANTICIPATION.SYMBOL.SYMBOL_BY_REEL", Tree(1e308), 5004, PlayerKind::Patient,
         true},
        {"upgradeonretumble", "PROTOTYPE/VRX", "bonus", "PRESENTATION.POST_ROLL_UP", Tree(-1), 546, PlayerKind::Impatient, true},
        // The same for the pre-roll-up switch: the free games' meter and what they won are read as the roll-up before them is.
        {"family-QIM159", "PROTOTYPE/VRX", "retrigger", "PRESENTATION.PRE_ROLL_UP", Tree(-1), 6956, PlayerKind::Monkey, true},
        // Super symbols whose switch reads as one art per symbol where the stage has only art per size: no hole in the reels.
        {"supersymbols-singles", "TABLET/VRX", "", "SUPERSYMBOLS.USE_MULTIPLE_MOVIES", Tree("abc"), 9977, PlayerKind::Monkey, true},
        // Reels grouped other than the strips lay out their super symbols: sizes without art show their own symbol.
        {"supersymbols-singles", "TABLET/VRX", "", "SUPERSYMBOLS.SUPERSYMBOLREEL", Tree("abc"), 9977, PlayerKind::Monkey, true},
        // A bounce that keeps more than the fall's speed.
        {"family-QIM049-preroll", "TABLET/VRX", "", "TUMBLER.BOUNCE_FACTOR", Tree(1e308), 4442, PlayerKind::Patient, false},
        // The host reads the banners' layer before the game boots.
        {"game-QIM142", "PROTOTYPE/VRX", "big-win", "LAYERS.Banners", Tree("nan"), 6985, PlayerKind::Patient, false},
        // A spin of no time, or less, is the shortest spin, and so is a short one: the reels that lay their own strips (super
        // symbols, the stepper's blanks) land it on the act's picture, their bottom row pulled too.
        {"game-QIM157", "PROTOTYPE/VRX", "", "SPINNER.DURATION", Tree(-1), 9421, PlayerKind::Impatient, true},
        {"supersymbols", "PROTOTYPE/VRX", "", "SPINNER.DURATION", Tree(0.5), 1, PlayerKind::Patient, true},
        {"family-QIM162", "TABLET/VRX", "", "SPINNER.DURATION", Tree(0), 2, PlayerKind::Monkey, true},
        {"stepper", "PROTOTYPE/VRX", "", "SPINNER.DURATION", Tree(0), 1, PlayerKind::Patient, true},
        // The shortest spin sends an anticipating reel round its strip: the presentation component's pull kept the counter
        // wrapped, and the reel never reached its landing advance.
        {"scattertallex-component", "PROTOTYPE/VRX", "", "SPINNER.DURATION", Tree(0), 1, PlayerKind::Patient, true},
        // The shortest spin leaves the reel after a trigger fewer advances than the anticipation's: slowed, it goes round its
        // strip to its act's stop (QIM199's and QIM175's own triggers), and a pull that keeps the counter on the strip counts on.
        {"family-QIM199", "PROTOTYPE/VRX", "", "SPINNER.DURATION", Tree(0), 3, PlayerKind::Patient, true},
        {"game-QIM175", "PROTOTYPE/VRX", "", "SPINNER.DURATION", Tree(0), 3, PlayerKind::Patient, true},
        {"activatedscattertallex", "PROTOTYPE/VRX", "", "SPINNER.DURATION", Tree(0), 9, PlayerKind::Patient, true},
        // Reels that start with the row above their window that the last rest kept pull one entry fewer than their count:
        // the older spinner's, and the fortune wheel's, whose window is taller than the stage's reels.
        {"archive", "PROTOTYPE/VRX", "", "SPINNER.DURATION", Tree(0), 9, PlayerKind::Patient, true},
        {"independentreels-fernwick", "PROTOTYPE/FERNWICK", "fortune-bonus", "SPINNER.DURATION", Tree(0), 1, PlayerKind::Patient, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Cat(c.config, " ", c.path));
        Config config = LoadConfig(c.config, folder);
        config.layout = config.layout.Clone();
        config.layout.Set(c.path, c.value.Clone());
        const RunOptions options{.platform = c.platform, .spins = 2, .seed = c.seed, .gaffe = c.gaffe, .player = c.player};
        if (c.plays) {
            const RunOutcome outcome = dev::Run(config, options);
            EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
        } else {
            EXPECT_THROW(dev::Run(config, options), ConfigError) << "a layout that the game does not boot on";
        }
    }
}

// Cases of the sweep that found faults, each played on the configuration that it reached then: one a kind of fault.
TEST(BadInput, CasesThatFoundFaultsPlayOrEndInAnError) {
    struct Case {
        const char* config;
        std::uint32_t seed;
        const char* fault;
    };
    const Case cases[] = {
        {"family-QIM032-levelups", 26417,
         "a stop out of range that lands a loot form is checked as the loot form, not the base symbol it shows"},
        {"family-QIM172", 8634, "a zero-win award of the wild, which the family takes as the random wilds' carrier"},
        {"family-QIM069", 9369, "a level-up pop-up that brings back an act whose win went on the meters credits it again"},
        {"complimentaryaward", 8444, "acts after a free spin's next-stage act are neither paid nor counted"},
        {"family-QIM146", 8620, "a pick-symbol award with cells goes into the pick, and its win never reaches the win meter"},
        {"independentreels-fernwick", 8651, "a pick's roll-up of an enormous win lasts for ever"},
        {"stackanticipation-fixed", 1356, "a reel without a stop delay, released after an anticipation, lands on other rows"},
        {"family-QIM083", 6608, "a remix row whose duration is no number lands on other symbols"},
        {"family-QIM107", 5038, "a bezel of no height makes the win cycle's background piece not finite"},
        {"family-QIM069", 5551, "a bezel whose width is a table makes the win cycle's background piece not finite"},
        {"family-QIM124", 9711, "an award of the pick symbol in an act without a pick leaves the act, and its credits are never paid"},
        {"family-QIM245", 6064, "an award without a type goes into a pick that the act gives nothing to reveal, and holds the board"},
        {"family-QIM245", 7174, "the same on the tablet, with a transition of the host's"},
        {"family-QIM245", 9764, "the same with a respin mark"},
        {"game-QIM071", 9441, "collection symbols that loop beside another win hold the bonus animation for ever"},
        {"family-QIM162", 1991, "a stop that parts the reels of a pair lands the body of a super symbol without its top"},
        {"family-QIM183", 6501, "a host that evaluates the trigger again after the free-games pick pays the first answer's win"},
        {"game-QIM157", 9421, "a spin duration below nothing lands the first big reel one row short of the act's picture"},
        {"archive-ways", 26, "a main answer that leads to a bonus of no free spins holds the older bonus's idle for ever"},
        {"game-QIM116", 21411, "a host's swap notice after the game's own transition swapped leaves the main reels drawn on the bonus"},
        {"game-QIM116", 23853, "the same with the notice naming the stage that the game swapped from"},
        {"family-QIM049-preroll", 23681,
         "with shared symbol assets, the animate state waits for a bonus-symbol movie that plays elsewhere"},
        {"game-QIM236", 23578, "a lone trigger in a host's transition is paid as the win cycle is passed over, and again by the win cycle"},
        {"game-QIM184", 26026, "a pause after the pick's reveals of 1e308 seconds holds the pick for ever"},
        {"family-QIM083", 29152, "a moved stop of the first act, which a remix carries along its row to every reel"},
        {"family-QIM096-uncapped", 30712, "a layout symbol-animation scale below 0 draws the win's symbols with no area"},
        {"archive-phone", 30725, "a player who touches the spin button where a layout reload puts it, not where the phone shows it"},
        {"game-QIM181", 24839,
         "a trigger's bonus-only win is put on the meters while a host's transition holds its win cycle, which pays it again"},
        {"family-QIM037", 20502, "the host draws a payline through cells that a divider of 1e308 rows apart places nowhere"},
        {"family-QIM039", 23308, "a bare retrigger whose pop-up swaps no stage is taken again from the idle, for ever"},
        {"blocktallex", 21282, "the host reads a stored free spin whose stops lie past the block's strips or below 0"},
        {"game-QIM084", 29147, "a moved stop on a reel shown upside down, checked against the host's rows unturned"},
        {"game-QIM124", 21516, "a pick in the free games that brings more never puts the rest of the spin's win on the win meter"},
    };
    const std::filesystem::path folder = std::filesystem::path(REELWRIGHT_SOURCE_DIR) / "configs";
    for (const Case& c : cases) {
        Tally tally;
        PlayCase({LoadConfig(c.config, folder)}, c.seed, tally, false);
        EXPECT_THAT(tally.faults, testing::IsEmpty()) << c.fault;
    }
}

// Thousands of cases over every configuration: a test only when make bad-input (or a replay of one case) asks for it, so
// that no run of the tests lists it as skipped.
struct EveryConfigurationSpoilt : testing::Test {
    void TestBody() override;
};

[[maybe_unused]] const bool everyConfigurationSpoiltAsked = [] {
    if (!std::getenv("REELWRIGHT_BAD_INPUT_CASES") && !std::getenv("REELWRIGHT_BAD_INPUT_CASE")) return false;
    testing::RegisterTest("BadInput", "EveryConfigurationSpoiltPlaysOrEndsInAnError", nullptr, nullptr, __FILE__, __LINE__,
                          []() -> testing::Test* { return new EveryConfigurationSpoilt; });
    return true;
}();

void EveryConfigurationSpoilt::TestBody() {
    const std::filesystem::path folder = std::filesystem::path(REELWRIGHT_SOURCE_DIR) / "configs";
    std::vector<Config> configs;
    for (const std::string& id : ConfigIds(folder)) configs.push_back(LoadConfig(id, folder));
    const char* const asked = std::getenv("REELWRIGHT_BAD_INPUT_CASES");
    const int cases = asked ? std::atoi(asked) : 1;
    // REELWRIGHT_BAD_INPUT_CASE plays that one case alone, and writes its trace beside the other temporary files.
    const char* const one = std::getenv("REELWRIGHT_BAD_INPUT_CASE");
    // REELWRIGHT_BAD_INPUT_CONFIG plays the cases on that configuration alone, as they played when they reached it.
    const char* const only = std::getenv("REELWRIGHT_BAD_INPUT_CONFIG");
    if (only && std::ranges::find(configs, std::string_view(only), &Config::id) == configs.end())
        FAIL() << "there is no configuration " << only;
    // REELWRIGHT_BAD_INPUT_FROM starts the cases there, so that several programs may share them out: each plays its count.
    const char* const from = std::getenv("REELWRIGHT_BAD_INPUT_FROM");
    const int first = one ? std::atoi(one) : from ? std::atoi(from) : 1, last = one ? first : first + cases - 1;
    Tally tally;
    for (int seed = first; seed <= last; ++seed) PlayCase(configs, seed, tally, one != nullptr, only ? only : "");
    for (const std::string& fault : tally.faults) ADD_FAILURE() << fault;
    std::printf("%d cases: %d played, %d erred, %zu faults\n", last - first + 1, tally.played, tally.erred, tally.faults.size());
}

}  // namespace
}  // namespace rw::dev
