/*
 * Keeps one run in one file, written on a background thread and otherwise handled by the calling
 * thread. The constructor takes the lock, then reads the file; after that, runs come in through
 * the tape's handlers and go when a signal tells of their end. Methods that change or read the
 * file join the writer first, which is what makes the shared path and problem text safe without a
 * mutex. Once something stops the keeping, it stays stopped for the life of the keeper.
 */
#include "app/RunSaveKeeper.h"

#include "core/Context.h"
#include "core/GameSignals.h"
#include "core/GenericException.h"
#include "core/Localization.h"
#include "core/PlayerFolders.h"
#include "core/QuotedText.h"
#include "core/RunSaveFile.h"
#include "core/RunTape.h"
#include "core/SafeFile.h"

#include <sstream>
#include <utility>

namespace {

// Enough for the first two lines of any save this game wrote; what is longer
// is no save of ours, and nothing more of it is read to tell.
const std::size_t headLength = 256;

// A version goes into a file name: plain characters only, and not too long.
bool isPlainVersion(const std::string& version) {
    // The text comes from the save itself. With no slash allowed, it cannot lead the new name into
    // another folder.
    return !version.empty() && version.size() <= 32 && version.front() != '.' &&
           version.find_first_not_of("0123456789"
                                     "abcdefghijklmnopqrstuvwxyz"
                                     "ABCDEFGHIJKLMNOPQRSTUVWXYZ.+-_") == std::string::npos;
}

} // namespace

std::filesystem::path RunSaveKeeper::defaultPath() {
    const auto folder = PlayerFolders::dataFolder();
    return folder ? *folder / "run.save" : std::filesystem::path();
}

std::string RunSaveKeeper::thisVersion() {
    return CAVECRAWL_VERSION;
}

std::filesystem::path RunSaveKeeper::lockPathFor(const std::filesystem::path& path) {
    std::filesystem::path lockPath = path;
    // Appends to the name itself: "run.save" becomes "run.save.lock", where /= would name a file
    // inside it.
    lockPath += ".lock";
    return lockPath;
}

RunSaveKeeper::RunSaveKeeper(std::filesystem::path path, std::string gameVersion,
                             std::ostream& report)
    : path(std::move(path)), gameVersion(std::move(gameVersion)), report(report) {
    if (this->path.empty()) {
        return;
    }
    takeLock();
    // The lock comes first because reading may set the file aside, which must not happen to a file
    // another game holds.
    if (stopped == Stop::None) {
        firstRead = readFile();
        saved = firstRead.has_value();
    }
}

RunSaveKeeper::~RunSaveKeeper() {
    // Destroying a joinable std::thread terminates the program, and the writer still uses this
    // object's members.
    waitForWrite();
}

void RunSaveKeeper::takeLock() {
    // The lock file lies in the same folder, so the folder has to exist before the lock is taken.
    const std::string folderProblem = SafeFile::makeFolder(path.parent_path());
    if (!folderProblem.empty()) {
        stop(Stop::NoFolder, path.parent_path().filename().string(),
             folderProblem + "; no run is kept");
        return;
    }
    lock = std::make_unique<LockFile>(lockPathFor(path));
    if (lock->getState() == LockFile::State::HeldElsewhere) {
        stop(Stop::HeldElsewhere, path.filename().string(),
             path.string() + ": another Cave Crawl is running that keeps its runs here (it holds " +
                 lock->getPath().string() + "); this one keeps no runs or records");
    } else if (lock->getState() == LockFile::State::Unavailable) {
        // Not a stop: runs are still kept. Leftovers stay, though, since without the lock they may
        // belong to a game that is writing now.
        report << lock->getProblem()
               << "; runs are kept without it, so another game could keep its runs here too"
               << std::endl;
    } else {
        // Only now: no other game can be writing them.
        SafeFile::removeLeftovers(path);
    }
}

const std::filesystem::path& RunSaveKeeper::getPath() const {
    return path;
}

// Answers from memory, not from the disk, so it is already true while the run is still being
// written.
bool RunSaveKeeper::exists() const {
    return saved;
}

bool RunSaveKeeper::isKeeping() const {
    // The path needs its own check: with an empty one the constructor returns before anything can
    // set a stop reason.
    return !path.empty() && stopped == Stop::None;
}

bool RunSaveKeeper::isHeldElsewhere() const {
    return stopped == Stop::HeldElsewhere;
}

std::string RunSaveKeeper::describeNotKeeping() const {
    const Localization& texts = Localization::getInstance();
    const std::string name = path.filename().string();
    // The detail differs by reason: the folder's name for NoFolder, the cause for NotAFile and
    // Unreadable.
    switch (stopped) {
    case Stop::None:
        return "";
    case Stop::HeldElsewhere:
        return texts.getFormatted("menu.notice.heldElsewhere", std::vector<std::string>{name});
    case Stop::NoFolder:
        return texts.getFormatted("menu.notice.noFolder", std::vector<std::string>{stopDetail});
    case Stop::NotAFile:
        return texts.getFormatted("menu.notice.notAFile",
                                  std::vector<std::string>{name, stopDetail});
    case Stop::Unreadable:
        return texts.getFormatted("menu.notice.unreadable",
                                  std::vector<std::string>{name, stopDetail});
    case Stop::Stuck:
        return texts.getFormatted("menu.notice.stuck", std::vector<std::string>{name});
    }
    return "";
}

void RunSaveKeeper::keep(RunSave save) {
    if (!isKeeping()) {
        return;
    }
    // Joined before the new thread is assigned, as assigning over a joinable std::thread
    // terminates the program. It also comes before saved is set, because a failed earlier write
    // changes that flag.
    waitForWrite();
    // The run read at start is now out of date; left here, load would return it instead of the new
    // one.
    firstRead.reset();
    saved = true;
    save.gameVersion = gameVersion;
    // The thread owns its copy of the run, so the caller's can go at once. It writes only
    // writeProblem, which is left alone here until the join.
    writer = std::thread([this, save = std::move(save)] {
        writeProblem = SafeFile::write(path, RunSaveFile::toText(save));
    });
}

std::optional<RunSave> RunSaveKeeper::load() {
    waitForWrite();
    // The run read at start is handed out once, without a second read; later calls go to the disk.
    // The explicit reset is needed because a moved-from optional still counts as holding a value.
    if (firstRead) {
        std::optional<RunSave> save = std::move(firstRead);
        firstRead.reset();
        return save;
    }
    std::optional<RunSave> save = isKeeping() ? readFile() : std::nullopt;
    saved = save.has_value();
    return save;
}

void RunSaveKeeper::abandon() {
    // Without the wait, a write still going on could put the file back after it was removed.
    waitForWrite();
    firstRead.reset();
    saved = false;
    if (!isKeeping()) {
        return;
    }
    const SafeFile::Look there = SafeFile::look(path);
    if (there.kind != SafeFile::Look::Kind::File) {
        return;
    }
    // A link goes with the file it leads to: left alone, it would lead to
    // nothing, and no run could be kept through it.
    std::error_code error;
    // remove also gives false when there was nothing to remove, so only a set error counts as
    // failure. The target goes before the link; if it cannot be removed, the link is left pointing
    // at it.
    if (there.file != path && !std::filesystem::remove(there.file, error) && error) {
        report << there.file.string() << ": cannot remove the kept run: " << error.message()
               << std::endl;
        return;
    }
    if (!std::filesystem::remove(path, error) && error) {
        report << path.string() << ": cannot remove the kept run: " << error.message() << std::endl;
    }
}

void RunSaveKeeper::refuse(const std::string& problem) {
    waitForWrite();
    firstRead.reset();
    saved = false;
    if (isKeeping()) {
        setAside("bad", problem);
    }
}

void RunSaveKeeper::waitForWrite() {
    if (!writer.joinable()) {
        return;
    }
    // After the join the writer's result can be read; clearing it below means a failure is named
    // once.
    writer.join();
    if (!writeProblem.empty()) {
        report << writeProblem << "; the run is not kept" << std::endl;
        writeProblem.clear();
        // An older save may still be there, whole.
        saved = SafeFile::look(path).kind == SafeFile::Look::Kind::File;
    }
}

void RunSaveKeeper::onGameSignal(GameSignal signal) {
    if (signal == GameSignal::GameOver || signal == GameSignal::RunWon) {
        abandon();
    }
}

void RunSaveKeeper::install(const Context& context) {
    if (path.empty()) {
        return;
    }
    // Without a handler the game menu's Quit ends the run, as left: a run
    // that cannot be kept is not thrown away unseen.
    if (isKeeping()) {
        // keep checks isKeeping again, since keeping can still stop after this handler is set.
        context.tape.setKeptHandler([this](RunSave save) { keep(std::move(save)); });
    }
    context.tape.setRefusedHandler([this](const std::string& problem) { refuse(problem); });
    context.signals.addListener(this);
}

void RunSaveKeeper::uninstall(const Context& context) {
    // The handlers and the signals refer to this keeper by bare pointer, so they must let go of it
    // before it is destroyed.
    context.tape.setKeptHandler(nullptr);
    context.tape.setRefusedHandler(nullptr);
    context.signals.removeListener(this);
}

std::optional<RunSave> RunSaveKeeper::readFile() {
    // The version is judged from the head alone, before the full parse, so that another version's
    // save is set aside under its version and not as damaged. A head without a version is left for
    // the full parse to judge.
    const SafeFile::Contents head = SafeFile::read(path, headLength);
    if (!isReadable(head)) {
        return std::nullopt;
    }
    std::istringstream headText(head.text);
    const std::optional<std::string> version = RunSaveFile::gameVersionOf(headText);
    if (version && *version != gameVersion) {
        const bool plain = isPlainVersion(*version);
        setAside(plain ? *version : "bad",
                 "kept by Cave Crawl " + (plain ? *version : QuotedText::quote(*version)) +
                     "; this is Cave Crawl " + gameVersion + ", which cannot continue it");
        return std::nullopt;
    }
    const SafeFile::Contents whole = SafeFile::read(path);
    if (!isReadable(whole)) {
        return std::nullopt;
    }
    std::istringstream text(whole.text);
    try {
        return RunSaveFile::read(text, path.string());
    } catch (const GenericException& damage) {
        setAside("bad", damage.what());
        return std::nullopt;
    }
}

bool RunSaveKeeper::isReadable(const SafeFile::Contents& contents) {
    switch (contents.result) {
    case SafeFile::Contents::Result::Read:
        return true;
    case SafeFile::Contents::Result::Missing:
        // No file is the ordinary first start: keeping goes on, and the next run kept creates it.
        // The two cases below stop keeping, so that what stands there is not overwritten.
        return false;
    case SafeFile::Contents::Result::Refused:
        stop(Stop::NotAFile, contents.why,
             SafeFile::describeRefusal(path, contents.why) + ", and no run is kept");
        return false;
    case SafeFile::Contents::Result::Failed:
        stop(Stop::Unreadable, contents.why,
             path.string() + ": cannot read the kept run (" + contents.why +
                 "); it is left as it is, and no run is kept until it can be read or is "
                 "moved away");
        return false;
    }
    return false;
}

void RunSaveKeeper::setAside(const std::string& tag, const std::string& problem) {
    const SafeFile::Aside aside = SafeFile::setAside(path, tag);
    // rfind from position 0 tests only the start of the text. A problem that already begins with
    // the path is used as it is; others get the path put in front, so it is not named twice.
    const std::string named =
        problem.rfind(path.string(), 0) == 0 ? problem : path.string() + ": " + problem;
    if (aside.path.empty()) {
        // The file is still in place, and the next keep would replace it; stopping prevents that.
        stop(Stop::Stuck, "",
             named + "; it cannot be set aside (" + aside.why +
                 "), so no run is kept until it is moved away");
        return;
    }
    report << named << "; it is kept as " << aside.path.string() << std::endl;
}

void RunSaveKeeper::stop(Stop why, const std::string& detail, const std::string& message) {
    stopped = why;
    stopDetail = detail;
    // Clearing both leaves no run on offer once keeping has stopped, even one already read.
    saved = false;
    firstRead.reset();
    report << message << std::endl;
}
