// The cross-engine suite and the links' checks and the grid of nearby primaries in headless Chromium: served over http, and opened from disk.
import { describe } from "node:test";
import { chromium } from "../harness/chromium.mjs";
import { gridchecks } from "./gridsuite.mjs";
import { linkchecks } from "./linksuite.mjs";
import { mendingchecks } from "./mending.mjs";
import { crossengine } from "./suite.mjs";

describe("Chromium", () => crossengine("Chromium", chromium, ["http", "disk"]));
describe("Chromium links", () => linkchecks("Chromium", chromium, ["http", "disk"]));
describe("Chromium failures", () => mendingchecks("Chromium", chromium));
describe("Chromium grid", () => gridchecks("Chromium", chromium, ["http", "disk"]));
