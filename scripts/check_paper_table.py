#!/usr/bin/env python3
"""Developer tool: compares the driver's paper rows (printer/PaperTableRows.inc)
with the description they were transcribed from.

    python3 scripts/check_paper_table.py DESCRIPTION.md [ROWS.inc]

DESCRIPTION.md is the design text that holds the paper-code list, the named
paper-size table and the paper-name codes; it is read only from the path given.
ROWS.inc defaults to printer/PaperTableRows.inc beside this script's folder.
Prints every difference and exits 1 when there is one, 0 when all rows agree.
Not run by CI: the description is not part of the repository.
"""

import os
import re
import sys

NUMBER = r"-?\d+(?:\.\d+)?"


def fail_usage():
    print(__doc__.strip(), file=sys.stderr)
    sys.exit(2)


def read_description(path):
    with open(path, encoding="utf-8") as f:
        return f.read().split("\n")


def description_codes(lines):
    """The (code, width, height) list of the paper-code paragraph."""
    for i, line in enumerate(lines):
        if line.startswith("Paper-code table:"):
            text = line.split(" are:", 1)[-1] + " " + lines[i + 1]
            rows = [(int(c), float(w), float(h)) for c, w, h in re.findall(r"(\d+) (\d+) x (\d+)[;.]", text)]
            return rows
    raise SystemExit("no paper-code paragraph found")


def pair(text):
    text = text.strip()
    if text in ("none", ""):
        return (0.0, 0.0)
    w, h = re.fullmatch(r"(%s) x (%s)" % (NUMBER, NUMBER), text).groups()
    return (float(w), float(h))


def names(text):
    out = []
    for m in re.finditer(r'"([^"]*)"|\bempty\b', text):
        out.append(m.group(1) if m.group(1) is not None else "")
    return out


def description_named_rows(lines):
    """Expanded rows: (first, second, size1, size2 in points, size3, size4)."""
    start = None
    for i, line in enumerate(lines):
        if line.startswith("| Rows | First name |"):
            start = i + 2
            break
    if start is None:
        raise SystemExit("no named paper-size table found")
    rows = []
    for line in lines[start:]:
        if not line.startswith("|"):
            break
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        span, first, seconds, size1, size2, extra = cells
        lo, _, hi = span.partition("-")
        lo = int(lo)
        hi = int(hi) if hi else lo
        first_names = names(first)
        first_name = first_names[0] if first_names else ""
        second_names = names(seconds)
        if len(second_names) != hi - lo + 1:
            raise SystemExit("rows %s: %d second names for %d rows" % (span, len(second_names), hi - lo + 1))
        size3 = size4 = ("0", "0")
        m3 = re.match(r"3: (\d+) x (\d+) points \((%s) x (%s)\)" % (NUMBER, NUMBER), extra)
        m4 = re.match(r"4: (%s) x (%s)$" % (NUMBER, NUMBER), extra)
        if m3:
            pw, ph, tw, th = m3.groups()
            for points, tenths in ((pw, tw), (ph, th)):
                if abs(float(points) * 254 / 72 - float(tenths)) > 0.001:
                    raise SystemExit("rows %s: %s points is not %s tenths" % (span, points, tenths))
            size3 = ("PT(%s)" % pw, "PT(%s)" % ph)
        elif m4:
            size4 = m4.groups()
        elif not extra.startswith("-"):
            raise SystemExit("rows %s: unread extra sizes %r" % (span, extra))
        for row, second in zip(range(lo, hi + 1), second_names):
            if row != len(rows):
                raise SystemExit("row %d out of order" % row)
            rows.append((first_name, second, pair(size1), pair(size2),
                         tuple(value(v) for v in size3), tuple(value(v) for v in size4)))
    return rows


def description_name_codes(lines):
    for i, line in enumerate(lines):
        if line.startswith("`PaperNameToCode`:"):
            codes = []
            for row in lines[i + 1:]:
                if row.startswith("| Name |") or row.startswith("|---"):
                    continue
                if not row.startswith("|"):
                    if codes:
                        break
                    continue
                cells = [c.strip() for c in row.strip().strip("|").split("|")]
                for name, code in zip(cells[0::2], cells[1::2]):
                    if name:
                        codes.append((names(name)[0], int(code)))
            return codes
    raise SystemExit("no paper-name code table found")


def value(text):
    """A number of the rows file: plain, or PT(points) kept symbolic."""
    text = text.strip()
    if text.startswith("PT("):
        return text.replace(" ", "")
    return float(text)


def read_rows_file(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    codes = [(int(c), float(w), float(h))
             for c, w, h in re.findall(r"^PAPER_CODE_ROW\((\d+), (%s), (%s)\)" % (NUMBER, NUMBER), text, re.M)]
    named = []
    for m in re.finditer(r'^PAPER_NAME_ROW\(u"([^"]*)", u"([^"]*)", ([^)]*(?:\)[^)]*)*?)\)$', text, re.M):
        first, second, rest = m.groups()
        values = [value(v) for v in re.findall(r"PT\(\d+\)|%s" % NUMBER, rest)]
        if len(values) != 8:
            raise SystemExit("unreadable row: %s" % m.group(0))
        named.append((first, second, tuple(values[0:2]), tuple(values[2:4]), tuple(values[4:6]),
                      tuple(values[6:8])))
    name_codes = [(n, int(c)) for n, c in re.findall(r'^PAPER_NAME_CODE\(u"([^"]*)", (\d+)\)', text, re.M)]
    return codes, named, name_codes


def compare(kind, expected, actual, problems):
    if len(expected) != len(actual):
        problems.append("%s: %d rows described, %d in the rows file" % (kind, len(expected), len(actual)))
    for i, (e, a) in enumerate(zip(expected, actual)):
        if e != a:
            problems.append("%s row %d: described %r, rows file %r" % (kind, i, e, a))


def main(argv):
    if len(argv) not in (2, 3):
        fail_usage()
    description = argv[1]
    rows_file = argv[2] if len(argv) == 3 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "printer", "PaperTableRows.inc")
    lines = read_description(description)
    codes, named, name_codes = read_rows_file(rows_file)

    problems = []
    described_codes = description_codes(lines)
    if [c for c, _, _ in described_codes] != list(range(1, 119)):
        problems.append("paper codes: the description does not list 1 to 118 in order")
    compare("paper code", described_codes, codes, problems)
    compare("named size", description_named_rows(lines), named, problems)
    # Looked up by exact name, so only the set of pairs matters.
    compare("name code", sorted(description_name_codes(lines)), sorted(name_codes), problems)

    for p in problems:
        print(p)
    print("paper codes %d, named rows %d, name codes %d: %s" %
          (len(codes), len(named), len(name_codes), "MISMATCH" if problems else "all agree"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
