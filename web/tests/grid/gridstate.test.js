// The grid's state: computed from the program ahead, after each report, a grid that failed shown and asked for again when next wanted, only the newest report's grid computed, the rider's choices sent to the program and kept for the address, and a tap's words until the next report.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { GridState } from "../../grid/gridstate.js";

// A stand-in for the grid's program: its instance made when the test
// settles `made.at(-1)` (one making at a time, asked for again after a
// failure, as gridprogram.js does), each grid call recorded and answered by
// `answer(answers, choice)`.
function program(answer = (answers, choice) => ({ answers, gear: choice.gear < 0 ? 2 : choice.gear, rpm: choice.rpm })) {
    const made = [];
    const stand = {
        instance: null,
        calls: [],
        made,
        making: null,
        ready() {
            stand.making ??= new Promise((resolve, reject) => made.push({ resolve, reject })).then(
                () => {
                    stand.instance = {};
                },
                (error) => {
                    stand.making = null;
                    throw error;
                }
            );
            return stand.making;
        },
        grid(answers, window, choice) {
            stand.calls.push({ answers, window, choice });
            return answer(answers, choice);
        },
    };
    return stand;
}

// Work put off to a task of its own, run when the test says.
function tasks() {
    const queue = [];
    return { later: (work) => queue.push(work), run: () => queue.splice(0).forEach((work) => work()) };
}

const settled = () => new Promise((resolve) => setImmediate(resolve));
const quiet = (run) => {
    const { error, warn } = console;
    console.error = console.warn = () => {};
    return run().finally(() => Object.assign(console, { error, warn }));
};

describe("the grid's state", () => {
    it("says there is no grid before any report, and computes a report's ahead, in a task after the report's", async () => {
        const stand = program();
        const later = tasks();
        const state = new GridState(stand, null, later.later);
        assert.equal(state.status, "none");
        state.want(["s", "91", "19", "56", "3"]);
        assert.equal(state.status, "working");
        assert.equal(stand.made.length, 0, "nothing is asked of the program in the report's own task");
        later.run();
        stand.made[0].resolve();
        await settled();
        assert.equal(state.status, "ready");
        assert.deepEqual(stand.calls[0].answers, ["s", "91", "19", "56", "3"]);
        assert.deepEqual(stand.calls[0].choice, { gear: -1, rpm: 7500, otherwise: 7500 });
    });

    it("shows a grid that failed, and asks for it again when it is next wanted", async () => {
        await quiet(async () => {
            const stand = program();
            const later = tasks();
            const state = new GridState(stand, null, later.later);
            state.want(["a"]);
            later.run();
            stand.made[0].reject(new Error("no instance"));
            await settled();
            assert.equal(state.status, "failed");
            // Still failed until wanted again: a gear chosen asks nothing.
            state.choose(1, "7500");
            assert.equal(state.status, "failed");
            assert.equal(stand.made.length, 1);
            state.reveal(true);
            assert.equal(state.status, "working");
            stand.made[1].resolve();
            await settled();
            assert.equal(state.status, "ready");
        });
    });

    it("shows as failed a pass the program makes no grid of, or a call that throws, and computes the next report's", async () => {
        await quiet(async () => {
            let fault = "none";
            const stand = program((answers) => {
                if (fault === "throw") {
                    throw new Error("trap");
                }
                return fault === "null" ? null : { answers };
            });
            const later = tasks();
            const state = new GridState(stand, null, later.later);
            state.want(["first"]);
            state.reveal(true);
            stand.made[0].resolve();
            await settled();
            for (const [index, kind] of ["null", "throw"].entries()) {
                fault = kind;
                state.want([String(index)]);
                later.run();
                assert.equal(state.status, "failed", kind);
                fault = "none";
                state.reveal(true);
                assert.equal(state.status, "ready", kind);
            }
        });
    });

    it("computes only the newest report's grid when reports come while the program is being made", async () => {
        {
            const stand = program();
            const later = tasks();
            const state = new GridState(stand, null, later.later);
            state.reveal(true);
            state.want(["old"]);
            later.run();
            state.want(["new"]);
            // The instance is made by then: the older grid's computing gives way to the newer's.
            stand.made[0].resolve();
            await settled();
            later.run();
            assert.equal(state.status, "ready");
            assert.deepEqual(state.grid.answers, ["new"]);
            assert.deepEqual(
                stand.calls.map(({ answers }) => answers),
                [["new"]]
            );
        }
    });

    it("sends the rider's gear and engine speed to the program, and keeps them and the target for the address", async () => {
        const stand = program();
        const state = new GridState(stand, { gear: null, rpm: "6000", target: "" }, tasks().later);
        const heard = [];
        state.listen((what) => heard.push(what));
        state.want(["p"]);
        state.reveal(true);
        stand.made[0].resolve();
        await settled();
        assert.equal(state.fragment, "p=0~6000");
        state.choose(4, "12000");
        assert.deepEqual(stand.calls.at(-1).choice, { gear: 4, rpm: 12000, otherwise: 7500 });
        state.settarget(" 62,5 ");
        assert.equal(state.fragment, "p=5~12000~62.5");
        state.settarget("9O");
        assert.equal(state.fragment, "p=5~12000");
        assert.deepEqual(heard.filter((what) => what === "choice").length, 3);
        state.reveal(false);
        assert.equal(state.fragment, null);
    });

    it("says what a tap did, names its primary once its report is made, and forgets it at any other report", async () => {
        const stand = program();
        const state = new GridState(stand, null, tasks().later);
        state.want(["p"], "report 1");
        state.reveal(true);
        stand.made[0].resolve();
        await settled();
        state.tapped("busy", { pinion: "19", bell: "55", answers: ["q"] });
        assert.equal(state.status, "busy");
        state.choose(0, "7500");
        assert.equal(state.status, "busy");
        state.tapped("sent", { pinion: "20", bell: "54", answers: ["q"] });
        assert.equal(state.status, "sent");
        state.want(["q"], "report 2");
        state.reveal(true);
        assert.deepEqual([state.status, state.made?.pinion, state.made?.bell], ["ready", "20", "54"]);
        // A tap that starts a new run: its report comes after the run's start.
        state.tapped("sent", { pinion: "21", bell: "53", answers: ["s"] });
        state.want(null, null);
        state.want(["s"], "report 3");
        state.reveal(true);
        assert.deepEqual([state.status, state.made?.pinion, state.made?.bell], ["ready", "21", "53"]);
        // The next report, of the same pass or not, is the rider's own.
        for (const [answers, report] of [[["s"], "report 4"], [["r"], "report 5"]]) {
            state.want(answers, report);
            state.reveal(true);
            assert.deepEqual([state.status, state.made], ["ready", null], report);
        }
    });
});

// A program whose grid call throws for the passes in `failing` until told
// otherwise, as a trap in the program would; its instance made at once.
function flaky(failing) {
    const stand = program((answers) => {
        if (failing.has(answers[0])) {
            throw new Error("trap");
        }
        return { answers };
    });
    stand.instance = {};
    return stand;
}

describe("a grid that failed", () => {
    it("marks only the report it failed for: a newer report of the same pass asks for its grid again", async () => {
        await quiet(async () => {
            // The same primary run again, and run again after another before
            // that other's grid was computed.
            for (const passes of [["a", "a"], ["a", "b", "a"]]) {
                const failing = new Set(["a"]);
                const stand = flaky(failing);
                const later = tasks();
                const state = new GridState(stand, null, later.later);
                state.want(["a"], "report 1");
                later.run();
                assert.equal(state.status, "failed");
                failing.clear();
                passes.slice(1).forEach((pass, index) => state.want([pass], `report ${index + 2}`));
                assert.equal(state.status, "working", passes.join(", "));
                later.run();
                assert.equal(state.status, "ready", passes.join(", "));
                assert.deepEqual(state.grid.answers, ["a"]);
            }
        });
    });

    it("of an older report, heard once a newer is wanted, leaves the newer's to be computed", async () => {
        await quiet(async () => {
            const stand = program();
            const later = tasks();
            const state = new GridState(stand, null, later.later);
            state.want(["old"], "report 1");
            later.run();
            state.want(["new"], "report 2");
            stand.made[0].reject(new Error("no instance"));
            await settled();
            assert.equal(state.status, "working");
            later.run();
            stand.made[1].resolve();
            await settled();
            assert.equal(state.status, "ready");
            assert.deepEqual(state.grid.answers, ["new"]);
        });
    });
});
