// The cross-engine suite and the links' checks and the grid of nearby primaries in Firefox ESR: served over http, and opened from disk.
import { describe } from "node:test";
import { firefox } from "../harness/firefox.mjs";
import { gridchecks } from "./gridsuite.mjs";
import { linkchecks } from "./linksuite.mjs";
import { mendingchecks } from "./mending.mjs";
import { crossengine } from "./suite.mjs";

describe("Firefox", () => crossengine("Firefox", firefox, ["http", "disk"]));
describe("Firefox links", () => linkchecks("Firefox", firefox, ["http", "disk"]));
describe("Firefox failures", () => mendingchecks("Firefox", firefox));
describe("Firefox grid", () => gridchecks("Firefox", firefox, ["http", "disk"]));
