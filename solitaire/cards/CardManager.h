// Tells whether a deal was left unfinished (its saved record is not empty).
#pragma once

#include "engine/singleton/Singleton.h"

namespace SolitaireMarlune {

class CardManager : public engine::Singleton<CardManager> {
public:
    bool GetGameIsNotFinished() const;
};

}  // namespace SolitaireMarlune
