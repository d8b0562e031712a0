// The grid of nearby primaries read from the page, and the figures the independent model of the arithmetic gives for the same primaries.
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { until } from "./logreader.mjs";

const modelfolder = fileURLToPath(new URL("../../../tests/e2e/", import.meta.url));

// Each primary's table as tests/e2e/reference.py prints it: `tyre` its
// arguments before the teeth (["circ", "91"], ["inch", "3.00", "10"]), then
// every pinion with every bell, and the layout. Answers a function of
// (pinion, bell) giving the rows, each { rpm, speeds: [printed] }.
export function modeltables(tyre, pinions, bells, layout) {
    const program = [
        "import json, sys",
        "sys.path.insert(0, sys.argv[1])",
        "import reference",
        "tyre, pinions, bells, layout = json.loads(sys.argv[2])",
        "print(json.dumps({p + '/' + b: reference.report_for(tyre + [p, b, layout]) for p in pinions for b in bells}))",
    ].join("\n");
    const texts = JSON.parse(execFileSync("python3", ["-c", program, modelfolder, JSON.stringify([tyre, pinions, bells, layout])], { encoding: "utf8" }));
    return (pinion, bell) =>
        texts[`${pinion}/${bell}`]
            .split("\n")
            .filter((line) => /^ *\d+: /.test(line))
            .map((line) => {
                const [rpm, ...speeds] = line.trim().split(/:? +/);
                return { rpm: Number(rpm), speeds };
            });
}

// Runs in the page: the grid as a rider and a screen reader meet it.
// Before the grid's script is in, its table and controls are not there yet.
export function pagegrid() {
    const table = document.getElementById("griglia") ?? document.createElement("table");
    const texts = (selector) => [...table.querySelectorAll(selector)].map((element) => element.textContent);
    const select = (id) => {
        const element = document.getElementById(id) ?? document.createElement("select");
        return { options: [...element.options].map((option) => option.text), value: element.value };
    };
    const place = (cell) => ({ row: Number(cell.dataset.riga), column: Number(cell.dataset.colonna) });
    return {
        status: document.getElementById("grigliastato").dataset.stato,
        gear: select("grigliamarcia"),
        rpm: select("grigliagiri"),
        bells: texts('thead th[scope="col"]'),
        pinions: texts('tbody th[scope="row"]'),
        cells: [...table.querySelectorAll("tbody tr")].map((row) => [...row.querySelectorAll("td")].map((cell) => cell.textContent)),
        current: [...table.querySelectorAll('td[aria-current="true"]')].map(place),
        near: [...table.querySelectorAll("td[data-obiettivo]")].map(place),
        nearwords: document.getElementById("grigliavicine")?.textContent ?? "",
    };
}

export const readgrid = (driver) => driver.evaluate(pagegrid);

// Once the grid is drawn for the report whose own primary is `pinion`/`bell`.
export const untilgrid = (driver, pinion, bell) =>
    until(driver, `the grid around ${pinion}/${bell}`, async () => {
        const grid = await readgrid(driver);
        const own = grid.current[0];
        return grid.status === "ready" && own !== undefined && grid.pinions[own.row] === pinion && grid.bells[own.column] === bell && grid;
    });

// Chooses a gear and an engine speed by their texts, as the selects' change does.
export const choosegrid = (driver, gear, rpm) =>
    driver.evaluate(
        (gear, rpm) => {
            for (const [id, value] of [["grigliamarcia", gear], ["grigliagiri", rpm]]) {
                const select = document.getElementById(id);
                select.value = value;
                select.dispatchEvent(new Event("change"));
            }
        },
        gear,
        rpm
    );
