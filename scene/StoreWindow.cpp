// The game store's window (Riraz). Its children after the content and the title bar: 2 the player's
// money, 3 a divider, 4 the owned-games panel (its title, then the list: RirazControl looks for the list
// as the second child of the fifth). The content holds the shelf: a scroll view of one card per game
// app, cheapest first (the starter game, the car race at 10, leads), three to a row.
#include <array>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "player/GameSlots.h"
#include "scene/Desktop.h"
#include "scene/GameScene.h"
#include "scene/NeededPart.h"
#include "scene/UiFactory.h"
#include "shops/MyGamesDisplay.h"
#include "shops/NewGameDisplay.h"
#include "shops/RirazControl.h"
#include "shops/WalletDisplay.h"

namespace desktop {

using engine::GameObject;

namespace {

constexpr std::array kShelfApps{9, 6, 7, 0, 8};  // app IDs in shelf order

// A card's purchase is kept only in its game's slot.
constexpr bool EveryCardHasASlot() {
    for (int appID : kShelfApps)
        if (GameSlotOf(appID) < 0) return false;
    return true;
}
static_assert(EveryCardHasASlot(), "the shelf sells only the game apps, each with its slot");
constexpr int kCardsPerRow = 3;
constexpr glm::vec2 kCard{380.0f, 550.0f};  // the second row's top shows below the first
constexpr float kCardGap = 30.0f;
constexpr float kMargin = 30.0f;
constexpr float kTitleBar = 120.0f;   // the window's title bar, over the content
constexpr float kSideWidth = 520.0f;  // the money and the owned games, right of the shelf
constexpr float kShelfTop = 100.0f;   // room for the shelf's heading
constexpr float kWalletHeight = 80.0f;
constexpr glm::vec2 kEntry{230.0f, 170.0f};
constexpr glm::vec4 kSoftInk{0.45f, 0.40f, 0.46f, 1.0f};
constexpr glm::vec4 kPrice{0.82f, 0.45f, 0.08f, 1.0f};  // gold that reads on paper
constexpr glm::vec4 kCardFace{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kShelfShade{0.93f, 0.89f, 0.84f, 1.0f};
constexpr glm::vec4 kWalletFace{1.0f, 0.93f, 0.72f, 1.0f};

// A column along the window's right edge, `width` wide, from `top` below the window's top edge down to
// `bottom` above its bottom edge, whatever the window's height.
void HangRight(GameObject& object, float right, float width, float top, float bottom) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    rect->anchorMin = {1, 0};
    rect->anchorMax = {1, 1};
    rect->pivot = {1, 1};
    rect->anchoredPosition = {-right, -top};
    rect->sizeDelta = {width, -(top + bottom)};
}

void MakeSimpleImage(GameObject& parent, const std::string& name, const ui::Placement& at,
                     const std::string& sprite, engine::Image*& image) {
    image = ui::MakePanel(parent, name, at, palette::kWhite, sprite).GetComponent<engine::Image>();
    image->type = engine::Image::Type::Simple;
    image->raycastTarget = false;
}

// A card: its art (the app's colour behind its picture), name, description, price and buy button. Shown
// with the record's values from the start; the card itself fills them in again when it sets up.
void BuildCard(GameObject& cards, const AppEntry& app, const App* record) {
    GameObject& card =
        ui::MakePanel(cards, std::string(app.key) + "Card", {{0, 1}, {0, 0}, kCard}, kCardFace);
    auto& display = card.AddComponent<NewGameDisplay>();
    if (record) display.app = *record;
    GameObject& art = ui::MakePanel(card, "Art", {{0.5f, 1}, {0, -10}, {kCard.x - 20, 190}}, app.colour);
    engine::Image* picture = nullptr;
    MakeSimpleImage(art, "Picture", {{0.5f, 0.5f}, {0, 0}, {156, 156}},
                    record ? record->appIcon : app.fallbackIcon, picture);
    display.gameImage = picture;
    display.gameNameText = &ui::MakeLabel(card, "Name", record ? record->appName : app.fallbackName,
                                          {{0.5f, 1}, {0, -208}, {kCard.x - 30, 60}}, 42, palette::kInk);
    display.gameDescriptionText = &ui::MakeLabel(card, "Description", record ? record->description : "",
                                                 {{0.5f, 1}, {0, -270}, {kCard.x - 40, 130}}, 30, kSoftInk,
                                                 engine::TextAnchor::UpperLeft);
    display.pirceText = &ui::MakeLabel(card, "Price", "", {{0, 0}, {22, 20}, {150, 120}}, 46, kPrice,
                                       engine::TextAnchor::MiddleLeft);
    engine::Button& buy = ui::MakeButton(card, "BuyButton", NewGameDisplay::kBuyText,
                                         {{1, 0}, {-18, 20}, {190, 120}}, palette::kAccent);
    buy.AddListener(display, &NewGameDisplay::PurchaseGame);
    display.purchaseButton = &buy;
    display.buttonText = engine::ChildComponent<engine::Text>(buy.gameObject(), 0);
    display.buttonText->fontSize = 40;  // "暂未上架" on one line
}

void BuildShelf(GameObject& content, const std::vector<App>& records) {
    ui::MakeLabel(content, "ShelfTitle", "热门游戏", {{0, 1}, {kMargin, -24}, {600, 64}}, 48, palette::kInk,
                  engine::TextAnchor::MiddleLeft);
    ui::MakeLabel(content, "ShelfHint", "上下滑动查看更多游戏",
                  {{1, 1}, {-(kSideWidth + 2 * kMargin), -30}, {500, 56}}, 30, kSoftInk,
                  engine::TextAnchor::MiddleRight);
    GameObject& shelf = ui::MakePanel(content, "Shelf", {}, kShelfShade);
    shelf.GetComponent<engine::RectTransform>()->Stretch(kMargin, kMargin, kSideWidth + 2 * kMargin,
                                                         kShelfTop);
    shelf.AddComponent<engine::RectMask>();
    auto& scroll = shelf.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;

    const int rows = (static_cast<int>(kShelfApps.size()) + kCardsPerRow - 1) / kCardsPerRow;
    const float width = kCardsPerRow * kCard.x + (kCardsPerRow - 1) * kCardGap + 2 * kGap;
    const float height = rows * kCard.y + (rows - 1) * kCardGap + 2 * kGap;
    GameObject& cards = ui::MakeRect(shelf, "Cards", {{0, 1}, {0, 0}, {width, height}});
    auto& grid = cards.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = kCard;
    grid.spacing = {kCardGap, kCardGap};
    grid.padding = {kGap, kGap};
    grid.constraintCount = kCardsPerRow;
    scroll.content = cards.GetComponent<engine::RectTransform>();
    for (int appID : kShelfApps) BuildCard(cards, AppTable()[appID], FindRecord(records, appID));
}

void BuildWallet(GameObject& window) {
    GameObject& wallet = ui::MakePanel(
        window, "Wallet", {{1, 1}, {-kMargin, -(kTitleBar + 20)}, {kSideWidth, kWalletHeight}}, kWalletFace);
    ui::MakeLabel(wallet, "Label", "我的金币", {{0, 0.5f}, {24, 0}, {220, 64}}, 40, palette::kInk,
                  engine::TextAnchor::MiddleLeft);
    wallet.AddComponent<WalletDisplay>().moneyText = &ui::MakeLabel(
        wallet, "Amount", "", {{1, 0.5f}, {-24, 0}, {260, 64}}, 48, kPrice, engine::TextAnchor::MiddleRight);
}

// The owned-games panel: child 0 its title, child 1 the list of entries, two to a row.
void BuildOwnedGames(GameObject& window) {
    const float top = kTitleBar + 20 + kWalletHeight + kGap;
    GameObject& panel = ui::MakePanel(window, "MyGames", {}, kShelfShade);
    HangRight(panel, kMargin, kSideWidth, top, kMargin);
    ui::MakeLabel(panel, "Title", "我的游戏", {{0.5f, 1}, {0, -16}, {kSideWidth - 40, 64}}, 44,
                  palette::kInk);
    GameObject& list = ui::MakeRect(panel, "List", {});
    list.GetComponent<engine::RectTransform>()->Stretch(kGap, kGap, kGap, 96);
    auto& grid = list.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = kEntry;
    grid.spacing = {kGap, kGap};
    grid.constraintCount = 2;
}

// The entry that the store copies into its list for each owned game: child 0 the picture, child 1 the
// name; a tap opens the game beside the store. Inactive, outside the canvas, on the window's layer.
GameObject& BuildEntryTemplate(GameObject& window) {
    GameObject& templates = window.scene().CreateObject("RirazTemplates");
    templates.layer = window.layer;
    templates.SetActive(false);
    GameObject& entry = ui::MakePanel(templates, "MyGameEntry", {{0, 1}, {0, 0}, kEntry}, kCardFace);
    auto& button = entry.AddComponent<engine::Button>();
    engine::Image* picture = nullptr;
    MakeSimpleImage(entry, "Picture", {{0.5f, 1}, {0, -12}, {100, 100}}, "", picture);
    ui::MakeLabel(entry, "Name", "", {{0.5f, 0}, {0, 6}, {kEntry.x - 12, 50}}, 30, palette::kInk);
    button.AddListener(entry.AddComponent<MyGamesDisplay>(), &MyGamesDisplay::OpenApp);
    return entry;
}

}  // namespace

void BuildStoreContent(GameObject& window, GameObject& content, const AppEntry&,
                       const std::vector<App>& records) {
    auto& store = window.AddComponent<RirazControl>();
    BuildShelf(content, records);
    BuildWallet(window);
    GameObject& divider = ui::MakePanel(window, "Divider", {}, kShelfShade);
    HangRight(divider, kSideWidth + 1.5f * kMargin, 4, kTitleBar + kMargin, kMargin);
    divider.GetComponent<engine::Image>()->raycastTarget = false;
    BuildOwnedGames(window);
    store.myGamePrefab = &BuildEntryTemplate(window);
}

}  // namespace desktop

void WireGameStore(const LaptopScreenParts& screen) {
    engine::GameObject* window = desktop::FindWindow(screen.windows, "Riraz");
    RirazControl* store = window ? window->GetComponent<RirazControl>() : nullptr;
    if (!Needed(store, "RirazWindow", "RirazControl", "the icons of bought games")) return;
    store->iconPrefab = Needed(screen.desktop.iconTemplate, "the desktop", "DesktopTemplates/DesktopIcon",
                               "the icons of bought games");
}
