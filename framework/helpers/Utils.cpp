/*
 * Collects the game's general helpers: lenient number parsing, time texts, weighted draws, file
 * work, delayed callbacks, and shortcuts for transforms and animations. Many of them accept null
 * objects and then do nothing or return null, so lookups can be chained without checks. Text
 * cutting, number reading and date formatting are handed to Helper. The PlayAnim functions pass
 * their callback to WaitFor, which runs it from a routine after the clip's length. The shared
 * state used here is the package list, which GetAllPackages clears and IsPackageInstalled
 * searches.
 */
#include "framework/helpers/Utils.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "framework/helpers/Helper.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace QuorlyGame {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// .NET's "D2": at least two digits, a minus sign in front of negative values.
std::string D2(long long value) {
    char text[32];
    if (value < 0) {
        std::snprintf(text, sizeof text, "-%02lld", -value);
    } else {
        std::snprintf(text, sizeof text, "%02lld", value);
    }
    return text;
}

// Holds out-of-range values at the nearest limit instead of letting them wrap to the other sign.
std::int32_t Clamp32(long long value) {
    return static_cast<std::int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

// A float truncated toward zero, held inside the int range (NaN gives 0).
int TruncToInt(double value) {
    // NaN would pass through clamp unchanged, and converting it to int is undefined, so it is
    // caught first.
    if (std::isnan(value)) return 0;
    // The clamp must come before the cast, since converting a double outside the int range is
    // undefined. Both limits are exact as doubles.
    return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// 0001-01-01 00:00 to 1970-01-01 00:00 in 100-nanosecond units.
constexpr long long kTicksBeforeUnixEpoch = 621'355'968'000'000'000LL;

}  // namespace

// The default covers text that Helper cannot read as an integer; no error reaches the caller.
int Utils::ParserInt(std::string_view text, int defVal) { return Helper::ReadInt(text).value_or(defVal); }

float Utils::ParserFloat(std::string_view text, float defVal) { return Helper::ReadFloat(text).value_or(defVal); }

std::optional<std::vector<std::string>> Utils::SplitStr(std::string_view str) {
    // Empty input is reported as no list at all, so callers must test the optional before using
    // the pieces.
    if (str.empty()) return std::nullopt;
    return Helper::Cut(str, ',');
}

std::vector<std::pair<std::string, std::string>> Utils::ParseUmengParam(std::string_view paramStr) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (paramStr.empty()) return pairs;
    for (const std::string& piece : Helper::Cut(paramStr, ';')) {
        std::vector<std::string> parts = Helper::Cut(piece, '=');
        // Pieces that do not cut into exactly two parts are dropped silently. The others keep
        // their order, and repeated keys stay as separate pairs.
        if (parts.size() == 2) pairs.emplace_back(std::move(parts[0]), std::move(parts[1]));
    }
    return pairs;
}

int Utils::CeilNumber(float num, int factor) {
    if (factor == 0) return 0;
    // Rounds up to a multiple of factor: 17 with factor 5 gives 3.4, then 4, then 20. Negative
    // numbers move toward zero, so -7 with factor 5 gives -5.
    const float quotient = std::ceil(num / static_cast<float>(factor));
    // Multiplies in 64 bits so that the product can be clamped instead of overflowing.
    return Clamp32(static_cast<long long>(factor) * TruncToInt(quotient));
}

std::int32_t Utils::GetTimeStamp(bool isUtc) {
    // The local branch counts seconds of the local clock reading, so it differs from the UTC
    // branch by the current zone offset. Helper::GetTimeStamp subtracts LocalEpoch instead, so the
    // two are not interchangeable.
    const auto sinceEpoch = isUtc ? duration_cast<seconds>(engine::CalendarClock::Now().time_since_epoch())
                                  : duration_cast<seconds>(Helper::Now().time_since_epoch());
    // Sticks at the largest 32-bit value once the seconds pass it, in January 2038.
    return Clamp32(sinceEpoch.count());
}

std::int32_t Utils::GetUnixTime() { return GetTimeStamp(true); }

double Utils::GetMilliseconds() {
    return duration<double, std::milli>(engine::CalendarClock::Now().time_since_epoch()).count();
}

// Inverse of Helper::ConvertDataTimeToLong for whole seconds, as both use LocalEpoch. Stamps from
// GetTimeStamp(false) count from another origin and do not belong here.
Helper::DateTime Utils::TimeStampToDateTime(int timeStamp) { return Helper::LocalEpoch() + seconds(timeStamp); }

std::string Utils::GetCurrentTime(std::string_view fmt) { return Helper::FormatDateTime(Helper::Now(), fmt); }

std::string Utils::FormatTime(int time) {
    const long long t = time;
    // Minutes are not wrapped into hours: 3725 gives "62:05", where GetTimeText gives "01:02:05".
    return D2(t / 60) + ":" + D2(t % 60);
}

std::string Utils::GetTimeText(int diTime) {
    const long long t = diTime;
    if (t < 3600) return D2(t % 3600 / 60) + ":" + D2(t % 60);
    return D2(t / 3600) + ":" + D2(t % 3600 / 60) + ":" + D2(t % 60);
}

std::string Utils::GetHourText(float hours) {
    const int h = TruncToInt(hours);
    // Takes the minutes within the hour, with fractions cut off: 1.5 hours is 90 minutes, 90 % 60
    // = 30, and the text is "1h30m".
    const int m = TruncToInt(static_cast<double>(hours * 60.0f)) % 60;
    std::string text;
    // Zero parts are left out, so 0.25 gives "15m" and 2 gives "2h". Anything below one minute, or
    // negative, gives an empty text.
    if (h > 0) text += std::to_string(h) + "h";
    if (m > 0) text += std::to_string(m) + "m";
    return text;
}

int Utils::GetRandomInt(int max) { return engine::Random::Range(0, max); }

// Picks one value with a probability proportional to its weight. Empty input, lists of different
// length and weights without a positive sum give nothing, while a weight that is not an integer
// throws FormatError, so callers have two kinds of failure to handle.
std::optional<std::string> Utils::RandBound(std::string_view randValue, std::string_view randRate, char delimiter) {
    if (randValue.empty() || randRate.empty()) return std::nullopt;
    const std::vector<std::string> values = Helper::Cut(Trim(randValue), delimiter);
    const std::vector<std::string> rates = Helper::Cut(Trim(randRate), delimiter);
    if (values.size() != rates.size()) return std::nullopt;

    // Cumulative weights stand for the pool of values repeated by their weight: the
    // same draw picks the same value, without building the pool.
    std::vector<long long> upTo(rates.size());
    long long total = 0;
    for (size_t i = 0; i < rates.size(); ++i) {
        std::optional<int> rate = Helper::ReadInt(rates[i]);
        if (!rate)
            throw Helper::FormatError("weight '" + rates[i] + "' in '" + std::string(randRate) + "' is not an integer");
        // Negative weights count as zero. With weights 1, 0, 3 the running sums are 1, 1, 4.
        if (*rate > 0) total += *rate;
        upTo[i] = total;
    }
    if (total == 0) return std::nullopt;
    // Range takes int bounds, so a larger sum cannot be drawn from. The sum is held in 64 bits so
    // that this test sees its true size.
    if (total > INT_MAX) {
        engine::Log::Error("Utils: the weights '", randRate, "' add up to more than a draw can reach");
        return std::nullopt;
    }
    const long long draw = engine::Random::Range(0, static_cast<int>(total));
    for (size_t i = 0; i < upTo.size(); ++i) {
        // The first running sum above the draw wins. With sums 1, 1, 4 a draw of 0 picks the first
        // value and 1 to 3 pick the third; the strict comparison keeps the zero-weight second
        // value out.
        if (draw < upTo[i]) return values[i];
    }
    return std::nullopt;  // not reached: draw < total == upTo.back()
}

int Utils::ClockSeed() {
    const long long ticks = Helper::Now().time_since_epoch().count() + kTicksBeforeUnixEpoch;
    // Keeps the low 32 bits of the tick count, which change with each 100-nanosecond tick and
    // repeat after about 429 seconds. The result may be negative.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<unsigned long long>(ticks)));
}

void Utils::DebugLog(DebugType type, std::string_view info) {
    // Stays "?" when the value is not among the listed enum members, so the message is still
    // logged.
    std::string_view name = "?";
    for (const auto& [member, memberName] : EnumMembers<DebugType>::members) {
        if (member == type) name = memberName;
    }
    engine::Log::Info("[QuorlyGame] [debug:", name, "] ", info);
}

std::string Utils::Md5Sum(std::string_view strToEncrypt) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        engine::Log::Error("Utils: MD5 is not available");
        return "";
    }
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        char pair[3];
        // Two digits per byte keep leading zeros, so the text has the full 32 lower-case
        // characters. The third char of the buffer holds the terminator.
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

float Utils::GetScreenHeightSide() {
    // Uses the longer side whatever the orientation: 1920 for both 1920x1080 and 1080x1920.
    // GetScreenWidthSide takes the shorter one.
    return static_cast<float>(std::max(engine::Device::screenWidth(), engine::Device::screenHeight()));
}

float Utils::GetScreenWidthSide() {
    return static_cast<float>(std::min(engine::Device::screenWidth(), engine::Device::screenHeight()));
}

std::string Utils::GetDataPath() const { return engine::Paths::DataFolder(); }

bool Utils::CreateFolder(const std::string& path) {
    // The error_code overloads report failures through ec, so file system errors come back as
    // false and not as exceptions.
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    // Creates missing parent folders as well.
    fs::create_directories(path, ec);
    if (ec) {
        engine::Log::Error("CreateFolder ", path, " failed: ", ec.message());
        return false;
    }
    return true;
}

// Writes the content to a temporary file and then renames it over the target, so a failed write
// leaves an existing target as it was. Missing folders are created on the way.
bool Utils::CreateFile(const std::string& filePath, const std::vector<std::uint8_t>& content) {
    engine::Log::Info("CreateFile file path = ", filePath);
    const size_t slash = filePath.rfind('/');
    if (slash == std::string::npos) {
        engine::Log::Error("CreateFile: '", filePath, "' names no folder");
        return false;
    }
    const std::string folder = filePath.substr(0, slash);
    engine::Log::Info("CreateFile folder = ", folder);
    // A path such as "/a.txt" has an empty folder part, meaning the root, and needs no folder
    // created.
    if (!folder.empty() && !CreateFolder(folder)) return false;

    // Placed next to the target so that the rename stays inside one folder.
    const std::string temp = filePath + ".tmp";
    {
        // The surrounding block closes the stream before the rename; renaming an open file fails
        // on some platforms.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
        // One test covers a failed open, write or flush, because the stream keeps its failed
        // state.
        if (!out.flush()) {
            engine::Log::Error("CreateFile: cannot write '", temp, "'");
            std::error_code ignored;
            fs::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, filePath, ec);
    if (ec) {
        engine::Log::Error("CreateFile: cannot replace '", filePath, "': ", ec.message());
        // Reuses ec, so the message above has to be logged first.
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool Utils::isFileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Utils::DeleteFile(const std::string& fileName) {
    std::error_code ec;
    // A path that is not a regular file counts as success: a missing file is already gone, and a
    // folder is left alone.
    if (!fs::is_regular_file(fileName, ec)) return true;
    fs::remove(fileName, ec);
    if (ec) {
        engine::Log::Error("DeleteFile ", fileName, " failed: ", ec.message());
        return false;
    }
    return true;
}

bool Utils::CopyFile(const std::string& fromPath, const std::string& toPath) {
    std::error_code ec;
    // Option none makes an existing target an error, so this does not overwrite. The target's
    // folder must exist already.
    fs::copy_file(fromPath, toPath, fs::copy_options::none, ec);
    if (ec) {
        engine::Log::Error("CopyFile ", fromPath, " to ", toPath, " failed: ", ec.message());
        return false;
    }
    return true;
}

std::vector<std::string>& Utils::GetAllPackages() {
    // Only the Android layer can list installed applications; elsewhere there are none.
    allInstalledPackages.clear();
    // Returns the shared list itself, not a copy: changes made through the reference are seen by
    // IsPackageInstalled, and the next call clears them.
    return allInstalledPackages;
}

bool Utils::IsPackageInstalled(const std::string& packageName) {
    // Searches the list as it stands and does not refresh it.
    return std::find(allInstalledPackages.begin(), allInstalledPackages.end(), packageName) !=
           allInstalledPackages.end();
}

// The address is taken by value because the routine outlives the call and needs its own copy
// across the waits.
engine::Routine Utils::SetTexture(engine::RawImage* uiImage, std::string textureLocalUrl) {
    if (textureLocalUrl.find("file:///") == std::string::npos) textureLocalUrl = "file:///" + textureLocalUrl;
    // The image may be destroyed while the request runs.
    engine::WeakRef<engine::RawImage> image = uiImage;
    std::shared_ptr<engine::TextureRequest> request = engine::TextureRequest::Get(textureLocalUrl);
    while (!request->isDone()) co_await engine::Wait::NextFrame();
    // Logged on success too, then with an empty error text.
    engine::Log::Info("SetTexture ", textureLocalUrl, " error: ", request->error());
    if (!request->error().empty() || !request->texture()) co_return;
    // The image is looked up again after the waits; if it is gone, the loaded texture is not
    // assigned.
    if (engine::RawImage* img = image.Get()) img->texture = request->texture();
}

engine::Routine Utils::DoWaitFor(float time, std::function<void()> cb) {
    co_await engine::Wait::Seconds(time);
    if (cb) cb();
}

void Utils::WaitFor(float time, std::function<void()> cb) {
    // Returns at once, and cb runs later from the routine. No object of the caller is passed
    // along, so whatever cb captures must still be valid when the time is up.
    engine::Routines::Start(nullptr, DoWaitFor(time, std::move(cb)));
}

bool Utils::IsVeryClose(engine::Vector3 vec1, engine::Vector3 vec2) {
    const engine::Vector3 d = vec1 - vec2;
    // Compares the squared distance, which saves a root; the limit on the distance itself is about
    // 0.032. A gap of 0.03 gives 0.0009 and counts as close, 0.04 gives 0.0016 and does not.
    return d.x * d.x + d.y * d.y + d.z * d.z < 0.001f;
}

void Utils::SetParent(engine::Transform* child, engine::Transform* parent) {
    // A null parent leaves the child where it is, so this cannot be used to detach it.
    if (!child || !parent) return;
    child->SetParent(parent);
    // The local values are reset after the change of parent because they are relative to it; the
    // child ends up exactly on the new parent.
    child->SetLocalPosition({0, 0, 0});
    child->SetLocalScale({1, 1, 1});
    child->SetLocalRotation(engine::Quaternion::Identity());
}

void Utils::SetParent(engine::GameObject* child, engine::GameObject* parent) {
    SetParent(child ? child->transform() : nullptr, parent ? parent->transform() : nullptr);
}

void Utils::SetParent(engine::GameObject* child, engine::Transform* parent) {
    SetParent(child ? child->transform() : nullptr, parent);
}

void Utils::SetParent(engine::Transform* child, engine::GameObject* parent) {
    SetParent(child, parent ? parent->transform() : nullptr);
}

engine::Transform* Utils::Child(const engine::Transform* obj, std::string_view str) {
    // A null start gives null, so the result of one lookup can be passed straight into the next.
    return obj ? obj->Find(str) : nullptr;
}

engine::Transform* Utils::Child(const engine::Component* obj, std::string_view str) {
    return obj ? Child(obj->transform(), str) : nullptr;
}

engine::GameObject* Utils::Child(const engine::GameObject* obj, std::string_view str) {
    engine::Transform* found = obj ? Child(obj->transform(), str) : nullptr;
    return found ? found->gameObject() : nullptr;
}

}  // namespace QuorlyGame

namespace QuorlyGame {

void Utils::PlayAnim(engine::Animator* anim, const std::string& clip, int /*layer*/, std::function<void()> cb) {
    if (!anim) return;
    // Undoes the zero speed that ShowFirstFrame leaves on an animator; without it the clip would
    // stay frozen.
    anim->speed = 1;
    anim->Play(clip, 0);
    // The callback is timed by the length read here and not tied to the animator, so a later
    // change of speed or clip does not move it.
    if (cb) WaitFor(anim->GetCurrentStateInfo().length, std::move(cb));
}

void Utils::PlayAnim(engine::ClipAnimation* anim, const std::string& clip, std::function<void()> cb) {
    if (!anim) return;
    engine::ClipAnimation::ClipState* s = anim->State(clip);
    // With an unknown clip the callback is not run either, so callers must not depend on it for
    // cleanup.
    if (!s) return;
    s->time = 0;
    // The speed sits in the clip's state, where an earlier PlayAnims may have left another value.
    s->speed = 1;
    anim->Play(clip);
    if (cb) WaitFor(s->length(), std::move(cb));
}

void Utils::PlayAnims(engine::ClipAnimation* anim, const std::string& clip, float time, float speed) {
    if (!anim) return;
    engine::ClipAnimation::ClipState* s = anim->State(clip);
    if (!s) return;
    // Starts from the given position at the given speed; both are set before Play so that they
    // hold from the start.
    s->time = time;
    s->speed = speed;
    anim->Play(clip);
}

void Utils::ShowFirstFrame(engine::ClipAnimation* anim) { ShowFirstFrame(anim, ""); }

void Utils::ShowFirstFrame(engine::ClipAnimation* anim, const std::string& clip) {
    if (!anim) return;
    anim->Rewind();
    if (!anim->Play(clip)) return;
    // Sample applies the pose while the clip is playing, so it has to come before Stop.
    anim->Sample();
    anim->Stop();
}

void Utils::ShowFirstFrame(engine::Animator* anim, const std::string& clip) {
    if (!anim) return;
    // The animator stays at zero speed afterwards; PlayAnim sets it back to 1.
    anim->speed = 0;
    anim->Play(clip, 0);
}

void Utils::StretchRectTransform(engine::GameObject* go) {
    // An object whose transform is not a RectTransform gives null in the cast, and the other
    // overload then does nothing.
    if (go) StretchRectTransform(dynamic_cast<engine::RectTransform*>(go->transform()));
}

void Utils::StretchRectTransform(engine::RectTransform* rect) {
    if (!rect) return;
    // Anchors in opposite corners of the parent with a zero size difference make the rectangle
    // cover the parent and follow its size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    // Clears only the depth. It reads x and y back after the anchored position is set, so it must
    // stay below that line.
    rect->SetLocalPosition({rect->localPosition().x, rect->localPosition().y, 0});
    rect->SetLocalScale({1, 1, 1});
}

}  // namespace QuorlyGame
