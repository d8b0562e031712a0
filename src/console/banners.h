// The block letters of the start-up screens: the maker's mark, its caption, the title.
#pragma once

#include <array>
#include <string>

namespace zefro {

/// Every banner letter is eight rows tall.
inline constexpr int bannerheight = 8;

/// The rows of a banner, without their newlines, all of one length.
using bannerrows = std::array<std::string, bannerheight>;

/// The maker's mark "QDX", rows of 57 characters.
bannerrows markrows();

/// The words the mark stands for, each under its letter; 57 characters.
std::string markcaption();

/// The title "ZEFRO", rows of 68 characters.
bannerrows titlerows();

} // namespace zefro
