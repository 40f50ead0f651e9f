#!/usr/bin/env python3
"""Writes the library screen (UI/Screens/Library) with its guide and shortcut bubble, the shelf it makes
for each floor (UI/ContentsElement/ShelfElement), and their rows of the localisation table.

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/library_layout.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import (BODY, CAPTION, GOLD, INK, MUTED, POPUP_SCRIM, SKY, SMALL, TEXT, TITLE, WHITE, at, button,  # noqa: E402
                   frame, image, label, main, node, rect, stretch, switch_button, text_rows)

SCREEN = "UI/Screens/Library"
SHELF = "UI/ContentsElement/ShelfElement"

# key -> (KR, EN, JP, CN1, CN2)
TEXTS = {
    238: ("{0}층", "Floor {0}", "{0}階", "第{0}層", "第{0}层"),
    239: ("도서관", "Library", "図書館", "圖書館", "图书馆"),
    240: ("다음 층", "Next floor", "次の階", "下一層", "下一层"),
    500: ("책을 눌러 부수고 보상을 받으세요", "Tap books to break them and collect rewards",
          "本をタップして壊し、報酬を受け取ろう", "點擊書本擊破並領取獎勵", "点击书本击破并领取奖励"),
    521: ("공허", "Voidness", "虚無", "虛無", "虚无"),
    522: ("가로 폭탄", "Row bomb", "横爆弾", "橫向炸彈", "横向炸弹"),
    523: ("세로 폭탄", "Column bomb", "縦爆弾", "縱向炸彈", "纵向炸弹"),
    9508: ("폭탄이 부족해요! 상점의 도서관 패키지를 확인하세요.", "Short of bombs? The store has library packs.",
           "爆弾が足りない？ショップに図書館パックがあります。", "炸彈不夠？商店有圖書館禮包。", "炸弹不够？商店有图书馆礼包。"),
    305: ("도서관 안내", "Library guide", "図書館ガイド", "圖書館說明", "图书馆说明"),
    306: ("공허 도구는 책을 한 번씩 두드립니다. 두꺼운 책은 여러 번 두드려야 합니다.",
          "Each voidness tool hits a book once; thick books take several hits.",
          "虚無ツールで本を1回叩きます。厚い本は何度も叩く必要があります。", "每個虛無工具敲擊書本一次，厚書需要敲擊多次。",
          "每个虚无工具敲击书本一次，厚书需要敲击多次。"),
    307: ("세로 폭탄은 세로 한 줄을 모두 부숩니다.", "A column bomb breaks a whole column.", "縦爆弾は縦一列をまとめて壊します。",
          "縱向炸彈擊破整列。", "纵向炸弹击破整列。"),
    308: ("가로 폭탄은 가로 한 줄을 모두 부숩니다.", "A row bomb breaks a whole row.", "横爆弾は横一列をまとめて壊します。",
          "橫向炸彈擊破整行。", "横向炸弹击破整行。"),
    309: ("블록의 60%를 부수면 다음 층으로 갈 수 있습니다. 공허 도구는 시간이 지나면 다시 채워집니다.",
          "Break 60% of the blocks to go up a floor. Voidness tools refill over time.",
          "ブロックの60%を壊すと次の階へ。虚無ツールは時間で回復します。", "擊破60%的方塊即可前往下一層。虛無工具會隨時間恢復。",
          "击破60%的方块即可前往下一层。虚无工具会随时间恢复。"),
    326: ("다음", "Next", "次へ", "下一頁", "下一页"),
}

CELL = 210
GAP = 10


def label_node(name, r, value="", font=BODY, color=TEXT, align="Center", **kw):
    return node(name, r, [label(value, font, color, align, **kw)])


def close_button(name="Btn_Exit", r=None):
    return node(name, r or at([1, 1], [-30, -30], [180, 180], (1, 1)),
                [image("Sprite/UI/Close", raycast=True), {"type": "Button"}])


def chip(name, x, y, icon, color=TEXT, width=560):
    """A count after its icon (the research points' icon is the code's)."""
    return node(name, at([0.5, 1], [x, y], [width, 140], (0.5, 1)), [image("Sprite/UI/Panel_Dark", sliced=True)], [
        node("Icon", at([0, 0.5], [16, 0], [110, 110], (0, 0.5)), [image(icon)]),
        label_node("Text_Value", stretch((70, 0), (-170, 0)), "0", SMALL, color, "Left", wrap=False),
    ])


def tool(name, x, icon):
    """A tool button: its icon, its name and how many the player holds."""
    return switch_button(name, at([0.5, 0.5], [x, 0], [560, 420]), on="Sprite/UI/Panel_Lit", off="Sprite/UI/Panel",
                         face="Sprite/UI/Panel", children=[
        node("Icon", at([0.5, 1], [0, -20], [170, 170], (0.5, 1)), [image(icon)]),
        label_node("Text_Title", rect([0, 0], [1, 0], [0.5, 0], [0, 120], [-20, 110]), "", CAPTION, GOLD, wrap=False),
        label_node("Text_Value", rect([0, 0], [1, 0], [0.5, 0], [0, 10], [-20, 110]), "0", SMALL, TEXT, wrap=False),
    ])


def page(name, children):
    return frame(name, at([0.5, 0.5], [0, 0], [1700, 2200]), [
        label_node("Text_Subject", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-120, 150]), "", TITLE, GOLD),
        *children,
        button("Btn_Ok", at([0.5, 0], [0, 60], [700, 220], (0.5, 0)), caption="", caption_name="text"),
    ])


def guide():
    second = [node(f"{n}", rect([0, 1], [1, 1], [0.5, 1], [0, -230 - k * 520], [-120, 480]),
                   [image("Sprite/UI/Panel_Dark", sliced=True)], [
        label_node("text", stretch((0, 0), (-60, -40)), "", SMALL, TEXT)]) for k, n in
              enumerate(["FirstRect", "SecondRect", "ThirdRect"])]
    return node("GuideRect", stretch(), [image(color=POPUP_SCRIM, raycast=True), {"type": "ULibraryUI_Guide"}], [
        page("FirstRect", [label_node("textInfo", stretch((0, 40), (-160, -700)), "", BODY, TEXT)]),
        dict(page("SecondRect", second), active=False),
    ], active=False)


def bubble():
    return node("LibraryPopup", at([0.5, 0], [0, 660], [1800, 380], (0.5, 0)), [], [
        # The speaker's portrait (the screen sets it from the speaker's row) with the figure's pivot.
        node("Img_CharacterRect", at([0, 0.5], [0, 0], [300, 380], (0, 0.5)),
             [image("Sprite/UI/Panel_Dark", sliced=True)], [
            node("Img_CharacterRect", stretch((0, 0), (-24, -24)), [image()],
                 [node("SpinePivot", at([0.5, 0], [0, 0], [10, 10]), [])]),
        ]),
        node("Bubble", stretch((170, 0), (-340, 0)), [image("Sprite/UI/Panel_Lit", sliced=True)], [
            label_node("Text", stretch((-220, 0), (-520, -40)), "", SMALL, TEXT, outline=False),
            button("Btn_Store", at([1, 0.5], [-30, 0], [400, 200], (1, 0.5)), caption=""),
        ]),
    ], active=False)


def screen():
    shelf_height = 5 * CELL + 4 * GAP
    # Kestra, the hero every player starts with, speaks in the store bubble.
    return node("LibraryRect", stretch(), [{"type": "ULibraryRectUI", "fields": {"BubbleCharacter": 1}}], [
        node("BG", stretch(), [image("Sprite/UI/Panel_Dark", sliced=True, raycast=True)]),
        node("TextRect", at([0.5, 1], [0, -40], [1300, 170], (0.5, 1)), [],
             [label_node("Text_Subject", stretch(), "", TITLE, GOLD)]),
        close_button(),
        node("InfoButton", at([0, 1], [30, -30], [180, 180], (0, 1)),
             [image("Sprite/UI/Button_Normal", sliced=True, raycast=True), {"type": "Button"}],
             [label_node("Text", stretch(), "?", TITLE, INK, outline=False, wrap=False)]),
        chip("OwnedAssetRect", -610, -230, "Icons/AssetIcons/00_Icon_Jam"),
        chip("OwnedManaEnergy", 0, -230, None, SKY),
        chip("OwnedManaStone", 610, -230, "Icons/AssetIcons/ManaStone_Icon"),
        node("OwnedVoidness", at([0.5, 1], [-300, -400], [900, 140], (0.5, 1)), [image("Sprite/UI/Panel_Dark", sliced=True)], [
            node("Icon", at([0, 0.5], [16, 0], [110, 110], (0, 0.5)), [image("Icons/AssetIcons/Voidness_Icon")]),
            label_node("Text_Value", stretch((-90, 0), (-460, 0)), "0/0", SMALL, TEXT, "Left", wrap=False),
            node("Image_TimeBG", at([1, 0.5], [-10, 0], [300, 110], (1, 0.5)), [image("Sprite/UI/Panel", sliced=True)], [
                label_node("RemainedTImeText", stretch(), "00:00", SMALL, SKY, wrap=False)], active=False),
        ]),
        node("Img_NameTag", at([0.5, 1], [600, -400], [560, 140], (0.5, 1)), [image("Sprite/UI/Panel_Lit", sliced=True)], [
            label_node("Text_Title", stretch(), "", BODY, GOLD, outline=False, wrap=False)]),
        node("ElementsRect", at([0.5, 1], [0, -580], [8 * CELL + 7 * GAP + 60, shelf_height + 60], (0.5, 1)),
             [image("Sprite/UI/Panel", sliced=True)], [
            node("ElementsView", stretch((0, 0), (-60, -60)), [], [node("Content", stretch(), [])]),
        ]),
        node("NextPatternBtn", at([0.5, 1], [0, -1760], [1800, 260], (0.5, 1)), [], [
            node("LevelField", at([0, 0.5], [0, 0], [1000, 110], (0, 0.5)), [image("Sprite/UI/Bar_Background", sliced=True)], [
                node("fillImg", stretch(), [image("Sprite/UI/Bar_Fill", GOLD, type="Filled", fillMethod="Horizontal",
                                                  fillAmount=0.0)]),
                label_node("Txt_Level", stretch(), "0%", SMALL, WHITE, wrap=False),
            ]),
            node("Image_Progress", at([1, 0.5], [20, 0], [760, 280], (1, 0.5)),
                 [image("Sprite/UI/Frame_Legendary", sliced=True)], active=False),
            switch_button("Button", at([1, 0.5], [0, 0], [720, 240], (1, 0.5))),
            label_node("Text", at([1, 0.5], [0, 0], [720, 240], (1, 0.5)), "", BODY, INK, outline=False, wrap=False),
        ]),
        node("Rect_Announce", at([0.5, 1], [0, -2060], [1800, 110], (0.5, 1)), [], [
            label_node("Text_Announce", stretch(), "", CAPTION, MUTED)]),
        node("DescriptionRect", at([0.5, 0], [0, 60], [1800, 460], (0.5, 0)), [], [
            tool("OwnedVoidenss", -610, "Icons/AssetIcons/Voidness_Icon"),
            tool("Owned_VerticalBomb", 0, "Icons/AssetIcons/VerticalBomb_Icon"),
            tool("Owned_HorizonBomb", 610, "Icons/AssetIcons/HorizonBomb_Icon"),
        ]),
        bubble(),
        guide(),
    ], active=False)


def block(i):
    return node(f"Block{i + 1}", at([0, 1], [0, 0], [CELL, CELL], (0, 1)), [
        image(raycast=True), {"type": "Button"}, {"type": "ULibraryBlockUI"}], [
        node("Gauge", rect([0, 0], [1, 0], [0.5, 0], [0, 8], [-30, 30]), [image("Sprite/UI/Bar_Background", sliced=True)], [
            node("FillImg", stretch(), [image("Sprite/UI/Bar_Fill", SKY, type="Filled", fillMethod="Horizontal",
                                              fillAmount=1.0)]),
        ], active=False),
    ])


def shelf():
    grid = {"type": "GridLayoutGroup", "fields": {"cellSize": [CELL, CELL], "spacing": [GAP, GAP],
                                                  "constraint": "FixedColumnCount", "constraintCount": 8,
                                                  "childAlignment": "UpperCenter"}}
    return node("ShelfElement", stretch(), [{"type": "ULibraryElementUI"}, grid], [block(i) for i in range(40)])


def build():
    return {
        f"Templates/{SCREEN}.json": screen(),
        f"Templates/{SHELF}.json": shelf(),
    }


def update_texts(table):
    return text_rows(table, TEXTS)


if __name__ == "__main__":
    main(build, "tools/ui/library_layout.py", update_texts)
