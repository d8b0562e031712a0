// Unit tests of how the log tells prose from lines laid out in columns, on real lines of the program's output.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { isbannerrow, linekind } from "../../console/linekinds.js";

const read = (file) => readFileSync(new URL(`../../../tests/e2e/${file}`, import.meta.url), "latin1").split("\n");

describe("line kinds", () => {
    // Lines as the program writes them (trailing spaces kept), with the kind
    // each must have and why.
    const lines = [
        // The start-up screens: set in from the margin.
        ["                       ******      ******      ***  ***  ", "colonne", "the mark's first row, 22 columns in"],
        ["                      Quadri       Disegni     Xilografie", "colonne", "the mark's caption under its cells"],
        ["           ********    ********    ********    ********     ******   ", "colonne", "a title row, 11 columns in"],
        ["           Versione 1.3 ", "colonne", "the version line under the title"],
        // The table: the header, and rows led by the engine speed in six columns.
        ["             Prima   Seconda     Terza    Quarta  Quarta corta ", "colonne", "the header of the widest table"],
        ["             Prima   Seconda     Terza ", "colonne", "the three-speed header"],
        ["  1000:       3.66      5.51      7.65      10.2           9.1", "colonne", "a row at 1000 rpm"],
        [" 12000:         44      66.1      91.8       122           109", "colonne", "a row at 12000 rpm"],
        [" 10000: -1.23e+100-1.23e+100", "colonne", "a row whose figures fill their fields, no blank between them"],
        // Prose: questions, messages, the summary block, the closing notes.
        ["Se sai la circonferenza del pneumatico premi [s]: ", "prosa", "a question"],
        ["Il cambio e' a 3 marce [3], 4 marce [4] o con quarta corta [c]? Se invece vuoi stampare una tabella con cambio a 4 marce affiancata dai valori della quarta corta premi [i]. ", "prosa", "the longest question"],
        ["ERRORE: Il numero dei denti deve essere positivo! ", "prosa", "a message"],
        ["Hai scelto la primaria 13/47. ", "prosa", "the summary's first line"],
        ["Prima:  5.8", "prosa", "a ratio padded to four columns"],
        ["La circonferenza di rotolamento e' 128cm.", "prosa", "the summary's last line"],
        [" Le velocita' sono espresse in km/h. ", "prosa", "a closing note, one space in"],
        ["  Per contatti: zefro@example.org", "prosa", "the contact, two spaces in"],
        ["Premere un tasto per continuare . . . ", "prosa", "the pause"],
        ["", "vuota", "an empty line, which goes with its neighbours"],
    ];
    for (const [line, kind, what] of lines) {
        it(`${what}: ${kind}`, () => assert.equal(linekind(line), kind));
    }

    it("finds the whole table of every layout in columns, and each question in prose", () => {
        for (const name of ["circumference-comparison-table", "three-speed-decimal-ties", "metric-tyre-short-fourth", "huge-circumference"]) {
            const output = read(`cases/${name}/expected`);
            const header = output.findIndex((line) => /^ +Prima/.test(line));
            const rows = output.filter((line) => /^ *\d+: /.test(line));
            assert.equal(rows.length % 23, 0, name);
            for (const line of [output[header], ...rows]) {
                assert.equal(linekind(line), "colonne", `${name}: ${line}`);
            }
            for (const line of output.filter((line) => line.startsWith("Inserisci") || line.startsWith("Vuoi"))) {
                assert.equal(linekind(line), "prosa", `${name}: ${line}`);
            }
        }
    });

    it("tells the banners' rows from their caption", () => {
        const splash = read("splash.txt").filter((line) => line.trim() !== "");
        const rows = splash.filter(isbannerrow);
        assert.equal(rows.length, 16, "eight rows of the mark, eight of the title");
        assert.ok(splash.filter((line) => !isbannerrow(line)).every((line) => /Quadri|Versione/.test(line)));
        assert.ok(splash.every((line) => linekind(line) === "colonne"));
    });
});
