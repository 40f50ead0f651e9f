#!/usr/bin/env python3
"""Writes the top bar, the quick slots, the quest panels and the quest hand into assets/Templates/UI/GameUI.json,
and the menu bar's badges and tap animators.

Each run replaces those nodes by name and leaves the rest of the canvas as it is, so it can be run
again after a change here. Layout units: the canvas is 2400 wide (a 540-pixel window draws 4.44
units to a pixel). Run: python3 tools/ui/build_bar_layouts.py
"""

import json
from pathlib import Path

GAME_UI = Path(__file__).resolve().parent.parent.parent / "assets" / "Templates" / "UI" / "GameUI.json"

# The palette of tools/art (text, dim text, accent, sky, ink) as colours.
TEXT = [0.957, 0.945, 0.91, 1.0]
DIM = [0.659, 0.678, 0.761, 1.0]
ACCENT = [0.949, 0.702, 0.239, 1.0]
SKY = [0.31, 0.765, 0.969, 1.0]
INK = [0.071, 0.082, 0.129, 1.0]
WHITE = [1, 1, 1, 1]
# The stage and gold line of the field widgets still runs along the top; the bar starts below it.
TOP = 160


def rect(amin, amax, pivot, pos, size):
    return {"anchorMin": amin, "anchorMax": amax, "pivot": pivot, "anchoredPosition": pos, "sizeDelta": size}


def at(anchor, pos, size, pivot=None):
    return rect(anchor, anchor, pivot or anchor, pos, size)


def stretch(pos=(0, 0), size=(0, 0)):
    return rect([0, 0], [1, 1], [0.5, 0.5], list(pos), list(size))


def node(name, r, components=(), children=(), active=True):
    n = {"name": name, "rect": r, "components": list(components), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def image(sprite=None, sliced=False, raycast=False, color=WHITE, **extra):
    fields = {"color": color, "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    if sliced:
        fields["type"] = "Sliced"
    fields.update(extra)
    return {"type": "Image", "fields": fields}


def label(text="", size=64, color=TEXT, align="Center", wrap=False):
    return {"type": "Label", "fields": {"text": text, "fontSize": size, "color": color, "alignment": align,
                                        "raycastTarget": False, "overflow": "Ellipsis", "wordWrapping": wrap,
                                        "outlineColor": INK, "outlineWidth": 6}}


def red_dot(switch=None):
    r = at([1, 1], [-24, -24], [92, 110], [0.5, 0.5])
    if switch:
        comp = {"type": "SwitchImage", "fields": {"color": WHITE, "raycastTarget": False, "sprites": switch}}
    else:
        comp = image("Sprite/UI/RedDot")
    return node("Img_Attention", r, [comp, {"type": "UIAnimator"}], active=False)


def counter(name, x, icon, color):
    return node(name, at([0, 1], [x, -TOP - 20], [660, 150], [0, 1]), [image("Sprite/UI/Panel_Dark", True)], [
        node("Icon", at([0, 0.5], [20, 0], [120, 120], [0, 0.5]), [image(icon)]),
        node("Text", stretch((80, 0), (-220, 0)), [label("0", 72, color, "Left")]),
    ])


def quest_rect(r):
    return node("QuestRect", r, [
        image("Sprite/UI/Panel", True, True),
        {"type": "Button"},
        {"type": "QuestRect", "fields": {"questSprite": ["Sprite/UI/Panel", "Sprite/UI/Panel_Lit"]}},
    ], [
        node("Text_QuestName", rect([0, 1], [1, 1], [0.5, 1], [-110, -24], [-300, 90]),
             [label("", 62, ACCENT, "Left")]),
        node("Text_QuestExplanation", rect([0, 0], [1, 0], [0.5, 0], [-110, 24], [-300, 150]),
             [label("", 54, TEXT, "Left", True)]),
        node("RewardLayout", at([1, 0.5], [-24, 0], [220, 260], [1, 0.5]), [image("Sprite/UI/Panel_Dark", True)], [
            node("Img_Reward", at([0.5, 1], [0, -16], [140, 140], [0.5, 1]), [image()]),
            node("Text_RewardText", rect([0, 0], [1, 0], [0.5, 0], [0, 8], [0, 90]), [label("", 56, TEXT)]),
        ]),
        node("Highlight_Reward", stretch((0, 0), (28, 28)), [image("Sprite/UI/Frame_Legendary", True)], [
            node("Hand", at([1, 0], [-130, -40], [150, 150], [0.5, 1]), [image("Sprite/UI/Hand")], active=False),
        ], active=False),
    ])


def side_button(name, icon, extra_children=(), attention=True, dot_switch=None, components=None):
    children = [node("Icon", stretch((0, 0), (-50, -50)), [image(icon)])]
    children += list(extra_children)
    if attention:
        children.append(red_dot(dot_switch))
    comps = components or [image("Sprite/UI/Panel", True, True), {"type": "Button"}]
    if attention:
        comps = comps + [{"type": "UAttentionButton"}]
    return node(name, at([0.5, 1], [0, 0], [210, 210], [0.5, 1]), comps, children)


def bless_rect():
    def icon(name, x, y, sprite):
        return node(name, at([0.5, 0.5], [x, y], [96, 96]), [
            {"type": "SwitchImage", "fields": {"color": WHITE, "raycastTarget": False,
                                               "sprites": [f"Sprite/UI/{sprite}_Off", f"Sprite/UI/{sprite}"]}}])
    return node("BlessRect", at([0.5, 1], [0, 0], [210, 210], [0.5, 1]), [
        image("Sprite/UI/Panel", True, True), {"type": "Button"}, {"type": "BlessRect"}], [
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
            image("Sprite/UI/Panel", True, True, material={"name": "Shine", "floats": {"_ShineLocation": 0}}),
            {"type": "Button"}]),
        bless_rect(),
        side_button("Btn_Roulette", "Sprite/UI/Roulette", dot_switch=["Sprite/UI/RedDot", "Sprite/UI/Badge_Ad"]),
        side_button("Btn_Attendance", "Sprite/UI/Attendance", extra_children=[
            node("RemainedDayText", at([1, 0], [0, -4], [440, 64], [1, 1]), [label("", 42, TEXT, "Right")])]),
    ])
    accelerator = node("Btn_Accelerator", at([1, 1], [-300, -TOP - 20], [280, 150], [1, 1]), [
        image("Sprite/UI/Tab_Normal", True, True),
        {"type": "SwitchButton", "fields": {"onImage": "Sprite/UI/Button_Normal", "offImage": "Sprite/UI/Tab_Normal"}},
    ], [
        node("Icon", at([0.5, 0.5], [0, 0], [130, 130]), [image("Sprite/UI/Accelerator")]),
        node("TimeView", at([0.5, 0], [0, -12], [280, 100], [0.5, 1]), [image("Sprite/UI/Panel_Dark", True)], [
            node("Text_Accelerator", stretch(), [label("30:00", 58, SKY)]),
        ], active=False),
    ])
    day = node("DayChange", at([0, 1], [40, -TOP - 540], [700, 300], [0, 1]), [
        image("Sprite/UI/Panel_Dark", True), {"type": "DayChangeRect"}], [
        node("Text_Day", rect([0, 1], [1, 1], [0.5, 1], [0, -16], [-40, 150]), [label("", 50, TEXT)]),
        node("Button_DayChange", at([0.5, 0], [0, 20], [500, 110], [0.5, 0]), [
            image("Sprite/UI/Button_Normal", True, True), {"type": "Button"}], [
            node("Text", stretch(), [label("+1 day", 54, INK)])]),
    ], active=False)
    return node("UPlayerPropertyUI", stretch(), [{"type": "UPlayerPropertyUI"}], [
        counter("Gold", 40, "Sprite/UI/Gold", ACCENT),
        counter("Gem", 730, "Sprite/UI/Gem", SKY),
        accelerator,
        quest_rect(at([0, 1], [40, -TOP - 200], [1500, 300], [0, 1])),
        buttons,
        day,
    ], active=False)


SLOT = 200


def slot(name, x):
    return node(name, at([0, 0.5], [x, 0], [SLOT, SLOT]), [
        image("Sprite/UI/Panel_Dark", True, True), {"type": "Button"}], [
        node("Glow", at([0.5, 0.5], [0, 0], [270, 270]), [image("Sprite/Effect/Ring", color=ACCENT)], active=False),
        node("Img_Icon", at([0.5, 0.5], [0, 0], [170, 170]), [image()]),
        node("Img_Fill", stretch((0, 0), (-24, -24)), [
            image("Sprite/UI/Bar_Fill", color=[0, 0, 0, 0.4], fillMethod="Vertical", fillOrigin=1, fillAmount=0)]),
    ])


def quick_slot():
    # Left of the menu bar's column of round buttons (Settings to Quest), which ends 460 from the right.
    xs = [40 + SLOT // 2 + (SLOT + 30) * i for i in range(8)]
    slots = [slot(f"Slot{i}", xs[i]) for i in range(6)]
    passive = slot("PassiveSlot", xs[6])
    auto = node("Btn_Auto", at([0, 0.5], [xs[7], 0], [SLOT, SLOT]), [
        image("Sprite/UI/Panel", True, True),
        {"type": "SwitchButton", "fields": {"onImage": "Sprite/UI/Button_Pressed", "offImage": "Sprite/UI/Panel"}},
    ], [
        node("AutoOnEffect", at([0.5, 0.5], [0, 0], [270, 270]), [image("Sprite/Effect/Ring", color=ACCENT)],
             active=False),
        node("Img_Combat", at([0.5, 0.5], [0, 22], [120, 120]), [image("Sprite/UI/Auto_Off")]),
        node("Text", rect([0, 0], [1, 0], [0.5, 0], [0, 8], [0, 60]), [label("AUTO", 42, TEXT)]),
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


def replace(children, name, new):
    for i, child in enumerate(children):
        if child["name"] == name:
            children[i] = new
            return
    raise SystemExit(f"build_bar_layouts: no node '{name}'")


def find(children, name):
    for child in children:
        if child["name"] == name:
            return child
    raise SystemExit(f"build_bar_layouts: no node '{name}'")


def menu_badges(menu):
    paths = []
    for child in menu["children"]:
        buttons = child["children"] if child["name"] == "Layout" else [child]
        for button in buttons:
            if button["name"] == "Layout":
                continue
            prefix = "Layout/" if child["name"] == "Layout" else ""
            switch = ["Sprite/UI/RedDot", "Sprite/UI/Badge_Ad"] if button["name"] in ("Btn_Post", "Btn_Quest") else None
            old = find(button["children"], "Img_Attention")
            dot = red_dot(switch)
            dot["rect"] = old["rect"]
            replace(button["children"], "Img_Attention", dot)
            paths.append(f"{prefix}{button['name']}/Img_Attention")
    comp = next(c for c in menu["components"] if c["type"] == "UMenuButtonUI")
    comp["fields"] = {"ani": paths, "badgeSize": [92, 110], "adBadgeSize": [128, 119]}


def main():
    root = json.loads(GAME_UI.read_text())
    safe = find(root["children"], "USafeArea")["children"]
    replace(safe, "UPlayerPropertyUI", player_property())
    replace(safe, "UQuickSlotUI", quick_slot())
    replace(safe, "UQuestHandUI", quest_hand())
    status = find(find(safe, "UMainUI")["children"], "StatusButtonRect")
    replace(status["children"], "QuestRect", quest_rect(at([0.5, 0.5], [0, -1080], [1500, 300])))
    menu_badges(find(safe, "UMenuButtonUI"))
    GAME_UI.write_text(json.dumps(root, indent=1, ensure_ascii=False))
    print("wrote", GAME_UI)


if __name__ == "__main__":
    main()
