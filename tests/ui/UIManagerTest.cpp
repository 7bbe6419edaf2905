/*
 * Checks UIManager's list and layers with real widgets and two probe classes. It covers
 * construction order, update then draw order, updates reaching only the top layer, deletion on
 * close, on remove and at program exit, and keyboard and gamepad focus. ProbeWidget appends each
 * update, draw and deletion to a shared journal that the fixture clears before each test. Each
 * test therefore compares the exact sequence of calls.
 */
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/UICrosshair.h"
#include "ui/UISlider.h"
#include "ui/UITestSupport.h"

namespace {

// Shared by all probes, so deletions made in destructors appear in order among the updates and
// draws.
std::vector<std::string> journal;

// Records what the manager does with it.
class ProbeWidget : public UI {
public:
    explicit ProbeWidget(int id) : id(id) {}
    ~ProbeWidget() override { journal.push_back("delete " + std::to_string(id)); }
    void update(double) override { journal.push_back("update " + std::to_string(id)); }
    void draw(AnimationManager& animations) override
    {
        // Records which AnimationManager the manager passed through to draw.
        seen = &animations;
        journal.push_back("draw " + std::to_string(id));
    }
    int32_t getId() const override { return id; }

    int id;
    AnimationManager* seen = nullptr;
};

// Says on stderr when it is deleted.
class LoudWidget : public UI {
public:
    // Writes to stderr so that EXPECT_EXIT, which checks the dying process's stderr, can see the
    // deletion.
    ~LoudWidget() override { std::cerr << "widget deleted" << std::endl; }
    void update(double) override {}
    void draw(AnimationManager&) override {}
    int32_t getId() const override { return 0; }
};

class UIManagerTest : public UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // Cleared after the base set-up, so each test's journal starts empty.
        journal.clear();
    }
};

TEST_F(UIManagerTest, WidgetsRegisterThemselvesInConstructionOrder)
{
    UI* button = new UIButton({0, 0}, "A", 1, 1, 1, 10, 10);
    UI* slider = new UISlider({0, 0}, "B", 2, 0, 10, 10, 0);
    UI* crosshair = new UICrosshair({0, 0}, 3);
    std::vector<UI*> expected = {button, slider, crosshair};
    EXPECT_EQ(UIManager::instance().getElements(), expected);
}

TEST_F(UIManagerTest, UpdatesAndDrawsTheLayersWidgetsInListOrder)
{
    UIManager& manager = UIManager::instance();
    auto* first = new ProbeWidget(1);
    auto* second = new ProbeWidget(2);
    // Probes do not register themselves, so they are added by hand in the order they must run.
    manager.add(first);
    manager.add(second);

    manager.updateLayer(UIManager::baseLayer, 1.0 / 60);
    manager.drawLayer(UIManager::baseLayer, animations);
    std::vector<std::string> expected = {"update 1", "update 2", "draw 1", "draw 2"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(second->seen, &animations);
}

// An overlay's layer takes the mouse from the screen below until it closes; each screen still
// draws its own widgets.
TEST_F(UIManagerTest, OnlyTheTopLayerAnswersAndClosingALayerDeletesItsWidgets)
{
    UIManager& manager = UIManager::instance();
    // openLayer returns the new layer, and later adds go to the top layer.
    const int below = manager.openLayer();
    manager.add(new ProbeWidget(1));
    const int overlay = manager.openLayer();
    manager.add(new ProbeWidget(2));

    // The lower layer is not updated while the overlay is open, which is why the journal has no
    // "update 1" before the close.
    manager.updateLayer(below, 1.0 / 60);
    manager.updateLayer(overlay, 1.0 / 60);
    manager.drawLayer(below, animations);
    // Closing the overlay deletes widget 2, and the layer below answers again.
    manager.closeLayer(overlay);
    manager.updateLayer(below, 1.0 / 60);
    // Added after the overlay closed, so it joins the lower layer and is deleted with it, after
    // widget 1.
    manager.add(new ProbeWidget(3));
    manager.closeLayer(below);

    std::vector<std::string> expected = {"update 2", "draw 1",   "delete 2",
                                         "update 1", "delete 1", "delete 3"};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(manager.getElements().empty());
    EXPECT_EQ(manager.topLayer(), UIManager::baseLayer);
}

TEST_F(UIManagerTest, RemoveDeletesListedAndUnlistedWidgetsAndIgnoresNull)
{
    UIManager& manager = UIManager::instance();
    auto* listed = new ProbeWidget(1);
    auto* kept = new ProbeWidget(2);
    manager.add(listed);
    manager.add(kept);

    manager.remove(listed);
    // A widget that was never listed is still deleted, and null is ignored.
    manager.remove(new ProbeWidget(3));
    manager.remove(nullptr);

    std::vector<std::string> expected = {"delete 1", "delete 3"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(manager.getElements(), std::vector<UI*>{kept});
}

// The manager outlives the scenes: widgets still listed when the program ends are deleted then,
// the shared button font released among them.
TEST_F(UIManagerTest, WidgetsStillListedAtExitAreDeleted)
{
    // EXPECT_EXIT runs the block in a child process. std::exit runs static destructors, and the
    // manager's end deletes the widgets still listed.
    EXPECT_EXIT(
        {
            new UIButton({0, 0}, "Quit", 0, 1, 1, 10, 10);
            UIManager::instance().add(new LoudWidget);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "widget deleted");
}

} // namespace

// A menu of two rows: a slider on top, two buttons below it. Keys and the pad walk it alike.
TEST_F(UIManagerTest, ArrowsAndTheDpadWalkTheFocusAndEnterOrAPresses)
{
    UIManager& manager = UIManager::instance();
    const int layer = manager.openLayer();
    // The slider starts at 47. Right steps up to the next tenth, 60, and two left presses step
    // back to 50 and then 40.
    auto* slider = new UISlider({0, 100}, "Music", 1, 1, 400, 40, 47);
    auto* left = new UIButton({-150, -50}, "Back", 2, 1, 0.5f, 200, 60);
    auto* right = new UIButton({150, -50}, "Controls", 3, 1, 0.5f, 200, 60);
    // One key press for one update, then a release and a new frame, so each step is a fresh press.
    auto step = [&](u8 key) {
        headless::pressKey(key);
        manager.updateLayer(layer, 1.0 / 60);
        headless::releaseKey(key);
        headless::nextFrame();
    };

    step(AEVK_DOWN);
    EXPECT_TRUE(slider->focused) << "the first press shows the focus on the first widget";
    step(AEVK_RIGHT);
    EXPECT_EQ(slider->value, 60) << "a slider steps to the next tenth";
    step(AEVK_PAD_LEFT);
    step(AEVK_PAD_LEFT);
    EXPECT_EQ(slider->value, 40);
    step(AEVK_PAD_DOWN);
    EXPECT_FALSE(slider->focused);
    EXPECT_TRUE(left->focused || right->focused);
    // Down may focus either button. Two right presses end on the right button either way, so right
    // from the last widget in a row stays put.
    step(AEVK_RIGHT);
    step(AEVK_RIGHT);
    EXPECT_TRUE(right->focused);
    EXPECT_FALSE(left->focused);

    // The pad button stays down across two updates, and only the first update clicks.
    headless::pressKey(AEVK_PAD_SOUTH);
    manager.updateLayer(layer, 1.0 / 60);
    EXPECT_TRUE(clicked(right));
    EXPECT_FALSE(clicked(left));
    headless::nextFrame();
    manager.updateLayer(layer, 1.0 / 60);
    EXPECT_FALSE(clicked(right)) << "one press, one click";
    step(AEVK_UP);
    EXPECT_TRUE(slider->focused);
    manager.closeLayer(layer);
}
