#pragma once

#include "core/KeyBindings.h"
#include "core/RunRecord.h"
#include "scenes/SceneManager.h"

#include <string>
#include <vector>

class TextNode;

// The records screen of the main menu: the best ended runs, one row each with
// its rank, outcome, deepest level, time, battles won and seed (which plays
// the run's caves again with --seed), or a note that there are none yet.
// Confirm or Cancel, pressed after the screen opened, goes back.
class SceneManagerRecords : public SceneManager {
public:
    // Shows the best of the given runs, in any order.
    // The hint names the first keys of the player's bindings.
    SceneManagerRecords(sf::RenderTarget* target, int width, int height,
                        std::vector<RunRecord> records, const KeyBindings& keys);
    virtual ~SceneManagerRecords();

    bool isFinished() override;
    bool waitsForKeys() override;

    // The cells of each shown run, best first, as drawn.
    const std::vector<std::vector<std::string>>& getRows() const;
    // "No runs yet." when there are none, else empty.
    std::string getNote() const;
    std::string getHint() const;

    // Whole seconds as minutes and seconds: "0:07", "12:30", "75:00".
    static std::string formatTime(int seconds);

protected:
    // A Confirm or Cancel still held from the menu does not close it.
    void onUpdate() override;

private:
    TextNode* addText(const std::string& text, float x, float y);
    void addRow(const std::vector<std::string>& cells, float y);

    std::vector<std::vector<std::string>> rows;
    TextNode* note;
    TextNode* hint;
    bool keysLatched;
    bool closed;
};
