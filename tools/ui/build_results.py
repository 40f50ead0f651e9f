#!/usr/bin/env python3
"""Writes the result overlay (UI/Screens/Result), its panels and their grade tile (UI/ResultUI/*),
and the panels' rows of the localisation table.

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/build_results.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import *  # noqa: E402,F401,F403

# Every panel, by its child name under the overlay; each builder returns the panel's root.
PANELS = {}


def panel(name):
    def register(builder):
        PANELS[name] = builder
        return builder
    return register


def placeholder(name, title):
    return box(name, components=[{"type": "UResultPlaceholder"}], active=False, children=[
        frame("Panel", at([0.5, 0.5], (0, 0), (2100, 1500)), children=[
            box_text("Text_Title", ([0, 1], [1, 1]), (0, -80), (-300, 200), text=title, font=TITLE, color=GOLD),
        ]),
        box_text("Text_Detail", CENTER, (0, 60), (1800, 700), font=BODY, color=MUTED, wrap=True),
        button("Btn_Exit", placed(CENTER, (0, -700), (700, 240), (0.5, 0)), caption=""),
    ])


def opening(length=0.35, particles=None, extra_states=(), transitions=()):
    """The panel's animator: an opening clip that ends in OnFinishiStartAnimation, then idle; the
    ChangeTrigger moves it to its final state."""
    events = [{"time": length, "function": "OnFinishiStartAnimation"}]
    if particles is not None:
        events.insert(0, {"time": particles, "function": "PlayParticles"})
    return {"type": "Animator", "fields": {
        "states": [{"name": "Open", "length": length, "events": events, "next": "Idle"},
                   {"name": "Idle"}, {"name": "Final"}] + list(extra_states),
        "transitions": [{"trigger": "ChangeTrigger", "to": "Final"}] + list(transitions)}}


def tile_grid(name, pos, size, columns=7):
    return box(name, CENTER, pos, size, components=[{"type": "GridLayoutGroup", "fields": {
        "cellSize": [300, 300], "spacing": [30, 30], "constraint": "FixedColumnCount",
        "constraintCount": columns, "childAlignment": "UpperCenter"}}])


def cost_button(name, pos):
    # The caption's longest language ("Summon x35") clears the sliced ends of the button's face.
    return switch_button(name, placed(CENTER, pos, (740, 300), (0.5, 0)), caption="", font=SMALL, children=[
        box("Img_OwnRect", ([0, 0], [1, 0]), (0, 24), (-80, 100), pivot=(0.5, 0),
             components=[image("Sprite/UI/Panel_Dark", INK, sliced=True)],
             children=[box("Text", components=[label("", 70, WHITE)])]),
    ])


@panel("SummonResult")
def summon():
    exit_button = button("Btn_Exit", placed(CENTER, (0, 0), (620, 300), (0.5, 0)), caption="")
    small = cost_button("Btn_SummonSmall", (-760, 0))
    large = cost_button("Btn_SummonLarge", (760, 0))
    # The caption sits over the cost pill.
    for b in (small, large):
        b["children"][0]["rect"].update({"anchorMin": [0, 0.45], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    # A deeper shade than the overlay's, so the HUD under the grid keeps out of the way.
    return box("SummonResult", components=[image(color=DEEP_SHADE), {"type": "UResultUI_Summon"},
                                            opening(0.35, 0.2)], active=False,
                children=[
        box_text("Text_Title", ([0.5, 1], [0.5, 1]), (0, -420), (1200, 200), font=130, color=GOLD),
        box("Gem", ([0.5, 1], [0.5, 1]), (0, -660), (700, 140),
             components=[image("Sprite/UI/Panel_Dark", INK, sliced=True)],
             children=[box("Text", components=[label("", 80, WHITE)])]),
        tile_grid("Contents", (0, 560), (2280, 1620)),
        box("ButtonLayer", ([0.5, 0], [0.5, 0]), (0, 1480), (2300, 300), children=[small, exit_button, large]),
    ])



@panel("VictoryResult")
def victory():
    band = ([0, 0.5], [1, 0.5])
    return box("VictoryResult", band, (0, 500), (0, 900), components=[
        image(color=BANNER_BLUE),
        {"type": "UResultUI_Victory", "fields": {"TextUI": ["LetterBG/Text_Victory", "LetterBG/Text_NewChapter"]}},
    ], active=False, children=[
        box("BubbleBG", CENTER, (0, 520), (520, 520), components=[image("Sprite/UI/Panel", GOLD, sliced=True)]),
        box("CrownImg", CENTER, (0, 520), (360, 360), components=[image("Icons/AssetIcons/Score_Icon", WHITE)]),
        box("LetterBG", CENTER, (0, -40), (2000, 460), components=[image("Sprite/UI/Panel_Dark", INK, sliced=True)],
             children=[
            box_text("Text_Victory", font=220, color=GOLD, text="VICTORY"),
            box("Text_NewChapter", components=[label("CHAPTER CLEAR", 170, GOLD)], active=False),
        ]),
        box("StageClear", CENTER, (0, -900), (1500, 620), active=False, children=[
            frame("ImageRect", stretch(), children=[
                box_text("titleText", ([0, 1], [1, 1]), (0, -50), (-120, 160), font=LARGE, color=GOLD),
                box("Img_Icon", CENTER, (-330, -70), (220, 220),
                     components=[image("Icons/AssetIcons/00_Icon_Jam", WHITE)]),
                box_text("itemNameText", CENTER, (0, 80), (1200, 120), font=SMALL, color=TEXT, outline=False),
                box_text("valueText", CENTER, (120, -70), (600, 200), font=130, color=GOLD, align="Left"),
            ]),
        ]),
    ])


@panel("DefeatResult")
def defeat():
    tips = [box("Tip%d" % i, size=(0, 0), components=[{"type": "LayoutElement", "fields": {
        "preferredHeight": 170}}], children=[
        box("Text", components=[label("", 76, INK, align="Left", outline=False, wrap=True)])])
        for i in (1, 2, 3)]
    return box("DefeatResult", components=[{"type": "UResultUI_Defeat"}], active=False, children=[
        frame("DefeatResultBox", at([0.5, 0.5], (0, 300), (2100, 2200)), children=[
            # The title stands inside the frame, under its top edge.
            box_text("Text_Title", ([0, 1], [1, 1]), (0, -160), (-200, 220), font=150, color=WHITE),
            box("Img_Main", ([0.5, 1], [0.5, 1]), (0, -330), (700, 700), pivot=(0.5, 1),
                 components=[image("Sprite/Portrait/Chara_Corvin_04", WHITE)]),
            # The tips fade in black, so they sit on a light card.
            box("TipLayout", ([0, 0], [1, 0]), (0, 430), (-160, 660), pivot=(0.5, 0), components=[
                image(color=PAPER),
                {"type": "VerticalLayoutGroup", "fields": {"spacing": 20, "padding": {"left": 60, "right": 60, "top": 50, "bottom": 50}, "childForceExpandHeight": False,
                                                           "childControlHeight": True, "childControlWidth": True,
                                                           "childForceExpandWidth": True}}], children=tips),
            button("Btn_Exit", placed(([0.5, 0], [0.5, 0]), (0, 110), (760, 260), (0.5, 0)), caption=""),
        ]),
        box("PackagePopup", ([0.5, 0], [0.5, 0]), (0, 380), (2100, 900), pivot=(0.5, 0), active=False, children=[
            box("Char", ([0, 0], [0, 0]), (300, 0), (560, 800), pivot=(0.5, 0),
                 components=[image("Sprite/Portrait/Chara_Juniper_01", WHITE)], children=[
                frame("Bubble", at([1, 1], (700, -120), (1300, 560)), children=[
                    box_text("Text", ([0, 1], [1, 1]), (0, -40), (-100, 260), font=78, color=TEXT, outline=False,
                         wrap=True),
                    switch_button("Btn_Store", placed(([0.5, 0], [0.5, 0]), (0, 50), (640, 200), (0.5, 0)), caption=""),
                ]),
            ]),
        ]),
    ])


@panel("DungeonClearResult")
def dungeon_clear():
    exit_button = button("Btn_Exit", placed(CENTER, (0, -700), (760, 260), (0.5, 0)), caption="")
    exit_button["children"][0]["name"] = "text"
    return box("DungeonClearResult", components=[{"type": "UResultUI_DungeonClear"}], active=False, children=[
        frame("Box", at([0.5, 0.5], (0, 200), (2000, 1500))),
        box_text("Text_Title", CENTER, (0, 770), (1800, 220), font=150, color=WHITE),
        box_text("text_info", CENTER, (0, 520), (1800, 160), font=SMALL, color=WHITE),
        box("RewardRect", CENTER, (0, 200), (900, 420), components=[image("Sprite/UI/Panel_Dark", INK, sliced=True)],
             children=[
            box("value", components=[label("", 140, WHITE, align="Right")], size=(-80, 0), children=[
                box("Image", ([0, 0.5], [0, 0.5]), (180, 0), (300, 300),
                     components=[image()]),
            ]),
        ]),
        exit_button,
    ])


@panel("SBDResult")
def damage_dummy():
    return box("SBDResult", components=[
        {"type": "UResultUI_SBD"},
        opening(0.4, extra_states=[]),
    ], active=False, children=[
        frame("Box", at([0.5, 0.5], (0, 150), (2200, 3000))),
        box("AfterLayout", ([0.5, 1], [0.5, 1]), (0, -650), (2000, 500), children=[
            box_text("Text_Title", ([0.5, 1], [0.5, 1]), (0, 0), (1200, 220), font=140, color=GOLD),
            box_text("Text_Result", ([0, 0], [1, 0]), (0, 60), (0, 160), font=BODY, color=INK, outline=False),
        ]),
        box("BeforeLayout", CENTER, (0, 1050), (400, 200), components=[image("Sprite/UI/Panel_Dark", INK, sliced=True)],
             children=[box("Text", components=[label("", 110, WHITE)])]),
        box("Scroll View", CENTER, (0, -100), (2100, 1900), components=[{"type": "RectMask2D"}], children=[
            box("RewardPoint", ([0.5, 1], [0.5, 1]), (0, -120), (700, 200),
                 components=[image("Sprite/UI/Panel_Dark", INK, sliced=True)], children=[
                box("Text", ([0, 0], [1, 1]), (60, 0), (-160, 0), components=[label("", 100, WHITE)]),
                box("Img_Icon", ([0, 0.5], [0, 0.5]), (100, 0), (150, 150),
                     components=[image("Icons/AssetIcons/Score_Icon", WHITE)]),
            ]),
            tile_grid("Contents", (0, -150), (2000, 1500), columns=6),
        ]),
        button("Btn_Exit", placed(CENTER, (0, -1250), (760, 260), (0.5, 0)), caption=""),
    ])


import results_more  # noqa: E402

results_more.register(panel, opening, tile_grid)

# Panels still to come show their name, what they were given and the exit.
for child, title in [("SummonResult", "Summon"), ("UpgradeResult", "Upgrade"), ("SBDResult", "Damage"),
                     ("DefeatResult", "Defeat"), ("VictoryResult", "Victory"), ("TraitResult", "Trait"),
                     ("RelicResult", "Relic"), ("IdleRewardResult", "Idle reward"),
                     ("ResearchResult", "Research"), ("PlunderResult", "Plunder"),
                     ("CharacterResult", "Character"), ("RouletteResult", "Roulette"),
                     ("CharacterLevelResult", "Character level"), ("RewardBoxResult", "Reward box"),
                     ("PassResult", "Reward"), ("DungeonClearResult", "Dungeon clear"),
                     ("RewardCommonResult", "Reward")]:
    PANELS.setdefault(child, lambda child=child, title=title: placeholder(child, title))


def grade_tile(name="GradeSprite"):
    """The grade tile of the item grids: corner frame, icon, glow line, count, white flash, burst."""
    return box(name, CENTER, size=(300, 300), components=[
        image(sprite="Sprite/UI/Frame_Common"),
        {"type": "Animator", "fields": {"states": [{"name": "Idle"}],
                                        "transitions": [{"trigger": "rotate", "to": "Idle"}]}},
        {"type": "GradeSprite", "fields": {"gradeImageArray": GRADE_FRAMES}},
    ], children=[
        box("Img_Icon", size=(-40, -40), components=[image()]),
        # The glow line of the high grades: a bright stripe along the tile's foot.
        box("Img_Line", ([0, 0], [1, 0]), (0, 14), (-40, 26), pivot=(0.5, 0), components=[image()],
             active=False),
        box("Text_Count", ([0, 0], [1, 0]), (0, 10), (-20, 90), pivot=(0.5, 0),
             components=[label("", 70, TEXT, align="Right")], active=False),
        box("FadeBG", CENTER, size=(300, 300), components=[image("Sprite/UI/Panel", WHITE, sliced=True)],
             active=False),
        box("ExplosionParticle", CENTER, components=[{"type": "ParticleSystem"}]),
    ])


# The panels' texts: key -> (KR, EN, JP, CN1 traditional, CN2 simplified).
TEXTS = {
    102: ("11회 소환", "Summon x11", "11回召喚", "召喚 11 次", "召唤 11 次"),
    103: ("35회 소환", "Summon x35", "35回召喚", "召喚 35 次", "召唤 35 次"),
    109: ("소환 결과", "Summon Results", "召喚結果", "召喚結果", "召唤结果"),
    353: ("던전 클리어 보상을 받았습니다", "You earned the dungeon reward", "ダンジョン報酬を獲得しました",
          "獲得了地城獎勵", "获得了地下城奖励"),
    514: ("던전 클리어", "Dungeon Clear", "ダンジョンクリア", "地城通關", "地下城通关"),
    515: ("허수아비 결과", "Training Dummy Results", "かかし結果", "木樁結果", "木桩结果"),
    516: ("총 피해량", "Total damage", "総ダメージ", "總傷害", "总伤害"),
    1142: ("골드로 능력치를 올려 더 강해지세요", "Spend gold on stats to grow stronger",
           "ゴールドで能力値を上げて強くなろう", "用金幣提升能力值變得更強", "用金币提升能力值变得更强"),
    1143: ("스킬과 동료를 소환해 전투력을 높이세요", "Summon skills and partners for power",
           "スキルと仲間を召喚して戦闘力を上げよう", "召喚技能與夥伴提升戰鬥力", "召唤技能与伙伴提升战斗力"),
    1144: ("더 좋은 무기와 방어구를 장착하세요", "Equip better weapons and armor",
           "より良い武器と防具を装備しよう", "裝備更好的武器與防具", "装备更好的武器与防具"),
    1145: ("패배", "Defeated", "敗北", "戰敗", "战败"),
    9510: ("막혔나요? 패키지로 힘을 더해 보세요!", "Stuck? A package gives you a boost!",
           "行き詰まった? パッケージで強くなろう!", "卡關了嗎?禮包助你一臂之力!", "卡关了吗?礼包助你一臂之力!"),
    9545: ("상점 가기", "Go to Store", "ショップへ", "前往商店", "前往商店"),
    9665: ("챕터 클리어 보상", "Chapter Clear Reward", "チャプタークリア報酬", "章節通關獎勵", "章节通关奖励"),
}


def update_texts(table):
    """The localisation table with the panels' rows replaced or added; other rows stay."""
    return text_rows(table, TEXTS)


def overlay():
    """The overlay's shade; its panels are their own templates, put under it when it is set up."""
    return box("UResultUI", components=[image(color=SCRIM, raycast=True), {"type": "UResultUI"}], active=False)


def build():
    files = {"Templates/UI/Screens/Result.json": overlay(),
             "Templates/UI/ResultUI/GradeSprite.json": grade_tile()}
    for child, builder in PANELS.items():
        files[f"Templates/UI/ResultUI/{child}.json"] = builder()
    return files


if __name__ == "__main__":
    main(build, "tools/ui/build_results.py", update_texts)
