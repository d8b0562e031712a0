// Standard output written straight to the page's log (the call write of
// pagecalls.h). Emscripten's own
// standard output holds text back until a newline, and a prompt has none:
// here every write (every flush of the program's stream) reaches the page at
// once, and the program needs no file system at all.
mergeInto(LibraryManager.library, {
    fd_write: function (fd, iov, iovcnt, pnum) {
        var written = 0;
        for (var i = 0; i < iovcnt; i++) {
            var ptr = HEAPU32[(iov >> 2) + 2 * i];
            var len = HEAPU32[(iov >> 2) + 2 * i + 1];
            if (len > 0) {
                Module['zefroterminal'].write(HEAPU8.subarray(ptr, ptr + len));
            }
            written += len;
        }
        HEAPU32[pnum >> 2] = written;
        return 0;
    },
});
