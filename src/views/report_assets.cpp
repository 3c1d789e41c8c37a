#include "views/report_assets.h"

const std::string_view report_stylesheet = R"(body {
  margin: 0;
  font-family: "Liberation Sans", Arial, Helvetica, sans-serif;
  font-size: 14px;
  color: #1b2229;
  background: #eef1ec;
}
header {
  background: #1d2630;
  color: #9cff57;
  padding: 8px 16px;
}
header a { color: #ffffff; margin-right: 16px; }
main { padding: 8px 16px 32px; }
h1 { font-size: 22px; margin: 12px 0; }
h2 { font-size: 17px; margin: 20px 0 8px; }
a { color: #1a5fa8; }
table {
  border-collapse: collapse;
  background: #ffffff;
  margin-bottom: 8px;
}
th, td {
  border: 1px solid #c6ccd1;
  padding: 3px 8px;
  text-align: left;
  white-space: nowrap;
}
th { background: #d9e4d0; }
.n { text-align: right; }
table.sortable th { cursor: pointer; user-select: none; }
table.sortable th[aria-sort="descending"]::after { content: " \25BC"; }
table.sortable th[aria-sort="ascending"]::after { content: " \25B2"; }
tbody tr:nth-child(even) { background: #f4f6f8; }
.filter { margin: 4px 8px 8px 0; padding: 4px 6px; width: 18em; }
.count { color: #56606a; }
.wide { overflow-x: auto; }
.grid { display: flex; flex-wrap: wrap; gap: 8px 28px; align-items: flex-start; }
.graph { max-width: 100%; height: auto; margin: 4px 8px 8px 0; }
ul.links { columns: 4 14em; padding-left: 20px; margin: 0; }
)";

const std::string_view report_script =
    R"(// Sorts the report's tables by a header click, the largest (or Z) first as
// in the window, the other way round at a second click, and hides the rows
// that do not hold the text typed into a table's filter box.
"use strict";
(function () {
  function fold(text) {
    return text.replace(/[a-z]/g, function (letter) { return letter.toUpperCase(); });
  }
  function sortKey(cell, numeric) {
    if (!numeric) return fold(cell.textContent);
    var value = parseFloat(cell.textContent.replace(",", "."));
    return isNaN(value) ? 0 : value;
  }
  function sortBy(table, header, column) {
    var headers = table.tHead.rows[0].cells;
    var descending = header.getAttribute("aria-sort") !== "descending";
    for (var i = 0; i < headers.length; i++) headers[i].removeAttribute("aria-sort");
    header.setAttribute("aria-sort", descending ? "descending" : "ascending");
    var numeric = header.classList.contains("n");
    var body = table.tBodies[0];
    var rows = Array.prototype.map.call(body.rows, function (row) {
      return { row: row, key: sortKey(row.cells[column], numeric) };
    });
    rows.sort(function (a, b) {
      var order = a.key < b.key ? -1 : a.key > b.key ? 1 : 0;
      return descending ? -order : order;
    });
    var sorted = document.createDocumentFragment();
    rows.forEach(function (entry) { sorted.appendChild(entry.row); });
    body.appendChild(sorted);
  }
  document.querySelectorAll("table.sortable").forEach(function (table) {
    var headers = table.tHead.rows[0].cells;
    Array.prototype.forEach.call(headers, function (header, column) {
      header.tabIndex = 0;
      header.addEventListener("click", function () { sortBy(table, header, column); });
      header.addEventListener("keydown", function (event) {
        if (event.key === "Enter") sortBy(table, header, column);
      });
    });
  });
  document.querySelectorAll("input.filter").forEach(function (box) {
    var table = document.getElementById(box.getAttribute("data-table"));
    var count = document.getElementById(box.getAttribute("data-count"));
    var rows = table.tBodies[0].rows;
    box.addEventListener("input", function () {
      var wanted = box.value.trim().toLowerCase();
      var shown = 0;
      for (var i = 0; i < rows.length; i++) {
        var texts = Array.prototype.map.call(rows[i].cells, function (cell) {
          return cell.textContent;
        });
        var show = texts.join("\t").toLowerCase().indexOf(wanted) >= 0;
        rows[i].hidden = !show;
        if (show) shown++;
      }
      count.textContent = shown + " of " + rows.length + " rows";
    });
  });
})();
)";
