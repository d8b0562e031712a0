// The built site the page's tests open: its folder, its address from disk, and copies of it for tests that change its files.
import { cpSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

// The built site: ZEFRO_SITE, or the web preset's build tree.
export const sitedir = path.resolve(process.env.ZEFRO_SITE || new URL("../../../build/web/site", import.meta.url).pathname);

export function siteurl(dir = sitedir) {
    return pathToFileURL(path.join(dir, "index.html")).href;
}

// A copy of the built site in a new temporary folder named after `name`, for
// a test that changes its files; the caller removes it.
export function sitecopy(name) {
    const dir = mkdtempSync(path.join(tmpdir(), `zefro-${name}-`));
    cpSync(sitedir, dir, { recursive: true });
    return dir;
}
