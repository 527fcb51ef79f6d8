#include "services/DataGDPRConfirm.h"

#include "services/GameSaveData.h"

namespace QuorlySDK {

DataGDPRConfirm::DataGDPRConfirm() {
    if (auto saved = GameSaveData::Instance().Load<GDPRConfirm>(GDPRConfirmName)) gdprConfirm = *saved;
    GameSaveData::Instance().Save(GDPRConfirmName, gdprConfirm);
}

void DataGDPRConfirm::SetGDPRFirstShow(bool first) {
    gdprConfirm.firstShow = first;
    GameSaveData::Instance().Save(GDPRConfirmName, gdprConfirm);
}

void DataGDPRConfirm::SetGDPRAgreeState(bool agree) {
    gdprConfirm.agree = agree;
    GameSaveData::Instance().Save(GDPRConfirmName, gdprConfirm);
}

}  // namespace QuorlySDK
