// The cross-engine suite and the links' checks and the grid of nearby primaries in WebKit (WebKitGTK's MiniBrowser): served over http, and opened from disk.
import { describe } from "node:test";
import { webkit } from "../harness/webkit.mjs";
import { gridchecks } from "./gridsuite.mjs";
import { linkchecks } from "./linksuite.mjs";
import { mendingchecks } from "./mending.mjs";
import { crossengine } from "./suite.mjs";

describe("WebKit", () => crossengine("WebKit", webkit, ["http", "disk"]));
describe("WebKit links", () => linkchecks("WebKit", webkit, ["http", "disk"]));
describe("WebKit failures", () => mendingchecks("WebKit", webkit));
describe("WebKit grid", () => gridchecks("WebKit", webkit, ["http", "disk"]));
