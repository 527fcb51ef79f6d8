/*
 * Asks the running application's backend for the size, or the device when there is none; the safe
 * area always starts from the device, and a zero or negative side there turns it into the whole
 * screen.
 */
#include "engine/render/Screen.h"

#include "engine/app/Application.h"
#include "engine/platform/Device.h"

namespace engine {

int Screen::width() {
    if (Application* app = Application::Current()) return static_cast<int>(app->backend().ScreenSize().x);
    return Device::screenWidth();
}

int Screen::height() {
    if (Application* app = Application::Current()) return static_cast<int>(app->backend().ScreenSize().y);
    return Device::screenHeight();
}

Rect Screen::safeArea() {
    DeviceRect r = Device::safeArea();
    if (r.width <= 0 || r.height <= 0) return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
    return {r.x, r.y, r.width, r.height};
}

}  // namespace engine
