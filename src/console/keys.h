// Where one key press ends in the bytes a terminal sends.
#pragma once

#include <cstddef>
#include <string_view>

namespace zefro {

/// How many of `bytes` make up their first key: an escape sequence (CSI as
/// the arrows send, SS3, or Alt with a key), a whole UTF-8 character, or one
/// byte. Never more than `bytes` holds; 0 only when it is empty.
std::size_t keylength(std::string_view bytes);

} // namespace zefro
