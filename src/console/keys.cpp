// Telling one key press from the bytes typed after it.
#include "console/keys.h"

namespace zefro {

namespace {

constexpr unsigned char escape = 0x1b;

unsigned byteat(std::string_view bytes, std::size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

// ESC [ then parameter bytes (0x30-0x3f), intermediate bytes (0x20-0x2f) and
// one final byte (0x40-0x7e): the form of arrows, function and editing keys.
std::size_t controlsequence(std::string_view bytes) {
    std::size_t i = 2;
    while (i < bytes.size() && byteat(bytes, i) >= 0x20 && byteat(bytes, i) <= 0x3f) {
        ++i;
    }
    if (i < bytes.size() && byteat(bytes, i) >= 0x40 && byteat(bytes, i) <= 0x7e) {
        ++i;
    }
    return i;
}

// A UTF-8 lead byte and the continuation bytes it announces, as far as they are there.
std::size_t character(std::string_view bytes) {
    const unsigned lead = byteat(bytes, 0);
    const std::size_t want = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
    std::size_t i = 1;
    while (i < want && i < bytes.size() && (byteat(bytes, i) & 0xc0) == 0x80) {
        ++i;
    }
    return i;
}

} // namespace

std::size_t keylength(std::string_view bytes) {
    if (bytes.empty()) {
        return 0;
    }
    if (byteat(bytes, 0) != escape || bytes.size() == 1) {
        return character(bytes);
    }
    if (bytes[1] == '[') {
        return controlsequence(bytes);
    }
    if (bytes[1] == 'O') {
        // SS3: ESC O and one byte, as some terminals send arrows and F1-F4.
        return bytes.size() >= 3 ? 3 : 2;
    }
    // Alt with a key: ESC before the key's own bytes.
    return 1 + character(bytes.substr(1));
}

} // namespace zefro
