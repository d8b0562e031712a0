// The cross-engine suite in Firefox ESR: served over http, and opened from disk.
import { describe } from "node:test";
import { firefox } from "./firefox.mjs";
import { crossengine } from "./suite.mjs";

describe("Firefox", () => crossengine("Firefox", firefox, ["http", "disk"]));
