// The baseline the benches measure the page against: xterm.js alone, in the page's bundled build, font and fit, screen-reader mode on, writing the program's start-up text up to its pause prompt.
import { copyFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { bundle } from "../tools/bundle.mjs";

const root = path.resolve(fileURLToPath(import.meta.url), "../../..");
const pauseprompt = "Premere un tasto per continuare . . . ";

// The program's start-up text up to its pause: cyan, the mark and its caption
// with their empty lines (the native screens hold them, up to the caption and
// the eight line breaks after it), then the pause prompt.
function starttext() {
    const splash = readFileSync(path.join(root, "tests/e2e/splash.txt"), "latin1");
    const caption = splash.indexOf("Xilografie");
    const upto = splash.indexOf("\n", caption) + 1;
    return "\x1b[0;36m" + splash.slice(0, upto) + "\n".repeat(8) + pauseprompt;
}

// The baseline page in a folder of its own, its script and stylesheet bundled
// as the site's are and the site's font beside them, so that both load alike.
export async function baselinesite(site) {
    const dir = mkdtempSync(path.join(tmpdir(), "zefro-baseline-"));
    const styles = ["@xterm/xterm/css/xterm.css", "./terminal/font.css", "./bench/baseline.css"];
    await bundle({ entry: "bench/baseline.js", styles, name: "baseline", site: dir, maps: path.join(dir, "maps") });
    rmSync(path.join(dir, "maps"), { recursive: true, force: true });
    cpSync(path.join(site, "inconsolata"), path.join(dir, "inconsolata"), { recursive: true });
    copyFileSync(path.join(root, "web/bench/baseline.html"), path.join(dir, "index.html"));
    writeFileSync(path.join(dir, "starttext.js"), `var starttext = ${JSON.stringify(starttext())};\n`);
    return dir;
}

