// The reelwright command: lists, runs and plays the configurations on the development host, and lists the layout keys that
// a configuration's game reads.
#include "devhost/Command.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>

#include "core/Nearest.h"
#include "core/Text.h"
#include "core/TreeReads.h"
#include "devhost/Config.h"
#include "devhost/Run.h"
#include "devhost/Window.h"

namespace rw::dev {
namespace {

namespace fs = std::filesystem;

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
    return text;
}

int List(const fs::path& folder) {
    for (const std::string& id : ConfigIds(folder)) {
        const Config config = LoadConfig(id, folder);
        std::vector<std::string> gaffes;
        for (const Gaffe& gaffe : config.gaffes) gaffes.push_back(gaffe.name);
        fmt::print("{}\t{}\t{}\t{}\n", config.id, Joined(config.platforms), Joined(gaffes), config.description);
    }
    return 0;
}

// The failure of a run of a host without art that a placeholder of the key it names mends: an absent key, given "1", and
// an easing curve that the placeholder does not name, given "linear".
std::optional<std::pair<std::string, std::string>> Placeholder(std::string_view failure) {
    for (const auto& [told, value] : {std::pair{std::string_view(" is absent"), "1"}, {" is not an easing curve", "linear"}}) {
        constexpr std::string_view Value = "layout value ";
        const std::size_t end = failure.find(told), start = failure.rfind(Value, end);
        if (end == failure.npos || start == failure.npos) continue;
        std::string_view path = failure.substr(start + Value.size(), end - start - Value.size());
        if (path.starts_with("layout.")) path.remove_prefix(7);
        return std::pair{std::string(path), std::string(value)};
    }
    return std::nullopt;
}

// Plays a run as a host without art would: none of the configuration's movies and sounds exist, so a winning symbol zooms
// where it had its movie and a pop-up fades by time where it waited for its sound. Those roads read keys that the configuration may
// leave out: each one found absent is given a placeholder, and the run is played again, until it plays through.
void RunWithoutArt(const Config& config, const RunOptions& options) {
    Config bare = config;
    // Its own layout, which the placeholders go into: a copied tree shares its tables.
    bare.layout = config.layout.Clone();
    // The statics stay, so that the reels show their symbols and the run's checks hold.
    for (auto& [screen, assets] : bare.assets)
        std::erase_if(assets,
                      [](const AssetDecl& asset) { return asset.kind == AssetDecl::Kind::Movie || asset.kind == AssetDecl::Kind::Sound; });
    for (int mended = 0; mended < 50; ++mended) {
        std::string failure;
        try {
            failure = Run(bare, options).failure;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        const std::optional<std::pair<std::string, std::string>> placeholder = Placeholder(failure);
        if (!placeholder || bare.layout.Text(placeholder->first, "") == placeholder->second) return;
        bare.layout.Set(placeholder->first, Tree(placeholder->second));
    }
}

// The layout keys that the game reads while it plays each of the configuration's gaffes and then some spins by the monkey,
// each with the configuration's value or "(absent)": what another host's layout gives the game, as the scenes' tags and
// keys. With `withoutArt`, the same runs again by a host that has none of the art, whose roads read more. A key that only a
// road none of these takes reads is not among them.
int Keys(const Config& config, const std::string& platform, int spins, bool withoutArt) {
    TreeReads reads;
    const auto play = [&](const RunOptions& options) {
        Run(config, options);
        if (withoutArt) RunWithoutArt(config, options);
    };
    for (const Gaffe& gaffe : config.gaffes) play({.platform = platform, .spins = 1, .gaffe = gaffe.name});
    play({.platform = platform, .spins = spins, .player = PlayerKind::Monkey});

    // The host's layout is the table "layout", whose tags the game asks for by name, given or not; what else was read (the
    // settings' own tables, the packs' options) is not the layout's.
    constexpr std::string_view Layout = "layout.";
    std::vector<std::string> tags, paths;
    for (const std::string& path : reads.Paths())
        if (path.starts_with(Layout)) tags.push_back(path.substr(Layout.size(), path.find('.', Layout.size()) - Layout.size()));
    for (const std::string& read : reads.Paths()) {
        const std::string path = read.starts_with(Layout) ? read.substr(Layout.size()) : read;
        if (std::ranges::find(tags, path.substr(0, path.find('.'))) != tags.end()) paths.push_back(path);
    }
    std::ranges::sort(paths);
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    // A table on the way to a key is no key of its own.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (i + 1 < paths.size() && paths[i + 1].starts_with(paths[i] + ".")) continue;
        const Tree& value = config.layout.Find(paths[i]);
        if (value.IsTable()) continue;
        fmt::print("{}\t{}\n", paths[i], value.IsAbsent() ? "(absent)" : value.Text());
    }
    return 0;
}

// A configuration, or the reader's complaint; one that is not there is told with where to find those that are.
Config Load(const std::string& id, const fs::path& folder) {
    try {
        return LoadConfig(id, folder);
    } catch (const ConfigError& error) {
        const bool named = id.find('/') == id.npos && fs::path(id).extension() != ".toml";
        if (!named || fs::exists(folder / Cat(id, ".toml"))) throw;
        throw std::runtime_error(Cat(error.what(), ": `reelwright list` names them all."));
    }
}

std::string CommandLine(int argc, char** argv) {
    std::string line;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool plain = !argument.empty() && argument.find_first_of(" \t\"'$\\") == argument.npos;
        line += (i ? " " : "") + (plain ? std::string(argument) : fmt::format("'{}'", argument));
    }
    return line;
}

// " Did you mean X?" for a word that is none of these, where one is near it.
std::string Suggestion(std::string_view word, const std::vector<std::string>& names) {
    const std::vector<std::string> nearest = Nearest(word, names, 1);
    return nearest.empty() ? "" : Cat(" Did you mean ", nearest.front(), "?");
}

// What a command took that it has no use for: an option that it does not have, or a word too many.
int Refuse(const CLI::App& command, const std::vector<std::string>& extras) {
    const std::string& word = extras.front();
    const std::string name = command.get_name();
    if (!word.starts_with("-")) {
        std::cerr << fmt::format("reelwright {}: \"{}\" is one word too many (reelwright {} --help).\n", name, word, name);
        return 2;
    }
    std::vector<std::string> options;
    for (const CLI::Option* option : command.get_options())
        for (const std::string& long_name : option->get_lnames()) options.push_back(Cat("--", long_name));
    std::cerr << fmt::format("reelwright {}: there is no option {}.{} Its options are {} (reelwright {} --help).\n", name, word,
                             Suggestion(word.substr(0, word.find('=')), options), fmt::join(options, ", "), name);
    return 2;
}

// A seed is a whole number from 0: the parser would take -1 for the largest, and one beyond the largest for it.
std::string ASeed(std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (!text.empty() && text.front() != '-' && failure == std::errc() && end == text.data() + text.size()) return "";
    return Cat("is ", text, ", but a seed is a whole number from 0 to 18446744073709551615");
}

// An option's value that is not of its kind, as CLI11 tells it ("Could not convert: --spins = abc"), told with the kind.
std::string Unconverted(const CLI::App& app, std::string_view told) {
    constexpr std::string_view Prefix = "Could not convert: ";
    const std::size_t equals = told.find(" = ");
    if (!told.starts_with(Prefix) || equals == told.npos) return std::string(told);
    const std::string name(told.substr(Prefix.size(), equals - Prefix.size()));
    const std::string_view value = told.substr(equals + 3);
    std::string kind = "a value of another kind", command;
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
        for (const CLI::Option* option : sub->get_options()) {
            // The command that was given, where several have the option.
            if (!option->check_name(name) || (!command.empty() && !sub->parsed())) continue;
            const std::string type = option->get_type_name();
            kind = type == "INT" || type == "UINT" ? "a whole number" : type == "FLOAT" ? "a number" : kind;
            command = sub->get_name();
        }
    return Cat(name, " is \"", value, "\", but it takes ", kind, command.empty() ? "" : Cat(" (reelwright ", command, " --help)"), ".");
}

// A command run without the configuration that it plays.
int NoConfiguration(const CLI::App& command) {
    std::cerr << fmt::format("reelwright {}: which configuration? `reelwright list` names them (reelwright {} --help).\n",
                             command.get_name(), command.get_name());
    return 2;
}

}  // namespace

int Command(int argc, char** argv) {
    CLI::App app{"Plays the configured games on the development host: in a window, or headless with checks on every spin."};
    app.require_subcommand(1);
    std::string folder = DefaultConfigFolder().string();
    app.add_option("--configs", folder, "The folder of the configurations")->capture_default_str();

    CLI::App* list = app.add_subcommand("list", "A line for each configuration: id, platforms, gaffes and what it plays, tab-separated");

    CLI::App* play = app.add_subcommand("play", "Opens a configuration in a window");
    std::string playId = "standard";
    PlayOptions playOptions;
    play->add_option("id", playId, "A configuration's id or file")->capture_default_str();
    play->add_option("--platform", playOptions.platform,
                     "PLATFORM/PUBLISHER, as in PROTOTYPE/VRX; the first of the configuration's by default");
    play->add_option("--frames", playOptions.frames, "Close the window after this many frames");
    play->add_option("--screenshot", playOptions.screenshot, "Write the last frame to this PNG file");
    play->add_option("--record", playOptions.record, "Write the input to this file, for run --replay");

    CLI::App* run = app.add_subcommand("run", "Plays spins headless and checks every round");
    std::string runId;
    RunOptions options;
    std::string player = "patient", network = "instant";
    run->add_option("id", runId, "A configuration's id or file");
    run->add_option("--platform", options.platform, "PLATFORM/PUBLISHER; the first of the configuration's by default");
    run->add_option("--spins", options.spins, "Spins to play, 0 or more")->capture_default_str();
    run->add_option("--seed", options.seed, "The seed of the generator; the configuration's by default")
        ->check(CLI::Validator(ASeed, "SEED"));
    run->add_option("--gaffe", options.gaffe, "A named outcome, forced on the first spin");
    run->add_option("--player", player, "patient, impatient or monkey")
        ->check(CLI::IsMember({"patient", "impatient", "monkey"}))
        ->capture_default_str();
    run->add_option("--network", network, "instant, slow or flaky")
        ->check(CLI::IsMember({"instant", "slow", "flaky"}))
        ->capture_default_str();
    run->add_option("--fps", options.fps, "Frames a second of the virtual clock")->capture_default_str();
    run->add_option("--trace", options.trace, "A file with a line for each state change, console line, sound and draw call");
    CLI::Option* screenshot = run->add_option("--screenshot", options.screenshot, "A PNG of the frame given by --at, or of the last frame");
    run->add_option("--at", options.at, "STATE[+SECONDS], as in Main:spin+0.5: the frame that --screenshot paints")->needs(screenshot);
    run->add_option("--record", options.record, "Write the player's input to this file, for --replay");
    run->add_option("--replay", options.replay, "Play the input of a file that --record wrote, in place of a player");
    run->add_option("--frame-budget", options.frameBudget, "Frames a round may take before the game counts as stuck");

    CLI::App* keys = app.add_subcommand("keys", "The layout keys that a configuration's game reads, with its values, tab-separated");
    std::string keysId, keysPlatform;
    int keysSpins = 50;
    keys->add_option("id", keysId, "A configuration's id or file");
    keys->add_option("--platform", keysPlatform, "PLATFORM/PUBLISHER; the first of the configuration's by default");
    keys->add_option("--spins", keysSpins, "Spins by the monkey after each gaffe's")->capture_default_str();
    bool keysAll = false;
    keys->add_flag("--all", keysAll,
                   "Also the keys that a host without the configuration's movies and sounds reads, on the roads it takes");

    // Words that a command does not take are told with what it does take.
    for (CLI::App* command : {list, play, run, keys}) command->allow_extras();
    std::vector<std::string> commands;
    for (const CLI::App* command : {list, play, run, keys}) commands.push_back(command->get_name());
    bool commanded = false;
    for (int i = 1; i < argc && !commanded; ++i) {
        const std::string_view word = argv[i];
        if (word == "--configs") ++i;
        commanded = word == "--help" || word == "-h" || std::ranges::find(commands, word) != commands.end();
        if (commanded || word.starts_with("-")) continue;
        std::cerr << fmt::format("reelwright: there is no command \"{}\".{} The commands are {} (reelwright --help).\n", word,
                                 Suggestion(word, commands), fmt::join(commands, ", "));
        return 2;
    }
    if (!commanded) {
        std::cerr << fmt::format("reelwright: which command? The commands are {} (reelwright --help).\n", fmt::join(commands, ", "));
        return 2;
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ConversionError& error) {
        std::cerr << "reelwright: " << Unconverted(app, error.what()) << '\n';
        return 2;
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error);
        return code == 0 ? 0 : 2;
    }
    for (const CLI::App* command : {list, play, run, keys})
        if (command->parsed() && !command->remaining().empty()) return Refuse(*command, command->remaining());
    if (run->parsed() && runId.empty()) return NoConfiguration(*run);
    if (keys->parsed() && keysId.empty()) return NoConfiguration(*keys);

    SetScreenshotWriter(&WriteScreenshot);
    try {
        if (list->parsed()) return List(folder);
        if (play->parsed()) return Play(Load(playId, folder), playOptions);
        if (keys->parsed()) return Keys(Load(keysId, folder), keysPlatform, keysSpins, keysAll);
        options.player = player == "monkey" ? PlayerKind::Monkey : player == "impatient" ? PlayerKind::Impatient : PlayerKind::Patient;
        options.network = network == "slow" ? Network::Slow : network == "flaky" ? Network::Flaky : Network::Instant;
        options.command = CommandLine(argc, argv);
        options.progress = true;
        const Config config = Load(runId, folder);
        const RunOutcome outcome = Run(config, options);
        for (const std::string& note : outcome.notes) std::cerr << "reelwright: " << note << '\n';
        if (outcome.exitCode != 0) std::cerr << outcome.failure << '\n';
        std::cout << outcome.summary << std::endl;
        return outcome.exitCode;
    } catch (const std::exception& error) {
        std::cerr << "reelwright: " << error.what() << '\n';
        return 2;
    }
}

}  // namespace rw::dev
