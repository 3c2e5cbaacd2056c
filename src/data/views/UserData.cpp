/*
 * Points the player's view at the two saved records, first giving the purchase reward list a value
 * if it has none.
 */
#include "data/views/UserData.h"

#include "data/save/Save.h"

namespace {

UserData DataLoadUser() {
    SaveUserData& saved = Save::UserData::userSave;
    if (!saved.listPurchaseRewardBuyIndex) saved.listPurchaseRewardBuyIndex.emplace();
    return {.saveData = &saved, .saveLocalData = &Save::UserData::localUserData};
}

}  // namespace

void Data::User::LoadData() {
    userData = DataLoadUser();
}
