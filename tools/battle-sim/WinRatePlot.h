#pragma once

#include <string>
#include <vector>

// A picture of the win rate against a level: by default one line without
// equipment and one with it against the party's level, the levels along the
// bottom and the rate from 0 to 100 % up the side. Drawn into an image in
// memory; no display is needed.
class WinRatePlot {
public:
    struct Point {
        int level;
        double winRate;
    };

    WinRatePlot();
    virtual ~WinRatePlot();

    // The words of the picture: by default those of the bats' battles
    // against the party's level.
    struct Labels {
        std::string title = "WIN RATE AGAINST TWO BATS";
        std::string axis = "PARTY LEVEL";
        std::string without = "NO EQUIPMENT";
        std::string with = "STARTING EQUIPMENT WORN";
    };

    void setLabels(Labels newLabels);
    void setWithout(std::vector<Point> points);
    void setWith(std::vector<Point> points);
    // False when the file cannot be written.
    bool save(const std::string& path) const;

private:
    Labels labels;
    std::vector<Point> without;
    std::vector<Point> with;
};
