#pragma once

#include "core/Texture.h"
#include "core/TextureId.h"

#include <map>
#include <memory>

// The texture catalogue: each image is loaded from "texture/" on the first
// request for its id and shared for the rest of the process.
class TextureList {
public:
    virtual ~TextureList();

    // Never null. Throws InvalidArgumentException ("Could not load Texture: "
    // and the path) when the file cannot be loaded; nothing is cached then.
    static Texture* getTexture(int id);

private:
    // Never destroyed: textures stay valid until the process ends, after
    // SFML's own globals are gone.
    static std::map<int, std::unique_ptr<Texture>>& textures();
};
