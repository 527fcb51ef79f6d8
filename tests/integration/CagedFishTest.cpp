// The caged fish freed with keys, played by taps: the first deal won, its key in the bar
// at home, the first unlock under the spotlight (its words and pointing hand), the rescue
// from the cage, the freed fish swimming in the tank at once and saved once, and the next
// fish in the cage. Then a kill at every store commit of a rescue: each restart finds the
// keys and the fish whole, and freeing again never gives a fish twice.
#include <sqlite3.h>

#include <mutex>

#include "Replay.h"
#include "app/art/GameArt.h"
#include "aquarium/FishBase.h"
#include "collection/GameFishUnlock.h"
#include "collection/UnlockFishController.h"
#include "collection/UnlockFishMananger.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "effects/HelperTips.h"
#include "effects/HelperVisuals.h"
#include "engine/events/Messenger.h"
#include "engine/fx/ClipPlayer.h"
#include "engine/ui/Graphic.h"
#include "framework/GameController.h"
#include "framework/ViewNormal.h"
#include "framework/helpers/Helper.h"
#include "screens/GuideMask.h"

namespace gametest {
namespace {

using GuideState = Assets::Scripts::Guide::Data::GuideState;
constexpr const char* kUnlock = "Content/btnUnlockFish";

struct Stored {
    int keys = -1, index = -1;
    std::map<std::string, int> fish;  // uid → fish id
    bool operator==(const Stored&) const = default;
};

// The caged-fish record and the saved fish as the file holds them.
Stored ReadStore(const fs::path& file) {
    Stored r;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const char* sql = "SELECT key, value FROM prefs WHERE key IN ('UnlockFishData', 'FishData')";
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                if (sqlite3_column_type(st, 1) != SQLITE_TEXT) continue;
                const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                auto j =
                    nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), nullptr, false);
                if (!j.is_object()) continue;
                if (key == "FishData") {
                    for (const auto& [uid, f] : j.items()) r.fish[uid] = f.value("id", -1);
                } else {
                    r.keys = j.value("keyNum", -1);
                    r.index = j.value("saveFishIndex", -1);
                }
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return r;
}

std::vector<FishBase*> Fish(int id) {
    std::vector<FishBase*> out;
    if (FishBase::fishDict)
        for (const auto& [uid, f] : *FishBase::fishDict)
            if (f && !f->isDestroyed() && f->Info().id == id) out.push_back(f);
    return out;
}
// Live fish of the tank with this table id, and how many of them swim about (wander, or
// give their thank-you tour).
std::pair<int, int> LiveFish(int id) {
    int swimming = 0;
    for (FishBase* f : Fish(id)) swimming += f->State() == eFishState::wander || f->State() == eFishState::guide;
    return {static_cast<int>(Fish(id).size()), swimming};
}

// A tap on the caged fish opens the unlock tip; its Unlock button frees the fish.
bool PressUnlock(GameHarness& g) {
    if (!g.Press("Home", kUnlock)) return false;
    return g.Until([&] { return g.Press("Home", "Content/UnlockTip/btnUnlock"); }, 60);
}

bool UnlockReady(GameHarness& g) {
    const nlohmann::json b = g.Button("Home", kUnlock);
    return !b.is_null() && b["interactable"].get<bool>() && b["reachable"].get<bool>();
}

// True when the frame's interface draw list holds this sprite.
bool DrawsSprite(const engine::SpriteRef& sprite) {
    for (const auto& c : Drawn().ui)
        if (c.sprite == sprite) return true;
    return false;
}

// A text shown anywhere under `root` that reads `words`.
bool ShowsText(engine::Transform* root, const std::string& words) {
    if (!root || !root->gameObject()->activeInHierarchy()) return false;
    if (auto* t = root->gameObject()->GetComponent<engine::Text>(); t && t->text == words) return true;
    for (int i = 0; i < root->childCount(); ++i)
        if (ShowsText(root->GetChild(i), words)) return true;
    return false;
}

std::string KeyBarText() {
    UIBase* home = UIManager::Instance().GetUI(UIPanelType::Home, false);
    engine::Transform* t = home ? home->transform()->Find(std::string(kUnlock) + "/KeyProgress/Bar/Text") : nullptr;
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
}

int FishIdOfRow(int row) {
    const UnlockFishInfo* info = DataManager::Instance().GetUnlockFishInfo(row);
    return info ? *Helper::ReadInt(info->id) : -1;
}

class CagedFish : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_cage_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The fish models come from the game's art, as in the game binary.
        SolitaireMarlune::art::RegisterGameArt();
    }
    void TearDown() override {
        engine::PlayerPrefs::SetCommitHook(nullptr);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(CagedFish, TheFirstWinsKeyFreesTheCagedFishWhichSwimsAtOnceAndTheNextFishIsCaged) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30)) << "the first deal was not dealt";
    ClientManager& client = ClientManager::Instance();
    UnlockFishMananger& rescue = UnlockFishMananger::Instance();
    const int first = FishIdOfRow(1), second = FishIdOfRow(2);
    ASSERT_EQ(rescue.curSaveID, first);
    ASSERT_EQ(client.unlockFishData.keyNum, 0);
    // The first deal's big cage hands the fish to the home cage in the corner.
    GameFishUnlock* gameCage = GameFishUnlock::Current();
    ASSERT_TRUE(gameCage);
    ASSERT_TRUE(g.Until([&] { return gameCage->stage() == GameFishUnlock::Stage::Corner; }, 60 * 15));
    WinDealInPlay(g);
    // The won key flies into the lock of the cage shown again in its corner.
    ASSERT_TRUE(g.Until([&] { return gameCage->stage() == GameFishUnlock::Stage::KeyFlight; }, 60 * 20));
    ASSERT_TRUE(g.Until([&] { return gameCage->stage() == GameFishUnlock::Stage::Release; }, 60 * 10));
    EXPECT_LT(engine::Vector3::Distance(gameCage->Key()->position(), gameCage->Lock()->position()), 0.05f);
    LeaveResultForHome(g);
    EXPECT_EQ(client.unlockFishData.keyNum, 1) << "the won deal's key";

    // At home the fish sits in its cage; the key bar is full.
    UnlockFishController* cage = UnlockFishController::Current();
    ASSERT_TRUE(cage);
    ASSERT_TRUE(g.Until([&] { return cage->gameObject()->activeInHierarchy() && cage->FishModel(); }, 60 * 5));
    EXPECT_EQ(cage->fishState, UnlockFishController::FishState::Imprison);
    const std::string need = std::to_string(rescue.GetCurFishNeedKey());

    // The first unlock is a spotlight lesson that says what to do and points at the button.
    ASSERT_TRUE(g.Until([] { return GuideMask::Instance && GuideMask::Instance->guide.Get(); }, 60 * 20));
    ASSERT_TRUE(g.Until([] { return Helper::FingerView() && Helper::FingerView()->go()->activeInHierarchy(); }, 120))
        << "no pointing hand";
    UIBase* home = UIManager::Instance().GetUI(UIPanelType::Home, false);
    ASSERT_TRUE(home);
    EXPECT_TRUE(ShowsText(home->transform(), "Your key opens the cage: tap here to free the fish!"));
    EXPECT_EQ(KeyBarText(), "1/" + need);

    const std::size_t savedBefore = client.mFishDataDict.size();
    ASSERT_TRUE(g.Until([&] { return g.Press("Home", kUnlock); }, 120));
    g.Frames(2);
    EXPECT_FALSE(Helper::FingerView() && Helper::FingerView()->go()->activeInHierarchy()) << "the hand stayed";
    EXPECT_EQ(client.mFishDataDict.size(), savedBefore + 1) << "the freed fish is saved at the tap";
    EXPECT_EQ(client.unlockFishData.keyNum, 0);

    // The rescue plays: the cage opens and the fish swims out along its path.
    ASSERT_TRUE(g.Until([&] { return cage->fishState == UnlockFishController::FishState::Save; }, 60 * 2));
    engine::Transform* root = cage->FishRoot();
    const engine::Vector3 caged = root->position();
    g.Frames(90);
    EXPECT_GT(engine::Vector3::Distance(root->position(), caged), 0.3f) << "the fish did not swim out";
    EXPECT_EQ(LiveFish(first).first, 0) << "the fish reached the tank before its rescue ended";

    // It thanks the player, then swims in the tank at once: no waiting on the sand.
    ASSERT_TRUE(g.Until([&] { return LiveFish(first).first > 0; }, 60 * 10)) << "the freed fish never reached the tank";
    EXPECT_EQ(cage->mContent, UnlockFishController::SpeakList()[1]);
    g.Frames(2);
    EXPECT_EQ(LiveFish(first), std::make_pair(1, 1)) << "one freed fish, swimming";
    ASSERT_EQ(Fish(first).size(), 1u);
    const engine::Vector3 handed = Fish(first).front()->trans()->position();
    g.Frames(60);
    EXPECT_GT(engine::Vector3::Distance(Fish(first).front()->trans()->position(), handed), 0.1f)
        << "the freed fish does not move";
    EXPECT_FALSE(Helper::IsTouchMaskShown()) << "the screen stayed blocked";

    // The next fish comes into the cage; nothing is saved twice.
    ASSERT_TRUE(g.Until([&] { return cage->fishState == UnlockFishController::FishState::Imprison; }, 60 * 3));
    EXPECT_EQ(rescue.curSaveID, second);
    EXPECT_TRUE(cage->gameObject()->activeInHierarchy());
    g.Frames(60 * 3);
    EXPECT_EQ(client.mFishDataDict.size(), savedBefore + 1);
    EXPECT_EQ(LiveFish(first), std::make_pair(1, 1));
    ASSERT_TRUE(engine::PlayerPrefs::Flush());
    const Stored stored = ReadStore(dir_ / "prefs.sqlite");
    EXPECT_EQ(stored.keys, 0);
    EXPECT_EQ(stored.index, 2);
    EXPECT_EQ(stored.fish.size(), savedBefore + 1);
}

// A returning player (lessons done) with the keys for the caged fish.
void HomeWithKeys() {
    ClientManager& client = ClientManager::Instance();
    client.mGameEventData.completeDeals = 1;
    client.SaveGameEventData();
    FinishPropLessons();
    FinishCagedFishLesson();
    client.guideData.feedFish = GuideState::FINISHED;
    client.guideData.firstFishFree = GuideState::FINISHED;
    client.SaveGuideData();
    client.unlockFishData.keyNum = UnlockFishMananger::Instance().GetCurFishNeedKey();
    client.SaveUnlockFishData();
}

TEST_F(CagedFish, AKillAtAnyCommitOfARescueLosesNoKeyAndNoFishAndNeverGivesAFishTwice) {
    const fs::path live = dir_ / "live";
    fs::create_directories(live);
    int id = -1, need = 0;
    Stored before;
    std::vector<fs::path> copies;
    {
        GameHarness g(live);
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        // The second row: the first freed fish already swims in the tank.
        ClientManager& client = ClientManager::Instance();
        client.AddFishData(FishData("1799999000", FishIdOfRow(1), "1799999000"));
        client.unlockFishData.saveFishIndex = 2;
        client.SaveUnlockFishData();
        UnlockFishMananger::Instance().UpdateFishInfo();
        HomeWithKeys();
        g.Stop(false);
        g.Start();
        WaitForHome(g);
        ASSERT_TRUE(g.Until([&] { return UnlockReady(g); }, 60 * 20)) << g.State()["panels"].dump();
        id = UnlockFishMananger::Instance().curSaveID;
        need = UnlockFishMananger::Instance().GetCurFishNeedKey();
        ASSERT_EQ(id, FishIdOfRow(2));
        ASSERT_TRUE(engine::PlayerPrefs::Flush());
        before = ReadStore(live / "prefs.sqlite");
        ASSERT_EQ(before.keys, need);

        std::mutex m;
        engine::PlayerPrefs::SetCommitHook([&] {
            std::lock_guard lock(m);
            const fs::path dir = dir_ / ("kill" + std::to_string(copies.size()));
            fs::create_directories(dir);
            for (const char* f : {"prefs.sqlite", "prefs.sqlite-wal"})
                if (fs::exists(live / f)) fs::copy_file(live / f, dir / f);
            copies.push_back(dir);
            return 0;
        });
        ASSERT_TRUE(PressUnlock(g));
        ASSERT_TRUE(g.Until([&] { return LiveFish(id).first > 0; }, 60 * 12)) << "the rescue never ended";
        g.Frames(60 * 2);
        ASSERT_TRUE(engine::PlayerPrefs::Flush());
        engine::PlayerPrefs::SetCommitHook(nullptr);
    }
    // And a kill once everything is written.
    const fs::path last = dir_ / "killLast";
    fs::create_directories(last);
    for (const char* f : {"prefs.sqlite", "prefs.sqlite-wal"})
        if (fs::exists(live / f)) fs::copy_file(live / f, last / f);
    copies.push_back(last);
    ASSERT_GE(copies.size(), 2u);
    bool sawSpent = false;
    for (std::size_t n = 0; n < copies.size(); ++n) {
        SCOPED_TRACE("killed at commit " + std::to_string(n));
        const Stored s = ReadStore(copies[n] / "prefs.sqlite");
        int freed = 0;
        for (const auto& [uid, fish] : s.fish) freed += fish == id;
        const bool kept = s.keys == need && s.index == 2 && freed == 0 && s.fish.size() == before.fish.size();
        const bool spent = s.keys == 0 && s.index == 3 && freed == 1 && s.fish.size() == before.fish.size() + 1;
        ASSERT_TRUE(kept || spent) << "keys " << s.keys << ", row " << s.index << ", fish " << s.fish.size();
        sawSpent |= spent;

        // The restart shows what the store holds, and freeing again gives exactly one fish.
        GameHarness g(copies[n]);
        g.Start();
        WaitForHome(g);
        g.Frames(60);
        EXPECT_EQ(LiveFish(id).first, freed);
        UnlockFishMananger& rescue = UnlockFishMananger::Instance();
        if (kept) {
            ASSERT_EQ(rescue.curSaveID, id);
            ASSERT_TRUE(g.Until([&] { return UnlockReady(g); }, 60 * 20));
            ASSERT_TRUE(PressUnlock(g));
            ASSERT_TRUE(g.Until([&] { return LiveFish(id).first > 0; }, 60 * 12));
        } else {
            EXPECT_EQ(rescue.curSaveID, FishIdOfRow(3));
        }
        g.Frames(60 * 2);
        ASSERT_TRUE(engine::PlayerPrefs::Flush());
        const Stored end = ReadStore(copies[n] / "prefs.sqlite");
        int ids = 0;
        for (const auto& [uid, fish] : end.fish) ids += fish == id;
        EXPECT_EQ(ids, 1) << "the fish of row 2 is saved once";
        EXPECT_EQ(end.fish.size(), before.fish.size() + 1) << "no saved fish was overwritten or lost";
        EXPECT_EQ(end.keys, 0);
        EXPECT_EQ(LiveFish(id).first, 1);
    }
    EXPECT_TRUE(sawSpent) << "no copy holds the rescue";
}

// A returning player at home with the caged fish of row 2 at rest in its cage.
UnlockFishController* CageAtRest(GameHarness& g) {
    g.Start();
    [&] { ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30)); }();
    ClientManager& client = ClientManager::Instance();
    client.unlockFishData.saveFishIndex = 2;
    client.SaveUnlockFishData();
    HomeWithKeys();
    client.unlockFishData.keyNum = 0;
    client.SaveUnlockFishData();
    g.Stop(false);
    g.Start();
    WaitForHome(g);
    UnlockFishController* cage = UnlockFishController::Current();
    const bool ready = g.Until(
        [&] { return cage && cage->fishState == UnlockFishController::FishState::Imprison && cage->FishModel(); },
        60 * 10);
    return ready ? cage : nullptr;
}

AnimController Group(std::string name, std::vector<AnimControllerItem> items) {
    return {std::move(name), std::move(items)};
}
AnimControllerItem Clip(int id, float wait) { return {AnimType::Animation, id, "", wait, true}; }
AnimControllerItem Fx(float wait) { return {AnimType::Effect, 0, "effects_fishlove1", wait, true}; }

TEST_F(CagedFish, ReactionGroupsThatAreEmptyLackTheWinGroupOrHoldOnlyEffectsLeaveTheFishAsItIs) {
    GameHarness g(dir_);
    UnlockFishController* cage = CageAtRest(g);
    ASSERT_TRUE(cage);
    GameController::Instance().mSceneState = eSceneState::game;  // as during a deal: no home stand-by
    int combos = 0;
    engine::Messenger::AddListener<>(
        "FishPlayComboAnim", [&] { ++combos; }, this);
    struct Case {
        const char* what;
        CagedFishReactions reactions;
    };
    const Case cases[] = {
        {"no groups at all", {}},
        {"no win group of the deal's difficulty", {{}, {Group("wow", {Clip(6, 0)})}, {}}},
        {"a win group of effects only", {{}, {Group("singing", {Fx(0), Fx(0.5f)})}, {}}},
    };
    GameController::Instance().difficulty = GameDifficulty::NORMAL;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cage->SetReactions(c.reactions);
        cage->happyCycles = 0;
        for (const char* e : {"PlayCombo", "GameWinAutoCard", "LongTimeNoOperateInGame", "OperateInGame"})
            engine::Messenger::Broadcast(e);
        g.Frames(60 * 8);
        EXPECT_EQ(combos, 0);
        EXPECT_EQ(cage->happyCycles, 0) << "no happy loop without a group to time it by";
        EXPECT_EQ(cage->PlayingClip(), 0) << "the fish is back at rest";
        EXPECT_EQ(cage->fishState, UnlockFishController::FishState::Imprison);
    }
    engine::Messenger::RemoveOwner(this);
}

TEST_F(CagedFish, ACombosReactionRunsWhenTheFishRestsAndAWinLoopsItsHappyCycleUntilTheGameScreenGoes) {
    GameHarness g(dir_);
    UnlockFishController* cage = CageAtRest(g);
    ASSERT_TRUE(cage);
    GameController::Instance().mSceneState = eSceneState::game;  // as during a deal: no home stand-by
    int combos = 0;
    engine::Messenger::AddListener<>(
        "FishPlayComboAnim", [&] { ++combos; }, this);
    cage->SetReactions(
        {{Group("cheer", {Clip(6, 0)})}, {Group("singing", {Clip(5, 0)}), Group("cool", {Fx(0), Clip(6, 1.5f)})}, {}});
    engine::Messenger::Broadcast("PlayCombo");
    g.Frames(2);
    EXPECT_EQ(combos, 1);
    EXPECT_EQ(cage->PlayingClip(), 6);
    engine::Messenger::Broadcast("PlayCombo");
    EXPECT_EQ(combos, 1) << "a combo while a reaction plays is ignored";

    // A won deal of difficulty 1 runs "cool"; its happy loop begins 1.2 s after its
    // longest step has ended, and stops when the game screen hides.
    GameController::Instance().difficulty = GameDifficulty::HARD;
    cage->stopWinInternalAnim = false;
    engine::Messenger::Broadcast("GameWinAutoCard");
    auto* clips = cage->FishModel()->GetComponent<engine::ClipPlayer>();
    ASSERT_TRUE(clips);
    const float start = 1.5f + clips->ClipLength(6) + 1.2f;
    g.Frames(static_cast<int>(60 * 1.6f));
    EXPECT_EQ(cage->PlayingClip(), 6) << "the step of \"cool\" at 1.5 s";
    g.Frames(static_cast<int>(60 * (start - 1.6f)) - 6);
    EXPECT_EQ(cage->happyCycles, 0);
    g.Frames(12);
    EXPECT_EQ(cage->happyCycles, 1);
    g.Frames(60 * 4);
    EXPECT_GE(cage->happyCycles, 3);
    engine::Messenger::Broadcast("GameUIHide");
    const int cycles = cage->happyCycles;
    g.Frames(60 * 4);
    EXPECT_EQ(cage->happyCycles, cycles);
    engine::Messenger::RemoveOwner(this);
}

TEST_F(CagedFish, HomeIdlenessWithTheFishAtRestBringsTheInvitationToPlayAndAnythingElseGoingOnEndsIt) {
    GameHarness g(dir_);
    ASSERT_TRUE(CageAtRest(g));
    int invited = 0, announced = 0, ended = 0;
    engine::Messenger::AddListener<>(
        "FishSpeakPlayGame", [&] { ++invited; }, this);
    engine::Messenger::AddListener<>(
        "LongTimeNoOperateInHome", [&] { ++announced; }, this);
    engine::Messenger::AddListener<>(
        "OperateInHome", [&] { ++ended; }, this);
    ASSERT_TRUE(g.Until([&] { return invited == 1; }, 60 * 7)) << "no invitation after 5 s at rest";
    EXPECT_EQ(announced, 1);
    UnlockFishController* cage = UnlockFishController::Current();
    EXPECT_EQ(cage->mContent, "Let's play a deal!");
    // The bubble keeps the fish busy; the next 5 s at rest repeat the invitation only.
    ASSERT_TRUE(g.Until([&] { return invited == 2; }, 60 * 12));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(ended, 0);
    // A panel over home ends the spell, and nothing is counted while it is open.
    UIManager::Instance().Show(UIPanelType::Setting);
    g.Frames(60 * 8);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(invited, 2);
    engine::Messenger::RemoveOwner(this);
}

TEST_F(CagedFish, EachNewKeyMayMakeTheFishCheerWithAChanceThatStepsDownAndIsSaved) {
    GameHarness g(dir_);
    ASSERT_TRUE(CageAtRest(g));
    GameController::Instance().mSceneState = eSceneState::game;  // no home stand-by bubble in between
    ClientManager& client = ClientManager::Instance();
    int cheers = 0;
    engine::Messenger::AddListener<>(
        "FishSpeakWhenGetKey", [&] { ++cheers; }, this);
    // Before the first-fish lesson is done a key changes nothing.
    client.guideData.firstFishFree = GuideState::START;
    engine::Messenger::Broadcast("FishShowEmojiWhenGetKey");
    engine::Messenger::Broadcast("PopUIFinished");
    EXPECT_EQ(client.unlockFishData.activeWhenGetKeyRate, 100);
    EXPECT_EQ(cheers, 0);
    client.guideData.firstFishFree = GuideState::FINISHED;
    // The first key after it cheers for sure, and only once the next pop-up is over.
    engine::Messenger::Broadcast("FishShowEmojiWhenGetKey");
    EXPECT_EQ(cheers, 0);
    engine::Messenger::Broadcast("PopUIFinished");
    EXPECT_EQ(cheers, 1);
    const int cheer = UnlockFishController::Current()->ShownMeme();
    EXPECT_TRUE(cheer >= 4 && cheer <= 6) << "the cheer shows emoji " << cheer;
    engine::Messenger::Broadcast("PopUIFinished");
    EXPECT_EQ(cheers, 1) << "one cheer per key";
    for (int rate : {50, 30, 30}) {
        engine::Messenger::Broadcast("FishShowEmojiWhenGetKey");
        engine::Messenger::Broadcast("PopUIFinished");
        g.Frames(1);
        ASSERT_TRUE(engine::PlayerPrefs::Flush());
        const auto saved =
            nlohmann::json::parse(engine::PlayerPrefs::GetString("UnlockFishData", "{}"), nullptr, false);
        EXPECT_EQ(saved.value("activeWhenGetKeyRate", -1), rate);
    }
    engine::Messenger::RemoveOwner(this);
}

TEST_F(CagedFish, TooFewKeysShowTheFishsEmojiInTurnThenTheEarnKeyHelpWhoseCloseStartsNothingAndWhosePlayStartsADeal) {
    GameHarness g(dir_);
    ASSERT_TRUE(CageAtRest(g));
    ASSERT_TRUE(g.Until([&] { return UnlockReady(g); }, 60 * 20));
    UnlockFishController* cage = UnlockFishController::Current();
    const std::string box = "Content/Center/Box/";
    int tap = 0;
    for (const char* button : {"BtnClose", "BtnOk"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(g.Until([&] { return g.Press("Home", kUnlock); }, 120));
        // The fish shows its mood first: asking for a key, then pleading.
        const int emoji = tap++ == 0 ? 7 : 3;
        ASSERT_TRUE(g.Until([&] { return cage->ShownMeme() == emoji; }, 30)) << "no emoji " << emoji;
        g.Frames(1);
        EXPECT_TRUE(DrawsSprite({"Fish/Emoji", "emoji_" + std::to_string(emoji)}));
        EXPECT_FALSE(g.PanelActive("EarnKeyHelp")) << "the help covers the emoji at once";
        ASSERT_TRUE(g.Until([&] { return !g.Button("EarnKeyHelp", box + button).is_null(); }, 60 * 2));
        g.Frames(30);
        EXPECT_EQ(ClientManager::Instance().unlockFishData.keyNum, 0) << "nothing is spent";
        ASSERT_TRUE(g.Press("EarnKeyHelp", box + button));
        ASSERT_TRUE(g.Until([&] { return !g.PanelActive("EarnKeyHelp"); }, 60 * 2));
        g.Frames(30);
        EXPECT_EQ(g.PanelActive("Home"), std::string(button) == "BtnClose");
    }
    EXPECT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 10)) << "the play button started no deal";
}

}  // namespace
}  // namespace gametest
