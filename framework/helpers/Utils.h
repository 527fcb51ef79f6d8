// The maker's static utility class: number reading, time stamps and time texts, random
// choices (the seeded shuffle that turns a deal id into a card order), the log line,
// MD5, file helpers, enumeration conversion, delayed calls and scene-object shortcuts.
#pragma once

#include "engine/math/Math.h"
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "framework/helpers/Helper.h"
#include "framework/helpers/HelperTime.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace engine {
class Animator;
class ClipAnimation;
class RawImage;
class RectTransform;
}  // namespace engine

namespace QuorlyGame {

// The kind of a DebugLog line.
enum class DebugType { DATA_ACCESS = 0, DATA_INFO = 1, DATA_ERROR = 2, GAMEPLAY_INFO = 3, STAT_INFO = 4 };

// The members of an enumeration, for ToEnum: specialise with
//   static constexpr std::array<std::pair<T, std::string_view>, N> members{...};
template <typename T>
struct EnumMembers;

template <>
struct EnumMembers<DebugType> {
    static constexpr std::array<std::pair<DebugType, std::string_view>, 5> members{{
        {DebugType::DATA_ACCESS, "DATA_ACCESS"},
        {DebugType::DATA_INFO, "DATA_INFO"},
        {DebugType::DATA_ERROR, "DATA_ERROR"},
        {DebugType::GAMEPLAY_INFO, "GAMEPLAY_INFO"},
        {DebugType::STAT_INFO, "STAT_INFO"},
    }};
};

class Utils {
public:
    // --- reading text ---
    // The number in `text` (surrounding blanks and a sign allowed), else the default.
    static int ParserInt(std::string_view text, int defVal);
    static float ParserFloat(std::string_view text, float defVal);
    // Nothing for an empty text, else the pieces between commas.
    static std::optional<std::vector<std::string>> SplitStr(std::string_view str);
    // "k1=v1;k2=v2" as pairs in text order; pieces without exactly one '=' are skipped.
    static std::vector<std::pair<std::string, std::string>> ParseUmengParam(std::string_view paramStr);
    // The smallest multiple of a positive `factor` at or above `num` (0 for factor 0).
    static int CeilNumber(float num, int factor);

    // --- time ---
    // Seconds from 1970-01-01 to UTC now, or to the local wall-clock reading taken as UTC.
    // 32-bit: held at the largest value past 2038-01-19 03:14:07 instead of wrapping.
    static std::int32_t GetTimeStamp(bool isUtc);
    static std::int32_t GetUnixTime();
    static double GetMilliseconds();
    // The local epoch plus `timeStamp` seconds.
    static Helper::DateTime TimeStampToDateTime(int timeStamp);
    static std::string GetCurrentTime(std::string_view fmt);
    // "mm:ss" with the minutes not capped at 59.
    static std::string FormatTime(int time);
    // "mm:ss" below an hour, "HH:mm:ss" from an hour on.
    static std::string GetTimeText(int diTime);
    // "1h30m", "15m", "2h"; empty for less than a minute.
    static std::string GetHourText(float hours);

    // --- random choices (the engine's global generator) ---
    static int GetRandomInt(int max);
    // One of the `delimiter`-separated values, chosen with the integer weights of
    // `randRate`; nothing when the texts are empty, differ in length or weigh nothing.
    // A weight that is not an integer throws Helper::FormatError.
    static std::optional<std::string> RandBound(std::string_view randValue, std::string_view randRate, char delimiter);

    // Fisher-Yates from the end with the generator's current state.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = GetRandomInt(n);
            T held = std::move(list[k]);
            --n;
            list[k] = std::move(list[n]);
            list[n] = std::move(held);
        }
    }
    // The order fixed by `seed`; afterwards the generator is reseeded from the clock so
    // later draws do not repeat from the seed.
    template <typename T>
    static void ShuffleBySeed(int seed, std::vector<T>& list) {
        engine::Random::InitState(seed);
        Shuffle(list);
        engine::Random::InitState(ClockSeed());
    }
    // The low 32 bits of the local time in 100-nanosecond units since 0001-01-01.
    static int ClockSeed();

    // --- log and hashing ---
    // Info line "[QuorlyGame] [debug:<TYPE>] <info>".
    static void DebugLog(DebugType type, std::string_view info);
    // Lower-case hexadecimal MD5 of the UTF-8 bytes.
    static std::string Md5Sum(std::string_view strToEncrypt);

    // --- screen ---
    static float GetScreenHeightSide();  // the larger of width and height
    static float GetScreenWidthSide();   // the smaller

    // --- files ("/" separates folders); failures are logged and give false ---
    std::string GetDataPath() const;
    static bool CreateFolder(const std::string& path);
    // Replaces the file whole: written beside it and renamed over it.
    static bool CreateFile(const std::string& filePath, const std::vector<std::uint8_t>& content);
    static bool isFileExists(const std::string& path);
    static bool DeleteFile(const std::string& fileName);
    // Never overwrites an existing target.
    static bool CopyFile(const std::string& fromPath, const std::string& toPath);

    // --- installed packages (nothing to list off Android) ---
    static std::vector<std::string>& GetAllPackages();
    static bool IsPackageInstalled(const std::string& packageName);

    // --- enumerations and arrays ---
    template <typename T>
    static T ToEnum(int value, T defaultValue) {
        for (const auto& [member, name] : EnumMembers<T>::members) {
            if (static_cast<int>(member) == value) return member;
        }
        return defaultValue;
    }
    template <typename T>
    static T ToEnum(std::string_view value, T defaultValue) {
        for (const auto& [member, name] : EnumMembers<T>::members) {
            if (name == value) return member;
        }
        return defaultValue;
    }
    template <typename T>
    static std::string JoinToString(const std::vector<T>& l, std::string_view c) {
        std::ostringstream out;
        for (size_t i = 0; i < l.size(); ++i) {
            if (i) out << c;
            out << l[i];
        }
        return out.str();
    }
    // A copy without the element at `index` (an index outside the array is a
    // programming error: std::out_of_range).
    template <typename T>
    static std::vector<T> RemoveAt(const std::vector<T>& arr, int index) {
        if (index < 0 || static_cast<size_t>(index) >= arr.size()) {
            throw std::out_of_range("RemoveAt: index " + std::to_string(index) + " outside an array of " +
                                    std::to_string(arr.size()));
        }
        std::vector<T> out;
        out.reserve(arr.size() - 1);
        for (size_t i = 0; i < arr.size(); ++i) {
            if (i != static_cast<size_t>(index)) out.push_back(arr[i]);
        }
        return out;
    }

    // --- waits and positions ---
    // Waits `time` seconds of game time, then calls `cb` when set.
    static engine::Routine DoWaitFor(float time, std::function<void()> cb);
    // Runs DoWaitFor on the routine scheduler, without an owner or tag.
    static void WaitFor(float time, std::function<void()> cb);
    // The squared distance is below 0.001.
    static bool IsVeryClose(engine::Vector3 vec1, engine::Vector3 vec2);

    // --- animation shortcuts ---
    // Plays the state named like the clip from its start at speed 1; `cb` runs after
    // the length of the state then current (read at once).
    static void PlayAnim(engine::Animator* anim, const std::string& clip, int layer, std::function<void()> cb);
    // Plays the clip from time 0 at speed 1; `cb` runs after the clip's length.
    static void PlayAnim(engine::ClipAnimation* anim, const std::string& clip, std::function<void()> cb);
    static void PlayAnims(engine::ClipAnimation* anim, const std::string& clip, float time, float speed);
    // Shows the first frame of the default clip (or of `clip`) and stays there.
    static void ShowFirstFrame(engine::ClipAnimation* anim);
    static void ShowFirstFrame(engine::ClipAnimation* anim, const std::string& clip);
    // Speed 0 and the clip's state at its start: the animator stays on its first frame.
    static void ShowFirstFrame(engine::Animator* anim, const std::string& clip);
    // Anchors the rectangle to the whole parent: anchors 0..1, no size difference,
    // position 0, scale 1. Nothing for null.
    static void StretchRectTransform(engine::GameObject* go);
    static void StretchRectTransform(engine::RectTransform* rect);
    // A routine that fetches a texture by address ("file:///" is put in front of a
    // text without it), waits frame by frame until the request is done, logs the
    // request's error text (empty on success) and, when a texture came back, shows
    // it in the image. On failure the image keeps what it showed.
    static engine::Routine SetTexture(engine::RawImage* uiImage, std::string textureLocalUrl);

    // --- scene objects ---
    // When neither is null: puts the child under the parent with local position 0,
    // scale 1 and no rotation.
    static void SetParent(engine::GameObject* child, engine::GameObject* parent);
    static void SetParent(engine::GameObject* child, engine::Transform* parent);
    static void SetParent(engine::Transform* child, engine::GameObject* parent);
    static void SetParent(engine::Transform* child, engine::Transform* parent);
    // The descendant named by `str` (a child name or names separated by "/"), or null.
    static engine::GameObject* Child(const engine::GameObject* obj, std::string_view str);
    static engine::Transform* Child(const engine::Transform* obj, std::string_view str);
    static engine::Transform* Child(const engine::Component* obj, std::string_view str);

    inline static std::vector<std::string> allInstalledPackages;
};

}  // namespace QuorlyGame
