#pragma once

#include "core/KeyBindings.h"

// What the player chooses and the game keeps between runs: the sound, the
// window and the keys.
class Settings {
public:
    enum class Scaling {
        // The largest whole-number scale that fits, with black bars around it,
        // so every pixel of the art stays square and sharp.
        Crisp,
        // The picture fills the window, whatever its shape.
        Stretch
    };

    static constexpr int maxVolume = 100;
    static constexpr int volumeStep = 10;

    int volume = 60;
    bool soundOn = true;
    bool fullscreen = false;
    Scaling scaling = Scaling::Crisp;
    KeyBindings keys;

    bool operator==(const Settings& other) const;
    bool operator!=(const Settings& other) const;
};
