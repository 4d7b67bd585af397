#pragma once

// Whether a screen waits for a key to bind (the options screen): the key
// source then passes the keyboard's own keys rather than the game keys the
// player's bindings make of them.
class KeyCapture {
public:
    void setCapturing(bool capturing);
    bool isCapturing() const;

private:
    bool capturing = false;
};
