// The cross-engine suite and the links' checks in WebKit (WebKitGTK's MiniBrowser): served over http, and opened from disk.
import { describe } from "node:test";
import { webkit } from "../harness/webkit.mjs";
import { linkchecks } from "./linksuite.mjs";
import { mendingchecks } from "./mending.mjs";
import { crossengine } from "./suite.mjs";

describe("WebKit", () => crossengine("WebKit", webkit, ["http", "disk"]));
describe("WebKit links", () => linkchecks("WebKit", webkit, ["http", "disk"]));
describe("WebKit failures", () => mendingchecks("WebKit", webkit));
