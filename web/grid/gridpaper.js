// The grid as printed from its view, after the report's sheet: the same figures, the gear and engine speed named, the report's own cell framed and the target's nearest underlined, in words too. Out of sight on the screen and on paper from the other views (grid.css).

export class GridPaper {
    constructor(doc) {
        this.section = doc.createElement("section");
        this.section.id = "grigliafoglio";
        // The grid's view holds the same, which a screen reader reads there.
        this.section.setAttribute("aria-hidden", "true");
        doc.body.append(this.section);
    }

    clear() {
        this.section.replaceChildren();
    }

    // `grid`: the program's; `near`: the keys ("row,column") of the cells
    // nearest the target; `nearest`: the nearest in words, or "".
    draw(grid, near, nearest) {
        const doc = this.section.ownerDocument;
        const title = doc.createElement("h2");
        title.textContent = `Primarie vicine a ${grid.pinions[grid.own.row]}/${grid.bells[grid.own.column]}: km/h in ${grid.gears[grid.gear]} a ${grid.rpm} giri/min`;
        const table = doc.createElement("table");
        const head = doc.createElement("tr");
        head.append(cell(doc, "th", "P \\ C"), ...grid.bells.map((bell) => cell(doc, "th", bell)));
        const rows = grid.pinions.map((pinion, row) => {
            const line = doc.createElement("tr");
            line.append(
                cell(doc, "th", pinion),
                ...grid.cells[row].map((figure, column) => {
                    const element = cell(doc, "td", figure);
                    element.classList.toggle("propria", row === grid.own.row && column === grid.own.column);
                    element.classList.toggle("vicina", near.has(`${row},${column}`));
                    return element;
                })
            );
            return line;
        });
        table.append(head, ...rows);
        const key = doc.createElement("p");
        key.textContent = `Pignone per riga, campana per colonna. Riquadrata: la primaria del prospetto.${near.size > 0 ? " Sottolineate: le più vicine all'obiettivo." : ""}`;
        const words = doc.createElement("p");
        words.textContent = nearest;
        this.section.replaceChildren(title, table, key, ...(nearest === "" ? [] : [words]));
        // After the report's sheet, made with the page's first report, which
        // may come after the grid's script.
        const sheet = doc.getElementById("foglio");
        if (sheet !== null && sheet.nextElementSibling !== this.section) {
            sheet.after(this.section);
        }
    }
}

function cell(doc, tag, text) {
    const element = doc.createElement(tag);
    element.textContent = text;
    return element;
}
