// The terminal's text field as a phone's keyboard sees it: the keys each answer needs, and nothing changed behind the rider's back.
// An "S" for an "s" means no to the program, and a word the keyboard thinks
// it knows better is another answer: the keyboard must send exactly what was
// typed. xterm.js turns autocorrection, capitals and spelling off already;
// they are set here again, with suggestions, so that the rule stays ours.
export function answerfield(textarea) {
    textarea.setAttribute("autocapitalize", "off");
    textarea.setAttribute("autocorrect", "off");
    textarea.setAttribute("autocomplete", "off");
    textarea.setAttribute("spellcheck", "false");
    // Digits, point and sign for a number; the letter keyboard for a
    // one-character answer or the pause's key.
    return (kind) => textarea.setAttribute("inputmode", kind === "number" ? "decimal" : "text");
}
