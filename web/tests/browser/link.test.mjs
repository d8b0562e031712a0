// The links' checks every engine runs, in Chromium: served over http, and opened from disk.
import { describe } from "node:test";
import { chromium } from "../engines/chromium.mjs";
import { linkchecks } from "../engines/linksuite.mjs";

describe("Chromium links", () => linkchecks("Chromium", chromium, ["http", "disk"]));
