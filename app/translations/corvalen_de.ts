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
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic: follow macOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find out what&apos;s filling your Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvalen maps every folder, then finds Xcode leftovers, simulators, node_modules,
AI models, Docker disks and agent worktrees you can safely remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan my Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing leaves your Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How it works</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Trash in Finder. The space comes back when you empty it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo (⌘Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your profile — right-click for more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update to %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results update when it finishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop scanning — the previous results stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never deletes permanently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>**Nothing is ever deleted permanently.** Items go to the Trash with Undo — only you can empty it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Careful by default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>**Never deletes permanently.** Everything goes to the Trash with Undo — only you can empty it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See what&apos;s new and install it — free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See if a newer Corvalen is out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plenty of free space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less than 20% free — macOS slows down as the disk fills.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less than 10% free — updates and apps may start failing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning your disk · %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s · only sizes and dates are read</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Moved %lld items to the Trash · %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld not moved: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty the Trash to get the space back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Docker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Agents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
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
    <message>
        <source>Choose a picture for your profile. It stays on this Mac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file isn&apos;t an image Corvalen can read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That image is too large. Choose one under 40 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvalen couldn&apos;t save the photo. Check that your disk isn&apos;t full, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%lld items that rebuild automatically — nothing to lose.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld items you haven&apos;t touched in half a year. Check, then remove.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 unused for 6+ months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%lld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save your Keep list: </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%lld copies weren&apos;t moved: on a full byte check they differed from the kept file.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t restore it — the Trash was emptied, or something is in the original place now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t restore them — the Trash was emptied, or something is in the original place now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI-Agent Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in MCP server · Claude, Cursor, Codex, Gemini clean up with the same guard rails as you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan the disk (⌘R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See what fills your Mac — and safely get it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This item no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvalen is starting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings open as soon as the launch screen is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty it in Finder to free the space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not scanned yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New in this version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Corvalen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvalen Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Is Safe to Delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy &amp; Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Corvalen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See what fills your Mac — and safely get it back.
Built for developers and AI users. Nothing leaves your Mac.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update to Corvalen %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanned %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Undo Move to Trash (%lld items)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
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
