"""Texts of the relic, treasure, plunder, research, trait, mastery and collection content.

Every entry is (Korean, English, Japanese, simplified Chinese, traditional Chinese); the table
columns CN1 and CN2 hold the traditional and the simplified texts. Used by progress_tables.py.
"""

# Stat names as the progression texts show them.
STAT = {
    "AttackDamage": ("공격력", "Attack", "攻撃力", "攻击力", "攻擊力"),
    "AttackDamageRate": ("공격력", "Attack", "攻撃力", "攻击力", "攻擊力"),
    "AttackSpeed": ("공격 속도", "Attack speed", "攻撃速度", "攻击速度", "攻擊速度"),
    "Multishot": ("멀티샷 확률", "Multishot chance", "マルチショット確率", "多重射击概率", "多重射擊機率"),
    "HP": ("체력", "HP", "体力", "生命值", "生命值"),
    "HPRate": ("체력", "HP", "体力", "生命值", "生命值"),
    "PartnerDamageRate": ("동료 피해", "Partner damage", "仲間ダメージ", "伙伴伤害", "夥伴傷害"),
    "PartnerAttackSpeed": ("동료 공격 속도", "Partner attack speed", "仲間の攻撃速度", "伙伴攻击速度", "夥伴攻擊速度"),
    "SkillDamage": ("스킬 피해", "Skill damage", "スキルダメージ", "技能伤害", "技能傷害"),
    "GoldObtain": ("골드 획득량", "Gold gained", "ゴールド獲得量", "金币获取量", "金幣獲取量"),
    "CriticalProbability": ("치명타 확률", "Critical chance", "クリティカル率", "暴击率", "暴擊率"),
    "CriticalDamage": ("치명타 피해", "Critical damage", "クリティカルダメージ", "暴击伤害", "暴擊傷害"),
    "BossDamage": ("보스 피해", "Boss damage", "ボスダメージ", "首领伤害", "首領傷害"),
    "ResearchSpeed": ("연구 속도", "Research speed", "研究速度", "研究速度", "研究速度"),
    "ResearchPoint": ("연구 포인트 획득량", "Research points gained", "研究ポイント獲得量", "研究点数获取量", "研究點數獲取量"),
    "MaxResearchTool": ("최대 도구 수", "Tool capacity", "道具の最大数", "工具上限", "工具上限"),
    "IdleReward": ("방치 보상", "Idle reward", "放置報酬", "挂机奖励", "掛機獎勵"),
}

# "{stat} +{v}%" in each language (the same shape everywhere).
def plus_percent(stat, value):
    return tuple(f"{name} +{value}%" for name in STAT[stat])


def plus_flat(stat, value):
    return tuple(f"{name} +{value}" for name in STAT[stat])


TOOL_REFILL = ("도구 충전 시간 -{v}%", "Tool refill time -{v}%", "道具の補充時間 -{v}%", "工具补充时间 -{v}%", "工具補充時間 -{v}%")

# ---- Relics ----

RELIC_KIND = {
    1152: ("수정 구슬", "Crystal Ball", "水晶玉", "水晶球", "水晶球"),
    1153: ("엘릭서", "Elixir", "エリクサー", "灵药", "靈藥"),
    1154: ("빗자루", "Broomstick", "ほうき", "扫帚", "掃帚"),
    1155: ("신발", "Shoes", "靴", "鞋子", "鞋子"),
    1156: ("목걸이", "Necklace", "ネックレス", "项链", "項鍊"),
    1157: ("가면", "Mask", "仮面", "面具", "面具"),
    1158: ("마법서", "Spellbook", "魔導書", "魔法书", "魔法書"),
}

RELIC_NAMES = [
    ("잔가지 빗자루", "Twig Broom", "小枝のほうき", "细枝扫帚", "細枝掃帚"),
    ("박쥐날개 빗자루", "Batwing Broom", "コウモリ羽のほうき", "蝠翼扫帚", "蝠翼掃帚"),
    ("나방가루 빗자루", "Moth-Dust Broom", "蛾の粉のほうき", "蛾粉扫帚", "蛾粉掃帚"),
    ("망령 빗자루", "Wraith Broom", "亡霊のほうき", "亡灵扫帚", "亡靈掃帚"),
    ("흐린 구슬", "Cloudy Orb", "曇りの玉", "朦胧宝珠", "朦朧寶珠"),
    ("서리유리 구슬", "Frostglass Orb", "霜ガラスの玉", "霜晶宝珠", "霜晶寶珠"),
    ("수호의 구슬", "Warding Orb", "守護の玉", "守护宝珠", "守護寶珠"),
    ("불씨 구슬", "Ember Orb", "残り火の玉", "余烬宝珠", "餘燼寶珠"),
    ("무리의 장화", "Pack Boots", "群れのブーツ", "群行长靴", "群行長靴"),
    ("주문걸음 신발", "Spellstep Shoes", "呪文歩きの靴", "咒步鞋", "咒步鞋"),
    ("강철코 장화", "Iron-Toe Boots", "鉄つま先のブーツ", "铁头长靴", "鐵頭長靴"),
    ("난롯가 슬리퍼", "Hearth Slippers", "暖炉のスリッパ", "炉边拖鞋", "爐邊拖鞋"),
    ("뼈 강장제", "Bone Tonic", "骨の強壮剤", "骨之补剂", "骨之補劑"),
    ("가속의 물약", "Quickening Draught", "加速の水薬", "疾速药水", "疾速藥水"),
    ("메아리 엘릭서", "Echo Elixir", "こだまのエリクサー", "回响灵药", "回響靈藥"),
    ("쉼 없는 탕약", "Restless Brew", "休まぬ煎じ薬", "不眠汤药", "不眠湯藥"),
    ("유령불 펜던트", "Ghostlight Pendant", "鬼火のペンダント", "鬼火吊坠", "鬼火吊墜"),
    ("모래시계 로켓", "Hourglass Locket", "砂時計のロケット", "沙漏挂坠", "沙漏掛墜"),
    ("방패 사슬", "Aegis Chain", "盾の鎖", "神盾项链", "神盾項鍊"),
    ("해골구슬 목걸이", "Skull Bead Necklace", "髑髏玉の首飾り", "骷髅珠项链", "骷髏珠項鍊"),
    ("깃털 가면", "Feathered Mask", "羽根の仮面", "羽饰面具", "羽飾面具"),
    ("공포의 가면", "Dread Mask", "恐怖の仮面", "恐惧面具", "恐懼面具"),
    ("수염 가면", "Whisker Mask", "ひげの仮面", "猫须面具", "貓鬚面具"),
    ("두 얼굴 가면", "Twin-Face Mask", "双面の仮面", "双面面具", "雙面面具"),
    ("신속의 책", "Tome of Haste", "迅速の書", "迅捷之书", "迅捷之書"),
    ("마녀피 마도서", "Witchblood Grimoire", "魔女の血の魔導書", "魔女之血魔典", "魔女之血魔典"),
    ("경이의 사본", "Codex of Wonders", "驚異の写本", "奇迹法典", "奇蹟法典"),
    ("전투 찬송가", "Battle Hymnal", "戦いの賛美歌集", "战斗圣歌集", "戰鬥聖歌集"),
]

RELIC_INFOS = [
    ("스스로 회오리 폭풍을 일으킵니다.", "Raises a wind storm by itself.", "ひとりでに暴風を巻き起こします。", "自动掀起旋风风暴。", "自動掀起旋風風暴。"),
    ("골드 획득량 +{0}%", "Gold gained +{0}%", "ゴールド獲得量 +{0}%", "金币获取量 +{0}%", "金幣獲取量 +{0}%"),
    ("나비 동료의 피해 +{0}%", "Butterfly partners deal {0}% more damage", "蝶の仲間のダメージ +{0}%", "蝴蝶伙伴伤害 +{0}%", "蝴蝶夥伴傷害 +{0}%"),
    ("유령 동료의 피해 +15%와 공격 속도 +50%", "Ghost partners deal 15% more damage and attack 50% faster", "幽霊の仲間のダメージ +15% と攻撃速度 +50%", "幽灵伙伴伤害 +15% 且攻击速度 +50%", "幽靈夥伴傷害 +15% 且攻擊速度 +50%"),
    ("스스로 유성우를 떨어뜨립니다.", "Calls down a meteor shower by itself.", "ひとりでに流星群を降らせます。", "自动召唤流星雨。", "自動召喚流星雨。"),
    ("적의 이동 속도 -50%", "Enemies move 50% slower", "敵の移動速度 -50%", "敌人移动速度 -50%", "敵人移動速度 -50%"),
    ("스테이지마다 한 번, 체력이 절반 아래로 떨어지면 1초간 무적이 됩니다.", "Once per stage, grants 1 s of invincibility when your HP drops below half.", "ステージごとに一度、体力が半分を下回ると1秒間無敵になります。", "每个关卡一次，生命值低于一半时无敌1秒。", "每個關卡一次，生命值低於一半時無敵1秒。"),
    ("분노의 오라 +{0}%", "Anger aura +{0}%", "怒りのオーラ +{0}%", "愤怒光环 +{0}%", "憤怒光環 +{0}%"),
    ("동료 피해 +{0}%", "Partner damage +{0}%", "仲間ダメージ +{0}%", "伙伴伤害 +{0}%", "夥伴傷害 +{0}%"),
    ("스킬 피해가 {0}%가 됩니다.", "Skill damage becomes {0}% of normal", "スキルダメージが {0}% になります", "技能伤害变为 {0}%", "技能傷害變為 {0}%"),
    ("공격력 +{0}%", "Attack +{0}%", "攻撃力 +{0}%", "攻击力 +{0}%", "攻擊力 +{0}%"),
    ("체력 +{0}%", "HP +{0}%", "体力 +{0}%", "生命值 +{0}%", "生命值 +{0}%"),
    ("해골 미사일 +{0}%", "Skeleton Missile +{0}%", "骸骨ミサイル +{0}%", "骷髅飞弹 +{0}%", "骷髏飛彈 +{0}%"),
    ("스테이지 시작 7초 후 공격 속도 +{0}", "Attack speed +{0} from 7 s into each stage", "ステージ開始7秒後から攻撃速度 +{0}", "关卡开始7秒后攻击速度 +{0}", "關卡開始7秒後攻擊速度 +{0}"),
    ("공격에 메아리가 남아 {0}%의 추가 피해를 줍니다.", "Your attacks leave an echo that deals {0}% extra damage", "攻撃にこだまが残り {0}% の追加ダメージを与えます", "攻击留下回响，造成 {0}% 额外伤害", "攻擊留下回響，造成 {0}% 額外傷害"),
    ("동료가 적중하면 스킬 재사용 대기시간이 {0}초 빨라집니다.", "Partner hits speed up your skill cooldowns by {0} s", "仲間が命中するとスキルの待ち時間が {0} 秒早まります", "伙伴命中时技能冷却加快 {0} 秒", "夥伴命中時技能冷卻加快 {0} 秒"),
    ("유령 폭탄 +{0}%", "Ghost Bomb +{0}%", "ゴーストボム +{0}%", "幽灵炸弹 +{0}%", "幽靈炸彈 +{0}%"),
    ("보스 도전 보상 +{0}%", "Boss challenge rewards +{0}%", "ボスチャレンジ報酬 +{0}%", "首领挑战奖励 +{0}%", "首領挑戰獎勵 +{0}%"),
    ("스테이지 시작 시 최대 체력의 {0}%만큼 보호막을 얻습니다.", "At the start of each stage, gain a shield of {0}% of your max HP", "ステージ開始時、最大体力の {0}% のシールドを得ます", "关卡开始时获得最大生命值 {0}% 的护盾", "關卡開始時獲得最大生命值 {0}% 的護盾"),
    ("해골 폭탄 +{0}%", "Skull Bomb +{0}%", "髑髏ボム +{0}%", "骷髅炸弹 +{0}%", "骷髏炸彈 +{0}%"),
    ("새 동료가 4명 이상이면 공격력 +{0}%", "With 4 or more bird partners, attack +{0}%", "鳥の仲間が4体以上なら攻撃力 +{0}%", "鸟类伙伴达到4名以上时攻击力 +{0}%", "鳥類夥伴達到4名以上時攻擊力 +{0}%"),
    ("적이 주는 피해 -30%, 적의 이동 속도 -10%", "Enemies deal 30% less damage and move 10% slower", "敵のダメージ -30%、敵の移動速度 -10%", "敌人伤害 -30%，敌人移动速度 -10%", "敵人傷害 -30%，敵人移動速度 -10%"),
    ("배치한 고양이 동료마다 체력 +5%", "HP +5% for each cat partner deployed", "配置した猫の仲間1体ごとに体力 +5%", "每名出战的猫咪伙伴使生命值 +5%", "每名出戰的貓咪夥伴使生命值 +5%"),
    ("공격력과 체력 +{0}%", "Attack and HP +{0}%", "攻撃力と体力 +{0}%", "攻击力和生命值 +{0}%", "攻擊力和生命值 +{0}%"),
    ("스킬 재사용 대기시간이 {0}% 빨리 돌아옵니다.", "Skills cool down {0}% faster", "スキルの待ち時間が {0}% 早く回復します", "技能冷却速度加快 {0}%", "技能冷卻速度加快 {0}%"),
    ("최대 체력만큼 공격력이 더해집니다.", "Adds your max HP to your attack", "最大体力の分だけ攻撃力が上がります", "将最大生命值加到攻击力上", "將最大生命值加到攻擊力上"),
    ("{0}초마다 배운 신화 스킬 하나를 시전합니다.", "Casts one of your learned Mystic skills every {0} s", "{0}秒ごとに習得した神話スキルを一つ発動します", "每 {0} 秒施放一个已学会的神话技能", "每 {0} 秒施放一個已學會的神話技能"),
    ("공격력 +{0}%", "Attack +{0}%", "攻撃力 +{0}%", "攻击力 +{0}%", "攻擊力 +{0}%"),
]

RELIC_OWN = ("공격력과 체력 +{0}%", "Attack and HP +{0}%", "攻撃力と体力 +{0}%", "攻击力和生命值 +{0}%", "攻擊力和生命值 +{0}%")

# ---- Treasures ----

TREASURE_NAMES = [
    ("참새 인형", "Sparrow Doll", "スズメ人形", "麻雀玩偶", "麻雀玩偶"),
    ("해골 누르개 인형", "Skull Press Doll", "髑髏プレス人形", "骷髅重压玩偶", "骷髏重壓玩偶"),
    ("구슬지기 인형", "Orb Keeper Doll", "玉守り人形", "守珠玩偶", "守珠玩偶"),
    ("누더기 인형", "Patchwork Doll", "つぎはぎ人形", "拼布玩偶", "拼布玩偶"),
    ("가시 머리핀", "Thorn Hairpin", "いばらの髪飾り", "荆棘发簪", "荊棘髮簪"),
    ("송곳니 머리핀", "Fang Hairpin", "牙の髪飾り", "獠牙发簪", "獠牙髮簪"),
    ("묵직한 머리핀", "Heavy Hairpin", "重い髪飾り", "沉重发簪", "沉重髮簪"),
    ("별빛 머리핀", "Starlit Hairpin", "星明かりの髪飾り", "星光发簪", "星光髮簪"),
    ("뼈 팔찌", "Bone Bracelet", "骨の腕輪", "骨之手镯", "骨之手鐲"),
    ("물결 팔찌", "Tide Bracelet", "潮の腕輪", "潮汐手镯", "潮汐手鐲"),
    ("벌집 팔찌", "Hive Bracelet", "蜂の巣の腕輪", "蜂巢手镯", "蜂巢手鐲"),
    ("날카로운 팔찌", "Keen Bracelet", "鋭い腕輪", "锐利手镯", "銳利手鐲"),
    ("마녀의 귀걸이", "Witch's Earring", "魔女の耳飾り", "魔女耳环", "魔女耳環"),
    ("칼날 귀걸이", "Blade Earring", "刃の耳飾り", "刀刃耳环", "刀刃耳環"),
    ("혜성 귀걸이", "Comet Earring", "彗星の耳飾り", "彗星耳环", "彗星耳環"),
    ("참나무 귀걸이", "Oak Earring", "樫の耳飾り", "橡木耳环", "橡木耳環"),
    ("저주받은 독버섯", "Cursed Toadstool", "呪われた毒キノコ", "被诅咒的毒菇", "被詛咒的毒菇"),
    ("느림보 버섯", "Slowcap Mushroom", "のろのろキノコ", "慢慢菇", "慢慢菇"),
    ("빛버섯", "Glowcap Mushroom", "光るキノコ", "荧光菇", "螢光菇"),
    ("먼지버섯", "Puffball Mushroom", "ホコリタケ", "马勃菇", "馬勃菇"),
    ("선장 모자", "Captain's Hat", "船長の帽子", "船长帽", "船長帽"),
    ("해골 선원 모자", "Bonecrew Hat", "骸骨水夫の帽子", "骷髅水手帽", "骷髏水手帽"),
    ("무리의 모자", "Swarm Hat", "群れの帽子", "虫群帽", "蟲群帽"),
    ("독기 모자", "Miasma Hat", "瘴気の帽子", "瘴气帽", "瘴氣帽"),
]

TREASURE_INFOS = [
    ("배치한 새 동료마다 스킬 피해 +4%", "Skill damage +4% for each bird partner deployed", "配置した鳥の仲間1体ごとにスキルダメージ +4%", "每名出战的鸟类伙伴使技能伤害 +4%", "每名出戰的鳥類夥伴使技能傷害 +4%"),
    ("해골 누르기 피해 +{0}%", "Skull Press deals {0}% more damage", "髑髏プレスのダメージ +{0}%", "骷髅重压伤害 +{0}%", "骷髏重壓傷害 +{0}%"),
    ("마법 구체 피해 +{0}%", "Magic Sphere deals {0}% more damage", "マジックスフィアのダメージ +{0}%", "魔法球伤害 +{0}%", "魔法球傷害 +{0}%"),
    ("치명타 피해 +{0}%", "Critical damage +{0}%", "クリティカルダメージ +{0}%", "暴击伤害 +{0}%", "暴擊傷害 +{0}%"),
    ("체력 -10%, 스킬 피해 +{0}%", "HP -10%; skill damage +{0}%", "体力 -10%、スキルダメージ +{0}%", "生命值 -10%，技能伤害 +{0}%", "生命值 -10%，技能傷害 +{0}%"),
    ("공격력 +{0}%", "Attack +{0}%", "攻撃力 +{0}%", "攻击力 +{0}%", "攻擊力 +{0}%"),
    ("공격 속도 -1%, 스킬 피해 +{0}%", "Attack speed -1%; skill damage +{0}%", "攻撃速度 -1%、スキルダメージ +{0}%", "攻击速度 -1%，技能伤害 +{0}%", "攻擊速度 -1%，技能傷害 +{0}%"),
    ("치명타 피해 +{0}%", "Critical damage +{0}%", "クリティカルダメージ +{0}%", "暴击伤害 +{0}%", "暴擊傷害 +{0}%"),
    ("해골 동료가 3명 이상이면 거대 해골이 전투에 합류합니다.", "With 3 or more skeleton partners, a giant skeleton joins the fight", "骸骨の仲間が3体以上なら巨大骸骨が戦いに加わります", "骷髅伙伴达到3名以上时，巨型骷髅加入战斗", "骷髏夥伴達到3名以上時，巨型骷髏加入戰鬥"),
    ("물고기 동료마다 공격력 +3%, 3명 이상이면 마녀의 저주를 시전합니다.", "Attack +3% for each fish partner; with 3 or more the Witch's Curse is cast", "魚の仲間1体ごとに攻撃力 +3%、3体以上で魔女の呪いを発動します", "每名鱼类伙伴使攻击力 +3%，达到3名以上时施放魔女诅咒", "每名魚類夥伴使攻擊力 +3%，達到3名以上時施放魔女詛咒"),
    ("곤충 동료가 3명 이상이면 곤충의 공격 피해 +{0}%", "With 3 or more insect partners, insect attacks deal {0}% more damage", "虫の仲間が3体以上なら虫の攻撃ダメージ +{0}%", "昆虫伙伴达到3名以上时，昆虫攻击伤害 +{0}%", "昆蟲夥伴達到3名以上時，昆蟲攻擊傷害 +{0}%"),
    ("치명타 피해 +{0}%", "Critical damage +{0}%", "クリティカルダメージ +{0}%", "暴击伤害 +{0}%", "暴擊傷害 +{0}%"),
    ("마녀의 증표 피해 +{0}%", "Witch's Token deals {0}% more damage", "魔女の証のダメージ +{0}%", "魔女信物伤害 +{0}%", "魔女信物傷害 +{0}%"),
    ("장착한 무기를 던져 {0}%의 피해를 줍니다.", "Throws your equipped weapon for {0}% damage", "装備中の武器を投げて {0}% のダメージを与えます", "投掷装备的武器，造成 {0}% 伤害", "投擲裝備的武器，造成 {0}% 傷害"),
    ("스스로 별똥별을 떨어뜨립니다.", "Calls down falling stars by itself.", "ひとりでに流れ星を降らせます。", "自动降下流星。", "自動降下流星。"),
    ("체력 +{0}%", "HP +{0}%", "体力 +{0}%", "生命值 +{0}%", "生命值 +{0}%"),
    ("물고기 동료가 3명 이상이면 {0}초마다 마녀의 저주를 시전합니다.", "With 3 or more fish partners, casts the Witch's Curse every {0} s", "魚の仲間が3体以上なら {0} 秒ごとに魔女の呪いを発動します", "鱼类伙伴达到3名以上时，每 {0} 秒施放魔女诅咒", "魚類夥伴達到3名以上時，每 {0} 秒施放魔女詛咒"),
    ("스테이지 시간 +{0}초", "Stage time +{0} s", "ステージ時間 +{0} 秒", "关卡时间 +{0} 秒", "關卡時間 +{0} 秒"),
    ("스스로 오로라를 펼칩니다.", "Spreads an aurora by itself.", "ひとりでにオーロラを広げます。", "自动展开极光。", "自動展開極光。"),
    ("가장 가까운 적에게 폭탄병을 보내 {0}%의 피해를 줍니다.", "Sends a bomber at the nearest enemy for {0}% damage", "最も近い敵に爆弾兵を送り {0}% のダメージを与えます", "派出爆破兵冲向最近的敌人，造成 {0}% 伤害", "派出爆破兵衝向最近的敵人，造成 {0}% 傷害"),
    ("공격력 +{0}%", "Attack +{0}%", "攻撃力 +{0}%", "攻击力 +{0}%", "攻擊力 +{0}%"),
    ("해골 돌격 피해 +{0}%", "Skeleton Rush deals {0}% more damage", "骸骨突撃のダメージ +{0}%", "骷髅冲锋伤害 +{0}%", "骷髏衝鋒傷害 +{0}%"),
    ("곤충 동료가 4명 이상이면 동료 피해 +{0}%", "With 4 or more insect partners, partner damage +{0}%", "虫の仲間が4体以上なら仲間ダメージ +{0}%", "昆虫伙伴达到4名以上时，伙伴伤害 +{0}%", "昆蟲夥伴達到4名以上時，夥伴傷害 +{0}%"),
    ("독구름 피해 +{0}%", "Poison Cloud deals {0}% more damage", "毒の雲のダメージ +{0}%", "毒云伤害 +{0}%", "毒雲傷害 +{0}%"),
]

TREASURE_OWN = ("공격력 +{0}%", "Attack +{0}%", "攻撃力 +{0}%", "攻击力 +{0}%", "攻擊力 +{0}%")

# ---- Plunder ----

PLUNDER_BONUS = {
    283: ("숲", "Forest", "森", "森林", "森林"),
    284: ("어둠", "Dark", "闇", "黑暗", "黑暗"),
    285: ("빛", "Light", "光", "光明", "光明"),
    286: ("전투", "Battle", "戦闘", "战斗", "戰鬥"),
}

BUILDING_NAMES = [
    ("오래된 방앗간", "Old Mill", "古い水車小屋", "古老磨坊", "古老磨坊"),
    ("구리 광산", "Copper Mine", "銅鉱山", "铜矿", "銅礦"),
    ("밤 시장", "Night Market", "夜市", "夜市", "夜市"),
    ("은빛 개울 야영지", "Silver Brook Camp", "銀の小川の野営地", "银溪营地", "銀溪營地"),
    ("망루", "Watchtower", "物見やぐら", "瞭望塔", "瞭望塔"),
    ("달빛 사당", "Moonlit Shrine", "月明かりの祠", "月光神社", "月光神社"),
    ("금박 금고", "Gilded Vault", "金箔の金庫", "镀金宝库", "鍍金寶庫"),
    ("용의 보물더미", "Dragon's Hoard", "竜の財宝", "巨龙宝藏", "巨龍寶藏"),
]

METAL = {
    "Bronze": ("동화", "bronze", "銅貨", "铜币", "銅幣"),
    "Silver": ("은화", "silver", "銀貨", "银币", "銀幣"),
    "Gold": ("금화", "gold", "金貨", "金币", "金幣"),
}

def building_info(metal):
    kr, en, jp, cn1, cn2 = METAL[metal]
    return (f"시간이 지나면 {kr}를 모읍니다.", f"Gathers {en} over time.", f"時間とともに{jp}を集めます。",
            f"随时间收集{cn1}。", f"隨時間收集{cn2}。")

PLUNDER_LEVEL_TARGET = ("약탈 레벨", "Plunder level", "略奪レベル", "掠夺等级", "掠奪等級")

# ---- Research ----

RESEARCH_NAMES = [
    ("현장 기록", "Field Notes", "フィールドノート", "野外笔记", "野外筆記"),
    ("강장제 연구", "Tonic Studies", "強壮剤の研究", "补剂研究", "補劑研究"),
    ("빠른 깃펜", "Quick Quills", "速記の羽ペン", "速写羽毛笔", "速寫羽毛筆"),
    ("장부 정리", "Ledger Keeping", "帳簿付け", "账簿整理", "帳簿整理"),
    ("예비 도구", "Spare Tools", "予備の道具", "备用工具", "備用工具"),
    ("도구 손질", "Tool Polishing", "道具の手入れ", "工具保养", "工具保養"),
    ("깊은 독서", "Deep Reading", "深い読書", "深度阅读", "深度閱讀"),
    ("보스 해부학", "Boss Anatomy", "ボス解剖学", "首领解剖学", "首領解剖學"),
    ("주문 이론", "Spell Theory", "呪文理論", "咒语理论", "咒語理論"),
    ("야수 지식", "Beast Lore", "獣の知識", "野兽学识", "野獸學識"),
    ("꿈 연구", "Dream Studies", "夢の研究", "梦境研究", "夢境研究"),
    ("위대한 논문", "Grand Thesis", "偉大な論文", "伟大论文", "偉大論文"),
]

# ---- Traits and synergies ----

SYNERGY_NAMES = [
    ("오팔", "Opal", "オパール", "蛋白石", "蛋白石"),
    ("가닛", "Garnet", "ガーネット", "石榴石", "石榴石"),
    ("사파이어", "Sapphire", "サファイア", "蓝宝石", "藍寶石"),
    ("루비", "Ruby", "ルビー", "红宝石", "紅寶石"),
    ("에메랄드", "Emerald", "エメラルド", "祖母绿", "祖母綠"),
]

def synergy_line(gem, count, parts):
    """One threshold line: "<gem> x<count>: <stat> +<v>%, ...". parts is a list of (stat, value)."""
    names = SYNERGY_NAMES[gem - 1]
    joiners = (", ", "; ", "、", "，", "，")
    out = []
    for lang in range(5):
        bonus = joiners[lang].join(f"{STAT[s][lang]} +{v}%" for s, v in parts)
        out.append(f"{names[lang]} x{count}: {bonus}")
    return tuple(out)

# ---- Collections ----

COLLECTION_NAMES = {
    "CommonArms": ("평범한 무기들", "Everyday Arms", "ありふれた武器", "寻常兵器", "尋常兵器"),
    "KeenBlades": ("예리한 칼날들", "Keen Blades", "鋭い刃", "锋利之刃", "鋒利之刃"),
    "MasterArms": ("장인의 무기들", "Master's Arms", "名匠の武器", "名匠兵器", "名匠兵器"),
    "LegendArms": ("전설의 무기들", "Arms of Legend", "伝説の武器", "传说兵器", "傳說兵器"),
    "PlainMail": ("평범한 갑옷들", "Plain Mail", "普通の鎧", "朴素铠甲", "樸素鎧甲"),
    "SturdyMail": ("튼튼한 갑옷들", "Sturdy Mail", "頑丈な鎧", "坚固铠甲", "堅固鎧甲"),
    "NobleMail": ("귀족의 갑옷들", "Noble Mail", "貴族の鎧", "贵族铠甲", "貴族鎧甲"),
    "HeroMail": ("영웅의 갑옷들", "Heroes' Mail", "英雄の鎧", "英雄铠甲", "英雄鎧甲"),
    "FirstSpells": ("첫 주문들", "First Spells", "初めての呪文", "初学咒语", "初學咒語"),
    "WildSpells": ("거친 주문들", "Wild Spells", "荒ぶる呪文", "狂野咒语", "狂野咒語"),
    "StormSpells": ("폭풍의 주문들", "Storm Spells", "嵐の呪文", "风暴咒语", "風暴咒語"),
    "SkySpells": ("하늘의 주문들", "Sky Spells", "天空の呪文", "天空咒语", "天空咒語"),
    "DoomSpells": ("파멸의 주문들", "Doom Spells", "破滅の呪文", "毁灭咒语", "毀滅咒語"),
    "MythSpells": ("신화의 주문들", "Mythic Spells", "神話の呪文", "神话咒语", "神話咒語"),
    "RareSpells": ("희귀한 주문들", "Rarest Spells", "希少な呪文", "稀世咒语", "稀世咒語"),
    "FirstFriends": ("첫 친구들", "First Friends", "最初の友", "初识伙伴", "初識夥伴"),
    "LoyalFriends": ("충실한 친구들", "Loyal Friends", "忠実な友", "忠诚伙伴", "忠誠夥伴"),
    "BraveFriends": ("용감한 친구들", "Brave Friends", "勇敢な友", "勇敢伙伴", "勇敢夥伴"),
    "WiseFriends": ("지혜로운 친구들", "Wise Friends", "賢い友", "睿智伙伴", "睿智夥伴"),
    "StrangeFriends": ("기묘한 친구들", "Strange Friends", "奇妙な友", "奇妙伙伴", "奇妙夥伴"),
    "MythFriends": ("신화의 친구들", "Mythic Friends", "神話の友", "神话伙伴", "神話夥伴"),
    "OldFriends": ("오랜 친구들", "Friends of Old", "古き友", "远古伙伴", "遠古夥伴"),
}
