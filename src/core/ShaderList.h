#pragma once

#include <SFML/Graphics/Shader.hpp>

#include <map>
#include <memory>

// The shader catalogue. Id 0 is the sprite-sheet animation fragment shader.
// Callers test sf::Shader::isAvailable() before asking for one.
class ShaderList {
public:
    virtual ~ShaderList();

    // Never null. Throws InvalidArgumentException ("Could not load Shader: "
    // and the path) for a missing or broken file and for any id but 0.
    static sf::Shader* getShader(int id);

private:
    static std::map<int, std::unique_ptr<sf::Shader>>& shaders();
};
