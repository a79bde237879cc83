#!/usr/bin/env python3
"""Writes data/finder/common_chars.txt: the first level (3,500 characters) of the 2013 Table of
General Standard Chinese Characters, one character a line in the table's order.

Source: Unihan's kTGH field ("2013:<index>", indices 1-3500 are the first level), from the
Debian package unicode-data (/usr/share/unicode/Unihan_OtherMappings.txt.bz2). Standard library
only; run once when the source changes, the output is committed.
"""
import bz2
import pathlib
import sys

SOURCE = pathlib.Path("/usr/share/unicode/Unihan_OtherMappings.txt.bz2")
FIRST_LEVEL = 3500
OUTPUT = pathlib.Path(__file__).resolve().parents[2] / "data" / "finder" / "common_chars.txt"


def main() -> int:
    if not SOURCE.exists():
        print(f"missing {SOURCE}: install the Debian package unicode-data", file=sys.stderr)
        return 1
    by_index = {}
    with bz2.open(SOURCE, "rt", encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("#") or "\tkTGH\t" not in line:
                continue
            code, _, value = line.rstrip("\n").split("\t")
            for entry in value.split():
                year, index = entry.split(":")
                if year == "2013" and int(index) <= FIRST_LEVEL:
                    by_index[int(index)] = chr(int(code[2:], 16))
    if sorted(by_index) != list(range(1, FIRST_LEVEL + 1)):
        print(f"expected indices 1..{FIRST_LEVEL}, found {len(by_index)}", file=sys.stderr)
        return 1
    text = "".join(by_index[i] + "\n" for i in range(1, FIRST_LEVEL + 1))
    OUTPUT.write_text(text, encoding="utf-8")
    print(f"wrote {FIRST_LEVEL} characters to {OUTPUT}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
