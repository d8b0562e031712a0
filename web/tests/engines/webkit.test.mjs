// The cross-engine suite in WebKit (WebKitGTK's MiniBrowser): served over http, and opened from disk.
import { describe } from "node:test";
import { webkit } from "./webkit.mjs";
import { crossengine } from "./suite.mjs";

describe("WebKit", () => crossengine("WebKit", webkit, ["http", "disk"]));
