#!/usr/bin/env python3
"""Writes the HUD's screen layouts into the game canvas template and its own templates.

The screens of the game canvas (assets/Templates/UI/GameUI.json) that the HUD owns are replaced
by the layouts below, by their child name under "USafeArea"; every other node of the file is left
as it is. The flying icons (UI/DynamicAssets/*) and the title loading panel (UI/AddressbleLoadUI)
are templates of their own. The HUD's texts (hud_texts.py) go into the localisation table.
Deterministic: running it twice changes nothing. Run from the repository root.
"""
import json
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from hud_texts import TEXTS  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
TEMPLATES = ROOT / "assets" / "Templates" / "UI"

GOLD = [0.949, 0.702, 0.239, 1.0]
LIGHT = [0.957, 0.945, 0.91, 1.0]
DIM = [0.659, 0.678, 0.761, 1.0]
INK = [0.071, 0.082, 0.129, 1.0]
WHITE = [1, 1, 1, 1]
CLEAR = [0, 0, 0, 0]


def rect(amin, amax, pivot, pos, size):
    return {"anchorMin": amin, "anchorMax": amax, "pivot": pivot, "anchoredPosition": pos, "sizeDelta": size}


def fill():
    return rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])


def at(ax, ay, pos, size, pivot=None):
    return rect([ax, ay], [ax, ay], pivot or [0.5, 0.5], pos, size)


def node(name, r, components=(), children=(), active=True):
    n = {"name": name, "rect": r, "components": list(components), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def image(sprite=None, color=WHITE, sliced=False, raycast=False, **extra):
    fields = {"color": color, "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    if sliced:
        fields["type"] = "Sliced"
    fields.update(extra)
    return {"type": "Image", "fields": fields}


def bar_fill(sprite="Sprite/UI/Bar_Fill", color=WHITE, amount=1.0):
    return image(sprite, color, type="Filled", fillMethod="Horizontal", fillAmount=amount)


def label(text="", size=80, color=LIGHT, align="Center", outline=True, wrap=True, overflow="Ellipsis"):
    fields = {"text": text, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False,
              "overflow": overflow, "wordWrapping": wrap}
    if outline:
        fields["outlineColor"] = INK
        fields["outlineWidth"] = 6
    return {"type": "Label", "fields": fields}


def text_node(name, r, text="", size=80, color=LIGHT, align="Center", **kw):
    return node(name, r, [label(text, size, color, align, **kw)])


def button(name, r, caption=None, sprite="Sprite/UI/Button_Normal", extra=(), children=(), size=80):
    kids = list(children)
    if caption is not None:
        kids.append(text_node(caption, fill(), size=size, color=INK, outline=False))
    return node(name, r, [image(sprite, sliced=True, raycast=True), {"type": "Button"}, *extra], kids)


def bar(name, fill_name, size, fill_color=WHITE, extra=()):
    return node(name, at(0.5, 0.5, [0, 0], size),
                [image("Sprite/UI/Bar_Background", sliced=True)],
                [node(fill_name, rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-24, -24]), [bar_fill(color=fill_color)]),
                 *extra])


def place(n, r):
    n["rect"] = r
    return n


def glow(name, r):
    return node(name, r, [image("Sprite/Effect/Glow", [1, 1, 1, 0.6])])


# ---- Stage HUD ----
PANEL_TOP = -715  # below the top bar and its quest panel


def stage_panel(name, component, children):
    return node(name, rect([0.5, 1], [0.5, 1], [0.5, 1], [0, PANEL_TOP], [1500, 300]),
                [{"type": component}], children, active=False)


def race_panel():
    return stage_panel("UStageUI_RaceMode", "UStageUI_RaceMode", [
        node("Name_BG", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, 0], [1300, 130]),
             [image("Sprite/UI/Panel_Dark", sliced=True)],
             [text_node("Text_Name", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-60, 0]), size=80)]),
        place(bar("Img_ProgressBG", "Img_ProgressFill", [1300, 80], GOLD,
                  [glow("Img_BossGlow", at(1, 0.5, [0, 0], [260, 260])),
                   node("Img_Boss", at(1, 0.5, [0, 0], [170, 170]),
                        [image("Sprite/Figure/CrownedTyrant/body")])]),
              rect([0.5, 0], [0.5, 0], [0.5, 0], [-40, 30], [1300, 80])),
    ])


def loop_panel():
    return stage_panel("UStageUI_LoopMode", "UStageUI_LoopMode", [
        node("Name_BG", rect([0.5, 1], [0.5, 1], [0.5, 1], [-150, 0], [1100, 130]),
             [image("Sprite/UI/Panel_Dark", sliced=True)]),
        text_node("Text_Name", rect([0.5, 1], [0.5, 1], [0.5, 1], [-150, 0], [1040, 130]), size=80),
        glow("Btn_BossGlow", at(1, 1, [-150, -130], [340, 340])),
        button("Btn_Boss", at(1, 1, [-150, -130], [240, 240]), sprite="Sprite/UI/Panel",
               children=[node("Img_Boss", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-60, -60]),
                              [image("Sprite/Figure/CrownedTyrant/body")])]),
    ])


def boss_panel():
    return stage_panel("UStageUI_BossMode", "UStageUI_BossMode", [
        node("Name_BG", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, 0], [1300, 130]),
             [image("Sprite/UI/Panel_Dark", sliced=True)],
             [text_node("Text_Name", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-60, 0]), size=80,
                        color=[1.0, 0.42, 0.36, 1.0])]),
        place(bar("Img_TimeProgressBG", "Img_TimeProgress", [1300, 60], [0.92, 0.3, 0.25, 1.0]),
              rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 50], [1300, 60])),
    ])


def content_panel(name, extra):
    return node(name, rect([0.5, 1], [0.5, 1], [0.5, 1], [0, PANEL_TOP], [1800, 700]),
                [{"type": name}], [
        node("BG", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 330]),
             [image("Sprite/UI/Panel_Dark", sliced=True)],
             [node("Layout", fill(), [], [
                 node("Image_Title", rect([0, 1], [1, 1], [0.5, 1], [0, -20], [-320, 150]), [],
                      [text_node("Text_Title", fill(), size=100, color=GOLD)]),
                 text_node("Text_Explanation", rect([0, 0], [1, 0], [0.5, 0], [0, 30], [-320, 140]), size=64,
                           color=DIM),
             ])]),
        node("Btn_Runaway", at(1, 1, [-130, -165], [200, 200]),
             [image("Sprite/UI/Button_Normal", sliced=True, raycast=True),
              {"type": "SwitchButton", "fields": {"onImage": "Sprite/UI/Button_Normal",
                                                  "offImage": "Sprite/UI/Button_Disabled"}}],
             [node("Icon", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-70, -70]), [image("Sprite/UI/Close")])]),
        *extra,
    ], active=False)


def progress_block(glow_name, with_time):
    kids = [glow(glow_name, at(0, 0.5, [110, 0], [260, 260])),
            node("Img_Icon", at(0, 0.5, [110, 0], [160, 160]), [image("Sprite/Figure/CrownedTyrant/body")]),
            text_node("Text_CurrentProgress", rect([0, 1], [1, 1], [0.5, 1], [120, -10], [-300, 130]), size=96,
                      color=LIGHT)]
    if with_time:
        kids.append(place(bar("Img_TimeProgressBG", "Img_TimeProgress", [1300, 60], [0.92, 0.3, 0.25, 1.0]),
                          rect([0.5, 0], [0.5, 0], [0.5, 0], [120, 40], [1300, 60])))
    return node("Panel_Progress", rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 330]),
                [image("Sprite/UI/Panel", [1, 1, 1, 0.9], sliced=True)], kids)


def top_time_bar():
    return place(bar("Img_TimeProgressBG", "Img_TimeProgress", [1300, 60], [0.92, 0.3, 0.25, 1.0]),
                 rect([0.5, 0], [0.5, 0], [0.5, 0], [120, 40], [1300, 60]))


def boss_rush_panel():
    return content_panel("UStageUI_BossRushMode", [progress_block("Img_BossGlow", True)])


def town_panel():
    block = progress_block("Img_BossGlow", False)
    return content_panel("UStageUI_TownOffence", [block, top_time_bar()])


def gold_panel():
    block = progress_block("Image_Glow", True)
    block["children"][1] = node("Img_Icon", at(0, 0.5, [110, 0], [160, 160]),
                                [image("Sprite/Effect/Coin")])
    return content_panel("UStageUI_GoldDungeonMode", [
        block,
        node("Img_TimeBG", rect([0, 1], [0, 1], [0, 1], [20, -20], [330, 130]),
             [image("Sprite/UI/Panel_Dark", sliced=True)],
             [text_node("Text_Time", fill(), "00:00", size=80, color=LIGHT)]),
    ])


def sbd_panel():
    return content_panel("UStageUI_SBDMode", [
        node("HPPanel", rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 330]),
             [image("Sprite/UI/Panel", [1, 1, 1, 0.9], sliced=True)]),
        place(bar("Img_HPProgressRect", "Img_HPProgress", [1300, 90], [0.85, 0.25, 0.25, 1.0]),
              rect([0.5, 0], [0.5, 0], [0.5, 0], [120, 190], [1300, 90])),
        node("Img_RewardBox", at(0, 0, [180, 165], [260, 260]), [image("Icons/AssetIcons/RewardBox2")], [
            glow("Image_Glow", at(0.5, 0.5, [0, 0], [360, 360])),
            node("Image_Level", rect([0.5, 0], [0.5, 0], [0.5, 0.5], [0, 0], [220, 110]),
                 [image("Sprite/UI/Panel_Dark", sliced=True)],
                 [text_node("Text_Level", fill(), "1", size=72)]),
        ]),
        top_time_bar(),
    ])


def stage_ui():
    return node("UStageUI", fill(), [{"type": "UStageUI"}],
                [race_panel(), loop_panel(), boss_panel(), boss_rush_panel(), town_panel(), gold_panel(),
                 sbd_panel()])


# ---- Banners and the chapter reward popup ----
def cutscene_ui():
    band = [0.06, 0.07, 0.11, 0.85]
    return node("UBattleCutsceneUI", fill(), [{"type": "UBattleCutsceneUI"}], [
        node("BossAppear", rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 500], [0, 560]), [image(color=band)], [
            node("Img_Boss", at(0.5, 0.5, [-700, 0], [420, 420]), [image("Sprite/Figure/CrownedTyrant/body")]),
            text_node("Text_Boss", rect([0, 0], [1, 1], [0.5, 0.5], [200, 0], [-500, 0]), "BOSS", size=260,
                      color=[1.0, 0.36, 0.3, 1.0]),
        ], active=False),
        node("NewChapter", rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 500], [0, 620]), [image(color=band)], [
            text_node("DifficultyText", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-200, 130]), size=90, color=GOLD),
            text_node("StageText", rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 10], [-200, 200]), size=170),
            text_node("MapNameText", rect([0, 0], [1, 0], [0.5, 0], [0, 40], [-200, 130]), size=90, color=DIM),
        ], active=False),
    ], active=False)


def clear_reward_ui():
    return node("UStageClearUpdateRewardUI", fill(),
                [image(color=[0, 0, 0, 0.55], raycast=True), {"type": "UStageClearUpdateRewardUI"}], [
        node("ImageRect", at(0.5, 0.5, [0, 100], [1800, 1300]), [image("Sprite/UI/Panel", sliced=True, raycast=True)], [
            text_node("titleText", rect([0, 1], [1, 1], [0.5, 1], [0, -80], [-200, 180]), size=110, color=GOLD),
            node("RewardIcon", at(0.5, 0.5, [0, 60], [380, 380]), [image("Icons/AssetIcons/Icon_ManyGem")]),
            text_node("itemNameText", rect([0, 0], [1, 0], [0.5, 0], [0, 300], [-200, 120]), "", size=80, color=DIM),
            text_node("valueText", rect([0, 0], [1, 0], [0.5, 0], [0, 150], [-200, 150]), size=120),
        ]),
        button("Btn_Exit", at(0.5, 0.5, [0, -760], [700, 240]), caption="Text_Title", size=90),
    ], active=False)


# ---- Notices, flying icons and the combat-power toast ----
def notice_rect(anchor_y, size):
    # Notices slide by their anchored position, so each keeps its lane by its anchor.
    return rect([0.5, anchor_y], [0.5, anchor_y], [0.5, 0], [0, 0], size)


def lack_of_assets():
    return node("ULackOfAssetsViewr", notice_rect(0.24, [1300, 200]), [{"type": "ULackOfAssetsViewrUI"}], [
        node("Img_Layout", fill(), [image("Sprite/UI/Panel_Dark", sliced=True)], [
            node("Text_Warning", at(0.5, 0.5, [60, 0], [1000, 120]),
                 [label(size=72, align="Center", overflow="Overflow")],
                 [node("Img_Asset", at(0, 0.5, [-90, 0], [130, 130]), [image()])]),
        ]),
    ], active=False)


def only_letter(name, anchor_y):
    return node(name, notice_rect(anchor_y, [1300, 180]), [{"type": "UOnlyLetterSlideViewer"}], [
        node("Img_Layout", fill(), [image("Sprite/UI/Panel_Dark", sliced=True)]),
        text_node("Text_Information", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-80, 0]), size=72),
    ], active=False)


def slide_notifications():
    # Three lanes above the menu bar, so the three notices never cover one another.
    return node("USlideNotificationViewer", fill(), [{"type": "USlideNotificationViewer"}], [
        lack_of_assets(),
        only_letter("UOnlyLetterSlideViewer", 0.19),
        only_letter("UToastSlideViewer", 0.29),
    ])


def coin_effect():
    pivot = lambda name, pos: node(name, rect([0, 1], [0, 1], [0.5, 0.5], pos, [10, 10]), [])  # noqa: E731
    return node("UCoinEffectUI", fill(), [{"type": "UCoinEffectUI"}], [
        pivot("CoinPivot", [330, -230]),
        pivot("GemPivot", [1000, -230]),
        pivot("DungeonPivot", [1200, -4000]),
        pivot("AcademyPivot", [1800, -4000]),
    ])


def combat_power():
    return node("UCombatPowerViewr", notice_rect(0.34, [1300, 200]), [{"type": "UCombatPowerViewerUI"}], [
        node("Img_Layout", fill(),
             [image("Sprite/UI/Panel_Dark", sliced=True)], [
            node("Img_Mark", at(0, 0.5, [120, 0], [140, 140]), [image("Icons/SkillIcons/Aurora")]),
            node("Text_CombatPower", at(0.5, 0.5, [-120, 0], [500, 120], pivot=[0.5, 0.5]),
                 [label(size=88, color=WHITE, wrap=False, overflow="Overflow")]),
            node("Text_Delta", at(0.5, 0.5, [330, 0], [400, 120], pivot=[0.5, 0.5]),
                 [label(size=72, color=WHITE, wrap=False, overflow="Overflow")]),
        ]),
    ], active=False)


# ---- Tooltips ----
def tooltip_layout(name, pos, pivot, size, with_image):
    title_kids = [node("ItemImage", rect([0, 0.5], [0, 0.5], [1, 0.5], [-10, 0], [120, 120]), [image()])] \
        if with_image else []
    return node(name, rect([0.5, 0.5], [0.5, 0.5], pivot, pos, size),
                [image("Sprite/UI/Panel", sliced=True, raycast=True), {"type": "UTooltipElementsUI"}], [
        node("TitleTxt", rect([0, 1], [1, 1], [0, 1], [60 + (130 if with_image else 0), -40], [-120, 100]),
             [label(size=56, color=GOLD, align="TopLeft", overflow="Overflow")], title_kids),
        node("DescriptionBG", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), [], [
            node("DescriptionTxt", rect([0, 0], [1, 1], [0, 1], [60, 0], [-60, 0]),
                 [label(size=48, color=LIGHT, align="TopLeft", overflow="Overflow")]),
        ]),
        button("Btn_OK", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 30], [300, 90]), caption="Text", size=52),
    ], active=False)


def tooltip_ui():
    return node("UToolTipUI", fill(), [{"type": "UTooltipUI"}], [
        node("FadeBG", fill(), [image(color=[0, 0, 0, 0.55])], active=False),
        tooltip_layout("Notification", [0, 0], [0.5, 0.5], [940, 600], False),
        tooltip_layout("DescriptionUpward", [0, 0], [0.5, 0], [450, 300], False),
        tooltip_layout("DescriptionDownward", [0, 0], [0.5, 1], [450, 300], False),
        tooltip_layout("ImageDescriptionLeftTop", [0, 0], [0, 1], [600, 300], True),
        tooltip_layout("ImageDescriptionRightTop", [0, 0], [1, 1], [600, 300], True),
        tooltip_layout("ImageDescriptionLeftBottom", [0, 0], [0, 0], [600, 300], True),
        tooltip_layout("ImageDescriptionRightBottom", [0, 0], [1, 0], [600, 300], True),
        node("LevelUnlockTooltip", at(0.5, 0.5, [0, 0], [600, 200]), [], [
            node("Box", fill(), [image("Sprite/UI/Panel", sliced=True)], [
                node("textRect", rect([0, 0.5], [0, 0.5], [0, 0.5], [60, 0], [160, 60]),
                     [image("Sprite/UI/Panel_Dark", sliced=True)],
                     [text_node("LevelTxt", fill(), "LV1", size=44, wrap=False, overflow="Overflow")]),
                node("DescriptionBG", rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), [], [
                    node("DescriptionTxt", rect([1, 0.5], [1, 0.5], [1, 0.5], [-60, 0], [400, 60]),
                         [label(size=44, align="Right", wrap=False, overflow="Overflow")]),
                ]),
            ]),
        ], active=False),
    ], active=False)


# ---- Review popup ----
def review_ui():
    return node("URequestReviewUI", fill(),
                [image(color=[0, 0, 0, 0.6], raycast=True), {"type": "URequestReviewPopupUI"}], [
        node("ContentBox", at(0.5, 0.5, [0, 0], [1900, 1150]), [image("Sprite/UI/Panel", sliced=True, raycast=True)], [
            text_node("Text_Title", rect([0, 1], [1, 1], [0.5, 1], [0, -90], [-200, 180]), size=120, color=GOLD),
            text_node("Text_Desc", rect([0, 0], [1, 1], [0.5, 0.5], [0, 80], [-240, -600]), size=90),
            button("Btn_Yes", rect([0.5, 0], [0.5, 0], [0.5, 0], [-420, 110], [700, 240]), caption="Text", size=90),
            button("Btn_No", rect([0.5, 0], [0.5, 0], [0.5, 0], [420, 110], [700, 240]), caption="Text", size=90,
                   sprite="Sprite/UI/Button_Disabled"),
        ]),
    ], active=False)


HUD_SCREENS = {
    "UStageUI": stage_ui,
    "UBattleCutsceneUI": cutscene_ui,
    "UCombatPowerViewr": combat_power,
    "USlideNotificationViewer": slide_notifications,
    "UToolTipUI": tooltip_ui,
    "UCoinEffectUI": coin_effect,
    "URequestReviewUI": review_ui,
    "UStageClearUpdateRewardUI": clear_reward_ui,
}

ICONS = {
    "Coin": "Sprite/Effect/Coin",
    "Gem": "Icons/AssetIcons/00_Icon_Jam",
    "BossRushKey": "Icons/AssetIcons/03_dungeon_Key_Red",
    "GoldDungeonKey": "Icons/AssetIcons/03_dungeon_Key_Yellow",
    "SBDKey": "Icons/AssetIcons/03_dungeon_Key_Blue",
    "TownOffenseKey": "Icons/AssetIcons/03_dungeon_Key_Grey",
    "Voidness": "Icons/AssetIcons/Voidness_Icon",
    "ManaStone": "Icons/AssetIcons/ManaStone_Icon",
    "HorizonBomb": "Icons/AssetIcons/HorizonBomb_Icon",
    "VerticalBomb": "Icons/AssetIcons/VerticalBomb_Icon",
}


def loading_panel():
    return {"name": "AddressbleLoadUI", "rect": {"pivot": [0.5, 0.5]},
            "components": [{"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 20}},
                           {"type": "CanvasScaler", "fields": {"scaleFactor": 0.225}},
                           {"type": "AddressbleLoadUI"}],
            "children": [
        node("Background", fill(), [image(color=[0.106, 0.122, 0.18, 1.0])]),
        node("TitleLogo", at(0.5, 0.6, [0, 0], [1800, 900]), [image("Sprite/UI/Panel", sliced=True)], [
            text_node("Text_Logo", rect([0, 0.5], [1, 1], [0.5, 0.5], [0, 0], [-160, -60]), "IDLE RPG", size=220,
                      color=GOLD),
            text_node("Text_Tip", rect([0, 0], [1, 0.5], [0.5, 0.5], [0, 0], [-160, -60]), size=80),
        ]),
        node("ProgressLayer", at(0.5, 0.2, [0, 0], [1900, 260]), [], [
            node("ProgressBorder", fill(), [image("Sprite/UI/Panel_Dark", sliced=True)]),
            node("ProgressFrame", rect([0, 0], [1, 0], [0.5, 0], [0, 30], [-80, 90]),
                 [image("Sprite/UI/Bar_Background", sliced=True)]),
            node("ProgressFill", rect([0, 0], [1, 0], [0.5, 0], [0, 42], [-104, 66]), [bar_fill(color=GOLD, amount=0)]),
            text_node("Text_Progress", rect([0, 1], [1, 1], [0.5, 1], [0, -10], [-80, 120]), size=80),
        ]),
    ]}


def write_json(path, value):
    path.write_text(json.dumps(value, indent=1, ensure_ascii=False))


def write_texts():
    path = ROOT / "assets" / "Database" / "LocalizingTable"
    lines = path.read_bytes().decode("utf-8").split("\r\n")
    rows = [line for line in lines[1:] if line.split(",", 1)[0] not in {str(k) for k in TEXTS}]
    anchor = next(i for i, line in enumerate(rows) if line.startswith("1129,"))
    mine = [",".join([str(k), *TEXTS[k]]) for k in TEXTS]
    for text in mine:
        assert text.count(",") == 5, text
    rows[anchor + 1:anchor + 1] = mine
    path.write_bytes("\r\n".join([lines[0], *rows]).encode("utf-8"))


def main():
    game_path = TEMPLATES / "GameUI.json"
    game = json.loads(game_path.read_text())
    safe = next(c for c in game["children"] if c["name"] == "USafeArea")
    for i, child in enumerate(safe["children"]):
        if child["name"] in HUD_SCREENS:
            safe["children"][i] = HUD_SCREENS[child["name"]]()
    game_path.write_text(json.dumps(game, indent=1))
    icons = TEMPLATES / "DynamicAssets"
    icons.mkdir(exist_ok=True)
    for name, sprite in ICONS.items():
        # Anchored at the lower-left corner: the layer places them by screen point.
        write_json(icons / f"{name}.json",
                   node(name, rect([0, 0], [0, 0], [0.5, 0.5], [0, 0], [110, 110]), [image(sprite)], active=False))
    write_json(TEMPLATES / "AddressbleLoadUI.json", loading_panel())
    write_texts()
    # The content catalogue lists the templates with their hashes.
    subprocess.run([sys.executable, str(ROOT / "tools" / "content" / "build_catalog.py")], check=True)


if __name__ == "__main__":
    main()
