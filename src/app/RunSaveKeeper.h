#pragma once

#include "core/GameSignalListener.h"
#include "core/LockFile.h"
#include "core/RunSave.h"
#include "core/SafeFile.h"

#include <filesystem>
#include <memory>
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
//
// One game at a time keeps its runs in a file: it holds a lock beside it
// ("NAME.lock") while it runs. A second game started meanwhile keeps no runs
// and continues none. Whatever stands at the path and can be neither read
// nor set aside (no file at all, a file the player cannot read) is never
// replaced: no run is kept until the player has seen to it.
class RunSaveKeeper : public GameSignalListener {
public:
    // "run.save" in the player's data folder; empty when there is none.
    static std::filesystem::path defaultPath();
    // The version of this game, which every save it writes carries.
    static std::string thisVersion();
    // The file locked while a game keeps its runs in path.
    static std::filesystem::path lockPathFor(const std::filesystem::path& path);

    // Without a path nothing is kept. Takes the lock, removes what earlier
    // games left half written, and reads a file already there at once, so
    // that one that cannot be continued is named and set aside before the
    // main menu offers it.
    RunSaveKeeper(std::filesystem::path path, std::string gameVersion, std::ostream& report);
    // Waits for a write still going on.
    ~RunSaveKeeper() override;

    RunSaveKeeper(const RunSaveKeeper&) = delete;
    RunSaveKeeper& operator=(const RunSaveKeeper&) = delete;

    const std::filesystem::path& getPath() const;
    // Whether a run waits to be continued.
    bool exists() const;
    // Whether runs are kept: there is a path and nothing above stops it.
    bool isKeeping() const;
    // Whether another game keeps its runs in this file now; this one then
    // keeps no records either.
    bool isHeldElsewhere() const;
    // Why no run is kept although there is a path, in a line for the main
    // menu (from the text table); empty while runs are kept.
    std::string describeNotKeeping() const;

    // Takes the run over. The file is written on a thread of its own, so that
    // the frame goes on: through a temporary file, flushed, then renamed.
    void keep(RunSave save);
    // The kept run. A damaged one is set aside as NAME.bad (or NAME.bad.1,
    // ...); one kept by another version of the game as "NAME.VERSION", where
    // that version's player finds it; either way it is named with why and
    // where it went, and nothing is returned.
    std::optional<RunSave> load();
    // Removes the kept run: it was abandoned, or it ended.
    void abandon();
    // The kept run did not come back as it was kept: named with the problem
    // and set aside as NAME.bad (or the next free NAME.bad.N).
    void refuse(const std::string& problem);
    // Waits for the write going on, and names its failure if it failed.
    void waitForWrite();

    // A run whose end is shown is over: its save goes.
    void onGameSignal(GameSignal signal) override;

    // Makes the context's tape hand its runs over (while runs are kept) and
    // tell a refused continue, and this keeper hear the ends of runs in its
    // signals. Uninstall before the keeper goes.
    void install(const Context& context);
    void uninstall(const Context& context);

private:
    // Why no run is kept.
    enum class Stop { None, HeldElsewhere, NoFolder, NotAFile, Unreadable, Stuck };

    void takeLock();
    std::optional<RunSave> readFile();
    // Whether contents were read; else stops keeping where something stands
    // at the path that cannot be read.
    bool isReadable(const SafeFile::Contents& contents);
    // Sets the file aside with the tag and names it with the problem.
    void setAside(const std::string& tag, const std::string& problem);
    // Stops keeping, and says why once.
    void stop(Stop why, const std::string& detail, const std::string& message);

    std::filesystem::path path;
    std::string gameVersion;
    std::ostream& report;
    std::unique_ptr<LockFile> lock;
    Stop stopped = Stop::None;
    // What the notice names: what stands at the path, or why it cannot be read.
    std::string stopDetail;
    // The file read at start, until it is continued.
    std::optional<RunSave> firstRead;
    bool saved = false;
    std::thread writer;
    // Set by the writer; read only once it has been joined.
    std::string writeProblem;
};
