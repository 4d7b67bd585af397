#include "core/ShaderList.h"

#include "core/InvalidArgumentException.h"

#include <string>

ShaderList::~ShaderList() = default;

std::map<int, std::unique_ptr<sf::Shader>>& ShaderList::shaders() {
    static auto* cache = new std::map<int, std::unique_ptr<sf::Shader>>();
    return *cache;
}

sf::Shader* ShaderList::getShader(int id) {
    auto& cache = shaders();
    const auto cached = cache.find(id);
    if (cached != cache.end()) {
        return cached->second.get();
    }
    std::string path = "shader/";
    auto shader = std::make_unique<sf::Shader>();
    bool loaded = false;
    if (id == 0) {
        path += "spriteSheetAnimation.frag";
        loaded = shader->loadFromFile(path, sf::Shader::Fragment);
    }
    if (!loaded) {
        throw InvalidArgumentException("Could not load Shader: " + path);
    }
    // Sample whatever texture the drawn sprite brings.
    shader->setUniform("texture", sf::Shader::CurrentTexture);
    return cache.emplace(id, std::move(shader)).first->second.get();
}
