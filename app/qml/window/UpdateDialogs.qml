import QtQuick
import QtQuick.Controls
import Corvalen

// The end of an update check the user started: "You're up to date!", the offer of a newer release (its page
// opens in the browser; the release can be skipped or left for later), or why the check failed.
Item {
    id: dialogs

    required property var updates

    AlertDialog {
        id: upToDate
        objectName: "upToDate"
        appIcon: true
        title: dialogs.updates.upToDateTitle()
        message: dialogs.updates.upToDateText()
    }
    AlertDialog {
        id: offer
        objectName: "updateOffer"
        property string version
        appIcon: true
        title: dialogs.updates.offerTitle(version)
        message: dialogs.updates.offerText(version)
        acceptText: qsTranslate("Corvalen", "Open Release Page")
        rejectText: qsTranslate("Corvalen", "Later")
        alternativeText: qsTranslate("Corvalen", "Skip This Version")
        onAccepted: dialogs.updates.openReleasePage()
        onRejected: dialogs.updates.dismissOffer()
        onAlternative: dialogs.updates.skipOfferedRelease()
    }
    AlertDialog {
        id: failed
        objectName: "updateFailed"
        title: qsTranslate("Corvalen", "Update check failed")
    }

    Connections {
        target: dialogs.updates
        function onUpToDate() { upToDate.open() }
        function onReleaseOffered(version, page) {
            offer.version = version
            offer.open()
        }
        function onCheckFailed(message) {
            failed.message = message
            failed.open()
        }
    }
}
