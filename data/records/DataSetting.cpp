/*
 * Loads the three switches at construction and writes the whole record back after each setter
 * call.
 */
#include "data/records/DataSetting.h"

#include "data/records/DataStorage.h"

namespace SolitaireMarlune {

DataSetting::DataSetting() { InitData(); }

void DataSetting::InitData() {
    if (auto loaded = DataStorage::Instance().Load<DataSettingSave>(SaveName)) {
        save = *loaded;
    } else {
        save = DataSettingSave{};
        Save();
    }
}

void DataSetting::SetGameSound(bool isOn) {
    save.sound = isOn;
    Save();
}

void DataSetting::SetMusic(bool isOn) {
    save.music = isOn;
    // Calling an empty std::function throws, so the hook is tested first; turning music on starts
    // nothing here.
    if (!isOn && stopMusic) stopMusic();
    Save();
}

void DataSetting::SetNotification(bool isOn) {
    save.notification = isOn;
    Save();
}

void DataSetting::Save() { DataStorage::Instance().Save(SaveName, save); }

}  // namespace SolitaireMarlune
