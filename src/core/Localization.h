#pragma once

#include <istream>
#include <map>
#include <string>
#include <vector>

// The text table: every text the player sees, looked up by key. A key without
// an entry stands for itself, so a lookup never fails.
//
// The file holds one "key = value" per line; a line is skipped when it sorts
// at or before "//" (empty lines, and lines starting with a space, tab, '#' or
// "//" alone) or has no '='. Key and value lose their surrounding spaces; the
// value may hold further '='; the last line of a key wins.
class Localization {
public:
    // Created on the first call, from "data/localization_en.txt".
    static Localization& getInstance();

    // A missing or unreadable file leaves the table empty.
    explicit Localization(const std::string& path = "data/localization_en.txt");
    virtual ~Localization();

    void load(std::istream& input);

    std::string get(const std::string& key) const;

    // '%N' is replaced by argument N; a '%' with anything else after it, or
    // with no such argument, is dropped along with that character.
    std::string getFormatted(const std::string& key, const std::vector<std::string>& texts) const;

    // As above with numbers written like printf's "%.2g"; '%N%' writes argument
    // N as a percentage and '%N/' its inverse as a percentage.
    std::string getFormatted(const std::string& key, const std::vector<float>& numbers) const;

private:
    void addLine(const std::string& line);

    std::map<std::string, std::string> texts;
};
