#include "framework/NativeMethod.h"

#include "engine/platform/Device.h"
#include "engine/platform/Native.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"

std::string NativeMethod::BodyText() {
    return "--------------------------------<br>VERSION: " + engine::Paths::AppVersion() +
           "<br> dev:" + engine::Device::deviceUniqueIdentifier() +
           "<br>These information is crucial, DO NOT DELETE THEM.";
}

std::string NativeMethod::SupportLink() {
    // Every part is escaped, so nothing in the name or the body can add fields to the link.
    return "mailto:" + email + "?subject=" + engine::Native::EscapeUriComponent(productName) +
           "&body=" + engine::Native::EscapeUriComponent(BodyText());
}

void NativeMethod::GotoEmail() { engine::Native::OpenURL(SupportLink()); }

void NativeMethod::OpenSystemEmail() { engine::Native::OpenURL(SupportLink()); }

void NativeMethod::RestartApp() {
    // The new run reads the saved state: write it out first.
    engine::PlayerPrefs::Save();
    engine::Native::RestartProcess();
}
