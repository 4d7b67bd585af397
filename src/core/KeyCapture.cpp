#include "core/KeyCapture.h"

void KeyCapture::setCapturing(bool capture) {
    capturing = capture;
}

bool KeyCapture::isCapturing() const {
    return capturing;
}
