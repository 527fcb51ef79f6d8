#!/usr/bin/env python3
"""Writes the game's design tables under assets/ (fish, decorations, tanks, talk lines,
caged fish, gift boxes, level ladder, boxes, shops, video offers, the weekly score
event and the small tables). Run from the repository root; the output is committed.

Economy in short: a won deal gives about one key; caged fish cost 3 keys at first,
rising to 16, so a player winning four deals a day frees a fish every one to four days.
Feeding earns gift boxes at rising feed counts; they carry coins, props, every
decoration that a tank does not start with, and tanks 2 to 6.
"""
import csv
import io
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    # Exactly one line break at the end: the row reader fails on an empty last line.
    text = text.rstrip("\r\n") + "\n"
    with open(full, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def write_csv(path, header, rows):
    out = io.StringIO()
    w = csv.writer(out, lineterminator="\n")
    w.writerow(header)
    for r in rows:
        # A trailing empty cell is dropped by the reader anyway; keep lines tidy.
        r = list(r)
        while r and r[-1] == "":
            r.pop()
        w.writerow(r)
    write(path, out.getvalue())


def write_json(path, value):
    write(path, json.dumps(value, ensure_ascii=False, indent=2))


# ---------------------------------------------------------------- fish
NORMAL = ["Clownfish", "Blue Tang", "Yellow Tang", "Neon Tetra", "Guppy", "Angelfish", "Betta",
          "Goldfish", "Molly", "Platy", "Swordtail", "Zebra Danio", "Cardinal Tetra", "Discus",
          "Oscar", "Gourami", "Rainbowfish", "Pufferfish", "Butterflyfish", "Damselfish",
          "Royal Gramma", "Firefish", "Mandarin Dragonet", "Lionfish", "Seahorse", "Boxfish"]
RARE = ["Golden Koi", "Moonlight Arowana", "Crystal Jelly", "Coral Dragon", "Star Manta",
        "Rainbow Whale Shark", "Pearl Nautilus", "Aurora Betta"]
fish = []
for i, n in enumerate(NORMAL, start=1):
    fish.append(dict(id=i, view="Fish_%02d" % i, fishType=0, name=n, addCoin=2 + i // 3,
                     description="A friendly %s." % n.lower(), unlockLevel=1 + (i - 1) * 2))
for i, n in enumerate(RARE, start=1):
    fish.append(dict(id=1000 + i, view="RareFish_%02d" % i, fishType=1, name=n, addCoin=15 + 3 * i,
                     description="The rare %s." % n.lower(), unlockLevel=0))
write_csv("csv/New_FishConfig.csv", ["id", "view", "fishType", "name", "addCoin", "description", "unlockLevel"],
          [[f["id"], f["view"], f["fishType"], f["name"], f["addCoin"], f["description"], f["unlockLevel"]] for f in fish])

# ---------------------------------------------------------------- tanks and decorations
TANKS = [("Coral Bay", 8, 1), ("Kelp Forest", 10, 6), ("Sunken Ship", 12, 12), ("Crystal Cave", 14, 20),
         ("Lagoon Palace", 16, 30), ("Deep Trench", 18, 42)]
DECOR = ["Coral Fan", "Sea Anemone", "Treasure Chest", "Giant Clam", "Castle Tower", "Rock Arch", "Kelp Bunch",
         "Starfish Rock", "Ship Wheel", "Anchor", "Bubbling Diver", "Amphora", "Crystal Spire", "Glow Mushroom",
         "Pearl Shell", "Lantern Stone", "Pagoda", "Sea Bridge"]
decorations = []
scenes = []
did = 1
for t, (tname, cap, lvl) in enumerate(TANKS, start=1):
    ids = []
    for k in range(7):
        name = DECOR[(did - 1) % len(DECOR)]
        x = -3.0 + k
        decorations.append(dict(id=did, initPos="%.1f,%.1f,%.1f" % (x, -1.5 + 0.2 * (k % 3), 0.2 * (k % 2)),
                                cost=50 * (1 + k), sell=20 * (1 + k), view="Arch_%02d" % did, isCross=k % 2,
                                uiView="Fish/Architecture,Arch_%02d" % did, sceneID=t, unlockLevel=lvl, name=name))
        ids.append(did)
        did += 1
    scenes.append(dict(id=t, name="tank_name_%d" % t, fishCount=cap, initResIDs="~".join(str(i) for i in ids[:2]),
                       uiRes="SceneTexture/scene%d,scene%d" % (t, t), unlockLevel=lvl, effectPosY=2.5 + 0.1 * t,
                       atlasPath="SceneTexture/scene%d" % t, imgName="scene%d" % t, decor=ids))
write_csv("csv/New_ArchitectureConfig.csv",
          ["id", "initPos", "cost", "sell", "view", "isCross", "uiView", "sceneID", "unlockLevel", "name"],
          [[d["id"], d["initPos"], d["cost"], d["sell"], d["view"], d["isCross"], d["uiView"], d["sceneID"],
            d["unlockLevel"], d["name"]] for d in decorations])
write_csv("csv/SceneConfig.csv",
          ["id", "name", "fishCount", "initResIDs", "uiRes", "unlockLevel", "effectPosY", "atlasPath", "imgName"],
          [[s["id"], s["name"], s["fishCount"], s["initResIDs"], s["uiRes"], s["unlockLevel"], "%.1f" % s["effectPosY"],
            s["atlasPath"], s["imgName"]] for s in scenes])

# ---------------------------------------------------------------- behaviours and talk
write_csv("csv/BehaviorConfig.csv", ["id", "type", "isOnce", "priority", "fishCount", "startTime"],
          [[1, 3001, 1, 10, 2, 5], [2, 3002, 1, 8, 1, 10], [3, 3003, 0, 5, 3, 20], [4, 3004, 0, 3, 4, 30]])
TALK = {
    "startup": ["Good to see you again!", "The water is lovely today.", "Shall we play a round?"],
    "gamestart": ["Good luck, you can do it!", "Let's clear this table!", "I'll be cheering for you."],
    "stumped": ["Hmm, try the stock pile?", "Maybe a hint would help.", "Look for a hidden card to turn."],
    "gamewin": ["You did it! Hooray!", "What a win!", "That was brilliant!"],
    "praise": ["Nice move!", "Smart thinking!", "You're on a roll!"],
    "wakeup": ["Yawn... is it morning already?", "I had the nicest dream.", "Hello, sleepyhead!"],
    "encounterfish": ["Oh, hello there!", "Nice fins!", "Want to swim together?"],
    "dailyforuser": ["A new daily challenge is waiting!", "Today's puzzle looks fun.", "Come back tomorrow for more!"],
    "hungry": ["I'm so hungry...", "Is it dinner time yet?", "A little food, please?"],
    "eatnotenough": ["Just a bit more?", "That was tasty, but I'm still hungry.", "More, please!"],
    "eatfull": ["I'm full, thank you!", "Yum, that hit the spot.", "No more for me!"],
    "activitystart": ["The weekly score event has begun!", "Collect points for prizes!", "Let's climb the stages!"],
    "encounterornaments": ["What a pretty decoration!", "I love this new spot.", "Let's hide behind this!"],
    "story": ["Long ago, this reef was an open sea.", "They say a golden fish visits at dawn.",
              "I once found a pearl right here."],
}
MOODS = ["genty", "happily", "inspire", "unhappy", "question", "amazed"]
talk = []
tid = 1
for scene, lines in TALK.items():
    for k, line in enumerate(lines):
        mood = {"hungry": "unhappy", "stumped": "question", "gamewin": "amazed", "praise": "inspire"}.get(
            scene, MOODS[(tid + k) % 2])
        state = "facetoface" if scene in ("encounterfish",) else ("whereverbutstatic" if scene in ("hungry", "eatfull", "eatnotenough") else "wherever")
        talk.append([tid, "", line, scene, mood, state])
        tid += 1
write_csv("csv/TalkMessageConfig.csv", ["id", "chinese", "english", "scene", "mood", "state"], talk)

# ---------------------------------------------------------------- caged fish (keys rise)
cage_order = [1, 2, 3, 1001, 4, 5, 6, 7, 1002, 8, 9, 10, 11, 1003, 12, 13, 14, 15, 1004, 16, 17, 18, 19, 1005,
              20, 21, 22, 1006, 23, 24, 25, 1007, 26, 1008]
unlock = {}
for k, fid in enumerate(cage_order, start=1):
    unlock["Fish_%02d" % k] = {"id": str(fid), "KeyNum": min(3 + k // 2, 16)}
write_json("Data/UnlockFish.json", unlock)

# ---------------------------------------------------------------- gift boxes by feeding
granted = []
for s in scenes:
    granted += [d for d in s["decor"][2:]]
boxes = {}
feed = 0
bid = 1
tank_at = {2: 3, 3: 9, 4: 16, 5: 24, 6: 32}  # box number that grants each later tank
props = [("coin", 100), ("hint", 2), ("back", 2), ("coin", 150), ("coin", 200)]
gi = 0
for n in range(1, 37):
    feed += 5 + n // 3
    rewards = []
    tank = [t for t, at in tank_at.items() if at == n]
    if tank:
        rewards.append("scene,%d" % tank[0])
    while len(rewards) < 2 and gi < len(granted):
        rewards.append("building,%d" % granted[gi])
        gi += 1
    while len(rewards) < 3:
        kind, num = props[(n + len(rewards)) % len(props)]
        rewards.append("%s,%d" % (kind, num + 10 * (n // 6) * (kind == "coin")))
    boxes[str(n)] = {"id": n, "img": "giftbox_%d" % (1 + n % 3), "feed_num": feed, "reward": rewards}
assert gi == len(granted), "every granted decoration needs a box"
boxes["default"] = {"id": -1, "img": "giftbox_1", "feed_num": 15, "reward": ["coin,150", "hint,1", "back,1"]}
write_json("Data/FishBox.json", boxes)

# ---------------------------------------------------------------- level ladder and boxes
fish_unlock_levels = {}
lvl_rows = []
normal_ids = [f["id"] for f in fish if f["fishType"] == 0]
tank_levels = {s["unlockLevel"]: s["id"] for s in scenes if s["id"] != 1}
fi = 0
for level in range(1, 121):
    row = {"id": level, "level": level, "needExp": 10 * (3 + level // 4)}
    prizes = []
    unlocks = []
    if level in tank_levels:
        unlocks.append((9, tank_levels[level]))
    elif level % 2 == 0 and fi < len(normal_ids):
        unlocks.append((3, normal_ids[fi]))
        fi += 1
    if level % 10 == 0:
        prizes.append((13, 1, 1))
    elif level % 5 == 0:
        prizes.append((7, 1, 1))
    elif level % 3 == 0:
        prizes.append((0, 0, 50 + 10 * level))
    for n, (t, i, v) in enumerate(prizes, start=1):
        row["prizeType%d" % n], row["prizeID%d" % n], row["prizeNum%d" % n] = t, i, v
    for n, (t, i) in enumerate(unlocks, start=1):
        row["unlockType%d" % n], row["unlockID%d" % n] = t, i
    lvl_rows.append(row)
lhead = ["id", "level", "needExp", "prizeType1", "prizeID1", "prizeNum1", "unlockType1", "unlockID1"]
write_csv("csv/New_LevelConfig.csv", lhead, [[r.get(h, "") for h in lhead] for r in lvl_rows])

bhead = ["id", "prizeType1", "prizeID1", "prizeNum1", "prizeType2", "prizeID2", "prizeNum2", "prizeType3", "prizeID3", "prizeNum3"]
write_csv("csv/GiftBagConfig.csv", bhead, [[1, 0, 0, 300, 16, 0, 2, 17, 0, 2], [2, 0, 0, 800, 4, 0, 20, 16, 0, 5],
                                            [3, 0, 0, 2000, 4, 0, 50, 16, 0, 10]])
write_csv("csv/LevelBoxConfig.csv", bhead, [[1, 0, 0, 150, 16, 0, 1, 17, 0, 1], [2, 0, 0, 300, 4, 0, 10, 16, 0, 2]])
write_csv("csv/New_CoinBox_11.csv", bhead, [[1, 0, 0, 200], [2, 0, 0, 500], [3, 0, 0, 1000]])
write_csv("csv/New_DiamondBox_12.csv", bhead, [[1, 10, 0, 5], [2, 10, 0, 12]])
write_csv("csv/New_MoneyBox_13.csv", bhead, [[1, 0, 0, 400, 4, 0, 15, 17, 0, 2], [2, 0, 0, 900, 4, 0, 30, 16, 0, 3]])
write_csv("csv/New_StarBoxConfig.csv", ["id", "needStar", "prizeType1", "prizeNum1", "prizeType2", "prizeNum2"],
          [[1, 10, 0, 100, 16, 1], [2, 25, 0, 250, 17, 2], [3, 50, 0, 500, 4, 10], [4, 100, 0, 1200, 16, 5]])

# ---------------------------------------------------------------- shops
products = {
    "marlune.coins.small": {"type": "single", "name": "Pouch of Coins", "price": 0.99, "desc": "1,200 coins",
                            "detailImgName": "shop_coins_1", "content": "coin,1200"},
    "marlune.coins.medium": {"type": "single", "name": "Chest of Coins", "price": 4.99, "desc": "7,000 coins",
                             "detailImgName": "shop_coins_2", "content": "coin,7000"},
    "marlune.coins.large": {"type": "single", "name": "Treasure of Coins", "price": 9.99, "desc": "16,000 coins",
                            "detailImgName": "shop_coins_3", "content": "coin,16000"},
    "marlune.pack.helper": {"type": "multi", "name": "Helper Pack", "price": 2.99, "desc": "Coins, hints and undos",
                            "detailImgName": "shop_pack_1", "content": ["coin,2000", "hint,10", "back,10"]},
    "marlune.pack.aquarium": {"type": "multi", "name": "Aquarium Pack", "price": 5.99, "desc": "Coins and fish food",
                              "detailImgName": "shop_pack_2", "content": ["coin,5000", "fishFood,100", "hint,5"]},
    "marlune.pack.weekend": {"type": "limitedTime", "name": "Weekend Deal", "price": 1.99, "desc": "48 hours only",
                             "detailImgName": "shop_pack_3", "content": ["coin,3000", "hint,5", "back,5", "fishFood,30"],
                             "totalHours": 48},
}
write_json("Data/IAPContent.json", products)
write_json("Data/IAPList.json", list(products.keys()))
write_csv("csv/CoinShopConfig.csv",
          ["id", "name", "index", "coinNum", "cashPrice", "tag", "tagValue", "iconName", "platformID"],
          [[1, "Pouch of Coins", 1, 1200, 0.99, "", "", "coin_icon_1", "marlune.coins.small"],
           [2, "Chest of Coins", 2, 7000, 4.99, "hot", "+15%", "coin_icon_2", "marlune.coins.medium"],
           [3, "Treasure of Coins", 3, 16000, 9.99, "best,value", "+30%,best", "coin_icon_3,coin_glow", "marlune.coins.large"]])
shop_rows = []
for k, f in enumerate([f for f in fish if f["fishType"] == 0][:20], start=1):
    base = 300 + 50 * k
    shop_rows.append([k, f["id"], 1 if k <= 16 else 0, base, base + 100, base + 250, base + 450, base + 700])
write_csv("csv/New_FishShopConfig.csv", ["id", "posID", "show", "coinPrice1", "coinPrice2", "coinPrice3", "coinPrice4", "coinPrice5"],
          shop_rows)

# ---------------------------------------------------------------- video offers
write_json("csv/json/VideoMethods.json", {
    "FreeCoin": [{"day": 0, "frq": 2, "limit": 3, "adjust": 1.0}, {"day": 3, "frq": 1, "limit": 5, "adjust": 1.0}],
    "StarBoxDouble": [{"day": 0, "frq": 1, "limit": 3, "adjust": 1.0}],
    "LevelDouble": [{"day": 0, "frq": 2, "limit": 5, "adjust": 1.0}],
    "FreeFishFood": [{"day": 0, "frq": 0, "limit": 2, "adjust": 1.0}, {"day": 7, "frq": 0, "limit": 4, "adjust": 1.0}],
})

# ---------------------------------------------------------------- weekly score event
stage_scores = [500, 800, 1200, 1600, 2000, 2500, 3000, 3600, 4200, 5000]
stage_rewards = [["coin,100"], ["hint,1"], ["coin,200", "return,1"], ["food,10"], ["doublescore,15", "coin,200"],
                 ["hint,2", "return,2"], ["coin,400"], ["food,20", "hint,2"], ["doublescore,30"], ["coin,1000", "hint,3", "return,3"]]
activity = {"name": "Score Madness", "score": stage_scores}
resource = {"path": "Activity/ScoreMadness/"}
for k, rewards in enumerate(stage_rewards, start=1):
    activity["reward_%03d" % k] = rewards
    resource["reward_%03d" % k] = ["sm_reward_%s" % r.split(",")[0] for r in rewards]
write_json("Json/Activity/ScoreCollection.json",
           {"activitytime": {"starttime": "1,0", "endtime": "6,24"}, "activity": activity, "resource": resource})

# ---------------------------------------------------------------- small tables
write_csv("csv/MiscConfig.csv",
          ["watchADInLobby", "winAddExp", "winAddCoin", "fishFoodPrice", "sellFishRate", "starLimitNum", "StartCoins",
           "levelWindowPopup", "keyActivityStart"], [[100, 10, 20, 200, 0.5, 100, 500, 3, 5]])
write_csv("csv/FreeCoinConfig.csv", ["day", "coinNum"],
          [[1, 100], [2, 120], [3, 150], [4, 150], [5, 180], [6, 200], [7, 250]])
write_csv("csv/ResultAnimationConfig.csv", ["id", "view"],
          [[1, "ResultPath/Path_Fountain"], [2, "ResultPath/Path_Spiral"], [3, "ResultPath/Path_Wave"],
           [4, "ResultPath/Path_Rain"]])
write_csv("csv/FishPropertyConfig.csv", ["eatWaitTime", "eatAddSpeedPre", "eatAddSpeed", "hungerMulSpeed", "eatWaitDistanceFactor"],
          [[1.5, 0.2, 1.8, 1.0, 0.6]])
NAMES = ["Coral", "Marina", "Finn", "Pearl", "Reef", "Skipper", "Bubbles", "Nemo", "Sandy", "Wave", "Kelp", "Shelly",
         "Drift", "Tide", "Lagoon", "Azure", "Splash", "Misty", "Ripple", "Dory", "Gill", "Sunny", "Marlin", "Oceana",
         "Puffin", "Brook", "Cove", "Harbor", "Isla", "Jett", "Lumi", "Nautica", "Oyster", "Pebble", "Rio", "Sailor",
         "Tango", "Urchin", "Vela", "Wren"]
write_csv("csv/RandomUserNameConfig.csv", ["name"], [[n] for n in NAMES])
write_json("Data/FilterWords.json", [{"word": w} for w in
                                       ["admin", "moderator", "official", "support", "idiot", "stupid", "hate", "kill",
                                        "damn", "crap", "loser", "scam", "cheat", "hack", "porn", "drugs"]])
write_csv("csv/TaskContentConfig.csv", ["id", "type", "needNum", "reward", "taskSwitch"],
          [["task_win_3", "1", 3, 10, 1], ["task_win_10", "1", 10, 30, 1], ["task_daily_1", "2", 1, 15, 1],
           ["task_daily_5", "2", 5, 50, 1]])
write_csv("csv/TaskRewardConfig.csv", ["id", "needNum", "prizeCoin", "prizeFishFood", "prizeStar"],
          [["reward_1", 20, 200, 10, 1], ["reward_2", 60, 500, 20, 2], ["reward_3", 100, 1000, 40, 3]])
print("tables written")
