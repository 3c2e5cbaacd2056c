/*
 * Prepares the chosen level's board and previews it before play. On activation the result of
 * InitData decides whether the buttons work and whether the tiles are copied into m_tileData,
 * which the list's delegate then reads. Playing, directly or after a rewarded advertisement, asks
 * for the game scene and closes this popup. Closing goes to the lobby, unless that is already the
 * current scene.
 */
#include "screens/levels/UIPopupReady.h"

#include "data/board/Board.h"
#include "data/controllers/IngameController.h"
#include "engine/ui/RecyclingList.h"
#include "screens/levels/UIPopupLevelList.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/stagelog/BrisvaneDefineKey.h"
#include "shell/scenes/SceneGame.h"
#include "shell/scenes/SceneLobby.h"
#include "shell/ui/RewardedOffer.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UISpyFigure.h"

namespace {

// The map's lowest rows are the player's room to aim in.
constexpr size_t kHiddenRows = 3;
constexpr float kStandardRowHeight = 50;
// Counted from the top, so the preview of any but a very tall map opens on the rows that are met first.
constexpr int kOpeningRow = 100;

}  // namespace

REGISTER_COMPONENT(UIPopupReady, m_textTitle, m_btnClose, m_btnPlay, m_btnAddBall, m_textAddball, m_objNoAds, scroller,
                   m_figure, m_objBroken, m_textBroken);

void UIPopupReady::OnCreate() {
    Base::OnCreate();
    scroller->SetDelegate({.cellCount = [this] { return static_cast<int>(m_tileData.size()); },
                           .cellSize = [](int) { return Board::ScaleFor(Data::Ingame::mapX) * kStandardRowHeight; },
                           .cellView = [this](int index) { return GetCellView(index); }});
}

void UIPopupReady::OnActivate() {
    Base::OnActivate();
    PlayEffectSound(SOUND_EFFECT_TYPE::start_popup);
    FollowLanguage(&UIPopupReady::SetTranslate);
    FollowRewardState(m_objNoAds);
    m_figure->SetSpy(UISpyFigure::SelectedSpy());

    // This has to come before SetTileData, which reads the board's line tiles.
    const bool isPrepared = Controller::Ingame::InitData();
    SetPlayable(isPrepared);
    // The rows are cleared even when the board could not be prepared, so the list then reloads
    // empty and does not show the previous level's tiles.
    m_tileData.clear();
    if (isPrepared) SetTileData();
    scroller->Reload();
    scroller->JumpTo(kOpeningRow);
}

void UIPopupReady::AddButtonEvent() {
    BindWithBackKey(m_btnClose, &UIPopupReady::OnClickClose);
    Bind(m_btnPlay, &UIPopupReady::OnClickPlay);
    Bind(m_btnAddBall, &UIPopupReady::OnClickAddBall, Click::Silent);
}

void UIPopupReady::SetTranslate() {
    SetWords(m_textTitle, Format("{0} {1}", Translate("Normal23"), Data::Ingame::level));
    SetWords(m_textAddball, Format("+50 {0}", Translate("Normal75")));
    SetLabel(m_textBroken, "Level_Broken");
}

// Both buttons lead into the game scene, the second by way of an advertisement, so a board that
// could not be prepared disables them both and brings up the broken notice.
void UIPopupReady::SetPlayable(bool isPlayable) {
    m_btnPlay->SetInteractable(isPlayable);
    m_btnAddBall->SetInteractable(isPlayable);
    m_objBroken->SetActive(!isPlayable);
}

void UIPopupReady::SetTileData() {
    const std::vector<GameLineTileData>& columns = Data::Ingame::m_arrayLineTiles;
    // The board is stored column by column and the list needs rows, so tile y of every column is
    // gathered into one row. There must be at least one column, and none may be shorter than the
    // first, whose height sets the number of rows. Map row 3 becomes m_tileData[0].
    for (size_t y = kHiddenRows; y < columns.front().arrayTiles.size(); ++y) {
        UIReadyScrollBlocks::Tiles& row = m_tileData.emplace_back();
        for (const GameLineTileData& column : columns) row.push_back(column.arrayTiles[y]);
    }
}

Component* UIPopupReady::GetCellView(int index) {
    auto* cell = scroller->TakeCell<UIReadyScrollBlocks>();
    // The list counts from the top and m_tileData from the bottom. With 20 rows, index 0 takes row
    // 19, and adding kHiddenRows turns that back into map row 22 for the cell.
    const size_t row = m_tileData.size() - 1 - index;
    if (cell) cell->SetData(m_tileData[row], static_cast<int>(row + kHiddenRows));
    return cell;
}

void UIPopupReady::OnClickPlay() {
    UIManager::Instance().SetScene<SceneGame>();
    // A level picked from the level list leaves that popup open under this one, so it has to be
    // closed too or it would remain over the game.
    if (IsPopupOpen<UIPopupLevelList>()) UIManager::Instance().ClosePopup<UIPopupLevelList>();
    Close();
}

void UIPopupReady::OnClickClose() {
    if (UIManager::Instance().GetCurrentScene() != SceneLobby::SceneName) UIManager::Instance().SetScene<SceneLobby>();
    Close();
}

void UIPopupReady::OnClickAddBall() {
    OfferReward(&UIPopupReady::CallbackCompleteAds);
}

void UIPopupReady::CallbackCompleteAds() {
    // The flag is set before OnClickPlay asks for the game scene, so that the extra balls are
    // already granted when play begins.
    Controller::Ingame::SetAddBallWithAds(true);
    OnClickPlay();
    AnalyticsManager::Instance().ShowAdsAddBall();
    RewardedOffer::RecordInLevel(BrisvaneDefineKey::ADD_BALL_POPUP_READY);
    RewardedOffer::RecordInLevel(BrisvaneDefineKey::AD_READY_ADD_BALL);
}
