#include "services/FirebaseManager.h"

// The milestone events need the analytics senders; until they exist the checks have nothing to send.
void FirebaseManager::CheckDailyGameTime() {}
void FirebaseManager::CheckGameTime() {}
