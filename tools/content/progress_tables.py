#!/usr/bin/env python3
"""Writes the relic, treasure, plunder, research, trait, mastery and collection tables and their texts.

Run from anywhere: python3 tools/content/progress_tables.py
The table files are rewritten whole. In the shared LocalizingTable only the keys listed here are
replaced; every other row stays where it is.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from progress_texts import *  # noqa: E402,F401,F403

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATABASE = os.path.join(ROOT, "assets", "Database")

texts = {}  # key -> (KR, EN, JP, CN1, CN2)


def text(key, values):
    """Adds a text given as (Korean, English, Japanese, simplified, traditional)."""
    assert key not in texts, key
    assert len(values) == 5 and all(values), (key, values)
    korean, english, japanese, simplified, traditional = values
    texts[key] = (korean, english, japanese, traditional, simplified)
    return key


def cell(value):
    value = str(value)
    if "," in value:
        assert '"' not in value
        return '"' + value + '"'
    return value


def write_table(name, header, rows):
    lines = [",".join(header)] + [",".join(cell(v) for v in row) for row in rows]
    for row in rows:
        assert len(row) == len(header), (name, row)
    with open(os.path.join(DATABASE, name), "wb") as f:
        f.write("\r\n".join(lines).encode("utf-8"))


def number(value):
    text_value = f"{value:.4f}".rstrip("0").rstrip(".")
    return text_value if text_value != "-0" else "0"


# ---- Relics ----

RELIC_KIND_KEY = {1: 1154, 2: 1152, 3: 1155, 4: 1153, 5: 1156, 6: 1157, 7: 1158}
RELIC_KIND_FILE = {1: "Broomstick", 2: "CrystalBall", 3: "Shoes", 4: "Elixir", 5: "Necklace", 6: "Mask",
                   7: "Spellbook"}
RELIC_COEFFICIENT = {
    1: "x", 2: "5 + x * 0.5", 3: "10 + x * 0.5", 4: "1", 5: "x", 6: "1", 7: "1", 8: "10 + x * 0.4", 9: "15",
    10: "120", 11: "5 + x * 0.5", 12: "5 + x * 0.5", 13: "10 + x * 0.4", 14: "0.1 + x * 0.004",
    15: "10 + x * 0.3", 16: "0.2", 17: "10 + x * 0.4", 18: "10 + x * 0.5", 19: "5 + x * 0.25",
    20: "10 + x * 0.4", 21: "10 + x * 0.6", 22: "1", 23: "x * 5", 24: "3 + x * 0.3", 25: "20", 26: "1",
    27: "30 - x * 0.2", 28: "8 + x * 0.6",
}
# Relics that cast a skill of the skill table.
RELIC_SKILL = {1: 4, 5: 7}


def relics():
    for key, values in RELIC_KIND.items():
        text(key, values)
    rows = []
    for index in range(1, 29):
        kind = (index - 1) // 4 + 1
        name = text(601000 + index, RELIC_NAMES[index - 1])
        info = text(601100 + index, RELIC_INFOS[index - 1])
        rows.append([index, kind, name, info, RELIC_SKILL.get(index, 0), f"Icons/RelicIcons/Relic_{index:02}.png",
                     RELIC_COEFFICIENT[index], f"Icons/RelicIcons/Kind_{RELIC_KIND_FILE[kind]}_G.png",
                     f"Icons/RelicIcons/Tag_{RELIC_KIND_FILE[kind]}.png"])
    write_table("RelicTable", ["Index", "Type", "NameKey", "InfoKey", "SkillKey", "IconPath", "Coefficient",
                               "DisableIconPath", "EnabledTagIconPath"], rows)

    own = text(601201, RELIC_OWN)
    rows = []
    key = 1
    for kind in range(1, 8):
        for level in range(1, 101):
            effect = number(level * (0.2 + 0.05 * (kind - 1)))
            cost = 10 + level * (4 + kind) + (level // 10) * 25 * kind
            rows.append([key, kind, f"{RELIC_KIND_FILE[kind]} {level}", effect, own, cost])
            key += 1
    write_table("RelicEnhanceTable", ["Index", "Type", "Name", "RelicEffectOwn", "EffectOwnKey", "RelicEnhanceCost"],
                rows)


# ---- Treasures ----

TREASURE_KIND_FILE = {1: "Doll", 2: "Hairpin", 3: "Bracelet", 4: "Earing", 5: "Mushroom", 6: "Hat"}
TREASURE_COEFFICIENT = {
    1: "x * 4", 2: "10 + x * 0.5", 3: "10 + x * 0.5", 4: "5 + x * 0.5", 5: "10 + x * 0.6", 6: "4 + x * 0.4",
    7: "8 + x * 0.5", 8: "6 + x * 0.5", 9: "1", 10: "x * 3", 11: "10 + x * 0.5", 12: "7 + x * 0.5",
    13: "10 + x * 0.5", 14: "100 + x * 5", 15: "x", 16: "5 + x * 0.5", 17: "20 - x * 0.1", 18: "5 + x * 0.1",
    19: "x", 20: "150 + x * 6", 21: "6 + x * 0.6", 22: "10 + x * 0.5", 23: "10 + x * 0.5", 24: "10 + x * 0.5",
}
TREASURE_SKILL = {15: 15, 19: 9}
# (bronze, silver, gold) cost formulas per kind; "0" where the kind does not pay in that metal.
TREASURE_COSTS = {
    1: ("20 + x * 10", "0", "0"),
    2: ("88 + x * 12", "57 + x * 3", "0"),
    3: ("30 + x * 12", "5 + x * 3", "0"),
    4: ("0", "10 + x * 5", "2 + x * 1"),
    5: ("0", "10 + x * 5", "2 + x * 1"),
    6: ("0", "0", "5 + x * 2"),
}


def treasures():
    own = text(602201, TREASURE_OWN)
    rows = []
    for index in range(1, 25):
        kind = (index - 1) // 4 + 1
        name = text(602000 + index, TREASURE_NAMES[index - 1])
        info = text(602100 + index, TREASURE_INFOS[index - 1])
        bronze, silver, gold = TREASURE_COSTS[kind]
        rows.append([index, kind, name, info, own, TREASURE_SKILL.get(index, 0),
                     f"Icons/TreasureIcons/Treasure_{index:02}.png", TREASURE_COEFFICIENT[index],
                     f"x * {number(0.2 + 0.05 * (kind - 1))}", bronze, silver, gold,
                     f"Icons/TreasureIcons/Tag_{TREASURE_KIND_FILE[kind]}.png"])
    write_table("TreasureTable", ["Index", "Type", "NameKey", "InfoKey", "EffectOwnKey", "SkillKey", "IconPath",
                                  "Coefficient", "EffectOwn", "EnhancedCostBronze", "EnhancedCostSilver",
                                  "EnhancedCostGold", "EnabledTagIconPath"], rows)


# ---- Plunder ----

# metal, bonus type, seconds per cycle, character level, unlock level, experience, income, cost column, cost
BUILDINGS = [
    ("Bronze", 3, 30, 1, 1, 5, "2 + x * 0.5", 0, "50 + x * 20"),
    ("Bronze", 4, 45, 10, 5, 8, "3 + x * 0.8", 0, "80 + x * 30"),
    ("Bronze", 1, 60, 20, 12, 12, "5 + x * 1.2", 0, "120 + x * 40"),
    ("Silver", 2, 60, 30, 20, 15, "1 + x * 0.3", 0, "200 + x * 60"),
    ("Silver", 4, 90, 40, 30, 20, "2 + x * 0.5", 1, "30 + x * 10"),
    ("Silver", 1, 120, 50, 45, 28, "3 + x * 0.8", 1, "50 + x * 15"),
    ("Gold", 2, 150, 60, 60, 35, "1 + x * 0.2", 1, "80 + x * 20"),
    ("Gold", 3, 180, 80, 80, 45, "2 + x * 0.4", 2, "20 + x * 8"),
]


def plunder():
    for key, values in PLUNDER_BONUS.items():
        text(key, values)
    rows = []
    unlock = {}
    for b, (metal, bonus, seconds, level, unlock_level, exp, income, cost_column, cost) in enumerate(BUILDINGS, 1):
        name = text(603000 + b, BUILDING_NAMES[b - 1])
        info = text(603100 + b, building_info(metal))
        costs = ["0", "0", "0"]
        costs[cost_column] = cost
        rows.append([b, f"Icons/PlunderIcons/Building_{b:02}.png", name, info, bonus, seconds, level, unlock_level,
                     exp, metal, *costs, income])
        if b > 1:
            unlock[unlock_level] = b
    write_table("PlunderTable", ["Index", "IconPath", "NameKey", "InfoKey", "BonusType", "TimePerCycle",
                                 "RequiredLevel", "UnlockLevel", "ExpPerCycle", "CostType", "EnhancedCostBronze",
                                 "EnhancedCostSilver", "EnhancedCostGold", "IncomePerCycle"], rows)

    rows = []
    for level in range(1, 101):
        required = 100 + (level - 1) * 40 + (level - 1) ** 2 * 2
        if level in unlock:
            reward = ("Plunder", unlock[level])
        elif level == 1:
            reward = ("Gem", 10)
        else:
            cycle = [("Bronze", 50 * level), ("Silver", 10 * level), ("Gem", 20 + level // 2),
                     ("ResearchTool", 5 + level // 10), ("RewardBox1" if level < 50 else "RewardBox2", 1),
                     ("Gold", 2 * level)]
            reward = cycle[level % 6]
            if level % 25 == 0:
                reward = ("RewardBox3", 1)
        rows.append([level, required, reward[1], reward[0]])
    write_table("PlunderLevelTable", ["Index", "RequiredExp", "RewardValue", "RewardType"], rows)

    level_target = text(603201, PLUNDER_LEVEL_TARGET)
    # (building or 0 for the plunder level, level to reach, reward type, amount), in play order.
    quests = [
        (1, 2, "Bronze", 100), (0, 3, "Gem", 20), (1, 5, "Bronze", 200), (0, 5, "Silver", 20),
        (2, 3, "Bronze", 300), (1, 10, "Gem", 30), (0, 10, "Silver", 40), (2, 8, "Bronze", 500),
        (0, 12, "ResearchTool", 10), (3, 5, "Silver", 60), (1, 20, "Bronze", 800), (0, 20, "Gem", 50),
        (4, 5, "Bronze", 1000), (3, 15, "Silver", 100), (0, 30, "Gold", 10), (5, 5, "Silver", 150),
        (2, 25, "Bronze", 1500), (4, 20, "Gem", 80), (0, 45, "ResearchTool", 20), (6, 5, "Silver", 200),
        (5, 20, "Gold", 20), (1, 40, "Bronze", 2500), (0, 60, "Gem", 120), (7, 5, "Gold", 30),
        (6, 25, "Silver", 400), (3, 40, "Gold", 40), (0, 80, "ResearchTool", 40), (8, 5, "Gold", 60),
        (7, 30, "Gem", 200), (4, 50, "Gold", 80), (8, 30, "Silver", 800), (0, 90, "Gem", 300),
        (5, 60, "Gold", 120), (6, 70, "Gold", 150), (7, 80, "Gem", 400), (8, 90, "Gold", 200),
        (0, 100, "Gem", 1000),
    ]
    rows = []
    for number_, (building, value, reward, amount) in enumerate(quests, 1):
        if building:
            rows.append([number_, 603000 + building, value, f"Plunder{building}", amount, reward])
        else:
            rows.append([number_, level_target, value, "PlunderLevel", amount, reward])
    write_table("PlunderQuestTable", ["Index", "NameKey", "PlunderQuestValue", "PlunderQuestType", "Reward",
                                      "RewardType"], rows)


# ---- Research ----

# stat, requirements, highest level, value, seconds, points
RESEARCH = [
    ("AttackDamageRate", "0", 10, "x * 2", "60 * x", "10 * x"),
    ("HPRate", "1", 10, "x * 2", "90 * x", "12 * x"),
    ("ResearchSpeed", "1", 10, "x * 3", "120 * x", "15 * x"),
    ("GoldObtain", "2", 10, "x * 3", "150 * x", "20 * x"),
    ("MaxResearchTool", "3", 5, "x * 10", "300 * x", "30 * x"),
    ("ResearchToolRefilTime", "5", 10, "x * 3", "240 * x", "25 * x"),
    ("ResearchPoint", "3", 10, "x * 5", "180 * x", "20 * x"),
    ("BossDamage", "4", 10, "x * 3", "300 * x", "30 * x"),
    ("SkillDamage", "7", 10, "x * 2", "300 * x", "30 * x"),
    ("PartnerDamageRate", "8|9", 10, "x * 3", "600 * x", "50 * x"),
    ("IdleReward", "6", 10, "x * 4", "450 * x", "40 * x"),
    ("AttackDamageRate", "10|11", 20, "x * 2", "900 * x", "80 * x"),
]


def stat_text(stat, flat=False):
    if stat == "ResearchToolRefilTime":
        return tuple(t.replace("{v}", "{0}") for t in TOOL_REFILL)
    return plus_flat(stat, "{0}") if flat else plus_percent(stat, "{0}")


def research():
    rows = []
    for index, (stat, required, highest, value, seconds, points) in enumerate(RESEARCH, 1):
        name = text(604000 + index, RESEARCH_NAMES[index - 1])
        info = text(604100 + index, stat_text(stat))
        rows.append([index, stat, required, highest, name, info, f"Icons/ResearchIcons/Research_{index:02}.png",
                     value, seconds, points])
    write_table("ResearchTable", ["Index", "StatusMasterTarget", "RequiredIndex", "MaxLevel", "NameKey", "InfoKey",
                                  "IconPath", "Coefficient", "ResearchGauge", "RequiredPoint"], rows)


# ---- Traits and synergies ----

GRADES = ["F", "E", "D", "C", "B", "A", "S", "SS"]
# Bonus per grade F..SS. Attack speed is a fraction (shown in percent); the others are percent.
TRAIT_VALUES = {
    "AttackDamageRate": [1, 2, 4, 7, 11, 16, 24, 35],
    "AttackSpeed": [0.01, 0.02, 0.03, 0.05, 0.07, 0.1, 0.14, 0.2],
    "Multishot": [1, 2, 3, 5, 7, 10, 14, 20],
    "HPRate": [1, 2, 4, 7, 11, 16, 24, 35],
    "PartnerDamageRate": [2, 4, 6, 10, 15, 22, 32, 45],
    "SkillDamage": [1, 2, 4, 7, 11, 16, 24, 35],
    "GoldObtain": [2, 4, 7, 10, 15, 22, 32, 45],
    "CriticalProbability": [0.5, 1, 1.5, 2, 3, 4, 5, 7],
    "CriticalDamage": [2, 4, 7, 12, 18, 26, 38, 55],
}

# gem, thresholds, [(stat, formula, value per level)]
SYNERGIES = [
    (1, [5], [("AttackDamageRate", "x * 30", 30), ("HPRate", "x * 30", 30)]),
    (2, [2, 3, 5], [("HPRate", "x * 5", 5)]),
    (3, [2, 3, 5], [("CriticalDamage", "x * 10", 10)]),
    (4, [2, 3, 5], [("AttackDamageRate", "x * 5", 5)]),
    (5, [2, 3, 5], [("PartnerDamageRate", "x * 8", 8)]),
]
# The threshold-line keys of each gem, as the synergy popup reads them.
SYNERGY_LINE_KEYS = {1: [1038], 2: [1039, 1040, 1041], 3: [1035, 1036, 1037], 4: [1042, 1043, 1044],
                     5: [1045, 1046, 1047]}
GEM_NAMES = {1: "Opal", 2: "Garnet", 3: "Sapphire", 4: "Ruby", 5: "Emerald"}


def traits():
    rows = []
    index = 1
    for stat, values in TRAIT_VALUES.items():
        for grade, value in zip(GRADES, values):
            shown = number(value * 100) if stat == "AttackSpeed" else number(value)
            info = text(605000 + index, plus_percent(stat, shown))
            rows.append([index, grade, stat, number(value), info])
            index += 1
    write_table("TraitTable", ["Index", "Grade", "StatusKey", "Coefficient", "InfoKey"], rows)

    rows = []
    for gem, thresholds, stats in SYNERGIES:
        name = text(605200 + gem, SYNERGY_NAMES[gem - 1])
        for level, (count, key) in enumerate(zip(thresholds, SYNERGY_LINE_KEYS[gem]), 1):
            text(key, synergy_line(gem, count, [(s, v * level) for s, _, v in stats]))
        pairs = []
        for stat, formula, _ in stats:
            pairs += [stat, formula]
        pairs += [""] * (4 - len(pairs))
        rows.append([gem, GEM_NAMES[gem], name, "|".join(str(t) for t in thresholds), *pairs])
    write_table("TraitSynergyTable", ["Index", "SynergyType", "NameKey", "RequireCount", "StatusKey1", "StatusCal1",
                                      "StatusKey2", "StatusCal2"], rows)


# ---- Mastery ----

# requirements, stat, highest level (0: none), points per level, value
MASTERY = [
    ("0", "AttackDamageRate", 10, 1, "x * 2"),
    ("1", "HPRate", 10, 1, "x * 2"),
    ("1", "GoldObtain", 10, 1, "x * 3"),
    ("1", "SkillDamage", 10, 1, "x * 2"),
    ("2|3|4", "AttackSpeed", 5, 2, "x * 1"),
    ("5", "PartnerDamageRate", 10, 2, "x * 2"),
    ("5", "PartnerAttackSpeed", 10, 2, "x * 1"),
    ("6|7", "AttackDamageRate", 20, 3, "x * 1.5"),
    ("8", "HPRate", 20, 3, "x * 1.5"),
    ("8", "SkillDamage", 20, 3, "x * 1.5"),
    ("8", "GoldObtain", 20, 3, "x * 2"),
    ("9|10|11", "AttackDamageRate", 10, 5, "x * 3"),
    ("12", "HPRate", 0, 2, "x * 0.5"),
]


def mastery():
    rows = []
    for index, (required, stat, highest, points, value) in enumerate(MASTERY, 1):
        info = text(606100 + index, stat_text(stat))
        rows.append([index, required, stat, highest, points, info, f"Icons/MasteryIcons/Mastery_{index:02}.png", value])
    write_table("MasteryTable", ["Index", "RequiredIndex", "StatusMasterTarget", "MaxLevel", "RequiredPoint",
                                 "InfoKey", "IconPath", "Coefficient"], rows)


# ---- Collections ----

# name, kind, members, stat, flat, value
COLLECTIONS = [
    ("CommonArms", "Equipment", "1|2", "AttackDamage", True, "x * 20"),
    ("KeenBlades", "Equipment", "3|4|5|6", "AttackDamage", False, "x * 1"),
    ("MasterArms", "Equipment", "7|8|9|10", "CriticalDamage", False, "x * 2"),
    ("LegendArms", "Equipment", "11|12|13|14", "AttackDamage", False, "x * 2"),
    ("PlainMail", "Equipment", "101|102", "HP", True, "x * 100"),
    ("SturdyMail", "Equipment", "103|104|105|106", "HP", False, "x * 1"),
    ("NobleMail", "Equipment", "107|108|109|110", "HP", False, "x * 2"),
    ("HeroMail", "Equipment", "111|112|113|114", "BossDamage", False, "x * 2"),
    ("FirstSpells", "Skill", "1|2|3|4", "AttackDamage", False, "x * 1"),
    ("WildSpells", "Skill", "5|6|7|8", "HP", False, "x * 1"),
    ("StormSpells", "Skill", "9|10|11|12", "CriticalDamage", False, "x * 1.5"),
    ("SkySpells", "Skill", "13|14|15|16", "AttackSpeed", False, "x * 0.5"),
    ("DoomSpells", "Skill", "17|18|19|20", "BossDamage", False, "x * 1.5"),
    ("MythSpells", "Skill", "21|22|23", "AttackDamage", False, "x * 2"),
    ("RareSpells", "Skill", "24|25|26", "CriticalDamage", False, "x * 3"),
    ("FirstFriends", "Partner", "1|2|3", "PartnerAttackSpeed", False, "x * 0.5"),
    ("LoyalFriends", "Partner", "4|5|6", "HP", False, "x * 1"),
    ("BraveFriends", "Partner", "7|8|9", "AttackDamage", False, "x * 1"),
    ("WiseFriends", "Partner", "10|11|12", "CriticalDamage", False, "x * 1.5"),
    ("StrangeFriends", "Partner", "13|14|15", "PartnerAttackSpeed", False, "x * 1"),
    ("MythFriends", "Partner", "16|17|18", "AttackDamage", False, "x * 2"),
    ("OldFriends", "Partner", "19|20|21|22", "BossDamage", False, "x * 2"),
]


def collections():
    rows = []
    for index, (name, kind, members, stat, flat, value) in enumerate(COLLECTIONS, 1):
        name_key = text(607000 + index, COLLECTION_NAMES[name])
        info = text(607100 + index, stat_text(stat, flat))
        rows.append([index, name, name_key, info, "add" if flat else "percent", kind, members, stat, value])
    write_table("CollectionTable", ["Index", "Name", "NameKey", "InfoKey", "Method", "Type", "TypeIndex",
                                    "StatusMasterTarget", "Value"], rows)


# ---- Localisation ----

def merge_texts():
    path = os.path.join(DATABASE, "LocalizingTable")
    with open(path, "rb") as f:
        lines = f.read().decode("utf-8").split("\r\n")
    header, rows = lines[0], lines[1:]

    def row_of(key):
        return ",".join([str(key)] + [cell(v) for v in texts[key]])

    # Rows of ours that are there already keep their place; new ones go to the end.
    merged, present = [], set()
    for row in rows:
        key = int(row.split(",", 1)[0])
        if key in texts:
            present.add(key)
            merged.append(row_of(key))
        else:
            merged.append(row)
    merged += [row_of(key) for key in sorted(texts) if key not in present]
    with open(path, "wb") as f:
        f.write("\r\n".join([header] + merged).encode("utf-8"))


def main():
    relics()
    treasures()
    plunder()
    research()
    traits()
    mastery()
    collections()
    merge_texts()
    print(f"wrote 11 tables and {len(texts)} texts")


if __name__ == "__main__":
    main()
