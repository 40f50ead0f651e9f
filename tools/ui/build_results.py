#!/usr/bin/env python3
"""Writes the layouts of the result overlay's panels and its grade tile under
assets/Templates/UI/ResultUI/. Deterministic; re-run after a change and commit the output."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import *  # noqa: E402,F401,F403

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Templates" / "UI" / "ResultUI"

# Every panel, by its child name under the overlay; each builder returns the panel's root.
PANELS = {}


def panel(name):
    def register(builder):
        PANELS[name] = builder
        return builder
    return register


def placeholder(name, title):
    return node(name, components=[{"type": "UResultPlaceholder"}], active=False, children=[
        frame("Panel", size=(2100, 1500), children=[
            text("Text_Title", ([0, 1], [1, 1]), (0, -80), (-300, 200), text=title, font=110, color=GOLD),
        ]),
        text("Text_Detail", CENTER, (0, 60), (1800, 700), font=90, color=MUTED, wrap=True),
        button("Btn_Exit", anchors=CENTER, pos=(0, -700)),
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
    return node(name, CENTER, pos, size, components=[{"type": "GridLayoutGroup", "fields": {
        "cellSize": [300, 300], "spacing": [30, 30], "constraint": "FixedColumnCount",
        "constraintCount": columns, "childAlignment": "UpperCenter"}}])


def cost_button(name, pos, caption_key_text=""):
    return button(name, anchors=CENTER, pos=pos, size=(720, 300), switch=True, children=[
        node("Img_OwnRect", ([0, 0], [1, 0]), (0, 24), (-80, 100), pivot=(0.5, 0),
             components=[image(DARK, "Sprite/UI/Panel_Dark", sliced=True)],
             children=[node("Text", components=[label("", 70, WHITE)])]),
    ])


@panel("SummonResult")
def summon():
    exit_button = button("Btn_Exit", anchors=CENTER, pos=(0, 0), size=(620, 300))
    small = cost_button("Btn_SummonSmall", (-760, 0))
    large = cost_button("Btn_SummonLarge", (760, 0))
    # The caption sits over the cost pill.
    for b in (small, large):
        b["children"][0]["rect"].update({"anchorMin": [0, 0.45], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    return node("SummonResult", components=[{"type": "UResultUI_Summon"}, opening(0.35, 0.2)], active=False,
                children=[
        text("Text_Title", ([0.5, 1], [0.5, 1]), (0, -420), (1200, 200), font=130, color=GOLD),
        node("Gem", ([0.5, 1], [0.5, 1]), (0, -660), (700, 140),
             components=[image(DARK, "Sprite/UI/Panel_Dark", sliced=True)],
             children=[node("Text", components=[label("", 80, WHITE)])]),
        tile_grid("Contents", (0, 200), (2280, 1620)),
        node("ButtonLayer", ([0.5, 0], [0.5, 0]), (0, 520), (2300, 300), children=[small, exit_button, large]),
    ])


BLUE = [0.18, 0.36, 0.78, 0.9]


@panel("VictoryResult")
def victory():
    band = ([0, 0.5], [1, 0.5])
    return node("VictoryResult", band, (0, 500), (0, 900), components=[
        image(BLUE),
        {"type": "UResultUI_Victory", "fields": {"TextUI": ["LetterBG/Text_Victory", "LetterBG/Text_NewChapter"]}},
    ], active=False, children=[
        node("BubbleBG", CENTER, (0, 520), (520, 520), components=[image(GOLD, "Sprite/UI/Panel", sliced=True)]),
        node("CrownImg", CENTER, (0, 520), (360, 360), components=[image(WHITE, "Icons/AssetIcons/Score_Icon")]),
        node("LetterBG", CENTER, (0, -40), (2000, 460), components=[image(DARK, "Sprite/UI/Panel_Dark", sliced=True)],
             children=[
            text("Text_Victory", font=220, color=GOLD, text="VICTORY"),
            node("Text_NewChapter", components=[label("CHAPTER CLEAR", 170, GOLD)], active=False),
        ]),
        node("StageClear", CENTER, (0, -900), (1500, 620), active=False, children=[
            frame("ImageRect", STRETCH, size=(0, 0), children=[
                text("titleText", ([0, 1], [1, 1]), (0, -50), (-120, 160), font=100, color=GOLD),
                node("Img_Icon", CENTER, (-330, -70), (220, 220),
                     components=[image(WHITE, "Icons/AssetIcons/00_Icon_Jam")]),
                text("itemNameText", CENTER, (0, 80), (1200, 120), font=80, color=DARK, outline=False),
                text("valueText", CENTER, (120, -70), (600, 200), font=130, color=DARK, outline=False,
                     align="Left"),
            ]),
        ]),
    ])


@panel("DefeatResult")
def defeat():
    tips = [node("Tip%d" % i, size=(0, 0), components=[{"type": "LayoutElement", "fields": {
        "preferredHeight": 170}}], children=[
        node("Text", components=[label("", 76, DARK, align="Left", outline=False, wrap=True)])])
        for i in (1, 2, 3)]
    return node("DefeatResult", components=[{"type": "UResultUI_Defeat"}], active=False, children=[
        frame("DefeatResultBox", CENTER, (0, 300), (2100, 2200), children=[
            text("Text_Title", ([0, 1], [1, 1]), (0, -70), (-200, 220), font=150, color=WHITE),
            node("Img_Main", ([0.5, 1], [0.5, 1]), (0, -330), (700, 700), pivot=(0.5, 1),
                 components=[image(WHITE, "Sprite/Portrait/Chara_Corvin_04")]),
            node("TipLayout", ([0, 0], [1, 0]), (0, 430), (-220, 620), pivot=(0.5, 0), components=[
                {"type": "VerticalLayoutGroup", "fields": {"spacing": 30, "childForceExpandHeight": False,
                                                           "childControlHeight": True, "childControlWidth": True,
                                                           "childForceExpandWidth": True}}], children=tips),
            button("Btn_Exit", pos=(0, 110), size=(760, 260)),
        ]),
        node("PackagePopup", ([0.5, 0], [0.5, 0]), (0, 380), (2100, 900), pivot=(0.5, 0), active=False, children=[
            node("Char", ([0, 0], [0, 0]), (300, 0), (560, 800), pivot=(0.5, 0),
                 components=[image(WHITE, "Sprite/Portrait/Chara_Juniper_01")], children=[
                frame("Bubble", ([1, 1], [1, 1]), (700, -120), (1300, 560), children=[
                    text("Text", ([0, 1], [1, 1]), (0, -40), (-100, 260), font=78, color=DARK, outline=False,
                         wrap=True),
                    button("Btn_Store", pos=(0, 50), size=(640, 200), switch=True),
                ]),
            ]),
        ]),
    ])


@panel("DungeonClearResult")
def dungeon_clear():
    exit_button = button("Btn_Exit", anchors=CENTER, pos=(0, -700), size=(760, 260))
    exit_button["children"][0]["name"] = "text"
    return node("DungeonClearResult", components=[{"type": "UResultUI_DungeonClear"}], active=False, children=[
        frame("Box", CENTER, (0, 200), (2000, 1500), children=[]),
        text("Text_Title", CENTER, (0, 770), (1800, 220), font=150, color=WHITE),
        text("text_info", CENTER, (0, 520), (1800, 160), font=80, color=WHITE),
        node("RewardRect", CENTER, (0, 200), (900, 420), components=[image(DARK, "Sprite/UI/Panel_Dark", sliced=True)],
             children=[
            node("value", components=[label("", 140, WHITE, align="Right")], size=(-80, 0), children=[
                node("Image", ([0, 0.5], [0, 0.5]), (180, 0), (300, 300),
                     components=[image(WHITE)]),
            ]),
        ]),
        exit_button,
    ])


@panel("SBDResult")
def damage_dummy():
    return node("SBDResult", components=[
        {"type": "UResultUI_SBD"},
        opening(0.4, extra_states=[]),
    ], active=False, children=[
        frame("Box", CENTER, (0, 150), (2200, 3000)),
        node("AfterLayout", ([0.5, 1], [0.5, 1]), (0, -650), (2000, 500), children=[
            text("Text_Title", ([0.5, 1], [0.5, 1]), (0, 0), (1200, 220), font=140, color=GOLD),
            text("Text_Result", ([0, 0], [1, 0]), (0, 60), (0, 160), font=90, color=DARK, outline=False),
        ]),
        node("BeforeLayout", CENTER, (0, 1050), (400, 200), components=[image(DARK, "Sprite/UI/Panel_Dark", sliced=True)],
             children=[node("Text", components=[label("", 110, WHITE)])]),
        node("Scroll View", CENTER, (0, -100), (2100, 1900), components=[{"type": "RectMask2D"}], children=[
            node("RewardPoint", ([0.5, 1], [0.5, 1]), (0, -120), (700, 200),
                 components=[image(DARK, "Sprite/UI/Panel_Dark", sliced=True)], children=[
                node("Text", ([0, 0], [1, 1]), (60, 0), (-160, 0), components=[label("", 100, WHITE)]),
                node("Img_Icon", ([0, 0.5], [0, 0.5]), (100, 0), (150, 150),
                     components=[image(WHITE, "Icons/AssetIcons/Score_Icon")]),
            ]),
            tile_grid("Contents", (0, -150), (2000, 1500), columns=6),
        ]),
        button("Btn_Exit", anchors=CENTER, pos=(0, -1250), size=(760, 260)),
    ])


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
    corners = ["Sprite/UI/Frame_" + g for g in
               ("Common", "Uncommon", "Rare", "Epic", "Legendary", "Mystic", "Exotic")]
    return node(name, CENTER, size=(300, 300), components=[
        image(sprite="Sprite/UI/Frame_Common"),
        {"type": "Animator", "fields": {"states": [{"name": "Idle"}],
                                        "transitions": [{"trigger": "rotate", "to": "Idle"}]}},
        {"type": "GradeSprite", "fields": {"gradeImageArray": corners}},
    ], children=[
        node("Img_Icon", size=(-40, -40), components=[image()]),
        node("Img_Line", size=(-8, -8), components=[image(sprite="Sprite/UI/Panel", sliced=True)],
             active=False),
        node("Text_Count", ([0, 0], [1, 0]), (0, 10), (-20, 90), pivot=(0.5, 0),
             components=[label("", 70, TEXT, align="Right")], active=False),
        node("FadeBG", CENTER, size=(300, 300), components=[image(WHITE, "Sprite/UI/Panel", sliced=True)],
             active=False),
        node("ExplosionParticle", CENTER, components=[{"type": "ParticleSystem"}]),
    ])


def main():
    write(grade_tile(), OUT / "GradeSprite.json")
    for child, builder in PANELS.items():
        write(builder(), OUT / (child + ".json"))


if __name__ == "__main__":
    main()
