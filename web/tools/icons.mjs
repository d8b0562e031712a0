// The app's PNG icons, drawn by headless Chromium from web/app/icon.svg: 192 and 512 for the manifest, 180 for an iPhone's home screen.
// Usage: node web/tools/icons.mjs   (writes web/app/icons/; run it after changing icon.svg, and commit what it writes)
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launch } from "./chromium.mjs";

const web = path.resolve(fileURLToPath(import.meta.url), "../..");
const svg = readFileSync(path.join(web, "app/icon.svg"), "utf8");

const browser = await launch();
try {
    const page = await browser.newPage();
    for (const size of [192, 512, 180]) {
        await page.setViewport({ width: size, height: size });
        await page.setContent(`<body style="margin:0">${svg.replace("<svg ", `<svg width="${size}" height="${size}" `)}</body>`);
        const name = size === 180 ? "apple-touch-icon.png" : `icon-${size}.png`;
        await page.screenshot({ path: path.join(web, "app/icons", name), omitBackground: false });
        console.log(path.join("web/app/icons", name));
    }
} finally {
    await browser.close();
}
