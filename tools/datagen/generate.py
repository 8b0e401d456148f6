#!/usr/bin/env python3
"""Writes the five data files of assets/data/XMLS from the tables beside this script.

Usage: python3 tools/datagen/generate.py [--check]

The tables are the source; the XML files are generated. Every GUID is written in
the tables, so regenerating never renumbers anything. Before writing, the whole
data set is checked against the counts and cross-file rules the viewer relies on
(see EXPECTED_COUNTS and check_*); a failed check stops the script and writes
nothing. With --check the script only verifies that the files on disk are
exactly what it would write.
"""

import collections
import csv
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
XML_DIR = HERE.parent.parent / "assets" / "data" / "XMLS"

DLC_ORDER = ["*", "410040", "410041", "410042", "410071"]
ALLOCATION_ORDER = ["Zoo", "Museum", "Botanica", "Pavilion"]
RARITY_ORDER = ["common", "Uncommon", "Rare", "Epic", "Legendary"]
# The index says "Botanica", the game's assets say "BotanicGarden".
ASSET_ALLOCATION = {"Zoo": "Zoo", "Museum": "Museum", "Botanica": "BotanicGarden", "Pavilion": "Pavilion"}
ASSET_NAME_PREFIX = {"Zoo": "Zoo", "Museum": "Museum", "Botanica": "Botanica", "Pavilion": "Pavilion"}
ICON_FOLDER = {"Zoo": "zoo", "Museum": "museum", "Botanica": "botanica", "Pavilion": "pavilion"}
MOOD_IMAGE_FOLDER = {"*": "velmora", "410040": "sorvik", "410041": "botanica", "410042": "tarnel", "410071": "mirabay"}
EXPEDITION_KEYWORDS = ["Hunting", "Crafting", "Navigation", "Melee", "Medicine", "Diplomacy", "Faith", "Might"]
BUFF_TEMPLATES = ["TownhallBuff", "GuildhouseBuff", "HarbourOfficeBuff", "VehicleBuff", "FestivalBuff"]
ZERO_WIDTH_SPACE = "\u200b"

# Files: name, root element, whether it starts with a UTF-8 byte-order mark.
FILES = {
    "items": ("CultureItemsShortList.xml", False),
    "sets": ("CultureItemSetsShortList.xml", True),
    "assets": ("CultureItems.xml", False),
    "set_assets": ("CultureItemSets.xml", False),
    "texts": ("German.xml", True),
}

# Effect keywords of the buff table: the element path below Values that holds the
# value, and whether the upgrade carries a Percental flag. The order of this table
# is the order of the elements in the file.
EFFECTS = [
    ("attractiveness", "CultureUpgrade/AttractivenessUpgrade/Value", False),
    ("favour", "CultureUpgrade/ItemSetUpgrade", False),
    ("productivity", "FactoryUpgrade/ProductivityUpgrade/Value", True),
    ("fertility", "FactoryUpgrade/AddedFertility", False),
    ("maintenance", "BuildingUpgrade/MaintenanceUpgrade/Value", True),
    ("workforce_amount", "BuildingUpgrade/WorkforceAmountUpgrade/Value", True),
    ("unit_speed", "BuildingUpgrade/ResolverUnitMovementSpeedUpgrade/Value", True),
    ("unit_count", "BuildingUpgrade/ResolverUnitCountUpgrade/Value", False),
    ("workforce", "ResidenceUpgrade/WorkforceModifierInPercent", False),
    ("tax", "ResidenceUpgrade/TaxModifierInPercent", False),
    ("happiness", "ResidenceUpgrade/AdditionalHappiness", False),
    ("goods", "ResidenceUpgrade/GoodConsumptionUpgrade", False),
    ("illness", "IncidentInfectableUpgrade/IncidentIllnessIncreaseUpgrade/Value", False),
    ("ignore_damage", "VehicleUpgrade/IgnoreDamageFactorUpgrade/Value", False),
    ("speed", "VehicleUpgrade/ForwardSpeedUpgrade/Value", False),
    ("ship_maintenance", "VehicleUpgrade/MaintainanceUpgrade/Value", True),
    ("trade_gen", "PassiveTradeGoodGenUpgrade/GenProbability", False),
    ("visitors", "VisitorHarborUpgrade/SpawnProbabilityFactor/Value", False),
    ("base_damage", "AttackerUpgrade/BaseDamageUpgrade/Value", True),
    ("sail_factor", "AttackerUpgrade/DamageFactor/SailShip/Factor", False),
    ("min_damage", "AttackerUpgrade/HitpointDamage/Item/MinDamageFactor", False),
    ("hitpoints", "AttackableUpgrade/MaxHitpointsUpgrade/Value", True),
    ("diving", "DivingBellUpgrade", False),
]
EFFECT_PATHS = {key: (path, percental) for key, path, percental in EFFECTS}
DIVING_RARITIES = ["Rare", "Epic", "Legendary"]
DIVING_ALLOCATIONS = ["Zoo", "Museum"]

# Counts the viewer's catalogue is built around; regenerating must keep them.
EXPECTED_COUNTS = {
    "items": 326,
    "items Zoo": 131, "items Museum": 131, "items Botanica": 59, "items Pavilion": 5,
    "rarity common": 46, "rarity Uncommon": 66, "rarity Rare": 76, "rarity Epic": 80, "rarity Legendary": 58,
    "items in a set": 204, "items in no set": 122,
    "dlc *": 165, "dlc 410040": 22, "dlc 410041": 64, "dlc 410042": 20, "dlc 410071": 55,
    "sets": 44, "sets Zoo": 18, "sets Museum": 17, "sets Botanica": 9,
    "sets of six": 24, "sets of three": 20, "sets with regional buffs": 5,
    "assets": 381, "template CultureItem": 326, "template TownhallBuff": 19, "template GuildhouseBuff": 18,
    "template HarbourOfficeBuff": 8, "template VehicleBuff": 5, "template FestivalBuff": 5,
    "buff assets with empty allocation": 1,
    "text entries": 963, "texts GUID": 426, "texts DESCRIPTION": 426, "texts TARGETS": 88,
    "texts GOODS": 13, "texts FERTILITY": 10, "GUIDs in several text entries": 24,
    "texts with bold": 192, "texts with br": 5,
    "items with expedition bonus": 149, "items with one expedition line": 131,
    "items with two expedition lines": 18, "expedition lines": 167,
    "descriptions with a full stop in the first 30 characters": 200,
    "item names containing a": 223,
    "picture names": 312,
}


def read_table(name):
    """Rows of a tab-separated table as dicts keyed by its header line."""
    with open(HERE / name, encoding="utf-8", newline="") as handle:
        return list(csv.DictReader(handle, delimiter="\t", quoting=csv.QUOTE_NONE))


def fail(message):
    raise SystemExit(f"datagen: {message}")


def require(condition, message):
    if not condition:
        fail(message)


# ---------------------------------------------------------------- model

def sort_items(items):
    """Index order: extension block, then allocation, then rarity; table order within."""
    return sorted(items, key=lambda i: (DLC_ORDER.index(i["dlc"]),
                                        ALLOCATION_ORDER.index(i["allocation"]),
                                        RARITY_ORDER.index(i["rarity"])))


def sort_sets(sets):
    return sorted(sets, key=lambda s: (DLC_ORDER.index(s["dlc"]), ALLOCATION_ORDER.index(s["allocation"])))


def parse_expedition(cell):
    """'Faith -5, Hunting 10' -> [('Faith', '-5'), ('Hunting', '10')]"""
    if not cell:
        return []
    lines = []
    for part in cell.split(","):
        keyword, amount = part.split()
        lines.append((keyword, amount))
    return lines


def parse_themed_bonus(cell):
    """'30:195001,195002' -> [('195001', '30'), ('195002', '30')]"""
    if not cell:
        return []
    percent, guids = cell.split(":")
    return [(guid, percent) for guid in guids.split(",")]


def parse_effects(cell):
    """'productivity=25 goods=-5:120001,120002' -> {'productivity': '25', 'goods': '-5:120001,120002'}"""
    effects = {}
    for token in cell.split():
        key, value = token.split("=", 1)
        require(key in EFFECT_PATHS, f"unknown effect keyword {key!r}")
        effects[key] = value
    return effects


def fertility_text(name):
    # Fertility names break after the hyphen in the game's panels.
    return name.replace("-", "-" + ZERO_WIDTH_SPACE)


def load_model():
    model = {
        "items": sort_items(read_table("items.tsv")),
        "sets": sort_sets(read_table("sets.tsv")),
        "buffs": read_table("buffs.tsv"),
        "targets": {r["guid"]: r["name"] for r in read_table("targets.tsv")},
        "goods": {r["guid"]: r["name"] for r in read_table("goods.tsv")},
        "fertility": {r["guid"]: fertility_text(r["name"]) for r in read_table("fertility.tsv")},
        "other_texts": read_table("other_texts.tsv"),
        "pictures": [r["name"] for r in read_table_without_header("picture_names.tsv")],
    }
    for buff in model["buffs"]:
        buff["parsed_effects"] = parse_effects(buff["effects"])
    return model


def read_table_without_header(name):
    with open(HERE / name, encoding="utf-8", newline="") as handle:
        return [dict(zip(["name", "kind", "description"], line.rstrip("\n").split("\t"))) for line in handle]


# ---------------------------------------------------------------- XML writing

def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def markup(text):
    """Escaped text in which the tables' one markup, an empty <br/>, stays an element."""
    return escape(text).replace("&lt;br/&gt;", "<br/>")


class Element:
    """A minimal element tree that keeps attribute order and writes tab-indented lines."""

    def __init__(self, tag, text=None, attrs=(), comment=None, raw=False):
        self.tag = tag
        self.text = text
        self.attrs = list(attrs)
        self.comment = comment
        self.raw = raw  # text is already markup
        self.children = []

    def add(self, tag, text=None, **kwargs):
        child = Element(tag, text, **kwargs)
        self.children.append(child)
        return child

    def path(self, path):
        """The element at a slash-separated path below this one, created as needed."""
        node = self
        for step in path.split("/"):
            found = [c for c in node.children if c.tag == step]
            node = found[0] if found else node.add(step)
        return node

    def lines(self, depth=0):
        pad = "\t" * depth
        attrs = "".join(f' {name}="{escape(value)}"' for name, value in self.attrs)
        if self.text is not None:
            body = self.text if self.raw else escape(self.text)
            return [f"{pad}<{self.tag}{attrs}>{body}</{self.tag}>"]
        if not self.children and self.comment is None:
            return [f"{pad}<{self.tag}{attrs} />"]
        out = [f"{pad}<{self.tag}{attrs}>"]
        if self.comment is not None:
            out.append(f"{pad}\t<!-- {self.comment} -->")
        for child in self.children:
            out.extend(child.lines(depth + 1))
        out.append(f"{pad}</{self.tag}>")
        return out


def document_bytes(root, bom):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>'] + root.lines()
    data = ("\r\n".join(lines) + "\r\n").encode("utf-8")
    return (b"\xef\xbb\xbf" + data) if bom else data


# ---------------------------------------------------------------- the five documents

def item_index(model):
    root = Element("ItemList")
    for item in model["items"]:
        root.add("Item", attrs=[
            ("GUID", item["guid"]), ("Name", item["name"]), ("Rarity", item["rarity"]),
            ("ItemSet", item["set"]), ("DLC", item["dlc"]), ("Allocation", item["allocation"]),
            ("PNG", item["picture"]), ("POS", item["pos"] or "NIX")])
    return root


def set_index(model):
    root = Element("SetList")
    for s in model["sets"]:
        root.add("Item", attrs=[
            ("GUID", s["guid"]), ("Name", s["name"]), ("Allocation", s["allocation"]), ("Buff", s["buff"]),
            ("ModerateBuff", s["moderate_buff"]), ("Colony01Buff", s["colony_buff"]), ("SetIcon", s["icon"])])
    return root


def internal_name(prefix, english):
    words = "".join(ch if ch.isalnum() else " " for ch in english).split()
    return "_".join([prefix] + words)


def add_standard(values, guid, name, icon_path, description, english, asset_id=""):
    standard = values.add("Standard")
    standard.add("GUID", guid)
    standard.add("Name", name)
    if asset_id:
        standard.add("ID", asset_id)
    standard.add("IconFilename", icon_path)
    standard.add("InfoDescription", description)
    values.path("Text/LocaText/English").add("Text", english)


def item_asset(item):
    asset = Element("Asset")
    asset.add("Template", "CultureItem")
    values = asset.add("Values")
    folder = ICON_FOLDER[item["allocation"]]
    add_standard(values, item["guid"], internal_name(ASSET_NAME_PREFIX[item["allocation"]], item["english"]),
                 f"data/ui/icons/culture/{folder}/{item['picture']}.png", item["desc_guid"], item["english"])
    item_group = values.add("Item")
    if item["set"] != "*":
        item_group.add("ItemSet", item["set"])
    item_group.add("Rarity", item["rarity"])
    item_group.add("TradePrice", item["trade_price"])
    culture = values.add("CultureUpgrade")
    culture.add("AttractivenessUpgrade").add("Value", item["attractiveness"])
    add_themed_bonus(culture, parse_themed_bonus(item["themed_bonus"]))
    lines = parse_expedition(item["expedition"])
    if lines:
        attributes = values.path("ExpeditionAttribute/ExpeditionAttributes")
        for keyword, amount in lines:
            entry = attributes.add("Item")
            entry.add("Attribute", keyword)
            entry.add("Amount", amount)
    asset.add("Allocation", ASSET_ALLOCATION[item["allocation"]])
    return asset


def add_themed_bonus(culture, favoured):
    if not favoured:
        return
    upgrade = culture.add("ItemSetUpgrade")
    for set_guid, percent in favoured:
        entry = upgrade.add("Item")
        entry.add("ItemSet", set_guid)
        entry.add("AttractivenessUpgradePercent", percent)


def add_effect(values, key, value):
    path, percental = EFFECT_PATHS[key]
    if key == "favour":
        add_themed_bonus(values.path("CultureUpgrade"), parse_themed_bonus(value))
    elif key == "goods":
        amount, needs = value.split(":")
        upgrade = values.path(path)
        for need in needs.split(","):
            entry = upgrade.add("Item")
            entry.add("ProvidedNeed", need)
            entry.add("AmountInPercent", amount)
    elif key == "diving":
        add_diving_bell(values.path(path), value)
    else:
        head, _, leaf = path.rpartition("/")
        parent = values.path(head) if head else values
        parent.add(leaf, value)
        if percental:
            parent.add("Percental", "1")


def add_diving_bell(upgrade, value):
    """'Epic:25,Legendary:10,Zoo:50': extra weights for rarities and for one allocation."""
    weights = dict(part.split(":") for part in value.split(","))
    rarities = [r for r in DIVING_RARITIES if r in weights]
    allocations = [a for a in DIVING_ALLOCATIONS if a in weights]
    require(len(rarities) + len(allocations) == len(weights), f"unknown diving bell weight in {value!r}")
    for group, names in (("RarityWeightUpgrade", rarities), ("AllocationWeightUpgrade", allocations)):
        if names:
            node = upgrade.add(group)
            for name in names:
                node.add(name).add("AdditionalWeight", weights[name])


def buff_asset(buff):
    asset = Element("Asset")
    asset.add("Template", buff["template"])
    values = asset.add("Values")
    add_standard(values, buff["guid"], internal_name("Buff", buff["english"]),
                 f"data/ui/icons/culture/buffs/{buff['icon']}.png", buff["desc_guid"], buff["english"], buff["id"])
    targets = values.path("ItemEffect/EffectTargets")
    for target in buff["targets"].split():
        targets.add("Item").add("GUID", target)
    effects = buff["parsed_effects"]
    for key, _, _ in EFFECTS:  # table order keeps the groups in a fixed order
        if key in effects:
            add_effect(values, key, effects[key])
    asset.add("Allocation", buff["allocation"] or None)
    return asset


def item_assets(model):
    root = Element("AssetList", attrs=[("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance")])
    root.children.extend(item_asset(item) for item in model["items"])
    root.children.extend(buff_asset(buff) for buff in model["buffs"])
    return root


def set_asset(s):
    asset = Element("Asset")
    asset.add("Template", "ItemSet")
    values = asset.add("Values")
    add_standard(values, s["guid"], internal_name("Set", s["english"]),
                 f"data/ui/icons/culture/sets/{s['icon']}.png", s["desc_guid"], s["english"])
    socket = values.add("ItemSocketSet")
    if s["buff"] != "*":
        socket.add("SetBuff", s["buff"])
        socket.add("BuffScope", "Island")
    else:
        socket.path("RegionSetBuff/Moderate").add("SetBuff", s["moderate_buff"])
        socket.path("RegionSetBuff/Colony01").add("SetBuff", s["colony_buff"])
        socket.add("BuffScope", "Region")
    socket.add("ReapplySetEffect", "1")
    socket.add("DLCMoodImage", f"data/ui/dlc/{MOOD_IMAGE_FOLDER[s['dlc']]}/mood.png")
    return asset


def set_assets(model):
    root = Element("AssetList")
    root.children.extend(set_asset(s) for s in model["sets"])
    return root


def item_description(item):
    text = markup(item["description"])
    if item["latin"]:
        return f"<b>{escape(item['latin'])}.</b> {text}"
    return text


def text_entries(model):
    """(kind, guid, markup) in file order: one block per content package, as the
    game exports them. Names and descriptions occur once; a building, good or
    fertility that several packages use is repeated in each of them."""
    entries = []
    for package in DLC_ORDER:
        items = [i for i in model["items"] if i["dlc"] == package]
        sets = [s for s in model["sets"] if s["dlc"] == package]
        buffs = [b for b in model["buffs"] if b["package"] == package]
        others = [t for t in model["other_texts"] if t["package"] == package]
        entries += [("GUID", i["guid"], escape(i["name"])) for i in items]
        entries += [("GUID", s["guid"], escape(s["name"])) for s in sets]
        entries += [("GUID", b["guid"], escape(b["name"])) for b in buffs]
        entries += [("GUID", t["guid"], escape(t["text"])) for t in others if t["kind"] == "GUID"]
        entries += [("DESCRIPTION", i["desc_guid"], item_description(i)) for i in items]
        entries += [("DESCRIPTION", s["desc_guid"], markup(s["description"])) for s in sets]
        entries += unique_entries("DESCRIPTION", [(b["desc_guid"], markup(b["description"])) for b in buffs])
        entries += [("DESCRIPTION", t["guid"], escape(t["text"])) for t in others if t["kind"] == "DESCRIPTION"]
        entries += unique_entries("TARGETS", [(g, escape(model["targets"][g])) for b in buffs for g in b["targets"].split()])
        entries += unique_entries("GOODS", [(g, escape(model["goods"][g])) for b in buffs for g in needs_of(b)])
        entries += unique_entries("FERTILITY", [(g, escape(model["fertility"][g])) for b in buffs for g in fertility_of(b)])
    return entries


def unique_entries(kind, pairs):
    seen, out = set(), []
    for guid, text in pairs:
        if guid not in seen:
            seen.add(guid)
            out.append((kind, guid, text))
    return out


def needs_of(buff):
    goods = buff["parsed_effects"].get("goods")
    return goods.split(":")[1].split(",") if goods else []


def fertility_of(buff):
    fertility = buff["parsed_effects"].get("fertility")
    return [fertility] if fertility else []


def text_table(model):
    root = Element("TextExport")
    texts = root.add("Texts")
    for kind, guid, text in text_entries(model):
        entry = texts.add("Text", comment=kind)
        entry.add("GUID", guid)
        entry.add("Text", text, raw=True)
    return root


# ---------------------------------------------------------------- checks

def plain_text(markup_text):
    """The text a reader of the table gets: all character data, elements removed."""
    out, inside = [], False
    for ch in markup_text:
        if ch == "<":
            inside = True
        elif ch == ">":
            inside = False
        elif not inside:
            out.append(ch)
    return "".join(out).replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"').replace("&amp;", "&")


def measured_counts(model, entries):
    items, sets, buffs = model["items"], model["sets"], model["buffs"]
    counts = collections.Counter()
    counts["items"] = len(items)
    for item in items:
        counts["items " + item["allocation"]] += 1
        counts["rarity " + item["rarity"]] += 1
        counts["dlc " + item["dlc"]] += 1
        counts["items in a set" if item["set"] != "*" else "items in no set"] += 1
        lines = parse_expedition(item["expedition"])
        counts["expedition lines"] += len(lines)
        if lines:
            counts["items with expedition bonus"] += 1
            counts[{1: "items with one expedition line", 2: "items with two expedition lines"}[len(lines)]] += 1
        if "a" in item["name"].lower():
            counts["item names containing a"] += 1
    members = collections.Counter(i["set"] for i in items)
    counts["sets"] = len(sets)
    for s in sets:
        counts["sets " + s["allocation"]] += 1
        counts[{6: "sets of six", 3: "sets of three"}.get(members[s["guid"]], "sets of other size")] += 1
        if s["moderate_buff"] != "*":
            counts["sets with regional buffs"] += 1
    counts["assets"] = len(items) + len(buffs)
    counts["template CultureItem"] = len(items)
    for buff in buffs:
        counts["template " + buff["template"]] += 1
        if not buff["allocation"]:
            counts["buff assets with empty allocation"] += 1
    counts["text entries"] = len(entries)
    occurrences = collections.Counter(guid for _, guid, _ in entries)
    counts["GUIDs in several text entries"] = sum(1 for n in occurrences.values() if n > 1)
    for kind, _, text in entries:
        counts["texts " + kind] += 1
        counts["texts with bold"] += "<b>" in text
        counts["texts with br"] += "<br/>" in text
    item_descriptions = {i["desc_guid"] for i in items}
    for kind, guid, text in entries:
        if kind == "DESCRIPTION" and guid in item_descriptions and "." in plain_text(text)[:30]:
            counts["descriptions with a full stop in the first 30 characters"] += 1
    counts["picture names"] = len(model["pictures"])
    return counts


def check_counts(model, entries):
    counts = measured_counts(model, entries)
    wrong = [f"{name}: {counts[name]} (expected {want})" for name, want in EXPECTED_COUNTS.items() if counts[name] != want]
    require(not wrong, "counts changed:\n  " + "\n  ".join(wrong))


def check_items(model):
    items, pictures = model["items"], set(model["pictures"])
    require(len({i["guid"] for i in items}) == len(items), "item GUIDs are not unique")
    require(items[0]["name"] == "Hauskatze" and items[0]["guid"] == "191057", "Hauskatze must be the first item")
    set_guids = {s["guid"] for s in model["sets"]}
    for item in items:
        require(item["picture"] in pictures, f"{item['name']}: unknown picture {item['picture']}")
        require(item["set"] == "*" or item["set"] in set_guids, f"{item['name']}: unknown set {item['set']}")
        require((item["set"] == "*") == (item["pos"] == ""), f"{item['name']}: set and place disagree")
        require(10 <= int(item["attractiveness"]) <= 50, f"{item['name']}: attractiveness out of range")
        require(int(item["trade_price"]) > 0, f"{item['name']}: trade price")
        require(len(item["latin"]) < 30 and "." not in item["latin"], f"{item['name']}: Latin name too long")
        for keyword, amount in parse_expedition(item["expedition"]):
            require(keyword in EXPEDITION_KEYWORDS and -30 <= int(amount) <= 50, f"{item['name']}: expedition {keyword} {amount}")
        for set_guid, percent in parse_themed_bonus(item["themed_bonus"]):
            require(set_guid in set_guids and percent in ("20", "30", "50"), f"{item['name']}: themed bonus")
    quoted = [i["name"] for i in items if "\u201e" in i["name"] or "\u201c" in i["name"]]
    require(len(quoted) == 6, f"six item titles are quoted, found {quoted}")
    for name in quoted:
        require(name.count("\u201e") == 1 and name.endswith("\u201c"), f"{name}: title quotes „…“ unbalanced")


def check_unique_names(model):
    """Two rows of one name in a list look like a fault: names are unique among
    the items (a search lists items of every allocation together) and among the
    sets, and each item has an English and a Latin name of its own."""
    items = model["items"]
    columns = [("item name", [i["name"] for i in items]), ("set name", [s["name"] for s in model["sets"]]),
               ("English item name", [i["english"] for i in items]),
               ("Latin name", [i["latin"] for i in items if i["latin"]])]
    for label, names in columns:
        counts = collections.Counter(name.casefold() for name in names)
        repeated = sorted(name for name, n in counts.items() if n > 1)
        require(not repeated, f"{label}s occur more than once: {repeated}")


def check_sets(model):
    items, buff_guids = model["items"], {b["guid"] for b in model["buffs"]}
    pictures = set(model["pictures"])
    for s in model["sets"]:
        members = [i for i in items if i["set"] == s["guid"]]
        require(members, f"set {s['name']} has no members")
        require({(i["allocation"], i["dlc"]) for i in members} == {(s["allocation"], s["dlc"])},
                f"set {s['name']}: members differ in allocation or extension")
        require(sorted(int(i["pos"]) for i in members) == list(range(1, len(members) + 1)),
                f"set {s['name']}: places are not 1..{len(members)}")
        require(s["icon"] in pictures, f"set {s['name']}: unknown picture {s['icon']}")
        regional = s["moderate_buff"] != "*"
        require((s["buff"] == "*") == regional and (s["colony_buff"] != "*") == regional,
                f"set {s['name']}: a set has a buff or a pair of regional buffs")
        for guid in (s["buff"], s["moderate_buff"], s["colony_buff"]):
            require(guid == "*" or guid in buff_guids, f"set {s['name']}: buff {guid} has no asset")


def check_buffs(model):
    owner = {}
    for s in model["sets"]:
        for guid in (s["buff"], s["moderate_buff"], s["colony_buff"]):
            owner[guid] = s
    for buff in model["buffs"]:
        require(buff["template"] in BUFF_TEMPLATES, f"buff {buff['guid']}: template")
        require(buff["guid"] not in owner or owner[buff["guid"]]["dlc"] == buff["package"],
                f"buff {buff['guid']}: package differs from its set")
        for guid in buff["targets"].split():
            require(guid in model["targets"], f"buff {buff['guid']}: unknown target {guid}")
        for guid in needs_of(buff):
            require(guid in model["goods"], f"buff {buff['guid']}: unknown good {guid}")
        for guid in fertility_of(buff):
            require(guid in model["fertility"], f"buff {buff['guid']}: unknown fertility {guid}")
        for guid, _ in parse_themed_bonus(buff["parsed_effects"].get("favour", "")):
            require(any(s["guid"] == guid for s in model["sets"]), f"buff {buff['guid']}: unknown set {guid}")


def check_texts(model, entries):
    texts = {}
    for _, guid, text in entries:
        require(texts.setdefault(guid, text) == text, f"text {guid} occurs with different texts")
    occurrences = collections.Counter(guid for _, guid, _ in entries)
    require(max(occurrences.values()) <= 3, "a GUID occurs in more than three text entries")
    looked_up = {"21585"}
    looked_up |= {i["guid"] for i in model["items"]} | {i["desc_guid"] for i in model["items"]}
    looked_up |= {s["guid"] for s in model["sets"]} | {s["desc_guid"] for s in model["sets"]}
    for buff in model["buffs"]:
        looked_up |= {buff["desc_guid"], *buff["targets"].split(), *needs_of(buff), *fertility_of(buff)}
        looked_up |= {g for g, _ in parse_themed_bonus(buff["parsed_effects"].get("favour", ""))}
    for item in model["items"]:
        looked_up |= {g for g, _ in parse_themed_bonus(item["themed_bonus"])}
    missing = sorted(looked_up - texts.keys())
    require(not missing, f"GUIDs without a text: {missing}")


def check_guids(model):
    asset_guids = [i["guid"] for i in model["items"]] + [b["guid"] for b in model["buffs"]]
    require(len(set(asset_guids)) == len(asset_guids), "asset GUIDs are not unique")
    all_guids = asset_guids + [s["guid"] for s in model["sets"]]
    require(all(g.isdigit() for g in all_guids), "GUIDs are decimal digits")


def check_pictures(model):
    names = model["pictures"]
    fixed = {"zoo", "museum", "botanica", "pavilion", "velmora", "sorvik", "tarnel", "mirabay",
             "firebrigade2d", "hospital2d", "police2d", "gold", "1skull", "2skull", "3skull",
             "icon_banana", "icon_cane_sugar", "icon_caoutchouc", "icon_cereals", "icon_cocoa",
             "icon_coffee_beans", "icon_corn", "icon_cotton", "icon_fur", "icon_grapes", "icon_hops",
             "icon_pearls", "icon_pepper", "icon_potatoes", "icon_tobacco"}
    folded = [n.lower() for n in names]
    require(len(set(folded)) == len(folded), "picture names repeat")
    require(not set(folded) & fixed, "a picture name collides with a fixed catalogue name")
    used = {i["picture"] for i in model["items"]} | {s["icon"] for s in model["sets"]}
    require(used == set(names), f"pictures listed but unused: {sorted(set(names) - used)}")
    require("icon_polar_5" not in {i["picture"] for i in model["items"]}, "icon_polar_5 is a set picture only")


def check_model(model, entries):
    check_guids(model)
    check_items(model)
    check_unique_names(model)
    check_sets(model)
    check_buffs(model)
    check_texts(model, entries)
    check_pictures(model)
    check_counts(model, entries)


# ---------------------------------------------------------------- main

def generated_files(model):
    builders = {"items": item_index, "sets": set_index, "assets": item_assets,
                "set_assets": set_assets, "texts": text_table}
    return {FILES[key][0]: document_bytes(build(model), FILES[key][1]) for key, build in builders.items()}


def main(argv):
    model = load_model()
    check_model(model, text_entries(model))
    files = generated_files(model)
    if "--check" in argv:
        stale = [name for name, data in files.items()
                 if not (XML_DIR / name).exists() or (XML_DIR / name).read_bytes() != data]
        require(not stale, f"out of date, run generate.py: {stale}")
        print("datagen: data files are up to date")
        return
    XML_DIR.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (XML_DIR / name).write_bytes(data)
        print(f"datagen: wrote {name} ({len(data)} bytes)")


if __name__ == "__main__":
    main(sys.argv[1:])
