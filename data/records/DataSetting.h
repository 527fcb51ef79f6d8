// The card game's sound, music and notification switches, saved under "DataSettingSave".
#pragma once

#include <functional>

#include "data/codec/RecordField.h"
#include "engine/singleton/Singleton.h"

namespace SolitaireMarlune {

class DataSetting : public engine::Singleton<DataSetting> {
public:
    class DataSettingSave {
    public:
        bool sound = true;
        bool music = true;
        bool notification = true;

        static constexpr auto Fields() {
            return std::tuple{MakeField("sound", &DataSettingSave::sound), MakeField("music", &DataSettingSave::music),
                              MakeField("notification", &DataSettingSave::notification)};
        }
        bool operator==(const DataSettingSave&) const = default;
    };

    static constexpr const char* SaveName = "DataSettingSave";

    // Loads the switches, creating and saving the default record when there is none.
    DataSetting();
    void InitData();

    bool GetGameSound() const { return save.sound; }
    bool GetMusic() const { return save.music; }
    bool GetNotification() const { return save.notification; }
    void SetGameSound(bool isOn);
    void SetMusic(bool isOn);
    void SetNotification(bool isOn);

    DataSettingSave save;
    // Stops the music that is playing; the music player, on a higher floor, plugs itself in.
    static inline std::function<void()> stopMusic;

private:
    void Save();
};

}  // namespace SolitaireMarlune
