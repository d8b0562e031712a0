// The longest functions of the page's own modules, in lines from their first to their last: where one function still holds a whole part of the page.
// Usage: node web/bench/functionlengths.mjs [--top N] [WEBDIR]   (WEBDIR defaults to this tree's web/; its tests, tools and benches are left out)
// Parsed with acorn, installed on first use under build/bench-packages/.
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { importondemand } from "./ondemand.mjs";

const { values, positionals } = parseArgs({ options: { top: { type: "string", default: "15" } }, allowPositionals: true });
const web = path.resolve(positionals[0] ?? path.resolve(fileURLToPath(import.meta.url), "../.."));
const skipped = new Set(["tests", "tools", "bench", "node_modules"]);

const acorn = await importondemand("acorn", "8.15.0");
const walk = await importondemand("acorn-walk", "8.3.4");

// The page's own modules: every .js under web/ but the skipped folders.
function modules(dir) {
    return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
        const full = path.join(dir, entry.name);
        if (entry.isDirectory()) {
            return skipped.has(entry.name) ? [] : modules(full);
        }
        return entry.name.endsWith(".js") ? [full] : [];
    });
}

// A function's name as a reader finds it: its own, the method's, or the variable or property it is assigned to.
function namefor(node, ancestors) {
    if (node.id?.name) {
        return node.id.name;
    }
    const parent = ancestors.at(-2);
    const key = parent?.key ?? parent?.id ?? parent?.left?.property ?? parent?.left;
    return key?.name ?? key?.value ?? "(anonymous)";
}

const found = [];
for (const file of modules(web)) {
    const source = readFileSync(file, "utf8");
    const tree = acorn.parse(source, { ecmaVersion: "latest", sourceType: "module", locations: true });
    const seen = (node, ancestors) =>
        found.push({
            lines: node.loc.end.line - node.loc.start.line + 1,
            where: `${path.relative(web, file)}:${node.loc.start.line}`,
            name: namefor(node, ancestors),
        });
    walk.ancestor(tree, { FunctionDeclaration: seen, FunctionExpression: seen, ArrowFunctionExpression: seen });
}

found.sort((a, b) => b.lines - a.lines);
for (const { lines, where, name } of found.slice(0, Number(values.top))) {
    console.log(`${String(lines).padStart(5)}  ${name}  ${where}`);
}
console.log(`${found.length} functions in ${modules(web).length} modules; ${found.filter((f) => f.lines >= 80).length} of 80 lines or more`);
