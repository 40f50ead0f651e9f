#!/usr/bin/env python3
"""Writes the idle-reward popup (UI/Popups/IdleReward) with its bonus panel, and their rows of the
localisation table.

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/idle_reward_layout.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import (BODY, CENTER, DIALOG_SCRIM, GOLD, INK, MUTED, POPUP_SCRIM, SMALL, TEXT, TITLE, at, box,  # noqa: E402
                   button, frame, image, label, main, node, rect, ref, stretch, switch_button, text)

TILE = "UI/ResultUI/GradeSprite"
TOP = ([0.5, 1], [0.5, 1])
BOTTOM = ([0.5, 0], [0.5, 0])
COLUMNS = 5
CELL = 300
GAP = 30
PAD = 40


def name_tag(width):
    """The title on a dark tag along the panel's top."""
    return box("NameTag", TOP, (0, -70), (width, 230), pivot=(0.5, 1),
               components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
        text("Text_Subject", stretch((0, 0), (-80, 0)), font=TITLE, color=GOLD, wrap=False),
    ])


def gold_text():
    """The gold, a label whose rect follows its text, with the coin just left of it."""
    return node("Text_Reward", at([0.5, 0.5], [80, 30], [600, 150]), [
        {"type": "ModifySizeMatchTMP", "fields": {"fontSize": 130, "color": GOLD, "outlineColor": INK,
                                                  "outlineWidth": 6, "wordWrapping": False}},
    ], [
        node("Img_Gold", rect([0, 0.5], [0, 0.5], [1, 0.5], [-30, 0], [150, 150]),
             [image("Icons/AssetIcons/00_Icon_GoldCoin")]),
    ])


def item_layer(pos, rows, margin):
    """A vertical scroll of grade tiles, five to a row, `rows` in sight; the first tile is the trait
    points'."""
    width = COLUMNS * CELL + (COLUMNS - 1) * GAP + 2 * margin
    height = rows * CELL + (rows - 1) * GAP + 2 * PAD + 40
    return box("RewardItemLayer", TOP, pos, (width, height), pivot=(0.5, 1), components=[
        image("Sprite/UI/Panel_Dark", sliced=True),
        {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport", "horizontal": False,
                                          "vertical": True, "movementType": "Clamped"}},
    ], children=[
        box("Viewport", size=(-40, -40), components=[{"type": "RectMask2D"}, image(color=[0, 0, 0, 0], raycast=True)],
            children=[
            node("Content", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 0]), [
                {"type": "GridLayoutGroup", "fields": {
                    "cellSize": [CELL, CELL], "spacing": [GAP, GAP], "constraint": "FixedColumnCount",
                    "constraintCount": COLUMNS, "childAlignment": "UpperCenter",
                    "padding": {"left": 0, "right": 0, "top": PAD, "bottom": PAD}}},
                {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
            ], [ref(TILE, "TraitSprite", active=False)]),
        ]),
    ])


def ad_badge():
    return node("Img_Ad", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [90, 0], [120, 120]), [image("Sprite/UI/Badge_Ad")])


def captioned(b, left_inset):
    """Moves a button's caption clear of the badge at its left end."""
    b["children"][0]["rect"] = rect([0, 0], [1, 1], [0.5, 0.5], [left_inset / 2, 0], [-left_inset - 40, 0])
    return b


def reward_layer():
    return frame("RewardLayer", at([0.5, 0.5], [0, 60], [2200, 2170]), [
        name_tag(1500),
        text("Text_Time", rect([0, 1], [1, 1], [0.5, 1], [0, -340], [-200, 130]), font=BODY, color=TEXT),
        box("RewardGoldLayer", TOP, (0, -500), (1800, 340), pivot=(0.5, 1),
            components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
            gold_text(),
            text("Text_RewardPerMinute", rect([0, 0], [1, 0], [0.5, 0], [0, 30], [-100, 100]), font=SMALL,
                 color=MUTED),
        ]),
        item_layer((0, -900), 2, 90),
        captioned(switch_button("Btn_Bonus", at([0.5, 0], [-470, 110], [820, 250], [0.5, 0]), caption="",
                                children=[ad_badge()]), 160),
        button("Btn_Get", at([0.5, 0], [470, 110], [820, 250], [0.5, 0]), caption=""),
    ])


def bonus_layer():
    get = captioned(button("Btn_Get", at([0.5, 0], [0, 110], [1100, 250], [0.5, 0]), caption="",
                           children=[ad_badge()]), 160)
    return node("BonusLayer", stretch(), [image(color=DIALOG_SCRIM, raycast=True), {"type": "BonusRect"}], [
        frame("Background", at([0.5, 0.5], [0, 85], [1900, 2000]), [
            name_tag(1300),
            box("RewardGoldLayer", TOP, (0, -360), (1660, 260), pivot=(0.5, 1),
                components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[gold_text()]),
            item_layer((0, -680), 2, 70),
            get,
            node("Btn_Exit", at([1, 1], [-40, -40], [200, 200]), [image("Sprite/UI/Close", raycast=True),
                                                                  {"type": "Button"}]),
        ]),
    ], active=False)


def popup():
    return node("UIdleRewardUI", stretch(), [image(color=POPUP_SCRIM, raycast=True), {"type": "UIdleRewardUI"}],
                [reward_layer(), bonus_layer()], active=False)


# Texts the popup needs that the table lacks: key -> (KR, EN, JP, CN1 traditional, CN2 simplified).
TEXTS = {
    135: ("보너스 보상", "Bonus Reward", "ボーナス報酬", "額外獎勵", "额外奖励"),
    146: ("광고 보고 받기", "Watch Ad to Claim", "広告を見て受け取る", "觀看廣告領取", "观看广告领取"),
}


def update_texts(table):
    """The localisation table with the popup's rows replaced, or added at its end."""
    lines = table.split("\r\n")
    done = set()
    for i, line in enumerate(lines):
        key = line.split(",", 1)[0]
        if key.isdigit() and int(key) in TEXTS:
            lines[i] = ",".join([key, *TEXTS[int(key)]])
            done.add(int(key))
    lines += [",".join([str(key), *TEXTS[key]]) for key in sorted(set(TEXTS) - done)]
    return "\r\n".join(lines)


def build():
    return {"Templates/UI/Popups/IdleReward.json": popup()}


if __name__ == "__main__":
    main(build, "tools/ui/idle_reward_layout.py", update_texts)
