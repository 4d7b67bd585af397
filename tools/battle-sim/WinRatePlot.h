#pragma once

#include <string>
#include <vector>

// A picture of the win rate against the party's level: one line without
// equipment, one with it, the levels along the bottom and the rate from 0 to
// 100 % up the side. Drawn into an image in memory; no display is needed.
class WinRatePlot {
public:
    struct Point {
        int level;
        double winRate;
    };

    WinRatePlot();
    virtual ~WinRatePlot();

    void setWithout(std::vector<Point> points);
    void setWith(std::vector<Point> points);
    // False when the file cannot be written.
    bool save(const std::string& path) const;

private:
    std::vector<Point> without;
    std::vector<Point> with;
};
