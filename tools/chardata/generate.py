#!/usr/bin/env python3
"""Build knowledge/generated/char_records.inc, the program's built-in character table.

Sources (install them with `apt-get install unicode-data opencc`):
  * Unihan from the unicode-data package (/usr/share/unicode/Unihan_*.txt.bz2):
    kMandarin, kTotalStrokes, kRSKangXi, kRSUnicode, kTraditionalVariant,
    kSimplifiedVariant.
  * OpenCC's simplified-to-traditional character dictionary (STCharacters), read
    through `opencc_dict`, or one form per character through `opencc -c s2t.json`.
  * tools/chardata/overrides.tsv: hand-curated rows, each with its reason.

Rules (each value's comment in the output says which rule gave it):
  * pinyin: the first kMandarin reading, lower case, tone marks removed; "ü" is
    written "v" (lü -> lv), as pinyin input methods type it.  The tone (1-4, 0
    for the neutral tone) is kept beside it.
  * simplified: the first kTotalStrokes value of the character itself (the
    mainland count).
  * kangxi: the name-study count of the traditional form (see FORM CHOICE and
    WRITTEN STROKES below).  The form counts the full stroke count of its Kangxi
    radical (氵 counts as 水 4, 阝 on the left as 阜 8 ...) plus its residual
    strokes: the Kangxi dictionary's radical.residual (kRSKangXi) where Unihan
    has it, else the first kRSUnicode pair, raised to the strokes actually
    written where the dictionary files the form one stroke short.  The numerals
    一 to 十 count their value, 百 6, 千 3, 万 15.
  * element: the meaning list in the override file first (a curated entry
    beats a generic rule); else a radical that carries an element, the
    character's own or, where simplification dropped it, its traditional
    form's (兰 under 八, 蘭 under 艸); else the initial of the reading (the five
    tones of the old phonology, see INITIAL_ELEMENT).

FORM CHOICE.  A simplified character can stand for several traditional
characters (周 for 周 and 週, 台 for 台 臺 檯 颱).  Name study counts the form the
character has in names and in its common meaning, never a form that belongs
to another word:
  * a character that is a standard traditional character in its own right
    (it stands in its own list of traditional forms: 周 干 台 郁 修 吁 ...) is
    its own form;
  * otherwise the first form of OpenCC's list, which puts the common form first
    (宝 寶, 发 發, 复 復, 钟 鍾), or, without an OpenCC entry, the first
    kTraditionalVariant;
  * `form` rows in overrides.tsv decide the rest, each with its reason.

WRITTEN STROKES.  Kangxi files about fifty characters under a residual one
stroke below what the character's own form shows (政 攴+4 though 正 has five
strokes, 泰 水+5, 露 雨+12).  Name study counts what is written, so the
residual is compared with the written one: the form's total strokes (both
Unihan counts) less the strokes its radical takes as written (full or
abbreviated, 氵 3, 艹 3 or 4 ...).  When the written residual is exactly one
more than the dictionary's, the written one counts.  Where the dictionary's
shape has more strokes than the modern one (成 7, 城 10, 盛 12, 建 9, 敬 13) the
dictionary's count stays.

Run:  python3 tools/chardata/generate.py   (from anywhere; writes into the repo)
"""

from __future__ import annotations

import bz2
import os
import shutil
import subprocess
import sys
import tempfile
import unicodedata
from dataclasses import dataclass, field
from pathlib import Path

HERE = Path(__file__).resolve().parent
REPO = HERE.parent.parent
OUTPUT = REPO / "knowledge" / "generated" / "char_records.inc"
OVERRIDES = HERE / "overrides.tsv"
UNIHAN_DIRS = [Path("/usr/share/unicode"), Path("/usr/share/unicode-data")]
OPENCC_DIRS = [Path("/usr/share/opencc")]

# The 214 radicals of the Kangxi dictionary (康熙字典部首), in radical-number
# order, grouped by the stroke count of their full form.  Radical n of the list
# is the radical number used by kRSUnicode; the grouping is the usual printed
# radical index (for instance the Kangxi Radicals block U+2F00..U+2FD5).
# The full forms are what name study counts: 氵 is 水 4, 扌 手 4, 忄 心 4,
# 犭 犬 4, 礻 示 5, 衤 衣 6, 艹 艸 6, 辶 辵 7, 阝 left 阜 8, 阝 right 邑 7,
# 王 as a radical 玉 5, 月 as flesh 肉 6, 罒 网 6, 耂 老 6.
RADICALS_BY_STROKES = {
    1: "一丨丶丿乙亅",
    2: "二亠人儿入八冂冖冫几凵刀力勹匕匚匸十卜卩厂厶又",
    3: "口囗土士夂夊夕大女子宀寸小尢尸屮山巛工己巾干幺广廴廾弋弓彐彡彳",
    4: "心戈戶手支攴文斗斤方无日曰月木欠止歹殳毋比毛氏气水火爪父爻爿片牙牛犬",
    5: "玄玉瓜瓦甘生用田疋疒癶白皮皿目矛矢石示禸禾穴立",
    6: "竹米糸缶网羊羽老而耒耳聿肉臣自至臼舌舛舟艮色艸虍虫血行衣襾",
    7: "見角言谷豆豕豸貝赤走足身車辛辰辵邑酉釆里",
    8: "金長門阜隶隹雨靑非",
    9: "面革韋韭音頁風飛食首香",
    10: "馬骨高髟鬥鬯鬲鬼",
    11: "魚鳥鹵鹿麥麻",
    12: "黃黍黑黹",
    13: "黽鼎鼓鼠",
    14: "鼻齊",
    15: "齒",
    16: "龍龜",
    17: "龠",
}

# How many strokes a radical takes as written inside a character, besides its
# full form: 氵 3, 扌 3, 忄 3, 犭 3, 礻 4, 衤 5, 艹 3 or 4, 辶 3 or 4, 阝 2, 王 4,
# 月 4, 罒 5, 耂 4, 灬 4, 丬 3.  Used to find the residual as written.
WRITTEN_RADICAL_STROKES = {
    "水": (3,), "手": (3,), "心": (3,), "犬": (3,), "示": (4,), "衣": (5,),
    "艸": (3, 4), "辵": (3, 4), "阜": (2,), "邑": (2,), "玉": (4,), "肉": (4,),
    "网": (5, 4), "老": (4,), "火": (4,), "爿": (3,),
}

# Numerals count their value in name study, whatever their written strokes
# (the usual convention of naming books); 万 counts as its traditional form 萬.
NUMERAL_STROKES = {
    "一": 1, "二": 2, "三": 3, "四": 4, "五": 5, "六": 6, "七": 7, "八": 8,
    "九": 9, "十": 10, "百": 6, "千": 3, "万": 15,
}

# Radicals whose meaning carries an element; a character under one of them
# takes that element before any other rule.  Plants count as wood, minerals and
# landforms as earth, blades (刀 刂) as metal.  玉/王 is left out on purpose:
# naming books split jade characters between wood, earth and metal, so their
# reading decides.  Naming tables disagree among themselves on many characters
# (华 木 or 水, 瑶 土 or 火, 心 水 or 金 ...); the rules here are kept as they
# are rather than bent towards one table.
RADICAL_ELEMENT = {
    "Metal": "金刀",
    "Wood": "木艸竹禾",
    "Water": "水冫雨",
    "Fire": "火日",
    "Earth": "土山石",
}

# The initial rule: the five tones of the old phonology (五音) by the initial of
# the reading.  Labials (唇音 羽) are water, tongue-tip sounds (舌音 徵) fire,
# velars (牙音 角) wood, sibilants (齿音 商) metal, and throat sounds with
# readings that start with a vowel, y or w (喉音 宫) earth.  Schools differ on
# h j q x; the tables this program follows put h, j and q with wood and x with
# water (that choice reproduces the sizes of their five lists within about two
# percent; the run prints the comparison).
INITIAL_ELEMENT = {
    "b": "Water", "p": "Water", "m": "Water", "f": "Water", "x": "Water",
    "d": "Fire", "t": "Fire", "n": "Fire", "l": "Fire",
    "g": "Wood", "k": "Wood", "h": "Wood", "j": "Wood", "q": "Wood",
    "z": "Metal", "c": "Metal", "s": "Metal", "r": "Metal",
    "zh": "Metal", "ch": "Metal", "sh": "Metal",
    "": "Earth", "y": "Earth", "w": "Earth",
}

ELEMENT_NAMES = {"金": "Metal", "木": "Wood", "水": "Water", "火": "Fire", "土": "Earth"}

# The first characters of the five element lists of the tables this program
# was modelled on; the run reports how many of them the rules reproduce.
REFERENCE_HEADS = {
    "Earth": "又一乙己山土丸兀丫也尢于厄切王卬",
    "Wood": "干工弓丌及孑巾久口廿乞彡已卞丐公",
    "Fire": "刁丁二力了彳大孓女勺巳乇幺弋丈尺",
    "Water": "勹卜乜凡亡下子巴比不歹反方分夫父",
    "Metal": "匕刀人入厶才亍川寸千刃三上尸士夕",
}

# Sizes of those five lists (7,047 characters in all), compared with the share
# of each element among the GB2312 rows at the end of the run.
REFERENCE_SIZES = {"Earth": 791, "Wood": 1827, "Fire": 1366, "Water": 1568, "Metal": 1500}

# The first characters of the Kangxi stroke lists of those tables, by count.  A
# character may stand there in several lists, one per traditional form; this
# table counts only the form it has in names, so a row may rightly differ from
# the list it is seen in here (周 8, not 週 15).
REFERENCE_KANGXI_HEADS = {
    1: "一乙", 2: "二丁乃入了人刀刁", 3: "丈上下久夕仃乞干", 4: "四不中丹之予互井",
    5: "五且丕世丙主丼乍", 6: "六亘亥交亦仰仲休", 7: "七串些亨伯估伴伶",
    8: "八并乖乳事亚享京", 9: "九亮亭侯侣便系促", 10: "十乘修俱俸倅并俩",
    11: "干偃偰偲侧侦偎偌", 12: "傅杰备伞云效傀凯", 13: "催佣传债仅佥偬僊",
    14: "像侨僚僭僦僧僩侥", 15: "价僾仪侬亿侩俭儇", 16: "傧儒俦侪尽冀凝剂",
    17: "偿优励勴压壑壔壖", 18: "储儭儱垒嬴彝蒙懑", 19: "儴勷向嚭垄宠宝巃",
    20: "劝严壤宝巉岿怀悬", 21: "俪攒巍攘栏樱榉弥", 22: "俨傥囋娈孋孪峦巑",
    23: "孍岩恋戁攒摊挛晒", 24: "孎瓒矗笾脏蚕衢让", 25: "厅揽榄灏灞鸂瓛蛮",
    26: "湾瞩赞逻酾镊鑵驴", 27: "滦缆谳谠锣钻銮骧", 28: "戆艳凿驩鹦", 29: "骊鹳郁",
    30: "鲡鸾鹂", 32: "吁", 33: "麤",
}

# Rows the program's behaviour depends on; generation fails if one is wrong.
REQUIRED_KANGXI = {
    "王": 4, "李": 7, "张": 11, "刘": 15, "陈": 16, "杨": 13, "黄": 12, "赵": 14,
    "吴": 7, "宝": 20, "欧": 15, "阳": 17, "小": 3, "明": 8, "三": 3, "高": 10,
    "伟": 11, "罗": 20,
    # Characters that are traditional characters in their own right count
    # their own form, not another word's (週 鬱 幹 臺 訢 脩 籲).
    "周": 8, "干": 3, "台": 5, "郁": 13, "欣": 8, "修": 10, "吁": 6,
    "出": 5, "板": 8, "回": 6, "表": 9, "向": 6, "党": 10, "致": 10,
    "注": 9, "制": 8, "芸": 10, "弦": 8, "璇": 16, "蒙": 16, "杰": 12,
    "云": 12, "叶": 15,
    # Written strokes where the dictionary files one short.
    "政": 9, "求": 7, "泰": 10, "紫": 12, "露": 21, "兴": 16, "卸": 9,
    # The dictionary's own shape where the written rule would add a modern stroke (御 彳+8),
    # a radical standing alone (龜 16) and 澀 counted as written (水 4 + 歰 14).
    "御": 11, "龟": 16, "涩": 18, "澀": 18,
    # The dictionary's glyph shape counts more than the modern shape.
    "建": 9, "敬": 13, "晟": 11, "诚": 14, "盛": 12,
    # Counts of common name characters as naming books give them.
    "江": 7, "海": 11, "理": 12, "琳": 13, "芳": 10, "花": 10, "远": 17, "邦": 11,
    "郑": 19, "陆": 16, "心": 4, "情": 12, "腾": 20, "胜": 12, "朋": 8, "服": 8,
    "四": 4, "九": 9, "十": 10, "成": 7, "城": 10, "福": 14, "斌": 12,
}
REQUIRED_SIMPLIFIED = {"啊": 10, "阿": 7, "王": 4, "张": 7, "刘": 6, "宝": 8, "鑫": 24}
REQUIRED_ELEMENT = {"文": "Water", "章": "Fire", "自": "Fire", "引": "Earth",
                    "王": "Earth", "干": "Wood", "丁": "Fire", "刀": "Metal", "子": "Water",
                    "夏": "Fire", "秋": "Metal", "冬": "Water", "东": "Wood", "西": "Metal",
                    "南": "Fire", "北": "Water", "黄": "Earth", "黑": "Water", "紫": "Fire",
                    "绿": "Wood", "红": "Fire", "兰": "Wood", "刚": "Metal", "利": "Metal",
                    "夕": "Metal"}
REQUIRED_PINYIN = {"王": "wang", "小": "xiao", "明": "ming", "绿": "lv", "女": "nv", "啊": "a",
                   "泊": "bo", "卜": "bu", "拓": "tuo", "著": "zhu", "琢": "zhuo", "翟": "zhai",
                   "帧": "zhen", "珩": "heng", "覃": "qin",
                   "地": "di", "佛": "fo", "勒": "le", "似": "si", "晟": "sheng"}
REQUIRED_TONE = {"王": 2, "小": 3, "明": 2, "绿": 4, "的": 0, "泊": 2, "珩": 2, "张": 1,
                 "子": 3, "罗": 2, "卓": 2, "干": 1, "晟": 4, "地": 4}


# ---------------------------------------------------------------- sources

def findFile(dirs: list[Path], name: str) -> Path:
    for d in dirs:
        if (d / name).exists():
            return d / name
    sys.exit(f"missing {name} in {', '.join(map(str, dirs))}; apt-get install unicode-data opencc")


def loadUnihan() -> dict[str, dict[str, str]]:
    """Character -> {field: value} for the fields this tool reads."""
    wanted = {"kMandarin", "kTotalStrokes", "kRSUnicode", "kRSKangXi",
              "kTraditionalVariant", "kSimplifiedVariant", "kTGH"}
    data: dict[str, dict[str, str]] = {}
    for part in ("IRGSources", "Readings", "Variants", "RadicalStrokeCounts", "OtherMappings"):
        path = findFile(UNIHAN_DIRS, f"Unihan_{part}.txt.bz2")
        with bz2.open(path, "rt", encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                code, key, value = line.rstrip("\n").split("\t", 2)
                if key in wanted:
                    data.setdefault(chr(int(code[2:], 16)), {})[key] = value
    return data


def loadOpenccForms() -> dict[str, list[str]]:
    """Simplified character -> its traditional forms, from OpenCC's STCharacters."""
    if shutil.which("opencc_dict"):
        source = findFile(OPENCC_DIRS, "STCharacters.ocd2")
        with tempfile.TemporaryDirectory() as tmp:
            text = Path(tmp) / "st.txt"
            subprocess.run(["opencc_dict", "-i", str(source), "-o", str(text),
                            "-f", "ocd2", "-t", "text"], check=True)
            forms = {}
            for line in text.read_text(encoding="utf-8").splitlines():
                key, _, values = line.partition("\t")
                if len(key) == 1:
                    forms[key] = values.split()
            return forms
    return {}


def openccSingle(chars: list[str]) -> dict[str, list[str]]:
    """Fallback when opencc_dict is missing: one traditional form per character."""
    if not shutil.which("opencc"):
        sys.exit("opencc not found; apt-get install opencc")
    out = subprocess.run(["opencc", "-c", "s2t.json"], input="\n".join(chars),
                         capture_output=True, text=True, check=True).stdout.split("\n")
    return {c: [t] for c, t in zip(chars, out) if len(t) == 1}


@dataclass
class Overrides:
    """The curated rows of overrides.tsv, by kind."""
    meaning: dict[str, str] = field(default_factory=dict)    # char -> element name
    element: dict[str, str] = field(default_factory=dict)
    kangxi: dict[str, int] = field(default_factory=dict)
    form: dict[str, str] = field(default_factory=dict)       # char -> form to count
    simplified: dict[str, int] = field(default_factory=dict)
    pinyin: dict[str, str] = field(default_factory=dict)     # char -> marked reading


def loadOverrides(path: Path) -> Overrides:
    result = Overrides()
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.split("#", 1)[0].rstrip()
        if not line.strip():
            continue
        cols = line.split("\t")
        if len(cols) < 3 or len(cols[0]) != 1:
            sys.exit(f"{path}:{number}: expected char<TAB>kind<TAB>value")
        char, kind, value = cols[0], cols[1], cols[2].strip()
        if kind in ("meaning", "element"):
            if value not in ELEMENT_NAMES:
                sys.exit(f"{path}:{number}: unknown element {value}")
            getattr(result, kind)[char] = ELEMENT_NAMES[value]
        elif kind in ("kangxi", "simplified"):
            getattr(result, kind)[char] = int(value)
        elif kind == "form":
            if len(value) != 1:
                sys.exit(f"{path}:{number}: a form is one character")
            result.form[char] = value
        elif kind == "pinyin":
            if not plainPinyin(value):
                sys.exit(f"{path}:{number}: empty reading")
            result.pinyin[char] = value
        else:
            sys.exit(f"{path}:{number}: unknown kind {kind}")
    return result


# ---------------------------------------------------------------- rules

RADICALS: list[tuple[str, int]] = [
    (r, n) for n, chars in sorted(RADICALS_BY_STROKES.items()) for r in chars]
assert len(RADICALS) == 214, "the Kangxi radical table must hold 214 radicals"


def plainPinyin(reading: str) -> str:
    """'lǜ' -> 'lv', 'zhāng' -> 'zhang'."""
    decomposed = unicodedata.normalize("NFD", reading.lower()).replace("u\u0308", "v")
    return "".join(c for c in decomposed if not unicodedata.combining(c) and c.isascii())


TONE_MARKS = {"\u0304": 1, "\u0301": 2, "\u030c": 3, "\u0300": 4}


def toneOf(reading: str) -> int:
    """'zhāng' -> 1, 'lǜ' -> 4, 'de' -> 0 (neutral)."""
    for c in unicodedata.normalize("NFD", reading):
        if c in TONE_MARKS:
            return TONE_MARKS[c]
    return 0


def initialOf(pinyin: str) -> str:
    if pinyin[:2] in ("zh", "ch", "sh"):
        return pinyin[:2]
    if pinyin and pinyin[0] not in "aoeiuv":
        return pinyin[0]
    return ""


def radicalResidual(rs: str) -> tuple[int, int]:
    """First radical.residual pair of kRSUnicode; a trailing ' (simplified radical)
    is dropped because the count always uses the traditional radical."""
    radical, residual = rs.split()[0].split(".")
    return int(radical.rstrip("'")), int(residual)


def firstInt(value: str) -> int:
    return int(value.split()[0])


def variantChars(value: str) -> list[str]:
    return [chr(int(v.split("<")[0][2:], 16)) for v in value.split()]


@dataclass
class Row:
    code: int
    char: str
    pinyin: str = ""
    tone: int = 0
    element: str = "None"
    kangxi: int = 0
    simplified: int = 0
    elementRule: str = ""  # radical, meaning, override, initial or none
    notes: list[str] = field(default_factory=list)


class Builder:
    def __init__(self, unihan, opencc, overrides: Overrides):
        self.unihan = unihan
        self.opencc = opencc
        self.ov = overrides
        self.radicalElement = {r: element for element, rs in RADICAL_ELEMENT.items() for r in rs}

    def traditionalForm(self, char: str) -> tuple[str, str]:
        """The one traditional form to count (see FORM CHOICE) and why."""
        if char in self.ov.form:
            return self.ov.form[char], "form"
        info = self.unihan.get(char, {})
        candidates = self.opencc.get(char) or variantChars(info.get("kTraditionalVariant", ""))
        if not candidates or char in candidates:
            return char, "own"
        return candidates[0], "first"

    def radicalStrokes(self, char: str) -> str | None:
        """The radical.residual field to count by: the Kangxi dictionary's own
        (kRSKangXi) where Unihan has it, else kRSUnicode.  The Kangxi field
        counts the residual in the dictionary's character shapes, which is what
        name study counts (成 7, 城 10, 盛 12, 異 12, 萬 under 艸); kRSUnicode
        counts modern shapes and sometimes files under another radical."""
        info = self.unihan.get(char, {})
        return info.get("kRSKangXi") or info.get("kRSUnicode")

    def writtenResidual(self, form: str, radical: int, residual: int) -> int | None:
        """The residual as written when it is one more than the dictionary's.  A
        radical standing as a character (龜, 龍, 齒) counts the radical's own
        strokes: Unihan's total for 龜 (17) is a glyph count one above the
        radical table's 16, not a written residual.  A variant shape filed
        under a radical with nothing beside it (髙 under 高) still counts as
        written."""
        info = self.unihan.get(form, {})
        name, full = RADICALS[radical - 1]
        if "kTotalStrokes" not in info or form == name:
            return None
        sizes = (full,) + WRITTEN_RADICAL_STROKES.get(name, ())
        totals = {int(v) for v in info["kTotalStrokes"].split()}
        written = {t - size for t in totals for size in sizes}
        if residual + 1 in written and residual not in written:
            return residual + 1
        return None

    def formCount(self, form: str) -> tuple[int, str] | None:
        rs = self.radicalStrokes(form)
        if not rs:
            return None
        radical, residual = radicalResidual(rs)
        name, strokes = RADICALS[radical - 1]
        written = self.writtenResidual(form, radical, residual)
        if written is not None:
            return strokes + written, f"{name}{strokes}{written:+d}(written)"
        return strokes + residual, f"{name}{strokes}{residual:+d}"

    def kangxi(self, char: str) -> tuple[int, str]:
        if char in self.ov.kangxi:
            return self.ov.kangxi[char], "override"
        if char in NUMERAL_STROKES:
            return NUMERAL_STROKES[char], "numeral"
        form, why = self.traditionalForm(char)
        counted = self.formCount(form)
        if not counted:
            return 0, "none"
        note = counted[1] if form == char else f"{form}={counted[1]}"
        return counted[0], note + ("(override)" if why == "form" else "")

    def radicalOf(self, char: str) -> str | None:
        rs = self.radicalStrokes(char)
        return RADICALS[radicalResidual(rs)[0] - 1][0] if rs else None

    def element(self, char: str, pinyin: str) -> tuple[str, str]:
        if char in self.ov.element:
            return self.ov.element[char], "override"
        if char in self.ov.meaning:
            return self.ov.meaning[char], "meaning"
        radical = self.radicalOf(char)
        if radical in self.radicalElement:
            return self.radicalElement[radical], f"radical({radical})"
        # Simplification sometimes dropped the radical that carries the
        # meaning (兰 under 八, 蘭 under 艸; 叶 under 口, 葉 under 艸).
        form, _ = self.traditionalForm(char)
        formRadical = self.radicalOf(form) if form != char else None
        if formRadical in self.radicalElement:
            return self.radicalElement[formRadical], f"radical({form}:{formRadical})"
        if pinyin:
            return INITIAL_ELEMENT[initialOf(pinyin)], "initial"
        return "None", "none"

    def row(self, code: int, shown: str) -> Row | None:
        # A compatibility ideograph of GBK's last rows (郎 at 0xFD9C) has no
        # Unihan entry of its own: it takes the data of the character it stands for.
        char = unicodedata.normalize("NFC", shown)
        info = self.unihan.get(char, {})
        if "kTotalStrokes" not in info and char not in self.ov.simplified:
            return None
        row = Row(code, shown)
        reading = self.ov.pinyin.get(char) or info.get("kMandarin", "").split(" ")[0]
        row.pinyin, row.tone = plainPinyin(reading), toneOf(reading)
        row.element, how = self.element(char, row.pinyin)
        row.elementRule = how.split("(")[0]
        row.notes.append(f"e:{how}")
        row.kangxi, how = self.kangxi(char)
        row.notes.append(f"k:{how}")
        if char in self.ov.simplified:
            row.simplified, how = self.ov.simplified[char], "override"
        else:
            row.simplified, how = firstInt(info["kTotalStrokes"]), "unihan"
        row.notes.append(f"s:{how}")
        return row


# ---------------------------------------------------------------- GBK

def isGb2312Hanzi(lead: int, trail: int) -> bool:
    return 0xB0 <= lead <= 0xF7 and 0xA1 <= trail <= 0xFE and not (lead == 0xD7 and trail >= 0xFA)


def isIdeograph(c: str) -> bool:
    return unicodedata.name(c, "").startswith(("CJK UNIFIED IDEOGRAPH", "CJK COMPATIBILITY IDEOGRAPH"))


def gbkHanzi() -> list[tuple[int, str, bool]]:
    """(GBK code, character, in GB2312) for every Chinese character of GBK."""
    result = []
    for lead in range(0x81, 0xFF):
        for trail in range(0x40, 0xFF):
            if trail == 0x7F:
                continue
            gb2312 = isGb2312Hanzi(lead, trail)
            if not gb2312 and not (0x81 <= lead <= 0xA0 or (0xAA <= lead <= 0xFE and trail <= 0xA0)):
                continue
            try:
                char = bytes([lead, trail]).decode("gbk")
            except UnicodeDecodeError:
                continue
            if len(char) == 1 and isIdeograph(char):
                result.append(((lead << 8) | trail, char, gb2312))
    return result


# ---------------------------------------------------------------- output

def render(rows: list[Row]) -> str:
    lines = [
        "// Built-in character table: one row per Chinese character of GBK or of the 通用规范汉字表",
        "// (Unihan kTGH), sorted by code point.",
        "// Generated by tools/chardata/generate.py from Unihan, OpenCC and",
        "// tools/chardata/overrides.tsv. Do not edit by hand: change the tool or the",
        "// override file and run it again. The comment after each row says which rule",
        "// gave each value (e: element, k: Kangxi strokes, s: modern strokes).",
        "// Row: code point, pinyin, tone (1-4, 0 neutral), element, Kangxi strokes, modern strokes.",
    ]
    for r in rows:
        lines.append(f'{{0x{r.code:04X}, "{r.pinyin}", {r.tone}, Element::{r.element}, {r.kangxi}, {r.simplified}}},'
                     f"  // {r.char} {' '.join(r.notes)}")
    return "\n".join(lines) + "\n"


def check(rows: dict[str, Row], gb2312: list[Row]) -> list[str]:
    errors = []
    for table, attr in ((REQUIRED_KANGXI, "kangxi"), (REQUIRED_SIMPLIFIED, "simplified"),
                        (REQUIRED_ELEMENT, "element"), (REQUIRED_PINYIN, "pinyin"),
                        (REQUIRED_TONE, "tone")):
        for char, want in table.items():
            got = getattr(rows[char], attr) if char in rows else None
            if got != want:
                errors.append(f"{char}: {attr} is {got}, must be {want}")
    if len(gb2312) != 6763:
        errors.append(f"GB2312 rows: {len(gb2312)}, must be 6763")
    for r in gb2312:
        if not r.pinyin or not r.simplified:
            errors.append(f"{r.char}: GB2312 row without pinyin or modern strokes")
    return errors


def ruleShares(rows) -> str:
    counts = {k: 0 for k in ("radical", "meaning", "override", "initial", "none")}
    for r in rows:
        counts[r.elementRule] += 1
    return ", ".join(f"{k} {v} ({100 * v / len(rows):.1f}%)" for k, v in counts.items())


def report(rows: dict[str, Row], gb2312: list[Row]) -> None:
    print(f"rows: {len(rows)} ({len(gb2312)} GB2312)")
    print(f"element decided by, GB2312 rows: {ruleShares(gb2312)}")
    print(f"element decided by, all rows:    {ruleShares(list(rows.values()))}")
    g = {k: 0 for k in ("kangxi", "element")}
    for r in gb2312:
        g["kangxi"] += r.kangxi > 0
        g["element"] += r.element != "None"
    print(f"GB2312 with kangxi: {g['kangxi']}, with element: {g['element']}")
    share = {k: 0 for k in REFERENCE_SIZES}
    for r in gb2312:
        if r.element in share:
            share[r.element] += 1
    refTotal = sum(REFERENCE_SIZES.values())
    print("element shares, GB2312 rows vs the reference lists: " + ", ".join(
        f"{k} {100 * v / len(gb2312):.1f}% vs {100 * REFERENCE_SIZES[k] / refTotal:.1f}%"
        for k, v in share.items()))
    print("agreement with the first characters of each element list:")
    for element, heads in REFERENCE_HEADS.items():
        misses = [f"{c}({rows[c].pinyin}->{rows[c].element})" for c in heads if rows[c].element != element]
        print(f"  {element}: {len(heads) - len(misses)}/{len(heads)}" + (f"  differ: {' '.join(misses)}" if misses else ""))


def reportKangxi(rows: dict[str, Row]) -> None:
    below, missing = [], []
    equal = above = 0
    for count, heads in REFERENCE_KANGXI_HEADS.items():
        for c in heads:
            if c not in rows:
                missing.append(c)
            elif rows[c].kangxi == count:
                equal += 1
            elif rows[c].kangxi > count:
                above += 1
            else:
                below.append(f"{c}({rows[c].kangxi}<{count})")
    total = sum(len(h) for h in REFERENCE_KANGXI_HEADS.values())
    print(f"Kangxi list heads: {equal}/{total} equal, {above} higher (another form), "
          f"{len(below)} lower: {' '.join(below)}" + (f"; not in GBK: {''.join(missing)}" if missing else ""))


def main() -> int:
    unihan = loadUnihan()
    gbk = gbkHanzi()
    standard = sorted(c for c, info in unihan.items() if "kTGH" in info)
    gb2312Chars = {c for _, c, inGb2312 in gbk if inGb2312}
    chars = sorted({c for _, c, _ in gbk} | set(standard))
    opencc = loadOpenccForms() or openccSingle(chars)
    builder = Builder(unihan, opencc, loadOverrides(OVERRIDES))
    rows: list[Row] = []
    for char in chars:
        row = builder.row(ord(char), char)
        if row is None and (char in gb2312Chars or char in standard):
            sys.exit(f"{char}: no Unihan stroke count for a standard character; add an override")
        if row:
            rows.append(row)
    byChar = {r.char: r for r in rows}
    gb2312Rows = [r for r in rows if r.char in gb2312Chars]
    missing = [c for c in standard if c not in byChar or not byChar[c].pinyin]
    if len(standard) != 8105 or missing:
        sys.exit(f"通用规范汉字表: {len(standard)} characters, {len(missing)} without a row or reading: {''.join(missing[:40])}")
    print(f"通用规范汉字表: {len(standard)} characters, {sum(1 for c in standard if c not in {x for _, x, _ in gbk})} outside GBK")
    errors = check(byChar, gb2312Rows)
    report(byChar, gb2312Rows)
    reportKangxi(byChar)
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    OUTPUT.write_text(render(rows), encoding="utf-8")
    print(f"wrote {OUTPUT.relative_to(REPO)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
