// cavecrawl-autoplay: plays whole runs of Cave Crawl through its real scenes,
// with a fixed frame time, and checks the game's invariants as it goes.
#include "AutoPlayer.h"
#include "core/UndrawnPicture.h"

#include "app/CaveCrawlGame.h"
#include "app/DisplayCheck.h"
#include "app/RecordsKeeper.h"
#include "app/RunSummary.h"
#include "core/FixedFrameClock.h"
#include "core/GameContext.h"
#include "core/GameController.h"
#include "core/GenericException.h"
#include "core/LeakCheckPause.h"
#include "core/NumberText.h"
#include "core/OffscreenDrawing.h"
#include "core/RecordingFile.h"
#include "core/RecordingFrameClock.h"
#include "core/ReplayWriter.h"
#include "core/ScriptedKeySource.h"
#include "core/SnapshotKeySource.h"
#include "core/StreamRedirect.h"
#include "scenes/SceneManagerMainMenu.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

struct Options {
    // Read from the clock when parse() makes its Options, before any argument is looked at, so
    // --seed simply overwrites it.
    long seed = static_cast<long>(std::time(nullptr));
    int runs = 1;
    // 60 frames a second for 60 seconds, 30 times over: 108000 frames for each run, not for all of
    // them together.
    long frames = 60L * 60 * 30;
    // Wall-clock seconds for all runs; 0 for no limit.
    long seconds = 0;
    // A replay of the run (one run only).
    std::string recordFile;
    // Where ended runs are kept; none without it, so that test runs never
    // reach the player's records.
    std::string recordsFile;
    long menuFrames = 0;
    // The level on which a piece is tried on; 0 for never.
    int tryOnLevel = 0;
    bool restless = false;
    bool showOptions = false;
    bool showRecords = false;
    bool noDrawing = false;
    bool help = false;
};

// Goes to the error stream with exit status 2 after a bad command line, and to standard output
// with status 0 for --help. The defaults it quotes are written out by hand, so they must be
// changed together with those in Options.
const char* const usage =
    "usage: cavecrawl-autoplay [--seed N] [--runs R] [--frames F] [--seconds S]\n"
    "                          [--record FILE] [--records-file FILE] [--menu-frames M]\n"
    "                          [--try-on-level L] [--restless] [--show-options]\n"
    "                          [--show-records] [--no-drawing] [--help]\n"
    "  Plays R whole runs (default 1) from the main menu with a fixed frame time of\n"
    "  1/60 s, the first seeded with N (default: the clock): down to the last level,\n"
    "  against its guardian and out of the caves, as a careful player: it puts the\n"
    "  best pieces on both members through the game menu, seeks battles on each\n"
    "  level (many on the first two, deeper down a few while everyone is in good\n"
    "  health), walks around\n"
    "  the wanderers otherwise, and chooses attacks, skills and targets as the battle\n"
    "  simulator's careful party does. Reports the victories and checks\n"
    "  the game's invariants: no scene on top for ten minutes, no health above its\n"
    "  maximum, no piece of equipment lost or worn twice, the down stairs within\n"
    "  reach, the main menu (and no new game while the closing Confirm is held)\n"
    "  after each run's ending (its picture and summary), and no minute (3600\n"
    "  frames) on a level without a new cell, a battle\n"
    "  or a menu. At most F frames a run (default 108000, half an hour of play);\n"
    "  with --seconds, play stops (without failing) once S seconds have passed.\n"
    "  --record writes a replay of the run for cavecrawl --replay (one run only),\n"
    "  into FILE.partial until the run ends.\n"
    "  --records-file FILE keeps the record of every ended run in FILE, as the game\n"
    "  keeps the player's (default: no records are kept).\n"
    "  --menu-frames M stays M frames on the main menu before each run starts\n"
    "  (default 0), so that a recording shows the menu.\n"
    "  --try-on-level L: on first reaching level L, tries a piece on in the game\n"
    "  menu and puts it back, so that a recording shows it (default 0: never).\n"
    "  --restless also plays as an impatient person does: between stretches of\n"
    "  purposeful play it holds random sets of the arrows, Space, Delete and now and\n"
    "  then L, each for 1 to 40 frames, in every scene, but never Down where it would\n"
    "  reach Quit (the main menu, the game menu's own list). Its draws never touch\n"
    "  the game's random sequence. After a game over the run ends once the keys held\n"
    "  when the main menu came up are let go.\n"
    "  --show-options: before the first run, opens the options screen from the main\n"
    "  menu, looks at it for a moment and goes back, so that a recording shows it.\n"
    "  --show-records: after each run's end, opens the records screen from the main\n"
    "  menu, looks at it for a moment and goes back, so that a recording shows it.\n"
    "  --no-drawing plays the same runs without drawing their frames, many times\n"
    "  faster (drawing takes nearly all the time), to measure how often runs are\n"
    "  won; it checks nothing of the drawing.\n"
    "  Run it inside assets/ under a display (xvfb-run).\n";

// Reads the value of an option that takes one; false for anything else.
bool parseValue(const std::string& name, const char* value, Options& options) {
    if (name == "--seed") {
        // The one number without a range check here; it is narrowed to 32 bits where it is used.
        return parseNumber(value, options.seed);
    }
    if (name == "--runs") {
        return parseNumber(value, options.runs) && options.runs > 0;
    }
    if (name == "--frames") {
        return parseNumber(value, options.frames) && options.frames > 0;
    }
    if (name == "--seconds") {
        return parseNumber(value, options.seconds) && options.seconds >= 0;
    }
    if (name == "--menu-frames") {
        return parseNumber(value, options.menuFrames) && options.menuFrames >= 0;
    }
    if (name == "--try-on-level") {
        return parseNumber(value, options.tryOnLevel) && options.tryOnLevel >= 0;
    }
    if (name == "--record") {
        options.recordFile = value;
        // An empty name is refused because an empty recordFile is how the rest of the program
        // knows that no recording was asked for.
        return !options.recordFile.empty();
    }
    if (name == "--records-file") {
        options.recordsFile = value;
        return !options.recordsFile.empty();
    }
    return false;
}

// Takes the options in any order, a later one overwriting an earlier one of the same name. Nothing
// is returned for an unknown option, a missing or refused value, or a combination that cannot
// work, even when --help is also given.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--restless") {
            options.restless = true;
        } else if (name == "--show-options") {
            options.showOptions = true;
        } else if (name == "--show-records") {
            options.showRecords = true;
        } else if (name == "--no-drawing") {
            options.noDrawing = true;
        } else if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (i + 1 == argc || !parseValue(name, argv[++i], options)) {
            // The test for the last argument comes first, so a value is never read from beyond the
            // end. Reading the value also moves i onto it: in "--seed 5 --runs 2" the name at 1
            // takes the 5 at 2, and the loop goes on with the name at 3.
            return std::nullopt;
        }
    }
    // Can only be checked after the loop, as --record and --runs may come in either order. One
    // recording has one seed, written when it is opened, so it cannot hold a second run.
    if (!options.recordFile.empty() && options.runs != 1) {
        return std::nullopt;
    }
    return options;
}

// The off-screen picture the game draws into; nothing when none can be made.
std::unique_ptr<sf::RenderTexture> openPicture() {
    const LeakCheckPause graphicsStartup;
    auto target = std::make_unique<sf::RenderTexture>();
    // A failed create() must not leave a half-made texture in the caller's hands: the texture is
    // dropped and the null pointer stands for the failure.
    return target->create(640, 480) ? std::move(target) : nullptr;
}

// This tool's command line as given, under its own name.
std::string commandLine(int argc, char** argv) {
    // The arguments are joined by single spaces without quoting, so one that contains a space
    // looks like two in this line.
    std::string line = "cavecrawl-autoplay";
    for (int i = 1; i < argc; ++i) {
        line += std::string(" ") + argv[i];
    }
    return line;
}

// Serves for a single run as well as for the total, so both lines show the same counts in the same
// order.
std::string describe(const AutoPlayer::Run& run) {
    return "levels " + std::to_string(run.levelsReached) + ", battles won " +
           std::to_string(run.battlesWon) + ", lost " + std::to_string(run.battlesLost) +
           ", chest items " + std::to_string(run.chestItems) + ", frames " +
           std::to_string(run.frames) + ", victories " + std::to_string(run.victories);
}

// What only restless runs have to tell; for a total, the longest stall is
// the longest of all runs.
std::string describeRestless(const AutoPlayer::Run& run) {
    return ", restless holds " + std::to_string(run.restlessHolds) + " (" +
           std::to_string(run.levelUpHolds) + " with L), longest stall " +
           std::to_string(run.longestStall) + " frames";
}

// What all runs together came to.
struct Tally {
    // Only the counts in it are summed up; its failure text and cutShort mark stay as they were
    // made, so failures has to be asked instead.
    AutoPlayer::Run total;
    int played = 0;
    int failures = 0;

    void add(const AutoPlayer::Run& run) {
        ++played;
        // A run has failed when it has a failure text. One that was merely cut short counts as
        // played and not as failed.
        failures += run.failure.empty() ? 0 : 1;
        total.levelsReached += run.levelsReached;
        total.battlesWon += run.battlesWon;
        total.battlesLost += run.battlesLost;
        total.chestItems += run.chestItems;
        total.victories += run.victories;
        total.frames += run.frames;
        total.restlessHolds += run.restlessHolds;
        total.levelUpHolds += run.levelUpHolds;
        // Stalls of 120 and 45 frames give 120 here, not 165, since they did not follow on from
        // each other.
        total.longestStall = std::max(total.longestStall, run.longestStall);
    }
};

// A recording stands between the player's keys and clock and the game.
class Recording {
public:
    // Throws InvalidArgumentException when the file cannot be written.
    void open(const Options& options, FixedFrameClock& clock, ScriptedKeySource& keys) {
        // The order matters: the writer is made on the file's stream, and the clock is made on the
        // writer, so each must exist before the next.
        file = std::make_unique<RecordingFile>(options.recordFile, std::cerr);
        // Narrowed in the same way as the seed of the first run in playRuns(), so the recording
        // names the seed that the run is really played with.
        writer = std::make_unique<ReplayWriter>(file->stream(),
                                                static_cast<std::uint32_t>(options.seed));
        clockAndKeys = std::make_unique<RecordingFrameClock>(
            clock, keys, RecordingFrameClock::keysTheGameReads(), recordedKeys, *writer);
        // Replaces the plain keys and clock that main() set before, so open() has to come after
        // those calls. The controller gets plain pointers into this object, which must therefore
        // neither move nor go away while the game is played.
        GameController::getInstance().setKeySource(&recordedKeys);
        GameController::getInstance().setFrameClock(clockAndKeys.get());
    }

    bool isOpen() const { return writer != nullptr; }
    // False when the recording could not be written whole.
    bool finish() {
        // Needs an open recording, as the writer is used without a check; main() asks isOpen()
        // first.
        writer->finish();
        // The file is only committed once the writer has reported no trouble, so a recording known
        // to be incomplete never gets that far.
        return writer->isGood() && file->commit();
    }

private:
    // Members are destroyed in the reverse of this order: first the clock, then the snapshot and
    // the writer it was given, and last the file whose stream the writer was given. Keep the order
    // when adding to them.
    std::unique_ptr<RecordingFile> file;
    std::unique_ptr<ReplayWriter> writer;
    SnapshotKeySource recordedKeys;
    std::unique_ptr<RecordingFrameClock> clockAndKeys;
};

AutoPlayer::Run playRun(const Options& options, ScriptedKeySource& keys, std::uint32_t seed,
                        AutoPlayer::Deadline deadline) {
    GameController& controller = GameController::getInstance();
    // A run cut short leaves its game on the stack: the next starts a new one.
    keys.releaseAll();
    // The keys are let go first, so that none held at the end of the last run is still down when
    // the main menu comes up.
    controller.returnToMainMenu();
    controller.seedRun(seed);
    // A new player for each run, so nothing it remembered of the last one carries over. It shares
    // the run's seed with the game, which makes the one number enough to name the run.
    AutoPlayer player(keys, seed);
    player.setMenuFrames(options.menuFrames);
    player.setShowOptions(options.showOptions);
    player.setShowRecords(options.showRecords);
    player.setTryOnLevel(options.tryOnLevel);
    player.setRestless(options.restless);
    // The game's own diagnostic lines would drown the report.
    const StreamRedirect quiet(std::cout);
    // The redirection ends when this function returns, so the caller's report of the run is
    // printed normally.
    return player.playRun(options.frames, deadline);
}

Tally playRuns(const Options& options, ScriptedKeySource& keys, sf::RenderTarget& target) {
    // Pushed once for all runs; playRun() goes back to the main menu before each of them.
    GameController::getInstance().pushScene(
        std::make_unique<SceneManagerMainMenu>(&target, 640, 480));
    // One deadline is shared by all runs, counted from here and not from the start of the program.
    // The steady clock keeps it right when the system time is changed, and without a limit the
    // latest possible time stands in, so that the same comparisons serve both cases.
    const auto deadline = options.seconds > 0 ? std::chrono::steady_clock::now() +
                                                    std::chrono::seconds(options.seconds)
                                              : AutoPlayer::Deadline::max();
    Tally tally;
    // Checked before each run, while playRun() gets the same deadline for the run under way. Fewer
    // runs than asked for may thus be played, which is why the total prints the number played.
    for (int i = 0; i < options.runs && std::chrono::steady_clock::now() < deadline; ++i) {
        // With --seed 7 --runs 3 the runs get 7, 8 and 9. The narrowed number is the one printed
        // below, so giving it to --seed with a single run names the same run again.
        const auto seed = static_cast<std::uint32_t>(options.seed + i);
        const AutoPlayer::Run run = playRun(options, keys, seed, deadline);
        tally.add(run);
        std::cout << "run " << i + 1 << " (seed " << seed << "): " << describe(run)
                  << (options.restless ? describeRestless(run) : "")
                  << (run.cutShort ? ", cut short" : "")
                  << (run.failure.empty() ? "" : ", FAILED: " + run.failure) << '\n';
    }
    return tally;
}

} // namespace

int main(int argc, char** argv) {
    // Comes before anything that needs a display, so that --help and the complaint about a bad
    // command line work without one.
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::cerr << usage;
        return 2;
    }
    if (options->help) {
        std::cout << usage;
        return 0;
    }
    // SFML would abort without a display.
    if (const std::optional<std::string> problem = DisplayCheck::findProblem()) {
        std::cerr << DisplayCheck::explain(*problem, commandLine(argc, argv)) << '\n';
        return 1;
    }
    // Before the first graphics context: see OffscreenDrawing.
    OffscreenDrawing::keepOnCallingThread();
    // Declared ahead of the keys, the records and the recording, so it is destroyed after them.
    const std::unique_ptr<sf::RenderTexture> target = openPicture();
    if (!target) {
        std::cerr << "cavecrawl-autoplay: no graphics context (run it under a display)\n";
        return 1;
    }
    // The controller is given the addresses of these two and not the objects, so they live here in
    // main(), for longer than any run.
    ScriptedKeySource keys;
    FixedFrameClock clock;
    GameController& controller = GameController::getInstance();
    controller.setKeySource(&keys);
    controller.setFrameClock(&clock);
    // The picture's graphics context stays, for the textures, whether or not
    // the frames are drawn into it.
    UndrawnPicture undrawn(target->getSize());
    // The cast gives both branches one type, as the conditional operator cannot choose between two
    // unrelated classes. Both pictures have the same size, so the game's layout does not depend on
    // --no-drawing.
    sf::RenderTarget& picture =
        options->noDrawing ? static_cast<sf::RenderTarget&>(undrawn) : *target;
    controller.setRenderTarget(&picture);
    // Made before the context, which is given its address. Without --records-file the path is
    // empty.
    RecordsKeeper records(std::filesystem::path(options->recordsFile), std::cerr);
    const GameContext context(controller, nullptr, &records);
    controller.setGame(std::make_unique<CaveCrawlGame>(context.get()));
    // Declared after the keys and the clock it wraps, so it is destroyed before them. Unless it is
    // opened, the controller keeps using those two directly.
    Recording recording;
    try {
        // Opened before the first run, so a file that cannot be written ends the program at once
        // and not after a whole run.
        if (!options->recordFile.empty()) {
            recording.open(*options, clock, keys);
        }
    } catch (const GenericException& error) {
        std::cerr << "cavecrawl-autoplay: " << error.what() << '\n';
        return 1;
    }

    Tally tally;
    try {
        tally = playRuns(*options, keys, picture);
    } catch (const GenericException& error) {
        // One exception ends all the runs: the total is not printed, and a recording under way is
        // never finished or committed.
        std::cerr << "cavecrawl-autoplay: the game stopped: " << error.what() << '\n';
        return 1;
    }
    if (recording.isOpen() && !recording.finish()) {
        std::cerr << "cavecrawl-autoplay: " << options->recordFile
                  << ": could not write the whole recording\n";
        return 1;
    }
    // Still open after finish(), which leaves the writer in place. A recording allows one run
    // only, so the total's frames are exactly the frames of that run.
    if (recording.isOpen()) {
        // What `cavecrawl --headless --replay` of the recording must print.
        std::cout << RunSummary::describe(controller, tally.total.frames) << '\n';
    }
    std::cout << "total: runs " << tally.played << ", " << describe(tally.total)
              << (options->restless ? describeRestless(tally.total) : "") << ", failed "
              << tally.failures << '\n';
    // Status 1 also stands for the troubles met on the way here, and 2 for a bad command line.
    // Runs cut short leave it at 0 unless one of them has a failure text.
    return tally.failures == 0 ? 0 : 1;
}
