#include "engine/platform/Log.h"

int main() {
    engine::Log::Info("marlune");
    return 0;
}
