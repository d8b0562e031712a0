// A setup's answers in the page's address: the fragment "r=" and the answer lines, written and read back.
//
//   #r=n~1~3.00~10~14~50~4          one pass: an inch tyre, 14/50, four speeds
//   #r=s_128~14~50~i~s~n~1~3.00~10~14~50~3
//                                    a line of two answers ("s 128"), then a second pass
//
// "~" ends a line and "_" stands for the blanks between two answers on one
// line. An answer holds letters, digits, ".", "+" and "-": all that a number or
// a one-letter choice needs, and nothing a URL escapes or a chat message's
// link finder stops at, so the link reads as typed.

export const linkprefix = "r=";
export const linklimit = 1024; // characters after the "#"

const answer = "[0-9A-Za-z.+-]+";
const lineform = new RegExp(`^${answer}(?: ${answer})*$`);
const fragmentform = new RegExp(`^${linkprefix}${answer}(?:[_~]${answer})*$`);

// The program takes blanks of any kind and number as one separator between
// answers, and ignores them at the ends of a line: a line is kept as its
// answers, one space apart. A line of blanks alone gives the program nothing.
export function answerline(text) {
    return text.split(/[ \t\n\r\v\f]+/).filter((word) => word !== "").join(" ");
}

// The fragment (without "#") for these answer lines, or null when one of them
// holds a character a link does not carry, or the link would be too long.
// Blank lines are left out.
export function linkfragment(lines) {
    const kept = lines.map(answerline).filter((line) => line !== "");
    if (kept.length === 0) {
        return null;
    }
    if (!kept.every((line) => lineform.test(line))) {
        return null;
    }
    const fragment = linkprefix + kept.map((line) => line.replaceAll(" ", "_")).join("~");
    return fragment.length <= linklimit ? fragment : null;
}

// What a fragment (location.hash, with or without its "#") asks for: no
// answers when there is none; the answer lines, each as a rider would type
// it; or `invalid` for anything else. Nothing is decoded: a character the
// browser escaped (a "%") is not of this format.
export function linkanswers(hash) {
    const fragment = hash.startsWith("#") ? hash.slice(1) : hash;
    if (fragment === "") {
        return { answers: [] };
    }
    if (fragment.length > linklimit || !fragmentform.test(fragment)) {
        return { answers: [], invalid: true };
    }
    return { answers: fragment.slice(linkprefix.length).split("~").map((line) => line.replaceAll("_", " ")) };
}
