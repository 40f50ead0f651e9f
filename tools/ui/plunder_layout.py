#!/usr/bin/env python3
"""Writes the plunder screen (UI/Screens/Plunder) with its building detail, character assignment and
level-reward list (UI/Screens/Plunder/*), the building row (UI/Rows/PlunderElement), the tiles the screens make at
run time (UI/ContentsElement/PlunderCharacterElement, UI/ContentsElement/PlunderLevelRewardElement),
and their rows of the localisation table.

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/plunder_layout.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import (BODY, CAPTION, GOLD, INK, MUTED, POPUP_SCRIM, SKY, SMALL, TEXT, TITLE, WHITE, at,  # noqa: E402
                   button, frame, image, label, main, node, rect, ref, scroll_view, shade, stretch, switch_button,
                   tint)

# The plunder texts: key -> (KR, EN, JP, CN1, CN2).
TEXTS = {
    149: ("약탈", "Plunder", "略奪", "掠奪", "掠夺"),
    1133: ("입장", "Enter", "入場", "進入", "进入"),
    9652: ("아지트", "Hideout", "アジト", "據點", "据点"),
    # Short enough for a locked building's plate.
    9616: ("약탈 Lv {0}", "Plunder Lv {0}", "略奪Lv{0}", "掠奪Lv{0}", "掠夺Lv{0}"),
    9631: ("건물 레벨", "Building level", "建物レベル", "建築等級", "建筑等级"),
    9632: ("강화", "Upgrade", "強化", "強化", "强化"),
    9633: ("건물 정보", "Building info", "建物情報", "建築資訊", "建筑信息"),
    9634: ("레벨", "Level", "レベル", "等級", "等级"),
    9635: ("속성", "Type", "属性", "屬性", "属性"),
    9636: ("속성 일치 보너스", "Matching type bonus", "属性一致ボーナス", "屬性相符加成", "属性相符加成"),
    9637: ("다른 속성", "Different type", "異なる属性", "屬性不同", "属性不同"),
    9638: ("레벨 충분", "Level is enough", "レベル十分", "等級足夠", "等级足够"),
    9639: ("레벨 부족: 수입 감소", "Level too low: less income", "レベル不足: 収入減少", "等級不足: 收入減少",
           "等级不足: 收入减少"),
    9640: ("배치된 캐릭터 없음", "No character assigned", "キャラクター未配置", "未配置角色", "未配置角色"),
    9641: ("건물을 눌러 정보를 보세요", "Tap a building to see it", "建物をタップして詳細を見る", "點擊建築查看詳情",
           "点击建筑查看详情"),
    9642: ("정보를 닫으면 지도로 돌아갑니다", "Close the info to go back to the map", "情報を閉じるとマップに戻ります",
           "關閉資訊即可返回地圖", "关闭信息即可返回地图"),
    272: ("저장량 증가", "Storage boost", "保管量アップ", "儲存量提升", "储存量提升"),
    273: ("수입 증가", "Income boost", "収入アップ", "收入提升", "收入提升"),
    6101: ("{0} {1} 달성", "Reach {0} {1}", "{0} {1}を達成", "達成{0} {1}", "达成{0} {1}"),
    316: ("약탈 레벨", "Plunder level", "略奪レベル", "掠奪等級", "掠夺等级"),
    278: ("{0}초마다 수입", "Income every {0} s", "{0}秒ごとの収入", "每{0}秒收入", "每{0}秒收入"),
    279: ("최대 저장량", "Storage", "最大保管量", "最大儲存量", "最大储存量"),
    2048: ("해제", "Release", "解除", "解除", "解除"),
    303: ("약탈 중", "Working", "略奪中", "掠奪中", "掠夺中"),
    # Plunder texts whose numbers the start-up notices already use.
    603301: ("약탈", "Plunder", "略奪", "掠奪", "掠夺"),
    603302: ("모두 받기", "Collect all", "すべて受け取る", "全部領取", "全部领取"),
    603303: ("건물에서 수입을 받으면 약탈 레벨이 오릅니다. 레벨마다 보상이 있습니다.",
             "Collecting from buildings raises your plunder level. Every level has a reward.",
             "建物の収入を受け取ると略奪レベルが上がります。レベルごとに報酬があります。",
             "從建築領取收入可提升掠奪等級。每個等級都有獎勵。", "从建筑领取收入可提升掠夺等级。每个等级都有奖励。"),
    603304: ("배치", "Assign", "配置", "配置", "配置"),
    603305: ("권장 레벨 {0}", "Recommended level {0}", "推奨レベル{0}", "建議等級{0}", "建议等级{0}"),
    603306: ("권장 속성", "Recommended type", "推奨属性", "建議屬性", "建议属性"),
    603307: ("배치됨", "Assigned", "配置済み", "已配置", "已配置"),
}

SCREEN = "UI/Screens/Plunder"
DETAIL = "UI/Screens/Plunder/Detail"
SELECT = "UI/Screens/Plunder/CharacterSelect"
LEVELS = "UI/Screens/Plunder/LevelRewardList"
ROW = "UI/Rows/PlunderElement"
CHARACTER_TILE = "UI/ContentsElement/PlunderCharacterElement"
LEVEL_TILE = "UI/ContentsElement/PlunderLevelRewardElement"

GREEN = [0.36, 0.79, 0.42, 1.0]
TOP = ([0.5, 1], [0.5, 1])
BOTTOM = ([0.5, 0], [0.5, 0])

# The buildings on the map, 1 to 8, as a path from the bottom left (map units from its centre).
BUILDING_SPOTS = [(-620, -820), (0, -820), (620, -820), (310, -40), (-310, -40), (-620, 740), (0, 740),
                  (620, 740)]
# Where the map brings the building it zooms onto: it lands at three times this point, above the detail.
ZOOM_TARGET = [0, 211]
# The map's centre in the screen (fraction of its height from the bottom).
MAP_CENTRE = 0.495


def top_at(x, y, size, pivot=(0.5, 1)):
    return at([0.5, 1], [x, y], size, pivot)


def label_node(name, r, value="", font=BODY, color=TEXT, align="Center", **kw):
    return node(name, r, [label(value, font, color, align, **kw)])


def glyph(name, r, value, color, active=True):
    """An arrow or mark drawn as a glyph of the font."""
    return node(name, r, [label(value, SMALL, color, wrap=False, overflow=None)], active=active)


def switch_image(sprites, raycast=False, color=WHITE):
    return {"type": "SwitchImage", "fields": {"color": color, "raycastTarget": raycast, "sprites": sprites}}


def red_dot(r=None):
    return node("Img_Attention", r or at([1, 1], [-10, -10], [70, 82], (1, 1)), [image("Sprite/UI/RedDot")],
                active=False)


def close_button(name="Btn_Exit", r=None):
    return node(name, r or at([1, 1], [-30, -30], [180, 180], (1, 1)),
                [image("Sprite/UI/Close", raycast=True), {"type": "Button"}])


def icon_value(name, r, font=SMALL, color=TEXT):
    """A number after its currency icon: the icon is the label's first child."""
    return node(name, r, [label("", font, color, "Left", wrap=False)], [
        node("Icon", at([0, 0.5], [-16, 0], [100, 100], (1, 0.5)), [image()]),
    ])


# ---- the plunder screen ----

def building(index):
    x, y = BUILDING_SPOTS[index - 1]
    return ref(ROW, f"Building{index}", at([0.5, 0.5], [x, y], [480, 560]))


def owned_chip(name, x, icon):
    return node(name, at([0.5, 0.5], [x, 0], [560, 140]), [image("Sprite/UI/Panel_Dark", sliced=True)], [
        node("Icon", at([0, 0.5], [20, 0], [110, 110], (0, 0.5)), [image(icon)]),
        label_node("Text_Value", stretch((70, 0), (-180, 0)), "0", SMALL, TEXT, "Left", wrap=False),
    ])


def screen():
    header = node("HeaderBG", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 730]), [image("Sprite/UI/Panel", sliced=True)])
    exp = node("EXPRect", top_at(0, -490, [1800, 200]), [], [
        node("LevelRect", at([0, 0.5], [0, 0], [200, 200], (0, 0.5)), [image("Sprite/UI/Panel_Lit", sliced=True)], [
            label_node("text", stretch(), "1", TITLE, GOLD, wrap=False)]),
        label_node("text", rect([0, 1], [1, 1], [0, 1], [230, 0], [-420, 80]), "", CAPTION, MUTED, "Left"),
        node("BarBG", rect([0, 0], [1, 0], [0, 0], [230, 20], [-420, 90]), [image("Sprite/UI/Bar_Background", sliced=True)]),
        node("fillImage", rect([0, 0], [1, 0], [0, 0], [230, 20], [-420, 90]),
             [image("Sprite/UI/Bar_Fill", SKY, type="Filled", fillMethod="Horizontal", fillAmount=0.0)], [
            label_node("Text", stretch(), "0/0", CAPTION, WHITE, wrap=False)]),
        node("InfoButton", at([1, 0.5], [0, 0], [160, 160], (1, 0.5)),
             [image("Sprite/UI/Button_Normal", sliced=True, raycast=True), {"type": "Button"}],
             [label_node("Text", stretch(), "i", BODY, INK, outline=False, wrap=False)]),
    ])
    quest = node("QuestRect", at([0.5, 0], [0, 300], [1800, 280], (0.5, 0)),
                 [image("Sprite/UI/Panel", sliced=True, raycast=True), {"type": "Button"}], [
        label_node("Text_QuestName", rect([0, 1], [1, 1], [0, 1], [40, -24], [-380, 80]), "", CAPTION, GOLD, "Left"),
        label_node("Text_QuestExplanation", rect([0, 0], [1, 0], [0, 0], [40, 24], [-380, 150]), "", SMALL, TEXT,
                   "Left"),
        node("RewardLayout", at([1, 0.5], [-24, 0], [300, 240], (1, 0.5)), [image("Sprite/UI/Panel_Dark", sliced=True)], [
            node("Img_Reward", at([0.5, 1], [0, -14], [130, 130], (0.5, 1)), [image()]),
            label_node("Text_RewardText", rect([0, 0], [1, 0], [0.5, 0], [0, 8], [0, 80]), "", CAPTION, TEXT,
                       wrap=False),
        ]),
        node("Highlight_Reward", stretch((0, 0), (28, 28)), [image("Sprite/UI/Frame_Legendary", sliced=True)],
             active=False),
    ])
    purchased = node("PurchasedRect", top_at(0, -380, [1800, 90]),
                     [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 60, "childAlignment": "MiddleCenter",
                                                                   "childControlWidth": False,
                                                                   "childControlHeight": False,
                                                                   "childForceExpandWidth": False,
                                                                   "childForceExpandHeight": False}}], [
        label_node("StorageBadge", at([0.5, 0.5], [0, 0], [500, 80]), "", CAPTION, GOLD, wrap=False, overflow=None),
        label_node("IncomeBadge", at([0.5, 0.5], [0, 0], [500, 80]), "", CAPTION, GOLD, wrap=False, overflow=None),
    ], active=False)
    map_anchor = [0.5, MAP_CENTRE]
    return node("PlunderRect", stretch(), [
        {"type": "UPlunderRectUI", "fields": {"targetElementZoomInPosition": ZOOM_TARGET}},
        {"type": "RectMask2D"},
    ], [
        node("BG", stretch(), [image("Sprite/UI/Panel_Dark", sliced=True, raycast=True)]),
        node("ElementsBackground", at(map_anchor, [0, 0], [1920, 2420]),
             [image("Sprite/Background/Forest_Afternoon_1/Ground")]),
        node("ElementsItemsRect", at(map_anchor, [0, 0], [1920, 2420]), [], [building(i) for i in range(1, 9)]),
        header,
        node("TextRect", top_at(0, -40, [1300, 170]), [], [label_node("Text_Subject", stretch(), "", TITLE, GOLD)]),
        node("OwnedAssetsRect", top_at(0, -220, [1800, 140]), [], [
            owned_chip("GoldRect", -600, "Icons/AssetIcons/Inva_Gold"),
            owned_chip("SilverRect", 0, "Icons/AssetIcons/Inva_Silver"),
            owned_chip("BronzeRect", 600, "Icons/AssetIcons/Inva_Copper"),
        ]),
        purchased,
        exp,
        close_button(),
        node("ExitLock", at([1, 1], [-30, -30], [180, 180], (1, 1)), [image("Sprite/UI/Lock", raycast=True)],
             active=False),
        label_node("InfoText", at([0.5, 0], [0, 600], [1800, 90], (0.5, 0)), "", CAPTION, MUTED),
        quest,
        node("ReceiveButtonRect", at([0.5, 0], [0, 40], [900, 230], (0.5, 0)), [], [
            button("Btn_ReceiveAll", stretch(), caption=""),
        ]),
        node("FadeBG", stretch(), [image(color=POPUP_SCRIM, raycast=True)], active=False),
        ref(DETAIL, "DetailRect", rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 1960]), active=False),
        ref(LEVELS, "LevelRewardInfoRect", stretch(), active=False),
    ], active=False)


# ---- the building row ----

def row():
    gauge = node("Gauge", stretch((0, 0), (-16, -16)),
                 [switch_image(["Sprite/UI/Bar_Fill", "Sprite/UI/Panel_Lit"], color=tint(SKY, 0.85))])
    progress = node("ProgressRect", at([0.5, 0], [0, 0], [440, 110], (0.5, 0)),
                    [image("Sprite/UI/Bar_Background", sliced=True, raycast=True), {"type": "Button"}], [
        gauge,
        node("RewardRect", stretch(), [], [
            node("Icon", at([0, 0.5], [6, 0], [96, 96], (0, 0.5)), [image()]),
            label_node("Text", stretch((50, 0), (-120, 0)), "0", SMALL, WHITE, wrap=False),
        ]),
        node("NotInvadingRect", stretch(), [], [
            node("Icon", at([0.5, 0.5], [0, 0], [96, 96]), [switch_image(["Sprite/UI/Lock", "Sprite/UI/Hand"])]),
            red_dot(at([1, 1], [10, 10], [64, 76], (1, 1))),
        ], active=False),
    ])
    return node("PlunderElement", at([0.5, 0.5], [0, 0], [480, 560]), [{"type": "UPlunderElementUI"}], [
        node("SelectedLine", stretch((0, 0), (40, 40)), [image("Sprite/UI/Frame_Legendary", sliced=True)],
             active=False),
        switch_button("BGButton", at([0.5, 1], [0, 0], [380, 380], (0.5, 1)), on="Sprite/UI/Panel_Lit",
                      off="Sprite/UI/Panel_Dark", face="Sprite/UI/Panel_Lit", children=[
            node("Img_Building", stretch((0, 0), (-40, -40)), [image()]),
        ]),
        # The name may run past the row's sides, into the gap between buildings ("Silver Brook Camp").
        label_node("NameText", at([0.5, 0], [0, 112], [640, 86], (0.5, 0)), "", 68, TEXT, wrap=False),
        node("LevelField", at([0, 1], [-10, 10], [150, 90], (0, 1)), [image("Sprite/UI/Panel_Dark", sliced=True)], [
            label_node("Text", stretch(), "0", CAPTION, GOLD, wrap=False),
        ]),
        node("ConditionRect", at([0.5, 1], [0, 0], [380, 380], (0.5, 1)), [image(color=shade(0.62))], [
            # The level it opens at reads at the size of the map's counts, on two lines under the lock.
            node("Lock", at([0.5, 0.5], [0, 100], [110, 110]), [image("Sprite/UI/Lock")]),
            label_node("text", rect([0, 0], [1, 0], [0.5, 0], [0, 14], [-20, 200]), "", SMALL, TEXT),
        ], active=False),
        progress,
    ])


# ---- the building detail ----

def verdict_line(name, y, caption_name):
    """A caption and its verdict, side by side; the verdict takes two lines when it needs them
    ("Level too low: less income")."""
    return node(name, rect([0, 1], [1, 1], [0.5, 1], [0, y], [-40, 140]), [], [
        label_node(caption_name, rect([0, 0], [0.3, 1], [0, 0.5], [0, 0], [0, 0]), "", CAPTION, MUTED, "Left"),
        label_node("Verdict", rect([0.3, 0], [1, 1], [0, 0.5], [0, 0], [0, 0]), "", CAPTION, TEXT, "Left"),
    ])


def detail():
    left = node("DescriptionRect", rect([0, 0], [0.5, 1], [0, 0.5], [30, -110], [-45, -250]), [], [
        node("TypeRect", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 420]), [image("Sprite/UI/Panel_Dark", sliced=True)], [
            node("NameText", rect([0, 1], [1, 1], [0.5, 1], [70, -20], [-180, 100]),
                 [label("", SMALL, WHITE, "Left", wrap=False)], [
                node("Icon", at([0, 0.5], [-20, 0], [90, 90], (1, 0.5)), [image()]),
            ]),
            label_node("InfoText", stretch((0, -60), (-60, -180)), "", CAPTION, MUTED, "TopLeft"),
        ]),
        node("StatRect", rect([0, 1], [1, 1], [0.5, 1], [0, -450], [0, 420]), [image("Sprite/UI/Panel_Dark", sliced=True)], [
            label_node("TimeTitleText", rect([0, 1], [1, 1], [0.5, 1], [0, -20], [-60, 80]), "", CAPTION, MUTED,
                       "Left"),
            icon_value("TimeValueText", rect([0, 1], [1, 1], [0, 1], [140, -110], [-260, 100])),
            glyph("ArrowIncome", at([1, 1], [-30, -110], [90, 100], (1, 1)), "▲", GREEN),
            label_node("MaxStorageTitleText", rect([0, 1], [1, 1], [0.5, 1], [0, -220], [-60, 80]), "", CAPTION,
                       MUTED, "Left"),
            icon_value("MaxStorageValueText", rect([0, 1], [1, 1], [0, 1], [140, -310], [-260, 100])),
            glyph("ArrowStorage", at([1, 1], [-30, -310], [90, 100], (1, 1)), "▲", GREEN),
        ]),
        node("LevelInfo", rect([0, 1], [1, 1], [0.5, 1], [0, -900], [0, 110]), [], [
            label_node("LevelName", rect([0, 0], [0.6, 1], [0, 0.5], [20, 0], [0, 0]), "", SMALL, MUTED, "Left"),
            label_node("LevelValue", rect([0.6, 0], [1, 1], [0, 0.5], [0, 0], [-20, 0]), "", SMALL, GOLD, "Right"),
        ]),
        switch_button("Btn_Upgrade", at([0.5, 0], [0, 0], [860, 280], (0.5, 0)), children=[
            node("Img_PointIcon", at([0, 0], [40, 30], [110, 110], (0, 0)), [image()]),
            label_node("Text_title", rect([0, 1], [1, 1], [0.5, 1], [0, -20], [-40, 110]), "", BODY, INK, outline=False),
            node("Img_PointFrame", rect([0, 0], [1, 0], [0.5, 0], [60, 30], [-240, 110]),
                 [image("Sprite/UI/Panel_Dark", INK, sliced=True)], [
                label_node("Text_GemText", stretch(), "", SMALL, WHITE, wrap=False)]),
        ]),
        node("Btn_MaxLevel", at([0.5, 0], [0, 0], [860, 280], (0.5, 0)),
             [image("Sprite/UI/Button_Disabled", sliced=True)], [label_node("Text", stretch(), "", BODY, INK, outline=False)],
             active=False),
    ])
    character = node("CharacterRect", at([0.75, 1], [0, -250], [560, 760], (0.5, 1)),
                     [image("Sprite/UI/Panel_Dark", sliced=True, raycast=True), {"type": "Button"}], [
        node("CharacterMask", stretch((0, 40), (-40, -120)), [{"type": "RectMask2D"}], [
            node("CharacterSprite", stretch(), [image()]),
            node("NotSelected", stretch(), [image(color=shade(0.4))], [
                node("Image", at([0.5, 0.5], [0, 0], [160, 160]), [switch_image(["Sprite/UI/Hand", "Sprite/UI/Lock"])]),
            ]),
        ]),
        node("Text_level", at([0.5, 0], [30, 10], [360, 90], (0.5, 0)), [label("", SMALL, TEXT, wrap=False)], [
            glyph("Arrow", at([0, 0.5], [-10, 0], [80, 90], (1, 0.5)), "▲", GREEN),
        ]),
    ])
    right = node("RecommendRect", rect([0.5, 0], [1, 0], [0.5, 0], [-15, 40], [-45, 890]), [], [
        label_node("NameText", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [-40, 90]), "", SMALL, TEXT, wrap=False),
        node("TypeObj", rect([0, 1], [1, 1], [0.5, 1], [0, -95], [0, 90]), [], [
            node("CharIcon", at([0.5, 0.5], [0, 0], [80, 80]), [image()]),
        ]),
        verdict_line("CharacterLine", -190, "Caption"),
        verdict_line("LevelLine", -335, "Caption"),
        verdict_line("TypeLine", -480, "Caption"),
        glyph("TypeArrow", at([1, 1], [-20, -505], [80, 90], (1, 1)), "▲", GREEN),
        node("Level", rect([0, 1], [1, 1], [0.5, 1], [0, -640], [-40, 90]), [], [
            label_node("Text_level", stretch(), "", CAPTION, TEXT, "Left")]),
        node("Type", rect([0, 1], [1, 1], [0.5, 1], [0, -740], [-40, 90]), [], [
            node("TypeText", stretch((80, 0), (-80, 0)), [label("", CAPTION, TEXT, "Left", wrap=False)], [
                node("Icon", at([0, 0.5], [-10, 0], [70, 70], (1, 0.5)), [image()]),
            ]),
        ]),
    ])
    return node("DetailRect", stretch(), [image("Sprite/UI/Panel", sliced=True, raycast=True),
                                          {"type": "UPlunderDetailUI"}], [
        node("TopRect", rect([0, 1], [1, 1], [0.5, 1], [0, -20], [-300, 200]), [], [
            label_node("TitleText", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 60]), "", CAPTION, MUTED),
            node("BG_Topic", rect([0, 0], [1, 0], [0.5, 0], [0, 0], [-200, 130]),
                 [image("Sprite/UI/Panel_Dark", sliced=True)], [label_node("Text_Subject", stretch(), "", BODY, GOLD)]),
        ]),
        close_button(),
        left,
        character,
        right,
        ref(SELECT, "CharacterSelectRect", stretch(), active=False),
    ], active=False)


# ---- the character assignment ----

def select():
    equip = switch_button("Btn_Equip", at([0.5, 0], [0, 40], [800, 220], (0.5, 0)), children=[])
    equip["children"].insert(0, label_node("Text", stretch(), "", BODY, INK, outline=False))
    grid = {"type": "GridLayoutGroup", "fields": {"cellSize": [400, 480], "spacing": [30, 30],
                                                  "constraint": "FixedColumnCount", "constraintCount": 4,
                                                  "childAlignment": "UpperCenter"}}
    fitter = {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}
    return node("CharacterSelectRect", stretch(), [{"type": "UPlunderCharacterRectlUI"}], [
        frame("SelectRect", stretch(), [
            node("TopRect", rect([0, 1], [1, 1], [0.5, 1], [0, -20], [-300, 160]), [], [
                node("BG_Topic", stretch(), [image("Sprite/UI/Panel_Dark", sliced=True)],
                     [label_node("Text_Subject", stretch(), "", BODY, GOLD)]),
            ]),
            node("TypeRect", rect([0, 1], [1, 1], [0.5, 1], [0, -200], [-80, 300]), [image()], [
                node("BuildingIcon", at([0, 0.5], [20, 0], [240, 240], (0, 0.5)), [image()]),
                label_node("Text_level", rect([0, 1], [1, 1], [0, 1], [300, -20], [-320, 100]), "", SMALL, WHITE,
                           "Left"),
                node("TypeText", rect([0, 0], [1, 0], [0, 0], [390, 30], [-410, 100]),
                     [label("", SMALL, WHITE, "Left", wrap=False)], [
                    node("Icon", at([0, 0.5], [-10, 0], [80, 80], (1, 0.5)), [image()]),
                ]),
            ]),
            scroll_view("Scroll View", rect([0, 0], [1, 1], [0.5, 0.5], [0, -40], [-80, -820]),
                        [grid, fitter]),
            equip,
            close_button(),
        ]),
    ], active=False)


def character_tile():
    return node("PlunderCharacterElement", at([0.5, 0.5], [0, 0], [400, 480]), [
        image("Sprite/UI/Panel", sliced=True, raycast=True),
        {"type": "SwitchButton", "fields": {"onImage": "Sprite/UI/Panel", "offImage": "Sprite/UI/Panel"}},
        {"type": "UPlunderCharacterElementUI", "fields": {
            "borderSprites": ["Sprite/UI/Frame_Common", "Sprite/UI/Frame_Legendary", "Sprite/UI/Frame_Rare"],
            "elementSprites": ["Sprite/UI/Panel", "Sprite/UI/Panel_Lit", "Sprite/UI/Panel_Dark"]}},
    ], [
        node("MaskRect", rect([0, 1], [1, 1], [0.5, 1], [0, -20], [-40, 300]), [{"type": "RectMask2D"}], [
            node("Img_Icon", stretch(), [image()]),
        ]),
        label_node("Text_Grade", at([0, 1], [24, -24], [90, 80], (0, 1)), "", SMALL, WHITE, wrap=False),
        node("TypeIcon", at([1, 1], [-24, -24], [80, 80], (1, 1)), [image()]),
        label_node("Text_Level", rect([0, 0], [1, 0], [0.5, 0], [0, 20], [-40, 110]), "", SMALL, TEXT, wrap=False),
        node("DisabledBG", stretch(), [image(color=shade(0.55))], active=False),
        node("Border", stretch(), [image("Sprite/UI/Frame_Common", sliced=True)], [
            label_node("InvasionStateText", rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 20], [0, 90]), "", SMALL, TEXT,
                       wrap=False),
        ]),
        node("SelectingUI", stretch((0, 0), (24, 24)), [image("Sprite/UI/Frame_Legendary", sliced=True)],
             active=False),
    ])


# ---- the level-reward list ----

def level_list():
    fitter = {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}
    column = {"type": "VerticalLayoutGroup", "fields": {"spacing": 20, "childAlignment": "UpperCenter",
                                                         "childControlWidth": False, "childControlHeight": False,
                                                         "childForceExpandWidth": False,
                                                         "childForceExpandHeight": False,
                                                         "padding": {"left": 0, "right": 0, "top": 20, "bottom": 20}}}
    return node("LevelRewardInfoRect", stretch(), [image(color=POPUP_SCRIM, raycast=True),
                                                   {"type": "UPlunderLevelRewardListUI"}], [
        # The frame fills the screen above the bottom edge and holds the OK button at its foot.
        frame("InfoRect", stretch((0, -20), (-140, -80)), [
            label_node("Text_Title", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-200, 150]), "", TITLE, GOLD),
            label_node("Text_Info", rect([0, 1], [1, 1], [0.5, 1], [0, -200], [-160, 220]), "", CAPTION, MUTED),
            node("LevelBadge", rect([0, 1], [1, 1], [0.5, 1], [0, -440], [-160, 130]),
                 [image("Sprite/UI/Panel_Dark", sliced=True)], [
                label_node("Text_Name", rect([0, 0], [0.7, 1], [0, 0.5], [40, 0], [0, 0]), "", SMALL, MUTED, "Left"),
                label_node("Text_Level", rect([0.7, 0], [1, 1], [0, 0.5], [0, 0], [-40, 0]), "", BODY, GOLD, "Right"),
            ]),
            scroll_view("Scroll View", rect([0, 0], [1, 1], [0.5, 0.5], [0, -105], [-80, -990]), [column, fitter]),
        ]),
        button("Btn_Ok", at([0.5, 0], [0, 160], [700, 220], (0.5, 0)), caption=""),
    ], active=False)


def level_tile():
    return node("PlunderLevelRewardElement", at([0.5, 1], [0, 0], [1500, 220], (0.5, 1)), [
        {"type": "UPlunderLevelRewardElementUI"}], [
        node("Line", at([0, 0.5], [150, 0], [24, 240]), [image(color=WHITE)]),
        node("FieldBG", stretch((60, 0), (-120, 0)),
             [switch_image(["Sprite/UI/Panel", "Sprite/UI/Panel_Lit", "Sprite/UI/Panel_Dark"])]),
        node("levelImage", at([0, 0.5], [150, 0], [200, 160]),
             [switch_image(["Sprite/UI/Tab_Normal", "Sprite/UI/Tab_Selected"])], [
            label_node("Text", stretch(), "", BODY, WHITE, wrap=False)]),
        node("RewardImage", at([0.5, 0.5], [120, 0], [150, 150]), [image()], [
            label_node("Text", at([1, 0.5], [30, 0], [400, 110], (0, 0.5)), "", SMALL, TEXT, "Left", wrap=False),
            glyph("CheckIcon", at([1, 1], [20, 20], [100, 100], (1, 1)), "✓", GREEN, active=False),
        ]),
    ])


def build():
    return {
        f"Templates/{SCREEN}.json": screen(),
        f"Templates/{DETAIL}.json": detail(),
        f"Templates/{SELECT}.json": select(),
        f"Templates/{LEVELS}.json": level_list(),
        f"Templates/{ROW}.json": row(),
        f"Templates/{CHARACTER_TILE}.json": character_tile(),
        f"Templates/{LEVEL_TILE}.json": level_tile(),
    }


def update_texts(table):
    """The localisation table with the plunder's rows replaced or added at its end; other rows stay."""
    lines = table.split("\r\n")
    done = set()
    for i, line in enumerate(lines):
        key = line.split(",", 1)[0]
        if key.isdigit() and int(key) in TEXTS:
            lines[i] = ",".join([key] + list(TEXTS[int(key)]))
            done.add(int(key))
    for key in sorted(set(TEXTS) - done):
        lines.append(",".join([str(key)] + list(TEXTS[key])))
    for row_texts in TEXTS.values():
        assert all("," not in t and "\"" not in t for t in row_texts), row_texts
    return "\r\n".join(lines)


if __name__ == "__main__":
    main(build, "tools/ui/plunder_layout.py", update_texts)
