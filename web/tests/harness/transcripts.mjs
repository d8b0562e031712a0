// What the page's log must show for a native end-to-end case typed in by a rider, one answer a line.
import { readFileSync } from "node:fs";
import path from "node:path";
import { sitedir } from "./site.mjs";

const casesdir = new URL("../../../tests/e2e/cases/", import.meta.url);

// The questions, as the rider sees them at the end of the log's last line while the program waits.
export const questions = [
    "Se sai la circonferenza del pneumatico premi [s]:",
    "Se sono del tipo 3.00-10 premi [1], se sono del tipo 90/90-10 premi [2]:",
    "Inserisci la circonferenza (in cm):",
    "Inserisci la larghezza del battistrada:",
    "Inserisci il tipo della spalla:",
    "Inserisci il diametro del cerchio:",
    "Inserisci il numero dei denti del pignoncino:",
    "Inserisci il numero dei denti della campana:",
    "Il cambio e' a 3 marce [3], 4 marce [4] o con quarta corta [c]? Se invece vuoi stampare una tabella " +
        "con cambio a 4 marce affiancata dai valori della quarta corta premi [i].",
    "Vuoi calcolare le velocita' di altri rapporti? (premere [s] per continuare)",
];

// The keyboard each question needs: digits for a size, a count of teeth or a
// circumference; letters for a choice among [s], [1]/[2] or the gearbox's letters.
export const keyboards = new Map([
    [questions[0], "text"],
    [questions[1], "text"],
    [questions[2], "decimal"],
    [questions[3], "decimal"],
    [questions[4], "decimal"],
    [questions[5], "decimal"],
    [questions[6], "decimal"],
    [questions[7], "decimal"],
    [questions[8], "text"],
    [questions[9], "text"],
]);

// The question a line ends with (the log's last line), or undefined.
export const askedon = (line) => [...keyboards.keys()].find((question) => line.endsWith(question));

export const firstquestion = questions[0];
export const lastline = "  Per contatti: zefro@example.org";

const trimmed = (line) => line.replace(/ +$/, "");

// The version the site was built as, which its page's title names: the
// expected texts write it as @VERSION@.
export const version = /<title>zefro (\S+) /.exec(readFileSync(path.join(sitedir, "index.html"), "utf8"))[1];

const readcase = (name, file) =>
    readFileSync(new URL(`${name}/${file}`, casesdir), "latin1").replaceAll("@VERSION@", version).split("\n");

// The case's answers, one a line, and its whole output of a piped run (which
// echoes nothing), its lines with trailing spaces trimmed.
export function nativecase(name) {
    const answers = readcase(name, "input");
    if (answers.at(-1) === "") {
        answers.pop();
    }
    return { answers, output: readcase(name, "expected").map(trimmed) };
}

// A native case's report tables as printed: each report's column labels
// (the header, split where two spaces part them) and rows of printed
// figures; and each report's text, from its first line to its last row,
// each line with its own spaces and ended by its newline.
export function nativereports(name) {
    return reportsin(readcase(name, "expected"));
}

// The same read from any lines: a case's output, or the log's.
export function reportsin(lines) {
    const reports = [];
    lines.forEach((line, index) => {
        if (line.startsWith("Hai scelto la primaria ")) {
            reports.push({ first: index, labels: null, rows: [] });
        }
        const report = reports.at(-1);
        if (!report) {
            return;
        }
        if (report.labels === null && /^ {8,}Prima/.test(line)) {
            report.labels = line.trim().split(/ {2,}/);
        } else if (/^ *\d+: /.test(line)) {
            const [rpm, ...speeds] = line.trim().split(/:? +/);
            report.rows.push({ rpm: Number(rpm), speeds });
            report.last = index;
        }
    });
    return reports.map(({ first, last, labels, rows }) => ({ labels, rows, text: lines.slice(first, last + 1).join("\n") + "\n" }));
}

// The piped output as the log shows it when each answer is typed while the
// program waits at its question, or sent ahead of it (a paste, a tap): the
// echo of the answer sits right after the question that reads it, on the same line, and the program's own line break after reading
// it then leaves an empty line. From the first question to the contact line.
export function typedtranscript({ answers, output }) {
    const lines = [];
    let next = 0;
    for (const line of output) {
        if (next < answers.length && questions.includes(line)) {
            lines.push(trimmed(`${line} ${answers[next++]}`), "");
        } else {
            lines.push(line);
        }
        if (line === lastline) {
            break;
        }
    }
    if (next !== answers.length) {
        throw new Error(`${answers.length - next} answers found no question`);
    }
    return lines;
}

// The same span of the log's own lines.
export function shownspan(screen) {
    const first = screen.findIndex((line) => line.startsWith(firstquestion));
    const last = screen.indexOf(lastline, first);
    if (first < 0 || last < 0) {
        throw new Error("the log does not show a whole run:\n" + screen.join("\n"));
    }
    return screen.slice(first, last + 1);
}
