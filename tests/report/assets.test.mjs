// The site's style sheet and script as files: the script must parse, and
// every rule and declaration of the style sheet must be valid CSS, so a typo
// cannot pass silently (a browser drops what it does not understand).
// ASSETS names the folder holding report.css and report.js.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import * as csstree from "css-tree";

const assets = process.env.ASSETS;

test("report.js parses as a script", () => {
  execFileSync(process.execPath, ["--check", path.join(assets, "report.js")], { stdio: "pipe" });
});

// A var() is matched with the value its custom property has where it is
// first set (the light theme's), as the lexer matches no var() itself.
function cssProblems(text) {
  const problems = [];
  const ast = csstree.parse(text, {
    positions: true,
    onParseError: (error) => problems.push(`line ${error.line}: ${error.message}`),
  });
  const custom = new Map();
  csstree.walk(ast, {
    visit: "Declaration",
    enter(node) {
      if (node.property.startsWith("--") && !custom.has(node.property))
        custom.set(node.property, csstree.generate(node.value).trim());
    },
  });
  csstree.walk(ast, {
    visit: "Declaration",
    enter(node) {
      if (node.property.startsWith("--")) return;
      const value = csstree.generate(node.value).replace(/var\((--[\w-]+)\)/g,
        (whole, name) => custom.get(name) ?? whole);
      const { error } = csstree.lexer.matchProperty(node.property,
        csstree.parse(value, { context: "value" }));
      if (error) problems.push(`line ${node.loc.start.line}: ${node.property}: ${error.message}`);
    },
  });
  return problems;
}

test("report.css holds only valid rules and declarations", () => {
  assert.deepEqual(cssProblems(fs.readFileSync(path.join(assets, "report.css"), "utf8")), []);
});

test("the style sheet check sees a missing colon, an unknown property, a bad value and an unset variable", () => {
  for (const broken of ["a { color red; }", "a { colr: red; }", "a { width: wide; }", "a { color: var(--none); }"])
    assert.notDeepEqual(cssProblems(broken), [], broken);
});
