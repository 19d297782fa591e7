<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Corvalen</name>
    <message numerus="yes">
        <source>Moved %lld old cache and build folders to the Trash. Undo any time in Corvalen.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %lld old cache and build folders to the Trash. You can put them back from the Trash.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Review cleanup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every day at 10:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Monday at 10:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System (Automatic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the update feed is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is currently the newest version available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kit</name>
    <message>
        <source>Xcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaScript &amp; Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Python</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Docker, VMs &amp; emulators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI agent leftovers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package manager caches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App caches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Container (app data)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved window state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login item (launch agent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No longer exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path changed since the scan — rescan first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not one of the app&apos;s own items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protected folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already in the Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal data — Corvalen never touches it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contains personal data — Corvalen never touches it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On another disk — Corvalen cleans your home folder on this Mac. Use Finder for external drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside your home folder — use the command shown, or Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a recognised cleanup item — rescan first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You chose to keep this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of a git repository&apos;s history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks like a key or password file — Corvalen never touches it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved to the Trash, but macOS didn&apos;t say where — use Finder&apos;s Put Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed while moving — left in place. Rescan and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No longer in the Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A different item has that name in the Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in your Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original location isn&apos;t allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something already exists at the original location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original folder moved or was replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caches and build output that rebuild themselves.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
