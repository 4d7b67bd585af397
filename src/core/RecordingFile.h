#pragma once

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

// The file a recording is written to. It is written beside its place, as
// "NAME.partial" in the same folder, and renamed to NAME only once it is
// whole: an older recording of that name stays as it was until then, and a
// game killed while it records leaves the frames written so far in the
// partial file, where the player finds them. Where NAME is a link to a
// file, the partial file goes beside that file and replaces it, and the
// link stays. Neither name may hold anything but a file (see SafeFile).
class RecordingFile {
public:
    // What the partial file's name adds to the recording's.
    static constexpr const char* partialSuffix = ".partial";
    // What the name of a partial file left by an earlier run gets when it is set aside.
    static constexpr const char* setAsideTag = "bad";

    static std::filesystem::path partialPathFor(const std::filesystem::path& path);
    // Why no recording can be written to path: something that is no file
    // stands at its name or its partial file's, as the constructor's
    // exception would say it. Empty when nothing does; looks, opens nothing.
    static std::string findRefusal(const std::filesystem::path& path);

    // Creates the partial file. One left by an earlier run that did not
    // finish holds that run's recording: it is set aside as
    // "NAME.partial.bad" (or the first free "NAME.partial.bad.N") and named
    // once on report. Throws InvalidArgumentException naming path and,
    // where it can be told, why it cannot be written (a missing folder is
    // named, and so is what stands there when it is no file).
    RecordingFile(std::filesystem::path path, std::ostream& report);
    // A recording not committed stays in its partial file.
    virtual ~RecordingFile();

    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    std::ostream& stream();
    const std::filesystem::path& getPartialPath() const;
    // Closes the partial file, has the system put it on the disk and renames
    // it over the recording's name. False when any step failed: then the
    // partial file keeps what was written, and an older recording stays.
    // Once committed, later calls return the same answer.
    bool commit();

private:
    // Keeps the recording of an earlier run that did not finish; throws
    // when it cannot be moved, rather than write over it.
    void setAsideEarlierPartial(std::ostream& report) const;
    // Why the partial file cannot be made, as far as can be told.
    std::string describeOpenFailure(int systemError) const;

    std::filesystem::path path;
    // The file the recording replaces: path, or where the link at path leads.
    std::filesystem::path target;
    std::filesystem::path partialPath;
    std::ofstream file;
    bool committed;
    bool kept;
};
