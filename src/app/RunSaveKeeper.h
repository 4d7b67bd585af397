#pragma once

#include "core/GameSignalListener.h"
#include "core/RunSave.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

struct Context;

// The run kept to be continued, in one file: written whenever the controller
// hands the run over (on the game menu's Quit, on the stairs, when the window
// closes), read for the main menu's Continue, and removed once the run's end
// is shown. A file that cannot be continued is named once on the report and
// set aside, so that it never blocks a new run; nothing of it is lost.
class RunSaveKeeper : public GameSignalListener {
public:
    // "run.save" in the player's data folder; empty when there is none.
    static std::filesystem::path defaultPath();
    // The version of this game, which every save it writes carries.
    static std::string thisVersion();

    // Without a path nothing is kept. A file already there is read at once,
    // so that one that cannot be continued is named and set aside before the
    // main menu offers it.
    RunSaveKeeper(std::filesystem::path path, std::string gameVersion, std::ostream& report);
    // Waits for a write still going on.
    ~RunSaveKeeper() override;

    RunSaveKeeper(const RunSaveKeeper&) = delete;
    RunSaveKeeper& operator=(const RunSaveKeeper&) = delete;

    const std::filesystem::path& getPath() const;
    // Whether a run waits to be continued.
    bool exists() const;
    // Takes the run over. The file is written on a thread of its own, so that
    // the frame goes on: through a temporary file, flushed, then renamed.
    void keep(RunSave save);
    // The kept run. A damaged one is set aside as NAME.bad; one kept by
    // another version of the game is set aside as "NAME.VERSION", where that
    // version's player finds it; either way it is named with why, and nothing
    // is returned.
    std::optional<RunSave> load();
    // Removes the kept run: it was abandoned, or it ended.
    void abandon();
    // The kept run did not come back as it was kept: named with the problem
    // and set aside as NAME.bad.
    void refuse(const std::string& problem);
    // Waits for the write going on, and names its failure if it failed.
    void waitForWrite();

    // A run whose end is shown is over: its save goes.
    void onGameSignal(GameSignal signal) override;

    // Makes the context's tape hand its runs over and tell a refused
    // continue, and this keeper hear the ends of runs in its signals.
    // Uninstall before the keeper goes.
    void install(const Context& context);
    void uninstall(const Context& context);

private:
    std::optional<RunSave> readFile();
    // Sets the file aside under the name and names it with the problem.
    void setAside(const std::filesystem::path& aside, const std::string& problem);
    std::filesystem::path asideForVersion(const std::string& version) const;

    std::filesystem::path path;
    std::string gameVersion;
    std::ostream& report;
    // The file read at start, until it is continued.
    std::optional<RunSave> firstRead;
    bool saved = false;
    std::thread writer;
    // Set by the writer; read only once it has been joined.
    std::string writeProblem;
};
