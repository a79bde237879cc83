#!/usr/bin/env python3
"""Checks the seed texts of the local database (data/seed/n81.tsv and data/seed/sc.tsv).

Usage: tools/seed_check.py [SEED_DIR]     (default: data/seed of this repository)

Prints one line per fault and exits 1 when there is any, else prints a summary and exits 0.
The rules checked are the ones data/seed/README.md documents.
"""
import sys
from pathlib import Path

ELEMENTS = "金木水火土"
# Generating and controlling cycles of the five elements: GENERATES[a] is the element a generates.
GENERATES = {"木": "火", "火": "土", "土": "金", "金": "水", "水": "木"}
CONTROLS = {"木": "土", "土": "水", "水": "火", "火": "金", "金": "木"}

# Luck class of each numerology number as the program's scoring uses it; 45 and 47, which the
# scoring leaves unclassed, carry their traditional judgement in the texts.
LUCK_LISTS = {
    "大吉": [1, 3, 5, 11, 13, 15, 16, 18, 21, 23, 24, 25, 31, 32, 33, 35, 37, 39, 41, 45, 47, 48,
             52, 55, 57, 61, 63, 65, 67, 81],
    "半吉": [6, 17, 26, 27, 29, 30, 38, 49, 58, 71, 72, 75, 77],
    "吉": [7, 8],
    "凶": [4, 9, 10, 12, 14, 19, 20, 22, 28, 36, 40, 42, 43, 44, 46, 50, 51, 53, 54, 56, 59, 60,
           62, 64, 66, 68, 69, 70, 73, 74, 76, 78, 79, 80],
    "大凶": [2, 34],
}
LUCK_OF = {n: luck for luck, numbers in LUCK_LISTS.items() for n in numbers}

N81_HEADER = ["num", "title", "verdict", "foundation", "meaning"]
SC_HEADER = ["title", "lead", "verdict", "explanation"]
EMBED_DELIMITER = ")nwbtext"  # closes the raw string the build embeds the files in


def sancai_verdict(heaven: str, person: str, earth: str) -> str:
    """凶 when heaven or earth controls the person talent; 凶 also when the person controls a
    neighbour and the other neighbour does not generate the person; 平 when the person controls one
    neighbour and the other generates it; 吉 when no control touches the person."""
    if CONTROLS[heaven] == person or CONTROLS[earth] == person:
        return "凶"
    if CONTROLS[person] == heaven and CONTROLS[person] == earth:
        return "凶"
    if CONTROLS[person] == heaven:
        return "平" if GENERATES[earth] == person else "凶"
    if CONTROLS[person] == earth:
        return "平" if GENERATES[heaven] == person else "凶"
    return "吉"


def read_rows(path: Path, header: list[str], faults: list[str]) -> list[list[str]]:
    """Data rows of a seed file (header checked and dropped); file-level faults go to `faults`."""
    try:
        raw = path.read_bytes()
    except OSError as error:
        faults.append(f"{path}: cannot read ({error.strerror})")
        return []
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        faults.append(f"{path}: not UTF-8 at byte {error.start}")
        return []
    if text.startswith("\ufeff"):
        faults.append(f"{path}: starts with a byte-order mark")
        text = text[1:]
    if "\r" in text:
        faults.append(f"{path}: contains carriage returns (use LF line ends, <BR> inside fields)")
    if EMBED_DELIMITER in text:
        faults.append(f"{path}: contains '{EMBED_DELIMITER}', which would end the embedded text")
    lines = text.replace("\r", "").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or lines[0].split("\t") != header:
        faults.append(f"{path}: first line must be the header {' / '.join(header)}")
        return []
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        fields = line.split("\t")
        where = f"{path.name}:{number}"
        if len(fields) != len(header):
            faults.append(f"{where}: {len(fields)} fields, expected {len(header)}")
            continue
        for name, value in zip(header, fields):
            if not value.strip():
                faults.append(f"{where}: field '{name}' is empty")
            elif value != value.strip():
                faults.append(f"{where}: field '{name}' has leading or trailing blanks")
            try:
                value.encode("gbk")
            except UnicodeEncodeError as error:
                faults.append(f"{where}: field '{name}' has '{value[error.start]}', "
                              "which GBK cannot hold")
        rows.append(fields)
    return rows


def check_n81(path: Path, faults: list[str]) -> None:
    rows = read_rows(path, N81_HEADER, faults)
    seen: list[int] = []
    for num, title, verdict, foundation, meaning in rows:
        where = f"{path.name} num {num}"
        if not num.isascii() or not num.isdigit() or str(int(num)) != num or int(num) not in LUCK_OF:
            faults.append(f"{where}: num must be a number from 1 to 81 without leading zeros")
            continue
        number = int(num)
        if number in seen:
            faults.append(f"{where}: number appears more than once")
        seen.append(number)
        luck = verdict.split("，", 1)[0]
        if luck != LUCK_OF[number]:
            faults.append(f"{where}: verdict must start with {LUCK_OF[number]}, "
                          f"followed by nothing or by '，' and a few words")
        # The report drops "<BR>" from these three fields, so a break there would be lost.
        for name, value in (("verdict", verdict), ("foundation", foundation), ("meaning", meaning)):
            if "<br" in value.lower():
                faults.append(f"{where}: '{name}' holds a line break, which the report removes")
    report_set(path, "num", [str(n) for n in seen], [str(n) for n in range(1, 82)], faults)


def report_set(path: Path, key: str, found: list[str], expected: list[str], faults: list[str]) -> None:
    """Faults for missing keys and, when the set is complete, for rows out of order."""
    missing = [k for k in expected if k not in found]
    if missing:
        faults.append(f"{path.name}: no row for {key} {', '.join(missing)}")
    if len(found) != len(expected):
        faults.append(f"{path.name}: {len(found)} data rows with a valid {key}, expected {len(expected)}")
    elif not missing and found != expected:
        faults.append(f"{path.name}: rows are not in the expected order of {key}")


def check_sc(path: Path, faults: list[str]) -> dict[str, int]:
    rows = read_rows(path, SC_HEADER, faults)
    expected = [h + p + e for h in ELEMENTS for p in ELEMENTS for e in ELEMENTS]
    counts = {"吉": 0, "平": 0, "凶": 0}
    seen: list[str] = []
    for title, lead, verdict, explanation in rows:
        where = f"{path.name} {title}"
        if title not in expected:
            faults.append(f"{where}: title must be three of 金木水火土")
            continue
        if title in seen:
            faults.append(f"{where}: title appears more than once")
        seen.append(title)
        if lead != f"三才{title}，配置为":
            faults.append(f"{where}: lead must read 三才{title}，配置为")
        if not explanation.startswith("："):
            faults.append(f"{where}: explanation must start with '：' to follow the verdict")
        if verdict not in counts:
            faults.append(f"{where}: verdict '{verdict}' is not 吉, 平 or 凶")
            continue
        counts[verdict] += 1
        if verdict != sancai_verdict(*title):
            faults.append(f"{where}: verdict {verdict}, the rule gives {sancai_verdict(*title)}")
    report_set(path, "title", seen, expected, faults)
    return counts


def main() -> int:
    seed = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data" / "seed"
    faults: list[str] = []
    check_n81(seed / "n81.tsv", faults)
    counts = check_sc(seed / "sc.tsv", faults)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) in {seed}")
        return 1
    print(f"{seed}: n81.tsv 81 rows, sc.tsv 125 rows "
          f"(吉 {counts['吉']}, 平 {counts['平']}, 凶 {counts['凶']}); all good")
    return 0


if __name__ == "__main__":
    sys.exit(main())
