#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include <map>
#include <string>
#include <vector>

namespace art {

// A picture being drawn: an sf::Image with the handful of pixel operations the
// generator needs. Everything outside the picture is ignored when written and
// reads as transparent.
class Canvas {
public:
    Canvas(int width, int height, sf::Color fill = sf::Color::Transparent);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    bool contains(int x, int y) const;

    sf::Color get(int x, int y) const;
    void set(int x, int y, sf::Color colour);
    // Source-over: a translucent colour is mixed with what lies below.
    void blend(int x, int y, sf::Color colour);

    void fillRect(int x, int y, int w, int h, sf::Color colour);
    void blendRect(int x, int y, int w, int h, sf::Color colour);
    void frameRect(int x, int y, int w, int h, sf::Color colour);
    void line(int x0, int y0, int x1, int y1, sf::Color colour);
    // Pixels whose centre lies inside the ellipse.
    void fillEllipse(double cx, double cy, double rx, double ry, sf::Color colour);
    void blendEllipse(double cx, double cy, double rx, double ry, sf::Color colour);

    // Draws `source` with its top-left corner at (x, y), mixing translucent pixels.
    void draw(const Canvas& source, int x, int y);
    // The same with every colour's alpha multiplied by alpha / 255.
    void drawFaded(const Canvas& source, int x, int y, int alpha);
    // Copies a rectangle of `source` unchanged, transparency included.
    void copy(const Canvas& source, int sx, int sy, int w, int h, int x, int y);

    // Surrounds every opaque shape with a one-pixel line of `colour`;
    // diagonal neighbours count too when `corners` is set.
    void outline(sf::Color colour, bool corners = false);
    // Replaces every pixel of colour `from` with `to`.
    void recolour(sf::Color from, sf::Color to);

    Canvas mirrored() const;
    Canvas cropped(int x, int y, int w, int h) const;
    // Each pixel becomes a factor by factor square: hard edges, no smoothing.
    Canvas scaled(int factor) const;

    bool isBlank() const;
    bool saveToFile(const std::string& path) const;

private:
    int width;
    int height;
    sf::Image image;
};

using Legend = std::map<char, sf::Color>;

// A picture written as rows of characters, one per pixel; '.' is transparent
// and every other character is looked up in the legend.
Canvas fromRows(const std::vector<std::string>& rows, const Legend& legend);

} // namespace art
