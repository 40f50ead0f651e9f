#!/usr/bin/env python3
"""Writes the stat upgrade screen (UI/Screens/Status, the main panel's Status tab), its stat rows
(UI/Rows/StatusRow, and UI/Rows/StatusLockedRow with the lock cover of DoubleShot and TripleShot)
and the screen's texts in the localisation table.

The screen fills the main panel: a frame along its bottom with the title, the close button, the
combat power and the scrolled list of the eight rows, and the main panel's quest panel above it.

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/status_layout.py
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import (BODY, CAPTION, CLEAR, GOLD, INK, LARGE, MUTED, SMALL, TEXT, TITLE, at, box, frame,  # noqa: E402
                   image, label, main, node, placed, text_rows, rect, ref, stretch, text)
from build_bar_layouts import QUEST_RECT, quest_panel_rect  # noqa: E402

# The rows below the list's content, in the order of eStatusType AttackDamage to TripleShot.
ROWS = ["AttackDamage", "AttackSpeed", "HP", "HPRecovery", "CriticalProbability", "CriticalDamage", "DoubleShot",
        "TripleShot"]
LOCKED = {"DoubleShot", "TripleShot"}

PANEL_HEIGHT = 2000
PANEL_BOTTOM = 30
ROW_HEIGHT = 250
HEAD = 370  # the title and the combat power above the list

TEXTS = {
    # 16 and 247 (the button word and "MAX") are the character screens' rows, shared.
    1136: ("더블샷", "Double Shot", "ダブルショット", "雙重射擊", "双重射击"),
    1137: ("트리플샷", "Triple Shot", "トリプルショット", "三重射擊", "三重射击"),
    1148: ("공격 속도 최대 시 해제", "Unlocks at max Attack Speed", "攻撃速度MAXで解放", "攻擊速度滿級解鎖",
           "攻击速度满级解锁"),
    1149: ("더블샷 최대 시 해제", "Unlocks at max Double Shot", "ダブルショットMAXで解放", "雙重射擊滿級解鎖",
           "双重射击满级解锁"),
}


def row(locked):
    """One stat's row: name, level and value on the left, the buy button (or MAX) on the right."""
    cover = [node("BlockBG", at([1, 0.5], [-30, 0], [660, 220], [1, 0.5]), [
        image("Sprite/UI/Panel", sliced=True, raycast=True)], [
        node("Img_Lock", at([0, 0.5], [25, 0], [90, 90], [0, 0.5]), [image("Sprite/UI/Lock")]),
        text("Text", rect([0, 0], [1, 1], [0.5, 0.5], [55, 0], [-150, -20]), font=CAPTION, color=MUTED),
    ], active=False)] if locked else []
    return node("Row", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, ROW_HEIGHT]), [
        image("Sprite/UI/Panel_Dark", sliced=True),
        {"type": "LayoutElement", "fields": {"preferredHeight": ROW_HEIGHT}},
        {"type": "UStatusButtonElement", "fields": {
            "onOffCoinSprites": ["Sprite/UI/Gold", "Sprite/UI/Gold"],
            "onOffButtonSprites": ["Sprite/UI/Button_Disabled", "Sprite/UI/Button_Normal"],
            "max": "MaxLevelButton/Text"}},
    ], [
        box("Text_Name", ([0, 1], [0, 1]), (40, -15), (1000, 115), (0, 1),
            components=[label("", BODY, TEXT, "Left", wrap=False)]),
        box("Text_Level", ([0, 0], [0, 0]), (40, 15), (330, 100), (0, 0),
            components=[label("", SMALL, GOLD, "Left", wrap=False)]),
        box("Text_Explanation", ([0, 0], [0, 0]), (380, 15), (640, 100), (0, 0),
            components=[label("", SMALL, TEXT, "Left", wrap=False)]),
        node("Button", at([1, 0.5], [-30, 0], [620, 210], [1, 0.5]), [
            image("Sprite/UI/Button_Normal", sliced=True, raycast=True),
            {"type": "Animator", "fields": {
                "states": [{"name": s, "length": 0.1} for s in ("Normal", "Pressed", "Selecting", "Selected")],
                "transitions": [{"trigger": s, "to": s} for s in ("Normal", "Pressed", "Selecting", "Selected")]}},
        ], [
            text("Text_Upgrade", rect([0, 0.5], [1, 1], [0.5, 0.5], [0, 2], [-40, 0]), font=SMALL, color=INK,
                 outline=False, wrap=False),
            # A dark strip under the price keeps it and the coin readable on the button's face.
            box("Price_BG", ([0, 0], [1, 0.5]), (0, 14), (-70, -22), components=[image("Sprite/UI/Panel_Dark",
                                                                                      sliced=True)]),
            box("Text_Gold", ([0, 0], [1, 0.5]), (95, 12), (-230, 0), components=[label("", SMALL, TEXT, "Left",
                                                                                   wrap=False)],
                children=[node("Img_Coin", at([0, 0.5], [-15, 0], [80, 80], [1, 0.5]), [image("Sprite/UI/Gold")])]),
        ]),
        node("MaxLevelButton", at([1, 0.5], [-30, 0], [620, 210], [1, 0.5]),
             [image("Sprite/UI/Button_Disabled", sliced=True, raycast=True)],
             [text("Text", stretch(), font=BODY, color=INK, outline=False, wrap=False)], active=False),
        *cover,
    ])


def scroll_view():
    """The list: a masked viewport whose content stacks the rows, and a bar along its right."""
    rows = [ref("UI/Rows/StatusLockedRow" if name in LOCKED else "UI/Rows/StatusRow", f"Row_{name}")
            for name in ROWS]
    return box("Scroll View", pos=(0, -(HEAD - PANEL_BOTTOM) / 2), size=(-60, -(HEAD + PANEL_BOTTOM)), components=[
        {"type": "ScrollRect", "fields": {
            "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False, "vertical": True,
            "movementType": "Clamped", "scrollSensitivity": 120, "verticalScrollbar": "Scrollbar"}},
    ], children=[
        box("Viewport", pos=(-25, 0), size=(-50, 0), components=[image(color=CLEAR, raycast=True),
                                                                   {"type": "RectMask2D"}], children=[
            node("Content", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 0]), [
                {"type": "VerticalLayoutGroup", "fields": {
                    "padding": {"left": 10, "right": 10, "top": 10, "bottom": 10}, "spacing": 20,
                    "childAlignment": "UpperCenter", "childControlWidth": True, "childControlHeight": True,
                    "childForceExpandWidth": True, "childForceExpandHeight": False}},
                {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
            ], rows),
        ]),
        box("Scrollbar", ([1, 0], [1, 1]), size=(30, 0), pivot=(1, 0.5), components=[
            image("Sprite/UI/Bar_Background", sliced=True, raycast=True),
            {"type": "Scrollbar", "fields": {"direction": "BottomToTop", "size": 0.5, "value": 1,
                                             "handleRect": "Sliding Area/Handle"}},
        ], children=[
            box("Sliding Area", children=[box("Handle", components=[image("Sprite/UI/Bar_Fill", sliced=True)])]),
        ]),
    ])


def status_screen():
    panel = frame("Panel", placed(([0, 0], [1, 0]), (0, PANEL_BOTTOM), (-60, PANEL_HEIGHT), (0.5, 0)), [
        text("Text_Subject", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-400, 150]), font=TITLE, color=GOLD,
             wrap=False),
        node("Btn_Exit", at([1, 1], [-30, -30], [150, 150], [1, 1]),
             [image("Sprite/UI/Close", raycast=True), {"type": "Button"}]),
        box("Top_BG", ([0, 1], [1, 1]), (0, -200), (-80, 150), (0.5, 1),
            components=[image("Sprite/UI/Panel_Dark", sliced=True)],
            children=[text("Text_CombatStat", stretch(), font=LARGE, color=GOLD, wrap=False)]),
        scroll_view(),
    ])
    # The screen's own quest panel lies over the top bar's, where the player reads the quest: one
    # panel, not two.
    quest = ref(QUEST_RECT, r=quest_panel_rect())
    return node("StatusButtonRect", stretch(), [{"type": "UStatusUI"}], [panel, quest], active=False)


def update_texts(table):
    """The localisation table with the screen's rows replaced or added at its end."""
    return text_rows(table, TEXTS)


def build():
    return {
        "Templates/UI/Screens/Status.json": status_screen(),
        "Templates/UI/Rows/StatusRow.json": row(False),
        "Templates/UI/Rows/StatusLockedRow.json": row(True),
    }


if __name__ == "__main__":
    main(build, "tools/ui/status_layout.py", update_texts)
