// A setup's answers in the page's address: the fragment "r=" and the answer lines, written and read back.
//
//   #r=n~1~3.00~10~14~50~4          one pass: an inch tyre, 14/50, four speeds
//   #r=s~128~14~50~i~s~n~1~3.00~10~14~50~3
//                                    two passes, the earlier first
//
// "~" ends a line. The page writes one answer a line; in a link read, "_"
// stands for a blank between two answers on one line, as older links have
// it. An answer holds letters, digits, ".", "+" and "-": all that a number or
// a one-letter choice needs, and nothing a URL escapes or a chat message's
// link finder stops at, so the link reads as typed.

export const linkprefix = "r=";
export const linklimit = 1024; // characters after the "#"

const answer = "[0-9A-Za-z.+-]+";
const answerform = new RegExp(`^${answer}$`);
const fragmentform = new RegExp(`^${linkprefix}${answer}(?:[_~]${answer})*$`);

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
