// A PDF read back as text, page by page, with poppler's pdftotext: the lines as laid out on the paper.
import { execFileSync } from "node:child_process";

// Each page's lines, trailing blanks trimmed, empty lines left out.
export function pdfpages(bytes) {
    const text = execFileSync("pdftotext", ["-layout", "-enc", "UTF-8", "-", "-"], { input: Buffer.from(bytes), encoding: "utf8" });
    // Every page ends with a form feed.
    return text
        .split("\f")
        .slice(0, -1)
        .map((page) => page.split("\n").map((line) => line.trimEnd()).filter((line) => line !== ""));
}
