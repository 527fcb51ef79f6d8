#include "framework/ScheduleManager.h"

#include <chrono>
#include <cstdint>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/time/CalendarClock.h"
#include "engine/time/Time.h"

// ------------------------------------------------------------------ DeviceLevel

eDeviceLevel DeviceLevel::Rate(int vendorId, int cores, int videoMemoryMB, int systemMemoryMB) {
    if (vendorId == 32902) return eDeviceLevel::Low;
    if (cores < 5) return eDeviceLevel::Low;
    if (videoMemoryMB >= 6000) {
        if (systemMemoryMB > 7999) return eDeviceLevel::High;
        return systemMemoryMB >= 4000 ? eDeviceLevel::Mid : eDeviceLevel::Low;
    }
    if (videoMemoryMB < 2000) return eDeviceLevel::Low;
    return systemMemoryMB >= 4000 ? eDeviceLevel::Mid : eDeviceLevel::Low;
}

eDeviceLevel DeviceLevel::GetDevicePerformanceLevel() {
    int vendor = engine::Device::graphicsDeviceVendorID();
    int cores = engine::Device::processorCount();
    int video = engine::Device::graphicsMemorySize();
    int memory = engine::Device::systemMemorySize();
    engine::Log::Info("CPU核心数:", cores);
    if (vendor != 32902 && cores >= 5) {
        engine::Log::Info("显存:", video);
        engine::Log::Info("内存:", memory);
    }
    return Rate(vendor, cores, video, memory);
}

eDeviceLevel DeviceLevel::GetDeviceLevel() {
    level = GetDevicePerformanceLevel();
    return level;
}

// ------------------------------------------------------------------ timers

std::size_t ScheduleManager::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.first);
    for (unsigned char b : k.second) h = h * 1099511628211ull ^ b;
    return h;
}

ScheduleManager::ScheduleManager() : mStartupSteps(DefaultStartupSteps()) {}

ScheduleManager::~ScheduleManager() {
    if (instance_ == this) instance_ = nullptr;
    if (mLowMemoryHandlerId) engine::Application::RemoveLowMemoryHandler(mLowMemoryHandlerId);
}

void ScheduleManager::On(float deltaTime, ScheduleUpdateHandler handler, int loopNum) {
    auto found = mScheduleUpdateItemDic.find(KeyOf(handler));
    if (found != mScheduleUpdateItemDic.end()) {
        sScheduleUpdateItem& item = *found->second;
        if (!item.off) {
            engine::Log::Error("ScheduleUpdate, 同一个函数不能同时注册多个更新器");
            return;
        }
        // Switched off but not yet unlinked: re-arm in place, keeping its position.
        item.deltaTime = deltaTime;
        item.loopNum = loopNum;
        item.accTime = 0;
        item.off = false;
        item.handler = std::move(handler);
        ++item.armCount;
        return;
    }
    if (!mFreeScheduleUpdateItemNodeQueue.empty()) {
        mScheduleUpdateItemList.splice(mScheduleUpdateItemList.end(), mFreeScheduleUpdateItemNodeQueue,
                                       mFreeScheduleUpdateItemNodeQueue.begin());
    } else {
        mScheduleUpdateItemList.emplace_back();
    }
    Node node = std::prev(mScheduleUpdateItemList.end());
    node->deltaTime = deltaTime;
    node->loopNum = loopNum;
    node->accTime = 0;
    node->off = false;
    node->handler = std::move(handler);
    ++node->armCount;
    mScheduleUpdateItemDic.emplace(KeyOf(node->handler), node);
}

void ScheduleManager::Off(const ScheduleUpdateHandler& handler) {
    auto found = mScheduleUpdateItemDic.find(KeyOf(handler));
    if (found == mScheduleUpdateItemDic.end()) return;
    found->second->off = true;
}

bool ScheduleManager::Has(const ScheduleUpdateHandler& handler) const {
    auto found = mScheduleUpdateItemDic.find(KeyOf(handler));
    return found != mScheduleUpdateItemDic.end() && !found->second->off;
}

void ScheduleManager::WalkTimers(float deltaTime) {
    for (Node it = mScheduleUpdateItemList.begin(); it != mScheduleUpdateItemList.end();) {
        // Successor first: the handler may switch timers off or append new ones.
        Node next = std::next(it);
        sScheduleUpdateItem& item = *it;
        if (item.off) {
            mOffItemList.push_back(it);
            it = next;
            continue;
        }
        item.accTime += deltaTime;
        if (item.accTime >= item.deltaTime) {
            unsigned armed = item.armCount;
            // Call a copy: a re-arm inside the call replaces the stored handler.
            auto fn = item.handler.fn;
            fn(item.accTime);
            if (item.armCount == armed && !item.off) {
                item.accTime = 0;
                --item.loopNum;
                if (item.loopNum <= 0) item.off = true;
            } else if (item.armCount == armed) {
                // Switched off by its own call: no further bookkeeping.
                item.accTime = 0;
            }
        }
        it = next;
    }
    for (Node node : mOffItemList) {
        if (!node->off) continue;  // re-armed by a later handler of this walk
        mScheduleUpdateItemDic.erase(KeyOf(node->handler));
        node->handler = ScheduleUpdateHandler{};
        if (mFreeScheduleUpdateItemNodeQueue.size() < static_cast<std::size_t>(mMaxFreeNodeNum)) {
            mFreeScheduleUpdateItemNodeQueue.splice(mFreeScheduleUpdateItemNodeQueue.end(), mScheduleUpdateItemList,
                                                    node);
        } else {
            mScheduleUpdateItemList.erase(node);
        }
    }
    mOffItemList.clear();
}

// ------------------------------------------------------------------ quit and low memory

void ScheduleManager::AddApplicationQuitHandler(ApplicatiQuitHandler handler, const void* owner) {
    mApplicationQuitHandler.emplace_back(owner, std::move(handler));
}

void ScheduleManager::RemoveApplicationQuitHandler(const void* owner) {
    std::erase_if(mApplicationQuitHandler, [owner](const auto& e) { return e.first == owner; });
}

void ScheduleManager::OnApplicationQuit() {
    ApplicationIsQuitting = true;
    if (mLowMemoryHandlerId) {
        engine::Application::RemoveLowMemoryHandler(mLowMemoryHandlerId);
        mLowMemoryHandlerId = 0;
    }
    auto handlers = std::move(mApplicationQuitHandler);
    mApplicationQuitHandler.clear();
    for (auto& [owner, fn] : handlers) fn();
}

// ------------------------------------------------------------------ life cycle

void ScheduleManager::SeedRandomFromClock() {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(engine::CalendarClock::Now().time_since_epoch()).count();
    engine::Random::InitState(static_cast<int>(static_cast<std::uint32_t>(ms ^ (ms >> 32))));
}

void ScheduleManager::Awake() {
    instance_ = this;
    // A scheduler wakes in a running game: an earlier run's quit (a second game in the
    // same process) must not keep its timers stopped.
    ApplicationIsQuitting = false;
    // Once per start, before anything draws (the new player's name and variant, the
    // loading bar): the global generator is seeded from the clock. Deals that shuffle with
    // their own seed reseed it themselves.
    SeedRandomFromClock();
    DeviceLevel::GetDeviceLevel();
    // Play keeps warnings and errors: a bad remote value or a broken settings file is still
    // worth a line in the log once the start is over.
    engine::Log::SetFilter(engine::LogLevel::Warning);
    engine::Input::SetMultiTouchEnabled(false);
}

void ScheduleManager::Start() { mChain = RunStartupChain(mStartupSteps); }

void ScheduleManager::Update() { Step(engine::Time::deltaTime()); }
