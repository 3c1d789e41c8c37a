// axe-core on one page of every kind the report has, wide and narrow, light
// and dark: no serious or critical accessibility fault. SITE names the
// report's folder.
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import { createRequire } from "node:module";
import { open, pageKinds, useBrowser } from "./browser.mjs";

useBrowser();

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
                                  "utf8");

test("every kind of page is free of serious and critical accessibility faults, wide and narrow, light and dark", async () => {
  const found = [];
  for (const [kind, relative] of Object.entries(await pageKinds()))
    for (const width of [1280, 400]) {
      // Loaded and given axe once per width; the scheme changes in place, as
      // it does when a reader's system turns dark.
      const { page, problems } = await open(relative, { width });
      await page.addScriptTag({ content: axeSource });
      for (const scheme of ["light", "dark"]) {
        await page.emulateMedia({ colorScheme: scheme });
        const violations = await page.evaluate(async () =>
          // No preload: it would fetch the style sheets, which file:// refuses.
          (await window.axe.run(document, { resultTypes: ["violations"], preload: false })).violations
            .filter((v) => v.impact === "serious" || v.impact === "critical")
            .map((v) => `${v.id} (${v.nodes.length}): ${v.nodes[0].target.join(" ")}`));
        found.push(...violations.map((v) => `${kind} ${width} ${scheme}: ${v}`));
      }
      await page.close();
      found.push(...problems);
    }
  assert.deepEqual(found, []);
});
