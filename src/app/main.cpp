#include "app/Application.h"
#include "app/Options.h"
#include "app/RecordsKeeper.h"
#include "app/RecordsTable.h"
#include "core/GenericException.h"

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
    Application application(options);
    application.setFrameLimit(options.fps);
    return application.run();
}
