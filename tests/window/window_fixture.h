/*
 * Creates the window over fake components and keeps hold of those fakes, so that a test can drive
 * the window and then look at what reached them. The options must be set and the fakes registered
 * before the window is created from the registry.
 */
#pragma once

#include "runtime/component_registry.h"
#include "tests/support/recording_component.h"
#include "window/frmTabTest.h"

#include <QString>

#include <memory>
#include <vector>

namespace testing {

// The tester window over recording fakes, scripted boxes and fixed draws.
struct FakeWindow {
    enum class Strip { WithWidget, Windowless };

    explicit FakeWindow(std::vector<float> draws = {0.5f},
                        std::function<void(RecordingComponent&)> prepareTabStrip = {},
                        Strip strip = Strip::WithWidget) {
        components.prepareTabStrip = std::move(prepareTabStrip);
        components.tabStripWindowless = strip == Strip::Windowless;
        components.registerIn(registry);
        auto scripted = std::make_unique<ScriptedDialogs>();
        auto fixed = std::make_unique<FixedRandom>(std::move(draws));
        // create() takes both objects over, so plain pointers to them are kept first for the test
        // to use.
        dialogs = scripted.get();
        random = fixed.get();
        window = frmTabTest::create(registry, std::move(scripted), std::move(fixed));
    }

    RecordingComponent& strip() const { return *components.tabStrip; }
    RecordingComponent& images() const { return *components.imageList; }
    template <typename T> T& control(const char* name) const {
        return window->form().control<T>(QString::fromLatin1(name));
    }

    rt::ComponentRegistry registry;
    RecordingRegistration components;
    ScriptedDialogs* dialogs = nullptr;
    FixedRandom* random = nullptr;
    // Declared last so that it is destroyed first, while the registry and the fakes still exist.
    std::unique_ptr<frmTabTest> window;
};

} // namespace testing
