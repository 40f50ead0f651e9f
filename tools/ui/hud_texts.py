"""Texts of the HUD: stage panels, notices, banners, popups and the loading tips.

Every entry is key: (Korean, English, Japanese, traditional Chinese, simplified Chinese), in the
table's column order KR, EN, JP, CN1, CN2. Used by hud_layouts.py, which writes them into
assets/Database/LocalizingTable after the row of key 1129 (rows already there are replaced).
"""

TEXTS = {
    # The title's loading panel, the notice of a game whose data does not load, and the window's
    # simulated rewarded ad.
    9960: ("로딩 중", "Loading", "読み込み中", "載入中", "加载中"),
    9961: ("게임 데이터를 불러오지 못했습니다: {0}", "The game data does not load: {0}", "ゲームデータを読み込めません：{0}",
           "無法載入遊戲資料：{0}", "无法加载游戏数据：{0}"),
    9962: ("{0}초 후 닫힘", "closes in {0} s", "{0}秒後に閉じます", "{0}秒後關閉", "{0}秒后关闭"),
    9963: ("보상형 광고", "rewarded video", "リワード広告", "獎勵廣告", "奖励广告"),
    # Content panel titles and explanations.
    18: ("보스 러시", "Boss Rush", "ボスラッシュ", "首領連戰", "首领连战"),
    19: ("황금 던전", "Gold Vault", "黄金の宝物庫", "黃金寶庫", "黄金宝库"),
    20: ("마을 공격", "Town Raid", "タウンレイド", "突襲城鎮", "突袭城镇"),
    21: ("훈련장", "Training Ground", "訓練場", "訓練場", "训练场"),
    20001: ("제한 시간 안에 보스 10마리를 쓰러뜨리세요!", "Defeat 10 bosses before time runs out!",
            "制限時間内にボスを10体倒そう!", "在時間內擊敗10個首領!", "在时间内击败10个首领!"),
    20002: ("제한 시간 동안 최대한 많은 피해를 주세요!", "Deal as much damage as you can in time!",
            "制限時間内にできるだけダメージを与えよう!", "在時間內造成最多傷害!", "在时间内造成最多伤害!"),
    20003: ("황금 몬스터를 때려 골드를 얻으세요!", "Strike the golden monster for gold!",
            "黄金モンスターを叩いてゴールドを稼ごう!", "攻擊黃金怪物獲得金幣!", "攻击黄金怪物获得金币!"),
    20004: ("마을을 지키는 5개의 부대를 돌파하세요!", "Break through the town's 5 waves!",
            "町を守る5つの部隊を突破しよう!", "突破城鎮的5波守軍!", "突破城镇的5波守军!"),
    # Lack-of-asset notices.
    25014: ("골드가 부족합니다.", "Not enough gold.", "ゴールドが足りません。", "金幣不足。", "金币不足。"),
    25015: ("특성 포인트가 부족합니다.", "Not enough trait points.", "特性ポイントが足りません。", "特性點數不足。",
            "特性点数不足。"),
    1151: ("학점이 부족합니다.", "Not enough school credits.", "単位が足りません。", "學分不足。", "学分不足。"),
    159: ("동화가 부족합니다.", "Not enough bronze coins.", "銅貨が足りません。", "銅幣不足。", "铜币不足。"),
    160: ("은화가 부족합니다.", "Not enough silver coins.", "銀貨が足りません。", "銀幣不足。", "银币不足。"),
    161: ("금화가 부족합니다.", "Not enough gold coins.", "金貨が足りません。", "金幣不足。", "金币不足。"),
    235: ("연구 포인트가 부족합니다.", "Not enough research points.", "研究ポイントが足りません。", "研究點數不足。",
          "研究点数不足。"),
    237: ("공허가 부족합니다.", "Not enough voidness.", "虚無が足りません。", "虛無不足。", "虚无不足。"),
    360: ("마나석이 부족합니다.", "Not enough mana stones.", "マナストーンが足りません。", "魔力石不足。", "魔力石不足。"),
    # Text-only notices.
    25016: ("영웅이 쓰러졌습니다!", "Your hero has fallen!", "ヒーローが倒れました!", "英雄倒下了!", "英雄倒下了!"),
    1150: ("아직 잠겨 있는 유물입니다.", "This relic is still locked.", "この遺物はまだロックされています。",
           "此遺物尚未解鎖。", "此遗物尚未解锁。"),
    # Popups.
    9664: ("챕터 클리어 보상", "Chapter clear reward", "チャプタークリア報酬", "章節通關獎勵", "章节通关奖励"),
    536: ("게임이 즐거우신가요?", "Enjoying the game?", "ゲームを楽しんでいますか?", "喜歡這款遊戲嗎?",
          "喜欢这款游戏吗?"),
    9663: ("리뷰를 남겨 주시면 큰 힘이 됩니다!", "A review in the store would mean a lot to us!",
           "ストアでのレビューが大きな励みになります!", "在商店留下評價對我們意義重大!", "在商店留下评价对我们意义重大!"),
    395: ("달성 시 해금", "to unlock", "で解放", "時解鎖", "时解锁"),
    # Loading tips.
    9553: ("게임 시스템을 시작하는 중", "Starting the game system", "ゲームシステムを起動中", "正在啟動遊戲系統",
           "正在启动游戏系统"),
    386: ("업데이트를 확인하는 중", "Checking for updates", "アップデートを確認中", "正在檢查更新", "正在检查更新"),
    388: ("새 콘텐츠를 찾았습니다", "New content found", "新しいコンテンツが見つかりました", "發現新內容", "发现新内容"),
    389: ("콘텐츠를 내려받는 중", "Downloading content", "コンテンツをダウンロード中", "正在下載內容", "正在下载内容"),
    9549: ("데이터를 불러오는 중", "Loading data", "データを読み込み中", "正在載入資料", "正在载入数据"),
    393: ("준비 완료!", "Ready!", "準備完了!", "準備完成!", "准备完成!"),
    9550: ("아이콘을 불러오는 중", "Loading icons", "アイコンを読み込み中", "正在載入圖示", "正在载入图标"),
    9551: ("이미지를 불러오는 중", "Loading images", "画像を読み込み中", "正在載入圖片", "正在载入图片"),
    9552: ("초상화를 불러오는 중", "Loading portraits", "肖像を読み込み中", "正在載入肖像", "正在载入肖像"),
    9554: ("효과를 준비하는 중", "Preparing effects", "エフェクトを準備中", "正在準備特效", "正在准备特效"),
    9555: ("퀘스트를 준비하는 중", "Preparing quests", "クエストを準備中", "正在準備任務", "正在准备任务"),
    9556: ("배경을 불러오는 중", "Loading backgrounds", "背景を読み込み中", "正在載入背景", "正在载入背景"),
    9557: ("서버에 연결하는 중", "Connecting to the server", "サーバーに接続中", "正在連接伺服器", "正在连接服务器"),
    9559: ("광고를 준비하는 중", "Preparing ads", "広告を準備中", "正在準備廣告", "正在准备广告"),
    9560: ("알림을 준비하는 중", "Preparing notifications", "通知を準備中", "正在準備通知", "正在准备通知"),
    9561: ("마무리하는 중", "Finishing up", "仕上げ中", "即將完成", "即将完成"),
}
