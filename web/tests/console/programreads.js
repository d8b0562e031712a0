// A run's input driven as the program reads it and the rider sends it, for the tests of the program's input and of a link typed in.
import { LineDiscipline } from "../../console/linediscipline.js";
import { programinput } from "../../console/programinput.js";

export const text = (bytes) => new TextDecoder().decode(bytes);

// A run's input over a real line discipline, and each time a read starts
// and stops waiting for the rider (true, false). `typing`,
// given the discipline, makes what types a link's answers in (linktyping.js),
// which then takes the rider's lines; without it they go to the discipline.
export function runinput(typing = () => null) {
    const screen = { waits: [] };
    screen.line = new LineDiscipline();
    const link = typing(screen.line);
    screen.input = programinput(screen.line, () => link?.typenext(), (on) => screen.waits.push(on));
    screen.rider = link ?? screen.line;
    return screen;
}

// Lines the rider sends from the field, each ended by "\r" in `typed`.
export function send(screen, typed) {
    const lines = typed.split("\r");
    if (lines.pop() !== "") {
        throw new Error("a line the rider has not sent");
    }
    lines.forEach((line) => screen.rider.sendline(line));
}

// A read as the program makes it when its own buffer is empty; `typed` is
// what the rider types meanwhile.
export async function question(screen, typed = "") {
    const reading = screen.input.read();
    if (typed !== "") {
        send(screen, typed);
    }
    return text(await reading);
}

// The start-up pause: what was typed before it is taken, then one key.
export async function pause(screen, key) {
    screen.input.setkeymode(true);
    const before = text(screen.input.takewaiting());
    const reading = screen.input.read();
    screen.line.sendkey(key);
    const taken = text(await reading);
    screen.input.setkeymode(false);
    return { before, taken };
}
