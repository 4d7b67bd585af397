#include "app/RunSaveKeeper.h"

#include "core/Context.h"
#include "core/GameSignals.h"
#include "core/GenericException.h"
#include "core/PlayerFolders.h"
#include "core/RunSaveFile.h"
#include "core/RunTape.h"
#include "core/SafeFile.h"

#include <fstream>
#include <utility>

namespace {

// A version goes into a file name: plain characters only, and not too long.
bool isPlainVersion(const std::string& version) {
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

RunSaveKeeper::RunSaveKeeper(std::filesystem::path path, std::string gameVersion,
                             std::ostream& report)
    : path(std::move(path)), gameVersion(std::move(gameVersion)), report(report) {
    if (!this->path.empty()) {
        firstRead = readFile();
        saved = firstRead.has_value();
    }
}

RunSaveKeeper::~RunSaveKeeper() {
    waitForWrite();
}

const std::filesystem::path& RunSaveKeeper::getPath() const {
    return path;
}

bool RunSaveKeeper::exists() const {
    return saved;
}

void RunSaveKeeper::keep(RunSave save) {
    if (path.empty()) {
        return;
    }
    waitForWrite();
    firstRead.reset();
    saved = true;
    save.gameVersion = gameVersion;
    writer = std::thread([this, save = std::move(save)] {
        writeProblem = SafeFile::write(path, RunSaveFile::toText(save));
    });
}

std::optional<RunSave> RunSaveKeeper::load() {
    waitForWrite();
    if (firstRead) {
        std::optional<RunSave> save = std::move(firstRead);
        firstRead.reset();
        return save;
    }
    std::optional<RunSave> save = path.empty() ? std::nullopt : readFile();
    saved = save.has_value();
    return save;
}

void RunSaveKeeper::abandon() {
    waitForWrite();
    firstRead.reset();
    saved = false;
    std::error_code error;
    if (!path.empty() && !std::filesystem::remove(path, error) && error) {
        report << path.string() << ": cannot remove the kept run: " << error.message() << std::endl;
    }
}

void RunSaveKeeper::refuse(const std::string& problem) {
    waitForWrite();
    firstRead.reset();
    saved = false;
    setAside(SafeFile::asideName(path), problem);
}

void RunSaveKeeper::waitForWrite() {
    if (!writer.joinable()) {
        return;
    }
    writer.join();
    if (!writeProblem.empty()) {
        report << writeProblem << "; the run is not kept" << std::endl;
        writeProblem.clear();
        // An older save may still be there, whole.
        std::error_code error;
        saved = std::filesystem::exists(path, error);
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
    context.tape.setKeptHandler([this](RunSave save) { keep(std::move(save)); });
    context.tape.setRefusedHandler([this](const std::string& problem) { refuse(problem); });
    context.signals.addListener(this);
}

void RunSaveKeeper::uninstall(const Context& context) {
    context.tape.setKeptHandler(nullptr);
    context.tape.setRefusedHandler(nullptr);
    context.signals.removeListener(this);
}

std::optional<RunSave> RunSaveKeeper::readFile() {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        report << path.string() << ": cannot read the kept run" << std::endl;
        return std::nullopt;
    }
    const std::optional<std::string> version = RunSaveFile::gameVersionOf(file);
    if (version && *version != gameVersion && isPlainVersion(*version)) {
        setAside(asideForVersion(*version), "kept by Cave Crawl " + *version +
                                                "; this is Cave Crawl " + gameVersion +
                                                ", which cannot continue it");
        return std::nullopt;
    }
    file.clear();
    file.seekg(0);
    try {
        return RunSaveFile::read(file, path.string());
    } catch (const GenericException& damage) {
        setAside(SafeFile::asideName(path), damage.what());
        return std::nullopt;
    }
}

std::filesystem::path RunSaveKeeper::asideForVersion(const std::string& version) const {
    std::filesystem::path aside = path;
    aside += "." + version;
    return aside;
}

void RunSaveKeeper::setAside(const std::filesystem::path& aside, const std::string& problem) {
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    report << (problem.rfind(path.string(), 0) == 0 ? problem : path.string() + ": " + problem)
           << (error ? "; it could not be set aside (" + error.message() + ")"
                     : "; it is kept as " + aside.string())
           << std::endl;
}
