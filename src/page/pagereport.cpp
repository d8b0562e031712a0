// The report to the page: the value the program printed, as it is.
#include "page/pagereport.h"

#include "console/browser/pagecalls.h"

namespace zefro {

void pagereport::reportstarts() {
    pagecalls::reportstarts();
}

void pagereport::reportprinted(const speedreport &report) {
    pagecalls::report(report);
}

} // namespace zefro
