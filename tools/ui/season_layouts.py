#!/usr/bin/env python3
"""Writes the roulette popup (UI/Screens/Roulette) with its wheel, the bless popup (UI/Popups/Bless)
with its VIP tip layer, and the season pass (UI/Screens/SeasonPass) with its reward, quest and
premium layers.

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/season_layouts.py
"""

import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import (BODY, CAPTION, CLEAR, GOLD, INK, LARGE, MUTED, POPUP_SCRIM, SKY, SMALL, TAB_CAPTIONS,  # noqa: E402
                   TEXT, TITLE, WHITE, at, bar_fill, box, frame, image, main, node, rect, stretch, switch_button, text, text_rows, tint)

CENTER = [0.5, 0.5]
CENTER_ANCHORS = (CENTER, CENTER)


def switch_image(sprites, color=WHITE, raycast=False, **fields):
    f = {"color": color, "raycastTarget": raycast, "sprites": list(sprites)}
    f.update(fields)
    return {"type": "SwitchImage", "fields": f}


def close_button(name, pos):
    return node(name, at(CENTER, pos, [200, 200]), [image("Sprite/UI/Close", raycast=True), {"type": "Button"}])


def turned(n, degrees):
    n["transform"] = {"rotation": [0, 0, degrees]}
    return n


# ---- the roulette ----
WHEEL = 1500
SLOT_RADIUS = 500
LIGHT_RADIUS = 700


def spin_slot(i):
    # Slot i's centre lies 22.5 + 45 i degrees counter-clockwise from the pointer at the top.
    a = math.radians(22.5 + 45 * i)
    x, y = round(-math.sin(a) * SLOT_RADIUS, 2), round(math.cos(a) * SLOT_RADIUS, 2)
    return turned(node(f"Slot{i}", at(CENTER, [x, y], [300, 300]), [{"type": "USpinElement"}], [
        node("completed", stretch((0, 0), (60, 60)), [image("Sprite/Effect/Glow", [1, 0.85, 0.3, 0.9])], active=False),
        # The icon near the rim, its amount nearer the hub, clear of it and of the neighbours' icons.
        node("rewardIcon", at(CENTER, [0, 80], [150, 150]), [image("Icons/AssetIcons/00_Icon_Jam")], [
            text("Text", rect([0, 0], [1, 0], [0.5, 1], [0, -85], [150, 90]), font=SMALL, color=TEXT, wrap=False)]),
    ]), 22.5 + 45 * i)


def light(i):
    a = math.radians(45 * i)
    x, y = round(-math.sin(a) * LIGHT_RADIUS, 2), round(math.cos(a) * LIGHT_RADIUS, 2)
    return node(f"Light{i}", at(CENTER, [x, y], [110, 110]),
                [switch_image(["Sprite/Effect/Star", "Sprite/Effect/Glow"], [1, 0.9, 0.5, 1])])


def spin_wheel():
    return node("Spin Wheel", at(CENTER, [0, 250], [WHEEL, WHEEL]), [{"type": "USpinWheelUI"}], [
        node("wheel", stretch(), [image("Sprite/UI/Roulette")], [
            node("Divider", stretch((0, 0), (-200, -200)), [image("Sprite/Effect/Ring", tint(GOLD, 0.7))]),
            node("items", stretch(), [], [spin_slot(i) for i in range(8)]),
            node("lightsRect", stretch(), [], [light(i) for i in range(8)]),
        ]),
        node("handle", at([0.5, 1], [0, 60], [200, 240], [0.5, 0.8]), [], [
            turned(node("Img", stretch(), [image("Sprite/UI/Hand")]), 180)]),
    ])


def roulette_popup():
    return node("URouletteUI", stretch(), [image(color=POPUP_SCRIM, raycast=True),
                                          {"type": "URouletteUI", "fields": {"adSprite": "Sprite/UI/Button_Pressed"}}], [
        frame("Panel", at(CENTER, [0, 0], [2100, 2900])),
        node("SpiderRect", at(CENTER, [-820, 1380], [200, 900], [0.5, 1]), [], [
            node("SpiderWeb", at([0.5, 1], [0, 0], [10, 420], [0.5, 1]), [image(color=[0.85, 0.87, 0.95, 0.8])]),
            node("spider", at([0.5, 1], [0, -420], [170, 170]), [image("Sprite/UI/RedDot", [0.2, 0.2, 0.25, 1])]),
        ]),
        spin_wheel(),
        text("RemainedCountText", at(CENTER, [0, -720], [1600, 120]), font=SMALL, color=GOLD, wrap=False),
        switch_button("Btn_Active", at(CENTER, [0, -960], [760, 240]), children=[
            node("Text", stretch(), [{"type": "Label", "fields": {
                "text": "", "fontSize": BODY, "color": INK, "alignment": "Center", "raycastTarget": False,
                "wordWrapping": False}}]),
            node("Img_Ad", at([0, 0.5], [110, 0], [130, 130]), [image("Sprite/UI/Badge_Ad")], active=False),
        ]),
        node("Btn_Close", at(CENTER, [0, -1250], [560, 190]), [
            image("Sprite/UI/Button_Disabled", sliced=True, raycast=True), {"type": "Button"}], [
            text("Text", stretch(), font=SMALL, color=INK, outline=False, wrap=False)]),
    ], active=False)


# ---- the blessings ----
BLESSINGS = [("Gold", "GoldElement", "Btn_Gold", "Sprite/UI/Bless_Gold"),
             ("AttackDamage", "AttackDamageElement", "Btn_AttackDamage", "Sprite/UI/Bless_Attack"),
             ("Cooltime", "CooltimeElement", "Btn_Cooltime", "Sprite/UI/Bless_Cooltime")]
ROW_Y = [520, 0, -520]


AMBER = [0.75, 0.45, 0.08, 1.0]


def progress_bar(name, r, fill_name, label_name, color=GOLD, font=CAPTION):
    """A bar whose fill is cut by its width from the left; the label sits over it."""
    return node(name, r, [image("Sprite/UI/Bar_Background", sliced=True)], [
        node(fill_name, rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [r["sizeDelta"][0], r["sizeDelta"][1]]),
             [image("Sprite/UI/Bar_Fill", color, sliced=True)]),
        text(label_name, stretch(), font=font, color=TEXT, wrap=False),
    ])


def bless_element(element, icon, y):
    return node(element, at(CENTER, [-220, y], [1500, 470]), [
        switch_image(["Sprite/UI/Panel_Lit", "Sprite/UI/Panel"])], [
        node("Img_Icon", at([0, 0.5], [150, 30], [200, 200]), [image(icon)]),
        node("Img_Level", at([0, 0.5], [150, -130], [200, 110]), [image("Sprite/UI/Panel_Dark", sliced=True)], [
            text("Text_Level", stretch(), font=SMALL, color=GOLD, wrap=False)]),
        text("Text_Subject", rect([0, 1], [1, 1], [0, 1], [300, -40], [-340, 110]), font=BODY, color=GOLD,
             align="Left", wrap=False),
        text("Text_Describe", rect([0, 1], [0, 1], [0, 1], [300, -170], [880, 100]), font=SMALL, color=TEXT,
             align="Left", wrap=False),
        text("Text_DescribeAmount", rect([1, 1], [1, 1], [1, 1], [-50, -170], [260, 100]), font=SMALL, color=SKY,
             align="Right", wrap=False),
        node("Img_ExpBG", rect([0, 0], [1, 0], [0, 0], [300, 50], [-350, 90]),
             [image("Sprite/UI/Bar_Background", sliced=True)], [
            node("Img_FillAmount", stretch(), [image("Sprite/UI/Bar_Fill", GOLD, type="Filled",
                                                      fillMethod="Horizontal", fillAmount=0)]),
            text("Text_Amount", stretch(), font=CAPTION, color=TEXT, wrap=False),
        ]),
    ])


def bless_button(name, icon, y):
    return switch_button(name, at(CENTER, [780, y], [480, 470]), children=[
        node("Obj", at(CENTER, [0, 0], [480, 470]), [], [
            node("Image", at(CENTER, [0, 70], [210, 210]), [
                switch_image([icon, icon + "_Off"]),
                {"type": "TransformRotator", "fields": {"RotateSpeed": 0.5, "InitSpeed": 20,
                                                        "UsePreferenceDeltaTime": False}}]),
            text("Text_Time", rect([0, 0], [1, 0], [0.5, 0], [0, 40], [-40, 130]), font=SMALL, color=INK,
                 outline=False, wrap=False),
        ]),
    ])


def vip_tip_layer():
    return node("VIPTipLayer", stretch(), [image(color=POPUP_SCRIM, raycast=True), {"type": "UBlessUI_VIPTipLayer"}], [
        frame("Panel", at(CENTER, [0, 0], [1800, 1500])),
        box("NameTagLayer", CENTER_ANCHORS, (0, 640), (1200, 180),
            components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
            text("Text_Title", stretch((0, 0), (-60, 0)), font=TITLE, color=GOLD, wrap=False)]),
        text("Text_VIPLevel", at(CENTER, [0, 380], [1400, 150]), font=LARGE, color=GOLD, wrap=False),
        # The tip is about this count: it reads at the size of the tip's text.
        progress_bar("Img_Progress", at(CENTER, [0, 190], [1400, 110]), "Img_Fill", "Text_Exp", SKY, SMALL),
        node("InformationLayer", at(CENTER, [0, 0], [1400, 140]), [], [
            text("Text_AttackDamageText", rect([0, 0], [0.5, 1], [0.5, 0.5], [0, 0], [0, 0]), font=BODY,
                 color=TEXT, wrap=False),
            text("Text_HPText", rect([0.5, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), font=BODY, color=TEXT,
                 wrap=False),
        ]),
        text("Text_Descripbe", at(CENTER, [0, -360], [1500, 480]), font=SMALL, color=MUTED),
        close_button("Btn_Exit", [820, 670]),
    ], active=False)


def bless_popup():
    return node("UBlessUI", stretch(), [image(color=POPUP_SCRIM, raycast=True), {"type": "UBlessUI"}], [
        frame("Panel", at(CENTER, [0, 0], [2200, 2900])),
        box("NameTagLayer", CENTER_ANCHORS, (0, 1340), (1400, 200),
            components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
            text("Text_Subject", stretch((0, 0), (-60, 0)), font=TITLE, color=GOLD, wrap=False)]),
        node("VIPLayer", at(CENTER, [0, 1010], [2000, 330]), [image("Sprite/UI/Panel_Dark", sliced=True)], [
            node("InnerLevel", at([0, 0.5], [260, 0], [440, 250]), [image("Sprite/UI/Panel_Lit", sliced=True)], [
                text("Text_VIPLevel", stretch(), font=LARGE, color=GOLD, outline=False, wrap=False)]),
            node("Inner", rect([0, 0], [1, 1], [0, 0.5], [540, 0], [-800, 0]), [], [
                text("Text_AttackDamageText", rect([0, 0.5], [1, 1], [0, 0.5], [0, 0], [0, 0]), font=SMALL,
                     color=TEXT, align="Left", wrap=False),
                text("Text_HPText", rect([0, 0], [1, 0.5], [0, 0.5], [0, 0], [0, 0]), font=SMALL, color=TEXT,
                     align="Left", wrap=False),
            ]),
            node("Btn_Info", at([1, 0.5], [-150, 0], [170, 170]), [
                image("Sprite/UI/Button_Normal", sliced=True, raycast=True), {"type": "Button"}], [
                text("Text", stretch(), "?", font=LARGE, color=INK, outline=False, wrap=False)]),
        ]),
        node("InformationLayer", at(CENTER, [0, 0], [2200, 1600]), [], [
            bless_element(element, icon, ROW_Y[i] - 40) for i, (_, element, _, icon) in enumerate(BLESSINGS)]),
        node("ButtonLayer", at(CENTER, [0, 0], [2200, 1600]), [], [
            bless_button(button, icon, ROW_Y[i] - 40) for i, (_, _, button, icon) in enumerate(BLESSINGS)]),
        node("AutoBless", at(CENTER, [0, -1130], [2000, 520]), [], [
            node("Img_Character", at([0, 0.5], [230, 0], [380, 500]), [image("Sprite/Portrait/Juniper")],
                 active=False),
            node("Bubble", rect([0, 0], [1, 1], [0, 0.5], [470, 0], [-480, -60]),
                 [image("Sprite/UI/Panel_Lit", sliced=True)], [
                text("Text", rect([0, 0], [1, 1], [0, 0.5], [50, 0], [-580, -40]), font=SMALL, color=TEXT,
                     outline=False, align="Left"),
                switch_button("Btn_Store", at([1, 0.5], [-250, 0], [420, 200]), caption="", font=SMALL),
            ], active=False),
        ], active=False),
        close_button("Btn_Exit", [980, 1330]),
        vip_tip_layer(),
    ], active=False)


# ---- the season pass ----
def tab_button(name, x, on, caption_color=TEXT):
    # It rests on its dark face; the screen lights the open one, whose caption turns dark.
    return switch_button(name, at(CENTER, [x, 0], [520, 200]), on=on, off="Sprite/UI/Tab_Normal",
                         face="Sprite/UI/Tab_Normal", captions=TAB_CAPTIONS, children=[
        text("Text", stretch(), font=SMALL, color=caption_color, wrap=False),
        node("Img_Attention", at([1, 1], [-30, -30], [80, 80]), [image("Sprite/UI/RedDot")], active=False),
    ])


def reward_cell(name, y):
    return node(name, at(CENTER, [0, y], [260, 260]), [
        switch_image(["Sprite/UI/Panel_Dark", "Sprite/UI/Panel"], raycast=True),
        {"type": "SeasonPassRewardButton"}], [
        node("Img_Light", stretch((0, 0), (50, 50)), [image("Sprite/Effect/Glow", tint(GOLD, 0.8))], active=False),
        node("Img_Item", at(CENTER, [0, 15], [180, 180]), [image("Icons/AssetIcons/00_Icon_Jam")]),
        text("Text_Count", rect([0, 0], [1, 0], [0.5, 0], [0, 5], [0, 80]), font=CAPTION, color=TEXT, wrap=False),
        node("Img_Pannel", stretch(), [image(color=[0.03, 0.04, 0.07, 0.6])], [
            # A tick, which no reward's icon is: a star stamp vanished over the star rewards.
            node("Check", at(CENTER, [0, 0], [150, 150]), [image("Sprite/UI/Tick_Done")])], active=False),
        node("Img_Lock", at([1, 1], [-40, -50], [70, 90]), [image("Sprite/UI/Lock")], active=False),
    ])


REWARD_COLUMN = 300


def reward_row(order):
    return node(f"Level{order}", at([0, 0.5], [REWARD_COLUMN * (order - 0.5), -20], [280, 1040]),
                [{"type": "SeasonRewardContents"}], [
        node("Img_Level", at(CENTER, [0, 0], [150, 110]), [image("Sprite/UI/Panel_Dark", sliced=True)], [
            text("Text", stretch(), font=SMALL, color=GOLD, wrap=False)]),
        reward_cell("Btn_SeasonPassContents_Normal", 300),
        reward_cell("Btn_SeasonPassContents_Premium", -300),
    ])


def reward_layer():
    width = REWARD_COLUMN * 30
    return node("RewardLayer", stretch(), [{"type": "USeasonRewardLayer"}], [
        node("MiddleContent", rect([0, 0], [1, 1], [0.5, 1], [0, 0], [0, -560]), [], [
            node("NormalPass_img", at([0, 0.5], [160, 280], [300, 220]), [image("Sprite/UI/Panel_Lit", sliced=True)], [
                text("Text", stretch((0, 0), (-30, -20)), font=CAPTION, color=TEXT)]),
            node("PremiumPass_img", at([0, 0.5], [160, -320], [300, 220]), [image("Sprite/UI/Panel_Lit", sliced=True,
                                                                            color=[1, 0.82, 0.45, 1])], [
                text("Text", stretch((0, 0), (-30, -20)), font=CAPTION, color=GOLD)]),
            node("Scroll View", rect([0, 0], [1, 1], [0, 0.5], [320, 0], [-340, 0]), [
                image(color=CLEAR, raycast=True),
                {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport",
                                                  "horizontal": True, "vertical": False, "movementType": "Clamped"}}], [
                node("Viewport", stretch(), [{"type": "RectMask2D"}], [
                    node("Content", rect([0, 0], [0, 1], [0, 0.5], [0, 0], [width, 0]), [], [
                        node("RewardProgress", at([0, 0.5], [width / 2, -20], [width, 40]),
                             [image("Sprite/UI/Bar_Background", sliced=True)], [
                            node("Img_Fill", rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [REWARD_COLUMN / 2, 40]),
                                 [image("Sprite/UI/Bar_Fill", GOLD, sliced=True)])]),
                        *[reward_row(order) for order in range(1, 31)],
                    ]),
                ]),
            ]),
        ]),
        node("BottomContent", rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 520]), [], [
            node("Btn_Bonus", stretch((0, 0), (-60, -60)), [image("Sprite/UI/Panel", sliced=True, raycast=True),
                                                            {"type": "Button"}], [
                text("Text_Title", rect([0, 1], [1, 1], [0, 1], [60, -40], [-600, 110]), font=BODY, color=GOLD,
                     align="Left", wrap=False),
                text("Text_Describe", rect([0, 1], [1, 1], [0, 1], [60, -160], [-600, 130]), font=CAPTION,
                     color=TEXT, align="Left"),
                progress_bar("ExpProgress", rect([0, 0], [0, 0], [0, 0], [60, 50], [1300, 90]), "Img_Fill",
                             "Text_Exp", SKY),
                node("Img_RewardBox", at([1, 0.5], [-230, 10], [300, 300]), [image("Icons/AssetIcons/RewardBox2")], [
                    text("Text_RewardCount", rect([0, 0], [1, 0], [0.5, 1], [0, 0], [100, 100]), font=SMALL,
                         color=TEXT, wrap=False)]),
            ]),
        ]),
    ], active=False)


def quest_row(slot, y):
    return node(f"Quest{slot}", at(CENTER, [0, y], [1900, 330]), [
        switch_image(["Sprite/UI/Panel", "Sprite/UI/Panel_Lit"]), {"type": "SeasonQuestContents"}], [
        node("NameTag", at([0, 1], [220, -70], [380, 100]), [switch_image(["Sprite/UI/Bar_Fill", "Sprite/UI/Tab_Selected"],
                                                                         [0.4, 0.7, 1, 1])], [
            text("Text_Type", stretch(), font=CAPTION, color=TEXT, wrap=False)]),
        text("Text_Title", rect([0, 1], [1, 1], [0, 1], [430, -20], [-930, 190]), font=SMALL, color=TEXT,
             align="Left"),
        progress_bar("Img_ProgressBG", rect([0, 0], [0, 0], [0, 0], [60, 40], [1100, 80]), "Img_ProgressFill",
                     "Text_Count", SKY),
        node("Img_Reward", at([1, 1], [-370, -60], [90, 90]), [image("Sprite/Effect/Star", GOLD)], [
            text("Text_Count", rect([1, 0.5], [1, 0.5], [0, 0.5], [5, 0], [150, 100]), font=SMALL, color=GOLD,
                 align="Left", wrap=False)]),
        switch_button("Btn_Get", at([1, 0.5], [-260, -40], [440, 180]), caption="", font=CAPTION),
        # A locked row keeps its title in sight; the lock and its reason cover the progress bar.
        node("Mask", stretch(), [image(color=[0.03, 0.04, 0.07, 0.62], raycast=True)], [
            node("Img_Locked", rect([0, 0], [0, 0], [0, 0], [50, 25], [1120, 110]),
                 [image("Sprite/UI/Panel_Dark", sliced=True)], [
                node("Icon", at([0, 0.5], [30, 0], [76, 100]), [image("Sprite/UI/Lock")]),
                text("Text", stretch((60, 0), (-160, 0)), font=CAPTION, color=GOLD, wrap=False)]),
            node("Img_Taked", at([1, 0.5], [-260, -40], [180, 180]), [image("Sprite/Effect/Star", GOLD)],
                 active=False),
        ], active=False),
    ])


def quest_layer():
    return node("QuestLayer", stretch(), [{"type": "USeasonQuestLayer"}], [
        text("Text_Daily", at([0, 1], [550, -90], [1000, 120]), font=BODY, color=GOLD, align="Left", wrap=False),
        text("Text_DailyPeriod", at([1, 1], [-550, -90], [1000, 120]), font=SMALL, color=SKY, align="Right",
             wrap=False),
        node("Rows", stretch(), [], [
            quest_row(0, 1000), quest_row(1, 640), quest_row(2, 280),
            quest_row(3, -250), quest_row(4, -610)]),
        text("Text_Weekly", at([0, 1], [550, -1270], [1000, 120]), font=BODY, color=GOLD, align="Left", wrap=False),
        text("Text_WeeklyPeriod", at([1, 1], [-550, -1270], [1000, 120]), font=SMALL, color=SKY, align="Right",
             wrap=False),
        # Where the claim's sparks fly: by the tabs, under the experience bar. It is the sparks' pattern,
        # hidden itself: only the flying copies are seen.
        node("Img_Exp", at([0.5, 1], [165, 150], [120, 120]), [image("Sprite/Effect/Star", GOLD)], active=False),
    ], active=False)


def premium_layer():
    def info(name, y):
        return node(name, at(CENTER, [0, y], [1500, 170]), [image("Sprite/UI/Panel_Dark", sliced=True)], [
            text("Text", stretch((0, 0), (-60, 0)), font=SMALL, color=TEXT, wrap=False)])
    return node("PremiumPassPurchaseLayer", stretch(), [image(color=POPUP_SCRIM, raycast=True),
                                                         {"type": "PremiumPassPurchaseLayer"}], [
        frame("BG", at(CENTER, [0, 0], [1800, 2100]), [
            box("Title", ([0.5, 1], [0.5, 1]), (0, -110), (1400, 180),
                components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
                text("Text_Title", stretch((0, 0), (-60, 0)), font=TITLE, color=GOLD, wrap=False)]),
            text("Text_Description", rect([0, 1], [1, 1], [0.5, 1], [0, -260], [-200, 260]), font=SMALL, color=TEXT),
        ]),
        node("Img_SalesPoint", at(CENTER, [0, 470], [560, 170]), [image("Sprite/UI/Panel_Lit", sliced=True,
                                                                        color=[1, 0.45, 0.35, 1])], [
            text("Text", stretch((0, 0), (-30, 0)), font=SMALL, color=WHITE, wrap=False)]),
        info("Img_Info1", 200), info("Img_Info2", -10), info("Img_Info3", -220),
        switch_button("Btn_Purchasing", at(CENTER, [0, -640], [760, 240]), caption=""),
        close_button("Btn_Exit", [820, 970]),
    ], active=False)


def season_pass_popup():
    return node("USeasonPassUI", stretch(), [image(color=POPUP_SCRIM, raycast=True), {"type": "USeasonPassUI"}], [
        frame("Panel", at(CENTER, [0, 0], [2300, 3700])),
        text("Text_WindowName", at(CENTER, [-40, 1690], [1800, 200]), font=BODY, color=GOLD),
        text("Text_Period", at(CENTER, [0, 1560], [1200, 100]), font=SMALL, color=SKY, wrap=False),
        node("MainContentBox", at(CENTER, [0, -60], [2200, 3040]), [], [
            node("ExpProgress", at([0.5, 1], [80, -90], [1800, 110]), [image("Sprite/UI/Bar_Background", sliced=True)], [
                # Deep enough for the light count over it to read where the fill has reached.
                node("Img_Fill", rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [1800, 110]),
                     [image("Sprite/UI/Bar_Fill", AMBER, sliced=True)]),
                text("Text_Exp", stretch(), font=SMALL, color=TEXT, wrap=False),
                node("Img_Level", at([0, 0.5], [-110, 0], [200, 200]), [image("Sprite/UI/Panel_Lit", sliced=True)], [
                    text("Text_Level", stretch(), font=LARGE, color=GOLD, outline=False, wrap=False)]),
            ]),
            node("ButtonRect", at([0.5, 1], [0, -300], [2100, 200]), [], [
                tab_button("Btn_Reward", -760, "Sprite/UI/Tab_Selected"),
                tab_button("Btn_Quest", -220, "Sprite/UI/Tab_Selected"),
                switch_button("Btn_Pass", at(CENTER, [640, 0], [700, 200]), caption="", font=SMALL),
            ]),
            node("ContentsRect", rect([0, 0], [1, 1], [0.5, 0], [0, 0], [0, -440]), [], [
                reward_layer(), quest_layer()]),
        ]),
        text("Text_CharName", at(CENTER, [-420, -1700], [700, 110]), font=SMALL, color=GOLD, align="Right",
             wrap=False),
        node("Btn_Character", at(CENTER, [380, -1700], [700, 170]), [
            image("Sprite/UI/Button_Normal", sliced=True, raycast=True),
            {"type": "CharacterChangeButton", "fields": {"fromSeasonPass": True, "localizingKey": 9914}}],
            [text("Text", color=INK, font=SMALL, outline=False, wrap=False)]),
        close_button("Btn_Exit", [1030, 1730]),
        premium_layer(),
    ], active=False)


TEXTS = {
    # The premium pass popup's third benefit: the season experience the pass brings at once.
    9021: ("시즌 경험치 {0} 즉시 획득", "{0} season EXP at once", "シーズン経験値{0}を即獲得", "立即獲得{0}賽季經驗",
           "立即获得{0}赛季经验"),
}


def update_texts(table):
    return text_rows(table, TEXTS)


def build():
    return {
        "Templates/UI/Screens/Roulette.json": roulette_popup(),
        "Templates/UI/Popups/Bless.json": bless_popup(),
        "Templates/UI/Screens/SeasonPass.json": season_pass_popup(),
    }


if __name__ == "__main__":
    main(build, "tools/ui/season_layouts.py", update_texts)
