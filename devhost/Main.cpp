// The reelwright command: lists, runs and plays the configurations on the development host.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "core/Text.h"
#include "devhost/Config.h"
#include "devhost/Run.h"
#include "devhost/Window.h"

namespace {

using namespace rw::dev;

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
    return text;
}

int List(const std::filesystem::path& folder) {
    for (const std::string& id : ConfigIds(folder)) {
        const Config config = LoadConfig(id, folder);
        std::vector<std::string> gaffes;
        for (const Gaffe& gaffe : config.gaffes) gaffes.push_back(gaffe.name);
        fmt::print("{}\t{}\t{}\t{}\n", config.id, Joined(config.platforms), Joined(gaffes), config.description);
    }
    return 0;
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

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays the configured games on the development host: in a window, or headless with checks on every spin."};
    app.require_subcommand(1);
    std::string folder = DefaultConfigFolder().string();
    app.add_option("--configs", folder, "The folder of the configurations")->capture_default_str();

    app.add_subcommand("list", "A line for each configuration: id, platforms, gaffes and what it plays, tab-separated");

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
    run->add_option("id", runId, "A configuration's id or file")->required();
    run->add_option("--platform", options.platform, "PLATFORM/PUBLISHER; the first of the configuration's by default");
    run->add_option("--spins", options.spins, "Spins to play, 0 or more")->capture_default_str();
    run->add_option("--seed", options.seed, "The seed of the generator; the configuration's by default");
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

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error);
        return code == 0 ? 0 : 2;
    }

    SetScreenshotWriter(&WriteScreenshot);
    try {
        if (app.got_subcommand("list")) return List(folder);
        if (app.got_subcommand("play")) return Play(LoadConfig(playId, folder), playOptions);
        options.player = player == "monkey" ? PlayerKind::Monkey : player == "impatient" ? PlayerKind::Impatient : PlayerKind::Patient;
        options.network = network == "slow" ? Network::Slow : network == "flaky" ? Network::Flaky : Network::Instant;
        options.command = CommandLine(argc, argv);
        options.progress = true;
        const Config config = LoadConfig(runId, folder);
        const RunOutcome outcome = Run(config, options);
        if (outcome.exitCode != 0) std::cerr << outcome.failure << '\n';
        std::cout << outcome.summary << std::endl;
        return outcome.exitCode;
    } catch (const std::exception& error) {
        std::cerr << "reelwright: " << error.what() << '\n';
        return 2;
    }
}
