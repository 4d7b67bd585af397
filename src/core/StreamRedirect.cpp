/*
 * Swaps a stream's buffer on construction and puts the old one back on destruction.
 */
#include "core/StreamRedirect.h"

StreamRedirect::StreamRedirect(std::ostream& stream, std::ostream& target)
    : stream(stream), original(stream.rdbuf(target.rdbuf())) {}

StreamRedirect::StreamRedirect(std::ostream& stream)
    : stream(stream), original(stream.rdbuf(&discard)) {}

StreamRedirect::~StreamRedirect() {
    // Flushed before the swap, so pending output still goes to the replacement buffer.
    stream.flush();
    stream.rdbuf(original);
}
