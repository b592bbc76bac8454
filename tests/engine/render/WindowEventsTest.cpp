// The window's events as the game sees them, on SDL's dummy video driver: keys by their place,
// the window's own keys kept from the game, controller buttons and the stick as keys, and focus,
// minimising and a phone's background events as one foreground state.
#include "engine/render/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TestWorld.h"

namespace tw {
namespace {

class WindowEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        EngineOptions options;
        window = std::make_unique<Window>(options);
    }
    void TearDown() override { window.reset(); }

    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void Key(SDL_Scancode key, bool down, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = key;
        e.key.keysym.sym = SDL_GetKeyFromScancode(key);
        e.key.keysym.mod = mod;
        Push(e);
    }
    void Button(Uint8 button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = button;
        Push(e);
    }
    void Stick(Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        e.caxis.value = value;
        Push(e);
    }
    void WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Push(e);
    }
    // The key events the game gets from what was pushed, as "name+" and "name-".
    std::vector<std::string> Keys() {
        window->PollEvents(tw.world);
        tw.Frames(1);
        std::vector<std::string> out;
        for (const KeyEvent& k : tw.world.input().KeyEvents()) {
            out.push_back(k.name + (k.down ? "+" : "-"));
        }
        return out;
    }

    test::TestWorld tw;
    std::unique_ptr<Window> window;
};

TEST_F(WindowEventsTest, KeysGoToTheGameByPlaceAndTheWindowKeepsItsOwn) {
    Key(SDL_SCANCODE_A, true);
    Key(SDL_SCANCODE_RETURN, true, KMOD_LALT);
    Key(SDL_SCANCODE_RETURN, false, KMOD_LALT);
    Key(SDL_SCANCODE_F11, true);
    Key(SDL_SCANCODE_F11, false);
    Key(SDL_SCANCODE_A, false);
    Key(SDL_SCANCODE_SPACE, true);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"A+", "A-", "Space+"}))
        << "Alt+Enter and F11 switch full screen and read nothing on";
}

TEST_F(WindowEventsTest, ControllerButtonsAndTheStickBecomeKeys) {
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Button(SDL_CONTROLLER_BUTTON_A, false);
    Button(SDL_CONTROLLER_BUTTON_START, true);
    Button(SDL_CONTROLLER_BUTTON_Y, true);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"Pad A+", "Pad A-", "Pad Start+"}));

    Stick(-20000);
    Stick(-12000);  // still past the point where it lets go
    EXPECT_EQ(Keys(), (std::vector<std::string>{"Pad Stick Left+"}));
    Stick(-4000);
    Stick(20000);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"Pad Stick Left-", "Pad Stick Right+"}));
    Stick(-20000);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"Pad Stick Right-", "Pad Stick Left+"})) << "straight across";

    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 99;
    Push(removed);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"Pad Start-", "Pad Stick Left-"}))
        << "an unplugged controller lets go of what it held";
}

TEST_F(WindowEventsTest, FocusMinimisingAndThePhonesBackgroundMakeOneForegroundState) {
    auto background = [&] {
        window->PollEvents(tw.world);
        tw.Frames(1);
        return tw.world.input().inBackground();
    };
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(background());
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(background()) << "focused but still minimised";
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(background());
    SDL_Event away{};
    away.type = SDL_APP_WILLENTERBACKGROUND;
    Push(away);
    EXPECT_TRUE(background());
    away.type = SDL_APP_DIDENTERFOREGROUND;
    Push(away);
    EXPECT_FALSE(background());

    // Away and back at once: the game still gets a frame in the background, to save in.
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(background());
    EXPECT_FALSE(background());
}

}  // namespace
}  // namespace tw
