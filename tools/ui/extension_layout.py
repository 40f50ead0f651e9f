#!/usr/bin/env python3
"""Writes the extension hub (UI/Screens/ExtensionContents) with its four entries, the research screen
(UI/Screens/Research) with its tree, description and in-progress panel, and their rows of the
localisation table. The plunder, treasure and library screens the hub opens are
plunder_layout.py's, treasure_layout.py's and library_layout.py's.

Deterministic; run it after a change here (--check: fail when a committed file differs):
  python3 tools/ui/extension_layout.py
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit import (BODY, CAPTION, GOLD, INK, MUTED, SKY, SMALL, TEXT, TITLE, WHITE, at, button, frame,  # noqa: E402
                   image, label, main, node, rect, ref, scroll_view, shade, stretch, text_rows, tint)

HUB = "UI/Screens/ExtensionContents"
RESEARCH = "UI/Screens/Research"
PLUNDER = "UI/Screens/Plunder"
TREASURE = "UI/Screens/Treasure"
LIBRARY = "UI/Screens/Library"

# key -> (KR, EN, JP, CN1, CN2)
TEXTS = {
    148: ("보물", "Treasures", "宝物", "寶物", "宝物"),
    150: ("연구", "Research", "研究", "研究", "研究"),
    151: ("도서관", "Library", "図書館", "圖書館", "图书馆"),
    9653: ("아지트의 콘텐츠로 영웅을 더 강하게 만드세요.", "Make your hero stronger with the hideout's contents.",
           "アジトのコンテンツでヒーローを強くしよう。", "用據點的內容讓英雄更強大。", "用据点的内容让英雄更强大。"),
    9654: ("준비 중", "Coming soon", "準備中", "準備中", "准备中"),
    9655: ("준비 중", "Coming soon", "準備中", "準備中", "准备中"),
    9656: ("준비 중", "Coming soon", "準備中", "準備中", "准备中"),
    9657: ("준비 중", "Coming soon", "準備中", "準備中", "准备中"),
    420: ("연구를 눌러 보세요. 앞선 연구를 최대로 올리면 다음 연구가 열립니다.",
          "Tap a research to see it. A research opens once the ones before it are at their maximum.",
          "研究をタップして確認。前の研究を最大にすると次が開きます。", "點擊研究查看。前面的研究達到上限後開放下一個。",
          "点击研究查看。前面的研究达到上限后开放下一个。"),
    519: ("현재", "Now", "現在", "目前", "目前"),
    520: ("다음", "Next", "次", "下一級", "下一级"),
    202: ("잠김", "Locked", "ロック中", "未解鎖", "未解锁"),
    203: ("{0} 연구 중", "Researching {0}", "{0}を研究中", "{0}研究中", "{0}研究中"),
    204: ("시간 단축", "Skip", "時間短縮", "縮短時間", "缩短时间"),
    205: ("즉시 완료", "Finish now", "今すぐ完了", "立即完成", "立即完成"),
    9670: ("연구", "Research", "研究開始", "開始研究", "开始研究"),
}

# A switch image's drawing type, by name as an image's.
SLICED = "Sliced"
GREEN = [0.36, 0.79, 0.42, 1.0]
LINE = [0.42, 0.45, 0.55, 1.0]
TOP = ([0.5, 1], [0.5, 1])


def top_at(x, y, size, pivot=(0.5, 1)):
    return at([0.5, 1], [x, y], size, pivot)


def label_node(name, r, value="", font=BODY, color=TEXT, align="Center", **kw):
    return node(name, r, [label(value, font, color, align, **kw)])


def switch_image(sprites, raycast=False, color=WHITE, sliced=False):
    fields = {"color": color, "raycastTarget": raycast, "sprites": sprites}
    if sliced:
        fields["type"] = SLICED
    return {"type": "SwitchImage", "fields": fields}


def red_dot(r=None):
    return node("Img_Attention", r or at([1, 1], [-10, -10], [70, 82], (1, 1)), [image("Sprite/UI/RedDot")],
                active=False)


def close_button(name="Btn_Exit", r=None):
    return node(name, r or at([1, 1], [-30, -30], [180, 180], (1, 1)),
                [image("Sprite/UI/Close", raycast=True), {"type": "Button"}])


def icon_count(name, r, icon, font=SMALL, color=TEXT, label_name="Text_Asset"):
    """A count after its icon, on a dark plate (the research points' icon is the code's)."""
    return node(name, r, [image("Sprite/UI/Panel_Dark", sliced=True)], [
        node("Icon", at([0, 0.5], [16, 0], [110, 110], (0, 0.5)), [image(icon)]),
        label_node(label_name, stretch((70, 0), (-170, 0)), "x0", font, color, "Left", wrap=False),
    ])


# ---- the hub ----

CARD = (900, 1560)
# Where each entry stands: treasure and research above, library and plunder below.
CARD_AT = {"Treasure": (-470, 820), "Research": (470, 820), "Library": (-470, -800), "Plunder": (470, -800)}
SLOT_AT = [(-260, 170), (0, 170), (260, 170), (-260, -90), (0, -90), (260, -90)]


def entry(name, interactable, middle, attention=None):
    """An entry card: its title, what it shows, the button that opens it, and the cover of an entry
    that cannot be opened yet."""
    x, y = CARD_AT[name]
    fields = {"onImage": "Sprite/UI/Button_Normal", "offImage": "Sprite/UI/Button_Disabled"}
    if not interactable:
        fields["interactable"] = False
    components = [image("Sprite/UI/Button_Normal", sliced=True, raycast=True), {"type": "SwitchButton", "fields": fields}]
    if attention:
        components.append({"type": "UAttentionButton", "fields": {"localizingKey": 1133}})
    return node(name, at([0.5, 0.5], [x, y], list(CARD)), [image("Sprite/UI/Panel", sliced=True)], [
        label_node("Text_Title", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-80, 140]), "", TITLE, GOLD),
        *middle,
        node("Btn_RectOpen", at([0.5, 0], [0, 50], [700, 200], (0.5, 0)), components, [
            label_node("Text_Name", stretch(), "", BODY, INK, outline=False), red_dot()]),
        node("Block", stretch(), [image("Sprite/UI/Panel_Dark", tint(WHITE, 0.9), sliced=True, raycast=True)], [
            node("Lock", at([0.5, 0.5], [0, 120], [220, 220]), [image("Sprite/UI/Lock")]),
            label_node("Text", rect([0, 0.5], [1, 0.5], [0.5, 1], [0, -40], [-80, 140]), "", BODY, MUTED),
        ], active=False),
    ])


def treasure_entry():
    icons = [node(f"Icon{i + 1}", at([0.5, 0.5], list(p), [200, 200]), [image()], active=False)
             for i, p in enumerate(SLOT_AT)]
    lights = [node(f"Light{i + 1}", at([0.5, 0.5], list(p), [200, 200]), [image("Sprite/UI/Panel_Dark", sliced=True)], [
        label_node("Plus", stretch(), "+", TITLE, MUTED, wrap=False)]) for i, p in enumerate(SLOT_AT)]
    assets = node("Assets", rect([0, 0], [1, 0], [0.5, 0], [0, 300], [-80, 420]), [], [
        icon_count("Gold", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 130]), "Icons/AssetIcons/Inva_Gold", color=GOLD),
        icon_count("Silver", rect([0, 1], [1, 1], [0.5, 1], [0, -140], [0, 130]), "Icons/AssetIcons/Inva_Silver"),
        icon_count("Bronze", rect([0, 1], [1, 1], [0.5, 1], [0, -280], [0, 130]), "Icons/AssetIcons/Inva_Copper"),
    ])
    return entry("Treasure", True, [
        node("lightsRect", at([0.5, 1], [0, -500], [800, 520]), [], lights),
        node("IconsRect", at([0.5, 1], [0, -500], [800, 520]), [], icons),
        assets,
    ])


def research_entry():
    return entry("Research", True, [
        node("Banner", at([0.5, 1], [0, -220], [560, 560], (0.5, 1)), [image("Icons/ResearchIcons/Research_12")]),
        icon_count("BubbleImg", rect([0, 0], [1, 0], [0.5, 0], [0, 440], [-160, 150]),
                   None, color=SKY),
    ])


def library_entry():
    return entry("Library", True, [
        node("Banner", at([0.5, 1], [0, -220], [560, 560], (0.5, 1)), [image("Icon/Library_Icon/MagicBook_Icon")]),
        icon_count("BubbleImg", rect([0, 0], [1, 0], [0.5, 0], [0, 600], [-160, 140]), "Icons/AssetIcons/Voidness_Icon"),
        icon_count("ManaStone", rect([0, 0], [1, 0], [0.5, 0], [0, 440], [-160, 140]), "Icons/AssetIcons/ManaStone_Icon"),
    ], attention=True)


def plunder_entry():
    return entry("Plunder", True, [
        node("Banner", at([0.5, 1], [0, -240], [820, 410], (0.5, 1)), [image("Sprite/Plunder/Img_Battle")]),
    ], attention=True)


def hub():
    return node("ExtensionContentsRect", stretch(), [{"type": "UExtensionContentsUI"}], [
        frame("Panel", stretch()),
        node("Img_NameTag", at([0.5, 1], [0, -40], [1100, 200], (0.5, 1)), [image("Sprite/UI/Panel_Dark", sliced=True)],
             [label_node("Text_Title", stretch(), "", TITLE, GOLD)]),
        close_button(),
        treasure_entry(),
        research_entry(),
        library_entry(),
        plunder_entry(),
        label_node("InfoText", at([0.5, 0], [0, 20], [1800, 150], (0.5, 0)), "", CAPTION, MUTED),
        ref(TREASURE, "TreasureRect", stretch(), active=False),
        ref(PLUNDER, "PlunderRect", stretch(), active=False),
        ref(RESEARCH, "ResearchRect", stretch(), active=False),
        ref(LIBRARY, "LibraryRect", stretch(), active=False),
    ], active=False)


# ---- the research screen ----

# Node k (research k) in the tree: (column x, row), and the researches it requires (from the table).
TREE = {1: (0, 0), 2: (-400, 1), 3: (400, 1), 4: (-600, 2), 7: (200, 2), 5: (600, 2), 8: (-600, 3),
        9: (200, 3), 6: (600, 3), 10: (-200, 4), 11: (600, 4), 12: (200, 5)}
REQUIRES = {2: [1], 3: [1], 4: [2], 5: [3], 6: [5], 7: [3], 8: [4], 9: [7], 10: [8, 9], 11: [6], 12: [10, 11]}
NODE = 230
ROW_GAP = 330
ROW_TOP = 40
LINE_WIDTH = 16


def node_y(row):
    return -(ROW_TOP + row * ROW_GAP)


def line_segments(index):
    """The lines from node `index` down to the researches it opens, as elbows of three straight
    pieces, in the node's own units (its centre is 0, 0)."""
    x0, r0 = TREE[index]
    pieces = []
    for child in sorted(c for c, req in REQUIRES.items() if index in req):
        x1, r1 = TREE[child]
        top, bottom = -NODE / 2, (node_y(r1) - node_y(r0)) + NODE / 2
        mid = (top + bottom) / 2
        dx = x1 - x0
        pieces.append(((0, (top + mid) / 2), (LINE_WIDTH, top - mid)))
        pieces.append(((dx / 2, mid), (abs(dx) + LINE_WIDTH, LINE_WIDTH)))
        pieces.append(((dx, (mid + bottom) / 2), (LINE_WIDTH, mid - bottom)))
    return [node(f"Line{i + 1}", at([0.5, 0.5], list(pos), [abs(size[0]), abs(size[1])]),
                 [switch_image(["Sprite/UI/Bar_Background", "Sprite/UI/Bar_Fill"], color=WHITE, sliced=True)])
            for i, (pos, size) in enumerate(pieces)]


def research_node(index):
    x, row = TREE[index]
    bg = ["Sprite/UI/Frame_Legendary", "Sprite/UI/Frame_Rare", "Sprite/UI/Frame_Epic", "Sprite/UI/Frame_Common"]
    return node(f"ResearchElement{index}", at([0.5, 1], [x, node_y(row) - NODE / 2], [NODE, NODE]),
                [{"type": "UResearchElementUI"}], [
        node("NodeLineParent", stretch(), [], line_segments(index)),
        node("BGButton", stretch(), [switch_image(bg, raycast=True, sliced=True), {"type": "Button"}], [
            node("Backdrop", stretch((0, 0), (-20, -20)), [image("Sprite/UI/Panel_Dark", sliced=True)]),
            node("ResearchImage", stretch((0, 10), (-50, -50)), [image()]),
            node("LevelField", rect([0, 0], [1, 0], [0.5, 0.5], [0, 0], [-20, 70]),
                 [image("Sprite/UI/Bar_Background", sliced=True)], [
                node("Image", stretch(), [image("Sprite/UI/Bar_Fill", GOLD, type="Filled", fillMethod="Horizontal",
                                                fillAmount=0.0)]),
                label_node("Txt_Level", stretch(), "0/0", CAPTION, WHITE, wrap=False),
            ]),
        ]),
    ])


def description_block(name, y, with_title=True):
    kids = [label_node("Txt_Info", stretch((0, -30 if with_title else 0), (-40, -60 if with_title else -20)), "",
                       SMALL, TEXT, wrap=True)]
    if with_title:
        kids.insert(0, label_node("Txt_Title", rect([0, 1], [1, 1], [0.5, 1], [0, -10], [-40, 70]), "", CAPTION,
                                  MUTED))
    return node(name, rect([0, 1], [1, 1], [0.5, 1], [0, y], [0, 250]), [image("Sprite/UI/Panel_Dark", sliced=True)],
                kids)


def researching_panel():
    """Over the start button at the foot of the description: the running research, its time left and
    the two ways to finish sooner."""
    gem = "Icons/AssetIcons/00_Icon_Jam"
    return node("ResearchingRect", rect([0, 0], [1, 0], [0.5, 0], [0, 20], [-40, 680]),
                [image("Sprite/UI/Panel_Lit", sliced=True, raycast=True), {"type": "UResearchingFiedlUI"}], [
        node("TextRect", rect([0, 1], [1, 1], [0.5, 1], [0, -20], [-60, 300]), [], [
            label_node("NameText", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 120]), "", BODY, TEXT, wrap=False),
            node("Image_Time", at([0.5, 0], [0, 0], [800, 160], (0.5, 0)), [image("Sprite/UI/Panel_Dark", sliced=True)], [
                label_node("Clock", at([0, 0.5], [40, 0], [120, 120], (0, 0.5)), "◷", TITLE, SKY, wrap=False,
                           overflow=None),
                label_node("ResearchTimeTxt", stretch((70, 0), (-200, 0)), "00:00:00", TITLE, SKY, wrap=False),
            ]),
        ]),
        node("ButtonsRect", rect([0, 0], [1, 0], [0.5, 0], [0, 30], [-60, 300]), [], [
            button("Btn_skip", at([0.25, 0.5], [0, 0], [760, 300]), children=[
                label_node("titleText", rect([0, 1], [1, 1], [0.5, 1], [0, -20], [-40, 120]), "", BODY, INK,
                           outline=False),
                node("Img_PointFrame", rect([0, 0], [1, 0], [0.5, 0], [0, 30], [-120, 110]),
                     [image("Sprite/UI/Panel_Dark", INK, sliced=True)], [
                    node("Icon", at([0, 0.5], [10, 0], [120, 90], (0, 0.5)), [image("Sprite/UI/Badge_Ad")]),
                    label_node("countText", stretch((60, 0), (-150, 0)), "", SMALL, WHITE, wrap=False)]),
            ]),
            button("Btn_complete", at([0.75, 0.5], [0, 0], [760, 300]), children=[
                label_node("titleText", rect([0, 1], [1, 1], [0.5, 1], [0, -20], [-40, 120]), "", BODY, INK,
                           outline=False),
                node("Img_PointFrame", rect([0, 0], [1, 0], [0.5, 0], [0, 30], [-120, 110]),
                     [image("Sprite/UI/Panel_Dark", INK, sliced=True)], [
                    node("Icon", at([0, 0.5], [10, 0], [100, 100], (0, 0.5)), [image(gem)]),
                    label_node("CostText", stretch((60, 0), (-150, 0)), "", SMALL, WHITE, wrap=False)]),
            ]),
        ]),
    ], active=False)


def description():
    buttons = ["Sprite/UI/Button_Pressed", "Sprite/UI/Button_Normal", "Sprite/UI/Button_Disabled"]
    copy = node("ResearchElement", at([0, 1], [50, -40], [300, 300], (0, 1)), [], [
        node("BGButton", stretch(), [image("Sprite/UI/Frame_Rare", sliced=True)], [
            node("Backdrop", stretch((0, 0), (-24, -24)), [image("Sprite/UI/Panel_Dark", sliced=True)]),
            node("ResearchImage", stretch((0, 14), (-70, -70)), [image()]),
            node("LevelField", rect([0, 0], [1, 0], [0.5, 0.5], [0, 0], [-24, 80]),
                 [switch_image(["Sprite/UI/Bar_Background", "Sprite/UI/Bar_Background"], sliced=True)], [
                node("Image", stretch(), [image("Sprite/UI/Bar_Fill", GOLD, type="Filled", fillMethod="Horizontal",
                                                fillAmount=0.0)]),
                label_node("Txt_Level", stretch(), "0/0", CAPTION, WHITE, wrap=False),
            ]),
        ]),
    ])
    start = node("Btn_reinforce", at([0.5, 0], [0, 40], [1000, 300], (0.5, 0)),
                 [switch_image(buttons, raycast=True, sliced=True), {"type": "Button"}], [
        label_node("Text_Reinforce", rect([0, 1], [1, 1], [0.5, 1], [0, -20], [-40, 120]), "", BODY, INK, outline=False),
        node("Img_PointFrame", rect([0, 0], [1, 0], [0.5, 0], [0, 30], [-240, 110]),
             [image("Sprite/UI/Panel_Dark", INK, sliced=True)], [
            node("Icon", at([0, 0.5], [10, 0], [100, 100], (0, 0.5)), [image()]),
            label_node("CostText", stretch((60, 0), (-150, 0)), "", SMALL, WHITE, wrap=False)]),
    ])
    still = node("Btn_nonRaycast", at([0.5, 0], [0, 40], [1000, 300], (0.5, 0)),
                 [switch_image(buttons, sliced=True)], [label_node("Text", stretch(), "", BODY, INK, outline=False)],
                 active=False)
    return node("DescriptionRect", rect([0, 0], [1, 0], [0.5, 0], [0, 0], [0, 1580]),
                [image("Sprite/UI/Panel", sliced=True, raycast=True)], [
        copy,
        node("NameRect", rect([0, 1], [1, 1], [0, 1], [400, -50], [-450, 140]), [], [
            label_node("ElementNameText", stretch(), "", TITLE, GOLD, "Left", wrap=False)]),
        node("Image_Time", rect([0, 1], [1, 1], [0, 1], [400, -210], [-450, 120]), [], [
            label_node("Clock", at([0, 0.5], [0, 0], [110, 110], (0, 0.5)), "◷", BODY, SKY, wrap=False, overflow=None),
            label_node("Text", stretch((70, 0), (-140, 0)), "", BODY, SKY, "Left", wrap=False),
        ]),
        node("DescriptionField", rect([0, 1], [1, 1], [0.5, 1], [0, -380], [-100, 800]), [], [
            description_block("BeforeLevelUp", 0),
            description_block("AfterLevelUp", -280),
            description_block("MaxLevelUp", 0, with_title=False),
        ]),
        start,
        still,
        researching_panel(),
    ])


def research():
    # The selection frame lies behind the nodes, the clock over them.
    content = [node("selectedBG", at([0.5, 1], [0, 0], [NODE + 70, NODE + 70]),
                    [image("Sprite/UI/Panel_Lit", tint(GOLD, 0.8), sliced=True)], active=False)]
    content += [research_node(i) for i in sorted(TREE)] + [
        node("clockImage", at([0.5, 1], [0, 0], [110, 110]), [image("Sprite/UI/Panel_Dark", sliced=True)], [
            label_node("Clock", stretch(), "◷", BODY, SKY, wrap=False, overflow=None)], active=False),
    ]
    height = ROW_TOP * 2 + 5 * ROW_GAP + NODE
    view = scroll_view("Scroll View", stretch(), content_height=height)
    view["children"][0]["children"][0]["children"] = content
    return node("ResearchRect", stretch(), [{"type": "UResearchRectUI"}, {"type": "RectMask2D"}], [
        node("BG", stretch(), [image("Sprite/UI/Panel_Dark", sliced=True, raycast=True)]),
        node("TextRect", top_at(0, -40, [1300, 170]), [], [label_node("Text_Subject", stretch(), "", TITLE, GOLD)]),
        close_button(),
        node("OwnedAssetRect", top_at(-420, -230, [700, 140]), [image("Sprite/UI/Panel", sliced=True)], [
            node("Icon", at([0, 0.5], [16, 0], [110, 110], (0, 0.5)), [image()]),
            label_node("Text_Value", stretch((70, 0), (-170, 0)), "0", SMALL, SKY, "Left", wrap=False)]),
        node("GemRect", top_at(420, -230, [700, 140]), [image("Sprite/UI/Panel", sliced=True)], [
            node("Icon", at([0, 0.5], [16, 0], [110, 110], (0, 0.5)), [image("Icons/AssetIcons/00_Icon_Jam")]),
            label_node("Text_Value", stretch((70, 0), (-170, 0)), "0", SMALL, TEXT, "Left", wrap=False)]),
        node("Image_KeyInfo", rect([0, 1], [1, 1], [0.5, 1], [0, -390], [-120, 150]), [], [
            label_node("Text", stretch(), "", CAPTION, MUTED)]),
        node("ElementsRect", rect([0, 0], [1, 1], [0.5, 1], [0, -560], [-80, -2160]),
             [image("Sprite/UI/Panel", tint(WHITE, 0.35), sliced=True)], [view]),
        description(),
    ], active=False)


def build():
    return {
        f"Templates/{HUB}.json": hub(),
        f"Templates/{RESEARCH}.json": research(),
    }


def update_texts(table):
    return text_rows(table, TEXTS)


if __name__ == "__main__":
    main(build, "tools/ui/extension_layout.py", update_texts)
