"""docs/setup-format.md against the generator's tables: it is what the generator writes, it holds
every help text's keyword with its text (or the document's own meaning), units and range, every
note of format_notes.py names a keyword of the document, and a help text changed without it makes
the generator's check fail. Runs with plain python3."""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, "..", "generator")
sys.path.insert(0, GENERATOR)
import docs  # noqa: E402
import format_notes  # noqa: E402
import generate  # noqa: E402
import setup_format  # noqa: E402

DOCUMENT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "..", "..", "docs", "setup-format.md"))
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


committed = open(DOCUMENT).read()
check(setup_format.text(generate.help_parts) == committed, "docs/setup-format.md is stale: run generator/generate.py")

# Every keyword of a help text is a row holding the text, its units and its range.
rows = {}
for line in committed.splitlines():
    m = re.match(r"\| `([^`]+)` \| (.*)", line)
    if m:
        rows.setdefault(m.group(1), []).append(m.group(2))
# The source's settings that the panel shows in its groups (the others are derived ones).
shown = {m for _label, _parent, members, _options in generate.panel.GROUPS for m in members}
tables_of = [("NYRASourceBase", {p: v for p, v in docs.SOURCE.items() if p in shown})] + list(docs.RECORDS.items())
# A record list's help is its tab's: the row of its count keeps the count's own text.
lists = {l[1] for l in generate.tables.LISTS}
counted = {v[0] for p, v in docs.SOURCE.items() if p not in lists and isinstance(v[0], str)}
for proxy, table in tables_of:
    for prop, (keyword, text) in table.items():
        h = generate.help_parts(proxy, prop)
        for k in h["keywords"]:
            if proxy == "NYRASourceBase" and prop in lists and k in counted:
                continue
            found = rows.get(k, [])
            own = format_notes.MEANINGS.get(k, text)
            check(any(own.replace("|", "\\|") in row for row in found), "%s.%s: %s lacks its text" % (proxy, prop, k))
            for unit in h["units"]:
                check(any(unit in row for row in found), "%s.%s: %s lacks its unit %s" % (proxy, prop, k, unit))
            if h["range"] and not docs.CHOICES.get(k) and k not in format_notes.MEANINGS:
                bound = generate.range_number(h["range"][1])
                check(any(bound in row for row in found), "%s.%s: %s lacks its range" % (proxy, prop, k))
for group in list(docs.READER_ONLY.values()) + list(format_notes.READER_ONLY.values()):
    for keyword, text in group:
        check(any(text in row for row in rows.get(keyword, [])), "reader-only %s is not listed" % keyword)

# Every keyword the notes speak of is a row of the document, and says what the notes say.
for table, column in [(format_notes.REQUIRED, "Default"), (format_notes.DEFAULT_TEXT, "Default"),
                      (format_notes.MEANINGS, "Meaning"), (format_notes.UNITS, "Unit")]:
    for keyword, text in table.items():
        check(any(text.replace("|", "\\|") in row for row in rows.get(keyword, [])),
              "%s of %s is not in the document" % (column, keyword))
for keyword in format_notes.READER_LIMITS:
    check(any("the reader takes" in row for row in rows.get(keyword, [])), "reader limit of %s is not in the document" % keyword)
for word, _meaning, _listed in format_notes.PATCH_TYPES:
    check("\n| `%s` | " % word in committed, "patch type %s is not listed" % word)

# A help text changed without the document: the generator's check fails and names the document.
saved = docs.SOURCE["FluidName"]
docs.SOURCE["FluidName"] = (saved[0], saved[1] + " Changed.")
check(setup_format.text(generate.help_parts) != committed, "a changed help text changes the document")
argv = sys.argv
sys.argv = ["generate.py", "--check"]
generate.written.clear()
check(generate.main() == 1, "the generator's check fails on a help text changed without the document")
check(any(p.endswith(os.path.join("docs", "setup-format.md")) for p in generate.written), "the document is checked")
docs.SOURCE["FluidName"] = saved
generate.written.clear()
check(generate.main() == 0, "the generator's check passes on the committed files")
sys.argv = argv

for f in failures:
    print("FAIL:", f)
print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
