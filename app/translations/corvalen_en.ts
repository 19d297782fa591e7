<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Corvalen</name>
    <message numerus="yes">
        <source>Moved %lld old cache and build folders to the Trash. Undo any time in Corvalen.</source>
        <translation>
            <numerusform>Moved %lld old cache or build folder to the Trash. Undo any time in Corvalen.</numerusform>
            <numerusform>Moved %lld old cache and build folders to the Trash. Undo any time in Corvalen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Review cleanup</source>
        <translation>Review cleanup</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Every day at 10:00</source>
        <translation>Every day at 10:00</translation>
    </message>
    <message>
        <source>Every Monday at 10:00</source>
        <translation>Every Monday at 10:00</translation>
    </message>
    <message>
        <source>System (Automatic)</source>
        <translation>System (Automatic)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Automatic: follow macOS</source>
        <translation>Automatic: follow the desktop</translation>
    </message>
    <message>
        <source>Always %1</source>
        <translation>Always %1</translation>
    </message>
    <message>
        <source>Find out what&apos;s filling your Mac</source>
        <translation>Find out what&apos;s filling your computer</translation>
    </message>
    <message>
        <source>Corvalen maps every folder, then finds Xcode leftovers, simulators, node_modules,
AI models, Docker disks and agent worktrees you can safely remove.</source>
        <translation>Corvalen maps every folder, then finds caches, build folders, node_modules,
AI models, Docker disks and agent worktrees you can safely remove.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Scan my Mac</source>
        <translation>Scan my computer</translation>
    </message>
    <message>
        <source>Nothing leaves your Mac</source>
        <translation>Nothing leaves your computer</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>How it works</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Open Trash</translation>
    </message>
    <message>
        <source>Show the Trash in Finder. The space comes back when you empty it.</source>
        <translation>Show the Trash in the file manager. The space comes back when you empty it.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo (⌘Z)</source>
        <translation>Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dismiss</translation>
    </message>
    <message>
        <source>Your profile — right-click for more</source>
        <translation>Your profile — right-click for more</translation>
    </message>
    <message>
        <source>Your Profile</source>
        <translation>Your Profile</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Update to %1…</source>
        <translation>Get %1…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Preparing…</translation>
    </message>
    <message>
        <source>Results update when it finishes</source>
        <translation>Results update when it finishes</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Stop Scan</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop scanning — the previous results stay</source>
        <translation>Stop scanning — the previous results stay</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Never deletes permanently</source>
        <translation>Never deletes permanently</translation>
    </message>
    <message>
        <source>**Nothing is ever deleted permanently.** Items go to the Trash with Undo — only you can empty it.</source>
        <translation>**Nothing is ever deleted permanently.** Items go to the Trash with Undo — only you can empty it.</translation>
    </message>
    <message>
        <source>Careful by default</source>
        <translation>Careful by default</translation>
    </message>
    <message>
        <source>**Never deletes permanently.** Everything goes to the Trash with Undo — only you can empty it.</source>
        <translation>**Never deletes permanently.** Everything goes to the Trash with Undo — only you can empty it.</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update available</translation>
    </message>
    <message>
        <source>See what&apos;s new and install it — free</source>
        <translation>See what&apos;s new on its release page — free</translation>
    </message>
    <message>
        <source>See if a newer Corvalen is out</source>
        <translation>See if a newer Corvalen is out</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Get %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>v%1</source>
        <translation>v%1</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Safe</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Healthy</translation>
    </message>
    <message>
        <source>Getting full</source>
        <translation>Getting full</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critical</translation>
    </message>
    <message>
        <source>Plenty of free space.</source>
        <translation>Plenty of free space.</translation>
    </message>
    <message>
        <source>Less than 20% free — macOS slows down as the disk fills.</source>
        <translation>Less than 20% free — the system slows down as the disk fills.</translation>
    </message>
    <message>
        <source>Less than 10% free — updates and apps may start failing.</source>
        <translation>Less than 10% free — updates and apps may start failing.</translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation>Planning…</translation>
    </message>
    <message>
        <source>Scanning %1%</source>
        <translation>Scanning %1%</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Analyzing…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Scanning your disk · %1%</source>
        <translation>Scanning your disk · %1%</translation>
    </message>
    <message>
        <source>%1 s · only sizes and dates are read</source>
        <translation>%1 s · only sizes and dates are read</translation>
    </message>
    <message numerus="yes">
        <source>Moved %lld items to the Trash · %1</source>
        <translation>
            <numerusform>Moved %lld item to the Trash · %1</numerusform>
            <numerusform>Moved %lld items to the Trash · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld not moved: %1</source>
        <translation>
            <numerusform>%lld not moved: %1</numerusform>
            <numerusform>%lld not moved: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was moved</source>
        <translation>Nothing was moved</translation>
    </message>
    <message>
        <source>Empty the Trash to get the space back.</source>
        <translation>Empty the Trash to get the space back.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Cleanup</translation>
    </message>
    <message>
        <source>Disk Map</source>
        <translation>Disk Map</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Large Files</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>AI Models</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplicates</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Docker</source>
        <translation>Docker</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>System Data</translation>
    </message>
    <message>
        <source>AI Agents</source>
        <translation>AI Agents</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>What&apos;s New</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: </source>
        <translation>Couldn&apos;t check for updates: </translation>
    </message>
    <message>
        <source>the update feed is not valid.</source>
        <translation>the update feed is not valid.</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>You&apos;re up to date!</translation>
    </message>
    <message>
        <source>%1 is currently the newest version available.</source>
        <translation>%1 is currently the newest version available.</translation>
    </message>
    <message>
        <source>Use Photo</source>
        <translation>Use Photo</translation>
    </message>
    <message>
        <source>That file isn&apos;t an image Corvalen can read.</source>
        <translation>That file isn&apos;t an image Corvalen can read.</translation>
    </message>
    <message>
        <source>That image is too large. Choose one under 40 MB.</source>
        <translation>That image is too large. Choose one under 40 MB.</translation>
    </message>
    <message>
        <source>Corvalen couldn&apos;t save the photo. Check that your disk isn&apos;t full, then try again.</source>
        <translation>Corvalen couldn&apos;t save the photo. Check that your disk isn&apos;t full, then try again.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>You</translation>
    </message>
    <message numerus="yes">
        <source>%lld items that rebuild automatically — nothing to lose.</source>
        <translation>
            <numerusform>%lld item that rebuilds automatically — nothing to lose.</numerusform>
            <numerusform>%lld items that rebuild automatically — nothing to lose.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld items you haven&apos;t touched in half a year. Check, then remove.</source>
        <translation>
            <numerusform>%lld item you haven&apos;t touched in half a year. Check, then remove.</numerusform>
            <numerusform>%lld items you haven&apos;t touched in half a year. Check, then remove.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>Clear %1</translation>
    </message>
    <message>
        <source>%1 unused for 6+ months</source>
        <translation>%1 unused for 6+ months</translation>
    </message>
    <message numerus="yes">
        <source>%lld</source>
        <translation>
            <numerusform>%lld</numerusform>
            <numerusform>%lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t save your Keep list: </source>
        <translation>Couldn&apos;t save your Keep list: </translation>
    </message>
    <message numerus="yes">
        <source>%lld copies weren&apos;t moved: on a full byte check they differed from the kept file.</source>
        <translation>
            <numerusform>%lld copy wasn&apos;t moved: on a full byte check it differed from the kept file.</numerusform>
            <numerusform>%lld copies weren&apos;t moved: on a full byte check they differed from the kept file.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t restore it — the Trash was emptied, or something is in the original place now.</source>
        <translation>Couldn&apos;t restore it — the Trash was emptied, or something is in the original place now.</translation>
    </message>
    <message>
        <source>Couldn&apos;t restore them — the Trash was emptied, or something is in the original place now.</source>
        <translation>Couldn&apos;t restore them — the Trash was emptied, or something is in the original place now.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>AI-Agent Ready</source>
        <translation>AI-Agent Ready</translation>
    </message>
    <message>
        <source>Built-in MCP server · Claude, Cursor, Codex, Gemini clean up with the same guard rails as you</source>
        <translation>Built-in MCP server · Claude, Cursor, Codex, Gemini clean up with the same guard rails as you</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Rescan the disk (⌘R)</source>
        <translation>Rescan the disk (Ctrl+R)</translation>
    </message>
    <message>
        <source>See what fills your Mac — and safely get it back.</source>
        <translation>See what fills your computer — and safely get it back.</translation>
    </message>
    <message>
        <source>This item no longer exists.</source>
        <translation>This item no longer exists.</translation>
    </message>
    <message>
        <source>Scan problem</source>
        <translation>Scan problem</translation>
    </message>
    <message>
        <source>Corvalen is starting…</source>
        <translation>Corvalen is starting…</translation>
    </message>
    <message>
        <source>Settings open as soon as the launch screen is done.</source>
        <translation>Settings open as soon as the launch screen is done.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Scan Now</source>
        <translation>Scan Now</translation>
    </message>
    <message>
        <source>Empty it in Finder to free the space</source>
        <translation>Empty it in the file manager to free the space</translation>
    </message>
    <message>
        <source>free</source>
        <translation>free</translation>
    </message>
    <message>
        <source>Not scanned yet</source>
        <translation>Not scanned yet</translation>
    </message>
    <message>
        <source>New in this version</source>
        <translation>New in this version</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>Quit Corvalen</source>
        <translation>Quit Corvalen</translation>
    </message>
    <message>
        <source>Corvalen Help</source>
        <translation>Corvalen Help</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>What Is Safe to Delete?</source>
        <translation>What Is Safe to Delete?</translation>
    </message>
    <message>
        <source>Privacy &amp; Security</source>
        <translation>Privacy &amp; Security</translation>
    </message>
    <message>
        <source>About Corvalen</source>
        <translation>About Corvalen</translation>
    </message>
    <message>
        <source>See what fills your Mac — and safely get it back.
Built for developers and AI users. Nothing leaves your Mac.</source>
        <translation>See what fills your computer — and safely get it back.
Built for developers and AI users. Nothing leaves your computer.</translation>
    </message>
    <message>
        <source>Update to Corvalen %1…</source>
        <translation>Get Corvalen %1…</translation>
    </message>
    <message>
        <source>%1 moved to the Trash since the scan</source>
        <translation>%1 moved to the Trash since the scan</translation>
    </message>
    <message>
        <source>Scanned %1</source>
        <translation>Scanned %1</translation>
    </message>
    <message numerus="yes">
        <source>Undo Move to Trash (%lld items)</source>
        <translation>
            <numerusform>Undo Move to Trash (%lld item)</numerusform>
            <numerusform>Undo Move to Trash (%lld items)</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>The new language applies when Corvalen reopens.</source>
        <translation>The new language applies when Corvalen reopens.</translation>
    </message>
    <message>
        <source>Reopen Now</source>
        <translation>Reopen Now</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>Look again</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Every local model from Ollama, LM Studio and Hugging Face in one place — and the ones stored twice.</source>
        <translation>Every local model from Ollama, LM Studio and Hugging Face in one place — and the ones stored twice.</translation>
    </message>
    <message>
        <source>Reading model folders…</source>
        <translation>Reading model folders…</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Models</translation>
    </message>
    <message>
        <source>Biggest first · last used is the last time a model file was read</source>
        <translation>Biggest first · last used is the last time a model file was read</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>You can download it again later. Undo is in Cleanup › Recently moved to Trash.</source>
        <translation>You can download it again later. Undo is in Cleanup › Recently moved to Trash.</translation>
    </message>
    <message>
        <source>Let Claude, Cursor, Codex, Gemini and other assistants check your disk and clean up with Corvalen — through MCP, in their app or in the terminal.</source>
        <translation>Let Claude, Cursor, Codex, Gemini and other assistants check your disk and clean up with Corvalen — through MCP, in their app or in the terminal.</translation>
    </message>
    <message>
        <source>This build doesn&apos;t include the corvalen helper. Build with scripts/build.sh.</source>
        <translation>This build doesn&apos;t include the corvalen helper. Build it with cmake --build build --target corvalen in Corvalen&apos;s source folder.</translation>
    </message>
    <message>
        <source>Try asking</source>
        <translation>Try asking</translation>
    </message>
    <message>
        <source>Once connected, in any of them</source>
        <translation>Once connected, in any of them</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Safety</translation>
    </message>
    <message>
        <source>Agents get the same guard rails as you</source>
        <translation>Agents get the same guard rails as you</translation>
    </message>
    <message>
        <source>Agents can only move items Corvalen itself suggests, after a preview and your confirmation. Everything goes to the Trash, is undoable (also by asking the agent), and personal data is always refused.</source>
        <translation>Agents can only move items Corvalen itself suggests, after a preview and your confirmation. Everything goes to the Trash, is undoable (also by asking the agent), and personal data is always refused.</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Command line</translation>
    </message>
    <message>
        <source>For scripts, CI and agents without MCP</source>
        <translation>For scripts, CI and agents without MCP</translation>
    </message>
    <message>
        <source>Copy the agent guide (for AGENTS.md / CLAUDE.md)</source>
        <translation>Copy the agent guide (for AGENTS.md / CLAUDE.md)</translation>
    </message>
    <message>
        <source>Nothing is deleted permanently: only you can empty the Trash, and you can undo this here. Each item is checked again on disk before it moves.</source>
        <translation>Nothing is deleted permanently: only you can empty the Trash, and you can undo this here. Each item is checked again on disk before it moves.</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Large files</translation>
    </message>
    <message>
        <source>Building map…</source>
        <translation>Building map…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>A scheduled scan runs at low priority, then exits — nothing stays running in between.</source>
        <translation>A scheduled scan runs at low priority, then exits — nothing stays running in between.</translation>
    </message>
    <message>
        <source>Automatic scan</source>
        <translation>Automatic scan</translation>
    </message>
    <message>
        <source>Zadiridur</source>
        <translation>Zadiridur</translation>
    </message>
    <message>
        <source>Only Safe items (caches and build output that rebuild themselves) — never models, simulators, VMs, downloads or anything you kept. Everything goes to the Trash and can be undone; you get a notification.</source>
        <translation>Only Safe items (caches and build output that rebuild themselves) — never models, virtual machines, downloads or anything you kept. Everything goes to the Trash and can be undone; you get a notification.</translation>
    </message>
    <message>
        <source>Clean up automatically after scheduled scans</source>
        <translation>Clean up automatically after scheduled scans</translation>
    </message>
    <message>
        <source>Only items unused for</source>
        <translation>Only items unused for</translation>
    </message>
    <message>
        <source>Right now it would move</source>
        <translation>Right now it would move</translation>
    </message>
    <message>
        <source>Turn on an automatic scan above — Zadiridur runs after scheduled scans.</source>
        <translation>Turn on an automatic scan above — Zadiridur runs after scheduled scans.</translation>
    </message>
    <message>
        <source>Corvalen uses this language; your Mac keeps its own.</source>
        <translation>Corvalen uses this language; your desktop keeps its own.</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Tray Icon</translation>
    </message>
    <message>
        <source>Show Corvalen in the menu bar</source>
        <translation>Show Corvalen in the system tray</translation>
    </message>
    <message>
        <source>Show free space next to the icon</source>
        <translation>Show free space in the icon&apos;s tooltip</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Notify me when something needs attention</source>
        <translation>Notify me when something needs attention</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>No notification service is running</translation>
    </message>
    <message>
        <source>Low space</source>
        <translation>Low space</translation>
    </message>
    <message>
        <source>Disk grew by</source>
        <translation>Disk grew by</translation>
    </message>
    <message>
        <source>Safe cleanup reaches</source>
        <translation>Safe cleanup reaches</translation>
    </message>
    <message>
        <source>Command Line</source>
        <translation>Command Line</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Copy install command</source>
        <translation>Copy install command</translation>
    </message>
    <message>
        <source>Scan from Terminal, scripts or Raycast</source>
        <translation>Scan from a terminal or your scripts</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Data &amp; Privacy</translation>
    </message>
    <message>
        <source>Scan data</source>
        <translation>Scan data</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Forget all scans</source>
        <translation>Forget all scans</translation>
    </message>
    <message>
        <source>Delete Scan Data…</source>
        <translation>Delete Scan Data…</translation>
    </message>
    <message>
        <source>Scans list your folder names, so they&apos;re stored only on this Mac and readable only by your user account. They never leave it.</source>
        <translation>Scans list your folder names, so they&apos;re stored only on this computer and readable only by your user account. They never leave it.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Open Help</translation>
    </message>
    <message>
        <source>Delete all scan data?</source>
        <translation>Delete all scan data?</translation>
    </message>
    <message>
        <source>Delete Scan Data</source>
        <translation>Delete Scan Data</translation>
    </message>
    <message>
        <source>Removes the saved report, history chart and change tracking. Your files, the Keep list and Undo history are not touched. You can scan again any time.</source>
        <translation>Removes the saved report, history chart and change tracking. Your files, the Keep list and Undo history are not touched. You can scan again any time.</translation>
    </message>
    <message>
        <source>Scan data not deleted</source>
        <translation>Scan data not deleted</translation>
    </message>
    <message>
        <source>Every Corvalen update, newest first. Updates are free for life.</source>
        <translation>Every Corvalen update, newest first. Updates are free for life.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Get Update</translation>
    </message>
    <message>
        <source>No release notes</source>
        <translation>No release notes</translation>
    </message>
    <message>
        <source>They&apos;re part of the app download. Check for Updates to get the latest version.</source>
        <translation>They&apos;re part of the app download. Check for Updates to get the latest version.</translation>
    </message>
    <message>
        <source>This version</source>
        <translation>This version</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Copy setup</source>
        <translation>Copy setup</translation>
    </message>
    <message>
        <source>Same weights, different apps</source>
        <translation>Same weights, different apps</translation>
    </message>
    <message>
        <source>Shares storage (clone)</source>
        <translation>Shares storage (clone)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>No local models</source>
        <translation>No local models</translation>
    </message>
    <message>
        <source>Models pulled with Ollama or downloaded in LM Studio and Hugging Face show up here.</source>
        <translation>Models pulled with Ollama or downloaded in LM Studio and Hugging Face show up here.</translation>
    </message>
    <message>
        <source>These are cleaned by their own tool — paste into Terminal</source>
        <translation>These are cleaned by their own tool — paste into a terminal</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Hide details</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Show details</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>You can free up to</source>
        <translation>You can free up to</translation>
    </message>
    <message>
        <source>Selects every green item and asks before moving them to the Trash</source>
        <translation>Selects every green item and asks before moving them to the Trash</translation>
    </message>
    <message>
        <source>Filter suggestions</source>
        <translation>Filter suggestions</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Sort suggestions within each group</source>
        <translation>Sort suggestions within each group</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>History range: all time</extracomment>
        <translation>All</translation>
    </message>
    <message>
        <source>Items you chose to keep are hidden from suggestions</source>
        <translation>Items you chose to keep are hidden from suggestions</translation>
    </message>
    <message>
        <source>Corvalen Manual</source>
        <translation>Corvalen Manual</translation>
    </message>
    <message>
        <source>Everything you need, from your first scan to the command line.</source>
        <translation>Everything you need, from your first scan to the command line.</translation>
    </message>
    <message>
        <source>Writing code? Turn on **Developer details** in the toolbar for paths, commands and internals.</source>
        <translation>Writing code? Turn on **Developer details** in the toolbar for paths, commands and internals.</translation>
    </message>
    <message>
        <source>Under the hood</source>
        <translation>Under the hood</translation>
    </message>
    <message>
        <source>Copy to paste into Terminal</source>
        <translation>Copy to paste into a terminal</translation>
    </message>
    <message>
        <source>Developer details</source>
        <translation>Developer details</translation>
    </message>
    <message>
        <source>Show paths, commands and how things work under the hood</source>
        <translation>Show paths, commands and how things work under the hood</translation>
    </message>
    <message>
        <source>Search help</source>
        <translation>Search help</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Help topics</translation>
    </message>
    <message>
        <source>Space to preview</source>
        <translation>Space to preview</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Reveal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Show one kind of file: videos, disk images, archives…</source>
        <translation>Show one kind of file: videos, disk images, archives…</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Only files not modified for at least…</source>
        <translation>Only files not modified for at least…</translation>
    </message>
    <message>
        <source>Filter by name or path</source>
        <translation>Filter by name or path</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>All kinds</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Show in Folder</translation>
    </message>
    <message>
        <source>Show on Disk Map</source>
        <translation>Show on Disk Map</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Copy path</translation>
    </message>
    <message>
        <source>Click a block to go inside</source>
        <translation>Click a block to go inside</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>3D City</source>
        <translation>3D City</translation>
    </message>
    <message>
        <source>Up one level (⌘↑ or Esc)</source>
        <translation>Up one level (Ctrl+↑ or Esc)</translation>
    </message>
    <message>
        <source>Up one level</source>
        <translation>Up one level</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copy Path</translation>
    </message>
    <message>
        <source>Rings, blocks (treemap) or a 3D city</source>
        <translation>Rings, blocks (treemap) or a 3D city</translation>
    </message>
    <message>
        <source>Click a ring to go inside · centre or Esc to go back</source>
        <translation>Click a ring to go inside · centre or Esc to go back</translation>
    </message>
    <message>
        <source>Full Disk Access is on</source>
        <translation>Corvalen can read your whole home folder</translation>
    </message>
    <message>
        <source>Give Corvalen Full Disk Access for a complete map</source>
        <translation>Let Corvalen read your whole home folder for a complete map</translation>
    </message>
    <message>
        <source>This scan was made before you granted it. Scan again to measure Mail, Safari and other protected folders.</source>
        <translation>This scan was made before Corvalen could read your whole home folder. Scan again to measure the folders it missed.</translation>
    </message>
    <message>
        <source>Without it, protected folders (Mail, Safari, other apps&apos; containers) can&apos;t be measured. Grant it, then rescan.</source>
        <translation>Without it, folders Corvalen can&apos;t open aren&apos;t measured. Give your user account read access to them, then rescan.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Learn more</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Scan Again</translation>
    </message>
    <message>
        <source>Developer &amp; AI clutter</source>
        <translation>Developer &amp; AI clutter</translation>
    </message>
    <message>
        <source>What you could remove, by kind</source>
        <translation>What you could remove, by kind</translation>
    </message>
    <message>
        <source>Review all in Cleanup →</source>
        <translation>Review all in Cleanup →</translation>
    </message>
    <message>
        <source>Since last scan</source>
        <translation>Since last scan</translation>
    </message>
    <message>
        <source>No folder changed by more than 300 MB.</source>
        <translation>No folder changed by more than 300 MB.</translation>
    </message>
    <message>
        <source>Open History →</source>
        <translation>Open History →</translation>
    </message>
    <message>
        <source>Where your space went</source>
        <translation>Where your space went</translation>
    </message>
    <message>
        <source>The biggest concrete folders and files</source>
        <translation>The biggest concrete folders and files</translation>
    </message>
    <message>
        <source>Recommended for you</source>
        <translation>Recommended for you</translation>
    </message>
    <message>
        <source>See all suggestions →</source>
        <translation>See all suggestions →</translation>
    </message>
    <message>
        <source>By file type</source>
        <translation>By file type</translation>
    </message>
    <message>
        <source>What kind of data fills the disk</source>
        <translation>What kind of data fills the disk</translation>
    </message>
    <message>
        <source>Used space at each scan</source>
        <translation>Used space at each scan</translation>
    </message>
    <message>
        <source>Lower %1</source>
        <translation>Lower %1</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>Raise %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Open Release Page</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Skip This Version</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Update check failed</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the Trash. Open %1 in your file manager.</source>
        <translation>Couldn&apos;t open the Trash. Open %1 in your file manager.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>What&apos;s filling my disk?</source>
        <translation>What&apos;s filling my disk?</translation>
    </message>
    <message>
        <source>Find caches I can safely delete and move them to the Trash.</source>
        <translation>Find caches I can safely delete and move them to the Trash.</translation>
    </message>
    <message>
        <source>Which of my local AI models haven&apos;t I used in months?</source>
        <translation>Which of my local AI models haven&apos;t I used in months?</translation>
    </message>
    <message>
        <source>Are there stale projects with big node_modules?</source>
        <translation>Are there stale projects with big node_modules?</translation>
    </message>
    <message>
        <source>Why is System Data so big?</source>
        <translation>Why is System Data so big?</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Not found on this Mac</source>
        <translation>Not found on this computer</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Something went wrong.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Copies the claude mcp add command</source>
        <translation>Copies the claude mcp add command</translation>
    </message>
    <message>
        <source>Copies the config entry to add by hand</source>
        <translation>Copies the config entry to add by hand</translation>
    </message>
    <message>
        <source>Copy “%1”</source>
        <translation>Copy “%1”</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>Move to Trash…</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>used %1</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Trash?</source>
        <translation>Move %1 (%2) to the Trash?</translation>
    </message>
    <message numerus="yes">
        <source>%lld · %1</source>
        <translation>
            <numerusform>%lld · %1</numerusform>
            <numerusform>%lld · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file in %lld places · %2 could be freed</source>
        <translation>
            <numerusform>%1 file in %lld place · %2 could be freed</numerusform>
            <numerusform>%1 file in %lld places · %2 could be freed</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy command</source>
        <translation>Copy command</translation>
    </message>
    <message>
        <source>Remove this copy…</source>
        <translation>Remove this copy…</translation>
    </message>
    <message numerus="yes">
        <source>%lld models</source>
        <translation>
            <numerusform>%lld model</numerusform>
            <numerusform>%lld models</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stored more than once</source>
        <translation>%1 stored more than once</translation>
    </message>
    <message numerus="yes">
        <source>%lld selected · %1</source>
        <translation>
            <numerusform>%lld selected · %1</numerusform>
            <numerusform>%lld selected · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld marked “review” — make sure you don&apos;t need them</source>
        <translation>
            <numerusform>%lld marked “review” — make sure you don&apos;t need it</numerusform>
            <numerusform>%lld marked “review” — make sure you don&apos;t need them</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %lld commands</source>
        <translation>
            <numerusform>Copy %lld command</numerusform>
            <numerusform>Copy %lld commands</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld to Trash</source>
        <translation>
            <numerusform>Move %lld to Trash</numerusform>
            <numerusform>Move %lld to Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld items (%1) to the Trash?</source>
        <translation>
            <numerusform>Move %lld item (%1) to the Trash?</numerusform>
            <numerusform>Move %lld items (%1) to the Trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld items · %1</source>
        <translation>
            <numerusform>%lld item · %1</numerusform>
            <numerusform>%lld items · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>All safe — rebuilt automatically</source>
        <translation>All safe — rebuilt automatically</translation>
    </message>
    <message>
        <source>**%1** safe — rebuilds automatically</source>
        <translation>**%1** safe — rebuilds automatically</translation>
    </message>
    <message>
        <source>**%1** review — your data or a re-download</source>
        <translation>**%1** review — your data or a re-download</translation>
    </message>
    <message>
        <source>Clean All Safe · %1</source>
        <translation>Clean All Safe · %1</translation>
    </message>
    <message>
        <source>project touched %1</source>
        <translation>project touched %1</translation>
    </message>
    <message>
        <source>modified %1</source>
        <translation>modified %1</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommended</translation>
    </message>
    <message>
        <source>Stop keeping</source>
        <translation>Stop keeping</translation>
    </message>
    <message>
        <source>Keep — hide from suggestions</source>
        <translation>Keep — hide from suggestions</translation>
    </message>
    <message>
        <source>Nothing kept</source>
        <translation>Nothing kept</translation>
    </message>
    <message>
        <source>Use the bookmark on a suggestion to keep it.</source>
        <translation>Use the bookmark on a suggestion to keep it.</translation>
    </message>
    <message>
        <source>Nothing to clean here</source>
        <translation>Nothing to clean here</translation>
    </message>
    <message>
        <source>No suggestions match these filters.</source>
        <translation>No suggestions match these filters.</translation>
    </message>
    <message numerus="yes">
        <source>Kept (%lld)</source>
        <translation>
            <numerusform>Kept (%lld)</numerusform>
            <numerusform>Kept (%lld)</numerusform>
        </translation>
    </message>
    <message>
        <source>Recently moved to Trash</source>
        <translation>Recently moved to Trash</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Project: %1</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Select %1</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>No topics match “%1”</source>
        <translation>No topics match “%1”</translation>
    </message>
    <message numerus="yes">
        <source>Trends appear after 3 scans — %lld so far.</source>
        <translation>
            <numerusform>Trends appear after 3 scans — %lld so far.</numerusform>
            <numerusform>Trends appear after 3 scans — %lld so far.</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1/wk</source>
        <translation>+%1/wk</translation>
    </message>
    <message>
        <source>1W</source>
        <extracomment>History range: one week</extracomment>
        <translation>1W</translation>
    </message>
    <message>
        <source>1M</source>
        <extracomment>History range: one month</extracomment>
        <translation>1M</translation>
    </message>
    <message>
        <source>3M</source>
        <extracomment>History range: three months</extracomment>
        <translation>3M</translation>
    </message>
    <message>
        <source>6M</source>
        <extracomment>History range: six months</extracomment>
        <translation>6M</translation>
    </message>
    <message>
        <source>1Y</source>
        <extracomment>History range: one year</extracomment>
        <translation>1Y</translation>
    </message>
    <message>
        <source>past week</source>
        <translation>past week</translation>
    </message>
    <message>
        <source>past month</source>
        <translation>past month</translation>
    </message>
    <message>
        <source>past 3 months</source>
        <translation>past 3 months</translation>
    </message>
    <message>
        <source>past 6 months</source>
        <translation>past 6 months</translation>
    </message>
    <message>
        <source>past year</source>
        <translation>past year</translation>
    </message>
    <message>
        <source>all time</source>
        <translation>all time</translation>
    </message>
    <message numerus="yes">
        <source>%lld files over 100 MB · %1</source>
        <translation>
            <numerusform>%lld file over 100 MB · %1</numerusform>
            <numerusform>%lld files over 100 MB · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld files (%1) to the Trash?</source>
        <translation>
            <numerusform>Move %lld file (%1) to the Trash?</numerusform>
            <numerusform>Move %lld files (%1) to the Trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld files to Trash…</source>
        <translation>
            <numerusform>Move %lld file to Trash…</numerusform>
            <numerusform>Move %lld files to Trash…</numerusform>
        </translation>
    </message>
    <message>
        <source>Any age</source>
        <translation>Any age</translation>
    </message>
    <message>
        <source>6 mo+</source>
        <translation>6 mo+</translation>
    </message>
    <message>
        <source>1 yr+</source>
        <translation>1 yr+</translation>
    </message>
    <message>
        <source>2 yr+</source>
        <translation>2 yr+</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No large files</source>
        <translation>No large files</translation>
    </message>
    <message>
        <source>No matching files</source>
        <translation>No matching files</translation>
    </message>
    <message>
        <source>The last scan found no files over 100 MB that are still there.</source>
        <translation>The last scan found no files over 100 MB that are still there.</translation>
    </message>
    <message>
        <source>No large file matches this kind, age and search.</source>
        <translation>No large file matches this kind, age and search.</translation>
    </message>
    <message>
        <source>Disk map of your disk, %1</source>
        <translation>Disk map of your disk, %1</translation>
    </message>
    <message>
        <source>Disk map of %1, %2</source>
        <translation>Disk map of %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Contains %lld items, biggest first.</source>
        <translation>
            <numerusform>Contains %lld item.</numerusform>
            <numerusform>Contains %lld items, biggest first.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Opens this folder on the map</source>
        <translation>Opens this folder on the map</translation>
    </message>
    <message>
        <source>Smaller items</source>
        <translation>Smaller items</translation>
    </message>
    <message numerus="yes">
        <source>%lld items</source>
        <translation>
            <numerusform>%lld item</numerusform>
            <numerusform>%lld items</numerusform>
        </translation>
    </message>
    <message>
        <source>Go to %1</source>
        <translation>Go to %1</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of everything scanned</source>
        <translation>
            <numerusform>%lld% of everything scanned</numerusform>
            <numerusform>%lld% of everything scanned</numerusform>
        </translation>
    </message>
    <message>
        <source>Macintosh HD</source>
        <translation>This computer</translation>
    </message>
    <message>
        <source>Rings</source>
        <translation>Rings</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>click a ring</source>
        <translation>click a ring</translation>
    </message>
    <message>
        <source>↑ click to go back</source>
        <translation>↑ click to go back</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of disk</source>
        <translation>
            <numerusform>%lld% of disk</numerusform>
            <numerusform>%lld% of disk</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld% of %1</source>
        <translation>
            <numerusform>%lld% of %1</numerusform>
            <numerusform>%lld% of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your Mac is %lld% full</source>
        <translation>
            <numerusform>Your computer is %lld% full</numerusform>
            <numerusform>Your computer is %lld% full</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 of %2 used. Biggest areas: %3.</source>
        <translation>%1 of %2 used. Biggest areas: %3.</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%1 used of %2</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 free</translation>
    </message>
    <message>
        <source>Protected / unreadable data</source>
        <translation>Protected / unreadable data</translation>
    </message>
    <message>
        <source>macOS system volumes</source>
        <translation>System files</translation>
    </message>
    <message>
        <source>Free right now</source>
        <translation>Free right now</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of your disk</source>
        <translation>
            <numerusform>%lld% of your disk</numerusform>
            <numerusform>%lld% of your disk</numerusform>
        </translation>
    </message>
    <message>
        <source>Safe to clean</source>
        <translation>Safe to clean</translation>
    </message>
    <message>
        <source>Rebuilds automatically</source>
        <translation>Rebuilds automatically</translation>
    </message>
    <message>
        <source>Worth reviewing</source>
        <translation>Worth reviewing</translation>
    </message>
    <message>
        <source>Models, simulators, VMs</source>
        <translation>Models, VMs, downloads</translation>
    </message>
    <message>
        <source>Purgeable</source>
        <translation>Reserved for root</translation>
    </message>
    <message>
        <source>macOS frees this on its own</source>
        <translation>Kept back for the administrator</translation>
    </message>
    <message>
        <source>Rescan later to see what changed</source>
        <translation>Rescan later to see what changed</translation>
    </message>
    <message>
        <source>Compared with %1</source>
        <translation>Compared with %1</translation>
    </message>
    <message numerus="yes">
        <source>%lld GB</source>
        <translation>
            <numerusform>%lld GB</numerusform>
            <numerusform>%lld GB</numerusform>
        </translation>
    </message>
    <message>
        <source>Free up to %1</source>
        <translation>Free up to %1</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>All data</translation>
    </message>
    <message numerus="yes">
        <source>%lld%</source>
        <translation>
            <numerusform>%lld%</numerusform>
            <numerusform>%lld%</numerusform>
        </translation>
    </message>
    <message>
        <source>Unused 6+ mo</source>
        <translation>Unused 6+ mo</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>Clean up</translation>
    </message>
    <message>
        <source>Scheduled — runs in the background, even when Corvalen is closed.</source>
        <translation>Scheduled — runs in the background, even when Corvalen is closed.</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 weeks</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source>2 months</source>
        <translation>2 months</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 months</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Corvalen can&apos;t show an icon there.</source>
        <translation>This desktop has no system tray, so Corvalen can&apos;t show an icon there.</translation>
    </message>
    <message>
        <source>Free space at a glance, plus Scan and Clean All Safe. Closing the window keeps it running there.</source>
        <translation>Free space at a glance, plus Scan and Clean All Safe. Closing the window keeps Corvalen running in the tray.</translation>
    </message>
    <message>
        <source>below %1% or %2 GB</source>
        <translation>below %1% or %2 GB</translation>
    </message>
    <message>
        <source>%1 GB since the last scan</source>
        <translation>%1 GB since the last scan</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>At most one notification per scan, and the same kind is never repeated within %1 days unless things got worse.</source>
        <translation>At most one notification per scan, and the same kind is never repeated within %1 days unless things got worse.</translation>
    </message>
    <message>
        <source>Scan from Terminal, scripts or Raycast: `corvalen`, `corvalen --json`, `corvalen --no-scan --json`. See Help › Command line.</source>
        <translation>Scan from a terminal or your scripts: `corvalen`, `corvalen --json`, `corvalen --no-scan --json`. See Help › Command line.</translation>
    </message>
    <message>
        <source>This build doesn&apos;t include the corvalen tool. Build it with `%1` in CorvalenKit.</source>
        <translation>This build doesn&apos;t include the corvalen tool. Build it with `%1` in Corvalen&apos;s source folder.</translation>
    </message>
    <message>
        <source>Corvalen %1 is available</source>
        <translation>Corvalen %1 is available</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Last checked %1</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Not checked yet</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Check Now</translation>
    </message>
    <message>
        <source>Once a day Corvalen asks %1 whether a new version is out. The request contains only the Corvalen and macOS version numbers. Every update is signed by Morvex and verified before it&apos;s installed. Updates are free for life.</source>
        <translation>Once a day Corvalen asks %1 whether a new version is out. The request contains only the Corvalen version number. A new version opens as its release page in your browser; Corvalen never downloads or installs anything itself. Updates are free for life.</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>Change over the %1</source>
        <translation>Change over the %1</translation>
    </message>
    <message>
        <source>One scan in the %1 — the trend needs two.</source>
        <translation>One scan in the %1 — the trend needs two.</translation>
    </message>
    <message>
        <source>No scans in the %1.</source>
        <translation>No scans in the %1.</translation>
    </message>
    <message numerus="yes">
        <source>%lld scans</source>
        <translation>
            <numerusform>%lld scan</numerusform>
            <numerusform>%lld scans</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 used</source>
        <translation>%1 used</translation>
    </message>
    <message>
        <source>%1%2 since the scan before</source>
        <translation>%1%2 since the scan before</translation>
    </message>
    <message>
        <source>%1 moved to the Trash that day</source>
        <translation>%1 moved to the Trash that day</translation>
    </message>
    <message>
        <source>%1 free · %2 safe to clean</source>
        <translation>%1 free · %2 safe to clean</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>A new version of %1 is available!</translation>
    </message>
    <message>
        <source>%1 %2 is out — you have %3. Its release page tells what&apos;s new and how to install it.</source>
        <translation>%1 %2 is out — you have %3. Its release page tells what&apos;s new and how to install it.</translation>
    </message>
    <message>
        <source>Clutter over time</source>
        <translation>Clutter over time</translation>
    </message>
    <message>
        <source>What Corvalen could free at each scan</source>
        <translation>What Corvalen could free at each scan</translation>
    </message>
    <message>
        <source>Appears after two scans.</source>
        <translation>Appears after two scans.</translation>
    </message>
    <message>
        <source>Keeps growing</source>
        <translation>Keeps growing</translation>
    </message>
    <message>
        <source>Folders that grew steadily across recent scans</source>
        <translation>Folders that grew steadily across recent scans</translation>
    </message>
    <message>
        <source>Turn on weekly scans</source>
        <translation>Turn on weekly scans</translation>
    </message>
    <message>
        <source>Nothing is growing steadily. Nice and stable.</source>
        <translation>Nothing is growing steadily. Nice and stable.</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Time range</translation>
    </message>
    <message>
        <source>Time range for the totals, charts and timeline below</source>
        <translation>Time range for the totals, charts and timeline below</translation>
    </message>
    <message>
        <source>Used space</source>
        <translation>Used space</translation>
    </message>
    <message>
        <source>Show all time</source>
        <translation>Show all time</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>Moved to Trash</translation>
    </message>
    <message>
        <source>Restored %1, but %2 couldn&apos;t be put back. Use Finder&apos;s Put Back for those.</source>
        <translation>Restored %1, but %2 couldn&apos;t be put back. Restore those from the Trash in the file manager.</translation>
    </message>
    <message>
        <source>Remove apps you no longer use, along with what they leave in your Library. It all goes to the Trash with Undo — parts of macOS are never offered.</source>
        <translation>Remove apps you no longer use, along with what they leave in your settings and caches. It all goes to the Trash with Undo — parts of the system are never offered.</translation>
    </message>
    <message>
        <source>Installed Apps</source>
        <translation>Installed Apps</translation>
    </message>
    <message>
        <source>Looking through your Applications folders…</source>
        <translation>Looking through your app folders…</translation>
    </message>
    <message>
        <source>Looking for leftovers of removed apps…</source>
        <translation>Looking for leftovers of removed apps…</translation>
    </message>
    <message>
        <source>Open Corvalen</source>
        <translation>Open Corvalen</translation>
    </message>
    <message>
        <source>No scan yet</source>
        <translation>No scan yet</translation>
    </message>
    <message>
        <source>Scan once to see what fills your Mac.</source>
        <translation>Scan once to see what fills your computer.</translation>
    </message>
    <message>
        <source>used</source>
        <translation>used</translation>
    </message>
    <message>
        <source>Jump to</source>
        <translation>Jump to</translation>
    </message>
    <message>
        <source>Clean Safe</source>
        <translation>Clean Safe</translation>
    </message>
    <message>
        <source>App Store</source>
        <translation>Software store</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Search apps</translation>
    </message>
    <message>
        <source>Folders and settings named for apps that are no longer installed and haven&apos;t changed in two weeks. Nothing is selected until you choose.</source>
        <translation>Folders and settings named for apps that are no longer installed and haven&apos;t changed in two weeks. Nothing is selected until you choose.</translation>
    </message>
    <message>
        <source>No leftovers found</source>
        <translation>No leftovers found</translation>
    </message>
    <message>
        <source>Nothing in your Library belongs to an app that&apos;s no longer installed.</source>
        <translation>Nothing in your settings and caches belongs to an app that&apos;s no longer installed.</translation>
    </message>
    <message>
        <source>Hide items</source>
        <translation>Hide items</translation>
    </message>
    <message>
        <source>Show items</source>
        <translation>Show items</translation>
    </message>
    <message>
        <source>May hold your documents</source>
        <translation>May hold your documents</translation>
    </message>
    <message>
        <source>Matched by name</source>
        <translation>Matched by name</translation>
    </message>
    <message>
        <source>Include %1</source>
        <translation>Include %1</translation>
    </message>
    <message>
        <source>Finding what it left behind…</source>
        <translation>Finding what it left behind…</translation>
    </message>
    <message>
        <source>It left nothing in your Library.</source>
        <translation>It left nothing in your settings or caches.</translation>
    </message>
    <message>
        <source>Everything moves to the Trash, and Undo puts it all back. Items marked as possibly holding your documents, or matched only by name, stay unless you tick them.</source>
        <translation>Everything moves to the Trash, and Undo puts it all back. Items marked as possibly holding your documents, or matched only by name, stay unless you tick them.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Arrow keys orbit, + and - zoom, Home goes back to the start</source>
        <translation>Arrow keys orbit, + and - zoom, Home goes back to the start</translation>
    </message>
    <message>
        <source>Drag to orbit · scroll to zoom · double-click to open</source>
        <translation>Drag to orbit · scroll to zoom · double-click to open</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>Last opened %1</translation>
    </message>
    <message>
        <source>Never opened</source>
        <translation>Never opened</translation>
    </message>
    <message>
        <source>Leftovers of Removed Apps</source>
        <translation>Leftovers of Removed Apps</translation>
    </message>
    <message numerus="yes">
        <source>Leftovers of Removed Apps (%lld)</source>
        <translation>
            <numerusform>Leftovers of Removed Apps (%lld)</numerusform>
            <numerusform>Leftovers of Removed Apps (%lld)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is deleted: you can put it all back with Undo, or from the Trash, until you empty it.</source>
        <translation>Nothing is deleted: you can put it all back with Undo, or from the Trash, until you empty it.</translation>
    </message>
    <message numerus="yes">
        <source>%lld of them may hold your documents.</source>
        <translation>
            <numerusform>%lld of them may hold your documents.</numerusform>
            <numerusform>%lld of them may hold your documents.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · last changed %2</source>
        <translation>%1 · last changed %2</translation>
    </message>
    <message>
        <source>in apps</source>
        <translation>in apps</translation>
    </message>
    <message>
        <source>Last Opened</source>
        <translation>Last Opened</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>Move %1 to Trash</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of the disk</source>
        <translation>
            <numerusform>%lld% of the disk</numerusform>
            <numerusform>%lld% of the disk</numerusform>
        </translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <translation>%1% of %2</translation>
    </message>
    <message>
        <source>· scanned %1</source>
        <translation>· scanned %1</translation>
    </message>
    <message>
        <source>free of %1</source>
        <translation>free of %1</translation>
    </message>
    <message>
        <source>%1 since last scan</source>
        <translation>%1 since last scan</translation>
    </message>
    <message>
        <source>Opens Cleanup with every safe item (%1) selected</source>
        <translation>Opens Cleanup with every safe item (%1) selected</translation>
    </message>
    <message numerus="yes">
        <source>Move %1 and %lld items to the Trash?</source>
        <translation>
            <numerusform>Move %1 and %lld item to the Trash?</numerusform>
            <numerusform>Move %1 and %lld items to the Trash?</numerusform>
        </translation>
    </message>
    <message>
        <source>You can put it all back with Undo. If macOS asks for your password, it&apos;s because the App Store installed this app.</source>
        <translation>You can put it all back with Undo. If the system asks for your password, it&apos;s because a software store installed this app.</translation>
    </message>
    <message>
        <source>You can put it all back with Undo, or from the Trash, until you empty it.</source>
        <translation>You can put it all back with Undo, or from the Trash, until you empty it.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remove %1</translation>
    </message>
    <message>
        <source>%1 is open. Quit it first, so it doesn&apos;t write its files again.</source>
        <translation>%1 is open. Quit it first, so it doesn&apos;t write its files again.</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Quit %1</translation>
    </message>
    <message>
        <source>Identical files among your own: the big ones from the scan, or everything above a size you pick in a folder. Found quickly from samples, then checked byte for byte right before anything moves. APFS clones are recognised — removing those frees nothing.</source>
        <translation>Identical files among your own: the big ones from the scan, or everything above a size you pick in a folder. Found quickly from samples, then checked byte for byte right before anything moves. Copy-on-write clones are recognised — removing those frees nothing.</translation>
    </message>
    <message>
        <source>One copy of each file is kept. Each extra is compared byte for byte with it first; anything that differs stays. Undo is in Cleanup › Recently moved to Trash.</source>
        <translation>One copy of each file is kept. Each extra is compared byte for byte with it first; anything that differs stays. Undo is in Cleanup › Recently moved to Trash.</translation>
    </message>
    <message>
        <source>Code projects and the dependencies and build output they carry. Cleaning keeps your source code — only rebuildable folders go.</source>
        <translation>Code projects and the dependencies and build output they carry. Cleaning keeps your source code — only rebuildable folders go.</translation>
    </message>
    <message>
        <source>Stale after</source>
        <translation>Stale after</translation>
    </message>
    <message>
        <source>Stale only</source>
        <translation>Stale only</translation>
    </message>
    <message>
        <source>Reading projects and git status…</source>
        <translation>Reading projects and git status…</translation>
    </message>
    <message>
        <source>Only these dependency and build folders move to the Trash. Source code and git history stay. Undo is in Cleanup.</source>
        <translation>Only these dependency and build folders move to the Trash. Source code and git history stay. Undo is in Cleanup.</translation>
    </message>
    <message>
        <source>Keep this copy</source>
        <translation>Keep this copy</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Clone — frees ~0</source>
        <translation>Clone — frees ~0</translation>
    </message>
    <message>
        <source>No duplicates</source>
        <translation>No duplicates</translation>
    </message>
    <message>
        <source>Find identical files</source>
        <translation>Find identical files</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Find Duplicates</translation>
    </message>
    <message>
        <source>Remove All Extra Copies</source>
        <translation>Remove All Extra Copies</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>At least</translation>
    </message>
    <message>
        <source>Only files at least this big are compared. Smaller means more files and a longer search.</source>
        <translation>Only files at least this big are compared. Smaller means more files and a longer search.</translation>
    </message>
    <message>
        <source>Big Files from the Scan (100 MB+)</source>
        <translation>Big Files from the Scan (100 MB+)</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Choose Folder…</translation>
    </message>
    <message>
        <source>Byte-checked before removal</source>
        <translation>Byte-checked before removal</translation>
    </message>
    <message>
        <source>Matched by size and 50 samples; compared in full right before a copy moves</source>
        <translation>Matched by size and 50 samples; compared in full right before a copy moves</translation>
    </message>
    <message>
        <source>Remove extras</source>
        <translation>Remove extras</translation>
    </message>
    <message>
        <source>This folder holds more files than one search lists, so only part of it was compared. Pick a subfolder to cover the rest.</source>
        <translation>This folder holds more files than one search lists, so only part of it was compared. Pick a subfolder to cover the rest.</translation>
    </message>
    <message>
        <source>How your disk changed</source>
        <translation>How your disk changed</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Scans and cleanups, newest first</source>
        <translation>Scans and cleanups, newest first</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>Nothing here yet.</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message numerus="yes">
        <source>Lists every file of %lld MB or more in %1 — hidden files, apps and libraries are left out — and compares those with the same size. Files it has seen before aren&apos;t read again.</source>
        <translation>
            <numerusform>Lists every file of %lld MB or more in %1 — hidden files, apps and libraries are left out — and compares those with the same size. Files it has seen before aren&apos;t read again.</numerusform>
            <numerusform>Lists every file of %lld MB or more in %1 — hidden files, apps and libraries are left out — and compares those with the same size. Files it has seen before aren&apos;t read again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No file of %lld MB or more in %1 is stored twice.</source>
        <translation>
            <numerusform>No file of %lld MB or more in %1 is stored twice.</numerusform>
            <numerusform>No file of %lld MB or more in %1 is stored twice.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld sets of identical files</source>
        <translation>
            <numerusform>%lld set of identical files</numerusform>
            <numerusform>%lld sets of identical files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %1 · %lld MB+</source>
        <translation>
            <numerusform>in %1 · %lld MB+</numerusform>
            <numerusform>in %1 · %lld MB+</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld MB</source>
        <translation>
            <numerusform>%lld MB</numerusform>
            <numerusform>%lld MB</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld extra copies to the Trash?</source>
        <translation>
            <numerusform>Move %lld extra copy to the Trash?</numerusform>
            <numerusform>Move %lld extra copies to the Trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld × %1</source>
        <translation>
            <numerusform>%lld × %1</numerusform>
            <numerusform>%lld × %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Listing files · %1</source>
        <translation>Listing files · %1</translation>
    </message>
    <message>
        <source>Comparing sizes and samples…</source>
        <translation>Comparing sizes and samples…</translation>
    </message>
    <message>
        <source>Checking contents · %1 of %2</source>
        <translation>Checking contents · %1 of %2</translation>
    </message>
    <message>
        <source>Big files from the scan</source>
        <translation>Big files from the scan</translation>
    </message>
    <message>
        <source>Your largest files (100 MB+) from the last scan</source>
        <translation>Your largest files (100 MB+) from the last scan</translation>
    </message>
    <message>
        <source>Looking in %1</source>
        <translation>Looking in %1</translation>
    </message>
    <message>
        <source>Compares your largest files from the last scan (app data, caches and system files are left out). It reads only a few MB per file, so it&apos;s quick and light.</source>
        <translation>Compares your largest files from the last scan (app data, caches and system files are left out). It reads only a few MB per file, so it&apos;s quick and light.</translation>
    </message>
    <message>
        <source>None of your big files are stored twice.</source>
        <translation>None of your big files are stored twice.</translation>
    </message>
    <message>
        <source>among big files (100 MB+)</source>
        <translation>among big files (100 MB+)</translation>
    </message>
    <message>
        <source>%1 to free</source>
        <translation>%1 to free</translation>
    </message>
    <message>
        <source>could be freed</source>
        <translation>could be freed</translation>
    </message>
    <message>
        <source>Search Here</source>
        <translation>Search Here</translation>
    </message>
    <message>
        <source>Choose a folder to look for identical files in.</source>
        <translation>Choose a folder to look for identical files in.</translation>
    </message>
    <message numerus="yes">
        <source>Show all %lld events</source>
        <translation>
            <numerusform>Show all %lld events</numerusform>
            <numerusform>Show all %lld events</numerusform>
        </translation>
    </message>
    <message>
        <source>Past Week</source>
        <translation>Past Week</translation>
    </message>
    <message>
        <source>Past Month</source>
        <translation>Past Month</translation>
    </message>
    <message>
        <source>Past 3 Months</source>
        <translation>Past 3 Months</translation>
    </message>
    <message>
        <source>Past 6 Months</source>
        <translation>Past 6 Months</translation>
    </message>
    <message>
        <source>Past Year</source>
        <translation>Past Year</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>All Time</translation>
    </message>
    <message>
        <source>Disk grew</source>
        <translation>Disk grew</translation>
    </message>
    <message>
        <source>Needs two scans</source>
        <translation>Needs two scans</translation>
    </message>
    <message>
        <source>You freed</source>
        <translation>You freed</translation>
    </message>
    <message numerus="yes">
        <source>in %lld cleanups</source>
        <translation>
            <numerusform>in %lld cleanup</numerusform>
            <numerusform>in %lld cleanups</numerusform>
        </translation>
    </message>
    <message>
        <source>Growth rate</source>
        <translation>Growth rate</translation>
    </message>
    <message>
        <source>Needs 2+ days of scans</source>
        <translation>Needs 2+ days of scans</translation>
    </message>
    <message>
        <source>per week, on average</source>
        <translation>per week, on average</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Forecast needs a few days of scans</source>
        <translation>Forecast needs a few days of scans</translation>
    </message>
    <message>
        <source>around %1 at this pace</source>
        <translation>around %1 at this pace</translation>
    </message>
    <message>
        <source>Not growing</source>
        <translation>Not growing</translation>
    </message>
    <message>
        <source>Not filling up at this pace</source>
        <translation>Not filling up at this pace</translation>
    </message>
    <message>
        <source>Every scan and cleanup, %1. Hover the chart for details.</source>
        <translation>Every scan and cleanup, %1. Hover the chart for details.</translation>
    </message>
    <message>
        <source>Each scan adds a point here. Scan again later — or turn on weekly scans — to see trends.</source>
        <translation>Each scan adds a point here. Scan again later — or turn on weekly scans — to see trends.</translation>
    </message>
    <message numerus="yes">
        <source>%lld scans recorded</source>
        <translation>
            <numerusform>%lld scan recorded</numerusform>
            <numerusform>%lld scans recorded</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>Scheduled scan</translation>
    </message>
    <message>
        <source>Biggest change: %1 (%2%3)</source>
        <translation>Biggest change: %1 (%2%3)</translation>
    </message>
    <message>
        <source>%1 used · %2 free</source>
        <translation>%1 used · %2 free</translation>
    </message>
    <message numerus="yes">
        <source>Zadiridur moved %lld items to the Trash</source>
        <translation>
            <numerusform>Zadiridur moved %lld item to the Trash</numerusform>
            <numerusform>Zadiridur moved %lld items to the Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %lld items to the Trash</source>
        <translation>
            <numerusform>Moved %lld item to the Trash</numerusform>
            <numerusform>Moved %lld items to the Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %lld projects</source>
        <translation>
            <numerusform>in %lld project</numerusform>
            <numerusform>in %lld projects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clean %lld stale projects · %1</source>
        <translation>
            <numerusform>Clean %lld stale project · %1</numerusform>
            <numerusform>Clean %lld stale projects · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Clean %1 (%2)?</source>
        <translation>Clean %1 (%2)?</translation>
    </message>
    <message numerus="yes">
        <source>Clean %lld projects (%1)?</source>
        <translation>
            <numerusform>Clean %lld project (%1)?</numerusform>
            <numerusform>Clean %lld projects (%1)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld items marked Review (agent worktrees, virtual environments) stay where they are. Decide on them in Cleanup.</source>
        <translation>
            <numerusform>%lld item marked Review (an agent worktree or a virtual environment) stays where it is. Decide on it in Cleanup.</numerusform>
            <numerusform>%lld items marked Review (agent worktrees, virtual environments) stay where they are. Decide on them in Cleanup.</numerusform>
        </translation>
    </message>
    <message>
        <source>No stale projects</source>
        <translation>No stale projects</translation>
    </message>
    <message>
        <source>No project clutter</source>
        <translation>No project clutter</translation>
    </message>
    <message>
        <source>Every project was touched within this period.</source>
        <translation>Every project was touched within this period.</translation>
    </message>
    <message>
        <source>No dependency or build folders found.</source>
        <translation>No dependency or build folders found.</translation>
    </message>
    <message>
        <source>⎇ %1</source>
        <translation>⎇ %1</translation>
    </message>
    <message>
        <source>Uncommitted changes</source>
        <translation>Uncommitted changes</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Stale</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>+%lld</source>
        <translation>
            <numerusform>+%lld</numerusform>
            <numerusform>+%lld</numerusform>
        </translation>
    </message>
    <message>
        <source>active %1</source>
        <translation>active %1</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 months</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>Drop a picture here to use it as your photo</source>
        <translation>Drop a picture here to use it as your photo</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Remove Photo</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>Personal details</translation>
    </message>
    <message>
        <source>Shown only in Corvalen, on this Mac — never uploaded.</source>
        <translation>Shown only in Corvalen, on this computer — never uploaded.</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Appearance &amp; Language</source>
        <translation>Appearance &amp; Language</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>More settings</translation>
    </message>
    <message>
        <source>Automatic scans, Zadiridur, notifications, menu bar, updates and privacy.</source>
        <translation>Automatic scans, Zadiridur, notifications, tray icon, updates and privacy.</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Open Settings…</translation>
    </message>
    <message>
        <source>e.g. iOS developer, ML engineer</source>
        <translation>e.g. backend developer, ML engineer</translation>
    </message>
    <message>
        <source>Change Photo…</source>
        <translation>Change Photo…</translation>
    </message>
    <message>
        <source>Choose Photo…</source>
        <translation>Choose Photo…</translation>
    </message>
    <message>
        <source>Corvalen %1</source>
        <translation>Corvalen %1</translation>
    </message>
    <message>
        <source>Version %1 is available — free, like every update.</source>
        <translation>Version %1 is available — free, like every update.</translation>
    </message>
    <message>
        <source>Updates are free for life and install in a click.</source>
        <translation>Updates are free for life. A new version opens as its release page.</translation>
    </message>
    <message>
        <source>What your containers, images and build cache take, and the VM disk that holds them all on the Mac.</source>
        <translation>What your containers, images and build cache take, and the virtual machine disks that hold them where Docker runs in one.</translation>
    </message>
    <message>
        <source>Ask Docker again</source>
        <translation>Ask Docker again</translation>
    </message>
    <message>
        <source>Asking Docker…</source>
        <translation>Asking Docker…</translation>
    </message>
    <message>
        <source>Inside Docker</source>
        <translation>Inside Docker</translation>
    </message>
    <message>
        <source>From docker system df</source>
        <translation>From docker system df</translation>
    </message>
    <message>
        <source>VM disk on your Mac</source>
        <translation>Virtual machine disks</translation>
    </message>
    <message>
        <source>Pruning inside Docker frees space in this file — it shrinks only after a trim</source>
        <translation>Pruning inside Docker frees space in this file — it shrinks only after a trim</translation>
    </message>
    <message>
        <source>Clean up with Docker&apos;s own commands</source>
        <translation>Clean up with Docker&apos;s own commands</translation>
    </message>
    <message>
        <source>Mildest first. Paste into Terminal.</source>
        <translation>Mildest first. Paste into a terminal.</translation>
    </message>
    <message>
        <source>System Data, explained</source>
        <translation>System Data, explained</translation>
    </message>
    <message>
        <source>macOS&apos;s Storage settings lump all of this into one grey “System Data” bar. Here&apos;s what&apos;s really in it — and what you can do about each part.</source>
        <translation>What the system keeps outside your home folder — the Overview&apos;s “System &amp; shared” — part by part, and what you can do about each part.</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>Looking at swap, snapshots and system folders…</source>
        <translation>Looking at swap, snapshots and system folders…</translation>
    </message>
    <message>
        <source>After pruning, give the freed space back to macOS:</source>
        <translation>After pruning, give the freed space back to the system:</translation>
    </message>
    <message>
        <source>Docker Desktop gives freed space back automatically after a prune.</source>
        <translation>Docker Desktop gives freed space back automatically after a prune.</translation>
    </message>
    <message>
        <source>Docker isn&apos;t installed (no docker command found).</source>
        <translation>Docker isn&apos;t installed (no docker command found).</translation>
    </message>
    <message>
        <source>Docker isn&apos;t running — start Docker Desktop or `colima start` to see image and volume sizes.</source>
        <translation>Docker isn&apos;t running — start it with `sudo systemctl start docker` (or open Docker Desktop, where installed) to see image and volume sizes.</translation>
    </message>
    <message>
        <source>Docker is running.</source>
        <translation>Docker is running.</translation>
    </message>
    <message>
        <source>reclaimable</source>
        <translation>reclaimable</translation>
    </message>
    <message>
        <source>VM disks on your Mac</source>
        <translation>in virtual machine disks</translation>
    </message>
    <message>
        <source>%1 total · %2 in use</source>
        <translation>%1 total · %2 in use</translation>
    </message>
    <message>
        <source>%1 free-able</source>
        <translation>%1 free-able</translation>
    </message>
    <message>
        <source>%1 on disk</source>
        <translation>%1 on disk</translation>
    </message>
    <message>
        <source>(up to %1)</source>
        <translation>(up to %1)</translation>
    </message>
    <message>
        <source>Review in Cleanup</source>
        <translation>Review in Cleanup</translation>
    </message>
    <message>
        <source>Same file, two names</source>
        <translation>Same file, two names</translation>
    </message>
    <message>
        <source>A hard link: this name and another one elsewhere are one file, so moving this name to the Trash frees nothing.</source>
        <translation>A hard link: this name and another one elsewhere are one file, so moving this name to the Trash frees nothing.</translation>
    </message>
    <message numerus="yes">
        <source>%lld records could not be read</source>
        <translation>
            <numerusform>%lld record could not be read</numerusform>
            <numerusform>%lld records could not be read</numerusform>
        </translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Getting started</translation>
    </message>
    <message>
        <source>Using Corvalen</source>
        <translation>Using Corvalen</translation>
    </message>
    <message>
        <source>Safety &amp; privacy</source>
        <translation>Safety &amp; privacy</translation>
    </message>
    <message>
        <source>For developers</source>
        <translation>For developers</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message numerus="yes">
        <source>Clean All Safe · %lld items · %1</source>
        <translation>
            <numerusform>Clean All Safe · %lld item · %1</numerusform>
            <numerusform>Clean All Safe · %lld items · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Outside your home folder — Corvalen moves only files inside it</source>
        <translation>Outside your home folder — Corvalen moves only files inside it</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the folder. Open %1 in your file manager.</source>
        <translation>Couldn&apos;t open the folder. Open %1 in your file manager.</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>All images</translation>
    </message>
    <message>
        <source>Scheduled scans won&apos;t run: %1 is missing from %2.</source>
        <translation>Scheduled scans won&apos;t run: %1 is missing from %2.</translation>
    </message>
    <message>
        <source>Scheduled scans won&apos;t run: systemd reports %1 as %2.</source>
        <translation>Scheduled scans won&apos;t run: systemd reports %1 as %2.</translation>
    </message>
    <message>
        <source>Earlier categories</source>
        <translation>Earlier categories</translation>
    </message>
    <message>
        <source>More categories</source>
        <translation>More categories</translation>
    </message>
    <message numerus="yes">
        <source>…and %lld more</source>
        <translation>
            <numerusform>…and %lld more</numerusform>
            <numerusform>…and %lld more</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the JSON summary</source>
        <translation>the JSON summary</translation>
    </message>
    <message>
        <source>the agent guide</source>
        <translation>the agent guide</translation>
    </message>
    <message>
        <source>Previous topic: %1</source>
        <translation>Previous topic: %1</translation>
    </message>
    <message>
        <source>Next topic: %1</source>
        <translation>Next topic: %1</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sidebar</translation>
    </message>
    <message>
        <source>Copy the command for %1</source>
        <translation>Copy the command for %1</translation>
    </message>
    <message numerus="yes">
        <source>Put back %lld items from the Trash.</source>
        <translation>
            <numerusform>Put back %lld item from the Trash.</numerusform>
            <numerusform>Put back %lld items from the Trash.</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back %1 from the Trash.</source>
        <translation>Put back %1 from the Trash.</translation>
    </message>
    <message>
        <source>Not part of the used space</source>
        <translation>Not part of the used space</translation>
    </message>
    <message>
        <source>in Docker&apos;s data folders</source>
        <translation>in Docker&apos;s data folders</translation>
    </message>
    <message>
        <source>Choose a Profile Photo</source>
        <translation>Choose a Profile Photo</translation>
    </message>
    <message>
        <source>Scheduled scans need a systemd user session, and none is running.</source>
        <translation>Scheduled scans need a systemd user session, and none is running.</translation>
    </message>
    <message numerus="yes">
        <source>Its other names: %1 and %lld more</source>
        <translation>
            <numerusform>Its other names: %1 and %lld more</numerusform>
            <numerusform>Its other names: %1 and %lld more</numerusform>
        </translation>
    </message>
    <message>
        <source>Its other name is outside your home folder.</source>
        <translation>Its other name is outside your home folder.</translation>
    </message>
    <message>
        <source>Its other name: %1</source>
        <translation>Its other name: %1</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>%1 to clean up</source>
        <translation>%1 to clean up</translation>
    </message>
    <message>
        <source>%1 scanned</source>
        <translation>%1 scanned</translation>
    </message>
    <message numerus="yes">
        <source>%lld large files</source>
        <translation>
            <numerusform>%lld large file</numerusform>
            <numerusform>%lld large files</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in AI models</source>
        <translation>%1 in AI models</translation>
    </message>
    <message>
        <source>%1 in extra copies</source>
        <translation>%1 in extra copies</translation>
    </message>
    <message numerus="yes">
        <source>%lld apps</source>
        <translation>
            <numerusform>%lld app</numerusform>
            <numerusform>%lld apps</numerusform>
        </translation>
    </message>
    <message>
        <source>You can free up to %1</source>
        <translation>You can free up to %1</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <translation>%1 free of %2</translation>
    </message>
    <message>
        <source>Safe: %1</source>
        <translation>Safe: %1</translation>
    </message>
    <message>
        <source>Review: %1</source>
        <translation>Review: %1</translation>
    </message>
    <message>
        <source>%1 to move to the Trash</source>
        <translation>%1 to move to the Trash</translation>
    </message>
    <message>
        <source>As scanned: %1 has moved to the Trash since.</source>
        <translation>As scanned: %1 has moved to the Trash since.</translation>
    </message>
    <message>
        <source>%1 free · as scanned</source>
        <translation>%1 free · as scanned</translation>
    </message>
    <message>
        <source>Neither used nor free for you</source>
        <translation>Neither used nor free for you</translation>
    </message>
    <message>
        <source>Measures every folder — sizes and dates only.</source>
        <translation>Measures every folder — sizes and dates only.</translation>
    </message>
    <message>
        <source>Each suggestion is marked Safe or Review.</source>
        <translation>Each suggestion is marked Safe or Review.</translation>
    </message>
    <message>
        <source>Moves to the Trash, with one-click Undo.</source>
        <translation>Moves to the Trash, with one-click Undo.</translation>
    </message>
    <message>
        <source>Scan started.</source>
        <translation>Scan started.</translation>
    </message>
    <message>
        <source>Scan stopped.</source>
        <translation>Scan stopped.</translation>
    </message>
    <message>
        <source>The scan failed.</source>
        <translation>The scan failed.</translation>
    </message>
    <message>
        <source>Scan complete. %1.</source>
        <translation>Scan complete. %1.</translation>
    </message>
    <message>
        <source>Scan complete. %1. You can safely free %2.</source>
        <translation>Scan complete. %1. You can safely free %2.</translation>
    </message>
    <message numerus="yes">
        <source>%lld of these have other hard links elsewhere: their space comes back only when those go too.</source>
        <translation>
            <numerusform>%lld of these has other hard links elsewhere: its space comes back only when those go too.</numerusform>
            <numerusform>%lld of these have other hard links elsewhere: their space comes back only when those go too.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld sets of identical files; %1 could be freed</source>
        <translation>
            <numerusform>%lld set of identical files; %1 could be freed</numerusform>
            <numerusform>%lld sets of identical files; %1 could be freed</numerusform>
        </translation>
    </message>
    <message>
        <source>Not searched yet</source>
        <translation>Not searched yet</translation>
    </message>
    <message>
        <source>keeps %1</source>
        <translation>keeps %1</translation>
    </message>
    <message>
        <source>What moves: %1</source>
        <translation>What moves: %1</translation>
    </message>
    <message>
        <source>Go to Notification</source>
        <translation>Go to Notification</translation>
    </message>
    <message>
        <source>Shared with %1</source>
        <translation>Shared with %1</translation>
    </message>
    <message numerus="yes">
        <source>Shared with %lld others</source>
        <translation>
            <numerusform>Shared with %lld other</numerusform>
            <numerusform>Shared with %lld others</numerusform>
        </translation>
    </message>
    <message>
        <source>Corvalen will open in your system&apos;s language.</source>
        <translation>Corvalen will open in your system&apos;s language.</translation>
    </message>
    <message>
        <source>Corvalen will open in %1.</source>
        <translation>Corvalen will open in %1.</translation>
    </message>
    <message>
        <source>%1 kept: hidden from suggestions</source>
        <translation>%1 kept: hidden from suggestions</translation>
    </message>
    <message>
        <source>%1 no longer kept: shown in suggestions again</source>
        <translation>%1 no longer kept: shown in suggestions again</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>All time</translation>
    </message>
    <message>
        <source>%1, sorted descending</source>
        <extracomment>A column header as a screen reader reads it: the column sorts the table, largest, newest or last first</extracomment>
        <translation>%1, sorted descending</translation>
    </message>
    <message>
        <source>%1, sorted ascending</source>
        <extracomment>The column sorts the table, smallest, oldest or first first</extracomment>
        <translation>%1, sorted ascending</translation>
    </message>
    <message>
        <source>Some of these are your own files; the others are kept by apps and tools.</source>
        <translation>Some of these are your own files; the others are kept by apps and tools.</translation>
    </message>
    <message>
        <source>These are kept by apps and tools, not files you made.</source>
        <translation>These are kept by apps and tools, not files you made.</translation>
    </message>
    <message>
        <source>These are your own files.</source>
        <translation>These are your own files.</translation>
    </message>
    <message>
        <source>These belong to AI models: the app that uses them has to download them again.</source>
        <translation>These belong to AI models: the app that uses them has to download them again.</translation>
    </message>
    <message>
        <source>These are caches and downloads: the tools that made them make them again when they need them.</source>
        <translation>These are caches and downloads: the tools that made them make them again when they need them.</translation>
    </message>
    <message>
        <source>These hold the data of containers or virtual machines: what uses them stops working.</source>
        <translation>These hold the data of containers or virtual machines: what uses them stops working.</translation>
    </message>
    <message>
        <source>You can undo this in Cleanup › Recently moved to Trash.</source>
        <translation>You can undo this in Cleanup › Recently moved to Trash.</translation>
    </message>
    <message>
        <source>Scan data deleted</source>
        <translation>Scan data deleted</translation>
    </message>
    <message>
        <source>Include %1, %2, %3</source>
        <extracomment>A leftover&apos;s tick: its kind, its shortened path, its size</extracomment>
        <translation>Include %1, %2, %3</translation>
    </message>
    <message>
        <source>Restored %1. %2 stay in the Trash: they&apos;re no longer the items Corvalen moved, so they aren&apos;t Corvalen&apos;s to put back.</source>
        <translation>Restored %1. %2 stay in the Trash: they&apos;re no longer the items Corvalen moved, so they aren&apos;t Corvalen&apos;s to put back.</translation>
    </message>
    <message>
        <source>It stays in the Trash: it&apos;s no longer the item Corvalen moved, so it isn&apos;t Corvalen&apos;s to put back.</source>
        <translation>It stays in the Trash: it&apos;s no longer the item Corvalen moved, so it isn&apos;t Corvalen&apos;s to put back.</translation>
    </message>
    <message>
        <source>They stay in the Trash: they&apos;re no longer the items Corvalen moved, so they aren&apos;t Corvalen&apos;s to put back.</source>
        <translation>They stay in the Trash: they&apos;re no longer the items Corvalen moved, so they aren&apos;t Corvalen&apos;s to put back.</translation>
    </message>
</context>
<context>
    <name>Kit</name>
    <message>
        <source>Xcode</source>
        <translation>Xcode</translation>
    </message>
    <message>
        <source>Simulators</source>
        <translation>Simulators</translation>
    </message>
    <message>
        <source>JavaScript &amp; Node</source>
        <translation>JavaScript &amp; Node</translation>
    </message>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>AI models</source>
        <translation>AI models</translation>
    </message>
    <message>
        <source>Docker, VMs &amp; emulators</source>
        <translation>Docker, VMs &amp; emulators</translation>
    </message>
    <message>
        <source>AI agent leftovers</source>
        <translation>AI agent leftovers</translation>
    </message>
    <message>
        <source>Package manager caches</source>
        <translation>Package manager caches</translation>
    </message>
    <message>
        <source>Build output</source>
        <translation>Build output</translation>
    </message>
    <message>
        <source>App caches</source>
        <translation>App caches</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Application Support</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Container (app data)</source>
        <translation>Container (app data)</translation>
    </message>
    <message>
        <source>Shared container</source>
        <translation>Shared container</translation>
    </message>
    <message>
        <source>Saved window state</source>
        <translation>Saved window state</translation>
    </message>
    <message>
        <source>Web data</source>
        <translation>Web data</translation>
    </message>
    <message>
        <source>Login item (launch agent)</source>
        <translation>Login item (launch agent)</translation>
    </message>
    <message>
        <source>Invalid path</source>
        <translation>Invalid path</translation>
    </message>
    <message>
        <source>No longer exists</source>
        <translation>No longer exists</translation>
    </message>
    <message>
        <source>Path too long to move to the Trash</source>
        <translation>Path too long to move to the Trash</translation>
    </message>
    <message>
        <source>Path changed since the scan — rescan first</source>
        <translation>Path changed since the scan — rescan first</translation>
    </message>
    <message>
        <source>Not an app</source>
        <translation>Not an app</translation>
    </message>
    <message>
        <source>Not one of the app&apos;s own items</source>
        <translation>Not one of the app&apos;s own items</translation>
    </message>
    <message>
        <source>Protected folder</source>
        <translation>Protected folder</translation>
    </message>
    <message>
        <source>Already in the Trash</source>
        <translation>Already in the Trash</translation>
    </message>
    <message>
        <source>Personal data — Corvalen never touches it</source>
        <translation>Personal data — Corvalen never touches it</translation>
    </message>
    <message>
        <source>Contains personal data — Corvalen never touches it</source>
        <translation>Contains personal data — Corvalen never touches it</translation>
    </message>
    <message>
        <source>On another disk — Corvalen cleans your home folder on this Mac. Use Finder for external drives</source>
        <translation>On another disk — Corvalen cleans your home folder on this Mac. Use Finder for external drives</translation>
    </message>
    <message>
        <source>Outside your home folder — use the command shown, or Finder</source>
        <translation>Outside your home folder — use the command shown, or Finder</translation>
    </message>
    <message>
        <source>Not a recognised cleanup item — rescan first</source>
        <translation>Not a recognised cleanup item — rescan first</translation>
    </message>
    <message>
        <source>You chose to keep this</source>
        <translation>You chose to keep this</translation>
    </message>
    <message>
        <source>Part of a git repository&apos;s history</source>
        <translation>Part of a git repository&apos;s history</translation>
    </message>
    <message>
        <source>Looks like a key or password file — Corvalen never touches it</source>
        <translation>Looks like a key or password file — Corvalen never touches it</translation>
    </message>
    <message>
        <source>Moved to the Trash, but macOS didn&apos;t say where — use Finder&apos;s Put Back</source>
        <translation>Moved to the Trash, but macOS didn&apos;t say where — use Finder&apos;s Put Back</translation>
    </message>
    <message>
        <source>Changed while moving — left in place. Rescan and try again.</source>
        <translation>Changed while moving — left in place. Rescan and try again.</translation>
    </message>
    <message>
        <source>Changed while moving and couldn&apos;t be put back — it&apos;s in the Trash. Use Finder&apos;s Put Back if needed.</source>
        <translation>Changed while moving and couldn&apos;t be put back — it&apos;s in the Trash. Use Finder&apos;s Put Back if needed.</translation>
    </message>
    <message>
        <source>No longer in the Trash</source>
        <translation>No longer in the Trash</translation>
    </message>
    <message>
        <source>A different item has that name in the Trash</source>
        <translation>A different item has that name in the Trash</translation>
    </message>
    <message>
        <source>Not in your Trash</source>
        <translation>Not in your Trash</translation>
    </message>
    <message>
        <source>Original location isn&apos;t allowed</source>
        <translation>Original location isn&apos;t allowed</translation>
    </message>
    <message>
        <source>Something already exists at the original location</source>
        <translation>Something already exists at the original location</translation>
    </message>
    <message>
        <source>Original folder moved or was replaced</source>
        <translation>Original folder moved or was replaced</translation>
    </message>
    <message>
        <source>Caches and build output that rebuild themselves.</source>
        <translation>Caches and build output that rebuild themselves.</translation>
    </message>
    <message>
        <source>Only apps in Applications can be removed</source>
        <translation>Only apps in Applications can be removed</translation>
    </message>
    <message>
        <source>That&apos;s Corvalen — remove it in Finder if you want to</source>
        <translation>That&apos;s Corvalen — remove it in Finder if you want to</translation>
    </message>
    <message>
        <source>Part of macOS</source>
        <translation>Part of macOS</translation>
    </message>
    <message>
        <source>Installed with Flatpak — remove it with flatpak uninstall</source>
        <translation>Installed with Flatpak — remove it with flatpak uninstall</translation>
    </message>
    <message>
        <source>Installed with Snap — remove it with snap remove</source>
        <translation>Installed with Snap — remove it with snap remove</translation>
    </message>
    <message>
        <source>Part of the system — remove it with your package manager</source>
        <translation>Part of the system — remove it with your package manager</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Photos &amp; images</source>
        <translation>Photos &amp; images</translation>
    </message>
    <message>
        <source>Music &amp; audio</source>
        <translation>Music &amp; audio</translation>
    </message>
    <message>
        <source>Archives &amp; installers</source>
        <translation>Archives &amp; installers</translation>
    </message>
    <message>
        <source>Disk images</source>
        <translation>Disk images</translation>
    </message>
    <message>
        <source>AI models &amp; data</source>
        <translation>AI models &amp; data</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Databases</translation>
    </message>
    <message>
        <source>Code, dependencies &amp; builds</source>
        <translation>Code, dependencies &amp; builds</translation>
    </message>
    <message>
        <source>App bundles</source>
        <translation>App bundles</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Xcode &amp; simulators</source>
        <translation>Xcode &amp; simulators</translation>
    </message>
    <message>
        <source>Code projects</source>
        <translation>Code projects</translation>
    </message>
    <message>
        <source>Package caches</source>
        <translation>Package caches</translation>
    </message>
    <message>
        <source>Docker &amp; VMs</source>
        <translation>Docker &amp; VMs</translation>
    </message>
    <message>
        <source>Desktop &amp; Documents</source>
        <translation>Desktop &amp; Documents</translation>
    </message>
    <message>
        <source>Photos, music &amp; video</source>
        <translation>Photos, music &amp; video</translation>
    </message>
    <message>
        <source>App data</source>
        <translation>App data</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>Other in home folder</source>
        <translation>Other in home folder</translation>
    </message>
    <message>
        <source>System &amp; shared</source>
        <translation>System &amp; shared</translation>
    </message>
    <message>
        <source>Only %1 free on your Mac</source>
        <translation>Only %1 free on your Mac</translation>
    </message>
    <message>
        <source>Your disk is %1% full.</source>
        <translation>Your disk is %1% full.</translation>
    </message>
    <message>
        <source>Your disk is %1% full. You can safely free %2 right now.</source>
        <translation>Your disk is %1% full. You can safely free %2 right now.</translation>
    </message>
    <message>
        <source>Your disk grew %1</source>
        <translation>Your disk grew %1</translation>
    </message>
    <message>
        <source>Used space grew by %1 since the last scan.</source>
        <translation>Used space grew by %1 since the last scan.</translation>
    </message>
    <message>
        <source>Used space grew by %1 since the last scan. Biggest change: %2 (+%3).</source>
        <translation>Used space grew by %1 since the last scan. Biggest change: %2 (+%3).</translation>
    </message>
    <message>
        <source>%1 of safe cleanup available</source>
        <translation>%1 of safe cleanup available</translation>
    </message>
    <message>
        <source>Mostly %1 (%2). Caches and build output that rebuild themselves.</source>
        <translation>Mostly %1 (%2). Caches and build output that rebuild themselves.</translation>
    </message>
    <message>
        <source>AI agent</source>
        <translation>AI agent</translation>
    </message>
    <message>
        <source>Stopped containers</source>
        <translation>Stopped containers</translation>
    </message>
    <message>
        <source>Removes containers that aren&apos;t running.</source>
        <translation>Removes containers that aren&apos;t running.</translation>
    </message>
    <message>
        <source>Build cache</source>
        <translation>Build cache</translation>
    </message>
    <message>
        <source>Cached build layers; rebuilt on the next build.</source>
        <translation>Cached build layers; rebuilt on the next build.</translation>
    </message>
    <message>
        <source>Unused images</source>
        <translation>Unused images</translation>
    </message>
    <message>
        <source>Images no container uses. Pulled again when needed.</source>
        <translation>Images no container uses. Pulled again when needed.</translation>
    </message>
    <message>
        <source>Unused volumes</source>
        <translation>Unused volumes</translation>
    </message>
    <message>
        <source>⚠︎ Volumes can hold databases — only if you&apos;re sure.</source>
        <translation>⚠︎ Volumes can hold databases — only if you&apos;re sure.</translation>
    </message>
    <message>
        <source>Podman: unused images and containers</source>
        <translation>Podman: unused images and containers</translation>
    </message>
    <message>
        <source>The same clean-up for Podman. Volumes are kept.</source>
        <translation>The same clean-up for Podman. Volumes are kept.</translation>
    </message>
    <message>
        <source>macOS itself</source>
        <translation>macOS itself</translation>
    </message>
    <message>
        <source>The sealed, read-only system volume. Nothing to clean — it is what macOS needs to run.</source>
        <translation>The sealed, read-only system volume. Nothing to clean — it is what macOS needs to run.</translation>
    </message>
    <message>
        <source>Purgeable space</source>
        <translation>Purgeable space</translation>
    </message>
    <message>
        <source>Space macOS can reclaim on demand: iCloud files kept offline, caches and local snapshots. It&apos;s counted as used but frees itself when needed.</source>
        <translation>Space macOS can reclaim on demand: iCloud files kept offline, caches and local snapshots. It&apos;s counted as used but frees itself when needed.</translation>
    </message>
    <message>
        <source>Local Time Machine snapshots</source>
        <translation>Local Time Machine snapshots</translation>
    </message>
    <message>
        <source>Hourly snapshots Time Machine keeps on this disk while the backup drive is away. macOS deletes them as space runs low; you can thin them now.</source>
        <translation>Hourly snapshots Time Machine keeps on this disk while the backup drive is away. macOS deletes them as space runs low; you can thin them now.</translation>
    </message>
    <message>
        <source>Virtual memory (swap)</source>
        <translation>Virtual memory (swap)</translation>
    </message>
    <message>
        <source>Memory macOS moved to disk because RAM was full. It shrinks after a restart, or when you quit memory-hungry apps.</source>
        <translation>Memory macOS moved to disk because RAM was full. It shrinks after a restart, or when you quit memory-hungry apps.</translation>
    </message>
    <message>
        <source>Restart the Mac to reset it</source>
        <translation>Restart the Mac to reset it</translation>
    </message>
    <message>
        <source>Simulator runtimes</source>
        <translation>Simulator runtimes</translation>
    </message>
    <message>
        <source>iOS, watchOS and visionOS Simulator system images downloaded by Xcode. Often 8–10 GB each.</source>
        <translation>iOS, watchOS and visionOS Simulator system images downloaded by Xcode. Often 8–10 GB each.</translation>
    </message>
    <message>
        <source>Downloaded system assets</source>
        <translation>Downloaded system assets</translation>
    </message>
    <message>
        <source>Fonts, voices, Apple Intelligence and dictionary data macOS downloads as needed. Managed by macOS.</source>
        <translation>Fonts, voices, Apple Intelligence and dictionary data macOS downloads as needed. Managed by macOS.</translation>
    </message>
    <message>
        <source>Caches and temporary files</source>
        <translation>Caches and temporary files</translation>
    </message>
    <message>
        <source>App and system caches plus per-user temporary files. They rebuild themselves.</source>
        <translation>App and system caches plus per-user temporary files. They rebuild themselves.</translation>
    </message>
    <message>
        <source>Logs and diagnostics</source>
        <translation>Logs and diagnostics</translation>
    </message>
    <message>
        <source>Logs, crash reports and diagnostic data.</source>
        <translation>Logs, crash reports and diagnostic data.</translation>
    </message>
    <message>
        <source>App data in your Library</source>
        <translation>App data in your Library</translation>
    </message>
    <message>
        <source>Settings, databases and downloads apps keep in ~/Library (Application Support, Containers, Group Containers). The biggest share of System Data on most Macs — explore it on the Disk Map.</source>
        <translation>Settings, databases and downloads apps keep in ~/Library (Application Support, Containers, Group Containers). The biggest share of System Data on most Macs — explore it on the Disk Map.</translation>
    </message>
    <message>
        <source>Explore ~/Library on the Disk Map</source>
        <translation>Explore ~/Library on the Disk Map</translation>
    </message>
    <message>
        <source>iPhone and iPad backups</source>
        <translation>iPhone and iPad backups</translation>
    </message>
    <message>
        <source>Local device backups made by Finder. Delete old ones in Finder › your device › Manage Backups.</source>
        <translation>Local device backups made by Finder. Delete old ones in Finder › your device › Manage Backups.</translation>
    </message>
    <message>
        <source>Finder › device › Manage Backups</source>
        <translation>Finder › device › Manage Backups</translation>
    </message>
    <message>
        <source>Virtual machine disks</source>
        <translation>Virtual machine disks</translation>
    </message>
    <message>
        <source>Docker, Colima, OrbStack, Podman, Android emulators and other VMs store whole disks as single big files.</source>
        <translation>Docker, Colima, OrbStack, Podman, Android emulators and other VMs store whole disks as single big files.</translation>
    </message>
    <message>
        <source>System caches</source>
        <translation>System caches</translation>
    </message>
    <message>
        <source>Packages the package manager downloaded and other caches the system keeps in /var/cache. They are fetched or rebuilt when needed.</source>
        <translation>Packages the package manager downloaded and other caches the system keeps in /var/cache. They are fetched or rebuilt when needed.</translation>
    </message>
    <message>
        <source>Clear it with your package manager&apos;s clean command</source>
        <translation>Clear it with your package manager&apos;s clean command</translation>
    </message>
    <message>
        <source>Logs and the journal</source>
        <translation>Logs and the journal</translation>
    </message>
    <message>
        <source>Crash reports and core dumps</source>
        <translation>Crash reports and core dumps</translation>
    </message>
    <message>
        <source>Memory images and reports saved when programs crashed, in /var/lib/systemd/coredump and /var/crash. coredumpctl list shows which programs they came from.</source>
        <translation>Memory images and reports saved when programs crashed, in /var/lib/systemd/coredump and /var/crash. coredumpctl list shows which programs they came from.</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>Temporary files</translation>
    </message>
    <message>
        <source>Files programs left in /tmp and /var/tmp. The system empties /tmp when it starts and removes old files from /var/tmp after a while.</source>
        <translation>Files programs left in /tmp and /var/tmp. The system empties /tmp when it starts and removes old files from /var/tmp after a while.</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>%1 in use</source>
        <translation>%1 in use</translation>
    </message>
    <message>
        <source>Not in use right now</source>
        <translation>Not in use right now</translation>
    </message>
    <message>
        <source>Flatpak runtimes</source>
        <translation>Flatpak runtimes</translation>
    </message>
    <message>
        <source>Snap revisions</source>
        <translation>Snap revisions</translation>
    </message>
    <message>
        <source>Snap packages in /var/lib/snapd. After an update Snap keeps the previous revision of each package, disabled.</source>
        <translation>Snap packages in /var/lib/snapd. After an update Snap keeps the previous revision of each package, disabled.</translation>
    </message>
    <message>
        <source>Containers and VMs</source>
        <translation>Containers and VMs</translation>
    </message>
    <message>
        <source>Kernels and modules</source>
        <translation>Kernels and modules</translation>
    </message>
    <message>
        <source>Installed Linux kernels in /boot and their modules. Keep the running kernel and the one before it; older ones can go.</source>
        <translation>Installed Linux kernels in /boot and their modules. Keep the running kernel and the one before it; older ones can go.</translation>
    </message>
    <message>
        <source>Remove old kernels with sudo apt autoremove</source>
        <translation>Remove old kernels with sudo apt autoremove</translation>
    </message>
    <message>
        <source>Remove old kernels with sudo dnf remove --oldinstallonly</source>
        <translation>Remove old kernels with sudo dnf remove --oldinstallonly</translation>
    </message>
    <message>
        <source>Remove kernel packages you no longer boot with sudo pacman -R</source>
        <translation>Remove kernel packages you no longer boot with sudo pacman -R</translation>
    </message>
    <message>
        <source>Remove old kernels with your package manager</source>
        <translation>Remove old kernels with your package manager</translation>
    </message>
    <message>
        <source>Reserved for root</source>
        <translation>Reserved for root</translation>
    </message>
    <message>
        <source>Blocks the file system keeps back for the administrator, so the system still works when the disk is full. They are neither used nor free for you; tune2fs -m sets how many.</source>
        <translation>Blocks the file system keeps back for the administrator, so the system still works when the disk is full. They are neither used nor free for you; tune2fs -m sets how many.</translation>
    </message>
    <message>
        <source>Needs administrator rights to measure</source>
        <translation>Needs administrator rights to measure</translation>
    </message>
    <message>
        <source>Part of it needs administrator rights to measure</source>
        <translation>Part of it needs administrator rights to measure</translation>
    </message>
    <message>
        <source>Not moved — the Undo journal can&apos;t be read</source>
        <translation>Not moved — the Undo journal can&apos;t be read</translation>
    </message>
    <message>
        <source>Not moved — couldn&apos;t record it for Undo (%1)</source>
        <translation>Not moved — couldn&apos;t record it for Undo (%1)</translation>
    </message>
    <message>
        <source>Nothing was put back — the Undo journal in %1 can&apos;t be changed (%2)</source>
        <translation>Nothing was put back — the Undo journal in %1 can&apos;t be changed (%2)</translation>
    </message>
    <message>
        <source>A scan is already running (the app or a scheduled scan). Try again in a minute.</source>
        <translation>A scan is already running (the app or a scheduled scan). Try again in a minute.</translation>
    </message>
    <message>
        <source>macOS frees this by itself</source>
        <translation>macOS frees this by itself</translation>
    </message>
    <message>
        <source>DerivedData · %1</source>
        <translation>DerivedData · %1</translation>
    </message>
    <message>
        <source>Build products and indexes for one Xcode project. Xcode rebuilds them on the next build.</source>
        <translation>Build products and indexes for one Xcode project. Xcode rebuilds them on the next build.</translation>
    </message>
    <message>
        <source>iOS Device Support · %1</source>
        <translation>iOS Device Support · %1</translation>
    </message>
    <message>
        <source>Debug symbols copied from a connected iPhone/iPad. Copied again when you plug in a device on this OS version.</source>
        <translation>Debug symbols copied from a connected iPhone/iPad. Copied again when you plug in a device on this OS version.</translation>
    </message>
    <message>
        <source>watchOS Device Support · %1</source>
        <translation>watchOS Device Support · %1</translation>
    </message>
    <message>
        <source>Debug symbols copied from a paired Apple Watch.</source>
        <translation>Debug symbols copied from a paired Apple Watch.</translation>
    </message>
    <message>
        <source>macOS Device Support · %1</source>
        <translation>macOS Device Support · %1</translation>
    </message>
    <message>
        <source>Debug symbols for remote Mac debugging.</source>
        <translation>Debug symbols for remote Mac debugging.</translation>
    </message>
    <message>
        <source>Archives · %1</source>
        <translation>Archives · %1</translation>
    </message>
    <message>
        <source>Builds you archived for distribution. Keep recent ones if you need their dSYMs to symbolicate crashes.</source>
        <translation>Builds you archived for distribution. Keep recent ones if you need their dSYMs to symbolicate crashes.</translation>
    </message>
    <message>
        <source>SwiftUI preview simulators</source>
        <translation>SwiftUI preview simulators</translation>
    </message>
    <message>
        <source>Simulators Xcode creates for SwiftUI previews. Recreated automatically.</source>
        <translation>Simulators Xcode creates for SwiftUI previews. Recreated automatically.</translation>
    </message>
    <message>
        <source>Documentation cache</source>
        <translation>Documentation cache</translation>
    </message>
    <message>
        <source>Downloaded developer documentation.</source>
        <translation>Downloaded developer documentation.</translation>
    </message>
    <message>
        <source>Xcode Products</source>
        <translation>Xcode Products</translation>
    </message>
    <message>
        <source>Leftover build products.</source>
        <translation>Leftover build products.</translation>
    </message>
    <message>
        <source>XCTest clone simulators</source>
        <translation>XCTest clone simulators</translation>
    </message>
    <message>
        <source>Simulator clones from parallel UI tests. Recreated when tests run.</source>
        <translation>Simulator clones from parallel UI tests. Recreated when tests run.</translation>
    </message>
    <message>
        <source>Simulator caches</source>
        <translation>Simulator caches</translation>
    </message>
    <message>
        <source>Runtime caches for the iOS Simulator. Rebuilt automatically.</source>
        <translation>Runtime caches for the iOS Simulator. Rebuilt automatically.</translation>
    </message>
    <message>
        <source>npm cache</source>
        <translation>npm cache</translation>
    </message>
    <message>
        <source>Downloaded npm packages. npm downloads them again on demand.</source>
        <translation>Downloaded npm packages. npm downloads them again on demand.</translation>
    </message>
    <message>
        <source>pnpm store</source>
        <translation>pnpm store</translation>
    </message>
    <message>
        <source>Global pnpm package store.</source>
        <translation>Global pnpm package store.</translation>
    </message>
    <message>
        <source>Bun cache</source>
        <translation>Bun cache</translation>
    </message>
    <message>
        <source>Downloaded Bun packages.</source>
        <translation>Downloaded Bun packages.</translation>
    </message>
    <message>
        <source>Yarn cache</source>
        <translation>Yarn cache</translation>
    </message>
    <message>
        <source>Downloaded Yarn packages.</source>
        <translation>Downloaded Yarn packages.</translation>
    </message>
    <message>
        <source>Playwright browsers</source>
        <translation>Playwright browsers</translation>
    </message>
    <message>
        <source>Browsers downloaded for Playwright tests. `npx playwright install` brings them back.</source>
        <translation>Browsers downloaded for Playwright tests. `npx playwright install` brings them back.</translation>
    </message>
    <message>
        <source>Homebrew downloads</source>
        <translation>Homebrew downloads</translation>
    </message>
    <message>
        <source>Bottles and source archives Homebrew already installed.</source>
        <translation>Bottles and source archives Homebrew already installed.</translation>
    </message>
    <message>
        <source>CocoaPods cache</source>
        <translation>CocoaPods cache</translation>
    </message>
    <message>
        <source>Downloaded pods.</source>
        <translation>Downloaded pods.</translation>
    </message>
    <message>
        <source>SwiftPM cache</source>
        <translation>SwiftPM cache</translation>
    </message>
    <message>
        <source>Downloaded Swift packages.</source>
        <translation>Downloaded Swift packages.</translation>
    </message>
    <message>
        <source>Go build cache</source>
        <translation>Go build cache</translation>
    </message>
    <message>
        <source>Go build cache.</source>
        <translation>Go build cache.</translation>
    </message>
    <message>
        <source>Go module cache</source>
        <translation>Go module cache</translation>
    </message>
    <message>
        <source>Downloaded Go modules.</source>
        <translation>Downloaded Go modules.</translation>
    </message>
    <message>
        <source>Gradle caches</source>
        <translation>Gradle caches</translation>
    </message>
    <message>
        <source>Downloaded dependencies and build caches for Gradle / Android.</source>
        <translation>Downloaded dependencies and build caches for Gradle / Android.</translation>
    </message>
    <message>
        <source>Gradle distributions</source>
        <translation>Gradle distributions</translation>
    </message>
    <message>
        <source>Gradle versions downloaded by wrapper scripts.</source>
        <translation>Gradle versions downloaded by wrapper scripts.</translation>
    </message>
    <message>
        <source>Maven repository</source>
        <translation>Maven repository</translation>
    </message>
    <message>
        <source>Downloaded Maven dependencies.</source>
        <translation>Downloaded Maven dependencies.</translation>
    </message>
    <message>
        <source>Cargo registry</source>
        <translation>Cargo registry</translation>
    </message>
    <message>
        <source>Downloaded Rust crates.</source>
        <translation>Downloaded Rust crates.</translation>
    </message>
    <message>
        <source>pip cache</source>
        <translation>pip cache</translation>
    </message>
    <message>
        <source>Downloaded Python wheels.</source>
        <translation>Downloaded Python wheels.</translation>
    </message>
    <message>
        <source>uv cache</source>
        <translation>uv cache</translation>
    </message>
    <message>
        <source>Packages cached by uv.</source>
        <translation>Packages cached by uv.</translation>
    </message>
    <message>
        <source>Conda package cache</source>
        <translation>Conda package cache</translation>
    </message>
    <message>
        <source>Downloaded conda packages.</source>
        <translation>Downloaded conda packages.</translation>
    </message>
    <message>
        <source>Hugging Face · %1</source>
        <translation>Hugging Face · %1</translation>
    </message>
    <message>
        <source>A model or dataset downloaded by transformers / diffusers. Downloaded again on next use.</source>
        <translation>A model or dataset downloaded by transformers / diffusers. Downloaded again on next use.</translation>
    </message>
    <message>
        <source>LM Studio · %1</source>
        <translation>LM Studio · %1</translation>
    </message>
    <message>
        <source>A local LLM downloaded in LM Studio.</source>
        <translation>A local LLM downloaded in LM Studio.</translation>
    </message>
    <message>
        <source>PyTorch hub cache</source>
        <translation>PyTorch hub cache</translation>
    </message>
    <message>
        <source>Model weights cached by torch.hub.</source>
        <translation>Model weights cached by torch.hub.</translation>
    </message>
    <message>
        <source>Colima / Docker VM</source>
        <translation>Colima / Docker VM</translation>
    </message>
    <message>
        <source>The Linux VM disk that runs your containers. The command removes unused images and stopped containers; it keeps volumes (your databases) unless you add --volumes yourself.</source>
        <translation>The Linux VM disk that runs your containers. The command removes unused images and stopped containers; it keeps volumes (your databases) unless you add --volumes yourself.</translation>
    </message>
    <message>
        <source>Docker Desktop disk</source>
        <translation>Docker Desktop disk</translation>
    </message>
    <message>
        <source>Docker Desktop&apos;s VM disk. Prune unused images (volumes are kept), then shrink it in Docker › Settings › Resources.</source>
        <translation>Docker Desktop&apos;s VM disk. Prune unused images (volumes are kept), then shrink it in Docker › Settings › Resources.</translation>
    </message>
    <message>
        <source>OrbStack disk</source>
        <translation>OrbStack disk</translation>
    </message>
    <message>
        <source>OrbStack&apos;s Linux disk with your containers, images and machines. OrbStack gives freed space back to macOS by itself; the command removes unused images and stopped containers (volumes are kept).</source>
        <translation>OrbStack&apos;s Linux disk with your containers, images and machines. OrbStack gives freed space back to macOS by itself; the command removes unused images and stopped containers (volumes are kept).</translation>
    </message>
    <message>
        <source>Podman machine disks</source>
        <translation>Podman machine disks</translation>
    </message>
    <message>
        <source>The Linux VM disks Podman runs containers in. The command removes unused images and stopped containers (volumes are kept); remove a whole machine with podman machine rm.</source>
        <translation>The Linux VM disks Podman runs containers in. The command removes unused images and stopped containers (volumes are kept); remove a whole machine with podman machine rm.</translation>
    </message>
    <message>
        <source>Android emulator · %1</source>
        <translation>Android emulator · %1</translation>
    </message>
    <message>
        <source>An Android Virtual Device disk with its installed apps and data.</source>
        <translation>An Android Virtual Device disk with its installed apps and data.</translation>
    </message>
    <message>
        <source>Android system images</source>
        <translation>Android system images</translation>
    </message>
    <message>
        <source>Emulator OS images. Remove versions you no longer test on in Android Studio › SDK Manager.</source>
        <translation>Emulator OS images. Remove versions you no longer test on in Android Studio › SDK Manager.</translation>
    </message>
    <message>
        <source>Claude desktop VM</source>
        <translation>Claude desktop VM</translation>
    </message>
    <message>
        <source>The VM image Claude Desktop uses for sandboxed tasks. Downloaded again when needed.</source>
        <translation>The VM image Claude Desktop uses for sandboxed tasks. Downloaded again when needed.</translation>
    </message>
    <message>
        <source>Codex session transcripts</source>
        <translation>Codex session transcripts</translation>
    </message>
    <message>
        <source>Saved transcripts of past Codex CLI sessions. Only needed to resume or search old sessions.</source>
        <translation>Saved transcripts of past Codex CLI sessions. Only needed to resume or search old sessions.</translation>
    </message>
    <message>
        <source>App cache · %1</source>
        <translation>App cache · %1</translation>
    </message>
    <message>
        <source>Temporary data an app keeps to load faster. Quit the app first; it rebuilds the cache.</source>
        <translation>Temporary data an app keeps to load faster. Quit the app first; it rebuilds the cache.</translation>
    </message>
    <message>
        <source>Tool cache · %1</source>
        <translation>Tool cache · %1</translation>
    </message>
    <message>
        <source>Cache folder of a command-line tool.</source>
        <translation>Cache folder of a command-line tool.</translation>
    </message>
    <message>
        <source>Sandboxed app cache · %1</source>
        <translation>Sandboxed app cache · %1</translation>
    </message>
    <message>
        <source>Cache inside an App Store app&apos;s container. Quit the app first.</source>
        <translation>Cache inside an App Store app&apos;s container. Quit the app first.</translation>
    </message>
    <message>
        <source>Diagnostic logs written by apps.</source>
        <translation>Diagnostic logs written by apps.</translation>
    </message>
    <message>
        <source>%1 Cache</source>
        <translation>%1 Cache</translation>
    </message>
    <message>
        <source>%1 CachedData</source>
        <translation>%1 CachedData</translation>
    </message>
    <message>
        <source>%1 CachedExtensionVSIXs</source>
        <translation>%1 CachedExtensionVSIXs</translation>
    </message>
    <message>
        <source>%1 Code Cache</source>
        <translation>%1 Code Cache</translation>
    </message>
    <message>
        <source>%1 GPUCache</source>
        <translation>%1 GPUCache</translation>
    </message>
    <message>
        <source>%1 workspaceStorage</source>
        <translation>%1 workspaceStorage</translation>
    </message>
    <message>
        <source>Editor cache, rebuilt automatically.</source>
        <translation>Editor cache, rebuilt automatically.</translation>
    </message>
    <message>
        <source>Per-workspace editor state. Old workspaces are safe to remove.</source>
        <translation>Per-workspace editor state. Old workspaces are safe to remove.</translation>
    </message>
    <message>
        <source>A simulator with the apps and data you installed in it. Xcode can create a fresh one any time.</source>
        <translation>A simulator with the apps and data you installed in it. Xcode can create a fresh one any time.</translation>
    </message>
    <message>
        <source>Its runtime is no longer installed — this simulator can&apos;t even boot.</source>
        <translation>Its runtime is no longer installed — this simulator can&apos;t even boot.</translation>
    </message>
    <message>
        <source>%1 Simulator runtime</source>
        <translation>%1 Simulator runtime</translation>
    </message>
    <message>
        <source>A downloaded Simulator runtime. Keep the one you build against; remove older ones.</source>
        <translation>A downloaded Simulator runtime. Keep the one you build against; remove older ones.</translation>
    </message>
    <message>
        <source>Ollama · %1</source>
        <translation>Ollama · %1</translation>
    </message>
    <message>
        <source>A local model pulled with Ollama. `ollama pull` downloads it again.</source>
        <translation>A local model pulled with Ollama. `ollama pull` downloads it again.</translation>
    </message>
    <message>
        <source>Worktree · %1</source>
        <translation>Worktree · %1</translation>
    </message>
    <message>
        <source>A git worktree an AI coding agent created for a session. Remove it once its branch is merged or abandoned, then run `git worktree prune`.</source>
        <translation>A git worktree an AI coding agent created for a session. Remove it once its branch is merged or abandoned, then run `git worktree prune`.</translation>
    </message>
    <message>
        <source>An installer you already downloaded.</source>
        <translation>An installer you already downloaded.</translation>
    </message>
    <message>
        <source>node_modules · %1</source>
        <translation>node_modules · %1</translation>
    </message>
    <message>
        <source>Installed npm dependencies. `npm install` restores them.</source>
        <translation>Installed npm dependencies. `npm install` restores them.</translation>
    </message>
    <message>
        <source>JS build cache · %1</source>
        <translation>JS build cache · %1</translation>
    </message>
    <message>
        <source>Framework build output (Next.js, Turbo, Vite…). Rebuilt on the next build.</source>
        <translation>Framework build output (Next.js, Turbo, Vite…). Rebuilt on the next build.</translation>
    </message>
    <message>
        <source>Project DerivedData · %1</source>
        <translation>Project DerivedData · %1</translation>
    </message>
    <message>
        <source>An Xcode build folder inside a project.</source>
        <translation>An Xcode build folder inside a project.</translation>
    </message>
    <message>
        <source>SwiftPM .build · %1</source>
        <translation>SwiftPM .build · %1</translation>
    </message>
    <message>
        <source>Swift Package Manager build folder.</source>
        <translation>Swift Package Manager build folder.</translation>
    </message>
    <message>
        <source>CocoaPods Pods · %1</source>
        <translation>CocoaPods Pods · %1</translation>
    </message>
    <message>
        <source>Installed pods. `pod install` restores them.</source>
        <translation>Installed pods. `pod install` restores them.</translation>
    </message>
    <message>
        <source>Rust target · %1</source>
        <translation>Rust target · %1</translation>
    </message>
    <message>
        <source>Cargo build output. `cargo build` regenerates it.</source>
        <translation>Cargo build output. `cargo build` regenerates it.</translation>
    </message>
    <message>
        <source>Maven target · %1</source>
        <translation>Maven target · %1</translation>
    </message>
    <message>
        <source>Maven build output.</source>
        <translation>Maven build output.</translation>
    </message>
    <message>
        <source>Gradle build · %1</source>
        <translation>Gradle build · %1</translation>
    </message>
    <message>
        <source>Gradle / Android build output.</source>
        <translation>Gradle / Android build output.</translation>
    </message>
    <message>
        <source>Flutter build · %1</source>
        <translation>Flutter build · %1</translation>
    </message>
    <message>
        <source>Flutter build output.</source>
        <translation>Flutter build output.</translation>
    </message>
    <message>
        <source>Project .gradle · %1</source>
        <translation>Project .gradle · %1</translation>
    </message>
    <message>
        <source>Per-project Gradle cache.</source>
        <translation>Per-project Gradle cache.</translation>
    </message>
    <message>
        <source>.dart_tool · %1</source>
        <translation>.dart_tool · %1</translation>
    </message>
    <message>
        <source>Dart / Flutter tool cache. `flutter pub get` restores it.</source>
        <translation>Dart / Flutter tool cache. `flutter pub get` restores it.</translation>
    </message>
    <message>
        <source>Python tool cache · %1</source>
        <translation>Python tool cache · %1</translation>
    </message>
    <message>
        <source>mypy / pytest / ruff / tox cache.</source>
        <translation>mypy / pytest / ruff / tox cache.</translation>
    </message>
    <message>
        <source>Virtual environment · %1</source>
        <translation>Virtual environment · %1</translation>
    </message>
    <message>
        <source>A Python virtualenv. Recreate it with `pip install -r requirements.txt`.</source>
        <translation>A Python virtualenv. Recreate it with `pip install -r requirements.txt`.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1 — %2. Add the entry by hand — use Copy.</source>
        <translation>Couldn&apos;t read %1 — %2. Add the entry by hand — use Copy.</translation>
    </message>
    <message>
        <source>%1 %2. Add the entry by hand — use Copy.</source>
        <translation>%1 %2. Add the entry by hand — use Copy.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 — %2.</source>
        <translation>Couldn&apos;t write %1 — %2.</translation>
    </message>
    <message>
        <source>Corvalen&apos;s location %1 isn&apos;t UTF-8 text, so it can&apos;t be written into an assistant&apos;s settings. Move Corvalen to a folder whose name is UTF-8 text.</source>
        <translation>Corvalen&apos;s location %1 isn&apos;t UTF-8 text, so it can&apos;t be written into an assistant&apos;s settings. Move Corvalen to a folder whose name is UTF-8 text.</translation>
    </message>
    <message>
        <source>%1 changed while Corvalen was editing it. Try again.</source>
        <translation>%1 changed while Corvalen was editing it. Try again.</translation>
    </message>
    <message>
        <source>The claude command wasn&apos;t found. Copy the command and run it in Terminal.</source>
        <translation>The claude command wasn&apos;t found. Copy the command and run it in Terminal.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t succeed. Copy the command and run it in Terminal.</source>
        <translation>%1 didn&apos;t succeed. Copy the command and run it in Terminal.</translation>
    </message>
    <message>
        <source>it isn&apos;t valid JSON</source>
        <translation>it isn&apos;t valid JSON</translation>
    </message>
    <message>
        <source>it isn&apos;t UTF-8 text</source>
        <translation>it isn&apos;t UTF-8 text</translation>
    </message>
    <message>
        <source>it&apos;s a folder</source>
        <translation>it&apos;s a folder</translation>
    </message>
    <message>
        <source>it&apos;s a FIFO</source>
        <translation>it&apos;s a FIFO</translation>
    </message>
    <message>
        <source>it&apos;s a device</source>
        <translation>it&apos;s a device</translation>
    </message>
    <message>
        <source>it&apos;s a socket</source>
        <translation>it&apos;s a socket</translation>
    </message>
    <message>
        <source>it isn&apos;t a regular file</source>
        <translation>it isn&apos;t a regular file</translation>
    </message>
    <message>
        <source>it&apos;s larger than 64 MiB</source>
        <translation>it&apos;s larger than 64 MiB</translation>
    </message>
    <message>
        <source>it&apos;s a link that loops</source>
        <translation>it&apos;s a link that loops</translation>
    </message>
    <message>
        <source>it&apos;s a link to a missing file</source>
        <translation>it&apos;s a link to a missing file</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>has comments, and rewriting it would drop them</source>
        <translation>has comments, and rewriting it would drop them</translation>
    </message>
    <message>
        <source>is read-only, and Corvalen leaves protected files alone</source>
        <translation>is read-only, and Corvalen leaves protected files alone</translation>
    </message>
    <message>
        <source>its extended attributes can&apos;t be kept</source>
        <translation>its extended attributes can&apos;t be kept</translation>
    </message>
    <message>
        <source>has a key twice, and rewriting it would keep only one</source>
        <translation>has a key twice, and rewriting it would keep only one</translation>
    </message>
    <message>
        <source>has %1 that isn&apos;t an object, and rewriting it would replace it</source>
        <translation>has %1 that isn&apos;t an object, and rewriting it would replace it</translation>
    </message>
    <message>
        <source>has a Corvalen marker without its pair, so it was edited by hand</source>
        <translation>has a Corvalen marker without its pair, so it was edited by hand</translation>
    </message>
    <message>
        <source>sets its MCP servers with dotted keys or an inline table</source>
        <translation>sets its MCP servers with dotted keys or an inline table</translation>
    </message>
    <message>
        <source>would hold the mcp_servers.corvalen table twice</source>
        <translation>would hold the mcp_servers.corvalen table twice</translation>
    </message>
    <message>
        <source>has other hard links, and rewriting it would separate them</source>
        <translation>has other hard links, and rewriting it would separate them</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 is a file, not a folder</translation>
    </message>
    <message>
        <source>Can&apos;t create the Corvalen data folder %1: %2</source>
        <translation>Can&apos;t create the Corvalen data folder %1: %2</translation>
    </message>
    <message>
        <source>The Corvalen data folder is a symbolic link: %1</source>
        <translation>The Corvalen data folder is a symbolic link: %1</translation>
    </message>
    <message>
        <source>The Corvalen data folder isn&apos;t a folder: %1</source>
        <translation>The Corvalen data folder isn&apos;t a folder: %1</translation>
    </message>
    <message>
        <source>The Corvalen data folder isn&apos;t owned by you: %1</source>
        <translation>The Corvalen data folder isn&apos;t owned by you: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write to the Corvalen data folder %1: %2</source>
        <translation>Can&apos;t write to the Corvalen data folder %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Can&apos;t open %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t lock %1: %2</source>
        <translation>Can&apos;t lock %1: %2</translation>
    </message>
    <message>
        <source>The scan failed for an unknown reason.</source>
        <translation>The scan failed for an unknown reason.</translation>
    </message>
    <message>
        <source>The Undo journal %1 can&apos;t be read, so nothing can be moved to the Trash or put back. Move the file out of the data folder to start a new journal; the items it lists stay in the Trash.</source>
        <translation>The Undo journal %1 can&apos;t be read, so nothing can be moved to the Trash or put back. Move the file out of the data folder to start a new journal; the items it lists stay in the Trash.</translation>
    </message>
    <message>
        <source>The scan history %1 can&apos;t be read, so scans aren&apos;t added to it. Move the file out of the data folder to start a new history.</source>
        <translation>The scan history %1 can&apos;t be read, so scans aren&apos;t added to it. Move the file out of the data folder to start a new history.</translation>
    </message>
    <message>
        <source>System logs and the systemd journal in /var/log. The journal limits its own size; you can shrink it now.</source>
        <translation>System logs and the systemd journal in /var/log. The journal limits its own size; you can shrink it now.</translation>
    </message>
    <message>
        <source>Swap files on the scanned disk: space the system sets aside to move memory out of RAM when it runs short. It stays taken whether it is in use or not.</source>
        <translation>Swap files on the scanned disk: space the system sets aside to move memory out of RAM when it runs short. It stays taken whether it is in use or not.</translation>
    </message>
    <message>
        <source>Apps and the runtimes they share, installed with Flatpak for everyone in /var/lib/flatpak. Runtimes no app uses any more can go.</source>
        <translation>Apps and the runtimes they share, installed with Flatpak for everyone in /var/lib/flatpak. Runtimes no app uses any more can go.</translation>
    </message>
    <message>
        <source>Images, containers and volumes of Docker and Podman, and the disks of libvirt machines, kept for the whole system in /var/lib.</source>
        <translation>Images, containers and volumes of Docker and Podman, and the disks of libvirt machines, kept for the whole system in /var/lib.</translation>
    </message>
    <message>
        <source>Other system files</source>
        <translation>Other system files</translation>
    </message>
    <message>
        <source>Programs and libraries in /usr, software in /opt and everything else outside your home folder that no part above names.</source>
        <translation>Programs and libraries in /usr, software in /opt and everything else outside your home folder that no part above names.</translation>
    </message>
    <message>
        <source>Held back from you</source>
        <translation>Held back from you</translation>
    </message>
    <message>
        <source>Free blocks of the file system you can&apos;t write to, more than the usable size of the disk: not the usual reserve for root but a limit set for this machine, such as a quota. They are neither used nor free for you.</source>
        <translation>Free blocks of the file system you can&apos;t write to, more than the usable size of the disk: not the usual reserve for root but a limit set for this machine, such as a quota. They are neither used nor free for you.</translation>
    </message>
    <message>
        <source>Not moved — another Corvalen is changing the Undo journal. Try again in a moment.</source>
        <translation>Not moved — another Corvalen is changing the Undo journal. Try again in a moment.</translation>
    </message>
    <message>
        <source>Nothing was put back — another Corvalen is changing the Undo journal. Try again in a moment.</source>
        <translation>Nothing was put back — another Corvalen is changing the Undo journal. Try again in a moment.</translation>
    </message>
    <message>
        <source>it isn&apos;t valid TOML</source>
        <translation>it isn&apos;t valid TOML</translation>
    </message>
</context>
</TS>
