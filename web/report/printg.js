// A number as the program's stream prints it in its general notation with a given precision (C's %g).
// The double's exact decimal expansion, rounded once to `precision`
// significant digits with ties to even, as the C library does: the speeds of
// round figures often fall on a tie, where JavaScript's toPrecision rounds up.
export function printg(value, precision) {
    if (Number.isNaN(value)) {
        return "nan";
    }
    if (value === 0) {
        return Object.is(value, -0) ? "-0" : "0";
    }
    const sign = value < 0 ? "-" : "";
    if (!Number.isFinite(value)) {
        return sign + "inf";
    }
    const bits = new DataView(new ArrayBuffer(8));
    bits.setFloat64(0, Math.abs(value));
    const high = bits.getUint32(0);
    const field = high >>> 20;
    let mantissa = (BigInt(high & 0xfffff) << 32n) | BigInt(bits.getUint32(4));
    if (field !== 0) {
        mantissa |= 1n << 52n;
    }
    const power = (field === 0 ? 1 : field) - 1075; // value = mantissa × 2^power
    const exact = power >= 0 ? (mantissa << BigInt(power)).toString() : (mantissa * 5n ** BigInt(-power)).toString();
    let exponent = exact.length - 1 + Math.min(power, 0); // of the first digit
    let digits = exact.slice(0, precision).padEnd(precision, "0");
    const rest = exact.slice(precision);
    const half = rest !== "" && (rest[0] > "5" || (rest[0] === "5" && (/[1-9]/.test(rest.slice(1)) || digits.at(-1) % 2 === 1)));
    if (half) {
        digits = (BigInt(digits) + 1n).toString();
        if (digits.length > precision) {
            digits = digits.slice(0, precision);
            ++exponent;
        }
    }
    const trim = (text) => text.replace(/\.?0+$/, "");
    if (exponent < -4 || exponent >= precision) {
        const mantissatext = digits.length > 1 ? trim(digits[0] + "." + digits.slice(1)) : digits;
        const e = String(Math.abs(exponent)).padStart(2, "0");
        return `${sign}${mantissatext}e${exponent < 0 ? "-" : "+"}${e}`;
    }
    if (exponent < 0) {
        return sign + trim("0." + "0".repeat(-exponent - 1) + digits);
    }
    const whole = digits.slice(0, exponent + 1);
    const fraction = digits.slice(exponent + 1);
    return sign + (fraction === "" ? whole : trim(whole + "." + fraction));
}
