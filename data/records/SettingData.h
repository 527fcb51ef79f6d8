// The saved settings (key "SettingData"): sound, music, draw three, left hand,
// automatic hints, card skin and automatic follow-up moves, each switch 0 or 1.
#pragma once

#include <string>

#include "data/codec/RecordField.h"

// Holds the player's settings with the values a new record starts from: sound and automatic
// follow-up moves on, the other switches off. The card skin is a nested record with its own field
// list, which the outer list passes on as a single field.
class SettingData {
public:
    class Skin {
    public:
        int id = 1;
        // The three style choices are text, unlike the numeric id, so their default is the string
        // "0".
        std::string rank = "0";
        std::string suit = "0";
        std::string pattern = "0";
        std::string cardBack = "Card-Back-BG-01";

        static constexpr auto Fields() {
            return std::tuple{CountField("id", &Skin::id), MakeField("rank", &Skin::rank),
                              MakeField("suit", &Skin::suit), MakeField("pattern", &Skin::pattern),
                              MakeField("cardBack", &Skin::cardBack)};
        }
        bool operator==(const Skin&) const = default;
    };

    int sound = 1;
    int music = 0;
    int draw3 = 0;
    int leftHand = 0;
    int autoGuide = 0;
    Skin skin;
    int autoFollow = 1;

    static constexpr auto Fields() {
        using S = SettingData;
        // Switches are ints listed through SwitchField; the skin goes through MakeField because it
        // is a record, not a 0 or 1 value.
        return std::tuple{SwitchField("sound", &S::sound),          SwitchField("music", &S::music),
                          SwitchField("draw3", &S::draw3),          SwitchField("leftHand", &S::leftHand),
                          SwitchField("autoGuide", &S::autoGuide),  MakeField("skin", &S::skin),
                          SwitchField("autoFollow", &S::autoFollow)};
    }
    bool operator==(const SettingData&) const = default;
};
