#!/usr/bin/env python3
"""Writes the content screens: the daily quest tab (UI/Screens/DailyQuest) and its row
(UI/Rows/DailyQuestElement), the mail tab (UI/Screens/Post) with its read layer and its row
(UI/Rows/PostElement), and their rows of the localisation table.

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/content_layouts.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import (BODY, CAPTION, LARGE, CLEAR, GOLD, INK, MUTED, SKY, SMALL, TEXT, TITLE, WHITE, at, box, frame,  # noqa: E402
                   image, label, main, node, rect, stretch, text, text_rows)

TOP = ([0.5, 1], [0.5, 1])
# The tabs start below the stage bar, as the store does.
TAB_TOP = 1040
LEFT = ([0, 0.5], [0, 0.5])
RIGHT = ([1, 0.5], [1, 0.5])


def switch_image(sprites, color=WHITE, raycast=False, **fields):
    f = {"color": color, "raycastTarget": raycast, "sprites": list(sprites)}
    f.update(fields)
    return {"type": "SwitchImage", "fields": f}


def exit_button(name="Btn_Exit"):
    return node(name, at([1, 1], [-40, -40], [200, 200], [1, 1]), [image("Sprite/UI/Close", raycast=True),
                                                                  {"type": "Button"}])


def scroll_list(pos_top, pos_bottom, spacing=30):
    """A vertical scroll from `pos_top` below the frame's top to `pos_bottom` above its bottom."""
    return node("Scroll View", rect([0, 0], [1, 1], [0.5, 0.5], [0, (pos_bottom - pos_top) / 2],
                                    [-80, -(pos_top + pos_bottom)]), [
        {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport", "horizontal": False,
                                          "vertical": True, "movementType": "Clamped"}},
    ], [
        box("Viewport", components=[image(color=CLEAR, raycast=True), {"type": "RectMask2D"}], children=[
            box("Content", ([0, 1], [1, 1]), (0, 0), (0, 0), pivot=(0.5, 1), components=[
                {"type": "VerticalLayoutGroup", "fields": {"spacing": spacing, "childControlWidth": False,
                                                           "childControlHeight": False,
                                                           "childForceExpandWidth": False,
                                                           "childForceExpandHeight": False,
                                                           "childAlignment": "UpperCenter"}},
                {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
            ]),
        ]),
    ])


# ---- daily quests ----
def daily_quest_row():
    on, off = "Sprite/UI/Button_Normal", "Sprite/UI/Button_Disabled"
    return node("DailyQuestElement", at([0.5, 1], [0, 0], [1800, 330], [0.5, 1]), [
        switch_image(["Sprite/UI/Panel_Lit", "Sprite/UI/Panel", "Sprite/UI/Panel_Lit"]),
        {"type": "UDailyQuestElementUI"},
    ], [
        # The quest's box, ticked once it is done.
        node("Img_Icon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [130, 0], [180, 180]),
             [switch_image(["Sprite/UI/Tick_Done", "Sprite/UI/Tick_Open"])]),
        # The title and the gauge end short of the reward box.
        text("Text_Title", rect([0, 1], [1, 1], [0, 1], [250, -30], [-920, 130]), font=64, color=TEXT,
             align="Left", wrap=False),
        node("GaugeBar", rect([0, 0], [1, 0], [0, 0], [250, 50], [-920, 90]),
             [image("Sprite/UI/Bar_Background", sliced=True)], [
            node("Fill", stretch((0, 0), (-16, -16)), [switch_image(["Sprite/UI/Bar_Fill", "Sprite/UI/Bar_Fill"],
                                                                    color=SKY)]),
            text("CompletedText", stretch(), font=CAPTION, color=WHITE, wrap=False),
        ]),
        node("Btn_Asset", rect([1, 0.5], [1, 0.5], [0.5, 0.5], [-560, 0], [200, 230]),
             [image("Sprite/UI/Panel_Dark", sliced=True)], [
            node("Img_Icon", at([0.5, 0.5], [0, 20], [140, 140]), [image("Icons/AssetIcons/00_Icon_Jam")]),
            text("Text_Count", rect([0, 0], [1, 0], [0.5, 0], [0, 10], [0, 80]), font=CAPTION, color=TEXT,
                 wrap=False),
        ]),
        # Wide enough for the claim's caption on one line in every language.
        node("Btn_Reward", rect([1, 0.5], [1, 0.5], [1, 0.5], [-40, 0], [420, 180]), [
            switch_image([on, off], raycast=True), {"type": "Button"}],
            [text("Text", stretch((0, 0), (-20, 0)), font=CAPTION, color=INK, outline=False, wrap=False)],
            active=False),
        node("Btn_Advertisement", rect([1, 0.5], [1, 0.5], [1, 0.5], [-40, 0], [420, 180]), [
            switch_image([on, off], raycast=True), {"type": "Button"}],
            [node("Img_Ad", at([0.5, 0.5], [0, 0], [120, 120]), [image("Sprite/UI/Badge_Ad")])], active=False),
        node("Img_Attention", rect([0, 1], [0, 1], [0.5, 0.5], [30, -30], [70, 70]), [image("Sprite/UI/RedDot")],
             active=False),
        # A claimed quest's mark covers its claim button on a plate of its own.
        node("CompletedRect", stretch(), [image(color=[0, 0, 0, 0.25], raycast=True)], [
            node("Plate", rect([1, 0.5], [1, 0.5], [1, 0.5], [-40, 0], [420, 180]),
                 [image("Sprite/UI/Panel_Dark", sliced=True)]),
            text("Text", rect([1, 0.5], [1, 0.5], [1, 0.5], [-45, 0], [410, 180]), font=CAPTION, color=GOLD,
                 wrap=False)], active=False),
    ])


def daily_quest_tab():
    return node("DailyQuestRect", stretch((0, -TAB_TOP / 2), (0, -TAB_TOP)), [image(color=CLEAR, raycast=True), {"type": "UDailyQuestUI"}], [
        frame("Background", stretch()),
        box("Text_Title", TOP, (0, -30), (1200, 180), pivot=(0.5, 1), components=[label("", TITLE, GOLD, wrap=False)]),
        box("TimeRect", TOP, (0, -230), (900, 110), pivot=(0.5, 1), children=[
            box("TimeImg", components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
                text("leftTimeTxt", stretch(), font=BODY, color=SKY, wrap=False)])]),
        scroll_list(360, 60),
        exit_button(),
    ], active=False)


# ---- mail ----
def asset_button(name, r, active=True):
    """A reward: its icon and count, and the two received masks."""
    return node(name, r, [image("Sprite/UI/Panel_Dark", sliced=True, raycast=True), {"type": "AssetButton"}], [
        node("Img_Icon", at([0.5, 0.5], [0, 20], [140, 140]), [image("Icons/AssetIcons/00_Icon_Jam")]),
        text("Text_Count", rect([0, 0], [1, 0], [0.5, 0], [0, 10], [0, 80]), font=CAPTION, color=TEXT, wrap=False),
        # Taken: the reward's plate dims in its own shape and is ticked.
        node("Img_ReceivedMask", stretch(), [image("Sprite/UI/Panel_Dark", color=[0, 0, 0, 0.55], sliced=True)],
             [node("Tick", at([1, 1], [-6, -6], [90, 90], [1, 1]), [image("Sprite/UI/Tick_Done")])], active=False),
        node("Img_ReceivedMask2", stretch(), [image("Sprite/UI/Panel_Dark", color=[0, 0, 0, 0.55], sliced=True)],
             [node("Tick", at([1, 1], [-6, -6], [90, 90], [1, 1]), [image("Sprite/UI/Tick_Done")])], active=False),
    ], active)


def row_button(name, caption_child=True, active=False, badge=False):
    kids = [text("Text", stretch((0, 0), (-30, 0)), font=CAPTION, color=INK, outline=False)] \
        if caption_child else []
    if badge:
        kids.append(node("Img_Ad", at([0.5, 0.5], [0, 0], [120, 120]), [image("Sprite/UI/Badge_Ad")]))
    return node(name, rect([1, 0.5], [1, 0.5], [1, 0.5], [-40, 0], [300, 180]), [
        image("Sprite/UI/Button_Normal", sliced=True, raycast=True), {"type": "Button"}], kids, active)


def post_row():
    return node("PostElement", at([0.5, 1], [0, 0], [1800, 300], [0.5, 1]), [
        image("Sprite/UI/Panel", sliced=True), {"type": "UPostElement"}], [
        node("Img_Type", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [110, 0], [140, 140]), [image("Sprite/UI/Mail")]),
        text("Text_Title", rect([0, 1], [1, 1], [0, 1], [220, -40], [-800, 120]), font=SMALL, color=TEXT, align="Left",
             wrap=False),
        text("Text_RemainingDate", rect([0, 0], [1, 0], [0, 0], [220, 40], [-800, 100]), font=SMALL,
             color=[1, 0.5, 0, 1], align="Left", outline=False, wrap=False),
        asset_button("Btn_Asset", rect([1, 0.5], [1, 0.5], [0.5, 0.5], [-470, 0], [220, 220])),
        row_button("Btn_Default", active=True),
        row_button("Btn_Read"),
        row_button("Btn_Advertisement", caption_child=False, badge=True),
    ])


def read_layer():
    slots = [asset_button(f"Btn_Asset{k}", at([0.5, 0.5], [(k % 4 - 1.5) * 280, 130 - (k // 4) * 280], [240, 240]),
                          active=False) for k in range(8)]
    return node("ReadLayer", stretch(), [image(color=[0.03, 0.04, 0.07, 0.6], raycast=True),
                                        {"type": "UPostUI_ReadLayer"}], [
        frame("Panel", at([0.5, 0.5], [0, 0], [1700, 2300]), [
            node("Img_Type", rect([0, 1], [0, 1], [0.5, 0.5], [140, -140], [140, 140]), [image("Sprite/UI/Mail")]),
            text("Text_Title", rect([0, 1], [1, 1], [0.5, 1], [0, -80], [-560, 130]), font=TITLE, color=GOLD,
                 wrap=False),
            text("Text_RemainingDate", rect([0, 1], [1, 1], [0.5, 1], [0, -220], [-200, 100]), font=SMALL,
                 color=MUTED, wrap=False),
            text("Text_Message", rect([0, 1], [1, 1], [0.5, 1], [0, -340], [-200, 700]), font=BODY, color=TEXT,
                 align="TopLeft"),
            box("AssetLayer", ([0.5, 0.5], [0.5, 0.5]), (0, -300), (1200, 600), children=slots),
            node("Btn_Receive", at([0.5, 0], [0, 110], [800, 240], [0.5, 0]), [
                image("Sprite/UI/Button_Normal", sliced=True, raycast=True),
                {"type": "SwitchButton", "fields": {"onImage": "Sprite/UI/Button_Normal",
                                                    "offImage": "Sprite/UI/Button_Disabled"}}],
                [text("Text", stretch(), font=BODY, color=INK, outline=False, wrap=False)]),
            exit_button(),
        ]),
    ], active=False)


def bottom_button(name, x):
    return node(name, at([0.5, 0], [x, 60], [760, 220], [0.5, 0]), [
        image("Sprite/UI/Button_Normal", sliced=True, raycast=True), {"type": "Button"}],
        [text("Text", stretch(), font=BODY, color=INK, outline=False, wrap=False)])


def post_tab():
    return node("PostRect", stretch((0, -TAB_TOP / 2), (0, -TAB_TOP)), [image(color=CLEAR, raycast=True), {"type": "UPostUI"}], [
        frame("Background", stretch()),
        box("Text_Title", TOP, (0, -30), (1200, 180), pivot=(0.5, 1), components=[label("", TITLE, GOLD, wrap=False)]),
        scroll_list(240, 320),
        bottom_button("Btn_Delete", -420),
        bottom_button("Btn_ReceiveAll", 420),
        exit_button(),
        read_layer(),
    ], active=False)


# ---- attendance ----
def attendance_element(day):
    col, row = ((day - 1) % 4, (day - 1) // 4)
    x = (col - 1.5) * 470 if row == 0 else (col - 1) * 470
    return node(f"Day{day}", at([0.5, 0.5], [x, 330 - row * 640], [430, 600]), [
        image("Sprite/UI/Panel", sliced=True), {"type": "UAttendanceElementUI"}], [
        node("lightEffect", stretch((0, 0), (30, 30)), [image("Sprite/UI/Panel_Lit", sliced=True, color=[1, 0.85, 0.4, 0.6])],
             active=False),
        text("dayText", rect([0, 1], [1, 1], [0.5, 1], [0, -20], [-40, 100]), font=SMALL, color=GOLD, wrap=False),
        node("Button", stretch((0, -40), (-60, -180)), [
            image("Sprite/UI/Button_Disabled", sliced=True, raycast=True),
            {"type": "SwitchButton", "fields": {"onImage": "Sprite/UI/Button_Normal",
                                                "offImage": "Sprite/UI/Button_Disabled"}}], [
            node("Icon", at([0.5, 0.5], [0, 50], [200, 200]), [image("Icons/AssetIcons/00_Icon_Jam")]),
            node("mask", at([0.5, 0.5], [0, 50], [220, 220]), [image(color=CLEAR), {"type": "RectMask2D"}], [
                node("Icon", stretch(), [image()])]),
            text("valueText", rect([0, 0], [1, 0], [0.5, 0], [0, 100], [0, 110]), font=SMALL, color=INK, outline=False,
                 wrap=False),
            text("text", rect([0, 0], [1, 0], [0.5, 0], [0, 20], [0, 80]), font=CAPTION, color=INK, outline=False,
                 wrap=False),
        ]),
        node("BlockImg", stretch(), [image(color=[0, 0, 0, 0.45], raycast=True)], active=False),
        node("Lock", at([1, 1], [-70, -170], [90, 120]), [image("Sprite/UI/Lock")]),
    ])


def attendance_popup():
    return node("UAttendanceUI", stretch(), [image(color=[0.03, 0.04, 0.07, 0.55], raycast=True),
                                            {"type": "UAttendanceUI"}], [
        frame("Panel", at([0.5, 0.5], [0, 0], [2100, 2500])),
        box("NameRect", ([0.5, 0.5], [0.5, 0.5]), (0, 1110), (1500, 200),
            components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
            text("Text", stretch((0, 0), (-60, 0)), font=TITLE, color=GOLD, wrap=False)]),
        box("DecoRect", ([0.5, 0.5], [0.5, 0.5]), (0, 900), (1800, 160), children=[
            box("Bubble", components=[image("Sprite/UI/Panel_Lit", sliced=True)], children=[
                text("text", stretch((0, 0), (-40, 0)), font=SMALL, color=TEXT, outline=False, wrap=False)])]),
        box("InfoRect", ([0.5, 0.5], [0.5, 0.5]), (0, 700), (1900, 200), children=[
            # The caption and the period stand on one line: the period's box, placed 40 higher by the
            # screen, is 80 taller, and both keep their text at their bottom.
            text("durationText", rect([0, 0.5], [0, 0.5], [0, 0.5], [0, -20], [900, 90]), font=CAPTION, color=GOLD,
                 align="BottomLeft", wrap=False),
            text("eventText", rect([0, 0.5], [0, 0.5], [0, 0.5], [300, 20], [1400, 170]), font=CAPTION, color=TEXT,
                 align="BottomLeft", wrap=False),
            text("wholeDurationText", rect([0, 0], [1, 0], [0, 0], [0, -60], [0, 80]), font=CAPTION, color=MUTED,
                 align="Left", wrap=False),
            text("RemainedDaysText", rect([1, 0.5], [1, 0.5], [1, 0.5], [0, -20], [700, 120]), font=SMALL, color=SKY,
                 align="Right", wrap=False),
        ]),
        box("ElementsRect", ([0.5, 0.5], [0.5, 0.5]), (0, -280), (1900, 1300),
            children=[attendance_element(d) for d in range(1, 8)]),
        node("Btn_Exit", at([0.5, 0.5], [960, 1160], [200, 200]), [image("Sprite/UI/Close", raycast=True),
                                                                   {"type": "Button"}]),
    ], active=False)


# ---- the floating reward box ----
def reward_box_layer():
    return node("UDailyRewardUI", stretch(), [{"type": "UDailyRewardUI"}], [
        node("RewardImage", at([0.5, 0.5], [1100, 500], [260, 260]), [
            image("Icons/AssetIcons/RewardBox1", raycast=True), {"type": "Button"}], active=False),
    ], active=False)


def reward_box_popup():
    def btn(name, x, face, badge):
        kids = [text("Text", stretch((60 if badge else 0, 0), (-140 if badge else -40, 0)), font=SMALL, color=INK,
                     outline=False, wrap=False)]
        if badge:
            kids.append(node("Img_Ad", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [90, 0], [110, 110]),
                             [image("Sprite/UI/Badge_Ad")]))
        return node(name, at([0.5, 0], [x, 100], [760, 230], [0.5, 0]), [
            image(face, sliced=True, raycast=True), {"type": "Button"}], kids)
    return node("UDailyRewardADUI", stretch(), [image(color=[0.03, 0.04, 0.07, 0.55], raycast=True),
                                               {"type": "UDailyRewardADUI"}], [
        frame("Panel", at([0.5, 0.5], [0, 0], [1800, 1500]), [
            text("Text_Title", rect([0, 1], [1, 1], [0.5, 1], [0, -70], [-200, 170]), font=TITLE, color=GOLD,
                 wrap=False),
            text("Text_Desc", rect([0, 1], [1, 1], [0.5, 1], [0, -260], [-200, 200]), font=SMALL, color=TEXT),
            node("Img_Icon", at([0.5, 0.5], [0, 60], [300, 300]), [image("Icons/AssetIcons/00_Icon_Jam")]),
            text("Text_Value", at([0.5, 0.5], [0, -170], [800, 130]), font=LARGE, color=GOLD, wrap=False),
            btn("Btn_Play", 400, "Sprite/UI/Button_Normal", True),
            btn("Btn_Cancel", -400, "Sprite/UI/Button_Disabled", False),
        ]),
    ], active=False)


# ---- side-mode entry ----
MODES = [("BossRush", 3, "Icons/AssetIcons/03_dungeon_Key_Red"), ("GoldDungeon", 4, "Icons/AssetIcons/03_dungeon_Key_Yellow"),
         ("TownOffense", 5, "Icons/AssetIcons/03_dungeon_Key_Blue"), ("SBD", 6, "Icons/AssetIcons/03_dungeon_Key_Grey")]


def mode_row(name, mode, key_icon):
    arrows = [
        node("Btn_Left", rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [90, 150]),
             [image("Sprite/UI/Button_Normal", sliced=True, raycast=True), {"type": "Button"}],
             [text("Text", stretch(), "<", font=SMALL, color=INK, outline=False, wrap=False)]),
        node("Btn_Right", rect([1, 0.5], [1, 0.5], [1, 0.5], [0, 0], [90, 150]),
             [image("Sprite/UI/Button_Normal", sliced=True, raycast=True), {"type": "Button"}],
             [text("Text", stretch(), ">", font=SMALL, color=INK, outline=False, wrap=False)]),
    ]
    return node(name, at([0.5, 1], [0, 0], [1800, 420], [0.5, 1]), [
        image("Sprite/UI/Panel", sliced=True), {"type": "UBattleContentsElement", "fields": {"ContentsType": mode}}], [
        box("Image_Title", ([0, 1], [0, 1]), (40, -30), (900, 120), pivot=(0, 1), children=[
            text("Text", stretch(), font=BODY, color=GOLD, align="Left", wrap=False)]),
        node("guideIcon", rect([0, 1], [0, 1], [0.5, 1], [990, -30], [110, 110]),
             [image("Sprite/UI/Panel_Lit", sliced=True, raycast=True), {"type": "Button"}],
             [text("Text", stretch(), "?", font=SMALL, color=GOLD, outline=False, wrap=False)]),
        box("LevelSelectRect", ([0, 0], [0, 0]), (40, 40), (420, 200), pivot=(0, 0), children=[
            text("Text", stretch((0, 0), (-180, 0)), font=SMALL, color=TEXT, wrap=True), *arrows],
            active=mode != 6),
        box("Image_Reward", ([0, 0], [0, 0]), (500, 40), (560, 200), pivot=(0, 0),
            components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
            text("Text", stretch((0, 0), (-60, 0)), font=CAPTION, color=TEXT, wrap=False),
            node("Image_ReardText", rect([0, 1], [1, 1], [0.5, 0], [0, 0], [0, 10]), [], [
                node("Text_Reward", stretch(), [])]),
        ]),
        # Wide enough for "Bonus Reward: 2/2" under its caption.
        node("Btn_Join", rect([1, 0.5], [1, 0.5], [1, 0.5], [-40, -20], [660, 300]), [
            switch_image(["Sprite/UI/Button_Normal", "Sprite/UI/Button_Pressed", "Sprite/UI/Button_Disabled"],
                         raycast=True), {"type": "Button"}], [
            text("Text_Title", rect([0, 1], [1, 1], [0.5, 1], [0, -20], [-40, 120]), font=BODY, color=INK,
                 outline=False, wrap=False),
            box("Image_KeyCount", ([0, 0], [1, 0]), (0, 30), (-40, 120), pivot=(0.5, 0), children=[
                node("Image_Key", rect([0, 0.5], [0, 0.5], [0, 0.5], [20, 0], [100, 100]), [image(key_icon)]),
                node("Image_Watch", rect([0, 0.5], [0, 0.5], [0, 0.5], [20, 0], [100, 100]),
                     [image("Sprite/UI/Bless_Cooltime")], active=False),
                node("Image_Ad", rect([0, 0.5], [0, 0.5], [0, 0.5], [20, 0], [100, 100]), [image("Sprite/UI/Badge_Ad")],
                     active=False),
                text("Text", stretch((50, 0), (-140, 0)), font=48, color=INK, outline=False, wrap=False),
            ]),
        ]),
        node("Img_Lock", rect([1, 0.5], [1, 0.5], [0.5, 0.5], [-370, 60], [90, 120]), [image("Sprite/UI/Lock")],
             active=False),
    ])


def key_holder(name, x, icon):
    return node(name, at([0.5, 0.5], [x, 0], [400, 130]), [], [
        node("Image", rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [110, 110]),
             [image(icon, raycast=True), {"type": "Button"}]),
        text("Text", stretch((60, 0), (-120, 0)), font=SMALL, color=TEXT, wrap=False),
    ])


def battle_contents_tab():
    keys = [key_holder(h, x, icon) for h, x, icon in [
        ("BossRush", -660, MODES[0][2]), ("GoldDungeon", -220, MODES[1][2]), ("TownOffense", 220, MODES[2][2]),
        ("3SBD", 660, MODES[3][2])]]
    keys.append(node("AttackWitch", at([0.5, 0.5], [0, 0], [10, 10]), [], [text("Text", stretch(), font=CAPTION)],
                     active=False))
    return node("BattleContentsRect", stretch((0, -TAB_TOP / 2), (0, -TAB_TOP)), [
        image("Sprite/UI/Panel", sliced=True, raycast=True), {"type": "UBattleContentsUI"}], [
        box("Img_NameTag", TOP, (0, -30), (1200, 180), pivot=(0.5, 1), children=[
            text("Text_Title", stretch(), font=TITLE, color=GOLD, wrap=False)]),
        box("Layout_Key", TOP, (0, -230), (1800, 140), pivot=(0.5, 1), components=[
            image("Sprite/UI/Panel_Dark", sliced=True)], children=keys),
        box("Image_KeyInfo", TOP, (-80, -390), (1560, 100), pivot=(0.5, 1), children=[
            text("Text", stretch(), font=CAPTION, color=MUTED, align="Left", wrap=False)]),
        node("Icon_ResetTooltip", at([0.5, 1], [780, -440], [110, 110]), [
            image("Sprite/UI/Panel_Lit", sliced=True, raycast=True), {"type": "Button"}],
             [text("Text", stretch(), "?", font=SMALL, color=GOLD, outline=False, wrap=False)]),
        node("Scroll View", rect([0, 0], [1, 1], [0.5, 0.5], [0, -170], [-80, -860]), [
            {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport",
                                              "horizontal": False, "vertical": True, "movementType": "Clamped"}}], [
            box("Viewport", components=[image(color=CLEAR, raycast=True), {"type": "RectMask2D"}], children=[
                box("Content", ([0, 1], [1, 1]), (0, 0), (0, 0), pivot=(0.5, 1), components=[
                    {"type": "VerticalLayoutGroup", "fields": {"spacing": 30, "childControlWidth": False,
                                                               "childControlHeight": False,
                                                               "childForceExpandWidth": False,
                                                               "childForceExpandHeight": False,
                                                               "childAlignment": "UpperCenter"}},
                    {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
                ], children=[mode_row(*m) for m in MODES]),
            ]),
        ]),
        node("Btn_Shop", at([0.5, 0], [0, 60], [760, 200], [0.5, 0]), [
            image("Sprite/UI/Button_Normal", sliced=True, raycast=True), {"type": "Button"}],
            [text("Text", stretch(), "", font=BODY, color=INK, outline=False, wrap=False)]),
        node("BattlePopup", stretch(), [], [
            node("Img_Character", at([0, 0], [260, 420], [300, 300]), [image("Icons/AssetIcons/Inva_Reward_Box_Icon")],
                 active=False),
            node("Bubble", at([0.5, 0], [150, 300], [1300, 360]), [image("Sprite/UI/Panel_Lit", sliced=True)], [
                text("Text", stretch((-200, 0), (-460, -40)), font=SMALL, color=TEXT, outline=False),
                node("Btn_Store", rect([1, 0.5], [1, 0.5], [1, 0.5], [-30, 0], [380, 200]), [
                    image("Sprite/UI/Button_Normal", sliced=True, raycast=True), {"type": "Button"}],
                    [text("Text", stretch(), font=SMALL, color=INK, outline=False, wrap=False)]),
            ], active=False),
        ], active=False),
        exit_button(),
    ], active=False)


TEXTS = {
    # The attendance bubble while a day can be claimed (333, once it is, is the table's own).
    334: ("오늘의 보상을 받으세요!", "Claim today's reward!", "今日の報酬を受け取ろう！", "領取今天的獎勵吧！", "领取今天的奖励吧！"),
    128: ("우편함", "Mailbox", "メールボックス", "信箱", "邮箱"),
    130: ("읽기", "Read", "読む", "閱讀", "阅读"),
    131: ("읽은 우편 삭제", "Delete Read", "既読を削除", "刪除已讀", "删除已读"),
    132: ("모두 받기", "Receive All", "一括受取", "全部領取", "全部领取"),
    133: ("{0}시간 남음", "{0} h left", "残り{0}時間", "剩餘{0}小時", "剩余{0}小时"),
    158: ("수령 완료", "Received", "受取完了", "已領取", "已领取"),
    9613: ("수령 완료", "Received", "受取済み", "已領取", "已领取"),
    # 1133 ("Enter") is the plunder layout's row, shared.
    32: ("전투 콘텐츠", "Battle Content", "バトルコンテンツ", "戰鬥內容", "战斗内容"),
    # The keys' tooltip of the info button beside the refill line.
    25021: ("입장 열쇠", "Entry keys", "入場キー", "入場鑰匙", "入场钥匙"),
    25022: ("모드마다 자기 입장 열쇠를 씁니다. 열쇠는 매일 0시(UTC)에 충전되며, 상점의 던전 꾸러미로 더 얻을 수 있습니다.",
            "Each mode uses its own entry key. Keys refill daily at 00:00 UTC; the store's dungeon packs give more.",
            "モードごとに専用の入場キーを使います。キーは毎日0時(UTC)に補充され、ショップのダンジョンパックでさらに手に入ります。",
            "每個模式使用各自的入場鑰匙。鑰匙每日0點(UTC)補充，商店的地城禮包可獲得更多。",
            "每个模式使用各自的入场钥匙。钥匙每日0点(UTC)补充，商店的地城礼包可获得更多。"),
    25006: ("입장 열쇠는 매일 0시(UTC)에 충전됩니다.", "Entry keys refill daily at 00:00 UTC.",
            "入場キーは毎日0時(UTC)に補充されます。", "入場鑰匙每日0點(UTC)補充。", "入场钥匙每日0点(UTC)补充。"),
    9509: ("열쇠가 없나요? 던전 패키지를 확인하세요!", "Out of keys? See the dungeon packs!", "鍵がない？ダンジョンパックをチェック！",
           "沒有鑰匙？看看地城禮包！", "没有钥匙？看看地城礼包！"),
    359: ("랭킹 보상", "Ranking reward", "ランキング報酬", "排名獎勵", "排名奖励"),
    25002: ("강력한 보스를 연달아 쓰러뜨리세요.", "Defeat strong bosses one after another.", "強力なボスを次々と倒そう。",
            "接連擊敗強大的首領。", "接连击败强大的首领。"),
    503: ("골드를 잔뜩 모으는 던전입니다.", "A dungeon full of gold.", "ゴールドがたくさん手に入るダンジョンです。",
          "充滿金幣的地城。", "充满金币的地城。"),
    502: ("마을을 지키는 적을 물리치세요.", "Beat the town's defenders.", "町の守り手を倒そう。", "擊敗城鎮的守衛。", "击败城镇的守卫。"),
    25004: ("허수아비에게 최대한 피해를 주세요.", "Deal as much damage as you can to the dummy.", "カカシに最大のダメージを与えよう。",
            "對木樁造成最大傷害。", "对木桩造成最大伤害。"),
    364: ("골드 던전 열쇠", "Gold Dungeon Key", "ゴールドダンジョンの鍵", "金幣地城鑰匙", "金币地城钥匙"),
    366: ("마을 공격 열쇠", "Town Offense Key", "町攻撃の鍵", "城鎮進攻鑰匙", "城镇进攻钥匙"),
    122: ("보물 상자", "Treasure Box", "宝箱", "寶箱", "宝箱"),
    123: ("광고를 보고 상자 안의 보상을 받으세요!", "Watch an ad to take what the box holds!", "広告を見て宝箱の中身を受け取ろう！",
          "觀看廣告領取寶箱內的獎勵！", "观看广告领取宝箱内的奖励！"),
    # The game's own mails.
    136: ("오늘의 보석 선물", "Today's Gem Gift", "本日のジェムプレゼント", "今日寶石禮物", "今日宝石礼物"),
    140: ("주말 보석 선물", "Weekend Gem Gift", "週末ジェムプレゼント", "週末寶石禮物", "周末宝石礼物"),
    543: ("오늘의 던전 열쇠", "Today's Dungeon Key", "本日のダンジョンの鍵", "今日地城鑰匙", "今日地城钥匙"),
    544: ("광고 보고 보석 받기", "Gems for an Ad", "広告を見てジェム", "看廣告領寶石", "看广告领宝石"),
    9915: ("업데이트 선물", "Update Gift", "アップデート記念", "更新禮物", "更新礼物"),
    9916: ("업데이트를 기념하는 선물입니다.", "A gift to celebrate the update.", "アップデート記念のプレゼントです。",
           "慶祝更新的禮物。", "庆祝更新的礼物。"),
    9918: ("환영 선물", "Welcome Gift", "ようこそプレゼント", "歡迎禮物", "欢迎礼物"),
}


def update_texts(table):
    return text_rows(table, TEXTS)


def build():
    return {
        "Templates/UI/Screens/DailyQuest.json": daily_quest_tab(),
        "Templates/UI/Rows/DailyQuestElement.json": daily_quest_row(),
        "Templates/UI/Screens/Post.json": post_tab(),
        "Templates/UI/Rows/PostElement.json": post_row(),
        "Templates/UI/Screens/Attendance.json": attendance_popup(),
        "Templates/UI/Screens/DailyReward.json": reward_box_layer(),
        "Templates/UI/Screens/BattleContents.json": battle_contents_tab(),
        "Templates/UI/Popups/DailyRewardAD.json": reward_box_popup(),
    }


if __name__ == "__main__":
    main(build, "tools/ui/content_layouts.py", update_texts)
