// The page prints figures as the program's stream does (%g): ties to even on the exact value, the exponent form and its limits.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { printg } from "../report/printg.js";

describe("printg", () => {
    // [value, precision, text]: what C's printf("%.*g") prints, by the rules
    // of the general notation; the ties are exact binary fractions.
    const cases = [
        // Exact ties go to the even digit (toPrecision would round them up).
        [0.125, 2, "0.12"],
        [0.375, 2, "0.38"],
        [92.75, 3, "92.8"],
        [-2.25, 2, "-2.2"],
        [999.5, 3, "1e+03"],
        // Not ties: 92.65 is stored a little above, 2.675 a little below.
        [92.65, 3, "92.7"],
        [2.675, 3, "2.67"],
        // Trailing zeros and a bare point go.
        [3.7, 3, "3.7"],
        [100, 3, "100"],
        [127.674, 6, "127.674"],
        // The exponent form from 10^precision up and below 10^-4, two digits at least.
        [1000, 3, "1e+03"],
        [1234.5, 3, "1.23e+03"],
        [0.0001, 3, "0.0001"],
        [0.00001234, 3, "1.23e-05"],
        [1e300, 3, "1e+300"],
        [5e-324, 3, "4.94e-324"],
        // What the stream prints for what is no finite number.
        [0, 3, "0"],
        [Infinity, 3, "inf"],
        [-Infinity, 3, "-inf"],
        [NaN, 3, "nan"],
    ];
    for (const [value, precision, text] of cases) {
        it(`${value} to ${precision} digits is ${text}`, () => {
            assert.equal(printg(value, precision), text);
        });
    }
});
