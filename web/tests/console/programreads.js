// A run's input driven as the program reads it and the rider sends it, for the tests of the program's input and of a link typed in.
import { LineDiscipline } from "../../console/linediscipline.js";
import { programinput } from "../../console/programinput.js";

export const text = (bytes) => new TextDecoder().decode(bytes);

// What a read hands over once the rider has sent its bytes. The discipline
// answers within the same turn of the event loop, so a read still waiting
// after it would wait for ever: that fails here, naming `what` was not
// handed over, rather than leaving the test pending until node cancels it.
export async function answered(reading, what) {
    const pending = Symbol("pending");
    const result = await Promise.race([reading, new Promise((resolve) => setImmediate(() => resolve(pending)))]);
    if (result === pending) {
        throw new Error(`${what} never reached the program: its read still waits`);
    }
    return result;
}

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
    return text(await answered(reading, typed === "" ? "a line sent ahead" : `the line ${JSON.stringify(typed)}`));
}

// The start-up pause: what was typed before it is taken, then one key.
export async function pause(screen, key) {
    screen.input.setkeymode(true);
    const before = text(screen.input.takewaiting());
    const reading = screen.input.read();
    screen.line.sendkey(key);
    const taken = text(await answered(reading, `the key ${JSON.stringify(key)} pressed at the pause (key mode)`));
    screen.input.setkeymode(false);
    return { before, taken };
}
