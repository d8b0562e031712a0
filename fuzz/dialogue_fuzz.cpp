// libFuzzer entry: arbitrary bytes as the rider's whole input to one run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "runproperties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const auto faults =
        zefro::runfaults(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!faults.empty()) {
        std::fputs(faults.c_str(), stderr);
        std::abort();
    }
    return 0;
}
