import QtQuick
import QtTest
import Corvalen

// The update row's states, the appearance switch (which stores the choice), the profile card and the
// avatar.
Item {
    id: root
    width: 400
    height: 500

    property int checks: 0
    property int profileOpened: 0

    UpdateRow { id: row; width: 290; version: "1.2.3"; onCheckNow: root.checks++ }
    AppearanceSwitch { id: appearance; y: 60; width: 290 }
    ProfileCard { id: card; y: 120; width: 290; name: "Ada Lovelace"; initials: "AL"; onOpenProfile: root.profileOpened++ }
    AvatarView { id: avatar20; y: 200; size: 20; initials: "AL" }
    AvatarView { id: avatar96; y: 230; size: 96; initials: "MW" }

    TestCase {
        name: "SidebarCards"
        when: windowShown

        function init() {
            root.checks = 0
            root.profileOpened = 0
        }

        function test_updateRow_data() {
            return [
                { tag: "update available", available: "2.0", canCheck: true, automatic: true, mark: "dot", title: "Update to 2.0", enabled: true, pill: true },
                { tag: "update available, no check possible", available: "2.0", canCheck: false, automatic: true, mark: "dot", title: "Update to 2.0", enabled: true, pill: true },
                { tag: "idle", available: "", canCheck: true, automatic: true, mark: "arrows", title: "Check for Updates", enabled: true, pill: false },
                { tag: "checking, automatic on", available: "", canCheck: false, automatic: true, mark: "spinner", title: "Check for Updates", enabled: false, pill: false },
                { tag: "no check, automatic off", available: "", canCheck: false, automatic: false, mark: "arrows", title: "Check for Updates", enabled: false, pill: false }
            ]
        }
        function test_updateRow(data) {
            row.available = data.available
            row.canCheck = data.canCheck
            row.automaticallyChecks = data.automatic
            compare(row.mark, data.mark)
            compare(findChild(row, data.mark).visible, true)
            compare(findChild(row, "title").text, data.title)
            compare(row.enabled, data.enabled)
            compare(findChild(row, "newPill").visible, data.pill)
            compare(findChild(row, "version").visible, !data.pill)
            if (!data.pill) compare(findChild(row, "version").text, "v1.2.3")
            mouseClick(row)
            compare(root.checks, data.enabled ? 1 : 0)
        }

        function test_appearanceSwitchStoresTheChoice() {
            const dark = findChild(appearance, "dark")
            mouseClick(dark)
            compare(Theme.appearance, "dark")
            verify(Theme.dark)
            verify(dark.selected)
            verify(!findChild(appearance, "system").selected)
            compare(storedSettings.appearance(), "dark")
            // The same button again changes nothing.
            mouseClick(dark)
            compare(Theme.appearance, "dark")
            mouseClick(findChild(appearance, "light"))
            verify(!Theme.dark)
            compare(storedSettings.appearance(), "light")
            mouseClick(findChild(appearance, "system"))
            compare(storedSettings.appearance(), "system")
            compare(findChild(appearance, "system").text, "Auto")
        }

        function test_profileCard() {
            mouseClick(card)
            compare(root.profileOpened, 1)
            card.profileShown = true
            mouseClick(card)
            compare(root.profileOpened, 1)
            card.profileShown = false
            compare(findChild(card, "update").text, "Check for Updates…")
            card.available = "3.1"
            compare(findChild(card, "update").text, "Update to 3.1…")
            card.available = ""
        }

        function test_longNameShrinksThenIsCut() {
            card.name = "Maximilian Alexander Featherstonehaugh-Worthington the Third"
            const name = findChild(card, "name")
            verify(name.truncated)
            card.name = "Ada Lovelace"
            verify(!name.truncated)
        }

        function test_avatarRim() {
            compare(avatar20.rim, 1)
            compare(avatar96.rim, 2.4)
            compare(findChild(avatar96, "initials").font.pixelSize, 38)
            compare(findChild(avatar96, "initials").text, "MW")
        }
    }
}
