/*
 * Wraps a text to a fixed width and draws it on a box that grows with the number of lines.
 * setText() does the wrapping and sizing once, and drawing only uses the results. The text as
 * given is kept beside the wrapped one: the first answers getText() and tells whether the box is
 * empty, the second gives the line count and so the height.
 */
#include "scenes/NoteBox.h"

#include "core/Configuration.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

const float padding = 5.f;
const sf::Color boxColour(0, 0, 0, 230);
const sf::Color outlineColour(120, 120, 120);

} // namespace

NoteBox::NoteBox(int width, unsigned int characterSize)
    : width(width), shown(sf::String(), Configuration::getInstance().getFont(), characterSize) {
    box.setFillColor(boxColour);
    box.setOutlineColor(outlineColour);
    box.setOutlineThickness(1.f);
}

NoteBox::~NoteBox() = default;

void NoteBox::setText(const std::string& newText, const sf::Color& colour) {
    // The same text in the same colour needs no new wrapping and marks no change.
    if (newText == text && colour == shown.getFillColor()) {
        return;
    }
    text = newText;
    shown.setString(sf::String(fitToWidth(text)));
    shown.setFillColor(colour);
    // Must follow setString(), because getHeight() counts the line breaks in the wrapped text.
    box.setSize(sf::Vector2f(static_cast<float>(width), getHeight()));
    markChanged();
}

const std::string& NoteBox::getText() const {
    return text;
}

sf::Color NoteBox::getColour() const {
    return shown.getFillColor();
}

int NoteBox::getLineCount() const {
    // Counting breaks would give one line for an empty text, hence the case of its own.
    if (text.empty()) {
        return 0;
    }
    const std::string lines = shown.getString().toAnsiString();
    return 1 + static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
}

float NoteBox::getHeight() const {
    if (text.empty()) {
        return 0.f;
    }
    const float lineHeight = shown.getFont()->getLineSpacing(shown.getCharacterSize());
    // Three lines with a spacing of 14 take 3 * 14 + 10 = 52 pixels; a fraction is rounded up so
    // that the last line fits.
    return std::ceil(static_cast<float>(getLineCount()) * lineHeight + 2.f * padding);
}

std::string NoteBox::fitToWidth(const std::string& words) const {
    const float room = static_cast<float>(width) - 2.f * padding;
    // Uses the font and size of the shown text, so that the widths measured here hold when it is
    // drawn.
    sf::Text measure(sf::String(), *shown.getFont(), shown.getCharacterSize());
    std::istringstream in(words);
    std::string result;
    std::string line;
    std::string word;
    // Reading word by word turns each run of blanks, and any line break in the given text, into a
    // single space or a new break.
    while (in >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        measure.setString(sf::String(longer));
        // A word wider than the box stands alone on its line.
        if (!line.empty() && measure.getLocalBounds().width > room) {
            result += line + "\n";
            line = word;
        } else {
            line = longer;
        }
    }
    // The last line gets no break after it, which is why getLineCount() adds one.
    return result + line;
}

void NoteBox::onDraw(sf::RenderTarget& target, const sf::Transform& transform) {
    if (text.empty()) {
        return;
    }
    target.draw(box, sf::RenderStates(transform));
    sf::Transform inside = transform;
    inside.translate(padding, padding);
    target.draw(shown, sf::RenderStates(inside));
}
