// The page's own modules that a later part's script uses too, by their path from web/, handed to that script as it loads (latepart.js): it takes them from the page rather than carrying a copy of its own.
// Empty here: the build (tools/bundle.mjs) makes this module anew with every
// module the page's script and a later part's share, so that each module is
// in one script.
export const pagemodules = {};
