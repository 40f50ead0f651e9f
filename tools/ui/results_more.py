"""Layouts of the reward-box, daily-reward, idle-reward, progression, plunder, single-reward and
roulette panels of the result overlay. build_results.py registers them through register()."""

from uikit import *  # noqa: F401,F403

BOTTOM = ([0.5, 0], [0.5, 0])
TOP = ([0.5, 1], [0.5, 1])


def exit_titled(pos=(0, 110), anchors=BOTTOM, size=(700, 240)):
    """The exit button whose caption is the child "Text_Title"."""
    b = button("Btn_Exit", placed(anchors, pos, size, (0.5, 0)), caption="")
    b["children"][0]["name"] = "Text_Title"
    return b


def title(name="Text_Title", pos=(0, -420), font=130):
    return box_text(name, TOP, pos, (1800, 200), font=font, color=GOLD)


def icon(name, pos, size=(420, 420), sprite=None, active=True):
    return box(name, CENTER, pos, size, components=[image(sprite=sprite)], active=active)


def reward_card(name, component, extra=None, animator=None, value=None):
    """A framed card: icon, title, item name, value (one line unless `value` is given) and the exit
    (daily reward, roulette, skills)."""
    comps = [component] + ([animator] if animator else [])
    return box(name, components=comps, active=False, children=[
        frame("ImageRect", at([0.5, 0.5], (0, 0), (1900, 1900)), children=[
            box_text("titleText", ([0, 1], [1, 1]), (0, -150), (-200, 200), font=HEADLINE, color=GOLD),
            icon("RewardIcon", (0, 180)),
            box_text("itemNameText", CENTER, (0, -180), (1600, 150), font=LARGE),
            value or box_text("valueText", CENTER, (0, -360), (1600, 150), font=TITLE, color=GOLD),
            exit_titled(pos=(0, 120)),
        ] + (extra or [])),
    ])


def register(panel, opening, tile_grid):
    @panel("RewardBoxResult")
    def reward_box():
        return box("RewardBoxResult", components=[{"type": "UResultUI_RewardBox"}, opening(0.35, 0.2)],
                    active=False, children=[
            title(),
            tile_grid("Contents", (0, 150), (2280, 2000)),
            button("Btn_Exit", placed(BOTTOM, (0, 520), (700, 280), (0.5, 0)), caption=""),
        ])

    @panel("RewardCommonResult")
    def reward_common():
        return reward_card("RewardCommonResult", {"type": "UResultUI_RewardCommon", "fields": {
            "coolTimeIcon": "Icons/AssetIcons/Inva_Reward_UP_Icon"}})

    @panel("IdleRewardResult")
    def idle_reward():
        return box("IdleRewardResult", components=[{"type": "UResultUI_IdleReward"}, opening(0.35, 0.2)],
                    active=False, children=[
            title(),
            box("Coin", TOP, (0, -700), (900, 170), components=[image("Sprite/UI/Panel_Dark", INK, sliced=True)]),
            box_text("Text_Coin", TOP, (0, -700), (860, 170), font=LARGE, color=GOLD),
            tile_grid("Contents", (0, 0), (2280, 1700)),
            button("Btn_Exit", placed(BOTTOM, (0, 520), (700, 280), (0.5, 0)), caption=""),
        ])

    @panel("UpgradeResult")
    def upgrade():
        return box("UpgradeResult", components=[{"type": "UResultUI_Upgrade"}], active=False, children=[
            title(),
            tile_grid("Contents", (0, 150), (2280, 2000)),
            button("Btn_Exit", placed(BOTTOM, (0, 520), (700, 280), (0.5, 0)), caption=""),
        ])

    @panel("CharacterResult")
    def character():
        return box("CharacterResult", components=[{"type": "UResultUI_Character"}], active=False, children=[
            box("Img_Rotator", CENTER, (0, 200), (1800, 1800),
                 components=[image("Sprite/Effect/Ring", WHITE), {"type": "TransformRotator",
                                                                  "fields": {"InitSpeed": 20,
                                                                             "UsePreferenceDeltaTime": False}}]),
            box("Img_Figure", CENTER, (-1500, -200), (900, 1600), pivot=(0.5, 0), components=[image()],
                 active=False),
            box("SpawnPivot", CENTER, (-1500, -200), (10, 10)),
            box("CenterPivot", CENTER, (0, -200), (10, 10)),
            title(pos=(0, -500), font=140),
            box_text("Text_Name", CENTER, (0, -900), (1800, 200), font=130),
            button("Btn_Exit", placed(BOTTOM, (0, 520), (700, 280), (0.5, 0)), caption=""),
        ])

    @panel("CharacterLevelResult")
    def character_level():
        # A passive's level or a unique skill's description: up to three lines between the name and
        # the exit.
        return reward_card("CharacterLevelResult", {"type": "UResultUI_CharacterLevel"},
                           value=box_text("valueText", CENTER, (0, -425), (1700, 320), font=BODY, color=GOLD))

    @panel("TraitResult")
    def trait():
        # The frame lies behind; the parts the panel binds sit at its root.
        return box("TraitResult", components=[{"type": "UResultUI_Trait"}], active=False, children=[
            frame("Panel", at([0.5, 0.5], (0, 0), (2000, 1300))),
            box("Img_Title", CENTER, (0, 500), (1600, 200), children=[
                box("Text", components=[label("", 120, GOLD)])]),
            box_text("Text_Explanation", CENTER, (0, 80), (1700, 600), font=BODY, wrap=True),
            button("Btn_Change", placed(CENTER, (-420, -530), (700, 240), (0.5, 0)), caption=""),
            button("Btn_Cancel", placed(CENTER, (420, -530), (700, 240), (0.5, 0)), caption=""),
        ])

    @panel("RelicResult")
    def relic():
        animator = {"type": "Animator", "fields": {
            "states": [{"name": "Open", "length": 0.6,
                        "events": [{"time": 0.6, "function": "OnFinishedAnimationStartClip"}], "next": "Idle"},
                       {"name": "Idle"},
                       {"name": "End", "length": 0.4,
                        "events": [{"time": 0.4, "function": "OnFinishedAnimationEndClip"}], "next": "Final"},
                       {"name": "Final"}],
            "transitions": [{"trigger": "ResultEnd", "to": "End"}]}}
        return box("RelicResult", components=[{"type": "UResultUI_Relic"}, animator], active=False, children=[
            # The frame shows behind the relic: the switch image is never switched, so it stays clear.
            box("Frame", CENTER, (0, 500), (560, 560), components=[image("Sprite/UI/Frame_Legendary")]),
            box("RelicElement", CENTER, (0, 500), (560, 560), components=[
                {"type": "SwitchImage", "fields": {"color": CLEAR, "sprites": ["Sprite/UI/Frame_Legendary"]}}],
                children=[
                box("Img_Icon", size=(-100, -100), components=[image()])]),
            box("AfterLayout", children=[
                title(pos=(0, -420), font=140),
                # The relic's name and effect on a panel of the game's own face, clear of the dim behind.
                box("FadeRect", CENTER, (0, -350), (1900, 800), components=[
                    image("Sprite/UI/Panel", sliced=True)], children=[
                    box_text("Text_Name", TOP, (0, -100), (1700, 170), font=HEADLINE, color=GOLD),
                    box_text("Text_Description", CENTER, (0, -80), (1700, 450), font=BODY, wrap=True),
                ]),
            ]),
            button("Btn_Exit", placed(BOTTOM, (0, 520), (700, 280), (0.5, 0)), caption=""),
        ])

    @panel("ResearchResult")
    def research():
        animator = {"type": "Animator", "fields": {
            "states": [{"name": "Open", "length": 0.3, "next": "Idle"}, {"name": "Idle"},
                       {"name": "Exit", "length": 0.25, "events": [{"time": 0.25, "function": "Disable"}]}],
            "transitions": [{"trigger": "OnExit", "to": "Exit"}]}}
        return box("ResearchResult", components=[{"type": "UResultUI_Research"}, animator], active=False, children=[
            frame("ImageRect", at([0.5, 0.5], (0, 0), (1900, 1900)), children=[
                box_text("Text_Title", ([0, 1], [1, 1]), (0, -150), (-200, 200), font=HEADLINE, color=GOLD),
                icon("Image", (0, 260), (400, 400)),
                box_text("NameText", CENTER, (0, -60), (1600, 170), font=TITLE),
                box_text("InfoText", CENTER, (0, -330), (1650, 340), font=BODY, color=MUTED, wrap=True),
                button("Btn_Exit", placed(BOTTOM, (0, 120), (700, 240), (0.5, 0)), caption=""),
            ]),
        ])

    def treasure_line(name, sprite, pos):
        return box(name, CENTER, pos, (1500, 170), active=False, children=[
            icon("Img_Icon", (-600, 0), (150, 150), sprite),
            box_text("valueText", CENTER, (100, 0), (1100, 170), font=LARGE, color=GOLD),
        ])

    @panel("PlunderResult")
    def plunder():
        header = box("Header", TOP, (0, -140), (1700, 260), children=[
            box("LevelBadge", CENTER, (-700, 0), (240, 240), components=[image("Sprite/UI/Panel_Dark", INK,
                                                                                 sliced=True)],
                 children=[box_text("Text_PlunderLevel", font=TITLE, color=GOLD)]),
            box("Img_PlayerEXPBG", CENTER, (150, -40), (1300, 80),
                 components=[image(sprite="Sprite/UI/Bar_Background", sliced=True)]),
            box("Img_PlayerEXPFill", CENTER, (150, -40), (1280, 60), components=[
                {"type": "Image", "fields": {"sprite": "Sprite/UI/Bar_Fill", "type": "Filled",
                                             "fillMethod": "Horizontal", "raycastTarget": False}}]),
            box_text("Text_PlayerEXP", CENTER, (150, 60), (1300, 110), font=SMALL),
        ])
        assets = box("AssetsRect", children=[
            box_text("titleText", TOP, (0, -480), (1600, 170), font=HEADLINE, color=GOLD),
            box_text("ReceivedEXPText", TOP, (0, -640), (1600, 130), font=BODY, color=MUTED),
            box("rewardsRect", CENTER, (0, -120), (1600, 700), children=[
                treasure_line("BronzeRect", "Icons/AssetIcons/Inva_Copper", (0, 220)),
                treasure_line("SilverRect", "Icons/AssetIcons/Inva_Silver", (0, 0)),
                treasure_line("GoldRect", "Icons/AssetIcons/Inva_Gold", (0, -220)),
            ]),
        ])
        level = box("LevelUpRect", active=False, children=[
            box_text("titleText", TOP, (0, -480), (1600, 170), font=HEADLINE, color=GOLD),
            box("LevelImage2", CENTER, (-380, 330), (240, 240),
                 components=[image("Sprite/UI/Panel_Dark", INK, sliced=True)],
                 children=[box_text("text", font=TITLE, color=MUTED)]),
            box_text("Arrow", CENTER, (0, 330), (200, 200), text="▶", font=TITLE, color=GOLD),
            box("LevelImage", CENTER, (380, 330), (240, 240),
                 components=[image("Sprite/UI/Panel_Dark", INK, sliced=True)],
                 children=[box_text("text", font=TITLE, color=GOLD)]),
            box_text("levelupPercentText", CENTER, (0, 110), (1600, 130), font=85, color=MUTED),
            icon("RewardIcon", (0, -170), (300, 300)),
            box_text("valueText", CENTER, (0, -400), (1600, 150), font=105, color=GOLD),
        ])
        quest = box("QuestRect", active=False, children=[
            box_text("titleText", TOP, (0, -480), (1600, 170), font=HEADLINE, color=GOLD),
            icon("RewardIcon", (0, 100), (360, 360)),
            box_text("valueText", CENTER, (0, -380), (1600, 150), font=105, color=GOLD),
        ])
        return box("PlunderResult", components=[{"type": "UResultUI_Plunder"}], active=False, children=[
            frame("ImageRect", at([0.5, 0.5], (0, 0), (2000, 2300)), children=[
                header, assets, level, quest,
                box_text("Text_IconName", BOTTOM, (0, 430), (1600, 130), font=85, color=MUTED),
                button("Btn_Exit", placed(BOTTOM, (0, 120), (700, 240), (0.5, 0)), caption=""),
            ]),
        ])

    @panel("PassResult")
    def pass_reward():
        lights = box("LightSparkleObj", CENTER, (0, 250), (900, 700), components=[
            {"type": "SparkleLight", "fields": {"MinScale": 40, "MaxScale": 110}}],
            children=[box("Light%d" % i, CENTER, size=(60, 60), components=[image(sprite="Sprite/Effect/Star")])
                      for i in range(6)])
        return box("PassResult", components=[{"type": "UResultUI_PassReward"}], active=False, children=[
            frame("Panel", at([0.5, 0.5], (0, 0), (1900, 1900))),
            box_text("Text_Title", CENTER, (0, 800), (1700, 200), font=HEADLINE, color=GOLD),
            lights,
            icon("Img_Asset", (0, 250), (460, 460)),
            box_text("itemNameText", CENTER, (0, -120), (1600, 150), font=LARGE),
            box_text("Text_Count", CENTER, (0, -300), (1600, 150), font=TITLE, color=GOLD),
            button("Btn_Exit", placed(CENTER, (0, -830), (700, 240), (0.5, 0)), caption=""),
        ])

    @panel("RouletteResult")
    def roulette():
        return reward_card("RouletteResult", {"type": "UResultUI_Roulette"})
