// A setup's answers in the page's address: the fragment "r=" and the answer lines, and the grid's view and choices after "&p=", written and read back.
//
//   #r=n~1~3.00~10~14~50~4          one pass: an inch tyre, 14/50, four speeds
//   #r=s~128~14~50~i~s~n~1~3.00~10~14~50~3
//                                    two passes, the earlier first
//   #r=n~1~3.00~10~14~50~4&p=4~7500~90
//                                    the grid of nearby primaries shown, the
//                                    fourth column at 7500 rpm, a target of 90 km/h
//
// "~" ends a line. The page writes one answer a line; in a link read, "_"
// stands for a blank between two answers on one line, as older links have
// it. An answer holds letters, digits, ".", "+" and "-": all that a number or
// a one-letter choice needs, and nothing a URL escapes or a chat message's
// link finder stops at, so the link reads as typed.

export const linkprefix = "r=";
export const viewprefix = "p=";
export const linklimit = 1024; // characters after the "#"

const answer = "[0-9A-Za-z.+-]+";
const answerform = new RegExp(`^${answer}$`);
const answersform = new RegExp(`^${linkprefix}${answer}(?:[_~]${answer})*$`);
// The grid's gear (its column, from 1; 0 for the top gear), engine speed and target, if any.
const viewform = new RegExp(`^${viewprefix}([0-9])~([1-9][0-9]{0,5})(?:~([0-9]{1,4}(?:\\.[0-9]{1,3})?))?$`);

// The fragment (without "#") for these answers, each one the program took
// and a line of its own, or null when one of them is not an answer a link
// carries, or the link would be too long.
export function linkfragment(answers) {
    if (answers.length === 0 || !answers.every((text) => typeof text === "string" && answerform.test(text))) {
        return null;
    }
    const fragment = linkprefix + answers.join("~");
    return fragment.length <= linklimit ? fragment : null;
}

// The grid's part of the fragment: `view` { gear (its column, from 0, or
// null for the top gear), rpm, target (a text, maybe empty) }; null for a
// view a link cannot hold.
export function viewfragment({ gear, rpm, target = "" }) {
    const part = `${viewprefix}${gear === null ? 0 : gear + 1}~${rpm}${target === "" ? "" : `~${target}`}`;
    return viewform.test(part) ? part : null;
}

// A fragment of the parts there are: the answers', the grid's, either or both.
export function joinfragment(answers, view) {
    const fragment = [answers, view].filter((part) => part !== null && part !== "").join("&");
    return fragment.length <= linklimit ? fragment : null;
}

// A fragment cut into its answers' part and the grid's, as written; null
// where it is not of this format.
export function fragmentparts(hash) {
    const fragment = hash.startsWith("#") ? hash.slice(1) : hash;
    if (fragment.length > linklimit) {
        return null;
    }
    const amp = fragment.indexOf("&");
    const starts = fragment.startsWith(viewprefix);
    const answers = starts ? "" : amp < 0 ? fragment : fragment.slice(0, amp);
    const view = starts ? fragment : amp < 0 ? "" : fragment.slice(amp + 1);
    if ((!starts && !answersform.test(answers)) || ((starts || amp >= 0) && !viewform.test(view))) {
        return null;
    }
    return { answers, view };
}

// What a fragment (location.hash, with or without its "#") asks for: no
// answers when there is none; the answer lines, each as a rider would type
// it, and the grid's view where it has one; or `invalid` for anything else.
// Nothing is decoded: a character the browser escaped (a "%") is not of
// this format.
export function linkanswers(hash) {
    if (hash === "" || hash === "#") {
        return { answers: [] };
    }
    const parts = fragmentparts(hash);
    if (parts === null) {
        return { answers: [], invalid: true };
    }
    const answers = parts.answers === "" ? [] : parts.answers.slice(linkprefix.length).split("~").map((line) => line.replaceAll("_", " "));
    if (parts.view === "") {
        return { answers };
    }
    const [, gear, rpm, target = ""] = viewform.exec(parts.view);
    return { answers, view: { gear: gear === "0" ? null : Number(gear) - 1, rpm, target } };
}
