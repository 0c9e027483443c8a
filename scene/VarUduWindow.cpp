// The goods shop's window (VarUdu). Its children after the content (a plain background) and the title
// bar: 2 the shop, whose children are 0 the category buttons, 1 the player's money, 2 the list's heading
// and 3 the list; the list's child 1 is its frame, the frame's child 0 the scroll view and that one's
// child 0 the content where VarUduControl makes its cards (the child path 2, 3, 1, 0, 0). A card is one
// row of 140 units, three to a row: picture, name, description, price and a buy button of 120 x 120.
#include <array>

#include "platform/ui/GridLayoutGroup.h"
#include "scene/Desktop.h"
#include "scene/GameScene.h"
#include "scene/NeededPart.h"
#include "scene/UiFactory.h"
#include "shops/ProductContentHeightControl.h"
#include "shops/ProductDisplay.h"
#include "shops/VarUduControl.h"
#include "shops/WalletDisplay.h"

namespace desktop {

using engine::GameObject;

namespace {

constexpr std::array<const char*, VarUduControl::kCategoryCount> kCategoryNames{"零食饮料", "家具",
                                                                                "直播装备", "电力", "收藏"};
constexpr float kMargin = 30.0f;
constexpr float kBarHeight = kTouch;  // the category buttons and the money
constexpr glm::vec2 kCategoryButton{230.0f, kTouch};
constexpr float kRim = 6.0f;  // of the shown category's button
constexpr float kHeadingHeight = 60.0f;
constexpr float kListTop = kMargin + kBarHeight + kGap + kHeadingHeight;
// A row is 140; the grid shares the list's width out among a row's cards.
constexpr glm::vec2 kCard{525.0f, ProductContentHeightControl::kRowHeight - kGap};
constexpr glm::vec2 kCardGap{kGap, kGap};
constexpr float kPicture = 110.0f;
constexpr float kNameRow = 42.0f;     // the name and the price, 2 units below the card's top
constexpr float kPriceWidth = 90.0f;  // "$600"
constexpr glm::vec4 kBack{1.0f, 0.95f, 0.88f, 1.0f};
constexpr glm::vec4 kOrange{0.96f, 0.58f, 0.22f, 1.0f};
constexpr glm::vec4 kShade{0.97f, 0.88f, 0.76f, 1.0f};
constexpr glm::vec4 kSoftInk{0.45f, 0.40f, 0.46f, 1.0f};
constexpr glm::vec4 kPrice{0.82f, 0.45f, 0.08f, 1.0f};

// The shown category's button turns white with orange text inside its orange rim: a mark over the
// button, which takes no presses, so that a press on it still reaches the button.
GameObject& BuildCategoryMark(GameObject& button, const char* caption) {
    GameObject& mark = ui::MakePanel(button, "Mark", {}, palette::kWhite, "button");
    mark.GetComponent<engine::RectTransform>()->Stretch(kRim, kRim, kRim, kRim);
    mark.GetComponent<engine::Image>()->raycastTarget = false;
    // The rim already insets the mark: its label keeps the button's own label box, so the longest name fits.
    ui::MakeFillLabel(mark, "Text", caption, kCategoryButton.y * 0.42f, kOrange, 8.0f - kRim);
    mark.SetActive(false);
    return mark;
}

void BuildCategories(GameObject& shop, VarUduControl& control) {
    GameObject& bar = ui::MakeRect(shop, "Categories", {{0, 1}, {kMargin, -kMargin}, {1400, kBarHeight}});
    for (int i = 0; i < VarUduControl::kCategoryCount; ++i) {
        const float x = i * (kCategoryButton.x + kGap);
        engine::Button& button = ui::MakeButton(bar, "Category" + std::to_string(i), kCategoryNames[i],
                                                {{0, 1}, {x, 0}, kCategoryButton}, kOrange);
        button.AddListener(control, &VarUduControl::SwitchCategory, i);
        control.categoryMarks.emplace_back(&BuildCategoryMark(button.gameObject(), kCategoryNames[i]));
    }
}

void BuildWallet(GameObject& shop) {
    GameObject& wallet = ui::MakePanel(shop, "Wallet", {{1, 1}, {-kMargin, -kMargin}, {340, kBarHeight}},
                                       {1.0f, 0.93f, 0.72f, 1.0f});
    ui::MakeLabel(wallet, "Label", "金币", {{0, 0.5f}, {20, 0}, {110, 60}}, 36, palette::kInk,
                  engine::TextAnchor::MiddleLeft);
    wallet.AddComponent<WalletDisplay>().moneyText = &ui::MakeLabel(
        wallet, "Amount", "", {{1, 0.5f}, {-20, 0}, {190, 60}}, 44, kPrice, engine::TextAnchor::MiddleRight);
}

// The heading, then the list: its child 0 the frame's shadow, child 1 the frame with the scroll view and
// the content.
void BuildList(GameObject& shop) {
    ui::MakeLabel(shop, "Heading", "下单后包裹会送到房间里，靠近包裹拆开",
                  {{0, 1}, {kMargin, -(kMargin + kBarHeight + kGap)}, {1400, kHeadingHeight}}, 32, kSoftInk,
                  engine::TextAnchor::MiddleLeft);
    GameObject& list = ui::MakeRect(shop, "ProductList", {});
    list.GetComponent<engine::RectTransform>()->Stretch(kMargin, kMargin, kMargin, kListTop);
    GameObject& shadow =
        ui::MakePanel(list, "Shadow", {}, {0.45f, 0.30f, 0.15f, 0.18f});  // child 0, under the frame
    shadow.GetComponent<engine::RectTransform>()->Stretch(4, -6, -4, 6);
    shadow.GetComponent<engine::Image>()->raycastTarget = false;
    GameObject& frame = ui::MakePanel(list, "Frame", {}, kShade);
    frame.GetComponent<engine::RectTransform>()->Stretch();
    engine::ScrollRect& scroll = ui::MakeScrollView(frame, "Viewport", {});
    scroll.GetComponent<engine::RectTransform>()->Stretch(kGap / 2, kGap / 2, kGap / 2, kGap / 2);
    GameObject& content = ui::MakeRect(scroll.gameObject(), "Content", {});
    auto* rect = content.GetComponent<engine::RectTransform>();
    rect->StretchAcrossTop(0);  // its height follows the cards
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = kCard;
    grid.fitWidth = true;  // a wide screen's list fills with wider cards
    grid.spacing = kCardGap;
    grid.padding = {kGap, ProductContentHeightControl::kMargin / 2};
    grid.constraintCount = ProductContentHeightControl::kCardsPerRow;
    content.AddComponent<ProductContentHeightControl>();
    scroll.content = rect;
}

// The card that the shop copies for each product: 0 picture, 1 name, 2 description, 3 buy button (its
// label child 0), 4 price. Inactive, outside the canvas, on the window's layer. The grid sets its width, so
// the text column between the picture and the button stretches with it; the description has two lines of
// 30 units, which hold the longest authored one on the narrowest card (the 5:3 screen's).
GameObject& BuildCardTemplate(GameObject& window) {
    GameObject& templates = window.scene().CreateObject("VarUduTemplates");
    templates.layer = window.layer;
    templates.SetActive(false);
    GameObject& card = ui::MakePanel(templates, "ProductCard", {{0, 1}, {0, 0}, kCard}, palette::kWhite);
    card.AddComponent<ProductDisplay>();
    GameObject& picture =
        ui::MakePanel(card, "Picture", {{0, 0.5f}, {5, 0}, {kPicture, kPicture}}, palette::kWhite, "");
    picture.GetComponent<engine::Image>()->raycastTarget = false;
    const float textLeft = kPicture + 15;
    const float textRight = kTouch + 15;  // clear of the buy button
    constexpr float nameBottom = 2 + kNameRow;
    ui::MakeLabel(card, "Name", "", {}, 32, palette::kInk, engine::TextAnchor::MiddleLeft)
        .GetComponent<engine::RectTransform>()
        ->Stretch(textLeft, kCard.y - nameBottom, textRight + kPriceWidth, 2);
    ui::MakeLabel(card, "Description", "", {}, 30, kSoftInk, engine::TextAnchor::UpperLeft)
        .GetComponent<engine::RectTransform>()
        ->Stretch(textLeft, 2, textRight, nameBottom);
    engine::Button& buy = ui::MakeButton(card, "BuyButton", ProductDisplay::kBuyText,
                                         {{1, 0.5f}, {-5, 0}, {kTouch, kTouch}}, palette::kAccent);
    if (auto* label = engine::ChildComponent<engine::Text>(buy.gameObject(), 0)) label->fontSize = 30;
    ui::MakeLabel(card, "Price", "", {{1, 1}, {-textRight, -2}, {kPriceWidth, kNameRow}}, 32, kPrice,
                  engine::TextAnchor::MiddleRight);
    return card;
}

}  // namespace

void BuildVarUduContent(GameObject& window, GameObject& content, const AppEntry&, const std::vector<App>&) {
    ui::MakePanel(content, "Background", {}, kBack, "").GetComponent<engine::RectTransform>()->Stretch();
    auto& control = window.AddComponent<VarUduControl>();
    GameObject& shop = ui::MakeRect(window, "Shop", {});
    shop.GetComponent<engine::RectTransform>()->Stretch(0, 0, 0, 120);
    BuildCategories(shop, control);
    BuildWallet(shop);
    BuildList(shop);
    control.productItem = &BuildCardTemplate(window);
}

}  // namespace desktop
