#!/usr/bin/env python3
"""Writes the character menu's mastery tab (UI/Screens/Character/MasteryTab, with its node and
branch templates) and trait tab (UI/Screens/Character/TraitTab, with its odds and synergy popups),
the collection screen (UI/Screens/Encyclopedia, one card per row of the collection table), and their
rows of the localisation table. The character menu that hosts the tabs is character_layout.py's.

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/progression_layout.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from character_layout import BOOKMARK_TOP, close_button, red_dot, screen_rect  # noqa: E402
from uikit import (ASSETS, BODY, BOOKMARK_FONT, CAPTION, CLEAR, GOLD, INK, LARGE, MUTED, POPUP_SCRIM,  # noqa: E402
                   SKY, SMALL, TAB_CAPTIONS, TEXT, TITLE, WHITE, at, button, frame, image, label, main, node, rect,
                   ref, stretch, switch_button, text, text_rows, tint)

MASTERY_NODE = "UI/Screens/Character/MasteryNode"
MASTERY_BRANCH = "UI/Screens/Character/MasteryBranch"
# Node looks: not learned, at its maximum, learned below it.
NODE_LOOKS = ["Sprite/UI/Panel_Dark", "Sprite/UI/Frame_Legendary", "Sprite/UI/Panel_Lit"]
NODE = 150
# The tree is laid out in the table's units; the content shows it this much larger.
TREE_SCALE = 1.6
POINT_ICON = "Icons/MasteryIcons/Mastery_01"


def tab_frame(name, component, children, title="Text_Title"):
    """A tab of the character menu: its frame, title and close button, then its own parts."""
    return node(name, stretch(), [image("Sprite/UI/Panel", sliced=True, raycast=True), component], [
        text(title, rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-440, 150]), "", TITLE, GOLD),
        close_button(),
        *children,
    ], active=False)


def point_frame(name, r, icon, font=SMALL, label_name="Text_GemText"):
    return node(name, r, [image("Sprite/UI/Panel_Dark", INK, sliced=True)], [
        node("Icon", at([0, 0.5], [20, 0], [90, 90], [0, 0.5]), [image(icon)]),
        text(label_name, stretch((50, 0), (-140, 0)), "0", font, WHITE, wrap=False),
    ])


def mastery_node():
    looks = {"type": "SwitchImage", "fields": {"color": WHITE, "raycastTarget": True, "sprites": NODE_LOOKS}}
    return node("MasteryNode", at([0.5, 0], [0, 0], [NODE, NODE]), [looks, {"type": "Button"}], [
        node("Img_Select", stretch((0, 0), (36, 36)), [image("Sprite/UI/Frame_Exotic", sliced=True)], active=False),
        node("Img_Icon", stretch((0, 10), (-50, -50)), [image()]),
        text("Text_Level", rect([0, 0], [1, 0], [0.5, 0], [0, -4], [40, 48]), "", 40, WHITE, wrap=False),
    ])


def mastery_branch():
    # It hangs from the node it leaves and is turned towards the node it reaches.
    return node("MasteryBranch", at([0.5, 0], [0, 0], [14, 100], [0.5, 1]), [image(color=WHITE)])


def level_box(name, x):
    return node(name, rect([0.5, 0], [0.5, 0], [0.5, 0], [x, 40], [620, 360]),
                [image("Sprite/UI/Panel_Dark", sliced=True)], [
        text("Text_Level", stretch((0, -40), (-40, -120)), "", SMALL, TEXT),
        text("Text_Caption", rect([0, 1], [1, 1], [0.5, 1], [0, -10], [-40, 90]), "", CAPTION, GOLD, wrap=False),
    ])


def mastery_tab():
    looks = {"type": "SwitchImage", "fields": {"color": WHITE, "raycastTarget": False, "sprites": NODE_LOOKS}}
    content = node("Content", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 0], [1100, 0]), [])
    content["transform"] = {"scale": [TREE_SCALE, TREE_SCALE, 1]}
    tree = node("TreeLayer", rect([0, 0], [1, 1], [0.5, 0.5], [0, 240], [-100, -1120]), [
        image("Sprite/UI/Panel_Dark", sliced=True, raycast=True),
        {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport", "horizontal": False,
                                          "vertical": True, "movementType": "Clamped"}},
    ], [node("Viewport", stretch((0, 0), (-30, -30)), [{"type": "RectMask2D"}, image(color=CLEAR, raycast=True)],
             [content])])
    info = node("InfoLayer", rect([0, 0], [1, 0], [0.5, 0], [0, 330], [-100, 460]),
                [image("Sprite/UI/Panel_Dark", sliced=True)], [
        # The level sits inside the frame, under the icon.
        node("UMasteryBtnElement", at([0, 0.5], [60, 0], [300, 300], [0, 0.5]), [looks], [
            node("Img_Icon", stretch((0, 36), (-120, -120)), [image()]),
            text("Text_Level", rect([0, 0], [1, 0], [0.5, 0], [0, 24], [-40, 70]), "", CAPTION, WHITE, wrap=False),
        ]),
        level_box("CurrentLevelRect", -90),
        level_box("NextLevelRect", 560),
        text("Text_MasterLevel", rect([0, 0], [1, 1], [0, 0.5], [420, 0], [-480, -80]), "", BODY, TEXT, "Left"),
    ])
    upgrade = switch_button("Btn_Upgrade", at([1, 0.5], [0, 0], [760, 240], [1, 0.5]), children=[
        text("Text_Upgrade", rect([0, 0.5], [1, 1], [0.5, 1], [0, -2], [0, 0]), "", SMALL, INK, outline=False,
             wrap=False),
        point_frame("Img_PointFrame", rect([0, 0], [1, 0.5], [0.5, 0], [0, 16], [-80, -10]), POINT_ICON, CAPTION),
    ])
    reset = switch_button("Btn_Reload", at([0, 0.5], [0, 0], [760, 240], [0, 0.5]), children=[
        text("Text_Reload", rect([0, 0.5], [1, 1], [0.5, 1], [0, -2], [0, 0]), "", SMALL, INK, outline=False,
             wrap=False),
        point_frame("Img_PointFrame", rect([0, 0], [1, 0.5], [0.5, 0], [0, 16], [-80, -10]),
                    "Icons/AssetIcons/00_Icon_Jam", CAPTION),
    ])
    reset["children"][1]["children"][1]["components"][0]["fields"]["text"] = "20"

    def tip(i):
        return node(f"TipRect{i}", rect([0, 1], [1, 1], [0.5, 1], [0, -220 - (i - 1) * 300], [-120, 270]),
                    [image("Sprite/UI/Panel_Dark", sliced=True)],
                    [text("Text_Tip", stretch((0, 0), (-60, -30)), "", SMALL, TEXT, "Left")])
    tip_layer = node("InfoTipLayer", stretch(), [image(color=POPUP_SCRIM, raycast=True)], [
        frame("BG", at([0.5, 0.5], [0, 0], [1700, 1400]), [
            text("Text_Title", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-400, 150]), "", TITLE, GOLD),
            tip(1), tip(2), tip(3),
            close_button(),
        ]),
    ], active=False)
    return tab_frame("MasteryRect", {"type": "UMasteryRectUI", "fields": {
        "nodeTemplate": MASTERY_NODE, "branchTemplate": MASTERY_BRANCH}}, [
        button("Btn_Info", at([0, 1], [50, -50], [150, 150], [0, 1]), caption="?", font=LARGE),
        point_frame("Img_PointLayer", at([0, 1], [60, -220], [600, 120], [0, 1]), POINT_ICON, label_name="Text_Point"),
        tree,
        info,
        node("ButtonsRect", rect([0, 0], [1, 0], [0.5, 0], [0, 50], [-120, 260]), [], [reset, upgrade]),
        tip_layer,
    ])


# ---- Trait tab ----
TRAIT_ICON = "Icons/AssetIcons/02_Character_syn_stone"
GEMS = [f"Sprite/UI/Synergy_{g}" for g in ("Opal", "Garnet", "Sapphire", "Ruby", "Emerald")]
# Card frames: locked, unlocked.
TRAIT_FRAMES = ["Sprite/UI/Frame_Legendary", "Sprite/UI/Panel"]
CARD_H = 290
CARD_GAP = 30


def gem(name, r):
    return node(name, r, [{"type": "SynergyImage", "fields": {"synergyImageList": GEMS}}])


def trait_card(i):
    y = -i * (CARD_H + CARD_GAP)
    return node(f"Trait_{i + 1}", rect([0, 1], [1, 1], [0.5, 1], [0, y], [0, CARD_H]), [
        image(TRAIT_FRAMES[1], sliced=True, raycast=True),
        {"type": "SwitchButton", "fields": {"onImage": TRAIT_FRAMES[0], "offImage": TRAIT_FRAMES[1]}},
        {"type": "UTraitElementUI", "fields": {"frames": TRAIT_FRAMES}},
    ], [
        node("Img_GradeGlow", at([0, 0.5], [40, 0], [220, 220], [0, 0.5]), [image("Sprite/Effect/Glow", tint(WHITE, 0.2))]),
        text("Text_Grade", at([0, 0.5], [40, 0], [220, 200], [0, 0.5]), "", TITLE + 30, WHITE, wrap=False),
        text("Text_Information", rect([0, 0], [1, 1], [0, 0.5], [300, 0], [-640, -40]), "", BODY, TEXT, "Left"),
        gem("Img_Synergy", at([1, 0.5], [-190, 0], [150, 150], [0.5, 0.5])),
        node("Btn_Lock", at([1, 1], [-20, -20], [80, 100], [1, 1]), [image("Sprite/UI/Lock")], active=False),
    ])


def synergy_badge(i):
    x = (i - 2) * 330
    return node(f"Synergy_{i + 1}", at([0.5, 0.5], [x, 0], [300, 150]), [image("Sprite/UI/Panel_Dark", sliced=True)], [
        gem("Img_Synergy", at([0, 0.5], [20, 0], [110, 110], [0, 0.5])),
        text("Text_Level", stretch((60, 0), (-150, 0)), "", SMALL, GOLD, wrap=False),
    ], active=False)


ODDS_ROWS = 8
ODDS_ROW_H = 112
SECTION_H = 150 + ODDS_ROWS * ODDS_ROW_H + 40


def odds_section(i):
    rows = []
    for r in range(ODDS_ROWS):
        rows.append(node(f"Row_{r + 1}", rect([0, 1], [1, 1], [0.5, 1], [0, -150 - r * ODDS_ROW_H], [-60, ODDS_ROW_H - 8]),
                         [image("Sprite/UI/Panel_Dark", sliced=True), {"type": "UPercentInfoUIElement"}], [
            text("GradeTxt", rect([0, 0], [0, 1], [0, 0.5], [30, 0], [200, 0]), "", SMALL, WHITE, "Left", wrap=False),
            text("PercentTxt", rect([0, 0], [1, 1], [0, 0.5], [240, 0], [-280, 0]), "", SMALL, TEXT, "Left",
                 wrap=False),
        ]))
    return node(f"Section_{i + 1}", rect([0, 1], [1, 1], [0.5, 1], [0, -20 - i * SECTION_H], [-40, SECTION_H - 40]),
                [image("Sprite/UI/Panel", sliced=True), {"type": "UTraitPercentInfoUI"}], [
        text("titleText", rect([0, 1], [1, 1], [0.5, 1], [0, -16], [-60, 120]), "", BODY, GOLD, wrap=False),
        *rows,
    ])


def odds_popup():
    content = node("Content", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 10 * SECTION_H + 40]),
                   [], [odds_section(i) for i in range(10)])
    return node("Info_TraitPercent", stretch(), [image(color=POPUP_SCRIM, raycast=True), {"type": "UTraitPercentInfoRect"}], [
        frame("InfoRect", at([0.5, 0.5], [0, 0], [1700, 2500]), [
            text("Text_Flag", rect([0, 1], [1, 1], [0.5, 1], [0, -50], [-120, 130]), "", LARGE, GOLD, wrap=False),
            text("Text_ItemInfo", rect([0, 1], [1, 1], [0.5, 1], [0, -180], [-120, 140]), "", 50, MUTED),
            text("Text_ItemInfo2", rect([0, 1], [1, 1], [0.5, 1], [0, -330], [-120, 140]), "", 50, MUTED),
            node("Scroll View", stretch((0, -60), (-80, -860)), [
                image("Sprite/UI/Panel_Dark", sliced=True, raycast=True),
                {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport",
                                                  "horizontal": False, "vertical": True, "movementType": "Clamped"}},
            ], [node("Viewport", stretch((0, 0), (-30, -30)), [{"type": "RectMask2D"}, image(color=CLEAR, raycast=True)],
                     [content])]),
            button("Btn_Ok", at([0.5, 0], [0, 50], [600, 200], [0.5, 0]), caption="", caption_name="text"),
        ]),
    ], active=False)


def synergy_entry(i):
    return node(f"Entry_{i + 1}", rect([0, 1], [1, 1], [0.5, 1], [0, -20 - i * 385], [-40, 375]),
                [image("Sprite/UI/Panel", sliced=True), {"type": "UTraitSynergyEffectElement"}], [
        gem("Img_Synergy", at([0, 1], [30, -30], [140, 140], [0, 1])),
        text("Text_TraitName", rect([0, 1], [1, 1], [0, 1], [200, -30], [-460, 110]), "", BODY, GOLD, "Left",
             wrap=False),
        text("Text_Level", at([1, 1], [-40, -30], [240, 110], [1, 1]), "", BODY, TEXT, "Right", wrap=False),
        text("Text_Information", rect([0, 0], [1, 1], [0, 0], [200, 5], [-230, -125]), "", 50, TEXT, "TopLeft"),
    ])


def synergy_popup():
    # The popup's own rect is the box; the shade below it covers the screen and takes stray taps.
    return node("SynergyEffectRect", at([0.5, 0.5], [0, 0], [1700, 2500]), [{"type": "UTraitSynergyEffectRect"}], [
        node("Shade", stretch((0, 0), (6000, 9000)), [image(color=POPUP_SCRIM, raycast=True)]),
        node("Frame", stretch(), [image("Sprite/UI/Panel", sliced=True, raycast=True)]),
        text("Text_Subject", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-440, 150]), "", TITLE, GOLD),
        close_button(),
        button("Btn_Back", at([0, 1], [40, -40], [200, 170], [0, 1]), caption="◀"),
        node("InventoryRect", stretch((0, 40), (-80, -520)), [image("Sprite/UI/Panel_Dark", sliced=True)], [
            node("Content", stretch(), [], [synergy_entry(i) for i in range(5)]),
        ]),
        button("Btn_OK", at([0.5, 0], [0, 50], [600, 200], [0.5, 0]), caption=""),
    ], active=False)


def trait_tab():
    subject = node("Text_Subject", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-440, 150]),
                   [label("", TITLE, GOLD, wrap=False)], [
        button("Icon_TraitPercentInfo", at([1, 0.5], [0, 0], [130, 130], [1, 0.5]), caption="?", font=BODY),
    ])
    change = switch_button("Btn_Change", at([1, 0], [-60, 50], [760, 240], [1, 0]), children=[
        text("Text_Change", rect([0, 0.5], [1, 1], [0.5, 1], [0, -2], [0, 0]), "", SMALL, INK, outline=False,
             wrap=False),
        point_frame("Img_PointFrame", rect([0, 0], [1, 0.5], [0.5, 0], [0, 16], [-80, -10]), TRAIT_ICON, CAPTION),
    ])
    return node("TraitRect", stretch(), [image("Sprite/UI/Panel", sliced=True, raycast=True), {"type": "UTraitRectUI"}], [
        subject,
        close_button(),
        point_frame("Img_PointFrame", at([0, 1], [60, -220], [600, 120], [0, 1]), TRAIT_ICON, label_name="Text_Point"),
        node("InventoryRect", rect([0, 1], [1, 1], [0.5, 1], [0, -380], [-120, 5 * CARD_H + 4 * CARD_GAP]), [],
             [trait_card(i) for i in range(5)]),
        node("SynergySlotRect", rect([0, 1], [1, 1], [0.5, 1], [0, -2040], [-120, 160]), [],
             [synergy_badge(i) for i in range(5)]),
        button("Btn_SynergyExplanation", at([0, 0], [60, 50], [760, 240], [0, 0]), caption="", caption_name="text"),
        change,
        odds_popup(),
        synergy_popup(),
    ], active=False)


# ---- Collection screen ----
COLLECTION_CARD = 300
COLLECTION_STEP = 320
MEMBER = 130
MEMBER_GAP = 60
# Member looks: in use, owned, not owned.
MEMBER_LOOKS = ["Sprite/UI/Frame_Legendary", "Sprite/UI/Panel", "Sprite/UI/Panel_Dark"]
COLLECTION_LISTS = [("EquipRect", "Equipment"), ("SkillRect", "Skill"), ("PartnerRect", "Partner")]
# The bookmarks hang off the panel's right edge as the character menu's do; the open one grows taller.
COLLECTION_REST = [360, 170]
COLLECTION_FOCUS = [440, 200]
COLLECTION_SLIDE = 50


def collection_rows(kind):
    table = (ASSETS / "Database/CollectionTable").read_text(encoding="utf-8").splitlines()
    return [line for line in table[1:] if line and line.split(",")[5] == kind]


def member(i):
    looks = {"type": "SwitchImage", "fields": {"color": WHITE, "raycastTarget": False, "sprites": MEMBER_LOOKS}}
    # The level ("Lv10/11") spans the member and half the gaps beside it.
    return node(f"Member_{i + 1}", at([0, 0.5], [i * (MEMBER + MEMBER_GAP), 0], [MEMBER, MEMBER], [0, 0.5]),
                [looks], [
        node("Img_Icon", stretch((0, 16), (-30, -30)), [image()]),
        node("FadeBG", stretch(), [image(color=tint(INK, 0.6))], active=False),
        text("Text_Level", rect([0, 0], [1, 0], [0.5, 0], [0, -4], [MEMBER_GAP - 4, 56]), "", 46, WHITE,
             wrap=False),
    ])


def collection_card(i):
    return node(f"Card_{i + 1}", rect([0, 1], [1, 1], [0.5, 1], [0, -20 - i * COLLECTION_STEP], [-40, COLLECTION_CARD]),
                [image("Sprite/UI/Panel", sliced=True), {"type": "UEncyclopediaElementUI"}], [
        node("UpgradableHighlight", stretch((0, 0), (24, 24)), [image("Sprite/UI/Frame_Exotic", sliced=True)],
             active=False),
        text("Text_Name", rect([0, 1], [1, 1], [0, 1], [40, -10], [-540, 100]), "", SMALL, GOLD, "Left", wrap=False),
        text("Text_Description", rect([0, 1], [1, 1], [0, 1], [40, -98], [-540, 62]), "", 50, TEXT, "Left",
             wrap=False),
        # The dim of a card that cannot start lies under its members, so their levels read.
        node("DisabledBG", stretch(), [image("Sprite/UI/Panel_Dark", tint(WHITE, 0.35), sliced=True)]),
        node("RelicList", rect([0, 0], [0, 0], [0, 0], [40, 12], [4 * (MEMBER + MEMBER_GAP), MEMBER]), [],
             [member(m) for m in range(4)]),
        switch_button("Btn_UpgradeAll", at([1, 0.5], [-30, 0], [460, 190], [1, 0.5]), children=[
            text("Text", stretch((0, 0), (-30, 0)), "", 64, INK, outline=False, wrap=False)]),
        node("UpgradeBG", stretch(), [image("Sprite/UI/Panel_Lit", sliced=True)], active=False),
    ])


def collection_list(name, kind):
    cards = len(collection_rows(kind))
    content = node("Content", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, cards * COLLECTION_STEP + 40]), [],
                   [collection_card(i) for i in range(cards)])
    return node(name, screen_rect(), [image("Sprite/UI/Panel", sliced=True, raycast=True),
                                      {"type": "UEncyclopediaTypeRect"}], [
        text("Text_Subject", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-440, 150]), "", TITLE, GOLD),
        close_button(),
        node("Scroll View", stretch((0, -100), (-80, -300)), [
            image("Sprite/UI/Panel_Dark", sliced=True, raycast=True),
            {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport",
                                              "horizontal": False, "vertical": True, "movementType": "Clamped"}},
        ], [node("Viewport", stretch((0, 0), (-30, -30)), [{"type": "RectMask2D"}, image(color=CLEAR, raycast=True)],
                 [content])]),
    ], active=False)


def collection_bookmark(name, i):
    b = switch_button(name, at([1, 1], [-20, -BOOKMARK_TOP - i * (COLLECTION_FOCUS[1] + 24)], COLLECTION_REST, [0, 1]),
                      on="Sprite/UI/Tab_Selected", off="Sprite/UI/Tab_Normal", face="Sprite/UI/Tab_Normal",
                      captions=TAB_CAPTIONS,
                      children=[text("Text", stretch((0, 0), (-30, 0)), "", BOOKMARK_FONT, TEXT, outline=False,
                                     wrap=False), red_dot()])
    b["components"].append({"type": "UAttentionButton"})
    return b


def collection_screen():
    return node("EncyclopediaRect", stretch(), [{"type": "UEncyclopediaRectUI", "fields": {
        "bookmarkSlide": COLLECTION_SLIDE, "focusSize": COLLECTION_FOCUS, "restSize": COLLECTION_REST}}], [
        *[collection_list(name, kind) for name, kind in COLLECTION_LISTS],
        *[collection_bookmark(name, i) for i, name in enumerate(["Btn_Equip", "Btn_Skill", "Btn_Partner"])],
    ], active=False)


# The texts the screens name: key -> (KR, EN, JP, CN1 traditional, CN2 simplified). Level up (16) and
# the maximum (247) are the character select's rows.
TEXTS = {
    # The member labels of a collection card past the highest level shown.
    9965: ("최대 레벨", "MaxLevel", "最大レベル", "最高等級", "最高等级"),
    241: ("마스터리 포인트로 노드를 강화해 능력치를 올립니다.", "Spend mastery points on a node to raise its stat.",
          "マスタリーポイントでノードを強化し、能力値を上げます。", "用精通點數強化節點，提升能力值。",
          "用精通点数强化节点，提升能力值。"),
    242: ("필요한 노드를 모두 최대로 올리면 다음 노드가 열립니다.",
          "A node opens once every node it needs is at its maximum.",
          "必要なノードをすべて最大にすると次のノードが開きます。", "所需節點全部升到最大後，下一個節點開放。",
          "所需节点全部升到最大后，下一个节点开放。"),
    243: ("초기화하면 마지막 관문 이후의 포인트를 돌려받습니다.",
          "A reset hands back the points spent after the last finished gate.",
          "リセットすると最後の関門以降のポイントが戻ります。", "重置會退還最後關卡節點之後花費的點數。",
          "重置会退还最后关卡节点之后花费的点数。"),
    244: ("초기화", "Reset", "リセット", "重置", "重置"),
    245: ("마스터리 도움말", "About mastery", "マスタリーについて", "精通說明", "精通说明"),
    108: ("빈 슬롯", "Empty slot", "空きスロット", "空欄位", "空栏位"),
    1005: ("마스터리", "Mastery", "マスタリー", "精通", "精通"),
    1006: ("특성", "Traits", "特性", "特性", "特性"),
    1033: ("시너지 효과", "Synergy effects", "シナジー効果", "協同效果", "协同效果"),
    1034: ("특성 변경", "Re-roll", "特性変更", "重新抽取", "重新抽取"),
    9605: ("현재 레벨", "Now", "現在", "目前", "当前"),
    9606: ("다음 레벨", "Next", "次", "下一級", "下一级"),
    9607: ("시너지", "Synergy", "シナジー", "協同", "协同"),
    9608: ("특성 확률", "Trait odds", "特性確率", "特性機率", "特性概率"),
    9659: ("변경할 때마다 잠기지 않은 칸에 새 특성이 나옵니다.", "Each re-roll draws a new trait for every unlocked slot.",
           "変更するたびにロックしていない枠に新しい特性が出ます。", "每次重新抽取，未鎖定的欄位都會獲得新特性。",
           "每次重新抽取，未锁定的栏位都会获得新特性。"),
    9660: ("같은 보석이 여러 칸에 있으면 시너지가 생깁니다.", "The same gem on several slots gives a synergy.",
           "同じ宝石が複数の枠にあるとシナジーが発生します。", "多個欄位有相同寶石時產生協同效果。",
           "多个栏位有相同宝石时产生协同效果。"),
    25019: ("등급 확률", "Grade odds", "等級確率", "等級機率", "等级概率"),
}


def update_texts(table):
    return text_rows(table, TEXTS)


def build():
    return {
        f"Templates/{MASTERY_NODE}.json": mastery_node(),
        f"Templates/{MASTERY_BRANCH}.json": mastery_branch(),
        "Templates/UI/Screens/Character/MasteryTab.json": mastery_tab(),
        "Templates/UI/Screens/Character/TraitTab.json": trait_tab(),
        "Templates/UI/Screens/Encyclopedia.json": collection_screen(),
    }


if __name__ == "__main__":
    main(build, "tools/ui/progression_layout.py", update_texts)
