#pragma once

#include <ostream>
#include <streambuf>

// While alive, whatever is written to a stream goes elsewhere: keeps the
// game's diagnostic lines out of a tool's own output or a benchmark report.
class StreamRedirect {
public:
    // Sends what is written to stream into target instead.
    StreamRedirect(std::ostream& stream, std::ostream& target);
    // Discards what is written to stream.
    explicit StreamRedirect(std::ostream& stream);
    // Flushes and gives the stream its own buffer back.
    virtual ~StreamRedirect();

    StreamRedirect(const StreamRedirect&) = delete;
    StreamRedirect& operator=(const StreamRedirect&) = delete;

private:
    class Discard : public std::streambuf {
    protected:
        int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    };

    Discard discard;
    std::ostream& stream;
    std::streambuf* original;
};
