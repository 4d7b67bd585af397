#include "core/ShaderList.h"

#include "core/InvalidArgumentException.h"

#include <filesystem>
#include <string>
#include <system_error>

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
        // SFML sizes its read buffer by seeking to the end, which on a
        // directory gives an absurd size; only a plain file is tried.
        std::error_code error;
        loaded = std::filesystem::is_regular_file(path, error) &&
                 shader->loadFromFile(path, sf::Shader::Fragment);
    }
    if (!loaded) {
        throw InvalidArgumentException("Could not load Shader: " + path);
    }
    // Sample whatever texture the drawn sprite brings.
    shader->setUniform("texture", sf::Shader::CurrentTexture);
    return cache.emplace(id, std::move(shader)).first->second.get();
}
