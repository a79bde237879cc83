#!/usr/bin/env python3
"""Build data/poems/poems.db, the program's built-in poem library.

Source: the npm package `chinese-poetry` (unpack it with `npm pack chinese-poetry && tar xzf
chinese-poetry-*.tgz`), converted to simplified characters with OpenCC (`apt-get install
opencc`, the `opencc` command with its t2s configuration).

Usage:  tools/poem_library/generate.py PACKAGE_DIR [OUTPUT]
        PACKAGE_DIR is the unpacked `package/` folder (it holds `dist/`).

What the library holds (tools/poem_library/README.md says why):
  * table zuo(zuo, z_id, n_id): poets, numbered from 1 within each dynasty code n_id;
  * table poem(id1, id2, title, content): dynasty code, poet number, title, the lines joined by
    "<br>"; rows in dynasty, poet and source order;
  * table poem_source(poem, collection): the collection each poem comes from (诗经, 楚辞,
    唐诗, 五代词, 宋诗, 宋词, 元曲, 清词, 古文), for readers that prefer some collections;

Every text is simplified Chinese that GBK can hold: a poem with a character outside GBK, or
with a gap in the source (□), is left out. Editorial notes in brackets are removed. A poet's
repeated title gets "（二）", "（三）" … so that a title names one poem of its poet.
"""

import collections
import glob
import json
import os
import re
import sqlite3
import subprocess
import sys
import tempfile

DYNASTY = {"先秦": 1, "汉": 2, "魏晋": 3, "南北朝": 4, "隋": 5, "唐": 6, "宋": 7, "元": 8,
           "辽": 9, "金": 10, "明": 11, "清": 12, "现当代": 13, "不详": 14}

# Poets of 楚辞 who wrote under the Han.
CHUCI_HAN = {"王褒", "刘向", "王逸", "东方朔", "贾谊", "淮南小山", "庄忌"}

# Well-known poets whose work is taken from the large anthologies, with how many poems each
# at most. Short regular poems (four or eight lines of five or seven characters) come first,
# since they serve name finding and acrostics best.
TANG_POETS = """李白 杜甫 王维 白居易 李商隐 杜牧 孟浩然 王昌龄 岑参 高适 韩愈 柳宗元 刘禹锡
元稹 李贺 贺知章 王之涣 王勃 骆宾王 陈子昂 张九龄 韦应物 孟郊 贾岛 温庭筠 杜荀鹤 罗隐
皮日休 陆龟蒙 张籍 王建 卢纶 李益 刘长卿 钱起 司空图 薛涛 鱼玄机 李峤 宋之问 沈佺期
上官仪 卢照邻 杨炯 綦毋潜 储光羲 常建 崔颢 王翰 张继 韩翃 戴叔伦 顾况 李端 司空曙
权德舆 武元衡 李绅 许浑 韦庄 郑谷 韩偓 曹松 寒山 太宗皇帝 王绩 崔护 金昌绪 张祜 朱庆馀
李频 赵嘏 马戴 温庭筠 韦庄 刘方平 柳中庸 皎然 裴迪 祖咏 丘为 王湾 张旭 张若虚 崔国辅
刘眘虚 李颀 李群玉 齐己 贯休 罗邺 雍陶 姚合 于鹄 施肩吾 卢仝 刘叉 陈陶 高骈 鱼玄机""".split()
SONG_POETS = """苏轼 陆游 王安石 黄庭坚 杨万里 范成大 欧阳修 梅尧臣 苏舜钦 朱熹 文天祥 秦观
陈师道 林逋 晏殊 司马光 程颢 邵雍 曾巩 苏辙 陈与义 刘克庄 戴复古 叶绍翁 翁卷 赵师秀
徐玑 林升 卢梅坡 王令 晁补之 张耒 范仲淹 寇准 王禹偁 杨亿 姜夔 陆九渊 辛弃疾 李纲
岳飞 宗泽 曾几 吕本中 汪藻 张孝祥 尤袤 方岳 谢枋得 郑思肖 汪元量 林景熙 真山民""".split()
SONGCI_POETS = """苏轼 辛弃疾 李清照 柳永 周邦彦 姜夔 晏殊 晏几道 欧阳修 秦观 贺铸 陆游
岳飞 范仲淹 张先 吴文英 史达祖 张炎 王沂孙 蒋捷 刘过 刘克庄 朱敦儒 陈亮 张孝祥 叶梦得
黄庭坚 毛滂 朱淑真 李之仪 王安石 宋祁 张元干 陈与义 周密 文天祥 王观 林逋 聂胜琼 严蕊
赵佶 李煜 潘阆 柳永 向子諲 韩元吉 陆淞 范成大 杨万里 朱熹 刘辰翁 汪元量""".split()
YUANQU_POETS = """关汉卿 马致远 白朴 郑光祖 张养浩 张可久 乔吉 贯云石 徐再思 睢景臣 卢挚
姚燧 王实甫 刘秉忠 杨果 元好问 商挺 冯子振 薛昂夫 周德清 汪元亨 钟嗣成 王和卿 刘致
查德卿 任昱 倪瓒 兰楚芳 赵善庆 鲜于必仁 阿鲁威 曾瑞 宋方壶 刘时中 无名氏""".split()

TANG_LIMIT = 60
SONG_LIMIT = 40
SONGCI_LIMIT = 70
YUANQU_LIMIT = 50

NOTE = re.compile(r"（[^（）]*）|\([^()]*\)|〔[^〔〕]*〕|\[[^\[\]]*\]|\{[^{}]*\}")


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def to_simplified(texts):
    """Converts every text with OpenCC's t2s configuration, in one run of the opencc command."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "in.txt")
        target = os.path.join(folder, "out.txt")
        with open(source, "w", encoding="utf-8") as f:
            for text in texts:
                f.write(text.replace("\n", " ") + "\n")
        subprocess.run(["opencc", "-c", "t2s", "-i", source, "-o", target], check=True)
        with open(target, encoding="utf-8") as f:
            converted = f.read().split("\n")
    return converted[: len(texts)]


class Library:
    def __init__(self):
        self.poets = collections.OrderedDict()  # (dynasty, name) -> number
        self.per_dynasty = collections.Counter()
        self.poems = []  # (dynasty, poet, title, lines, collection)

    def add(self, dynasty, poet, title, lines, collection):
        self.poems.append((DYNASTY[dynasty], poet.strip(), title.strip(), lines, collection))


def is_regular(lines):
    """True for four or eight lines of five or seven characters (a quatrain or regulated verse)."""
    verses = [v for line in lines for v in re.split(r"[，。！？；、]", line) if v]
    return len(verses) in (4, 8) and all(len(v) == len(verses[0]) for v in verses) and len(verses[0]) in (5, 7)


def pick(poems, poets, limit):
    """Up to `limit` poems of each named poet, regular poems first, source order otherwise."""
    wanted = set(poets)
    by_poet = collections.defaultdict(list)
    for poem in poems:
        if poem["author"] in wanted:
            by_poet[poem["author"]].append(poem)
    chosen = []
    for poet in dict.fromkeys(poets):
        group = by_poet.get(poet, [])
        group = sorted(enumerate(group), key=lambda p: (not is_regular(p[1]["lines"]), p[0]))
        chosen += [p for _, p in sorted(group[:limit], key=lambda p: p[0])]
    return chosen


def gather(dist):
    """Every candidate poem as a dict (dynasty, author, title, lines, collection), simplified."""
    raw = []

    def take(dynasty, author, title, lines, collection):
        raw.append({"dynasty": dynasty, "author": author or "佚名", "title": title or "无题",
                    "lines": list(lines), "collection": collection})

    for p in load(f"{dist}/shijing/shijing.json"):
        take("先秦", "诗经", p["title"], p["content"], "诗经")
    for p in load(f"{dist}/chuci/chuci.json"):
        take("汉" if p["author"] in CHUCI_HAN else "先秦", p["author"], p["title"], p["content"], "楚辞")
    for p in load(f"{dist}/caocaoshiji/caocao.json"):
        take("汉", "曹操", p["title"], p["paragraphs"], "汉魏诗")
    prose_dynasty = {"兩漢": "汉", "魏晉": "魏晋", "南北朝": "南北朝", "明代": "明"}
    for volume in load(f"{dist}/mengxue/guwenguanzhi.json")["content"]:
        for p in volume["content"]:
            era, _, author = p["author"].partition("：")
            if era.strip() in prose_dynasty:
                take(prose_dynasty[era.strip()], author.strip(), p["chapter"], p["paragraphs"], "古文")
    for volume in load(f"{dist}/mengxue/qianjiashi.json")["content"]:
        for p in volume["content"]:
            if p["author"].startswith("（明）"):
                take("明", p["author"][3:], p["chapter"], p["paragraphs"], "千家诗")
    for volume in load(f"{dist}/mengxue/tangshisanbaishou.json")["content"]:
        for p in volume["content"]:
            title = p["chapter"] + ("·" + p["subchapter"] if p.get("subchapter") else "")
            take("唐", p["author"], title, p["paragraphs"], "唐诗")
    tang, song = [], []
    for f in sorted(glob.glob(f"{dist}/quantangshi/poet.tang.*.json"), key=lambda n: int(n.split(".")[-2])):
        tang += load(f)
    for f in sorted(glob.glob(f"{dist}/quantangshi/poet.song.*.json"), key=lambda n: int(n.split(".")[-2])):
        song += load(f)
    for p in tang:
        take("唐", p["author"], p["title"], p["paragraphs"], "全唐诗")
    for f in sorted(glob.glob(f"{dist}/wudaishici/huajianji/huajianji-*-juan.json")):
        for p in load(f):
            take("唐", p["author"], p["title"], p["paragraphs"], "五代词")
    for p in load(f"{dist}/wudaishici/nantang/poetrys.json"):
        take("唐", p["author"], p["title"], p["paragraphs"], "五代词")
    for p in song:
        take("宋", p["author"], p["title"], p["paragraphs"], "宋诗")
    for f in sorted(glob.glob(f"{dist}/songci/ci.song.[0-9]*[0-9].json"), key=lambda n: int(n.split(".")[-2])):
        for p in load(f):
            take("宋", p["author"], p["rhythmic"], p["paragraphs"], "宋词")
    for p in load(f"{dist}/yuanqu/yuanqu.json"):
        take("元", p["author"], p["title"], p["paragraphs"], "元曲")
    for p in load(f"{dist}/nalanxingde/纳兰性德诗集.json"):
        take("清", p["author"], p["title"], p["para"], "清词")

    # One OpenCC run over every author, title and line.
    texts = []
    for p in raw:
        texts += [p["author"], p["title"]] + p["lines"]
    simple = iter(to_simplified(texts))
    for p in raw:
        p["author"] = gbk_form(p["author"], next(simple))
        p["title"] = gbk_form(p["title"], next(simple))
        p["lines"] = [gbk_form(line, next(simple)) for line in p["lines"]]
    return raw


def encodes(ch):
    try:
        ch.encode("gbk")
        return True
    except UnicodeEncodeError:
        return False


def gbk_form(original, simple):
    """The simplified text, where a simplified character outside GBK keeps its original form
    (GBK holds the traditional characters too); the Japanese middle dot becomes "·"."""
    original, simple = original.replace("・", "·"), simple.replace("・", "·")
    if len(original) != len(simple):
        return simple
    return "".join(s if encodes(s) or not encodes(o) else o for o, s in zip(original, simple))


# ASCII punctuation in the source becomes the full-width marks the rest of the text uses.
FULL_WIDTH = str.maketrans({",": "，", ".": "。", "?": "？", "!": "！", ";": "；", ":": "："})


# Quotation marks that the source leaves unpaired in some titles.
NO_QUOTES = str.maketrans("", "", "“”‘’「」『』\"")


def clean(text):
    previous = None
    while previous != text:
        previous, text = text, NOTE.sub("", text)
    return text.replace("\u3000", "").strip().translate(FULL_WIDTH)


def gbk_clean(texts):
    try:
        for text in texts:
            text.encode("gbk")
    except UnicodeEncodeError:
        return False
    return not any("□" in t or "<" in t or ">" in t for t in texts)


def select(raw):
    """The curated selection, in dynasty order, each anthology's poets in the order listed."""
    by_collection = collections.defaultdict(list)
    for p in raw:
        p["author"] = clean(p["author"])
        p["title"] = clean(p["title"]).translate(NO_QUOTES).strip() or "无题"
        p["lines"] = [line for line in (clean(l) for l in p["lines"]) if line]
        if p["lines"] and gbk_clean([p["author"], p["title"]] + p["lines"]):
            by_collection[p["collection"]].append(p)
    chosen = []
    for name in ("诗经", "楚辞", "汉魏诗", "古文", "千家诗", "唐诗", "五代词", "清词"):
        chosen += by_collection[name]
    in_300 = {(p["author"], p["title"]) for p in by_collection["唐诗"]}
    tang = [p for p in by_collection["全唐诗"] if (p["author"], p["title"]) not in in_300]
    chosen += pick(tang, TANG_POETS, TANG_LIMIT)
    chosen += pick(by_collection["宋诗"], SONG_POETS, SONG_LIMIT)
    chosen += pick(by_collection["宋词"], SONGCI_POETS, SONGCI_LIMIT)
    chosen += pick(by_collection["元曲"], YUANQU_POETS, YUANQU_LIMIT)
    for p in chosen:
        if p["collection"] == "全唐诗":
            p["collection"] = "唐诗"
    return chosen


def write(chosen, output):
    poets = collections.OrderedDict()
    numbers = collections.Counter()
    for p in sorted(chosen, key=lambda p: DYNASTY[p["dynasty"]]):
        key = (DYNASTY[p["dynasty"]], p["author"])
        if key not in poets:
            numbers[key[0]] += 1
            poets[key] = numbers[key[0]]
    rows = []
    seen_titles = collections.Counter()
    order = {key: i for i, key in enumerate(poets)}
    for index, p in sorted(enumerate(chosen),
                           key=lambda e: (order[(DYNASTY[e[1]["dynasty"]], e[1]["author"])], e[0])):
        dynasty = DYNASTY[p["dynasty"]]
        title = p["title"]
        seen_titles[(dynasty, p["author"], title)] += 1
        count = seen_titles[(dynasty, p["author"], title)]
        if count > 1:
            title += "（" + "一二三四五六七八九十"[count - 1] + "）" if count <= 10 else f"（{count}）"
        rows.append((dynasty, poets[(dynasty, p["author"])], title, "<br>".join(p["lines"]),
                     p["collection"], p["author"]))

    if os.path.exists(output):
        os.remove(output)
    db = sqlite3.connect(output)
    db.executescript("""
        PRAGMA page_size = 4096;
        CREATE TABLE zuo (zuo TEXT NOT NULL, z_id INTEGER NOT NULL, n_id INTEGER NOT NULL,
                          PRIMARY KEY (n_id, z_id));
        CREATE TABLE poem (id1 INTEGER NOT NULL, id2 INTEGER NOT NULL, title TEXT NOT NULL,
                           content TEXT NOT NULL);
        CREATE INDEX poem_by_poet ON poem (id1, id2);
        CREATE TABLE poem_source (poem INTEGER PRIMARY KEY, collection TEXT NOT NULL);
    """)
    db.executemany("INSERT INTO zuo (zuo, z_id, n_id) VALUES (?, ?, ?)",
                   [(name, number, dynasty) for (dynasty, name), number in poets.items()])
    for rowid, (dynasty, poet, title, content, collection, author) in enumerate(rows, start=1):
        db.execute("INSERT INTO poem (rowid, id1, id2, title, content) VALUES (?, ?, ?, ?, ?)",
                   (rowid, dynasty, poet, title, content))
        db.execute("INSERT INTO poem_source (poem, collection) VALUES (?, ?)", (rowid, collection))
    db.commit()
    db.execute("VACUUM")
    db.close()

    per_dynasty = collections.Counter(r[0] for r in rows)
    poets_per = collections.Counter(d for d, _ in poets)
    names = {v: k for k, v in DYNASTY.items()}
    for code in sorted(per_dynasty):
        print(f"{code:2} {names[code]}: {poets_per[code]} poets, {per_dynasty[code]} poems")
    print(f"{len(poets)} poets, {len(rows)} poems, {os.path.getsize(output)} bytes in {output}")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    dist = os.path.join(sys.argv[1], "dist")
    output = sys.argv[2] if len(sys.argv) == 3 else os.path.join(
        os.path.dirname(__file__), "..", "..", "data", "poems", "poems.db")
    write(select(gather(dist)), output)


if __name__ == "__main__":
    main()
