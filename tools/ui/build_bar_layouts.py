#!/usr/bin/env python3
"""Writes the top bar (UI/Hud/PlayerProperty), the menu bar with its badges and tap animators
(UI/Hud/MenuBar), the quick slots (UI/Hud/QuickSlot), the quest hand (UI/Hud/QuestHand) and the
quest panel that the top bar and the status screen both show (UI/Rows/QuestRect).

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/build_bar_layouts.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import (GOLD, INK, SKY, TAB_CAPTIONS, TEXT, WHITE, at, image, label, main, node, rect, ref, shade, stretch,  # noqa: E402
                   switch_button, tint)

# The bar starts at the top of the safe area.
TOP = 0
QUEST_RECT = "UI/Rows/QuestRect"


def quest_panel_rect():
    """Where the quest panel stands below the counters: the status screen lays its own over it."""
    return at([0, 1], [40, -TOP - 200], [1500, 300], [0, 1])


def red_dot(switch=None, r=None):
    if switch:
        comp = {"type": "SwitchImage", "fields": {"color": WHITE, "raycastTarget": False, "sprites": switch}}
    else:
        comp = image("Sprite/UI/RedDot")
    return node("Img_Attention", r or at([1, 1], [-24, -24], [92, 110]), [comp, {"type": "UIAnimator"}],
                active=False)


def counter(name, x, icon, color):
    return node(name, at([0, 1], [x, -TOP - 20], [660, 150], [0, 1]), [image("Sprite/UI/Panel_Dark", sliced=True)], [
        node("Icon", at([0, 0.5], [20, 0], [120, 120], [0, 0.5]), [image(icon)]),
        node("Text", stretch((80, 0), (-220, 0)), [label("0", 72, color, "Left", wrap=False)]),
    ])


def quest_rect():
    return node("QuestRect", at([0.5, 0.5], [0, 0], [1500, 300]), [
        image("Sprite/UI/Panel", sliced=True, raycast=True),
        {"type": "Button"},
        {"type": "QuestRect", "fields": {"questSprite": ["Sprite/UI/Panel", "Sprite/UI/Panel_Lit"]}},
    ], [
        node("Text_QuestName", rect([0, 1], [1, 1], [0.5, 1], [-110, -24], [-300, 90]),
             [label("", 62, GOLD, "Left", wrap=False)]),
        node("Text_QuestExplanation", rect([0, 0], [1, 0], [0.5, 0], [-110, 24], [-300, 150]),
             [label("", 54, TEXT, "Left", wrap=True)]),
        node("RewardLayout", at([1, 0.5], [-24, 0], [220, 260], [1, 0.5]), [image("Sprite/UI/Panel_Dark", sliced=True)],
             [
                 node("Img_Reward", at([0.5, 1], [0, -16], [140, 140], [0.5, 1]), [image()]),
                 node("Text_RewardText", rect([0, 0], [1, 0], [0.5, 0], [0, 8], [0, 90]),
                      [label("", 56, TEXT, wrap=False)]),
             ]),
        node("Highlight_Reward", stretch((0, 0), (28, 28)), [image("Sprite/UI/Frame_Legendary", sliced=True)], [
            node("Hand", at([1, 0], [-130, -40], [150, 150], [0.5, 1]), [image("Sprite/UI/Hand")], active=False),
        ], active=False),
    ])


def side_button(name, icon, extra_children=(), attention=True, dot_switch=None, components=None):
    children = [node("Icon", stretch((0, 0), (-50, -50)), [image(icon)])]
    children += list(extra_children)
    if attention:
        children.append(red_dot(dot_switch))
    comps = components or [image("Sprite/UI/Panel", sliced=True, raycast=True), {"type": "Button"}]
    if attention:
        comps = comps + [{"type": "UAttentionButton"}]
    return node(name, at([0.5, 1], [0, 0], [210, 210], [0.5, 1]), comps, children)


def bless_rect():
    def icon(name, x, y, sprite):
        return node(name, at([0.5, 0.5], [x, y], [96, 96]), [
            {"type": "SwitchImage", "fields": {"color": WHITE, "raycastTarget": False,
                                               "sprites": [f"Sprite/UI/{sprite}_Off", f"Sprite/UI/{sprite}"]}}])
    return node("BlessRect", at([0.5, 1], [0, 0], [210, 210], [0.5, 1]), [
        image("Sprite/UI/Panel", sliced=True, raycast=True), {"type": "Button"}, {"type": "BlessRect"}], [
        icon("Img_GoldObtain", -44, 36, "Bless_Gold"),
        icon("Img_AttackDamage", 44, 36, "Bless_Attack"),
        icon("Img_CooltimeReduce", 0, -44, "Bless_Cooltime"),
    ])


def player_property():
    buttons = node("ButtonsRect", at([1, 1], [-40, -TOP - 200], [220, 1600], [1, 1]), [
        {"type": "VerticalLayoutGroup", "fields": {"spacing": 24, "childAlignment": "UpperCenter",
                                                   "childForceExpandWidth": False, "childForceExpandHeight": False,
                                                   "childControlWidth": False, "childControlHeight": False}}], [
        side_button("Btn_IdleReward", "Icons/AssetIcons/RewardBox1", attention=False),
        side_button("Btn_AdPop", "Sprite/UI/NoAds", attention=False),
        side_button("Btn_SeasonPass", "Sprite/UI/SeasonPass", components=[
            image("Sprite/UI/Panel", sliced=True, raycast=True,
                  material={"name": "Shine", "floats": {"_ShineLocation": 0}}),
            {"type": "Button"}]),
        bless_rect(),
        side_button("Btn_Roulette", "Sprite/UI/Roulette", dot_switch=["Sprite/UI/RedDot", "Sprite/UI/Badge_Ad"]),
        side_button("Btn_Attendance", "Sprite/UI/Attendance", extra_children=[
            node("RemainedDayText", at([1, 0], [0, -4], [440, 64], [1, 1]), [label("", 42, TEXT, "Right", wrap=False)])]),
    ])
    accelerator = switch_button("Btn_Accelerator", at([1, 1], [-300, -TOP - 20], [280, 150], [1, 1]),
                                off="Sprite/UI/Tab_Normal", face="Sprite/UI/Tab_Normal", children=[
        node("Icon", at([0.5, 0.5], [0, 0], [130, 130]), [image("Sprite/UI/Accelerator")]),
        node("TimeView", at([0.5, 0], [0, -12], [280, 100], [0.5, 1]), [image("Sprite/UI/Panel_Dark", sliced=True)], [
            node("Text_Accelerator", stretch(), [label("30:00", 58, SKY, wrap=False)]),
        ], active=False),
    ])
    day = node("DayChange", at([0, 1], [40, -TOP - 540], [700, 300], [0, 1]), [
        image("Sprite/UI/Panel_Dark", sliced=True), {"type": "DayChangeRect"}], [
        node("Text_Day", rect([0, 1], [1, 1], [0.5, 1], [0, -16], [-40, 150]), [label("", 50, TEXT, wrap=False)]),
        node("Button_DayChange", at([0.5, 0], [0, 20], [500, 110], [0.5, 0]), [
            image("Sprite/UI/Button_Normal", sliced=True, raycast=True), {"type": "Button"}], [
            node("Text", stretch(), [label("+1 day", 54, INK, wrap=False)])]),
    ], active=False)
    return node("UPlayerPropertyUI", stretch(), [{"type": "UPlayerPropertyUI"}], [
        counter("Gold", 40, "Sprite/UI/Gold", GOLD),
        counter("Gem", 730, "Sprite/UI/Gem", SKY),
        accelerator,
        ref(QUEST_RECT, r=quest_panel_rect()),
        buttons,
        day,
    ], active=False)


SLOT = 200


def slot(name, x):
    return node(name, at([0, 0.5], [x, 0], [SLOT, SLOT], [0, 0.5]), [
        image("Sprite/UI/Panel_Dark", sliced=True, raycast=True), {"type": "Button"}], [
        node("Glow", at([0.5, 0.5], [0, 0], [270, 270]), [image("Sprite/Effect/Ring", GOLD)], active=False),
        node("Img_Icon", at([0.5, 0.5], [0, 0], [170, 170]), [image()]),
        node("Img_Fill", stretch((0, 0), (-24, -24)), [
            image("Sprite/UI/Bar_Fill", shade(0.4), fillMethod="Vertical", fillOrigin=1, fillAmount=0)]),
    ])


def quick_slot():
    # Left of the menu bar's column of round buttons (Settings to Quest), which ends 460 from the right.
    xs = [40 + SLOT // 2 + (SLOT + 30) * i for i in range(8)]
    slots = [slot(f"Slot{i}", xs[i]) for i in range(6)]
    passive = slot("PassiveSlot", xs[6])
    auto = switch_button("Btn_Auto", at([0, 0.5], [xs[7], 0], [SLOT, SLOT], [0, 0.5]), on="Sprite/UI/Button_Pressed",
                         off="Sprite/UI/Panel", face="Sprite/UI/Panel", children=[
        node("AutoOnEffect", at([0.5, 0.5], [0, 0], [270, 270]), [image("Sprite/Effect/Ring", GOLD)], active=False),
        node("Img_Combat", at([0.5, 0.5], [0, 22], [120, 120]), [image("Sprite/UI/Auto_Off")]),
        node("Text", rect([0, 0], [1, 0], [0.5, 0], [0, 8], [0, 60]), [label("AUTO", 42, TEXT, wrap=False)]),
    ])
    paths = [f"Slot{i}/Glow" for i in range(6)]
    return node("UQuickSlotUI", rect([0, 0], [1, 0], [0.5, 0], [0, 470], [0, 260]), [
        {"type": "UQuickSlot", "fields": {
            "LockedSize": [110, 154], "UnlockedSize": [170, 170],
            "autoSprites": ["Sprite/UI/Auto_Off", "Sprite/UI/Auto_On"],
            "buttonSprites": ["Sprite/UI/Panel_Dark", "Sprite/UI/Button_Normal", "Sprite/UI/Button_Pressed",
                              "Sprite/UI/Panel"],
            "lockSprite": "Sprite/UI/Lock",
            "skillBtnEffects": paths, "passiveSkillBtnEffect": "PassiveSlot/Glow"}}],
        slots + [passive, auto], active=False)


def quest_hand():
    return node("UQuestHandUI", stretch(), [{"type": "UQuestHandUI"}], [
        node("Hand", at([0.5, 0.5], [0, 0], [150, 150]), [image("Sprite/UI/Hand")], active=False)])


# The menu bar: the main panel's tabs in a row, and a column of round buttons on the right. Each
# button's text key; the mail and quest badges can also show that only ad rewards are left.
TABS = [("Btn_Status", 90001), ("Btn_Character", 90002), ("Btn_Partner", 90003), ("Btn_BattleContents", 286),
        ("Btn_ExtensionContents", 90004), ("Btn_Store", 34)]
COLUMN = [("Btn_Quest", 1135), ("Btn_Post", 90005), ("Btn_Collection", 90007), ("Btn_Option", 90006)]
AD_BADGE = ("Btn_Post", "Btn_Quest")


def menu_button(name, key, r, face, on, caption_color, font, outline, captions=None):
    dot = red_dot(["Sprite/UI/RedDot", "Sprite/UI/Badge_Ad"] if name in AD_BADGE else None,
                  at([1, 1], [-30, -30], [110, 110]))
    # Shown while the tutorial keeps the button locked.
    lock = node("Img_Lock", stretch(), [image(face, tint(INK, 0.6), sliced=True)], [
        node("Mark", at([0, 1], [36, -46], [48, 64]), [image("Sprite/UI/Lock")])], active=False)
    b = switch_button(name, r, on=on, off=face, face=face, captions=captions, children=[
        node("Text", stretch((0, 0), (-30, -20)), [label("", font, caption_color, wrap=False, outline=outline)]),
        lock,
        dot,
    ])
    b["components"].append({"type": "UAttentionButton", "fields": {"localizingKey": key}})
    return b


def menu_bar():
    tabs = [menu_button(name, key, at([0.5, 0.5], [0, 0], [380, 340]), "Sprite/UI/Tab_Normal",
                        "Sprite/UI/Tab_Selected", TEXT, 68, False, TAB_CAPTIONS) for name, key in TABS]
    column = [menu_button(name, key, at([1, 1], [-40, 60 + 250 * i], [420, 210], [1, 0]), "Sprite/UI/Button_Normal",
                          "Sprite/UI/Button_Pressed", INK, 66, False) for i, (name, key) in enumerate(COLUMN)]
    badges = [f"Layout/{name}/Img_Attention" for name, _ in TABS] + [f"{name}/Img_Attention" for name, _ in COLUMN]
    return node("UMenuButtonUI", rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 440]), [
        image("Sprite/UI/Panel_Dark", sliced=True, raycast=True),
        {"type": "UMenuButtonUI", "fields": {"ani": badges, "badgeSize": [92, 110], "adBadgeSize": [128, 119]}},
    ], [
        node("Layout", stretch((0, 0), (-60, -60)), [
            {"type": "HorizontalLayoutGroup", "fields": {"spacing": 20, "childForceExpandWidth": True,
                                                         "childForceExpandHeight": True, "childControlWidth": True,
                                                         "childControlHeight": True}}], tabs),
        *column,
    ])


def build():
    return {
        "Templates/UI/Hud/PlayerProperty.json": player_property(),
        "Templates/UI/Hud/MenuBar.json": menu_bar(),
        "Templates/UI/Hud/QuickSlot.json": quick_slot(),
        "Templates/UI/Hud/QuestHand.json": quest_hand(),
        f"Templates/{QUEST_RECT}.json": quest_rect(),
    }


if __name__ == "__main__":
    main(build, "tools/ui/build_bar_layouts.py")
