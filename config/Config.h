// The reader of a game's configuration, `configs/<id>.toml`: its layers, settings modules, layout, maths, gaffes, assets and
// wallet, with everything that it extends merged beneath it. The development host plays from it; another host or a test
// harness links it (`reelwright::config`, pkg-config `reelwright-config`) to take a game's layout and reels from the same
// files. A file that cannot be read is a ConfigError that names the file and the key.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Module.h"
#include "core/Money.h"
#include "core/Tree.h"
#include "host/Results.h"

namespace rw::config {

// Bad input: a configuration that cannot be read, or an unknown id, platform or gaffe. It names the file and the key.
class ConfigError : public std::runtime_error {
public:
    ConfigError(const std::string& file, const std::string& key, const std::string& problem);
};

// What exists among a screen's assets. A pattern holds '*' and '?', and "{symbol}" stands for every symbol's name.
struct AssetDecl {
    enum class Kind { Sprite, Movie, Sound, Font };
    Kind kind = Kind::Sprite;
    std::string name;
    double width = 0, height = 0;
    // Seconds, for movies and sounds.
    double duration = 0;
    // One of a pick's own assets, which exist only while the stage has them loaded.
    bool pick = false;
};

// The reels and lines of one stage. Strips hold symbol indexes; paylines hold rows from 1.
struct StageMaths {
    std::vector<std::vector<int>> strips;
    // The rows of the tallest reel; `reelRows`, where a configuration gives a list, those of each reel from 0.
    int rows = 3;
    std::vector<int> reelRows;
    int RowsOf(std::size_t reel) const { return reel < reelRows.size() ? reelRows[reel] : rows; }
    std::vector<std::vector<int>> paylines;
    bool ways = false;
    // A lines stage that pays ways besides while the host's maximum-bet feature is on.
    bool featureWays = false;
    // What the bet is divided by to give the amount that a pay multiplies: the lines, or a ways game's own figure.
    int betUnits = 1;
    std::string flags;
    // The most free spins that retriggers may reach; 0 for no limit.
    int spinCap = 0;
    // A retrigger that the cap leaves without spins still leads into the bonus, with 0 spins, as the hosts of games that
    // show a pop-up for it report one; otherwise it is no retrigger.
    bool retriggerAtCap = false;
    // A retrigger reports the whole award, even past the cap, as the hosts of games that pop up the games that still fit do;
    // the count still stops at the cap. Otherwise the award is only what fits.
    bool awardPastCap = false;
    // The host counts each free spin as it grants it, as the hosts of games whose free spins' new bet asks for no count do;
    // otherwise the game asks for the count off the prototype, and the prototype counts its own.
    bool hostCountsSpins = false;
    // Reels stop only on every so many strip positions: 2 where each symbol is two cells tall, drawn in two pieces.
    int stopStep = 1;
    // "Independent" in the flags: a strip for every cell, numbered from 0 down each reel in turn, or across each row when
    // `rowMajor` (the layout's SPINNER.INDEPENDENT_REELS.PROPERTIES.ROWMAJOR); stops are then one a strip.
    bool independent = false, rowMajor = false;
    // The reels of the window, and the strip of a cell, both from 0.
    int DisplayReels() const { return independent ? static_cast<int>(strips.size()) / rows : static_cast<int>(strips.size()); }
    int StripOf(int reel, int row) const {
        if (!independent) return reel;
        return rowMajor ? row * DisplayReels() + reel : reel * rows + row;
    }
};

struct Maths {
    std::vector<std::string> symbols;
    std::map<int, std::string> attributes;
    // A variant's basic symbol, where it is not the symbol itself.
    std::map<int, int> basic;
    // How many of its basic symbol a cell of the symbol counts for, where not 1: a split symbol's 2.
    std::map<int, int> quantities;
    // Pays by symbol, for 1, 2, ... of a kind: multiples of the bet unit.
    std::map<int, std::vector<long long>> pays;
    // The scatter symbol, which also triggers free spins; -1 for none.
    int scatter = -1;
    // For 1, 2, ... scatters anywhere: multiples of the whole bet, and free spins.
    std::vector<long long> scatterPays;
    std::vector<int> freeSpins;
    std::map<std::string, StageMaths, std::less<>> stages;
    // A progressive jackpot: paid on top of the line win when a line holds this many of the symbol.
    struct Jackpot {
        int symbol = -1, count = 5;
        Money amount;
    };
    std::vector<Jackpot> jackpots;
    // The chance, at each strip position that a main-stage reel spins past, that a progressive symbol spins by for show.
    double jackpotDensity = 0;

    bool IsWild(int symbol) const;
    // The symbol's attribute text names the attribute.
    bool Carries(int symbol, std::string_view attribute) const;
    // The first symbol whose attribute text is this attribute alone, or -1.
    int SymbolWithOnly(std::string_view attribute) const;
    int SymbolIndex(std::string_view name) const;
    const StageMaths& Stage(std::string_view stage) const;
};

// The fortune side game of a cabinet build: the wheel's strip (symbol indices), what a landing of each kind awards, the
// pick's keys and chests, and per reel the strips of the wild feature's spins.
struct FortuneMaths {
    std::vector<int> strip;
    int spins = 3, bonusSpins = 5, keys = 3, chests = 6;
    std::vector<std::vector<int>> wildStrips;
};

// A named forced outcome: the stops of the main spin and of the free spins that follow, or a whole literal result; or
// the stop of the fortune wheel, for a fortune game.
struct Gaffe {
    std::string name;
    std::optional<int> fortune;
    std::vector<int> stops;
    std::vector<std::vector<int>> bonusStops;
    std::optional<host::StageResult> result;
    // Whole results of the free spins that follow, in turn, where a free spin has several acts (respins): a free spin takes
    // its literal result where the gaffe gives one, else its stops.
    std::vector<host::StageResult> bonusResults;
    // The social shares that the host offers once the gaffe's round is at rest, on touch builds: event and parameters.
    std::vector<std::pair<std::string, std::string>> shares;
    // Its other keys, as layout values: what a feature pack's maker reads to force its own roads.
    Tree options = Tree::Table("gaffe");
};

struct Wallet {
    Money credits = 1'000'000;
    // Level 1, the highest, first.
    std::vector<Money> betLevels{5000, 2500, 1000, 500, 100};
    int betLevel = 5;
    std::vector<double> betOptions{1};
    bool raz = false;
    // The currency code that a real-money host sets: "", "USD", "EUR" or "GBP".
    std::string currency;
    Money xpPerLevel = 10'000;
    // Experience grows by the bet of each free game too, as on hosts that count a bonus's games as bets; otherwise by the
    // main game's bets alone.
    bool freeGamesXP = false;
    // The player's experience grows with the bets; false for a player at the top level, whose host sends the bet's experience
    // for the game's meter alone.
    bool playerXP = true;
    // The bet that the host chooses when the game's interface starts, a level of betLevels; none leaves the level above.
    std::optional<Money> openingBet;
    // Experience that the player earns elsewhere, every so many seconds of the clock; 0 for never.
    double elsewhereSeconds = 0;
    Money elsewhereXP;
    bool tournament = false;
    int tournamentSpins = 0;
    double tournamentSeconds = 600;
    // The other players' scores, against which the player's rank is counted.
    std::vector<Money> tournamentRivals;
    // What one purchase in the host's coin store adds, in cents; 0 where the store sells nothing.
    Money store;
};

struct Config {
    std::string id;
    std::string file;
    // The file's first comment, on one line: what the configuration plays.
    std::string description;
    // "PROTOTYPE/VRX", "SMARTPHONE/TALVO", "CANVAS".
    std::vector<std::string> platforms;
    std::vector<Layer> layers;
    std::string settingsModule = "16X10_3X5_SETTINGS";
    // The bonus stage's own settings module; empty where it takes the main one.
    std::string bonusSettingsModule;
    bool hasBonus = true;
    // Feature packs whose host makers shape the spins though no layer of theirs is listed ("SUPERSYMBOLS"): a game on the
    // older base, whose reel library has the pack's mechanism built in and is switched on by its layout alone.
    std::vector<std::string> makers;
    // False for a game whose base cannot play a round yet: a run boots it, checks the boot, and plays no spin.
    bool plays = true;
    bool bridge = false;
    // The bridge's events that the shell leaves out, as an older shell lacks the bonus total's own pop-up.
    std::vector<std::string> bridgeLacks;
    // Whether the host of a touch build shows the autoplay tutorial, once, until its registry holds the player's OK.
    bool autoplayTutorial = false;
    // Whether the host answers the game's request to dim it (`DrawDim`) by setting the interface's `GameIsDimmed`, so that
    // the game draws the dim itself, as hosts without a dim layer of their own do.
    bool dimsGame = false;
    // The partner firm the host reports to web builds.
    std::string partner;
    std::uint64_t seed = 1;
    double width = 1920, height = 1080;
    // Design pixels to one pixel of the layout, across and down: a layout drawn for another screen than the design one. The
    // host's position and size queries answer in design pixels; its whole numbers, reals and texts as the layout writes them.
    double layoutScaleX = 1, layoutScaleY = 1;
    // The developer build's debug overlay: not loaded when absent, loaded dormant when false, running when true.
    std::optional<bool> debugOverlay;
    // A scaled web build's scale, when it is one.
    std::optional<double> xBridgeScale;
    // Tag -> key -> text, as the layout scenes hold them.
    Tree layout = Tree::Table("layout");
    // [features.NAME]: what each feature pack's maker in the host reads, as layout values.
    Tree features = Tree::Table("features");
    Maths maths;
    // Symbols whose statics the game leaves undrawn on the reels ("blank_statics"): the check of the picture at rest passes
    // their cells whatever they show.
    std::vector<int> blankStatics;
    // What every player presses at the game's first rest, one a second, before it spins: a key by its name ("S", "2", "F1",
    // "SPACE") or a layout button by its tag ("PAYTABLE_NEXT_BUTTON"), held for seconds after a plus ("SPIN+2.5"), to walk
    // the roads off the spin's.
    std::vector<std::string> presses;
    // The same, one a second from the first frame of each bonus: the keys that only the free games answer.
    std::vector<std::string> bonusPresses;
    std::optional<FortuneMaths> fortune;
    std::vector<Gaffe> gaffes;
    // By screen: "Main", "Bonus", "Slot", "Top", ...
    std::map<std::string, std::vector<AssetDecl>, std::less<>> assets;
    Wallet wallet;

    const Gaffe* FindGaffe(std::string_view name) const;
    // The gaffes' names, comma-separated, for messages.
    std::string GaffeNames() const;
    // The platform and publisher of "PLATFORM/PUBLISHER"; CANVAS has none.
    static std::pair<std::string, std::string> SplitPlatform(std::string_view platform);
};

// Finds a configuration by id in the folder, or by path, and resolves what it extends.
Config LoadConfig(std::string_view idOrPath, const std::filesystem::path& folder);
// The ids of the folder's configurations, sorted.
std::vector<std::string> ConfigIds(const std::filesystem::path& folder);

// Every "PLATFORM/PUBLISHER" (and CANVAS) that a configuration may list.
const std::set<std::string, std::less<>>& KnownPlatforms();

// The key code of a press by its name: a letter or digit ("S", "2"), "SPACE", "TAB", "LEFT", "RIGHT", or "F1" to "F12"; none
// for a button's tag.
std::optional<int> KeyOfPress(std::string_view press);
// The keys of a press held down together: a key, after "CTRL-" or "SHIFT-" (or both) for the modifiers held with it
// ("CTRL-SHIFT-G"), modifiers first; none for a button's tag.
std::optional<std::vector<int>> KeysOfPress(std::string_view press);
// A press of a button held for seconds after a plus ("SPIN+2.5"): the tag and the seconds, which are 0 for a tap and none
// where what follows the plus is not a number of seconds above 0.
struct ButtonPress {
    std::string_view tag;
    std::optional<double> seconds;
};
ButtonPress ButtonOfPress(std::string_view press);

// Whether a name matches a pattern of '*' and '?'.
bool MatchesPattern(std::string_view pattern, std::string_view name);

}  // namespace rw::config
