// A long list in a scroll view: 2,000 cards (a picture, three labels, a button) laid out by a grid
// inside a masked viewport on a 1920x1080 canvas. Measures, side by side:
//   BM_Frame/<list>: one frame, the headless scene step plus drawing the screen canvas through the real
//     renderer, with no list (0), the whole list scrolled to its middle (1), or only the cards on screen (2);
//   BM_Rebuild/<cards>: clearing the list and filling it again with that many cards, up to the next frame.
// Run under Xvfb with
//   ui_scroll_list_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
//                        --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/gfx/Renderer.h"
#include "platform/gfx/Window.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

constexpr int kCards = 2000;
// The grid is never given this number. It follows from the width: four cells and three gaps take 4
// * 280 + 3 * 20 = 1180 of the 1200 units, and a fifth would need 1480. Change it together with
// the cell, spacing or viewport size.
constexpr int kPerRow = 4;
constexpr glm::vec2 kCell{280, 180};
constexpr glm::vec2 kSpacing{20, 20};
constexpr glm::vec2 kViewport{1200, 800};
// Four rows fill the viewport when aligned, but a scroll part-way through a row shows pieces of
// five, hence 4 * 5 = 20 cards.
constexpr int kCardsOnScreen = kPerRow * 5;  // rows of 200 units meeting an 800-unit viewport

// BM_Frame casts its benchmark argument straight to this enum, so the order must stay in step with
// Arg(0), Arg(1) and Arg(2).
enum class List { None, Whole, OnScreenOnly };

GameObject& Child(GameObject& parent, const char* name) {
    GameObject& o = parent.scene().CreateObject(name, &parent.transform());
    o.AddComponent<RectTransform>();
    return o;
}

void AddLabel(GameObject& card, const std::string& text, float top) {
    GameObject& o = Child(card, "Label");
    // The vertical insets leave a strip 30 units high: for top = 90 they are 60 and 90 out of 180.
    // A top above 150 would make the first one negative.
    o.GetComponent<RectTransform>()->Stretch(10, kCell.y - top - 30, 10, top);
    auto& label = o.AddComponent<Text>();
    label.text = text;
    label.fontSize = 22;
}

void AddCard(GameObject& content, int index) {
    GameObject& card = Child(content, "Card");
    card.AddComponent<Image>().color = {0.2f, 0.3f, 0.4f, 1.0f};
    Child(card, "Picture").AddComponent<Image>().color = {0.8f, 0.6f, 0.2f, 1.0f};
    AddLabel(card, "商品" + std::to_string(index), 90);
    // The remainder keeps prices between 10 and 99, so each has two digits; index 95 gives 15.
    AddLabel(card, "价格 " + std::to_string(10 + index % 90) + " 元", 120);
    AddLabel(card, "评价很好", 150);
    GameObject& buy = Child(card, "Buy");
    buy.AddComponent<Image>();
    buy.AddComponent<Button>();
}

// Members are destroyed in reverse order, so the scene renderer goes before the renderer it was
// built on, and that before its window.
struct ScrollList {
    Application app;
    std::unique_ptr<gfx::Window> window;
    std::unique_ptr<gfx::Renderer> renderer;
    std::unique_ptr<SceneRenderer> scenes;
    // Stays null for List::None, so Fill and Clear may be called only with the other two kinds.
    GameObject* content = nullptr;

    explicit ScrollList(List list, int cards = kCards) {
        // With vsync off, SwapBuffers does not hold a frame back to the display's refresh rate.
        window = gfx::Window::Create({.title = "bench", .width = 1920, .height = 1080, .resizable = false,
                                      .hidden = true, .vsync = false});
        if (window) renderer = gfx::Renderer::Create(*window);
        if (renderer) scenes = std::make_unique<SceneRenderer>(*renderer, UPNEST_PACKAGED_DATA_DIR);
        app.screen = {1920, 1080};
        // The builder captures the constructor's parameters by reference, so the scene must be
        // loaded before the constructor returns.
        app.RegisterScene(0, [&](Scene& scene) { Build(scene, list, cards); });
        app.LoadScene(0);
        Frame();
        // 2,000 cards make 500 rows, and 250 rows * 200 puts the offset at 50,000 of 100,000
        // units. The frame after it takes in the jump before timing starts.
        if (list == List::Whole) content->GetComponent<RectTransform>()->anchoredPosition.y = cards / kPerRow / 2 * 200.0f;
        Frame();
    }
    bool ready() const { return scenes != nullptr; }
    void Build(Scene& scene, List list, int cards) {
        GameObject& root = scene.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        GameObject& background = Child(root, "Background");
        background.GetComponent<RectTransform>()->Stretch();
        background.AddComponent<Image>().color = {0.1f, 0.1f, 0.1f, 1.0f};
        if (list == List::None) return;
        GameObject& viewport = Child(root, "Viewport");
        viewport.GetComponent<RectTransform>()->sizeDelta = kViewport;
        viewport.AddComponent<RectMask>();
        auto& scroll = viewport.AddComponent<ScrollRect>();
        content = &Child(viewport, "Content");
        auto& rect = *content->GetComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
        scroll.content = &rect;
        auto& grid = content->AddComponent<GridLayoutGroup>();
        grid.cellSize = kCell;
        grid.spacing = kSpacing;
        Fill(list == List::Whole ? cards : kCardsOnScreen);
    }
    void Fill(int cards) {
        // Rounds up so that a part-filled row counts: 5 cards give 2 rows, 400 units. The height
        // covers only this call's cards, so an already filled list must be cleared first.
        content->GetComponent<RectTransform>()->sizeDelta = {kViewport.x, (cards + kPerRow - 1) / kPerRow * 200.0f};
        for (int i = 0; i < cards; ++i) AddCard(*content, i);
    }
    void Clear() {
        for (Transform* card : content->transform().children()) app.scene().Destroy(card->gameObject());
    }
    void Frame() {
        app.RunFrame(1.0 / 60);
        renderer->BeginFrame();
        scenes->DrawScreenCanvases(app.scene(), 0.0);
        window->SwapBuffers();
    }
};

void BM_Frame(benchmark::State& state) {
    ScrollList list(static_cast<List>(state.range(0)));
    if (!list.ready()) return state.SkipWithError("no window: run under xvfb-run");
    for (auto _ : state) list.Frame();
}

void BM_Rebuild(benchmark::State& state) {
    const int cards = static_cast<int>(state.range(0));
    ScrollList list(List::Whole, cards);
    if (!list.ready()) return state.SkipWithError("no window: run under xvfb-run");
    // Each pass starts and ends with a full list, so passes are alike. Both scene steps are timed,
    // but drawing is not, as RunFrame is called instead of Frame.
    for (auto _ : state) {
        list.Clear();
        list.app.RunFrame(1.0 / 60);
        list.Fill(cards);
        list.app.RunFrame(1.0 / 60);
    }
    state.SetItemsProcessed(state.iterations() * cards);
}

BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rebuild)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
