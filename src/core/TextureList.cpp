/*
 * Turns a texture id into a loaded, shared texture. getTexture looks in the map first; on a miss
 * it takes the file name for the id, loads the image and stores it only if that worked, so an id
 * that failed is tried again on the next request. The map owns the textures and callers get plain
 * pointers.
 */
#include "core/TextureList.h"

#include "core/InvalidArgumentException.h"

#include <string>

namespace {

const char* fileName(int id) {
    // The position in this list is the id, so the order must follow the TextureId enum: 3 gives
    // bat.png, 20 gives main-menu.png.
    static const char* const names[] = {"TileMap.png",
                                        "skeleton-large.png",
                                        "skeleton-large.png",
                                        "bat.png",
                                        "rogue.png",
                                        "target.png",
                                        "fireball.png",
                                        "battle-background.png",
                                        "game-over.png",
                                        "menu.png",
                                        "menu-selected.png",
                                        "equipment-menu.png",
                                        "equipment-selected.png",
                                        "spider.png",
                                        "map-spider.png",
                                        "sporeling.png",
                                        "map-sporeling.png",
                                        "warden.png",
                                        "map-warden.png",
                                        "victory.png",
                                        "main-menu.png"};
    const int count = static_cast<int>(sizeof(names) / sizeof(names[0]));
    return id >= 0 && id < count ? names[id] : "";
}

} // namespace

TextureList::~TextureList() = default;

std::map<int, std::unique_ptr<Texture>>& TextureList::textures() {
    static auto* cache = new std::map<int, std::unique_ptr<Texture>>();
    return *cache;
}

Texture* TextureList::getTexture(int id) {
    auto& cache = textures();
    const auto cached = cache.find(id);
    if (cached != cache.end()) {
        return cached->second.get();
    }
    const std::string path = std::string("texture/") + fileName(id);
    // Starts with one frame; a count set later is seen by everyone who shares the texture.
    auto texture = std::make_unique<Texture>(1);
    if (!texture->loadFromFile(path)) {
        throw InvalidArgumentException("Could not load Texture: " + path);
    }
    return cache.emplace(id, std::move(texture)).first->second.get();
}
