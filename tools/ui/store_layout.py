#!/usr/bin/env python3
"""Writes the store (UI/Screens/Store) with its tabs (UI/Screens/Store/*), the summon odds window
(UI/Popups/SummonPercent), the sandbox payment dialog (UI/SandboxPayment) and their rows of the
localisation table. The cards of the package, daily, weekly and currency tabs follow the product
rows of Database/PurchasingTable: a card has one goods slot per kind of goods its product gives.

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/store_layout.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import (ASSETS, BODY, CAPTION, CENTER, CLEAR, GOLD, HEADLINE, INK, LARGE, MUTED, POPUP_SCRIM,  # noqa: E402
                   SKY, SMALL, STRETCH, TEXT, TIMER_RED, TITLE, WHITE, at, box, button, canvas, frame,
                   image, label, main, node, placed, ref, stretch, switch_button)

STORE = "UI/Screens/Store"
ODDS = "UI/Popups/SummonPercent"
DIALOG = "UI/SandboxPayment"
GEM_ICON = "Icons/AssetIcons/00_Icon_Jam"
AD_ICON = "Sprite/UI/Badge_Ad"
# The store fills the main panel (1920 wide) below the stage panel, which stays in sight over it;
# its tabs sit below the header and the tab row.
STORE_TOP = 1040
TAB_TOP = 440
PERIODIC_ROW = 180

# Texts of the store: key: (KR, EN, JP, CN1, CN2).
TEXTS = {
    94: ("장비 소환", "Gear Summon", "装備召喚", "裝備召喚", "装备召唤"),
    95: ("동료 소환", "Partner Summon", "仲間召喚", "夥伴召喚", "伙伴召唤"),
    96: ("스킬 소환", "Skill Summon", "スキル召喚", "技能召喚", "技能召唤"),
    104: ("보너스 x{0}", "Bonus x{0}", "ボーナス x{0}", "獎勵 x{0}", "奖励 x{0}"),
    25018: ("소환 확률", "Summon Odds", "召喚確率", "召喚機率", "召唤概率"),
    25020: ("소환 레벨이 오를수록 높은 등급이 잘 나옵니다.", "The higher the summon level the better the grades.",
            "召喚レベルが上がるほど高いグレードが出やすくなります。", "召喚等級越高越容易出現高品級。",
            "召唤等级越高越容易出现高品级。"),
    9930: ("구매 확인", "Confirm Purchase", "購入の確認", "確認購買", "确认购买"),
    9931: ("구매", "Buy", "購入", "購買", "购买"),
    9932: ("취소", "Cancel", "キャンセル", "取消", "取消"),
    9933: ("테스트 결제: 실제로 청구되지 않습니다.", "Test payment: nothing is charged.", "テスト決済：実際の請求はありません。",
           "測試付款：不會實際扣款。", "测试付款：不会实际扣款。"),
}

# The store's tab buttons: (child, red dot).
TABS = [("Btn_Summon", True), ("Btn_Package", False), ("Btn_Periodic", True), ("Btn_Currency", False)]
PERIODIC_TABS = [("Btn_Daily", True), ("Btn_Weekly", False)]

# Package cards: row, card name (the shortcuts look some up by name). The starter pack stands
# before the grid, outside it.
FEATURED = (28, "StarterPackageLayer")
PACKAGES = [(15, "AutoWeaponPackageLayer"), (16, "AutoGrowthPackageLayer"), (17, "HeroPackageLayer"),
            (18, "AutoBlessPackageLayer"), (19, "AdFreePackageLayer"), (20, "ThreeMythsPackageLayer"),
            (21, "SkillMythsPackageLayer"), (22, "AdventurerPackageLayer"), (23, "DungeonPackageLayer"),
            (24, "LegendaryPackageLayer"), (25, "EpicPackageLayer")]
DAILY = [(7, "DailyDungeonPackage1"), (8, "DailyDungeonPackage2"), (9, "DailyLibraryPackage1"),
         (10, "DailyLibraryPackage2"), (13, "DailyGemPackage")]
WEEKLY = [(11, "WeeklyLibraryPackage"), (12, "WeeklyGrowthPackage"), (14, "WeeklyKeyPackage")]
GEM_PACKS = [1, 2, 3, 4, 5, 6]
PACKAGE_CELL = (860, 1120)
PACKAGE_SPACING = (40, 40)


def goods_counts():
    """Kinds of goods per product row, from the store table."""
    lines = (ASSETS / "Database/PurchasingTable").read_text(encoding="utf-8").splitlines()
    header = lines[0].split(",")
    assets = [i for i, name in enumerate(header) if name.startswith("Asset")]
    counts = {}
    for line in lines[1:]:
        cells = line.split(",")
        goods = 0
        for i in assets:
            if i >= len(cells) or not cells[i]:
                break
            goods += 1
        counts[int(cells[0])] = goods
    return counts


GOODS = goods_counts()


def txt(name, anchors=STRETCH, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5), **kw):
    """A label placed by its anchors, position, size and pivot; `kw` are label()'s."""
    return box(name, anchors, pos, size, pivot=pivot, components=[label(**kw)])


def red_dot():
    return node("Img_Attention", at([1, 1], [-10, -10], [80, 96], [1, 1]), [image("Sprite/UI/RedDot")], active=False)


def price_button(name, r, price_name="Text_Price", switch=True, children=()):
    kids = [txt(price_name, STRETCH, (0, 0), (-40, -20), text="", font=BODY, color=INK, outline=False,
                     wrap=False), *children]
    if switch:
        return switch_button(name, r, children=kids)
    return button(name, r, children=kids)


def goods_layer(slots, r, cell=(250, 290), columns=3, width=None):
    """One goods slot per kind: a button with its icon and amount; in a row of `width` the cells
    narrow to fit."""
    if width is not None and slots > 0:
        cell = (min(cell[0], (width - 20 * (columns - 1)) // columns), cell[1])
    return node("IconLayer", r, [{"type": "GridLayoutGroup", "fields": {
        "cellSize": list(cell), "spacing": [20, 20], "constraint": "FixedColumnCount", "constraintCount": columns,
        "childAlignment": "MiddleCenter"}}], [
        # The amount stands under the icon, on up to two lines ("4時間分のゴールド").
        node(f"Slot{i + 1}", at([0.5, 0.5], [0, 0], list(cell)),
             [image("Sprite/UI/Panel_Dark", sliced=True, raycast=True), {"type": "Button"}], [
                 box("Icon", ([0.5, 1], [0.5, 1]), (0, -6), (110, 110), pivot=(0.5, 1), components=[image()]),
                 txt("Text_Amount", ([0, 0], [1, 0]), (0, 4), (-16, 92), pivot=(0.5, 0), text="", font=38,
                     color=WHITE, align="Bottom"),
             ]) for i in range(slots)])


def ribbon(name, label_name, r):
    return box(name, r[0], r[1], r[2], pivot=r[3], components=[image("Sprite/UI/Panel_Lit", sliced=True)], children=[
        txt(label_name, STRETCH, (0, 0), (-20, 0), text="", font=48, color=GOLD, wrap=False)])


# ---- the shell ----

def tab_button(name, x, width, dot, active=True, font=SMALL):
    # A tab with a red dot centres its caption in the room left of the dot, so the dot never covers it.
    pos, size = ((-30, 0), (-90, -20)) if dot else ((0, 0), (-30, -20))
    children = [txt("Text", STRETCH, pos, size, text="", font=font, color=TEXT, outline=False, wrap=False)]
    if dot:
        children.append(node("Img_Attention", at([1, 1], [-6, -6], [64, 76], [1, 1]), [image("Sprite/UI/RedDot")],
                             active=False))
    b = switch_button(name, at([0, 1], [x, 0], [width, 190], [0, 1]), on="Sprite/UI/Tab_Selected",
                      off="Sprite/UI/Tab_Normal", face="Sprite/UI/Tab_Normal", children=children, active=active)
    if dot:
        b["components"].append({"type": "UAttentionButton"})
        # The red dot pops when its tab is tapped.
        b["children"][-1]["components"].append({"type": "UIAnimator"})
    return b


def shell():
    tabs = [tab_button(name, 20 + 470 * i, 450, dot) for i, (name, dot) in enumerate(TABS)]
    periodic = [tab_button(name, 960 + 470 * i, 450, dot, active=False, font=64)
                for i, (name, dot) in enumerate(PERIODIC_TABS)]
    for b in periodic:
        b["rect"]["anchoredPosition"] = [b["rect"]["anchoredPosition"][0], -200]
        b["rect"]["sizeDelta"] = [450, 160]
    contents = placed(STRETCH, (0, -(TAB_TOP - 30) / 2), (-60, -(TAB_TOP + 30)))
    dots = [f"Tabs/{name}/Img_Attention" for name, dot in TABS if dot]
    return node("StoreRect", stretch((0, -STORE_TOP / 2), (0, -STORE_TOP)), [
        image("Sprite/UI/Panel", sliced=True, raycast=True),
        # A tab's caption: light on a dark face, dark on the open tab's lit face.
        {"type": "UStoreUI", "fields": {"labelColors": [TEXT, INK], "ani": dots}},
    ], [
        box("Header", ([0, 1], [1, 1]), (0, 0), (0, 220), pivot=(0.5, 1), children=[
            txt("Text_Title", ([0, 0.5], [0, 0.5]), (60, 0), (800, 180), pivot=(0, 0.5), text="", font=TITLE,
                     color=GOLD, align="Left", wrap=False),
            box("Gem", ([1, 0.5], [1, 0.5]), (-260, 0), (620, 140), pivot=(1, 0.5),
                components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
                    box("Icon", ([0, 0.5], [0, 0.5]), (20, 0), (120, 120), pivot=(0, 0.5), components=[image(GEM_ICON)]),
                    txt("Text_Gem", STRETCH, (70, 0), (-200, 0), text="0", font=SMALL, color=SKY, align="Left",
                             wrap=False),
                ]),
            # The first-purchase gift (offers_layout.py writes its panel): the hero it brings.
            node("Btn_Gift", at([1, 0.5], [-900, 0], [170, 170], [1, 0.5]),
                 [image("Sprite/UI/Panel_Lit", sliced=True, raycast=True), {"type": "Button"}],
                 [node("Icon", stretch((0, 0), (-30, -30)), [image("Icons/CharacterIcons/Fennick")])]),
        ]),
        box("Tabs", ([0, 1], [1, 1]), (0, -220), (0, 400), pivot=(0.5, 1), children=tabs + periodic),
        ref(f"{STORE}/SummonTab", "SummonContents", contents),
        ref(f"{STORE}/PackageTab", "PackageContents", contents),
        ref(f"{STORE}/DailyTab", "DailyContents", contents),
        ref(f"{STORE}/WeeklyTab", "WeeklyContents", contents),
        ref(f"{STORE}/CurrencyTab", "CurrencyContents", contents),
        node("Btn_Exit", at([1, 1], [-30, -20], [180, 180], [1, 1]),
             [image("Sprite/UI/Close", raycast=True), {"type": "Button"}]),
        ref(ODDS, "Info_SummonPercent", stretch()),
        ref(f"{STORE}/FirstPurchasing", "FirstPurchasingLayer", stretch()),
    ], active=False)


# ---- summons ----

SUMMON_KINDS = [(0, "SkillSummon", "Icons/SkillIcons/Aurora"), (1, "PartnerSummon", "Icons/PartnerIcons/Partner_001"),
                (2, "EquipSummon", "Icons/EquipmentIcons/Armour_101")]


def summon_button(name, x, icon, dot=False):
    children = [
        txt("Text_Title", ([0, 0.5], [1, 1]), (0, 0), (-40, -20), text="", font=64, color=INK, outline=False,
                 wrap=False),
        box("Img_OwnRect", ([0, 0], [1, 0]), (0, 24), (-60, 150), pivot=(0.5, 0),
            components=[image("Sprite/UI/Panel_Dark", sliced=True)], children=[
                box("Icon", ([0, 0.5], [0, 0.5]), (24, 0), (110, 110), pivot=(0, 0.5), components=[image(icon)]),
                txt("Text_Amount", STRETCH, (50, 0), (-140, 0), text="", font=SMALL, color=WHITE, wrap=False),
            ]),
    ]
    if dot:
        children.append(red_dot())
    b = switch_button(name, at([0, 0], [x, 30], [580, 380], [0, 0]), children=children)
    if dot:
        b["components"].append({"type": "UAttentionButton"})
    return b


def summon_card(kind, name, icon):
    return node(name, at([0.5, 1], [0, 0], [1860, 740], [0.5, 1]), [
        image("Sprite/UI/Panel_Dark", sliced=True),
        {"type": "UStoreSummonElement", "fields": {"SummonType": kind}},
    ], [
        box("Icon", ([0, 1], [0, 1]), (30, -30), (160, 160), pivot=(0, 1), components=[image(icon)]),
        box("NameTag", ([0, 1], [0, 1]), (220, -40), (1000, 140), pivot=(0, 1), children=[
            txt("Text_Name", STRETCH, text="", font=LARGE, color=GOLD, align="Left", wrap=False)]),
        node("Icon_Highlight", at([1, 1], [-30, -30], [160, 160], [1, 1]),
             [image("Sprite/UI/Panel_Lit", sliced=True, raycast=True), {"type": "Button"}],
             [txt("Text", STRETCH, text="%", font=TITLE, color=GOLD, outline=False, wrap=False)]),
        box("Img_ExpBG", ([0, 1], [1, 1]), (140, -220), (-380, 100), pivot=(0.5, 1),
            components=[image("Sprite/UI/Bar_Background", sliced=True)], children=[
                box("Img_FillAmount", STRETCH, (0, 0), (-16, -16),
                    components=[image("Sprite/UI/Bar_Fill", SKY, type="Filled", fillMethod="Horizontal",
                                      fillAmount=0.0)]),
                txt("Text_Exp", STRETCH, text="", font=CAPTION, color=WHITE, wrap=False),
                box("Img_ExpDeco", ([0, 0.5], [0, 0.5]), (-30, 0), (200, 130), pivot=(1, 0.5),
                    components=[image("Sprite/UI/Panel_Lit", sliced=True)], children=[
                        txt("Text_Level", STRETCH, text="", font=SMALL, color=GOLD, wrap=False)]),
            ]),
        summon_button("Btn_SummonSmall", 30, GEM_ICON),
        summon_button("Btn_SummonLarge", 640, GEM_ICON, dot=True),
        summon_button("Btn_SummonBonus", 1250, AD_ICON),
    ])


def summon_tab():
    return node("SummonContents", stretch(), [
        {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "horizontal": False, "vertical": True}},
        {"type": "UStoreSummonContents"},
    ], [
        box("Viewport", components=[image(color=CLEAR, raycast=True), {"type": "RectMask2D"}], children=[
            box("Content", ([0, 1], [1, 1]), (0, 0), (0, 0), pivot=(0.5, 1), components=[
                {"type": "VerticalLayoutGroup", "fields": {"spacing": 30, "childControlWidth": False,
                                                           "childControlHeight": False, "childForceExpandWidth": False,
                                                           "childForceExpandHeight": False,
                                                           "childAlignment": "UpperCenter"}},
                {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
            ], children=[summon_card(*kind) for kind in SUMMON_KINDS]),
        ]),
    ], active=False)


def odds_window():
    rows = [node(f"Grade{i}", at([0.5, 1], [0, -700 - 200 * i], [1400, 170], [0.5, 1]),
                 [image("Sprite/UI/Panel_Dark", sliced=True), {"type": "UPercentInfoUIElement"}], [
                     txt("GradeTxt", ([0, 0], [0.5, 1]), (60, 0), (-60, 0), text="", font=SMALL, align="Left",
                              wrap=False),
                     txt("PercentTxt", ([0.5, 0], [1, 1]), (-60, 0), (-60, 0), text="", font=SMALL, align="Right",
                              wrap=False),
                 ]) for i in range(7)]
    arrow = {"Btn_Left": (-430, "◀"), "Btn_Right": (430, "▶")}
    return node("Info_SummonPercent", stretch(), [image(color=POPUP_SCRIM, raycast=True), {"type": "UStorePercentInfoUI"}], [
        frame("InfoRect", at([0.5, 0.5], [0, 0], [1700, 2660]), [
            box("LevelRect", STRETCH, children=[
                box("Image_Title", ([0, 1], [1, 1]), (0, -40), (-120, 150), pivot=(0.5, 1), children=[
                    txt("titleText", STRETCH, text="", font=TITLE, color=GOLD, wrap=False)]),
                box("Image_Descriptioin", ([0, 1], [1, 1]), (0, -190), (-160, 200), pivot=(0.5, 1), children=[
                    txt("DescriptionTxt", STRETCH, text="", font=CAPTION, color=MUTED)]),
                box("LevelSelectRect", ([0.5, 1], [0.5, 1]), (0, -420), (1200, 240), pivot=(0.5, 1), children=[
                    box("Image_Level", CENTER, (0, 0), (420, 240), components=[image("Sprite/UI/Panel_Dark", sliced=True)],
                        children=[txt("Text_Level", STRETCH, text="", font=SMALL, color=WHITE)]),
                    *[node(n, at([0.5, 0.5], [x, 0], [220, 220]),
                           [image("Sprite/UI/Button_Normal", sliced=True, raycast=True), {"type": "Button"}],
                           [txt("Text", STRETCH, text=glyph, font=LARGE, color=INK, outline=False, wrap=False)])
                      for n, (x, glyph) in arrow.items()],
                ]),
            ]),
            *rows,
            button("Btn_OK", at([0.5, 0], [0, 40], [700, 200], [0.5, 0]), caption="", caption_name="text"),
        ]),
    ], active=False)


# ---- packages ----

def package_card(index, name):
    goods = GOODS[index]
    return node(name, at([0.5, 0.5], [0, 0], list(PACKAGE_CELL)), [
        image("Sprite/UI/Panel_Dark", sliced=True, raycast=True), {"type": "Button"},
        {"type": "UStorePackageElement", "fields": {"Index": index}},
    ], [
        box("Image_Title", ([0, 1], [1, 1]), (0, -30), (-60, 120), pivot=(0.5, 1), children=[
            txt("Text_Title", STRETCH, text="", font=SMALL, color=GOLD, wrap=False)]),
        goods_layer(goods, placed(([0, 1], [1, 1]), (0, -160), (-60, 420), (0.5, 1)), cell=(250, 200)),
        # The description takes two lines inside its balloon, light on its dark face.
        box("Image_TextBalloon", ([0, 1], [1, 1]), (0, -590), (-70, 170), pivot=(0.5, 1),
            components=[image("Sprite/UI/Panel", sliced=True)], children=[
                txt("Text_Description", STRETCH, (0, 0), (-60, -40), text="", font=48, color=TEXT,
                    outline=False)]),
        box("PeriodLayer", ([0, 0], [1, 0]), (0, 280), (-70, 60), pivot=(0.5, 0), children=[
            txt("Text_Period", STRETCH, text="", font=CAPTION, color=MUTED, wrap=False)]),
        box("Image_PurchasedCount", ([0, 0], [1, 0]), (0, 210), (-70, 60), pivot=(0.5, 0), children=[
            txt("Text_PurchasedCount", STRETCH, text="", font=CAPTION, color=TEXT, wrap=False)]),
        ribbon("SalesMark", "Text (TMP)", (([0.5, 1], [0.5, 1]), (0, 40), (420, 70), (0.5, 1))),
        price_button("Btn_Purchasing", at([0.5, 0], [0, 30], [620, 180], [0.5, 0])),
    ])


def package_tab():
    grid = node("Packages", at([0, 0.5], [0, 0], [0, 2 * PACKAGE_CELL[1] + PACKAGE_SPACING[1]], [0, 0.5]), [
        {"type": "GridLayoutGroup", "fields": {
            "cellSize": list(PACKAGE_CELL), "spacing": list(PACKAGE_SPACING), "startAxis": "Vertical",
            "constraint": "FixedRowCount", "constraintCount": 2, "childAlignment": "MiddleLeft"}},
    ], [package_card(index, name) for index, name in PACKAGES])
    featured = package_card(*FEATURED)
    return node("PackageContents", stretch(), [
        {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport", "horizontal": True,
                                          "vertical": False}},
        {"type": "UStorePackageContents"},
    ], [
        box("Viewport", components=[image(color=CLEAR, raycast=True), {"type": "RectMask2D"}], children=[
            box("Content", ([0, 0], [0, 1]), (0, 0), (0, 0), pivot=(0, 0.5), components=[
                {"type": "HorizontalLayoutGroup", "fields": {
                    "spacing": 40, "childControlWidth": False, "childControlHeight": False,
                    "childForceExpandWidth": False, "childForceExpandHeight": False, "childAlignment": "MiddleLeft"}},
                {"type": "ContentSizeFitter", "fields": {"horizontalFit": "PreferredSize"}},
            ], children=[featured, grid]),
        ]),
    ], active=False)


# ---- periodic offers and gem packs ----

def grid_at(i, columns=2, width=900, height=650, top=0):
    col, row = i % columns, i // columns
    return at([0.5, 1], [(col - (columns - 1) / 2) * (width + 20), -top - row * (height + 20)], [width, height],
              [0.5, 1])


def asset_card(index, name, r):
    goods = GOODS[index]
    return node(name, r, [
        image("Sprite/UI/Panel_Dark", sliced=True, raycast=True), {"type": "Button"},
        {"type": "UStoreAssetElement", "fields": {"Index": index}},
    ], [
        box("TitleTag", ([0, 1], [1, 1]), (0, -20), (-60, 110), pivot=(0.5, 1), children=[
            txt("Text_Name", STRETCH, text="", font=64, color=GOLD, wrap=False)]),
        goods_layer(goods, placed(([0, 1], [1, 1]), (0, -135), (-60, 220), (0.5, 1)), cell=(220, 220),
                    columns=max(goods, 1), width=840),
        box("LeftCount", ([0, 0], [1, 0]), (0, 205), (-80, 70), pivot=(0.5, 0), children=[
            txt("Text_Count", STRETCH, text="", font=CAPTION, color=TEXT, wrap=False)]),
        ribbon("SalesMark", "Text_Sales", (([0.5, 1], [0.5, 1]), (0, 36), (380, 60), (0.5, 1))),
        price_button("Btn_Purchasing", at([0.5, 0], [0, 20], [560, 180], [0.5, 0])),
    ])


def free_gem(r):
    buy = switch_button("Btn_Purchasing", at([0.5, 0], [0, 20], [560, 180], [0.5, 0]), children=[
        txt("Text_Button", CENTER, (0, 8), (380, 150), text="", font=BODY, color=INK, outline=False, wrap=False),
        box("AD_Icon", ([0, 0.5], [0, 0.5]), (40, 0), (110, 110), pivot=(0, 0.5), components=[image(AD_ICON)]),
        red_dot(),
    ])
    buy["components"].append({"type": "UAttentionButton"})
    return node("FreeGem", r, [
        image("Sprite/UI/Panel_Dark", sliced=True, raycast=True),
        {"type": "UStoreFreeGemLayer", "fields": {"buttonTextPos": [60, 0], "adTextSize": [330, 150],
                                                  "freeTextSize": [380, 150]}},
    ], [
        box("TitleTag", ([0, 1], [1, 1]), (0, -20), (-60, 110), pivot=(0.5, 1), children=[
            txt("Text_Name", STRETCH, text="", font=64, color=GOLD, wrap=False)]),
        box("Icon", ([0.5, 1], [0.5, 1]), (0, -130), (200, 200), pivot=(0.5, 1),
            components=[image("Icons/AssetIcons/Icon_ManyGem")]),
        box("LeftCount", ([0, 0], [1, 0]), (0, 205), (-80, 70), pivot=(0.5, 0), children=[
            txt("Text_Count", STRETCH, text="", font=CAPTION, color=TEXT, wrap=False)]),
        buy,
    ])


def period_text():
    return txt("Text_Period", ([1, 1], [1, 1]), (-20, -PERIODIC_ROW), (1200, 90), pivot=(1, 1), text="",
                    font=CAPTION, color=TIMER_RED, align="Right", wrap=False)


def daily_tab():
    top = PERIODIC_ROW + 100
    cards = [free_gem(grid_at(0, top=top))]
    cards += [asset_card(index, name, grid_at(i + 1, top=top)) for i, (index, name) in enumerate(DAILY)]
    return node("DailyContents", stretch(), [{"type": "UStoreDailyContents"}], [period_text(), *cards], active=False)


def weekly_tab():
    top = PERIODIC_ROW + 100
    cards = [asset_card(index, name, grid_at(i, top=top)) for i, (index, name) in enumerate(WEEKLY)]
    return node("WeeklyContents", stretch(), [{"type": "UStoreWeeklyContents"}], [period_text(), *cards], active=False)


def gem_pack(index, r):
    return node(f"GemPack{index}", r, [
        image("Sprite/UI/Panel_Dark", sliced=True), {"type": "UStoreCurrencyElement", "fields": {"Index": index}},
    ], [
        box("Img_NameTag", ([0, 1], [1, 1]), (0, -20), (-60, 110), pivot=(0.5, 1), children=[
            txt("Text_Title", STRETCH, text="", font=64, color=GOLD, wrap=False)]),
        node("Outline_img", at([0.5, 1], [0, -140], [200, 200], [0.5, 1]),
             [image("Sprite/UI/Panel", sliced=True, raycast=True), {"type": "Button"}], [
                 box("Icon", STRETCH, (0, 0), (-40, -40), components=[image(GEM_ICON)])]),
        txt("Text_Count", ([0, 0], [1, 0]), (0, 205), (-80, 110), pivot=(0.5, 0), text="", font=SMALL, color=SKY,
            wrap=False),
        box("FirstPurchase", ([0.5, 0], [0.5, 0]), (0, 318), (600, 80), pivot=(0.5, 0),
            components=[image("Sprite/UI/Panel_Lit", sliced=True)], children=[
                txt("Text_First", STRETCH, (0, 0), (-20, 0), text="", font=46, color=GOLD, wrap=False)]),
        ribbon("SalesMark", "Text_Sales", (([0.5, 1], [0.5, 1]), (0, 36), (380, 60), (0.5, 1))),
        price_button("Btn_RequestPurchase", at([0.5, 0], [0, 20], [560, 180], [0.5, 0]), switch=False),
    ])


def currency_tab():
    return node("CurrencyContents", stretch(), [{"type": "UStoreCurrencyContents"}],
                [gem_pack(index, grid_at(i, height=740)) for i, index in enumerate(GEM_PACKS)], active=False)


# ---- the sandbox dialog ----

def sandbox_dialog():
    """The store's own question before it charges, over everything in the window."""
    return node("SandboxPayment", {"pivot": [0.5, 0.5]}, canvas(30500), [
        box("Backdrop", components=[image(color=POPUP_SCRIM, raycast=True)]),
        frame("Panel", at([0.5, 0.5], [0, 0], [1900, 1300]), [
            txt("Text_Title", ([0, 1], [1, 1]), (0, -70), (-200, 170), pivot=(0.5, 1), text="", font=TITLE,
                     color=GOLD, wrap=False),
            box("Icon", ([0.5, 1], [0.5, 1]), (0, -270), (200, 200), pivot=(0.5, 1), components=[image(GEM_ICON)]),
            txt("Text_Product", ([0, 1], [1, 1]), (0, -500), (-200, 140), pivot=(0.5, 1), text="", font=LARGE,
                     color=TEXT, wrap=False),
            txt("Text_Price", ([0, 1], [1, 1]), (0, -650), (-200, 140), pivot=(0.5, 1), text="", font=HEADLINE,
                     color=SKY, wrap=False),
            txt("Text_Note", ([0, 0], [1, 0]), (0, 340), (-200, 110), pivot=(0.5, 0), text="", font=CAPTION,
                     color=MUTED, wrap=False),
            button("Btn_Buy", at([0.5, 0], [-420, 80], [700, 230], [0.5, 0]), caption=""),
            button("Btn_Cancel", at([0.5, 0], [420, 80], [700, 230], [0.5, 0]), caption="",
                   sprite="Sprite/UI/Button_Disabled"),
        ]),
    ])


def update_texts(table):
    """The localisation table with the store's rows replaced or added at its end; other rows stay."""
    lines = table.split("\r\n")
    done = set()
    for i, line in enumerate(lines):
        key = line.split(",", 1)[0]
        if key.isdigit() and int(key) in TEXTS:
            lines[i] = ",".join([key] + list(TEXTS[int(key)]))
            done.add(int(key))
    for key in sorted(set(TEXTS) - done):
        lines.append(",".join([str(key)] + list(TEXTS[key])))
    for row in TEXTS.values():
        assert all("," not in t and "\"" not in t for t in row), row
    return "\r\n".join(lines)


def build():
    return {
        f"Templates/{STORE}.json": shell(),
        f"Templates/{STORE}/SummonTab.json": summon_tab(),
        f"Templates/{STORE}/PackageTab.json": package_tab(),
        f"Templates/{STORE}/DailyTab.json": daily_tab(),
        f"Templates/{STORE}/WeeklyTab.json": weekly_tab(),
        f"Templates/{STORE}/CurrencyTab.json": currency_tab(),
        f"Templates/{ODDS}.json": odds_window(),
        f"Templates/{DIALOG}.json": sandbox_dialog(),
    }


if __name__ == "__main__":
    main(build, "tools/ui/store_layout.py", update_texts)
