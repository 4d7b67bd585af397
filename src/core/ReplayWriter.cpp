/*
 * Run-length codes frames into replay text. addFrame gathers equal frames in one pending run, and
 * writePendingRun turns that run into a line when a different frame, a flush or the end comes. The
 * constructor has already put the header into the stream by then, and finish closes the text with
 * the frame total.
 */
#include "core/ReplayWriter.h"

#include "core/KeyNames.h"

#include <string>

namespace {

std::string describeKeys(const KeySet& keys) {
    std::string text;
    for (std::size_t code = 0; code < keys.size(); ++code) {
        if (keys.test(code)) {
            text +=
                (text.empty() ? "" : "+") + KeyNames::toName(static_cast<sf::Keyboard::Key>(code));
        }
    }
    return text.empty() ? "-" : text;
}

} // namespace

ReplayWriter::ReplayWriter(std::ostream& out, std::uint32_t seed)
    : out(out), anyLineWritten(false), frameCount(0), finished(false) {
    out << "cavecrawl-replay " << Replay::formatVersion << "\nseed " << seed << "\n";
    out.flush();
}

ReplayWriter::~ReplayWriter() {
    finish();
}

void ReplayWriter::addFrame(sf::Time frameTime, const KeySet& keys) {
    if (finished) {
        return;
    }
    ++frameCount;
    if (pending && pending->frameTime == frameTime && pending->keys == keys) {
        ++pending->count;
    } else {
        writePendingRun();
        pending = Replay::Run{frameTime, keys, 1};
    }
    sinceFlush += frameTime;
    if (sinceFlush >= sf::seconds(flushSeconds)) {
        flush();
    }
}

void ReplayWriter::flush() {
    writePendingRun();
    out.flush();
    sinceFlush = sf::Time::Zero;
}

void ReplayWriter::finish() {
    if (finished) {
        return;
    }
    writePendingRun();
    out << "end " << frameCount << "\n";
    out.flush();
    finished = true;
}

std::int64_t ReplayWriter::getFrameCount() const {
    return frameCount;
}

bool ReplayWriter::isGood() const {
    return out.good();
}

void ReplayWriter::writePendingRun() {
    if (!pending) {
        return;
    }
    out << pending->frameTime.asMicroseconds();
    // The flag makes the first line name its keys even if they equal the initial lastWrittenKeys.
    // Three frames of 16667 with no keys give "16667 - *3", and a following run of 16533 without
    // keys gives just "16533".
    if (!anyLineWritten || pending->keys != lastWrittenKeys) {
        out << ' ' << describeKeys(pending->keys);
        lastWrittenKeys = pending->keys;
        anyLineWritten = true;
    }
    if (pending->count > 1) {
        out << " *" << pending->count;
    }
    out << '\n';
    pending.reset();
}
