// The framework's demo scene. The flat manager's two pages (the rewards page with the counters and
// the ways into the wheel and the calendar, and a second page) live under the manager's own canvas;
// the stacked views (the two demo views, the lucky wheel and the daily reward calendar) open on the
// window above it, from templates at the paths of the demo's view address table.
#include "rewards/demo/KVXDemoScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/NumScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiFactory.h"
#include "framework/DemoView1.h"
#include "framework/DemoView2.h"
#include "framework/KVXGameDataManager.h"
#include "framework/KVXInitView.h"
#include "framework/KVXPoolingGameManager.h"
#include "framework/KVXUIManager/DemoView.h"
#include "framework/KVXUIManager/KVXViewManagement.h"
#include "framework/KVXWindow.h"
#include "framework/TemplateResources.h"
#include "rewards/KVXDailyRewardManager.h"
#include "rewards/KVXDailyRewardPopUp.h"
#include "rewards/KVXDefaultDailyItem.h"
#include "rewards/KVXLuckyWheelManager.h"
#include "rewards/KVXPickerWheelPopUp.h"
#include "rewards/demo/DemoCounterText.h"

using namespace engine;

namespace KVXDemo {
namespace {

// Disc, separator lines, sector labels and pointer are all placed from this radius, so they move
// together when it changes. The pointer, for one, sits at 60 + 130 + 4 = 194, just above the rim
// at 190.
constexpr float kWheelRadius = 130.0f;
constexpr float kRotateTime = 4.0f;
constexpr std::int64_t kCooldown = 300;

const Color kBackdrop(0.16f, 0.13f, 0.30f, 1);
const Color kDim(0.05f, 0.04f, 0.12f, 0.78f);
const Color kCard(0.98f, 0.95f, 0.88f, 1);
const Color kInk(0.20f, 0.16f, 0.30f, 1);
const Color kText(1, 1, 1, 1);
const Color kGold(0.98f, 0.76f, 0.20f, 1);
const Color kGo(0.30f, 0.72f, 0.38f, 1);
const Color kAd(0.92f, 0.45f, 0.22f, 1);
const Color kCalm(0.35f, 0.48f, 0.85f, 1);
const Color kMuted(0.55f, 0.53f, 0.62f, 1);
const Color kGem(0.35f, 0.80f, 0.98f, 1);

// The demo's data, shared by every build of the scene in one app run.
struct DemoAssets {
    std::shared_ptr<KVXDailyRewardDataSystem> table;
    std::shared_ptr<const Sprite> gem;
};
DemoAssets assets;
// Nothing reads this flag; it exists so that the registration runs during static initialisation.
// The callback drops both shared pointers, and the next Gem or RewardTable call then builds anew.
[[maybe_unused]] const bool registered = Statics::Register(&assets, [] { assets = DemoAssets{}; });

std::shared_ptr<const Sprite> Gem() {
    if (!assets.gem)
        assets.gem = Sprite::Painted({1, 1}, 32, {0.5f, 0.5f}, [](float x, float y) {
            const float dx = std::fabs(x - 0.5f), dy = std::fabs(y - 0.55f);
            // A rhombus round (0.5, 0.55): at (0.5, 0.9) the sum is 0 + 0.875, inside; at (0.8,
            // 0.8) it is about 0.71 + 0.63, outside and transparent. Above y 0.62 a lighter tone
            // is used.
            if (dx / 0.42f + dy / 0.40f > 1) return Color(0, 0, 0, 0);
            return y > 0.62f ? Color(0.70f, 0.94f, 1, 1) : kGem;
        });
    return assets.gem;
}

// One table is built on first use and handed out again after that, so the scene build and the
// calendar view hold the same object.
std::shared_ptr<KVXDailyRewardDataSystem> RewardTable() {
    if (!assets.table) {
        const int amounts[] = {10, 20, 30, 40, 50, 75, 100};
        std::vector<KVXDailyItem::DailyRewardItemData> rows;
        // The bound has to match the length of amounts. Text and payout come from the same entry:
        // row 2 reads "30 Diamonds" and carries the amount 30.
        for (int day = 0; day < 7; ++day)
            rows.push_back({day, std::to_string(amounts[day]) + " Diamonds", Gem(), amounts[day]});
        assets.table = KVXDailyRewardDataSystem::Create(std::move(rows));
    }
    return assets.table;
}

Text* Label(const char* name, Transform* parent, Vector2 position, Vector2 size, const std::string& text,
            int fontSize, Color color, bool bold = true) {
    Text* label =
        UiFactory::MakeText(name, parent, Vector2(0.5f, 0.5f), position, size, text, fontSize, color);
    // A label must not take clicks meant for what lies under it.
    label->raycastTarget = false;
    if (bold) label->fontStyle = FontStyle::Bold;
    return label;
}

// Places a button relative to its parent's centre. The handler may be empty: the wheel's three
// buttons are made that way and get their clicks in KVXPickerWheelPopUp::OnStart.
Button* Action(const char* name, Transform* parent, Vector2 position, Vector2 size, const char* label,
               Color color, std::function<void()> onClick, int fontSize = 18) {
    Button* button = UiFactory::MakeButton(name, parent, Vector2(0.5f, 0.5f), position, size, label, color,
                                           kText, fontSize);
    if (auto* text = button->GetComponentInChildren<Text>()) text->fontStyle = FontStyle::Bold;
    if (onClick) button->onClick.AddPersistentListener(std::move(onClick));
    return button;
}

Image* Card(const char* name, Transform* parent, Vector2 position, Vector2 size) {
    Image* card = UiFactory::MakeImage(name, parent, Vector2(0.5f, 0.5f), position, size, kCard,
                                       Image::Shape::RoundedRectangle);
    card->cornerRadius = 18;
    return card;
}

// Makes a parentless, filling object with the view component on it. The component is returned for
// setting its fields, and the object comes back through `root`, which the template builders
// return.
template <class View>
View* ViewRoot(const char* name, SceneObject*& root) {
    RectTransform* rect = UiFactory::MakeFill(name, nullptr);
    root = rect->sceneObject();
    return root->AddComponent<View>();
}

// A demo view of the stacked manager: a card with its NEXT and CLOSE buttons.
template <class View>
SceneObject* DemoStackView(const char* name, const char* title, const char* hint, const char* nextName,
                           const char* closeName) {
    SceneObject* root = nullptr;
    View* view = ViewRoot<View>(name, root);
    Transform* t = root->transform();
    UiFactory::MakeImage("Dim", t, Vector2(0.5f, 0.5f), Vector2::zero, Vector2(360, 640), kDim);
    Image* card = Card("Card", t, Vector2(0, 0), Vector2(280, 240));
    Label("Title", card->transform(), Vector2(0, 80), Vector2(260, 40), title, 24, kInk);
    Label("Hint", card->transform(), Vector2(0, 36), Vector2(250, 40), hint, 14, kMuted, false);
    // The handlers hold a checked reference instead of the raw pointer, so a click after the view
    // is gone does nothing. View has to offer Next and Hide.
    const Ref<View> ref(view);
    Action(nextName, card->transform(), Vector2(0, -24), Vector2(180, 48), "NEXT", kGo, [ref] {
        if (View* live = ref.get()) live->Next();
    });
    Action(closeName, card->transform(), Vector2(0, -84), Vector2(140, 40), "CLOSE", kCalm, [ref] {
        if (View* live = ref.get()) live->Hide();
    });
    return root;
}

Template LineTemplate() {
    return Template::Define("WheelLine", [] {
        RectTransform* line = UiFactory::MakeRect("Line", nullptr, Vector2(0.5f, 0.5f), Vector2::zero,
                                                  Vector2(4, kWheelRadius));
        // With the pivot at the lower end, the line turns about the wheel's centre like a spoke,
        // reaching from the centre to the rim.
        line->SetPivot(Vector2(0.5f, 0));
        // Set after the pivot, since the anchored position places the pivot: zero now puts the
        // line's lower end, not its middle, on the centre.
        line->SetAnchoredPosition(Vector2::zero);
        auto* image = line->sceneObject()->AddComponent<Image>();
        image->color = Color(1, 1, 1, 0.85f);
        image->raycastTarget = false;
        return line->sceneObject();
    });
}

Template SectorTemplate() {
    return Template::Define("WheelSector", [] {
        // The sector's rectangle spans the whole disc and shares its centre, so turning it carries
        // the icon and label round the wheel. They sit at 130 * 0.78 = 101.4 and 130 * 0.52 = 67.6
        // from the centre, inside the face's radius of 124.
        RectTransform* sector = UiFactory::MakeRect("Sector", nullptr, Vector2(0.5f, 0.5f), Vector2::zero,
                                                    Vector2(60, kWheelRadius * 2));
        auto* item = sector->sceneObject()->AddComponent<KVXPickerWheelItem>();
        Image* icon = UiFactory::MakeImage("Icon", sector, Vector2(0.5f, 0.5f),
                                           Vector2(0, kWheelRadius * 0.78f), Vector2(24, 24), Color::white);
        icon->raycastTarget = false;
        icon->preserveAspect = true;
        item->ItemImage = icon;
        // Square, so the label keeps its width at every turn of the wheel (text lays out in its
        // rectangle's screen bounds).
        item->AmountText =
            Label("Amount", sector, Vector2(0, kWheelRadius * 0.52f), Vector2(60, 60), "0", 17, kInk);
        return sector->sceneObject();
    });
}

// Builds the complete wheel screen, generated sectors included. What has to turn goes under the
// disc; the hub, pointer, texts and buttons are its siblings and stay still.
SceneObject* WheelView() {
    SceneObject* root = nullptr;
    auto* view = ViewRoot<KVXUIManagerV2::KVXPickerWheelPopUp>("KVXPickerWheelPopUp", root);
    Transform* t = root->transform();
    // The dim sits on the view itself, so the wheel is its first child: the generated lines and
    // sectors go under the view's first child.
    root->AddComponent<Image>()->color = kBackdrop;
    Image* wheel =
        UiFactory::MakeImage("PickerWheel", t, Vector2(0.5f, 0.5f), Vector2(0, 60),
                             Vector2(kWheelRadius * 2, kWheelRadius * 2), kGold, Image::Shape::Circle);
    wheel->raycastTarget = false;
    Image* face = UiFactory::MakeImage("Face", wheel->transform(), Vector2(0.5f, 0.5f), Vector2::zero,
                                       Vector2(kWheelRadius * 2 - 12, kWheelRadius * 2 - 12), kCard,
                                       Image::Shape::Circle);
    face->raycastTarget = false;
    // The turning disc and the view's first child have to be the same object: lines and sectors
    // generated under another parent would stand still while the disc spins.
    view->PickerWheelTrans = wheel->transform();

    Label("Title", t, Vector2(0, 262), Vector2(320, 44), "LUCKY WHEEL", 30, kGold);
    Image* hub = UiFactory::MakeImage("Hub", t, Vector2(0.5f, 0.5f), Vector2(0, 60), Vector2(40, 40), kGold,
                                      Image::Shape::Circle);
    hub->raycastTarget = false;
    Image* pointer = UiFactory::MakeImage("Pointer", t, Vector2(0.5f, 0.5f),
                                          Vector2(0, 60 + kWheelRadius + 4), Vector2(26, 26), kAd);
    pointer->raycastTarget = false;
    pointer->transform()->SetLocalEulerAngles(Vector3(0, 0, 45));
    view->winText = Label("winText", t, Vector2(0, -100), Vector2(320, 32), "", 20, kGold);

    Button* free = Action("buttonFreeSpin", t, Vector2(0, -150), Vector2(200, 52), "Spin", kGo, {}, 22);
    view->buttonFreeSpin = free->sceneObject();
    // The countdown is written into the button's own label, so "Spin" gives way to the time left,
    // such as "0:4:59".
    view->freeSpinText = free->GetComponentInChildren<Text>();
    Button* ads = Action("buttonAdsSpin", t, Vector2(0, -210), Vector2(200, 48), "SPIN  (AD)", kAd, {});
    view->buttonAdsSpin = ads->sceneObject();
    Button* close = Action("buttonClose", t, Vector2(0, -268), Vector2(140, 40), "CLOSE", kCalm, {});
    view->buttonClose = close->sceneObject();

    // Names and amounts pair up by index. Each name is also the key its wins are counted under in
    // the preferences, so a renamed prize starts a new count at 0.
    const char* names[] = {"LuckyWheel_5",  "LuckyWheel_10", "LuckyWheel_15", "LuckyWheel_20",
                           "LuckyWheel_30", "LuckyWheel_50", "LuckyWheel_75", "LuckyWheel_100"};
    const int amounts[] = {5, 10, 15, 20, 30, 50, 75, 100};
    // Eight sectors divide 360 evenly, into 45 degrees each, so the lines at multiples of 45 fall
    // on the sector edges.
    for (int i = 0; i < 8; ++i) view->PickerWheelItemInfos.push_back({names[i], Gem(), amounts[i]});
    view->RotateTime = kRotateTime;
    // The prizes and both templates have to be in place before GenerateWheel, which reads them;
    // without a valid template it logs an error and leaves that list empty.
    view->LineSample = LineTemplate();
    view->PickerWheelItemSample = SectorTemplate();
    view->GenerateWheel();
    return root;
}

// Builds one calendar cell. The LOCKED, CLAIM and CLAIMED parts all sit at the same spot, 40 below
// the centre, so the cell is readable only while a single one of them is active.
Template DailyCellTemplate() {
    return Template::Define("DailyCell", [] {
        RectTransform* cell =
            UiFactory::MakeRect("DailyCell", nullptr, Vector2(0.5f, 0.5f), Vector2::zero, Vector2(92, 112));
        auto* item = cell->sceneObject()->AddComponent<KVXDefaultDailyItem>();
        Image* back = cell->sceneObject()->AddComponent<Image>();
        back->color = Color(0.93f, 0.88f, 0.78f, 1);
        back->shape = Image::Shape::RoundedRectangle;
        back->cornerRadius = 12;
        back->raycastTarget = false;
        item->titleTexts.emplace_back(Label("Title", cell, Vector2(0, 40), Vector2(88, 24), "DAY", 15, kInk));
        Image* icon = UiFactory::MakeImage("Icon", cell, Vector2(0.5f, 0.5f), Vector2(0, 12), Vector2(30, 30),
                                           Color::white);
        icon->raycastTarget = false;
        icon->preserveAspect = true;
        item->icons.emplace_back(icon);
        item->itemTexts.emplace_back(
            Label("Reward", cell, Vector2(0, -14), Vector2(88, 20), "", 11, kInk, false));

        Image* locked = UiFactory::MakeImage("inActiveDaily", cell, Vector2(0.5f, 0.5f), Vector2(0, -40),
                                             Vector2(80, 26), kMuted, Image::Shape::RoundedRectangle);
        locked->raycastTarget = false;
        Label("Text", locked->transform(), Vector2::zero, Vector2(80, 24), "LOCKED", 12, kText);
        item->inActiveDaily = locked->sceneObject();

        // A bare rectangle round the button, so that switching activeDaily on or off takes the
        // whole claim button with it.
        RectTransform* active =
            UiFactory::MakeRect("activeDaily", cell, Vector2(0.5f, 0.5f), Vector2(0, -40), Vector2(80, 28));
        // The click goes through the cell, which passes itself to the callback given in SetUp; a
        // cell that is already gone is ignored.
        const Ref<KVXDefaultDailyItem> ref(item);
        Action(
            "buttonClaim", active, Vector2::zero, Vector2(80, 28), "CLAIM", kGo,
            [ref] {
                if (KVXDefaultDailyItem* live = ref.get()) live->ClaimedButtonClick();
            },
            13);
        item->activeDaily = active->sceneObject();

        Image* claimed = UiFactory::MakeImage("receviedDaily", cell, Vector2(0.5f, 0.5f), Vector2(0, -40),
                                              Vector2(80, 26), kCalm, Image::Shape::RoundedRectangle);
        claimed->raycastTarget = false;
        Label("Text", claimed->transform(), Vector2::zero, Vector2(80, 24), "CLAIMED", 12, kText);
        item->receviedDaily = claimed->sceneObject();
        cell->sceneObject()->SetActive(false);
        return cell->sceneObject();
    });
}

// Builds the calendar's frame with an empty grid. The cells are not made here: the view is given
// the template, the parent and the table, and fills the grid itself.
SceneObject* DailyView() {
    SceneObject* root = nullptr;
    auto* view = ViewRoot<KVXUIManagerV2::KVXDailyRewardPopUp>("KVXDailyRewardPopUp", root);
    Transform* t = root->transform();
    UiFactory::MakeImage("Dim", t, Vector2(0.5f, 0.5f), Vector2::zero, Vector2(360, 640), kDim);
    Image* card = Card("Card", t, Vector2(0, 0), Vector2(330, 520));
    Label("Title", card->transform(), Vector2(0, 228), Vector2(300, 40), "DAILY REWARD", 28, kInk);
    Label("Hint", card->transform(), Vector2(0, 196), Vector2(300, 24),
          "A new reward opens every day you play", 13, kMuted, false);
    RectTransform* grid = UiFactory::MakeRect("Cells", card->transform(), Vector2(0.5f, 0.5f),
                                              Vector2(0, -10), Vector2(310, 370));
    auto* layout = grid->sceneObject()->AddComponent<GridLayout>();
    // Three columns take 3 * 92 + 2 * 8 = 292 of the 310 width, and the seven rewards fill three
    // lines, 3 * 112 + 2 * 10 = 356 of the 370 height. An eighth and a ninth reward still fit; a
    // tenth would run past the grid.
    layout->cellSize = Vector2(92, 112);
    layout->spacing = Vector2(8, 10);
    layout->constraint = GridLayout::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    layout->childAlignment = TextAnchor::UpperCenter;
    view->templateParent = grid;
    view->templateCell = DailyCellTemplate();
    view->DailyRewardDataSystem = RewardTable();
    const Ref<KVXUIManagerV2::KVXDailyRewardPopUp> ref(view);
    Action("buttonClose", card->transform(), Vector2(0, -222), Vector2(140, 40), "CLOSE", kCalm, [ref] {
        if (auto* live = ref.get()) live->Hide();
    });
    return root;
}

// Ties each view to the path it is loaded by. The paths have to equal those in the view address
// table, or the view cannot be found.
void RegisterViews() {
    TemplateResources::Register("Views/DemoView2", Template::Define("DemoView2", [] {
                                    return DemoStackView<KVXUIManagerV2::DemoView2>(
                                        "DemoView2", "DEMO VIEW 2", "A stacked view; NEXT opens the next",
                                        "buttonNext2", "buttonClose2");
                                }));
    TemplateResources::Register("Views/DemoView1", Template::Define("DemoView1", [] {
                                    return DemoStackView<KVXUIManagerV2::DemoView1>(
                                        "DemoView1", "DEMO VIEW 1", "NEXT opens the lucky wheel",
                                        "buttonNext1", "buttonClose1");
                                }));
    TemplateResources::Register("Views/KVXPickerWheelPopUp",
                                Template::Define("KVXPickerWheelPopUp", WheelView));
    TemplateResources::Register("Views/KVXDailyRewardPopUp",
                                Template::Define("KVXDailyRewardPopUp", DailyView));
}

void Counter(const char* name, Transform* parent, Vector2 position, DemoCounterText::Value value,
             const char* prefix) {
    Text* text = Label(name, parent, position, Vector2(280, 34), prefix, 22, kText);
    auto* counter = text->sceneObject()->AddComponent<DemoCounterText>();
    // The fields can be set after the component is added because DemoCounterText reads them in
    // OnStart, on its first frame. The prefix alone shows until the first value arrives.
    counter->value = value;
    counter->prefix = prefix;
    counter->label = text;
}

template <class OnTop>
void OpenOnTop() {
    // The window is looked up at the click, since it is created after the pages that hold these
    // buttons.
    if (auto* window = KVXUIManagerV2::KVXWindow::FindTopWindow())
        window->ShowSubView<OnTop>();
    else
        Log::Warning("KVXDemoScene: no window to open a view on");
}

void BuildPages() {
    Canvas* canvas = UiFactory::MakeCanvas("KVXViewManagement", 0);
    auto* manager = canvas->sceneObject()->AddComponent<KVXUIManager::KVXViewManagement>();

    RectTransform* rewards = UiFactory::MakeFill("Rewards", canvas->transform());
    auto* rewardsPage = rewards->sceneObject()->AddComponent<KVXUIManager::DemoView>();
    Label("Title", rewards, Vector2(0, 250), Vector2(320, 50), "REWARDS", 36, kGold);
    Counter("Diamonds", rewards, Vector2(0, 180), DemoCounterText::Value::Diamonds, "Diamonds: ");
    Counter("Hearts", rewards, Vector2(0, 145), DemoCounterText::Value::Hearts, "Hearts: ");
    Counter("Lucky", rewards, Vector2(0, 110), DemoCounterText::Value::Lucky, "Lucky: ");
    // Opens DemoView2 rather than the wheel itself. By the hint texts of the two demo views, NEXT
    // leads on from there, and the NEXT of DemoView1 opens the wheel.
    Action("LUCKY WHEEL", rewards, Vector2(0, 20), Vector2(220, 54), "LUCKY WHEEL", kGold,
           [] { OpenOnTop<KVXUIManagerV2::DemoView2>(); });
    Action("DAILY REWARD", rewards, Vector2(0, -50), Vector2(220, 54), "DAILY REWARD", kGo,
           [] { OpenOnTop<KVXUIManagerV2::KVXDailyRewardPopUp>(); });

    RectTransform* more = UiFactory::MakeFill("More", canvas->transform());
    auto* morePage = more->sceneObject()->AddComponent<KVXUIManager::DemoView>();
    Label("Title", more, Vector2(0, 250), Vector2(320, 50), "MORE", 36, kGold);
    Label("Hint", more, Vector2(0, 170), Vector2(300, 60), "A second page of the flat view manager", 16,
          kText, false);
    Action("BACK", more, Vector2(0, -50), Vector2(180, 50), "BACK", kCalm,
           [] { KVXUIManager::KVXViewManagement::ShowLast(); });
    // Off at the start, so the two pages do not lie over each other.
    more->sceneObject()->SetActive(false);

    // MORE is added this late because its handler needs the second page, which did not exist when
    // the first rewards buttons were made.
    const Ref<KVXUIManager::DemoView> moreRef(morePage);
    Action("MORE", rewards, Vector2(0, -120), Vector2(220, 50), "MORE", kCalm,
           [moreRef] { KVXUIManager::KVXViewManagement::Show(moreRef.get()); });
    Action("HUB", rewards, Vector2(0, -190), Vector2(220, 50), "HUB", kMuted, [] {
        // The manager is kept across loads with its pages; the hub does not show them.
        if (auto* serving = KVXUIManager::KVXViewManagement::_instance()) Destroy(serving->sceneObject());
        Scenes::LoadScene(static_cast<int>(NumScene::MainScene));
    });

    manager->_startingView = rewardsPage;
    manager->_views = {rewardsPage, morePage};
}

}  // namespace

// Puts the whole scene together. Views are registered first, so that their paths resolve when
// something asks for them; the managers come before the pages and the window, whose components
// look them up when they start.
void BuildKVXDemoScene() {
    RegisterViews();
    // The reward table is loaded with the scene, so its claim moment is written at app end.
    RewardTable();
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition(Vector3(0, 0, -10));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->clearFlags = ClearMode::SolidColor;
    camera->backgroundColor = kBackdrop;

    SceneObject::Create("KVXGameDataManager")->AddComponent<KVXGameDataManager>();
    // The cooldown is set as soon as the component is added, before OnStart sets up the bindings
    // that work out the time left.
    SceneObject::Create("KVXLuckyWheelManager")->AddComponent<KVXLuckyWheelManager>()->timeIntervalCountDown =
        kCooldown;
    SceneObject::Create("KVXDailyRewardManager")->AddComponent<KVXDailyRewardManager>();

    BuildPages();

    // Order 1 against the 0 of the pages' canvas keeps the stacked views above them.
    Canvas* views = UiFactory::MakeCanvas("Canvas", 1);
    UiFactory::MakeFill("KVXWindow", views->transform())
        ->sceneObject()
        ->AddComponent<KVXUIManagerV2::KVXWindow>();
    auto* maker = SceneObject::Create("KVXInitView")->AddComponent<KVXUIManagerV2::KVXInitView>();
    maker->ViewInfoSystem = KVXUIManagerV2::KVXViewInfoSystem::Load(kViewTable);
    SceneObject::Create("KVXPoolingGameManager")->AddComponent<KVXPoolingGameManager>();
}

}  // namespace KVXDemo
