// The grid's table: pinions down, bells across, each cell the figure a primary's table prints in one gear at one engine speed.

// The table's content: `pinions` and `bells`, the teeth's texts; `figure(row,
// column)`, the cell's text; `own`, the report's own cell { row, column };
// `near`, the keys ("row,column") of the cells nearest the target. Each cell
// is a control, a tap or Enter away from its primary's report: the table is
// a grid of them, its own name for each the figure, its pinion and its bell.
export function drawtable(table, { pinions, bells, figure, own, near }) {
    const doc = table.ownerDocument;
    const head = doc.createElement("thead");
    head.append(headrow(doc, bells));
    const body = doc.createElement("tbody");
    pinions.forEach((pinion, row) => body.append(figurerow(doc, { pinion, bells, row, figure, own, near })));
    table.setAttribute("role", "grid");
    table.replaceChildren(caption(doc), head, body);
}

function caption(doc) {
    const element = doc.createElement("caption");
    element.className = "nascosto";
    element.textContent = "Pignone per riga, campana per colonna";
    return element;
}

function headrow(doc, bells) {
    const row = doc.createElement("tr");
    const corner = doc.createElement("td");
    corner.className = "angolo";
    corner.textContent = "P \\ C";
    row.append(corner, ...bells.map((bell) => header(doc, "col", bell)));
    return row;
}

function header(doc, scope, text) {
    const cell = doc.createElement("th");
    cell.scope = scope;
    cell.textContent = text;
    return cell;
}

function figurerow(doc, { pinion, bells, row, figure, own, near }) {
    const element = doc.createElement("tr");
    element.append(header(doc, "row", pinion));
    bells.forEach((bell, column) => {
        const cell = doc.createElement("td");
        cell.dataset.riga = String(row);
        cell.dataset.colonna = String(column);
        cell.dataset.pignone = pinion;
        cell.dataset.campana = bell;
        cell.tabIndex = -1;
        if (row === own.row && column === own.column) {
            cell.setAttribute("aria-current", "true");
        }
        markcell(cell, { figure, near });
        element.append(cell);
    });
    return element;
}

// A cell's figure, its name and its target mark, changed only where they
// differ, so that a new gear or engine speed lays out only what moved.
function markcell(cell, { figure, near }) {
    const row = Number(cell.dataset.riga);
    const column = Number(cell.dataset.colonna);
    const text = figure(row, column);
    if (cell.textContent !== text) {
        cell.textContent = text;
    }
    const marked = near.has(`${row},${column}`);
    if (marked !== cell.hasAttribute("data-obiettivo")) {
        cell.toggleAttribute("data-obiettivo", marked);
    }
    const name = `${text} km/h, pignone ${cell.dataset.pignone}, campana ${cell.dataset.campana}${marked ? ", tra le più vicine all'obiettivo" : ""}`;
    if (cell.getAttribute("aria-label") !== name) {
        cell.setAttribute("aria-label", name);
    }
}

// The same table with other figures and marks: another gear, engine speed or target.
export function refigure(table, { figure, near }) {
    for (const cell of table.querySelectorAll("td[data-riga]")) {
        markcell(cell, { figure, near });
    }
}

// The cell at `row`, `column`, or null.
export function cellat(table, row, column) {
    return table.querySelector(`td[data-riga="${row}"][data-colonna="${column}"]`);
}

// The view's controls and its table, around the status the page holds from
// the start: the gear, the engine speed and the target above it, the
// scrolling table and the nearest cells in words below.
export function makeview(doc) {
    const status = doc.getElementById("grigliastato");
    const choices = doc.createElement("p");
    choices.id = "grigliascelte";
    choices.append(
        labelled(doc, "Marcia", control(doc, "select", "grigliamarcia")),
        labelled(doc, "Giri", control(doc, "select", "grigliagiri")),
        labelled(doc, "Obiettivo km/h", targetfield(doc))
    );
    const scroller = control(doc, "div", "grigliascorre");
    scroller.append(control(doc, "table", "griglia"));
    const nearest = control(doc, "p", "grigliavicine");
    nearest.setAttribute("aria-live", "polite");
    status.before(choices);
    status.after(scroller, nearest);
}

function control(doc, tag, id) {
    const element = doc.createElement(tag);
    element.id = id;
    return element;
}

function labelled(doc, text, element) {
    const label = doc.createElement("label");
    label.append(`${text} `, element);
    return label;
}

// Km/h typed with a phone's decimal pad, a comma or a point.
function targetfield(doc) {
    const input = control(doc, "input", "grigliaobiettivo");
    input.type = "text";
    input.inputMode = "decimal";
    input.autocomplete = "off";
    input.size = 5;
    return input;
}
