// Automatic follow-up moves: after a card lands on a foundation (outside
// auto-complete, with the setting on), looks 0.26 s later for one more column
// or waste top card that may safely follow it, and taps it. Each arrival starts
// the next search, so a chain runs until nothing fits; its moves speed up.
#pragma once

#include <array>
#include <vector>

#include "engine/routine/Routine.h"

namespace SolitaireMarlune {

class CardBase;
class CardSlot;
class CardSite;
class CardAnchor;
class CardDraw;

class CardFollow {
public:
    std::array<float, 4> cardMoveAddSpeeds{-0.3f, -0.3f, -0.3f, -0.3f};
    bool isAutoFollow = false;

    void Init();
    void CardFollowStack(std::vector<CardSite*> cardSiteList, std::vector<CardAnchor*> cardAnchorList,
                         CardDraw* cardDraw);
    static CardBase* FindDeckMinCard(const std::vector<CardSite*>& cardSiteList);
    bool SetPrepareList(const std::vector<CardBase*>& cardStack, const std::vector<CardSite*>& cardSiteList,
                        CardBase* minCardBase);
    static CardSlot* GetCardSlot(int slotIndex, int localIndex);

private:
    engine::Routine DoCardFollowStack(std::vector<CardSite*> sites, std::vector<CardAnchor*> columns, CardDraw* waste);
    engine::Routine CardMove(CardSlot* fromCardSlot, CardBase* cardBase, CardSite* cardSite);
};

}  // namespace SolitaireMarlune
