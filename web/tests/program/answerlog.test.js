// Unit tests of a run's answer log: the link's lines from the passes of the last two reports, and the answer offered again for each question.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { AnswerLog } from "../../program/answerlog.js";
import { linkfragment } from "../../link/linkformat.js";

// Passes as the program tells them: "pass" when one begins, then each answer
// taken as [question, text], "report" once its report is out.
const inchpass = ["pass", ["tyreknown", "n"], ["notation", "1"], ["width", "3.00"], ["rim", "10"], ["pinion", "14"], ["bell", "50"], ["gearbox", "4"]];
const circumferencepass = ["pass", ["tyreknown", "s"], ["circumference", "128"], ["pinion", "13"], ["bell", "47"], ["gearbox", "i"]];
const metricpass = ["pass", ["tyreknown", "n"], ["notation", "2"], ["width", "+90"], ["aspect", "9e1"], ["rim", "10."], ["pinion", "14"], ["bell", "50"], ["gearbox", "c"]];
const again = (text) => [["again", text]];
const texts = (pass) => pass.filter((event) => Array.isArray(event)).map(([, text]) => text);

function feed(log, events) {
    for (const event of events) {
        if (event === "pass") {
            log.passbegins();
        } else if (event === "report") {
            log.reported();
        } else {
            log.taken(...event);
        }
    }
    return log;
}

const logof = (events) => feed(new AnswerLog(), events);

describe("the lines of a run's link", () => {
    const cases = [
        { name: "no report, no lines", events: inchpass, lines: [] },
        { name: "one report: its pass up to the report", events: [...inchpass, "report", ...again("n")], lines: texts(inchpass) },
        {
            name: "two reports: the first pass through its again-answer, then the second",
            events: [...circumferencepass, "report", ...again("s"), ...inchpass, "report", ...again("n")],
            lines: [...texts(circumferencepass), "s", ...texts(inchpass)],
        },
        {
            name: "three reports: the last two only",
            events: [...inchpass, "report", ...again("s"), ...circumferencepass, "report", ...again("s"), ...metricpass, "report"],
            lines: [...texts(circumferencepass), "s", ...texts(metricpass)],
        },
        {
            // An unreadable circumference rejects the pass; it made no report to bring back.
            name: "a rejected pass between two reports left out",
            events: [...inchpass, "report", ...again("s"), "pass", ["tyreknown", "s"], ["circumference", null], ...again("s"), ...metricpass, "report"],
            lines: [...texts(inchpass), "s", ...texts(metricpass)],
        },
        {
            name: "a pass begun after the last report left out",
            events: [...inchpass, "report", ...again("s"), ...circumferencepass.slice(0, 4)],
            lines: texts(inchpass),
        },
    ];
    for (const { name, events, lines } of cases) {
        it(name, () => assert.deepEqual(logof(events).lines, lines));
    }

    it("is as long after 100 passes as after two", () => {
        const log = new AnswerLog();
        const links = [];
        for (let pass = 0; pass < 100; ++pass) {
            feed(log, [...(pass % 2 === 0 ? metricpass : circumferencepass), "report", ...again("s")]);
            links.push(linkfragment(log.lines));
        }
        const two = `r=${[...texts(metricpass), "s", ...texts(circumferencepass)].join("~")}`;
        assert.equal(links[1], two);
        assert.equal(links[99], two);
    });
});

describe("the answer offered again", () => {
    it("is the text last taken for the same question, in whatever pass", () => {
        const log = logof([...inchpass, "report", ...again("s"), ...metricpass]);
        assert.equal(log.latest("width"), "+90");
        assert.equal(log.latest("pinion"), "14");
        assert.equal(log.latest("aspect"), "9e1");
        assert.equal(log.latest("again"), "s");
    });

    it("is none for a question not answered yet, or for the pause's key", () => {
        const log = logof(inchpass);
        assert.equal(log.latest("circumference"), null);
        assert.equal(log.latest(null), null);
    });

    it("skips an answer the program could not take, keeping the one before it", () => {
        const log = logof([...circumferencepass, "report", ...again("s"), "pass", ["tyreknown", "s"], ["circumference", null]]);
        assert.equal(log.latest("circumference"), "128");
        assert.equal(logof(["pass", ["circumference", null]]).latest("circumference"), null);
    });
});
