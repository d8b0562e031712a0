// The grid's figures from the program: one call into an instance of the compiled program the runs share, its main never run, which answers at once with the whole grid (src/page/gridcall.cpp).

// The grid's window, in the call's order, is { pinions, bells }; the choice
// { gear, rpm, otherwise }: gridcall.cpp says what each means.
const argumenttypes = ["string", "number", "number", "number", "number", "number"];

export class GridProgram {
    // `program()`: a promise of the compiled WebAssembly.Module the page's
    // runs share; `create()`: the program's glue, createZefro.
    constructor(program, create) {
        this.program = program;
        this.create = create;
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
        const module = await this.program();
        return new Promise((resolve, reject) => {
            this.create()({
                noInitialRun: true,
                instantiateWasm: (imports, receive) => {
                    WebAssembly.instantiate(module, imports).then((instance) => receive(instance), reject);
                    return {};
                },
                onAbort: (what) => reject(new Error(`the grid's program stopped: ${what}`)),
            }).then(resolve, reject);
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
