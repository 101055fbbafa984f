// The platform loader: which platform and publisher the game runs for, the `Platform` table, and its per-stage overrides.
#include "common/Platform.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Helper.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "core/Text.h"
#include "host/Host.h"

namespace rw {

void Platform::OpenDialog(std::string_view name) {
    // Closing comes before the lookup, so a name that is unknown or has no dialog still leaves the
    // interface with the old dialog closed.
    CloseDialog();
    const auto found = Dialogs.find(name);
    if (found == Dialogs.end() || !found->second) return;
    // Recorded before OnOpen runs, so the handler already finds its own dialog as the active one.
    UI->ActiveDialog = found->second;
    found->second->OnOpen();
}

bool PressedSpin(Game& game) {
    PlatformInput& input = *game.Platform->Input;
    return input.SpinPressed && input.SpinPressed();
}

bool ReplayRequested(Game& game) {
    if (game.PRESSED_BUTTON == "REPLAY") return true;
    // With no platform or no input object the key counts; once there is an input, its replayKey
    // decides. The "REPLAY" button above works in either case.
    const bool keyed = !game.Platform || !game.Platform->Input || game.Platform->Input->replayKey;
    return keyed && game.Input->GetBufferedKey(KEY_R);
}

bool SpinOrSlam(Game& game) {
    // Calls the hook without the check for a body that PressedSpin makes, so the platform's input
    // must have bound SpinPressed.
    return game.Platform->Input->SpinPressed() || game.ShouldSlamEverything;
}

bool PointerHeldOn(Game& game, const Area& area) {
    return game.Input->GetMouseButton(MOUSE_LEFT) && MouseIn(game, area);
}

void HostTransition(Game& game, std::string_view name) {
    if (game.host.control)
        game.host.control->ForceTransition(name);
    else
        game.Slot->StartTransition(name);
}

void SlamRollup(PlatformInput& self) {
    self.game.RollupPlayer->Slam();
}

bool IdleRulesApply(Game& game) {
    return !game.TransitionPlaying && !game.RollupPlayer->IsRollingUp();
}

// The dialog is told while it is still the open one.
void Platform::CloseDialog() {
    if (const Ref<Dialog> open = UI->ActiveDialog) open->OnClose();
    UI->ActiveDialog = nullptr;
}

namespace {

struct UIInitialised {
    bool initialised = false;
};

}  // namespace

void InitOnFirstUpdate(PlatformUI& ui) {
    bool& initialised = ui.Ext<UIInitialised>().initialised;
    // While the slot is missing the flag stays false, so a later call tries again. The flag lives
    // in the interface's own extension, so a newly made interface starts uninitialised.
    if (initialised || !ui.game.Slot) return;
    // Set before the call, so an Init that leads back here does not run a second time.
    initialised = true;
    ui.Init();
}

void DrawReelAreaDim(PlatformUI& ui, int layer) {
    Game& game = ui.game;
    if (game.Stage->SpriteExists("ReelFade"))
        game.Stage->DrawSprite("ReelFade", 0, 0, layer, {}, nullptr, 1, 1);
    else
        game.Slot->DrawSprite("common_Dim", 0, 0, layer, {}, nullptr, 1, 1, {.widgetTag = "REEL_AREA"});
}

void DrawBackgroundDim(Game& game, int layer, std::string_view widgetTag) {
    GameStage& stage = *game.Stage;
    if (stage.SpriteExists("ReelFade")) {
        // Half the size gives the corner of the source pixel: a sprite of 200 by 100 yields left
        // 100, right 101, top 50 and bottom 51.
        const double x = stage.GetSpriteWidth("ReelFade") / 2, y = stage.GetSpriteHeight("ReelFade") / 2;
        const Rect centre{.left = x, .top = y, .right = x + 1, .bottom = y + 1};
        stage.DrawSprite("ReelFade", 0, 0, layer, {}, &centre, 1, 1, {.widgetTag = widgetTag});
    } else {
        game.Slot->DrawSprite("common_Dim", 0, 0, layer, {}, nullptr, 1, 1, {.widgetTag = widgetTag});
    }
}

std::string Platform::PublisherFolder() const {
    // Only the mobile folder redirects the publishers in SharingVRX; under another platform folder
    // the same publisher keeps a folder of its own name.
    if (folder == "MOBILE" && std::ranges::find(SharingVRX, game.PUBLISHER) != SharingVRX.end()) return "VRX";
    return game.PUBLISHER;
}

namespace {

void LoadAll(Game& game, std::string_view prefix, const Platform::Paths& lists, std::string_view stage) {
    const auto found = lists.find(stage);
    if (found == lists.end()) return;
    // A module may append to the list that is being loaded.
    const List<std::string>& paths = found->second;
    // The size is read again on each pass, so a path appended by the module just loaded is reached
    // in the same run: with two paths, one added while the second loads becomes position 3. The
    // reference stays valid because inserting into a std::map does not move its other entries.
    for (int position = 1; position <= paths.size(); ++position) game.Load(Cat(prefix, paths[position]));
}

void Init(Platform& self, std::string_view stage) {
    Game& game = self.game;
    // The platform's overrides load before the publisher's, so the publisher's can replace what
    // they set. The publisher's list is looked up only after this call returns, so a platform
    // module may still add to it here. Without a publisher name the second pass is skipped.
    LoadAll(game, Cat("Platform/", self.folder, "/"), self.Overloads, stage);
    if (!game.PUBLISHER.empty())
        LoadAll(game, Cat("Platform/", self.folder, "/Publisher/", self.PublisherFolder(), "/"), self.PublisherOverloads, stage);
}

using host::StageEvaluator;
using Maker = std::shared_ptr<host::EvalModule> (StageEvaluator::*)();

// What a stage's pre- and post-processing and its spinner are, by its math flags.
struct Processing {
    // Pointers to the evaluator's factory methods, not modules: choosing them needs no evaluator,
    // and MakeModules calls them only when the stage has one.
    Maker pre, post;
    std::string_view message;
    Ref<Spinner> spinner;
    bool tumbling = false, independent = false;
};

// The first matching case wins, in the order tumbling, starting region, independent reels, basic.
// A stage with both the Tumbling and Independent flags therefore gets the tumbler, and its
// independent mark stays false.
Processing ChooseProcessing(Game& game, GameStage& stage, std::string_view flags) {
    const auto has = [flags](std::string_view name) { return Contains(flags, name); };
    const Ref<Spinner> standard = game.StandardSpinner;
    if (has("Tumbling")) {
        // Within tumbling, this flag changes only the post-processor and its message; the
        // pre-processor and the spinner are the same either way.
        const bool reveal = has("MysteryTallex");
        return {&StageEvaluator::MakeTumblingPreprocessor,
                reveal ? &StageEvaluator::MakeTumbleRevealPostprocessor : &StageEvaluator::MakeTumblingPostprocessor,
                reveal ? "Made a Tumbling Reveal Post-processor." : "Made a Tumbling Post-processor.", game.ReelTumbler, true};
    }
    // Index 0 is a valid region, hence the comparison with -1. This case comes before the
    // Independent flag, so such a stage spins with the standard spinner.
    if (stage.GetStartingRegionIndex() > -1)
        return {&StageEvaluator::MakeReplacementPreprocessor, &StageEvaluator::MakeBasicPostprocessor,
                "Made a Replacement Pre-processor and basic post-processor.", standard};
    if (has("Independent"))
        return {&StageEvaluator::MakeIndependentReelsPreprocessor,
                &StageEvaluator::MakeBasicPostprocessor,
                "Made an IndependentReels Pre-processor and basic post-processor.",
                game.IndependentSpinner,
                false,
                true};
    return {&StageEvaluator::MakeBasicPreprocessor, &StageEvaluator::MakeBasicPostprocessor, "Made a Basic Pre- and Post-processor.",
            standard};
}

// Chosen apart from the pre- and post-processing, and again by the first match. Flags with
// Tumbling, MysteryTallex and Ways give the reveal post-processor together with the multiway
// processor, because Ways is tested before MysteryTallex. Flags that match nothing mean paylines.
std::pair<Maker, std::string_view> ChooseProcessor(std::string_view flags) {
    if (Contains(flags, "Ways")) return {&StageEvaluator::MakeMultiwayProcessor, "Made a Multiway Processor."};
    if (Contains(flags, "Scatter")) return {&StageEvaluator::MakeScatterProcessor, "Made a Scatter Processor."};
    if (Contains(flags, "MysteryTallex")) return {&StageEvaluator::MakeTumbleRevealProcessor, "Made a Tumble Reveal Processor."};
    return {&StageEvaluator::MakePaylineProcessor, "Made a Payline Processor."};
}

}  // namespace

// A stage evaluated elsewhere has no modules to install, but still needs the spinner that its flags call for.
void MakeModules(Game& game, GameStage& stage) {
    game.Print("Calling MakeModules for stage {}", stage.GetName());
    StageEvalModules& modules = game.EvalModules[stage.name];
    // This string owns the text that both choosers read through views, so it has to outlive those
    // calls.
    const std::string flags = stage.GetMathFlags();
    StageEvaluator* const evaluator = stage.GetEvaluator();

    const Processing processing = ChooseProcessing(game, stage, flags);
    const auto [processor, processorMessage] = ChooseProcessor(flags);
    if (evaluator) {
        // Each module is both kept in the game's table for the stage and handed to the evaluator,
        // so the two share one object.
        modules.PreEvalModule = (evaluator->*processing.pre)();
        modules.PostEvalModule = (evaluator->*processing.post)();
        evaluator->SetPreModule(modules.PreEvalModule);
        evaluator->SetPostModule(modules.PostEvalModule);
        game.Print("{}", processing.message);
        modules.ProcEvalModule = (evaluator->*processor)();
        evaluator->SetProcModule(modules.ProcEvalModule);
        game.Print("{}", processorMessage);
    }
    StageUtility& utility = game.Utility(stage.name);
    // The idle tumbling and independent marks are written as false too, so a repeated call for the
    // stage leaves nothing over from an earlier choice.
    utility.ReelSpinner = processing.spinner;
    utility.tumbling = processing.tumbling;
    utility.independent = processing.independent;
    game.Print("Processes set!");
    stage.SetBetLevel(1);
}

namespace {

// A platform folder is one whose root module exists, "Platform/<folder>/Platform_<folder>", and a publisher of it one whose
// root exists below it; a host that names another is refused with those there are, where it would fail on a path or play
// without its publisher's changes. A platform without publishers in the game takes any: a base that borrows common's
// publishers has only what it borrows. Folders are told apart without regard to case, as module paths are.
void CheckPlatform(Game& game, const Platform& platform, std::string_view base) {
    std::vector<std::string> folders, publishers;
    // The base's modules, and those of the layer it borrows from.
    std::vector<const Module*> modules = *Module::OfLayer(base);
    if (const Borrowing* borrowing = Borrowing::Of(base)) std::ranges::copy(*Module::OfLayer(borrowing->from), std::back_inserter(modules));
    for (const Module* module : modules) {
        // Only modules that this game has count, so the lists in the error messages name nothing
        // that it could not load.
        if (!game.HasModule(module->path)) continue;
        std::vector<std::string_view> parts;
        // Splits the path at its slashes: "Platform/MOBILE/Platform_MOBILE" gives three parts. The
        // last part has no slash after it, and substr with npos takes all that remains. The break
        // must come before remove_prefix, since npos + 1 wraps to 0 and the loop would never end.
        for (std::string_view rest = module->path;;) {
            const std::size_t slash = rest.find('/');
            parts.push_back(rest.substr(0, slash));
            if (slash == rest.npos) break;
            rest.remove_prefix(slash + 1);
        }
        // A root path has three parts, the last repeating the folder's name. The search through
        // the known folders keeps a folder found in both the base and the borrowed layer from
        // being listed twice, even when the spelling differs in case.
        if (parts.size() == 3 && parts[0] == "Platform" && EqualIgnoringCase(parts[2], Cat("Platform_", parts[1])) &&
            std::ranges::none_of(folders, [&](const std::string& known) { return EqualIgnoringCase(known, parts[1]); }))
            folders.emplace_back(parts[1]);
        // A publisher's root has five parts: "Platform/MOBILE/Publisher/VRX/PUBLISHER_VRX" adds
        // "VRX" when the platform's folder is MOBILE. Publishers of other platforms are passed
        // over.
        if (parts.size() == 5 && parts[0] == "Platform" && EqualIgnoringCase(parts[1], platform.folder) && parts[2] == "Publisher" &&
            parts[4] == Cat("PUBLISHER_", parts[3]))
            publishers.emplace_back(parts[3]);
    }
    std::ranges::sort(folders);
    const std::string root = Cat("Platform/", platform.folder, "/Platform_", platform.folder);
    // The platform is checked before its publisher, so an unknown folder is reported as such and
    // not taken for a platform without publishers.
    if (!game.HasModule(root))
        Fail("the host's platform \"{}\" (GetRuntimePlatform \"{}\", GetSubDirectory \"{}\") is none of this program's: {}",
             platform.folder, game.PLATFORM, game.host.control->GetSubDirectory(), fmt::join(folders, ", "));
    if (publishers.empty()) return;
    const std::string folder = platform.PublisherFolder();
    if (game.HasModule(Cat("Platform/", platform.folder, "/Publisher/", folder, "/PUBLISHER_", folder))) return;
    // The host names these publishers although their modules lie under VRX, so the scan of folders
    // does not find them; they are added to make the message list every name accepted.
    if (EqualIgnoringCase(platform.folder, "MOBILE"))
        publishers.insert(publishers.end(), platform.SharingVRX.begin(), platform.SharingVRX.end());
    std::ranges::sort(publishers);
    Fail("the host's publisher \"{}\" (GetGamePublisher) is none of the {} platform's: {}", game.PUBLISHER, platform.folder,
         fmt::join(publishers, ", "));
}

void Load(Game& game) {
    game.MakeModules = MakeModules;
    MakePlatform(game);
    // Needs the Platform object that MakePlatform has just made, and must precede
    // LoadPlatformRoot, which builds the root's path from the folder.
    game.Platform->folder = game.IsPrototype() ? "PROTOTYPE" : game.host.control->GetSubDirectory();
    LoadPlatformRoot(game, "common");
}

const Module module{"Platform", Load};

}  // namespace

// Reads the platform and publisher names from the host and makes the Platform with its interface,
// input and settings objects. Their hooks have no bodies from here; the modules loaded later
// supply them. The folder is left empty for the caller to set before LoadPlatformRoot.
void MakePlatform(Game& game) {
    host::Control& control = Require(game.host.control, "the host's control");
    game.PLATFORM = control.GetRuntimePlatform();
    game.PUBLISHER = control.GetGamePublisher();
    game.Platform = game.Make<Platform>();
    Platform& platform = *game.Platform;
    platform.UI = game.Make<PlatformUI>();
    platform.Input = game.Make<PlatformInput>();
    platform.Settings = game.Make<PlatformSettings>();
}

void LoadPlatformRoot(Game& game, std::string_view base) {
    Platform& platform = *game.Platform;
    // Checked before loading, so a wrong host name ends in a message that lists the choices.
    CheckPlatform(game, platform, base);
    game.Load(Cat("Platform/", platform.folder, "/Platform_", platform.folder));
    // Binding Init loads nothing by itself: the paths in the override lists wait until it is
    // called with a stage's name.
    platform.Init = Init;
}

}  // namespace rw
