#include "app/Application.h"
#include "app/Options.h"
#include "app/RecordsKeeper.h"
#include "app/RecordsTable.h"
#include "core/GenericException.h"

#include <dlfcn.h>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    Options options;
    try {
        options = Options::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const GenericException& error) {
        std::cerr << "cavecrawl: " << error.what() << "\n" << Options::usage();
        return 2;
    }
    if (options.help) {
        std::cout << Options::usage();
        return 0;
    }
    if (options.version) {
        std::cout << "Cave Crawl " CAVECRAWL_VERSION "\n";
        return 0;
    }
    if (options.records) {
        // Damaged lines are named on standard error, the table goes to standard output.
        RecordsKeeper keeper(options.recordsPath(), std::cerr);
        std::cout << RecordsTable::format(keeper.read());
        return 0;
    }
    int status = 0;
    {
        Application application(options);
        application.setFrameLimit(options.fps);
        status = application.run();
    }
    // A library that failed to load after start-up (a driver the graphics
    // stack looks for as it makes its first texture, where a desktop has more
    // of Mesa) leaves the C library's record of the failure to this thread
    // until dlerror() has been read twice; read it out, so that a sanitizer
    // build's leak check at exit does not take the record for the game's.
    dlerror();
    dlerror();
    return status;
}
