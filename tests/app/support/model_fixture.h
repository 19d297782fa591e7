// An app model for the pages' tests without a window: a temporary home and data folder with a Trash of
// their own, a clock that moves only when told, the desktop faked (clipboard, file manager, notifications,
// systemd), the scan's quick run, and the tools store's inventories and the front end's path as the test
// sets them before open().
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app_model.h"
#include "fixtures/temp_dir.h"
#include "support/app_fixture.h"
#include "support/settings_folder.h"

namespace corvalen::testing {

struct ModelFixture {
    SettingsFolder settings;
    TempDir tmp;
    std::string home = tmp / "home";
    Store store{tmp / "data/Corvalen"};
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(1'800'000'000.0);
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    std::shared_ptr<FakeDesktopOpener> desktop = std::make_shared<FakeDesktopOpener>();
    QString cliPath;
    ToolsStore::Seams toolsSeams;
    // Set before open(): changes the fakes the model is made with (a folder chooser, ...).
    std::function<void(Services&)> changeServices;
    std::unique_ptr<AppModel> model;

    ModelFixture() { makeDirs(home); }

    Services services() const {
        Services services = fixtureServices(home, store, clock, tmp.path());
        fakeDesktop(services, tmp.path(), std::make_shared<FakeNotificationBus>(), desktop);
        services.clipboard = clipboard;
        services.cliPath = cliPath;
        if (changeServices) changeServices(services);
        return services;
    }

    // Makes the model, which starts loading the saved state.
    AppModel& open() {
        AppModel::Options options;
        options.scanSeams.run = runWithoutToolProbe;
        options.toolsSeams = toolsSeams;
        options.applyAppearance = [](Preferences::Appearance) {};
        options.followActivation = false;
        model = std::make_unique<AppModel>(services(), std::move(options));
        return *model;
    }
};

}  // namespace corvalen::testing
