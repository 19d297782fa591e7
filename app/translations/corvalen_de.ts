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
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new language applies when Corvalen reopens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every local model from Ollama, LM Studio and Hugging Face in one place — and the ones stored twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading model folders…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biggest first · last used is the last time a model file was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can download it again later. Undo is in Cleanup › Recently moved to Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let Claude, Cursor, Codex, Gemini and other assistants check your disk and clean up with Corvalen — through MCP, in their app or in the terminal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build doesn&apos;t include the corvalen helper. Build with scripts/build.sh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try asking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once connected, in any of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agents get the same guard rails as you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agents can only move items Corvalen itself suggests, after a preview and your confirmation. Everything goes to the Trash, is undoable (also by asking the agent), and personal data is always refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For scripts, CI and agents without MCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the agent guide (for AGENTS.md / CLAUDE.md)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is deleted permanently: only you can empty the Trash, and you can undo this here. Each item is checked again on disk before it moves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building map…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A scheduled scan runs at low priority, then exits — nothing stays running in between.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadiridur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Safe items (caches and build output that rebuild themselves) — never models, simulators, VMs, downloads or anything you kept. Everything goes to the Trash and can be undone; you get a notification.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean up automatically after scheduled scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only items unused for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right now it would move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on an automatic scan above — Zadiridur runs after scheduled scans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvalen uses this language; your Mac keeps its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Corvalen in the menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show free space next to the icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify me when something needs attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk grew by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe cleanup reaches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy install command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan from Terminal, scripts or Raycast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget all scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Scan Data…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scans list your folder names, so they&apos;re stored only on this Mac and readable only by your user account. They never leave it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all scan data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Scan Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes the saved report, history chart and change tracking. Your files, the Keep list and Undo history are not touched. You can scan again any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan data not deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Corvalen update, newest first. Updates are free for life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No release notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They&apos;re part of the app download. Check for Updates to get the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same weights, different apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shares storage (clone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No local models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models pulled with Ollama or downloaded in LM Studio and Hugging Face show up here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are cleaned by their own tool — paste into Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can free up to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selects every green item and asks before moving them to the Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort suggestions within each group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>History range: all time</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items you chose to keep are hidden from suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvalen Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything you need, from your first scan to the command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing code? Turn on **Developer details** in the toolbar for paths, commands and internals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under the hood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to paste into Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show paths, commands and how things work under the hood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space to preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show one kind of file: videos, disk images, archives…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only files not modified for at least…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by name or path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show on Disk Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a block to go inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up one level (⌘↑ or Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up one level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rings, blocks (treemap) or a 3D city</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a ring to go inside · centre or Esc to go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Disk Access is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give Corvalen Full Disk Access for a complete map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This scan was made before you granted it. Scan again to measure Mail, Safari and other protected folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without it, protected folders (Mail, Safari, other apps&apos; containers) can&apos;t be measured. Grant it, then rescan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer &amp; AI clutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you could remove, by kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review all in Cleanup →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since last scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder changed by more than 300 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open History →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where your space went</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The biggest concrete folders and files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended for you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See all suggestions →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By file type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What kind of data fills the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used space at each scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t open the Trash. Open %1 in your file manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s filling my disk?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find caches I can safely delete and move them to the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which of my local AI models haven&apos;t I used in months?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are there stale projects with big node_modules?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why is System Data so big?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found on this Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the claude mcp add command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the config entry to add by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>used %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%lld · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file in %lld places · %2 could be freed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this copy…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%lld models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stored more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%lld selected · %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld marked “review” — make sure you don&apos;t need them</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %lld commands</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld to Trash</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld items (%1) to the Trash?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld items · %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>All safe — rebuilt automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>**%1** safe — rebuilds automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>**%1** review — your data or a re-download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean All Safe · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>project touched %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modified %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop keeping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep — hide from suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the bookmark on a suggestion to keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to clean here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No suggestions match these filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Kept (%lld)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Recently moved to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No topics match “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Trends appear after 3 scans — %lld so far.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>+%1/wk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1W</source>
        <extracomment>History range: one week</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1M</source>
        <extracomment>History range: one month</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3M</source>
        <extracomment>History range: three months</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6M</source>
        <extracomment>History range: six months</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1Y</source>
        <extracomment>History range: one year</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>past week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>past month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>past 3 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>past 6 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>past year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all time</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%lld files over 100 MB · %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld files (%1) to the Trash?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld files to Trash…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Any age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 mo+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 yr+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 yr+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No large files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last scan found no files over 100 MB that are still there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No large file matches this kind, age and search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk map of your disk, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk map of %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Contains %lld items, biggest first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens this folder on the map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller items</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%lld items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Go to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%lld% of everything scanned</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Macintosh HD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>click a ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↑ click to go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%lld% of disk</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld% of %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your Mac is %lld% full</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 used. Biggest areas: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protected / unreadable data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>macOS system volumes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free right now</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%lld% of your disk</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Safe to clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilds automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worth reviewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models, simulators, VMs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purgeable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>macOS frees this on its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan later to see what changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%lld GB</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Free up to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All data</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%lld%</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Unused 6+ mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled — runs in the background, even when Corvalen is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Corvalen can&apos;t show an icon there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free space at a glance, plus Scan and Clean All Safe. Closing the window keeps it running there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below %1% or %2 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB since the last scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most one notification per scan, and the same kind is never repeated within %1 days unless things got worse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan from Terminal, scripts or Raycast: `corvalen`, `corvalen --json`, `corvalen --no-scan --json`. See Help › Command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build doesn&apos;t include the corvalen tool. Build it with `%1` in CorvalenKit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvalen %1 is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a day Corvalen asks %1 whether a new version is out. The request contains only the Corvalen and macOS version numbers. Every update is signed by Morvex and verified before it&apos;s installed. Updates are free for life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change over the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One scan in the %1 — the trend needs two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No scans in the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%lld scans</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 since the scan before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved to the Trash that day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 free · %2 safe to clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is out — you have %3. Its release page tells what&apos;s new and how to install it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryClutterChart</name>
    <message>
        <source>Clutter over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Corvalen could free at each scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appears after two scans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryGrowingFolders</name>
    <message>
        <source>Keeps growing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders that grew steadily across recent scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on weekly scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is growing steadily. Nice and stable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryRangePicker</name>
    <message>
        <source>Time range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time range for the totals, charts and timeline below</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryTrendRow</name>
    <message>
        <source>Show on Disk Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryUsageChart</name>
    <message>
        <source>Used space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved to Trash</source>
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
    <message>
        <source>Only apps in Applications can be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That&apos;s Corvalen — remove it in Finder if you want to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of macOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed with Flatpak — remove it with flatpak uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed with Snap — remove it with snap remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the system — remove it with your package manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos &amp; images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music &amp; audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archives &amp; installers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI models &amp; data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code, dependencies &amp; builds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App bundles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xcode &amp; simulators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package caches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Docker &amp; VMs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop &amp; Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos, music &amp; video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other in home folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System &amp; shared</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
