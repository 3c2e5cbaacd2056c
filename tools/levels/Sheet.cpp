/*
 * Renders each level of a campaign with the game itself and pastes the pictures into one PNG, row
 * by row. DrawSheet measures all maps first, because the screen must fit the tallest row before
 * the game boots. Then each level in turn gets a panel of nodes, time to settle, a photograph and
 * its place in the sheet, and the panel is destroyed. BuildPanel goes through the global Ingame
 * state, which holds one level at a time. Lengths are world units up to PanelHeight, then
 * full-size pixels, and half of those in the sheet.
 */
#include "levels/Sheet.h"

#include <fmt/core.h>

#include "data/board/Board.h"
#include "data/controllers/IngameController.h"
#include "engine/platform/Screen.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "playtest/Play.h"
#include "rescue/GameEventMapManager.h"
#include "shell/scenes/SceneIntro.h"
#include "stage/bricks/GameBrickItem.h"
#include "stage/buffs/GameBuffItem.h"
#include "util/Reflection.h"

namespace {

namespace Ingame = Data::Ingame;

// In the world, where the game scene has its board and the rescue room expects it.
constexpr Vec2 kBoardCorner{-3.575f, -4.6f};
constexpr float kBoardWidth = Board::kStandardColumns * ConstData::blockGap;
constexpr float kMargin = 0.25f;
constexpr float kCaptionHeight = 0.9f;
constexpr float kCaptionSize = 52;
constexpr int kGroundOrder = -100;
constexpr Color kPaper = Color::Black();
constexpr Color kBoardGround = Color::Hex(0x1B1440);
constexpr Color kQueueGround = Color::Hex(0x3A2E86);

// Panels are drawn this wide and then halved, which keeps small numbers smooth.
constexpr int kPanelPixels = 600;
// Fits the board and a margin on both sides into the panel's width.
constexpr float kPanelPixelsPerUnit = kPanelPixels / (kBoardWidth + 2 * kMargin);
// For the bricks to fade in and the room to settle.
constexpr double kSettleSeconds = 1;

// The board is equally wide for any map, so its cells shrink as the columns grow: twice the
// columns make rows half as high.
float HeightOfRows(const TableMap& map, int rows) {
    return rows * kBoardWidth / map.w;
}

// A map shorter than the board still gets the board's full height.
float HeightOfMap(const TableMap& map) {
    return HeightOfRows(map, std::max(map.h, Board::RowsFor(map.w)));
}

// Halving before the cut to an integer makes the result even, so that the halved picture has whole
// rows: 901.6 becomes 450 and then 900.
int PanelHeight(const TableMap& map) {
    return 2 * static_cast<int>((kCaptionHeight + HeightOfMap(map) + kMargin) * kPanelPixelsPerUnit / 2);
}

TableMap MapOf(int level) {
    const std::optional<TableMap> map = Table::Map::GetTableMap(level);
    if (!map) throw PlayFailure(fmt::format("level {} has no map", level));
    return *map;
}

void AddGround(Node& panel, float height, const Color& color) {
    Node& node = Node::Create("ground", &panel);
    node.SetOrder(kGroundOrder);
    node.SetLocalPosition(kBoardCorner + Vec2(kBoardWidth, height) / 2.f);
    auto& ground = node.Add<SpriteRenderer>();
    ground.SetSprite(Sprite::Find("kit/white"));
    ground.SetSize({kBoardWidth, height});
    ground.SetColor(color);
}

// Reads the level and mission from the Ingame state, so it must come after InitData.
void AddCaption(Node& panel) {
    Node& node = Node::Create("caption", &panel);
    node.SetLocalPosition(Vec2(0, kBoardCorner.y - kCaptionHeight / 2));
    auto& caption = node.Add<Text>();
    caption.SetFontSize(kCaptionSize);
    const bool isSpecial = Ingame::mission != MISSION_TYPE::BRICK;
    caption.SetText(fmt::format("{} {}", Ingame::level, isSpecial ? Util::Reflection::NameOf(Ingame::mission) : ""));
}

// Tiles that are neither brick nor buff are left out. Positions are in unscaled block gaps; the
// scale of the board node fits them to the panel.
void AddTile(Node& board, GameTileData& tile) {
    Component* view = nullptr;
    if (const auto brick = tile.Share<BaseBrickData>()) {
        GameBrickItem* item = GameBrickItem::GetGameBrick(*brick, &board);
        item->SetData(brick, {});
        item->AppearNewBlock();
        view = item;
    } else if (const auto buff = tile.Share<GameBuffData>()) {
        auto* item = Instantiate<GameBuffItem>(&board);
        item->SetData(buff, [](GameBuffData&) {});
        view = item;
    }
    if (view) view->GetNode().SetLocalPosition(Board::PositionOf(tile.x, tile.y) + ConstData::blockGap / 2);
}

// SetLevel and InitData must come first, since the grounds, the caption and the tiles are all made
// from what they leave in Ingame.
Node& BuildPanel(int level) {
    Controller::Ingame::SetLevel(level);
    if (!Controller::Ingame::InitData()) throw PlayFailure(fmt::format("level {} cannot be prepared", level));
    const TableMap map = MapOf(level);

    Node& panel = Node::Create("panel");
    AddGround(panel, HeightOfMap(map), kQueueGround);
    // Covers only the lowest mapY rows, so the queue's colour stays visible above them.
    AddGround(panel, HeightOfRows(map, Ingame::mapY), kBoardGround);
    AddCaption(panel);
    Instantiate<GameEventMapManager>(&panel)->SetData({}, {});

    Node& board = Node::Create("board", &panel);
    board.SetLocalPosition(kBoardCorner);
    board.SetScale(Board::ScaleFor(map.w));
    for (const GameLineTileData& column : Ingame::m_arrayLineTiles) {
        for (const auto& tile : column.arrayTiles) {
            if (tile) AddTile(board, *tile);
        }
    }
    return panel;
}

/// With the caption's foot on the lower edge of the screen.
void SetUpCamera(int screenHeight) {
    // Half the screen in world units. Centring the camera that far above the caption's foot leaves
    // any spare height at the top, where Paste cuts it off.
    const float halfHeight = screenHeight / kPanelPixelsPerUnit / 2;
    Node& node = Node::Create("camera");
    node.SetLocalPosition(Vec2(0, kBoardCorner.y - kCaptionHeight + halfHeight));
    node.Add<Camera>().SetOrthographicSize(halfHeight);
}

/// Copies the lowest rows of the picture.
void Paste(const Bitmap& picture, int rows, Bitmap& sheet, IVec2 topLeft) {
    // Row 0 is the top of a bitmap: of 500 rows, the lowest 300 are those from 200 to 499. The
    // picture must have at least `rows` rows.
    for (int y = 0; y < rows; ++y) {
        std::copy_n(&picture.At(0, picture.Size().y - rows + y), picture.Size().x, &sheet.At(topLeft.x, topLeft.y + y));
    }
}

}  // namespace

void DrawSheet(const Campaign& campaign, int levelsPerRow, const std::string& file) {
    // Must come before the measuring below, which reads the map tables while no game is running
    // yet.
    campaign.LoadTables();
    const std::vector<int> levels = campaign.Levels();
    const int count = static_cast<int>(levels.size());
    // Rounds up, so 10 levels at 4 to a row take 3 rows.
    std::vector<int> rowHeights((count + levelsPerRow - 1) / levelsPerRow);
    for (int i = 0; i < count; ++i) {
        rowHeights[i / levelsPerRow] = std::max(rowHeights[i / levelsPerRow], PanelHeight(MapOf(levels[i])));
    }
    // Has one entry more than there are rows; the last is the height of the whole sheet.
    std::vector<int> rowTops{0};
    for (const int height : rowHeights) rowTops.push_back(rowTops.back() + height);

    const TemporaryFolder profile;
    // Needs at least one level, since the maximum of an empty range is undefined.
    const IVec2 screen(kPanelPixels, std::ranges::max(rowHeights));
    Play play({.profileFolder = profile.Path(),
               .extraResourceFolders = campaign.resources,
               .locale = "en_US",
               .screenSize = screen},
              "SceneEmpty");
    play.Boot();
    if (!SceneIntro::LoadGame()) throw PlayFailure("the game cannot be loaded");
    SetUpCamera(screen.y);

    // Fewer levels than fit in a row make the sheet narrower. The halves are exact, as the panel's
    // width and all row heights are even.
    Bitmap sheet(IVec2(kPanelPixels * std::min(count, levelsPerRow), rowTops.back()) / 2);
    // This colour stays visible where the last row has no more levels.
    std::fill_n(&sheet.At(0, 0), sheet.Size().x * sheet.Size().y, Pixel::From(kPaper));
    for (int i = 0; i < count; ++i) {
        Node& panel = BuildPanel(levels[i]);
        play.RunSeconds(kSettleSeconds);
        const int row = i / levelsPerRow;
        const IVec2 topLeft(i % levelsPerRow * kPanelPixels, rowTops[row]);
        Paste(play.Photograph().Halved(), rowHeights[row] / 2, sheet, topLeft / 2);
        // Otherwise the panel would still stand in the next level's photograph.
        Destroy(&panel);
    }
    if (!sheet.SavePng(file)) throw PlayFailure(fmt::format("cannot write \"{}\"", file));
}
