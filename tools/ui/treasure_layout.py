#!/usr/bin/env python3
"""Writes the treasure screen (UI/Screens/Treasure) with its detail panel (UI/Screens/Treasure/Detail)
and its guide (UI/Screens/Treasure/Guide), and their rows of the localisation table.

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/treasure_layout.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import (BODY, CAPTION, GOLD, INK, LARGE, MUTED, POPUP_SCRIM, SMALL, TEXT, TITLE, WHITE, at, button,  # noqa: E402
                   frame, image, label, main, node, rect, ref, shade, stretch, switch_button, text, text_rows)

SCREEN = "UI/Screens/Treasure"
DETAIL = "UI/Screens/Treasure/Detail"
GUIDE = "UI/Screens/Treasure/Guide"

# key -> (KR, EN, JP, CN1, CN2)
TEXTS = {
    9643: ("보물", "Treasures", "宝物", "寶物", "宝物"),
    9644: ("종류마다 보물 하나를 장착할 수 있습니다. 보유한 보물은 모두 공격력을 올려 줍니다.",
           "Equip one treasure of each kind. Every treasure you own raises your attack.",
           "種類ごとに宝物を1つ装備できます。所持している宝物はすべて攻撃力を上げます。",
           "每種可裝備一件寶物。擁有的寶物都會提升攻擊力。", "每种可装备一件宝物。拥有的宝物都会提升攻击力。"),
    9645: ("인형", "Doll", "人形", "玩偶", "玩偶"),
    9646: ("머리핀", "Hairpin", "ヘアピン", "髮夾", "发夹"),
    9647: ("팔찌", "Bracelet", "ブレスレット", "手鐲", "手镯"),
    9648: ("귀걸이", "Earring", "イヤリング", "耳環", "耳环"),
    9649: ("버섯", "Mushroom", "キノコ", "蘑菇", "蘑菇"),
    9650: ("모자", "Hat", "帽子", "帽子", "帽子"),
    9651: ("보물 도감", "Treasure Guide", "宝物図鑑", "寶物圖鑑", "宝物图鉴"),
    501: ("구매", "Buy", "購入", "購買", "购买"),
    162: ("강화 비용", "Enhance cost", "強化費用", "強化費用", "强化费用"),
    164: ("구매 비용", "Price", "購入費用", "購買費用", "购买费用"),
}

# The slot looks of the detail panel: the type's equipped treasure, owned, not owned.
EQUIPPED_SLOT = "Sprite/UI/Panel_Lit"
OWNED_SLOT = "Sprite/UI/Panel"
LOCKED_SLOT = "Sprite/UI/Panel_Dark"
# Where the six equip slots stand (type 1 to 6), two columns of three.
SLOT_AT = [(-470, 1000), (470, 1000), (-470, 240), (470, 240), (-470, -520), (470, -520)]


def label_node(name, r, value="", font=BODY, color=TEXT, align="Center", **kw):
    return node(name, r, [label(value, font, color, align, **kw)])


def switch_image(sprites, raycast=False, color=WHITE):
    return {"type": "SwitchImage", "fields": {"color": color, "raycastTarget": raycast, "sprites": sprites}}


def close_button(name="Btn_Exit", r=None):
    return node(name, r or at([1, 1], [-30, -30], [180, 180], (1, 1)),
                [image("Sprite/UI/Close", raycast=True), {"type": "Button"}])


# ---- the screen ----

def slot(k):
    x, y = SLOT_AT[k]
    return node(f"Slot{k + 1}", at([0.5, 0.5], [x, y], [860, 700]), [
        {"type": "UTreasureItemUI", "fields": {"BGBorderSprites": ["Sprite/UI/Panel", "Sprite/UI/Panel_Lit",
                                                                   "Sprite/UI/Panel_Dark"]}}], [
        node("BGButton", at([0.5, 1], [0, 0], [480, 480], (0.5, 1)),
             [image("Sprite/UI/Panel_Dark", sliced=True, raycast=True), {"type": "Button"}], [
            node("TreasureImage", stretch((0, 0), (-80, -80)), [image()], active=False),
            label_node("PlusIcon", stretch(), "+", 200, MUTED, wrap=False, overflow=None),
        ]),
        node("Border", at([0.5, 1], [0, 0], [500, 500], (0.5, 1)), [image("Sprite/UI/Frame_Legendary", sliced=True)],
             active=False),
        node("LampImg", at([0.5, 1], [200, -20], [70, 70], (0.5, 1)),
             [switch_image(["Sprite/UI/Panel_Dark", "Sprite/UI/Panel_Lit"])]),
        label_node("NameText", rect([0, 0], [1, 0], [0.5, 0], [0, 100], [0, 110]), "", SMALL, GOLD, wrap=False),
        label_node("LevelText", rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 100]), "", SMALL, TEXT, wrap=False),
    ])


def metal(name, x, icon, color):
    return node(name, at([0.5, 0.5], [x, 0], [560, 140]), [image("Sprite/UI/Panel_Dark", sliced=True)], [
        node("Icon", at([0, 0.5], [20, 0], [110, 110], (0, 0.5)), [image(icon)]),
        label_node("Text_Value", stretch((70, 0), (-180, 0)), "0", SMALL, color, "Left", wrap=False),
    ])


def screen():
    return node("TreasureRect", stretch(), [{"type": "UTreasureRectUI"}], [
        node("BG", stretch(), [image("Sprite/UI/Panel_Dark", sliced=True, raycast=True)]),
        node("TextRect", at([0.5, 1], [0, -40], [1300, 170], (0.5, 1)), [],
             [label_node("Text_Subject", stretch(), "", TITLE, GOLD)]),
        close_button(),
        node("OwnedAssetsRect", at([0.5, 1], [0, -230], [1800, 140], (0.5, 1)), [], [
            metal("Gold", -600, "Icons/AssetIcons/Inva_Gold", [1, 0.8, 0, 1]),
            metal("Silver", 0, "Icons/AssetIcons/Inva_Silver", [0.7, 0.7, 0.7, 1]),
            metal("Bronze", 600, "Icons/AssetIcons/Inva_Copper", [0.85, 0.55, 0.2, 1]),
        ]),
        node("ElementsItemsRect", stretch(), [], [slot(k) for k in range(6)]),
        label_node("InfoText", at([0.5, 0], [0, 330], [1800, 200], (0.5, 0)), "", CAPTION, MUTED),
        button("Btn_Guide", at([0.5, 0], [0, 60], [800, 220], (0.5, 0)), caption="", caption_name="text"),
        ref(DETAIL, "DetailRect", stretch(), active=False),
        ref(GUIDE, "GuideRect", stretch(), active=False),
    ], active=False)


# ---- the detail panel ----

def cost(name, x):
    return node(name, at([0.5, 0.5], [x, 0], [640, 130]), [image("Sprite/UI/Panel_Dark", sliced=True)], [
        node("Image", at([0, 0.5], [16, 0], [100, 100], (0, 0.5)), [image()]),
        label_node("Text_Value", stretch((60, 0), (-150, 0)), "0", SMALL, TEXT, "Left", wrap=False),
    ])


def item_slot(i):
    x = -600 + i * 400
    return node(f"Item_{i + 1}", at([0.5, 0.5], [x, -60], [340, 340]), [], [
        node("EquippedBG", stretch((0, 0), (30, 30)), [image("Sprite/UI/Frame_Legendary", sliced=True)], active=False),
        node("Slot", stretch(), [switch_image([EQUIPPED_SLOT, OWNED_SLOT, LOCKED_SLOT], raycast=True),
                                 {"type": "Button"}], [
            node("Icon", stretch((0, 0), (-60, -60)), [image()]),
        ]),
        node("Frame", stretch(), [image("Sprite/UI/Frame_Common", sliced=True)]),
        node("Lock", stretch(), [image(color=shade(0.5))], [
            node("LockIcon", at([0.5, 0.5], [0, 30], [110, 110]), [image("Sprite/UI/Lock")]),
            label_node("Text", rect([0, 0], [1, 0], [0.5, 0], [0, 10], [0, 80]), "", CAPTION, TEXT, wrap=False),
        ], active=False),
        label_node("Check", at([1, 1], [0, 0], [100, 100], (1, 1)), "✓", LARGE, GOLD, wrap=False, overflow=None),
    ])


def detail():
    element = node("TreasureElement", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-160, 1500]), [], [
        node("Plate", at([0.5, 1], [0, 0], [480, 480], (0.5, 1)), [image("Sprite/UI/Panel_Dark", sliced=True)]),
        node("TreasureImage", at([0.5, 1], [0, -40], [400, 400], (0.5, 1)), [image()]),
        label_node("Txt_Level", at([0.5, 1], [0, -500], [900, 110], (0.5, 1)), "", SMALL, TEXT, wrap=False),
        label_node("Text_Name", at([0.5, 1], [0, -610], [1500, 130], (0.5, 1)), "", TITLE, GOLD, wrap=False),
        label_node("Text_Explanation", rect([0, 1], [1, 1], [0.5, 1], [0, -750], [-80, 220]), "", SMALL, TEXT),
        node("BG1", rect([0, 1], [1, 1], [0.5, 1], [0, -990], [-80, 100]), [], [
            label_node("Text_OwnEffect", stretch(), "", CAPTION, MUTED)]),
        node("BG2", rect([0, 1], [1, 1], [0.5, 1], [0, -1090], [-80, 120]), [image("Sprite/UI/Panel_Dark", sliced=True)], [
            label_node("Text_OwnEffectVariable", stretch(), "", SMALL, TEXT, wrap=False)]),
        node("RequiredAssetsRect", rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 260]), [], [
            label_node("TitleText", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 90]), "", CAPTION, MUTED),
            node("AssetsBG", rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 150]), [], [
                cost("FristAsset", -340), cost("SecondAsset", 340)]),
        ]),
    ])
    buttons = node("ButtonsRect", rect([0, 0], [1, 0], [0.5, 0], [0, 40], [-120, 260]), [], [
        switch_button("Btn_Equip", at([0.25, 0.5], [0, 0], [760, 240]), children=[
            label_node("EquipText", stretch(), "", BODY, INK, outline=False)]),
        switch_button("Btn_Purchase", at([0.5, 0.5], [0, 0], [900, 240]), caption=""),
        node("Btn_MaxLevel", at([0.75, 0.5], [0, 0], [760, 240]), [image("Sprite/UI/Button_Disabled", sliced=True)],
             [label_node("Text", stretch(), "", BODY, INK, outline=False)], active=False),
        switch_button("Btn_Reinforce", at([0.75, 0.5], [0, 0], [760, 240]), children=[
            label_node("Text_Reinforce", stretch(), "", BODY, INK, outline=False)]),
    ])
    return node("DetailRect", stretch(), [image(color=POPUP_SCRIM, raycast=True),
                                          {"type": "UTreasureUI_ItemDetail", "fields": {
                                              "slotBorder": ["Sprite/UI/Frame_Common", "Sprite/UI/Frame_Legendary"],
                                              "lockedSlotSprite": LOCKED_SLOT}}], [
        frame("ItemDetailRect", rect([0, 1], [1, 1], [0.5, 1], [0, -60], [-40, 2100]), [
            element,
            button("Btn_Left", at([0, 1], [40, -200], [180, 220], (0, 1)), caption="◀"),
            button("Btn_Right", at([1, 1], [-40, -200], [180, 220], (1, 1)), caption="▶"),
            buttons,
        ]),
        frame("ItemsListRect", rect([0, 0], [1, 0], [0.5, 0], [0, 60], [-40, 1500]), [
            label_node("Text_TypeName", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-400, 140]), "", TITLE, GOLD),
            close_button(),
            node("ItemsRect", stretch(), [], [item_slot(i) for i in range(4)]),
        ]),
    ], active=False)


# ---- the guide ----

GUIDE_BG = ["Sprite/UI/Panel_Lit", "Sprite/UI/Panel", "Sprite/UI/Panel_Dark"]  # equipped, owned, not owned
LAYOUT = {"spacing": 16, "childAlignment": "UpperCenter", "childForceExpandWidth": False,
          "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": True}


def guide_entry(i):
    return node(f"Entry_{i + 1}", at([0.5, 1], [0, 0], [1600, 300]), [
        {"type": "UTreasureGuide_itemsUI", "fields": {"bgSpr": GUIDE_BG}},
        {"type": "LayoutElement", "fields": {"preferredHeight": 300}},
    ], [
        node("FieldBG", stretch(), [image(GUIDE_BG[1], sliced=True)]),
        node("EquippedBG", at([0, 0.5], [16, 0], [268, 268], (0, 0.5)), [image("Sprite/UI/Frame_Legendary", sliced=True)],
             active=False),
        node("RelicElement", at([0, 0.5], [30, 0], [240, 240], (0, 0.5)), [switch_image(GUIDE_BG)], [
            node("Icon", stretch((0, 0), (-50, -50)), [image()]),
            text("levelText", rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 70]), "", CAPTION, TEXT, wrap=False),
        ]),
        text("Check", at([0, 1], [220, -16], [80, 80], (0, 1)), "✓", LARGE, GOLD, wrap=False),
        text("NameText", rect([0, 1], [1, 1], [0, 1], [310, -16], [-340, 110]), "", BODY, GOLD, "Left", wrap=False),
        text("DescriptionTxt", rect([0, 0], [1, 1], [0, 0], [310, 10], [-340, -140]), "", CAPTION, TEXT, "TopLeft"),
        # "Not owned" stays inside the icon, on two lines when it needs them, under the lock.
        node("Lock", at([0, 0.5], [30, 0], [240, 240], (0, 0.5)), [image(color=shade(0.5))], [
            node("LockIcon", at([0.5, 0.5], [0, 50], [90, 90]), [image("Sprite/UI/Lock")]),
            text("Text", rect([0, 0], [1, 0], [0.5, 0], [0, 6], [-20, 120]), "", 46, TEXT, align="Bottom"),
        ], active=False),
    ])


# The groups size their children by the children's preferred heights, as the relic guide's do.
def guide_group(k):
    return node(f"Group_{k + 1}", at([0.5, 1], [0, 0], [1640, 0]), [
        {"type": "UTreasureGuide_TypesRectUI"},
        {"type": "VerticalLayoutGroup", "fields": LAYOUT},
        {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
    ], [
        node("TitleImage", at([0.5, 1], [0, 0], [1640, 170]), [
            image("Sprite/UI/Panel_Lit", sliced=True, raycast=True), {"type": "Button"},
            {"type": "LayoutElement", "fields": {"preferredHeight": 170}}], [
            node("Icon", at([0, 0.5], [30, 0], [120, 120], (0, 0.5)), [image()]),
            text("titleText", stretch((60, 0), (-400, 0)), "", BODY, GOLD, "Left", wrap=False),
            node("Arrow", at([1, 0.5], [-40, 0], [110, 110], (1, 0.5)),
                 [switch_image(["Sprite/UI/Button_Disabled", "Sprite/UI/Button_Normal"])]),
        ]),
        node("ElementsGroup", at([0.5, 1], [0, 0], [1600, 0]), [
            {"type": "VerticalLayoutGroup", "fields": LAYOUT},
            {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
        ], [guide_entry(i) for i in range(4)], active=k == 0),
    ])


def guide():
    content = node("Content", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 0]), [
        {"type": "VerticalLayoutGroup", "fields": dict(LAYOUT, spacing=24,
                                                       padding={"left": 0, "right": 0, "top": 20, "bottom": 20})},
        {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
    ], [guide_group(k) for k in range(6)])
    return node("GuideRect", stretch(), [image(color=POPUP_SCRIM, raycast=True), {"type": "UTreasureUI_Guide"}], [
        frame("InfoRect", stretch((0, 60), (-40, -380)), [
            label_node("Text_Title", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-200, 150]), "", TITLE, GOLD),
            node("Scroll View", stretch((0, -60), (-80, -320)), [
                image("Sprite/UI/Panel_Dark", sliced=True, raycast=True),
                {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport",
                                                  "horizontal": False, "vertical": True, "movementType": "Elastic"}},
            ], [
                node("Viewport", stretch((0, 0), (-40, -40)), [{"type": "RectMask2D"}, image(color=[0, 0, 0, 0],
                                                                                              raycast=True)],
                     [content]),
            ]),
        ]),
        button("Btn_Ok", at([0.5, 0], [0, 60], [700, 220], (0.5, 0)), caption="OK"),
    ], active=False)


def build():
    return {
        f"Templates/{SCREEN}.json": screen(),
        f"Templates/{DETAIL}.json": detail(),
        f"Templates/{GUIDE}.json": guide(),
    }


def update_texts(table):
    return text_rows(table, TEXTS)


if __name__ == "__main__":
    main(build, "tools/ui/treasure_layout.py", update_texts)
