// The grid's figures from the program: one call into the program's grid module (zefro-grid.js, src/page/gridcall.cpp), which answers at once with the whole grid.

// The grid's window, in the call's order, is { pinions, bells }; the choice
// { gear, rpm, otherwise }: gridcall.cpp says what each means.
const argumenttypes = ["string", "number", "number", "number", "number", "number"];

export class GridProgram {
    // `load()`: a promise of the grid module's glue, createZefroGrid, its
    // script asked for (again after a failure).
    constructor(load) {
        this.load = load;
        this.making = null; // a promise of the instance, null until asked for (again after a failure)
        this.instance = null; // the instance, once made
    }

    // A promise that the instance is made: asked for once, and again after a failure.
    ready() {
        this.making ??= this.make().then(
            (instance) => {
                this.instance = instance;
            },
            (error) => {
                this.making = null;
                throw error;
            }
        );
        return this.making;
    }

    async make() {
        const create = await this.load();
        return new Promise((resolve, reject) => {
            create({ onAbort: (what) => reject(new Error(`the grid's program stopped: ${what}`)) }).then(resolve, reject);
        });
    }

    // The grid around the report of the pass `answers` (the texts the program
    // took), as gridjson.h gives it, or null where they make no report. Only
    // once ready(); a fault leaves the instance to be made again.
    grid(answers, { pinions, bells }, { gear, rpm, otherwise }) {
        try {
            return JSON.parse(this.instance.ccall("zefrogrid", "string", argumenttypes, [answers.join("\n"), pinions, bells, gear, rpm, otherwise]));
        } catch (error) {
            this.instance = null;
            this.making = null;
            throw error;
        }
    }
}
