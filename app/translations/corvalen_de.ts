<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Corvalen</name>
    <message numerus="yes">
        <source>Moved %lld old cache and build folders to the Trash. Undo any time in Corvalen.</source>
        <translation>
            <numerusform>%lld alter Cache- oder Build-Ordner in den Papierkorb verschoben. Jederzeit in Corvalen rückgängig zu machen.</numerusform>
            <numerusform>%lld alte Cache- und Build-Ordner in den Papierkorb verschoben. Jederzeit in Corvalen rückgängig zu machen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Review cleanup</source>
        <translation>Aufräumen prüfen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Every day at 10:00</source>
        <translation>Täglich um 10:00</translation>
    </message>
    <message>
        <source>Every Monday at 10:00</source>
        <translation>Montags um 10:00</translation>
    </message>
    <message>
        <source>System (Automatic)</source>
        <translation>System (automatisch)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Automatic: follow macOS</source>
        <translation>Automatisch: wie die Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Always %1</source>
        <translation>Immer %1</translation>
    </message>
    <message>
        <source>Find out what&apos;s filling your Mac</source>
        <translation>Finden Sie heraus, was Ihren Computer füllt</translation>
    </message>
    <message>
        <source>Corvalen maps every folder, then finds Xcode leftovers, simulators, node_modules,
AI models, Docker disks and agent worktrees you can safely remove.</source>
        <translation>Corvalen erfasst jeden Ordner und findet dann Caches, Build-Ordner, node_modules,
KI-Modelle, Docker-Disks und Agent-Worktrees, die Sie sicher entfernen können.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Scan my Mac</source>
        <translation>Meinen Computer scannen</translation>
    </message>
    <message>
        <source>Nothing leaves your Mac</source>
        <translation>Nichts verlässt Ihren Computer</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>So funktioniert es</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Papierkorb öffnen</translation>
    </message>
    <message>
        <source>Show the Trash in Finder. The space comes back when you empty it.</source>
        <translation>Papierkorb in der Dateiverwaltung anzeigen. Der Speicherplatz wird frei, wenn Sie ihn leeren.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo (⌘Z)</source>
        <translation>Rückgängig (Strg+Z)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Your profile — right-click for more</source>
        <translation>Ihr Profil – Rechtsklick für mehr</translation>
    </message>
    <message>
        <source>Your Profile</source>
        <translation>Ihr Profil</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Update to %1…</source>
        <translation>%1 holen …</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Wird vorbereitet …</translation>
    </message>
    <message>
        <source>Results update when it finishes</source>
        <translation>Die Ergebnisse werden danach aktualisiert</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Scan stoppen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stop scanning — the previous results stay</source>
        <translation>Scan stoppen – die bisherigen Ergebnisse bleiben erhalten</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Never deletes permanently</source>
        <translation>Löscht nie endgültig</translation>
    </message>
    <message>
        <source>**Nothing is ever deleted permanently.** Items go to the Trash with Undo — only you can empty it.</source>
        <translation>**Nichts wird je endgültig gelöscht.** Elemente kommen in den Papierkorb und lassen sich rückgängig machen – nur Sie können ihn leeren.</translation>
    </message>
    <message>
        <source>Careful by default</source>
        <translation>Von Haus aus vorsichtig</translation>
    </message>
    <message>
        <source>**Never deletes permanently.** Everything goes to the Trash with Undo — only you can empty it.</source>
        <translation>**Löscht nie endgültig.** Alles kommt in den Papierkorb und lässt sich rückgängig machen – nur Sie können ihn leeren.</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>See what&apos;s new and install it — free</source>
        <translation>Neuerungen auf der Release-Seite ansehen – kostenlos</translation>
    </message>
    <message>
        <source>See if a newer Corvalen is out</source>
        <translation>Prüfen, ob es eine neuere Version von Corvalen gibt</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>%1 holen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>v%1</source>
        <translation>v%1</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Gesund</translation>
    </message>
    <message>
        <source>Getting full</source>
        <translation>Wird voll</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Plenty of free space.</source>
        <translation>Reichlich freier Speicherplatz.</translation>
    </message>
    <message>
        <source>Less than 20% free — macOS slows down as the disk fills.</source>
        <translation>Weniger als 20 % frei – das System wird langsamer, je voller die Festplatte ist.</translation>
    </message>
    <message>
        <source>Less than 10% free — updates and apps may start failing.</source>
        <translation>Weniger als 10 % frei – Updates und Apps können fehlschlagen.</translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation>Wird geplant …</translation>
    </message>
    <message>
        <source>Scanning %1%</source>
        <translation>Scan läuft: %1 %</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Wird analysiert …</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Scanning your disk · %1%</source>
        <translation>Festplatte wird gescannt · %1 %</translation>
    </message>
    <message>
        <source>%1 s · only sizes and dates are read</source>
        <translation>%1 s · nur Größen und Datumsangaben werden gelesen</translation>
    </message>
    <message numerus="yes">
        <source>Moved %lld items to the Trash · %1</source>
        <translation>
            <numerusform>%lld Element in den Papierkorb verschoben · %1</numerusform>
            <numerusform>%lld Elemente in den Papierkorb verschoben · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld not moved: %1</source>
        <translation>
            <numerusform>%lld nicht verschoben: %1</numerusform>
            <numerusform>%lld nicht verschoben: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was moved</source>
        <translation>Nichts wurde verschoben</translation>
    </message>
    <message>
        <source>Empty the Trash to get the space back.</source>
        <translation>Leeren Sie den Papierkorb, um den Speicherplatz freizugeben.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Aufräumen</translation>
    </message>
    <message>
        <source>Disk Map</source>
        <translation>Belegungskarte</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Große Dateien</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>KI-Modelle</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplikate</translation>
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
        <translation>Systemdaten</translation>
    </message>
    <message>
        <source>AI Agents</source>
        <translation>KI-Agenten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: </source>
        <translation>Suche nach Updates fehlgeschlagen: </translation>
    </message>
    <message>
        <source>the update feed is not valid.</source>
        <translation>der Update-Feed ist ungültig.</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Corvalen ist auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>%1 is currently the newest version available.</source>
        <translation>%1 ist derzeit die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>Use Photo</source>
        <translation>Foto verwenden</translation>
    </message>
    <message>
        <source>That file isn&apos;t an image Corvalen can read.</source>
        <translation>Diese Datei ist kein Bild, das Corvalen lesen kann.</translation>
    </message>
    <message>
        <source>That image is too large. Choose one under 40 MB.</source>
        <translation>Dieses Bild ist zu groß. Wählen Sie eines unter 40 MB.</translation>
    </message>
    <message>
        <source>Corvalen couldn&apos;t save the photo. Check that your disk isn&apos;t full, then try again.</source>
        <translation>Corvalen konnte das Foto nicht speichern. Prüfen Sie, ob Ihre Festplatte voll ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message numerus="yes">
        <source>%lld items that rebuild automatically — nothing to lose.</source>
        <translation>
            <numerusform>%lld Element, das sich automatisch neu erstellt – nichts geht verloren.</numerusform>
            <numerusform>%lld Elemente, die sich automatisch neu erstellen – nichts geht verloren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld items you haven&apos;t touched in half a year. Check, then remove.</source>
        <translation>
            <numerusform>%lld Element, das Sie seit einem halben Jahr nicht angerührt haben. Erst prüfen, dann entfernen.</numerusform>
            <numerusform>%lld Elemente, die Sie seit einem halben Jahr nicht angerührt haben. Erst prüfen, dann entfernen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>%1 aufräumen</translation>
    </message>
    <message>
        <source>%1 unused for 6+ months</source>
        <translation>%1, seit über 6 Monaten ungenutzt</translation>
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
        <translation>Ihre Behalten-Liste konnte nicht gespeichert werden: </translation>
    </message>
    <message numerus="yes">
        <source>%lld copies weren&apos;t moved: on a full byte check they differed from the kept file.</source>
        <translation>
            <numerusform>%lld Kopie wurde nicht verschoben: Beim vollständigen Byte-Vergleich wich sie von der behaltenen Datei ab.</numerusform>
            <numerusform>%lld Kopien wurden nicht verschoben: Beim vollständigen Byte-Vergleich wichen sie von der behaltenen Datei ab.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t restore it — the Trash was emptied, or something is in the original place now.</source>
        <translation>Wiederherstellen nicht möglich – der Papierkorb wurde geleert oder am ursprünglichen Ort befindet sich jetzt etwas anderes.</translation>
    </message>
    <message>
        <source>Couldn&apos;t restore them — the Trash was emptied, or something is in the original place now.</source>
        <translation>Wiederherstellen nicht möglich – der Papierkorb wurde geleert oder am ursprünglichen Ort befindet sich jetzt etwas anderes.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>AI-Agent Ready</source>
        <translation>Bereit für KI-Agenten</translation>
    </message>
    <message>
        <source>Built-in MCP server · Claude, Cursor, Codex, Gemini clean up with the same guard rails as you</source>
        <translation>Integrierter MCP-Server · Claude, Cursor, Codex und Gemini räumen mit denselben Schutzregeln auf wie Sie</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Rescan the disk (⌘R)</source>
        <translation>Festplatte erneut scannen (Strg+R)</translation>
    </message>
    <message>
        <source>See what fills your Mac — and safely get it back.</source>
        <translation>Sehen Sie, was Ihren Computer füllt – und holen Sie sich den Platz sicher zurück.</translation>
    </message>
    <message>
        <source>This item no longer exists.</source>
        <translation>Dieses Element existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Scan problem</source>
        <translation>Problem beim Scan</translation>
    </message>
    <message>
        <source>Corvalen is starting…</source>
        <translation>Corvalen wird gestartet …</translation>
    </message>
    <message>
        <source>Settings open as soon as the launch screen is done.</source>
        <translation>Die Einstellungen öffnen sich, sobald der Startbildschirm fertig ist.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Scan Now</source>
        <translation>Jetzt scannen</translation>
    </message>
    <message>
        <source>Empty it in Finder to free the space</source>
        <translation>Leeren Sie ihn in der Dateiverwaltung, um Platz freizugeben</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>Not scanned yet</source>
        <translation>Noch nicht gescannt</translation>
    </message>
    <message>
        <source>New in this version</source>
        <translation>Neu in dieser Version</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Quit Corvalen</source>
        <translation>Corvalen beenden</translation>
    </message>
    <message>
        <source>Corvalen Help</source>
        <translation>Corvalen-Hilfe</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>What Is Safe to Delete?</source>
        <translation>Was kann sicher gelöscht werden?</translation>
    </message>
    <message>
        <source>Privacy &amp; Security</source>
        <translation>Datenschutz &amp; Sicherheit</translation>
    </message>
    <message>
        <source>About Corvalen</source>
        <translation>Über Corvalen</translation>
    </message>
    <message>
        <source>See what fills your Mac — and safely get it back.
Built for developers and AI users. Nothing leaves your Mac.</source>
        <translation>Sehen Sie, was Ihren Computer füllt – und holen Sie sich den Platz sicher zurück.
Für Entwickler und KI-Nutzer. Nichts verlässt Ihren Computer.</translation>
    </message>
    <message>
        <source>Update to Corvalen %1…</source>
        <translation>Corvalen %1 holen …</translation>
    </message>
    <message>
        <source>%1 moved to the Trash since the scan</source>
        <translation>%1 seit dem Scan in den Papierkorb gelegt</translation>
    </message>
    <message>
        <source>Scanned %1</source>
        <translation>Gescannt %1</translation>
    </message>
    <message numerus="yes">
        <source>Undo Move to Trash (%lld items)</source>
        <translation>
            <numerusform>Verschieben in den Papierkorb rückgängig machen (%lld Element)</numerusform>
            <numerusform>Verschieben in den Papierkorb rückgängig machen (%lld Elemente)</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The new language applies when Corvalen reopens.</source>
        <translation>Die neue Sprache gilt, sobald Corvalen neu geöffnet wird.</translation>
    </message>
    <message>
        <source>Reopen Now</source>
        <translation>Jetzt neu öffnen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>Erneut nachsehen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Every local model from Ollama, LM Studio and Hugging Face in one place — and the ones stored twice.</source>
        <translation>Alle lokalen Modelle aus Ollama, LM Studio und Hugging Face an einem Ort – und die doppelt gespeicherten.</translation>
    </message>
    <message>
        <source>Reading model folders…</source>
        <translation>Modellordner werden gelesen …</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>Biggest first · last used is the last time a model file was read</source>
        <translation>Größte zuerst · „Zuletzt verwendet“ ist der letzte Lesezugriff auf eine Modelldatei</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You can download it again later. Undo is in Cleanup › Recently moved to Trash.</source>
        <translation>Sie können es später erneut herunterladen. Rückgängig machen können Sie unter Aufräumen › Kürzlich in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>Let Claude, Cursor, Codex, Gemini and other assistants check your disk and clean up with Corvalen — through MCP, in their app or in the terminal.</source>
        <translation>Lassen Sie Claude, Cursor, Codex, Gemini und andere Assistenten Ihre Festplatte prüfen und mit Corvalen aufräumen – über MCP, in ihrer App oder im Terminal.</translation>
    </message>
    <message>
        <source>This build doesn&apos;t include the corvalen helper. Build with scripts/build.sh.</source>
        <translation>Dieser Build enthält das Hilfsprogramm corvalen nicht. Erstellen Sie es mit cmake --build build --target corvalen im Quellordner von Corvalen.</translation>
    </message>
    <message>
        <source>Try asking</source>
        <translation>Fragen Sie zum Beispiel</translation>
    </message>
    <message>
        <source>Once connected, in any of them</source>
        <translation>Nach dem Verbinden in jedem dieser Programme</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Agents get the same guard rails as you</source>
        <translation>Agenten gelten dieselben Schutzregeln wie für Sie</translation>
    </message>
    <message>
        <source>Agents can only move items Corvalen itself suggests, after a preview and your confirmation. Everything goes to the Trash, is undoable (also by asking the agent), and personal data is always refused.</source>
        <translation>Agenten können nur Elemente verschieben, die Corvalen selbst vorschlägt – nach einer Vorschau und Ihrer Bestätigung. Alles kommt in den Papierkorb, lässt sich rückgängig machen (auch auf Bitte an den Agenten), und persönliche Daten werden immer abgelehnt.</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>For scripts, CI and agents without MCP</source>
        <translation>Für Skripte, CI und Agenten ohne MCP</translation>
    </message>
    <message>
        <source>Copy the agent guide (for AGENTS.md / CLAUDE.md)</source>
        <translation>Agenten-Anleitung kopieren (für AGENTS.md / CLAUDE.md)</translation>
    </message>
    <message>
        <source>Nothing is deleted permanently: only you can empty the Trash, and you can undo this here. Each item is checked again on disk before it moves.</source>
        <translation>Nichts wird endgültig gelöscht: Nur Sie können den Papierkorb leeren, und Sie können dies hier rückgängig machen. Jedes Element wird vor dem Verschieben noch einmal auf der Festplatte geprüft.</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Große Dateien</translation>
    </message>
    <message>
        <source>Building map…</source>
        <translation>Karte wird erstellt …</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>A scheduled scan runs at low priority, then exits — nothing stays running in between.</source>
        <translation>Ein geplanter Scan läuft mit niedriger Priorität und beendet sich dann – dazwischen läuft nichts weiter.</translation>
    </message>
    <message>
        <source>Automatic scan</source>
        <translation>Automatischer Scan</translation>
    </message>
    <message>
        <source>Zadiridur</source>
        <translation>Zadiridur</translation>
    </message>
    <message>
        <source>Only Safe items (caches and build output that rebuild themselves) — never models, simulators, VMs, downloads or anything you kept. Everything goes to the Trash and can be undone; you get a notification.</source>
        <translation>Nur sichere Elemente (Caches und Build-Ausgaben, die sich selbst neu erstellen) – niemals Modelle, virtuelle Maschinen, Downloads oder etwas, das Sie behalten haben. Alles kommt in den Papierkorb und lässt sich rückgängig machen; Sie erhalten eine Benachrichtigung.</translation>
    </message>
    <message>
        <source>Clean up automatically after scheduled scans</source>
        <translation>Nach geplanten Scans automatisch aufräumen</translation>
    </message>
    <message>
        <source>Only items unused for</source>
        <translation>Nur Elemente, ungenutzt seit</translation>
    </message>
    <message>
        <source>Right now it would move</source>
        <translation>Würde jetzt verschieben</translation>
    </message>
    <message>
        <source>Turn on an automatic scan above — Zadiridur runs after scheduled scans.</source>
        <translation>Aktivieren Sie oben einen automatischen Scan – Zadiridur läuft nach geplanten Scans.</translation>
    </message>
    <message>
        <source>Corvalen uses this language; your Mac keeps its own.</source>
        <translation>Corvalen verwendet diese Sprache; Ihre Arbeitsumgebung behält ihre eigene.</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Symbol im Infobereich</translation>
    </message>
    <message>
        <source>Show Corvalen in the menu bar</source>
        <translation>Corvalen im Infobereich anzeigen</translation>
    </message>
    <message>
        <source>Show free space next to the icon</source>
        <translation>Freien Speicherplatz im Tooltip des Symbols anzeigen</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Notify me when something needs attention</source>
        <translation>Benachrichtigen, wenn etwas Aufmerksamkeit erfordert</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>Es läuft kein Benachrichtigungsdienst</translation>
    </message>
    <message>
        <source>Low space</source>
        <translation>Wenig Speicherplatz</translation>
    </message>
    <message>
        <source>Disk grew by</source>
        <translation>Festplatte gewachsen um</translation>
    </message>
    <message>
        <source>Safe cleanup reaches</source>
        <translation>Sicheres Aufräumen erreicht</translation>
    </message>
    <message>
        <source>Command Line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy install command</source>
        <translation>Installationsbefehl kopieren</translation>
    </message>
    <message>
        <source>Scan from Terminal, scripts or Raycast</source>
        <translation>Scannen aus dem Terminal oder aus Skripten</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Daten &amp; Datenschutz</translation>
    </message>
    <message>
        <source>Scan data</source>
        <translation>Scan-Daten</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Forget all scans</source>
        <translation>Alle Scans vergessen</translation>
    </message>
    <message>
        <source>Delete Scan Data…</source>
        <translation>Scan-Daten löschen …</translation>
    </message>
    <message>
        <source>Scans list your folder names, so they&apos;re stored only on this Mac and readable only by your user account. They never leave it.</source>
        <translation>Scans enthalten Ihre Ordnernamen. Deshalb werden sie nur auf diesem Computer gespeichert und sind nur für Ihr Benutzerkonto lesbar. Sie verlassen ihn nie.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Hilfe öffnen</translation>
    </message>
    <message>
        <source>Delete all scan data?</source>
        <translation>Alle Scan-Daten löschen?</translation>
    </message>
    <message>
        <source>Delete Scan Data</source>
        <translation>Scan-Daten löschen</translation>
    </message>
    <message>
        <source>Removes the saved report, history chart and change tracking. Your files, the Keep list and Undo history are not touched. You can scan again any time.</source>
        <translation>Entfernt den gespeicherten Bericht, das Verlaufsdiagramm und die Änderungsverfolgung. Ihre Dateien, die Behalten-Liste und der Verlauf zum Rückgängigmachen bleiben unberührt. Sie können jederzeit erneut scannen.</translation>
    </message>
    <message>
        <source>Scan data not deleted</source>
        <translation>Scan-Daten nicht gelöscht</translation>
    </message>
    <message>
        <source>Every Corvalen update, newest first. Updates are free for life.</source>
        <translation>Jedes Corvalen-Update, neuestes zuerst. Updates sind lebenslang kostenlos.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Update holen</translation>
    </message>
    <message>
        <source>No release notes</source>
        <translation>Keine Versionshinweise</translation>
    </message>
    <message>
        <source>They&apos;re part of the app download. Check for Updates to get the latest version.</source>
        <translation>Sie sind Teil des App-Downloads. Suchen Sie nach Updates, um die neueste Version zu erhalten.</translation>
    </message>
    <message>
        <source>This version</source>
        <translation>Diese Version</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Copy setup</source>
        <translation>Einrichtung kopieren</translation>
    </message>
    <message>
        <source>Same weights, different apps</source>
        <translation>Gleiche Modellgewichte, verschiedene Apps</translation>
    </message>
    <message>
        <source>Shares storage (clone)</source>
        <translation>Teilt Speicher (Klon)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>No local models</source>
        <translation>Keine lokalen Modelle</translation>
    </message>
    <message>
        <source>Models pulled with Ollama or downloaded in LM Studio and Hugging Face show up here.</source>
        <translation>Modelle, die mit Ollama geladen oder in LM Studio und Hugging Face heruntergeladen wurden, erscheinen hier.</translation>
    </message>
    <message>
        <source>These are cleaned by their own tool — paste into Terminal</source>
        <translation>Diese werden von ihrem eigenen Werkzeug bereinigt – zum Einfügen in ein Terminal</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Ausklappen</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Details ausblenden</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>You can free up to</source>
        <translation>Freigeben lässt sich bis zu</translation>
    </message>
    <message>
        <source>Selects every green item and asks before moving them to the Trash</source>
        <translation>Wählt alle grünen Elemente aus und fragt nach, bevor sie in den Papierkorb verschoben werden</translation>
    </message>
    <message>
        <source>Filter suggestions</source>
        <translation>Vorschläge filtern</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Sort suggestions within each group</source>
        <translation>Vorschläge innerhalb jeder Gruppe sortieren</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>History range: all time</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Items you chose to keep are hidden from suggestions</source>
        <translation>Elemente, die Sie behalten möchten, werden in den Vorschlägen ausgeblendet</translation>
    </message>
    <message>
        <source>Corvalen Manual</source>
        <translation>Corvalen-Handbuch</translation>
    </message>
    <message>
        <source>Everything you need, from your first scan to the command line.</source>
        <translation>Alles, was Sie brauchen – vom ersten Scan bis zur Befehlszeile.</translation>
    </message>
    <message>
        <source>Writing code? Turn on **Developer details** in the toolbar for paths, commands and internals.</source>
        <translation>Sie schreiben Code? Aktivieren Sie **Entwicklerdetails** in der Werkzeugleiste für Pfade, Befehle und Interna.</translation>
    </message>
    <message>
        <source>Under the hood</source>
        <translation>Unter der Haube</translation>
    </message>
    <message>
        <source>Copy to paste into Terminal</source>
        <translation>Zum Einfügen in ein Terminal kopieren</translation>
    </message>
    <message>
        <source>Developer details</source>
        <translation>Entwicklerdetails</translation>
    </message>
    <message>
        <source>Show paths, commands and how things work under the hood</source>
        <translation>Pfade, Befehle und die Funktionsweise unter der Haube anzeigen</translation>
    </message>
    <message>
        <source>Search help</source>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Space to preview</source>
        <translation>Leertaste: Vorschau</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Show one kind of file: videos, disk images, archives…</source>
        <translation>Nur einen Dateityp anzeigen: Videos, Disk-Images, Archive …</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Only files not modified for at least…</source>
        <translation>Nur Dateien, die mindestens so lange nicht geändert wurden …</translation>
    </message>
    <message>
        <source>Filter by name or path</source>
        <translation>Nach Name oder Pfad filtern</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Alle Typen</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Show on Disk Map</source>
        <translation>Auf der Belegungskarte zeigen</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Click a block to go inside</source>
        <translation>Klicken Sie auf einen Block, um hineinzugehen</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>3D City</source>
        <translation>3D-Stadt</translation>
    </message>
    <message>
        <source>Up one level (⌘↑ or Esc)</source>
        <translation>Eine Ebene höher (Strg+↑ oder Esc)</translation>
    </message>
    <message>
        <source>Up one level</source>
        <translation>Eine Ebene höher</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Rings, blocks (treemap) or a 3D city</source>
        <translation>Ringe, Blöcke (Treemap) oder eine 3D-Stadt</translation>
    </message>
    <message>
        <source>Click a ring to go inside · centre or Esc to go back</source>
        <translation>Klicken Sie auf einen Ring, um hineinzugehen · Mitte oder Esc für zurück</translation>
    </message>
    <message>
        <source>Full Disk Access is on</source>
        <translation>Corvalen kann Ihren gesamten Benutzerordner lesen</translation>
    </message>
    <message>
        <source>Give Corvalen Full Disk Access for a complete map</source>
        <translation>Erlauben Sie Corvalen, Ihren gesamten Benutzerordner zu lesen, für eine vollständige Karte</translation>
    </message>
    <message>
        <source>This scan was made before you granted it. Scan again to measure Mail, Safari and other protected folders.</source>
        <translation>Dieser Scan wurde erstellt, bevor Corvalen Ihren gesamten Benutzerordner lesen konnte. Scannen Sie erneut, um die ausgelassenen Ordner zu erfassen.</translation>
    </message>
    <message>
        <source>Without it, protected folders (Mail, Safari, other apps&apos; containers) can&apos;t be measured. Grant it, then rescan.</source>
        <translation>Ohne diesen Zugriff werden Ordner, die Corvalen nicht öffnen kann, nicht erfasst. Geben Sie Ihrem Benutzerkonto Lesezugriff darauf und scannen Sie dann erneut.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Erneut scannen</translation>
    </message>
    <message>
        <source>Developer &amp; AI clutter</source>
        <translation>Entwickler- &amp; KI-Ballast</translation>
    </message>
    <message>
        <source>What you could remove, by kind</source>
        <translation>Was Sie entfernen könnten, nach Art</translation>
    </message>
    <message>
        <source>Review all in Cleanup →</source>
        <translation>Alle unter Aufräumen prüfen →</translation>
    </message>
    <message>
        <source>Since last scan</source>
        <translation>Seit dem letzten Scan</translation>
    </message>
    <message>
        <source>No folder changed by more than 300 MB.</source>
        <translation>Kein Ordner hat sich um mehr als 300 MB verändert.</translation>
    </message>
    <message>
        <source>Open History →</source>
        <translation>Verlauf öffnen →</translation>
    </message>
    <message>
        <source>Where your space went</source>
        <translation>Wo Ihr Speicherplatz geblieben ist</translation>
    </message>
    <message>
        <source>The biggest concrete folders and files</source>
        <translation>Die größten einzelnen Ordner und Dateien</translation>
    </message>
    <message>
        <source>Recommended for you</source>
        <translation>Empfohlen für Sie</translation>
    </message>
    <message>
        <source>See all suggestions →</source>
        <translation>Alle Vorschläge ansehen →</translation>
    </message>
    <message>
        <source>By file type</source>
        <translation>Nach Dateityp</translation>
    </message>
    <message>
        <source>What kind of data fills the disk</source>
        <translation>Welche Art von Daten die Festplatte füllt</translation>
    </message>
    <message>
        <source>Used space at each scan</source>
        <translation>Belegter Speicherplatz bei jedem Scan</translation>
    </message>
    <message>
        <source>Lower %1</source>
        <translation>%1 verringern</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Release-Seite öffnen</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the Trash. Open %1 in your file manager.</source>
        <translation>Der Papierkorb konnte nicht geöffnet werden. Öffnen Sie %1 in Ihrer Dateiverwaltung.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>What&apos;s filling my disk?</source>
        <translation>Was füllt meine Festplatte?</translation>
    </message>
    <message>
        <source>Find caches I can safely delete and move them to the Trash.</source>
        <translation>Finde Caches, die ich sicher löschen kann, und verschiebe sie in den Papierkorb.</translation>
    </message>
    <message>
        <source>Which of my local AI models haven&apos;t I used in months?</source>
        <translation>Welche meiner lokalen KI-Modelle habe ich seit Monaten nicht benutzt?</translation>
    </message>
    <message>
        <source>Are there stale projects with big node_modules?</source>
        <translation>Gibt es verwaiste Projekte mit großen node_modules?</translation>
    </message>
    <message>
        <source>Why is System Data so big?</source>
        <translation>Warum sind die Systemdaten so groß?</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Not found on this Mac</source>
        <translation>Auf diesem Computer nicht gefunden</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Etwas ist schiefgelaufen.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Copies the claude mcp add command</source>
        <translation>Kopiert den Befehl claude mcp add</translation>
    </message>
    <message>
        <source>Copies the config entry to add by hand</source>
        <translation>Kopiert den Konfigurationseintrag zum Hinzufügen von Hand</translation>
    </message>
    <message>
        <source>Copy “%1”</source>
        <translation>„%1“ kopieren</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>In den Papierkorb verschieben …</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>%1 verwendet</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Trash?</source>
        <translation>%1 (%2) in den Papierkorb verschieben?</translation>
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
            <numerusform>Datei mit %1 an %lld Orten · %2 freigebbar</numerusform>
            <numerusform>Datei mit %1 an %lld Orten · %2 freigebbar</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy command</source>
        <translation>Befehl kopieren</translation>
    </message>
    <message>
        <source>Remove this copy…</source>
        <translation>Diese Kopie entfernen …</translation>
    </message>
    <message numerus="yes">
        <source>%lld models</source>
        <translation>
            <numerusform>Modelle: %lld</numerusform>
            <numerusform>Modelle: %lld</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stored more than once</source>
        <translation>%1 mehrfach gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>%lld selected · %1</source>
        <translation>
            <numerusform>%lld ausgewählt · %1</numerusform>
            <numerusform>%lld ausgewählt · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld marked “review” — make sure you don&apos;t need them</source>
        <translation>
            <numerusform>%lld als „Prüfen“ markiert – stellen Sie sicher, dass Sie es nicht brauchen</numerusform>
            <numerusform>%lld als „Prüfen“ markiert – stellen Sie sicher, dass Sie sie nicht brauchen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %lld commands</source>
        <translation>
            <numerusform>%lld Befehl kopieren</numerusform>
            <numerusform>%lld Befehle kopieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld to Trash</source>
        <translation>
            <numerusform>%lld in den Papierkorb verschieben</numerusform>
            <numerusform>%lld in den Papierkorb verschieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld items (%1) to the Trash?</source>
        <translation>
            <numerusform>%lld Element (%1) in den Papierkorb verschieben?</numerusform>
            <numerusform>%lld Elemente (%1) in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld items · %1</source>
        <translation>
            <numerusform>%lld Element · %1</numerusform>
            <numerusform>%lld Elemente · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>All safe — rebuilt automatically</source>
        <translation>Alles sicher – wird automatisch neu erstellt</translation>
    </message>
    <message>
        <source>**%1** safe — rebuilds automatically</source>
        <translation>**%1** sicher – wird automatisch neu erstellt</translation>
    </message>
    <message>
        <source>**%1** review — your data or a re-download</source>
        <translation>**%1** prüfen – Ihre Daten oder ein erneuter Download</translation>
    </message>
    <message>
        <source>Clean All Safe · %1</source>
        <translation>Alles Sichere aufräumen · %1</translation>
    </message>
    <message>
        <source>project touched %1</source>
        <translation>Projekt %1 geändert</translation>
    </message>
    <message>
        <source>modified %1</source>
        <translation>%1 geändert</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Stop keeping</source>
        <translation>Nicht mehr behalten</translation>
    </message>
    <message>
        <source>Keep — hide from suggestions</source>
        <translation>Behalten – aus Vorschlägen ausblenden</translation>
    </message>
    <message>
        <source>Nothing kept</source>
        <translation>Nichts behalten</translation>
    </message>
    <message>
        <source>Use the bookmark on a suggestion to keep it.</source>
        <translation>Verwenden Sie das Lesezeichen an einem Vorschlag, um ihn zu behalten.</translation>
    </message>
    <message>
        <source>Nothing to clean here</source>
        <translation>Hier gibt es nichts aufzuräumen</translation>
    </message>
    <message>
        <source>No suggestions match these filters.</source>
        <translation>Keine Vorschläge passen zu diesen Filtern.</translation>
    </message>
    <message numerus="yes">
        <source>Kept (%lld)</source>
        <translation>
            <numerusform>Behalten (%lld)</numerusform>
            <numerusform>Behalten (%lld)</numerusform>
        </translation>
    </message>
    <message>
        <source>Recently moved to Trash</source>
        <translation>Kürzlich in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Projekt: %1</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 auswählen</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>No topics match “%1”</source>
        <translation>Keine Themen zu „%1“</translation>
    </message>
    <message numerus="yes">
        <source>Trends appear after 3 scans — %lld so far.</source>
        <translation>
            <numerusform>Trends erscheinen nach 3 Scans – bisher %lld.</numerusform>
            <numerusform>Trends erscheinen nach 3 Scans – bisher %lld.</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1/wk</source>
        <translation>+%1/Woche</translation>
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
        <translation>1J</translation>
    </message>
    <message>
        <source>past week</source>
        <translation>in der letzten Woche</translation>
    </message>
    <message>
        <source>past month</source>
        <translation>im letzten Monat</translation>
    </message>
    <message>
        <source>past 3 months</source>
        <translation>in den letzten 3 Monaten</translation>
    </message>
    <message>
        <source>past 6 months</source>
        <translation>in den letzten 6 Monaten</translation>
    </message>
    <message>
        <source>past year</source>
        <translation>im letzten Jahr</translation>
    </message>
    <message>
        <source>all time</source>
        <translation>im gesamten Zeitraum</translation>
    </message>
    <message numerus="yes">
        <source>%lld files over 100 MB · %1</source>
        <translation>
            <numerusform>%lld Datei über 100 MB · %1</numerusform>
            <numerusform>%lld Dateien über 100 MB · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld files (%1) to the Trash?</source>
        <translation>
            <numerusform>%lld Datei (%1) in den Papierkorb verschieben?</numerusform>
            <numerusform>%lld Dateien (%1) in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld files to Trash…</source>
        <translation>
            <numerusform>%lld Datei in den Papierkorb verschieben …</numerusform>
            <numerusform>%lld Dateien in den Papierkorb verschieben …</numerusform>
        </translation>
    </message>
    <message>
        <source>Any age</source>
        <translation>Jedes Alter</translation>
    </message>
    <message>
        <source>6 mo+</source>
        <translation>6 Mon.+</translation>
    </message>
    <message>
        <source>1 yr+</source>
        <translation>1 J.+</translation>
    </message>
    <message>
        <source>2 yr+</source>
        <translation>2 J.+</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No large files</source>
        <translation>Keine großen Dateien</translation>
    </message>
    <message>
        <source>No matching files</source>
        <translation>Keine passenden Dateien</translation>
    </message>
    <message>
        <source>The last scan found no files over 100 MB that are still there.</source>
        <translation>Der letzte Scan hat keine noch vorhandenen Dateien über 100 MB gefunden.</translation>
    </message>
    <message>
        <source>No large file matches this kind, age and search.</source>
        <translation>Keine große Datei passt zu diesem Typ, Alter und Suchbegriff.</translation>
    </message>
    <message>
        <source>Disk map of your disk, %1</source>
        <translation>Belegungskarte Ihrer Festplatte, %1</translation>
    </message>
    <message>
        <source>Disk map of %1, %2</source>
        <translation>Belegungskarte von %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Contains %lld items, biggest first.</source>
        <translation>
            <numerusform>Enthält %lld Element.</numerusform>
            <numerusform>Enthält %lld Elemente, größte zuerst.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Opens this folder on the map</source>
        <translation>Öffnet diesen Ordner auf der Karte</translation>
    </message>
    <message>
        <source>Smaller items</source>
        <translation>Kleinere Elemente</translation>
    </message>
    <message numerus="yes">
        <source>%lld items</source>
        <translation>
            <numerusform>%lld Element</numerusform>
            <numerusform>%lld Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>Go to %1</source>
        <translation>Zu %1 wechseln</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of everything scanned</source>
        <translation>
            <numerusform>%lld % von allem Gescannten</numerusform>
            <numerusform>%lld % von allem Gescannten</numerusform>
        </translation>
    </message>
    <message>
        <source>Macintosh HD</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>Rings</source>
        <translation>Ringe</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>click a ring</source>
        <translation>Ring anklicken</translation>
    </message>
    <message>
        <source>↑ click to go back</source>
        <translation>↑ klicken, um zurückzugehen</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of disk</source>
        <translation>
            <numerusform>%lld % der Festplatte</numerusform>
            <numerusform>%lld % der Festplatte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld% of %1</source>
        <translation>
            <numerusform>%lld % von %1</numerusform>
            <numerusform>%lld % von %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your Mac is %lld% full</source>
        <translation>
            <numerusform>Ihr Computer ist zu %lld % voll</numerusform>
            <numerusform>Ihr Computer ist zu %lld % voll</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 of %2 used. Biggest areas: %3.</source>
        <translation>%1 von %2 belegt. Größte Bereiche: %3.</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%1 von %2 belegt</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 frei</translation>
    </message>
    <message>
        <source>Protected / unreadable data</source>
        <translation>Geschützte / nicht lesbare Daten</translation>
    </message>
    <message>
        <source>macOS system volumes</source>
        <translation>Systemdateien</translation>
    </message>
    <message>
        <source>Free right now</source>
        <translation>Jetzt frei</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of your disk</source>
        <translation>
            <numerusform>%lld % Ihrer Festplatte</numerusform>
            <numerusform>%lld % Ihrer Festplatte</numerusform>
        </translation>
    </message>
    <message>
        <source>Safe to clean</source>
        <translation>Sicher aufräumbar</translation>
    </message>
    <message>
        <source>Rebuilds automatically</source>
        <translation>Wird automatisch neu erstellt</translation>
    </message>
    <message>
        <source>Worth reviewing</source>
        <translation>Prüfenswert</translation>
    </message>
    <message>
        <source>Models, simulators, VMs</source>
        <translation>Modelle, VMs, Downloads</translation>
    </message>
    <message>
        <source>Purgeable</source>
        <translation>Für root reserviert</translation>
    </message>
    <message>
        <source>macOS frees this on its own</source>
        <translation>Für den Administrator zurückgehalten</translation>
    </message>
    <message>
        <source>Rescan later to see what changed</source>
        <translation>Scannen Sie später erneut, um Änderungen zu sehen</translation>
    </message>
    <message>
        <source>Compared with %1</source>
        <translation>Verglichen mit %1</translation>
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
        <translation>Bis zu %1 freigeben</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Alle Daten</translation>
    </message>
    <message numerus="yes">
        <source>%lld%</source>
        <translation>
            <numerusform>%lld %</numerusform>
            <numerusform>%lld %</numerusform>
        </translation>
    </message>
    <message>
        <source>Unused 6+ mo</source>
        <translation>Seit 6+ Mon. ungenutzt</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>Aufräumen</translation>
    </message>
    <message>
        <source>Scheduled — runs in the background, even when Corvalen is closed.</source>
        <translation>Geplant – läuft im Hintergrund, auch wenn Corvalen geschlossen ist.</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 Wochen</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>2 months</source>
        <translation>2 Monate</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Corvalen can&apos;t show an icon there.</source>
        <translation>Diese Arbeitsumgebung hat keinen Infobereich, daher kann Corvalen dort kein Symbol anzeigen.</translation>
    </message>
    <message>
        <source>Free space at a glance, plus Scan and Clean All Safe. Closing the window keeps it running there.</source>
        <translation>Freier Speicherplatz auf einen Blick, dazu Scannen und Alles Sichere aufräumen. Beim Schließen des Fensters läuft Corvalen im Infobereich weiter.</translation>
    </message>
    <message>
        <source>below %1% or %2 GB</source>
        <translation>unter %1 % oder %2 GB</translation>
    </message>
    <message>
        <source>%1 GB since the last scan</source>
        <translation>%1 GB seit dem letzten Scan</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>At most one notification per scan, and the same kind is never repeated within %1 days unless things got worse.</source>
        <translation>Höchstens eine Benachrichtigung pro Scan, und dieselbe Art wird innerhalb von %1 Tagen nicht wiederholt, außer es hat sich verschlechtert.</translation>
    </message>
    <message>
        <source>Scan from Terminal, scripts or Raycast: `corvalen`, `corvalen --json`, `corvalen --no-scan --json`. See Help › Command line.</source>
        <translation>Scannen aus dem Terminal oder aus Skripten: `corvalen`, `corvalen --json`, `corvalen --no-scan --json`. Siehe Hilfe › Befehlszeile.</translation>
    </message>
    <message>
        <source>This build doesn&apos;t include the corvalen tool. Build it with `%1` in CorvalenKit.</source>
        <translation>Dieser Build enthält das Werkzeug corvalen nicht. Erstellen Sie es mit `%1` im Quellordner von Corvalen.</translation>
    </message>
    <message>
        <source>Corvalen %1 is available</source>
        <translation>Corvalen %1 ist verfügbar</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Zuletzt geprüft %1</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Noch nicht geprüft</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Once a day Corvalen asks %1 whether a new version is out. The request contains only the Corvalen and macOS version numbers. Every update is signed by Morvex and verified before it&apos;s installed. Updates are free for life.</source>
        <translation>Einmal am Tag fragt Corvalen bei %1 nach, ob eine neue Version erschienen ist. Die Anfrage enthält nur die Versionsnummer von Corvalen. Eine neue Version öffnet sich als Release-Seite in Ihrem Browser; Corvalen selbst lädt nie etwas herunter und installiert nichts. Updates sind lebenslang kostenlos.</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>Change over the %1</source>
        <translation>Veränderung %1</translation>
    </message>
    <message>
        <source>One scan in the %1 — the trend needs two.</source>
        <translation>Ein Scan %1 – für einen Trend braucht es zwei.</translation>
    </message>
    <message>
        <source>No scans in the %1.</source>
        <translation>Keine Scans %1.</translation>
    </message>
    <message numerus="yes">
        <source>%lld scans</source>
        <translation>
            <numerusform>%lld Scan</numerusform>
            <numerusform>%lld Scans</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 used</source>
        <translation>%1 belegt</translation>
    </message>
    <message>
        <source>%1%2 since the scan before</source>
        <translation>%1%2 seit dem vorherigen Scan</translation>
    </message>
    <message>
        <source>%1 moved to the Trash that day</source>
        <translation>%1 an diesem Tag in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>%1 free · %2 safe to clean</source>
        <translation>%1 frei · %2 sicher aufräumbar</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>Eine neue Version von %1 ist verfügbar!</translation>
    </message>
    <message>
        <source>%1 %2 is out — you have %3. Its release page tells what&apos;s new and how to install it.</source>
        <translation>%1 %2 ist erschienen – Sie haben %3. Auf der Release-Seite steht, was neu ist und wie Sie es installieren.</translation>
    </message>
    <message>
        <source>Clutter over time</source>
        <translation>Ballast im Zeitverlauf</translation>
    </message>
    <message>
        <source>What Corvalen could free at each scan</source>
        <translation>Was Corvalen bei jedem Scan freigeben könnte</translation>
    </message>
    <message>
        <source>Appears after two scans.</source>
        <translation>Erscheint nach zwei Scans.</translation>
    </message>
    <message>
        <source>Keeps growing</source>
        <translation>Wächst weiter</translation>
    </message>
    <message>
        <source>Folders that grew steadily across recent scans</source>
        <translation>Ordner, die in den letzten Scans stetig gewachsen sind</translation>
    </message>
    <message>
        <source>Turn on weekly scans</source>
        <translation>Wöchentliche Scans aktivieren</translation>
    </message>
    <message>
        <source>Nothing is growing steadily. Nice and stable.</source>
        <translation>Nichts wächst stetig. Schön stabil.</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Time range for the totals, charts and timeline below</source>
        <translation>Zeitraum für die Summen, Diagramme und die Zeitleiste unten</translation>
    </message>
    <message>
        <source>Used space</source>
        <translation>Belegter Speicherplatz</translation>
    </message>
    <message>
        <source>Show all time</source>
        <translation>Gesamten Zeitraum anzeigen</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>In den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>Restored %1, but %2 couldn&apos;t be put back. Use Finder&apos;s Put Back for those.</source>
        <translation>Wiederhergestellt: %1, nicht wiederherstellbar: %2. Stellen Sie die übrigen in der Dateiverwaltung aus dem Papierkorb wieder her.</translation>
    </message>
    <message>
        <source>Remove apps you no longer use, along with what they leave in your Library. It all goes to the Trash with Undo — parts of macOS are never offered.</source>
        <translation>Entfernen Sie Apps, die Sie nicht mehr verwenden, samt dem, was sie in Ihren Einstellungen und Caches hinterlassen. Alles kommt in den Papierkorb und lässt sich rückgängig machen – Teile des Systems werden nie angeboten.</translation>
    </message>
    <message>
        <source>Installed Apps</source>
        <translation>Installierte Apps</translation>
    </message>
    <message>
        <source>Looking through your Applications folders…</source>
        <translation>Ihre App-Ordner werden durchsucht …</translation>
    </message>
    <message>
        <source>Looking for leftovers of removed apps…</source>
        <translation>Reste entfernter Apps werden gesucht …</translation>
    </message>
    <message>
        <source>Open Corvalen</source>
        <translation>Corvalen öffnen</translation>
    </message>
    <message>
        <source>No scan yet</source>
        <translation>Noch kein Scan</translation>
    </message>
    <message>
        <source>Scan once to see what fills your Mac.</source>
        <translation>Scannen Sie einmal, um zu sehen, was Ihren Computer füllt.</translation>
    </message>
    <message>
        <source>used</source>
        <translation>belegt</translation>
    </message>
    <message>
        <source>Jump to</source>
        <translation>Direkt zu</translation>
    </message>
    <message>
        <source>Clean Safe</source>
        <translation>Sicheres aufräumen</translation>
    </message>
    <message>
        <source>App Store</source>
        <translation>Software-Store</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Apps durchsuchen</translation>
    </message>
    <message>
        <source>Folders and settings named for apps that are no longer installed and haven&apos;t changed in two weeks. Nothing is selected until you choose.</source>
        <translation>Ordner und Einstellungen, die nach nicht mehr installierten Apps benannt sind und sich seit zwei Wochen nicht geändert haben. Nichts ist ausgewählt, bis Sie selbst wählen.</translation>
    </message>
    <message>
        <source>No leftovers found</source>
        <translation>Keine Reste gefunden</translation>
    </message>
    <message>
        <source>Nothing in your Library belongs to an app that&apos;s no longer installed.</source>
        <translation>Nichts in Ihren Einstellungen und Caches gehört zu einer App, die nicht mehr installiert ist.</translation>
    </message>
    <message>
        <source>Hide items</source>
        <translation>Elemente ausblenden</translation>
    </message>
    <message>
        <source>Show items</source>
        <translation>Elemente einblenden</translation>
    </message>
    <message>
        <source>May hold your documents</source>
        <translation>Kann Ihre Dokumente enthalten</translation>
    </message>
    <message>
        <source>Matched by name</source>
        <translation>Nach Name zugeordnet</translation>
    </message>
    <message>
        <source>Include %1</source>
        <translation>%1 einbeziehen</translation>
    </message>
    <message>
        <source>Finding what it left behind…</source>
        <translation>Hinterlassene Reste werden gesucht …</translation>
    </message>
    <message>
        <source>It left nothing in your Library.</source>
        <translation>Die App hat keine Einstellungen oder Caches hinterlassen.</translation>
    </message>
    <message>
        <source>Everything moves to the Trash, and Undo puts it all back. Items marked as possibly holding your documents, or matched only by name, stay unless you tick them.</source>
        <translation>Alles kommt in den Papierkorb, und „Rückgängig“ stellt alles wieder her. Elemente, die Ihre Dokumente enthalten könnten oder nur nach Name zugeordnet sind, bleiben erhalten, sofern Sie sie nicht anhaken.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Arrow keys orbit, + and - zoom, Home goes back to the start</source>
        <translation>Pfeiltasten drehen, + und - zoomen, Pos1 kehrt zum Anfang zurück</translation>
    </message>
    <message>
        <source>Drag to orbit · scroll to zoom · double-click to open</source>
        <translation>Ziehen zum Drehen · Scrollen zum Zoomen · Doppelklick zum Öffnen</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>Zuletzt geöffnet %1</translation>
    </message>
    <message>
        <source>Never opened</source>
        <translation>Nie geöffnet</translation>
    </message>
    <message>
        <source>Leftovers of Removed Apps</source>
        <translation>Reste entfernter Apps</translation>
    </message>
    <message numerus="yes">
        <source>Leftovers of Removed Apps (%lld)</source>
        <translation>
            <numerusform>Reste entfernter Apps (%lld)</numerusform>
            <numerusform>Reste entfernter Apps (%lld)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is deleted: you can put it all back with Undo, or from the Trash, until you empty it.</source>
        <translation>Nichts wird gelöscht: Sie können alles mit „Rückgängig“ oder aus dem Papierkorb wiederherstellen, bis Sie ihn leeren.</translation>
    </message>
    <message numerus="yes">
        <source>%lld of them may hold your documents.</source>
        <translation>
            <numerusform>%lld davon kann Ihre Dokumente enthalten.</numerusform>
            <numerusform>%lld davon können Ihre Dokumente enthalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · last changed %2</source>
        <translation>%1 · zuletzt geändert %2</translation>
    </message>
    <message>
        <source>in apps</source>
        <translation>in Apps</translation>
    </message>
    <message>
        <source>Last Opened</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>%1 in den Papierkorb verschieben</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of the disk</source>
        <translation>
            <numerusform>%lld % der Festplatte</numerusform>
            <numerusform>%lld % der Festplatte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <translation>%1 % von %2</translation>
    </message>
    <message>
        <source>· scanned %1</source>
        <translation>· gescannt %1</translation>
    </message>
    <message>
        <source>free of %1</source>
        <translation>von %1 frei</translation>
    </message>
    <message>
        <source>%1 since last scan</source>
        <translation>%1 seit dem letzten Scan</translation>
    </message>
    <message>
        <source>Opens Cleanup with every safe item (%1) selected</source>
        <translation>Öffnet „Aufräumen“ mit allen sicheren Elementen (%1) ausgewählt</translation>
    </message>
    <message numerus="yes">
        <source>Move %1 and %lld items to the Trash?</source>
        <translation>
            <numerusform>%1 und %lld Element in den Papierkorb verschieben?</numerusform>
            <numerusform>%1 und %lld Elemente in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>You can put it all back with Undo. If macOS asks for your password, it&apos;s because the App Store installed this app.</source>
        <translation>Sie können alles mit „Rückgängig“ wiederherstellen. Falls das System nach Ihrem Passwort fragt, liegt das daran, dass ein Software-Store diese App installiert hat.</translation>
    </message>
    <message>
        <source>You can put it all back with Undo, or from the Trash, until you empty it.</source>
        <translation>Sie können alles mit „Rückgängig“ oder aus dem Papierkorb wiederherstellen, bis Sie ihn leeren.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>%1 is open. Quit it first, so it doesn&apos;t write its files again.</source>
        <translation>%1 ist geöffnet. Beenden Sie die App zuerst, damit sie ihre Dateien nicht erneut schreibt.</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>Identical files among your own: the big ones from the scan, or everything above a size you pick in a folder. Found quickly from samples, then checked byte for byte right before anything moves. APFS clones are recognised — removing those frees nothing.</source>
        <translation>Identische Dateien unter Ihren eigenen: die großen aus dem Scan oder alles ab einer gewählten Größe in einem Ordner. Schnell anhand von Stichproben gefunden, dann unmittelbar vor dem Verschieben Byte für Byte geprüft. Copy-on-Write-Klone werden erkannt – ihr Entfernen gibt nichts frei.</translation>
    </message>
    <message>
        <source>One copy of each file is kept. Each extra is compared byte for byte with it first; anything that differs stays. Undo is in Cleanup › Recently moved to Trash.</source>
        <translation>Von jeder Datei bleibt eine Kopie erhalten. Jede weitere wird zuerst Byte für Byte mit ihr verglichen; alles, was abweicht, bleibt. Rückgängig machen können Sie unter Aufräumen › Kürzlich in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>Code projects and the dependencies and build output they carry. Cleaning keeps your source code — only rebuildable folders go.</source>
        <translation>Codeprojekte mit ihren Abhängigkeiten und Build-Ergebnissen. Beim Aufräumen bleibt Ihr Quellcode erhalten – nur wiederherstellbare Ordner werden entfernt.</translation>
    </message>
    <message>
        <source>Stale after</source>
        <translation>Verwaist nach</translation>
    </message>
    <message>
        <source>Stale only</source>
        <translation>Nur verwaiste</translation>
    </message>
    <message>
        <source>Reading projects and git status…</source>
        <translation>Projekte und git-Status werden gelesen …</translation>
    </message>
    <message>
        <source>Only these dependency and build folders move to the Trash. Source code and git history stay. Undo is in Cleanup.</source>
        <translation>Nur diese Abhängigkeits- und Build-Ordner kommen in den Papierkorb. Quellcode und git-Verlauf bleiben erhalten. Rückgängig machen können Sie unter Aufräumen.</translation>
    </message>
    <message>
        <source>Keep this copy</source>
        <translation>Diese Kopie behalten</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Clone — frees ~0</source>
        <translation>Klon – gibt ~0 frei</translation>
    </message>
    <message>
        <source>No duplicates</source>
        <translation>Keine Duplikate</translation>
    </message>
    <message>
        <source>Find identical files</source>
        <translation>Identische Dateien finden</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Duplikate finden</translation>
    </message>
    <message>
        <source>Remove All Extra Copies</source>
        <translation>Alle überzähligen Kopien entfernen</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Mindestens</translation>
    </message>
    <message>
        <source>Only files at least this big are compared. Smaller means more files and a longer search.</source>
        <translation>Nur Dateien ab dieser Größe werden verglichen. Kleiner bedeutet mehr Dateien und eine längere Suche.</translation>
    </message>
    <message>
        <source>Big Files from the Scan (100 MB+)</source>
        <translation>Große Dateien aus dem Scan (ab 100 MB)</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Ordner wählen …</translation>
    </message>
    <message>
        <source>Byte-checked before removal</source>
        <translation>Vor dem Entfernen Byte für Byte geprüft</translation>
    </message>
    <message>
        <source>Matched by size and 50 samples; compared in full right before a copy moves</source>
        <translation>Anhand von Größe und 50 Stichproben erkannt; unmittelbar vor dem Verschieben einer Kopie vollständig verglichen</translation>
    </message>
    <message>
        <source>Remove extras</source>
        <translation>Überzählige entfernen</translation>
    </message>
    <message>
        <source>This folder holds more files than one search lists, so only part of it was compared. Pick a subfolder to cover the rest.</source>
        <translation>Dieser Ordner enthält mehr Dateien, als eine Suche auflistet, daher wurde nur ein Teil verglichen. Wählen Sie einen Unterordner, um den Rest abzudecken.</translation>
    </message>
    <message>
        <source>How your disk changed</source>
        <translation>Wie sich Ihre Festplatte verändert hat</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Scans and cleanups, newest first</source>
        <translation>Scans und Aufräumvorgänge, neueste zuerst</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>Noch keine Einträge.</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Aufräumen</translation>
    </message>
    <message numerus="yes">
        <source>Lists every file of %lld MB or more in %1 — hidden files, apps and libraries are left out — and compares those with the same size. Files it has seen before aren&apos;t read again.</source>
        <translation>
            <numerusform>Listet jede Datei ab %lld MB in %1 auf – versteckte Dateien, Apps und Bibliotheken ausgenommen – und vergleicht die gleich großen miteinander. Bereits bekannte Dateien werden nicht erneut gelesen.</numerusform>
            <numerusform>Listet jede Datei ab %lld MB in %1 auf – versteckte Dateien, Apps und Bibliotheken ausgenommen – und vergleicht die gleich großen miteinander. Bereits bekannte Dateien werden nicht erneut gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No file of %lld MB or more in %1 is stored twice.</source>
        <translation>
            <numerusform>Keine Datei ab %lld MB in %1 ist doppelt gespeichert.</numerusform>
            <numerusform>Keine Datei ab %lld MB in %1 ist doppelt gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld sets of identical files</source>
        <translation>
            <numerusform>%lld Gruppe identischer Dateien</numerusform>
            <numerusform>%lld Gruppen identischer Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %1 · %lld MB+</source>
        <translation>
            <numerusform>in %1 · ab %lld MB</numerusform>
            <numerusform>in %1 · ab %lld MB</numerusform>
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
            <numerusform>%lld überzählige Kopie in den Papierkorb verschieben?</numerusform>
            <numerusform>%lld überzählige Kopien in den Papierkorb verschieben?</numerusform>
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
        <translation>Dateien werden aufgelistet · %1</translation>
    </message>
    <message>
        <source>Comparing sizes and samples…</source>
        <translation>Größen und Stichproben werden verglichen …</translation>
    </message>
    <message>
        <source>Checking contents · %1 of %2</source>
        <translation>Inhalte werden geprüft · %1 von %2</translation>
    </message>
    <message>
        <source>Big files from the scan</source>
        <translation>Große Dateien aus dem Scan</translation>
    </message>
    <message>
        <source>Your largest files (100 MB+) from the last scan</source>
        <translation>Ihre größten Dateien (ab 100 MB) aus dem letzten Scan</translation>
    </message>
    <message>
        <source>Looking in %1</source>
        <translation>Suche in %1</translation>
    </message>
    <message>
        <source>Compares your largest files from the last scan (app data, caches and system files are left out). It reads only a few MB per file, so it&apos;s quick and light.</source>
        <translation>Vergleicht Ihre größten Dateien aus dem letzten Scan (App-Daten, Caches und Systemdateien ausgenommen). Pro Datei werden nur wenige MB gelesen – das geht schnell und schont das System.</translation>
    </message>
    <message>
        <source>None of your big files are stored twice.</source>
        <translation>Keine Ihrer großen Dateien ist doppelt gespeichert.</translation>
    </message>
    <message>
        <source>among big files (100 MB+)</source>
        <translation>unter großen Dateien (ab 100 MB)</translation>
    </message>
    <message>
        <source>%1 to free</source>
        <translation>%1 freigebbar</translation>
    </message>
    <message>
        <source>could be freed</source>
        <translation>freigebbar</translation>
    </message>
    <message>
        <source>Search Here</source>
        <translation>Hier suchen</translation>
    </message>
    <message>
        <source>Choose a folder to look for identical files in.</source>
        <translation>Wählen Sie einen Ordner, in dem nach identischen Dateien gesucht werden soll.</translation>
    </message>
    <message numerus="yes">
        <source>Show all %lld events</source>
        <translation>
            <numerusform>%lld Ereignis anzeigen</numerusform>
            <numerusform>Alle %lld Ereignisse anzeigen</numerusform>
        </translation>
    </message>
    <message>
        <source>Past Week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>Past Month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>Past 3 Months</source>
        <translation>Letzte 3 Monate</translation>
    </message>
    <message>
        <source>Past 6 Months</source>
        <translation>Letzte 6 Monate</translation>
    </message>
    <message>
        <source>Past Year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Gesamter Zeitraum</translation>
    </message>
    <message>
        <source>Disk grew</source>
        <translation>Festplatte gewachsen</translation>
    </message>
    <message>
        <source>Needs two scans</source>
        <translation>Erfordert zwei Scans</translation>
    </message>
    <message>
        <source>You freed</source>
        <translation>Von Ihnen freigegeben</translation>
    </message>
    <message numerus="yes">
        <source>in %lld cleanups</source>
        <translation>
            <numerusform>in %lld Aufräumvorgang</numerusform>
            <numerusform>in %lld Aufräumvorgängen</numerusform>
        </translation>
    </message>
    <message>
        <source>Growth rate</source>
        <translation>Wachstumsrate</translation>
    </message>
    <message>
        <source>Needs 2+ days of scans</source>
        <translation>Erfordert Scans von mindestens 2 Tagen</translation>
    </message>
    <message>
        <source>per week, on average</source>
        <translation>pro Woche im Durchschnitt</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Festplatte voll</translation>
    </message>
    <message>
        <source>Forecast needs a few days of scans</source>
        <translation>Für eine Prognose sind Scans von einigen Tagen nötig</translation>
    </message>
    <message>
        <source>around %1 at this pace</source>
        <translation>etwa %1 bei diesem Tempo</translation>
    </message>
    <message>
        <source>Not growing</source>
        <translation>Kein Wachstum</translation>
    </message>
    <message>
        <source>Not filling up at this pace</source>
        <translation>Bei diesem Tempo wird sie nicht voll</translation>
    </message>
    <message>
        <source>Every scan and cleanup, %1. Hover the chart for details.</source>
        <translation>Jeder Scan und jeder Aufräumvorgang (%1). Zeigen Sie auf das Diagramm, um Details zu sehen.</translation>
    </message>
    <message>
        <source>Each scan adds a point here. Scan again later — or turn on weekly scans — to see trends.</source>
        <translation>Jeder Scan fügt hier einen Punkt hinzu. Scannen Sie später erneut – oder schalten Sie wöchentliche Scans ein –, um Trends zu sehen.</translation>
    </message>
    <message numerus="yes">
        <source>%lld scans recorded</source>
        <translation>
            <numerusform>%lld Scan erfasst</numerusform>
            <numerusform>%lld Scans erfasst</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>Geplanter Scan</translation>
    </message>
    <message>
        <source>Biggest change: %1 (%2%3)</source>
        <translation>Größte Veränderung: %1 (%2%3)</translation>
    </message>
    <message>
        <source>%1 used · %2 free</source>
        <translation>%1 belegt · %2 frei</translation>
    </message>
    <message numerus="yes">
        <source>Zadiridur moved %lld items to the Trash</source>
        <translation>
            <numerusform>Zadiridur hat %lld Element in den Papierkorb verschoben</numerusform>
            <numerusform>Zadiridur hat %lld Elemente in den Papierkorb verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %lld items to the Trash</source>
        <translation>
            <numerusform>%lld Element in den Papierkorb verschoben</numerusform>
            <numerusform>%lld Elemente in den Papierkorb verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %lld projects</source>
        <translation>
            <numerusform>in %lld Projekt</numerusform>
            <numerusform>in %lld Projekten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clean %lld stale projects · %1</source>
        <translation>
            <numerusform>%lld verwaistes Projekt aufräumen · %1</numerusform>
            <numerusform>%lld verwaiste Projekte aufräumen · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Clean %1 (%2)?</source>
        <translation>%1 (%2) aufräumen?</translation>
    </message>
    <message numerus="yes">
        <source>Clean %lld projects (%1)?</source>
        <translation>
            <numerusform>%lld Projekt (%1) aufräumen?</numerusform>
            <numerusform>%lld Projekte (%1) aufräumen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld items marked Review (agent worktrees, virtual environments) stay where they are. Decide on them in Cleanup.</source>
        <translation>
            <numerusform>%lld als „Prüfen“ markiertes Element (Agent-Worktrees, virtuelle Umgebungen) bleibt, wo es ist. Entscheiden Sie darüber unter Aufräumen.</numerusform>
            <numerusform>%lld als „Prüfen“ markierte Elemente (Agent-Worktrees, virtuelle Umgebungen) bleiben, wo sie sind. Entscheiden Sie darüber unter Aufräumen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No stale projects</source>
        <translation>Keine verwaisten Projekte</translation>
    </message>
    <message>
        <source>No project clutter</source>
        <translation>Kein Projektballast</translation>
    </message>
    <message>
        <source>Every project was touched within this period.</source>
        <translation>Jedes Projekt wurde in diesem Zeitraum bearbeitet.</translation>
    </message>
    <message>
        <source>No dependency or build folders found.</source>
        <translation>Keine Abhängigkeits- oder Build-Ordner gefunden.</translation>
    </message>
    <message>
        <source>⎇ %1</source>
        <translation>⎇ %1</translation>
    </message>
    <message>
        <source>Uncommitted changes</source>
        <translation>Nicht committete Änderungen</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Verwaist</translation>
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
        <translation>%1 aktiv</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 Monate</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>Drop a picture here to use it as your photo</source>
        <translation>Ziehen Sie ein Bild hierher, um es als Ihr Foto zu verwenden</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Foto entfernen</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>Persönliche Angaben</translation>
    </message>
    <message>
        <source>Shown only in Corvalen, on this Mac — never uploaded.</source>
        <translation>Nur in Corvalen auf diesem Computer angezeigt – wird nie hochgeladen.</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Appearance &amp; Language</source>
        <translation>Erscheinungsbild &amp; Sprache</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Automatic scans, Zadiridur, notifications, menu bar, updates and privacy.</source>
        <translation>Automatische Scans, Zadiridur, Benachrichtigungen, Infobereich, Updates und Datenschutz.</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Einstellungen öffnen …</translation>
    </message>
    <message>
        <source>e.g. iOS developer, ML engineer</source>
        <translation>z. B. Backend-Entwickler, ML-Ingenieurin</translation>
    </message>
    <message>
        <source>Change Photo…</source>
        <translation>Foto ändern …</translation>
    </message>
    <message>
        <source>Choose Photo…</source>
        <translation>Foto wählen …</translation>
    </message>
    <message>
        <source>Corvalen %1</source>
        <translation>Corvalen %1</translation>
    </message>
    <message>
        <source>Version %1 is available — free, like every update.</source>
        <translation>Version %1 ist verfügbar – kostenlos wie jedes Update.</translation>
    </message>
    <message>
        <source>Updates are free for life and install in a click.</source>
        <translation>Updates sind lebenslang kostenlos. Eine neue Version öffnet sich als Release-Seite.</translation>
    </message>
    <message>
        <source>What your containers, images and build cache take, and the VM disk that holds them all on the Mac.</source>
        <translation>Was Ihre Container, Images und der Build-Cache belegen – und die Festplatten virtueller Maschinen, die sie enthalten, wo Docker in einer läuft.</translation>
    </message>
    <message>
        <source>Ask Docker again</source>
        <translation>Docker erneut abfragen</translation>
    </message>
    <message>
        <source>Asking Docker…</source>
        <translation>Docker wird abgefragt …</translation>
    </message>
    <message>
        <source>Inside Docker</source>
        <translation>In Docker</translation>
    </message>
    <message>
        <source>From docker system df</source>
        <translation>Aus docker system df</translation>
    </message>
    <message>
        <source>VM disk on your Mac</source>
        <translation>Festplatten virtueller Maschinen</translation>
    </message>
    <message>
        <source>Pruning inside Docker frees space in this file — it shrinks only after a trim</source>
        <translation>Bereinigen in Docker schafft Platz in dieser Datei – sie schrumpft erst nach einem Trim</translation>
    </message>
    <message>
        <source>Clean up with Docker&apos;s own commands</source>
        <translation>Mit Dockers eigenen Befehlen aufräumen</translation>
    </message>
    <message>
        <source>Mildest first. Paste into Terminal.</source>
        <translation>Die schonendsten zuerst. Zum Einfügen in ein Terminal.</translation>
    </message>
    <message>
        <source>System Data, explained</source>
        <translation>Systemdaten erklärt</translation>
    </message>
    <message>
        <source>macOS&apos;s Storage settings lump all of this into one grey “System Data” bar. Here&apos;s what&apos;s really in it — and what you can do about each part.</source>
        <translation>Was das System außerhalb Ihres Benutzerordners ablegt – „System &amp; Gemeinsames“ in der Übersicht – Teil für Teil, und was Sie bei jedem Teil tun können.</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Looking at swap, snapshots and system folders…</source>
        <translation>Swap, Snapshots und Systemordner werden untersucht …</translation>
    </message>
    <message>
        <source>After pruning, give the freed space back to macOS:</source>
        <translation>Geben Sie den freigewordenen Platz nach dem Bereinigen an das System zurück:</translation>
    </message>
    <message>
        <source>Docker Desktop gives freed space back automatically after a prune.</source>
        <translation>Docker Desktop gibt freigewordenen Platz nach einem Prune automatisch zurück.</translation>
    </message>
    <message>
        <source>Docker isn&apos;t installed (no docker command found).</source>
        <translation>Docker ist nicht installiert (kein docker-Befehl gefunden).</translation>
    </message>
    <message>
        <source>Docker isn&apos;t running — start Docker Desktop or `colima start` to see image and volume sizes.</source>
        <translation>Docker läuft nicht – starten Sie es mit `sudo systemctl start docker` (oder öffnen Sie Docker Desktop, falls installiert), um die Größen von Images und Volumes zu sehen.</translation>
    </message>
    <message>
        <source>Docker is running.</source>
        <translation>Docker läuft.</translation>
    </message>
    <message>
        <source>reclaimable</source>
        <translation>freigebbar</translation>
    </message>
    <message>
        <source>VM disks on your Mac</source>
        <translation>in Festplatten virtueller Maschinen</translation>
    </message>
    <message>
        <source>%1 total · %2 in use</source>
        <translation>%1 insgesamt · %2 belegt</translation>
    </message>
    <message>
        <source>%1 free-able</source>
        <translation>%1 freigebbar</translation>
    </message>
    <message>
        <source>%1 on disk</source>
        <translation>%1 auf der Festplatte</translation>
    </message>
    <message>
        <source>(up to %1)</source>
        <translation>(bis zu %1)</translation>
    </message>
    <message>
        <source>Review in Cleanup</source>
        <translation>Unter Aufräumen prüfen</translation>
    </message>
    <message>
        <source>Same file, two names</source>
        <translation>Dieselbe Datei, zwei Namen</translation>
    </message>
    <message>
        <source>A hard link: this name and another one elsewhere are one file, so moving this name to the Trash frees nothing.</source>
        <translation>Ein Hardlink: Dieser Name und ein anderer an anderer Stelle sind eine Datei. Diesen Namen in den Papierkorb zu legen, gibt nichts frei.</translation>
    </message>
    <message numerus="yes">
        <source>%lld records could not be read</source>
        <translation>
            <numerusform>%lld Eintrag war nicht lesbar</numerusform>
            <numerusform>%lld Einträge waren nicht lesbar</numerusform>
        </translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Using Corvalen</source>
        <translation>Corvalen verwenden</translation>
    </message>
    <message>
        <source>Safety &amp; privacy</source>
        <translation>Sicherheit &amp; Datenschutz</translation>
    </message>
    <message>
        <source>For developers</source>
        <translation>Für Entwickler</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message numerus="yes">
        <source>Clean All Safe · %lld items · %1</source>
        <translation>
            <numerusform>Alles Sichere aufräumen · %lld Element · %1</numerusform>
            <numerusform>Alles Sichere aufräumen · %lld Elemente · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Outside your home folder — Corvalen moves only files inside it</source>
        <translation>Außerhalb Ihres Benutzerordners – Corvalen verschiebt nur Dateien darin</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the folder. Open %1 in your file manager.</source>
        <translation>Der Ordner konnte nicht geöffnet werden. Öffnen Sie %1 in Ihrer Dateiverwaltung.</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>Scheduled scans won&apos;t run: %1 is missing from %2.</source>
        <translation>Geplante Scans laufen nicht: %1 fehlt in %2.</translation>
    </message>
    <message>
        <source>Scheduled scans won&apos;t run: systemd reports %1 as %2.</source>
        <translation>Geplante Scans laufen nicht: systemd meldet %1 als %2.</translation>
    </message>
    <message>
        <source>Earlier categories</source>
        <translation>Vorherige Kategorien</translation>
    </message>
    <message>
        <source>More categories</source>
        <translation>Weitere Kategorien</translation>
    </message>
    <message numerus="yes">
        <source>…and %lld more</source>
        <translation>
            <numerusform>…und %lld weiteres</numerusform>
            <numerusform>…und %lld weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the JSON summary</source>
        <translation>die JSON-Zusammenfassung</translation>
    </message>
    <message>
        <source>the agent guide</source>
        <translation>die Agenten-Anleitung</translation>
    </message>
    <message>
        <source>Previous topic: %1</source>
        <translation>Vorheriges Thema: %1</translation>
    </message>
    <message>
        <source>Next topic: %1</source>
        <translation>Nächstes Thema: %1</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>Copy the command for %1</source>
        <translation>Befehl für %1 kopieren</translation>
    </message>
    <message numerus="yes">
        <source>Put back %lld items from the Trash.</source>
        <translation>
            <numerusform>%lld Element aus dem Papierkorb wiederhergestellt.</numerusform>
            <numerusform>%lld Elemente aus dem Papierkorb wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back %1 from the Trash.</source>
        <translation>%1 aus dem Papierkorb wiederhergestellt.</translation>
    </message>
    <message>
        <source>Not part of the used space</source>
        <translation>Nicht Teil des belegten Speichers</translation>
    </message>
    <message>
        <source>in Docker&apos;s data folders</source>
        <translation>in den Datenordnern von Docker</translation>
    </message>
    <message>
        <source>Choose a Profile Photo</source>
        <translation>Profilfoto auswählen</translation>
    </message>
    <message>
        <source>Scheduled scans need a systemd user session, and none is running.</source>
        <translation>Geplante Scans brauchen eine systemd-Benutzersitzung, und es läuft keine.</translation>
    </message>
    <message numerus="yes">
        <source>Its other names: %1 and %lld more</source>
        <translation>
            <numerusform>Weitere Namen der Datei: %1 und %lld weiterer</numerusform>
            <numerusform>Weitere Namen der Datei: %1 und %lld weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Its other name is outside your home folder.</source>
        <translation>Der andere Name der Datei liegt außerhalb Ihres Benutzerordners.</translation>
    </message>
    <message>
        <source>Its other name: %1</source>
        <translation>Anderer Name der Datei: %1</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>%1 to clean up</source>
        <translation>%1 zum Aufräumen</translation>
    </message>
    <message>
        <source>%1 scanned</source>
        <translation>%1 gescannt</translation>
    </message>
    <message numerus="yes">
        <source>%lld large files</source>
        <translation>
            <numerusform>%lld große Datei</numerusform>
            <numerusform>%lld große Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in AI models</source>
        <translation>%1 in KI-Modellen</translation>
    </message>
    <message>
        <source>%1 in extra copies</source>
        <translation>%1 in überzähligen Kopien</translation>
    </message>
    <message numerus="yes">
        <source>%lld apps</source>
        <translation>
            <numerusform>%lld App</numerusform>
            <numerusform>%lld Apps</numerusform>
        </translation>
    </message>
    <message>
        <source>You can free up to %1</source>
        <translation>Freigeben lässt sich bis zu %1</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <translation>%1 von %2 frei</translation>
    </message>
    <message>
        <source>Safe: %1</source>
        <translation>Sicher: %1</translation>
    </message>
    <message>
        <source>Review: %1</source>
        <translation>Prüfen: %1</translation>
    </message>
    <message>
        <source>%1 to move to the Trash</source>
        <translation>%1 kommen in den Papierkorb</translation>
    </message>
    <message>
        <source>As scanned: %1 has moved to the Trash since.</source>
        <translation>Stand des Scans: %1 wurden seitdem in den Papierkorb gelegt.</translation>
    </message>
    <message>
        <source>%1 free · as scanned</source>
        <translation>%1 frei · Stand des Scans</translation>
    </message>
    <message>
        <source>Neither used nor free for you</source>
        <translation>Weder belegt noch für Sie frei</translation>
    </message>
    <message>
        <source>Measures every folder — sizes and dates only.</source>
        <translation>Misst jeden Ordner – nur Größen und Daten.</translation>
    </message>
    <message>
        <source>Each suggestion is marked Safe or Review.</source>
        <translation>Jeder Vorschlag ist als Sicher oder Prüfen markiert.</translation>
    </message>
    <message>
        <source>Moves to the Trash, with one-click Undo.</source>
        <translation>Verschiebt in den Papierkorb, mit Rückgängig per Klick.</translation>
    </message>
    <message>
        <source>Scan started.</source>
        <translation>Scan gestartet.</translation>
    </message>
    <message>
        <source>Scan stopped.</source>
        <translation>Scan angehalten.</translation>
    </message>
    <message>
        <source>The scan failed.</source>
        <translation>Der Scan ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Scan complete. %1.</source>
        <translation>Scan abgeschlossen. %1.</translation>
    </message>
    <message>
        <source>Scan complete. %1. You can safely free %2.</source>
        <translation>Scan abgeschlossen. %1. Sie können %2 sicher freigeben.</translation>
    </message>
    <message numerus="yes">
        <source>%lld of these have other hard links elsewhere: their space comes back only when those go too.</source>
        <translation>
            <numerusform>%lld davon hat weitere harte Links an anderer Stelle: sein Platz wird erst frei, wenn auch diese entfernt sind.</numerusform>
            <numerusform>%lld davon haben weitere harte Links an anderer Stelle: ihr Platz wird erst frei, wenn auch diese entfernt sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld sets of identical files; %1 could be freed</source>
        <translation>
            <numerusform>%lld Gruppe identischer Dateien; %1 könnten frei werden</numerusform>
            <numerusform>%lld Gruppen identischer Dateien; %1 könnten frei werden</numerusform>
        </translation>
    </message>
    <message>
        <source>Not searched yet</source>
        <translation>Noch nicht durchsucht</translation>
    </message>
    <message>
        <source>keeps %1</source>
        <translation>behält %1</translation>
    </message>
    <message>
        <source>What moves: %1</source>
        <translation>Was verschoben wird: %1</translation>
    </message>
    <message>
        <source>Go to Notification</source>
        <translation>Zur Meldung springen</translation>
    </message>
    <message>
        <source>Shared with %1</source>
        <translation>Geteilt mit %1</translation>
    </message>
    <message numerus="yes">
        <source>Shared with %lld others</source>
        <translation>
            <numerusform>Geteilt mit %lld anderen</numerusform>
            <numerusform>Geteilt mit %lld anderen</numerusform>
        </translation>
    </message>
    <message>
        <source>Corvalen will open in your system&apos;s language.</source>
        <translation>Corvalen öffnet sich in der Sprache Ihres Systems.</translation>
    </message>
    <message>
        <source>Corvalen will open in %1.</source>
        <translation>Corvalen öffnet sich auf %1.</translation>
    </message>
    <message>
        <source>%1 kept: hidden from suggestions</source>
        <translation>%1 behalten: in den Vorschlägen ausgeblendet</translation>
    </message>
    <message>
        <source>%1 no longer kept: shown in suggestions again</source>
        <translation>%1 nicht mehr behalten: wieder in den Vorschlägen</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gesamter Zeitraum</translation>
    </message>
    <message>
        <source>%1, sorted descending</source>
        <extracomment>A column header as a screen reader reads it: the column sorts the table, largest, newest or last first</extracomment>
        <translation>%1, absteigend sortiert</translation>
    </message>
    <message>
        <source>%1, sorted ascending</source>
        <extracomment>The column sorts the table, smallest, oldest or first first</extracomment>
        <translation>%1, aufsteigend sortiert</translation>
    </message>
    <message>
        <source>Some of these are your own files; the others are kept by apps and tools.</source>
        <translation>Einige davon sind Ihre eigenen Dateien, die übrigen gehören Apps und Werkzeugen.</translation>
    </message>
    <message>
        <source>These are kept by apps and tools, not files you made.</source>
        <translation>Diese gehören Apps und Werkzeugen, nicht von Ihnen erstellte Dateien.</translation>
    </message>
    <message>
        <source>These are your own files.</source>
        <translation>Das sind Ihre eigenen Dateien.</translation>
    </message>
    <message>
        <source>These belong to AI models: the app that uses them has to download them again.</source>
        <translation>Diese gehören zu KI-Modellen: Die App, die sie nutzt, muss sie erneut herunterladen.</translation>
    </message>
    <message>
        <source>These are caches and downloads: the tools that made them make them again when they need them.</source>
        <translation>Das sind Caches und Downloads: Die Werkzeuge, die sie angelegt haben, legen sie bei Bedarf neu an.</translation>
    </message>
    <message>
        <source>These hold the data of containers or virtual machines: what uses them stops working.</source>
        <translation>Diese enthalten Daten von Containern oder virtuellen Maschinen: Was sie nutzt, funktioniert nicht mehr.</translation>
    </message>
    <message>
        <source>You can undo this in Cleanup › Recently moved to Trash.</source>
        <translation>Sie können das unter Aufräumen › Kürzlich in den Papierkorb verschoben rückgängig machen.</translation>
    </message>
    <message>
        <source>Scan data deleted</source>
        <translation>Scandaten gelöscht</translation>
    </message>
    <message>
        <source>Include %1, %2, %3</source>
        <extracomment>A leftover&apos;s tick: its kind, its shortened path, its size</extracomment>
        <translation>%1 einbeziehen, %2, %3</translation>
    </message>
    <message>
        <source>Restored %1. %2 stay in the Trash: they&apos;re no longer the items Corvalen moved, so they aren&apos;t Corvalen&apos;s to put back.</source>
        <translation>%1 wiederhergestellt. %2 bleiben im Papierkorb: Es sind nicht mehr die Objekte, die Corvalen verschoben hat, daher darf Corvalen sie nicht zurücklegen.</translation>
    </message>
    <message>
        <source>It stays in the Trash: it&apos;s no longer the item Corvalen moved, so it isn&apos;t Corvalen&apos;s to put back.</source>
        <translation>Es bleibt im Papierkorb: Es ist nicht mehr das Objekt, das Corvalen verschoben hat, daher darf Corvalen es nicht zurücklegen.</translation>
    </message>
    <message>
        <source>They stay in the Trash: they&apos;re no longer the items Corvalen moved, so they aren&apos;t Corvalen&apos;s to put back.</source>
        <translation>Sie bleiben im Papierkorb: Es sind nicht mehr die Objekte, die Corvalen verschoben hat, daher darf Corvalen sie nicht zurücklegen.</translation>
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
        <translation>Simulatoren</translation>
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
        <translation>KI-Modelle</translation>
    </message>
    <message>
        <source>Docker, VMs &amp; emulators</source>
        <translation>Docker, VMs &amp; Emulatoren</translation>
    </message>
    <message>
        <source>AI agent leftovers</source>
        <translation>Reste von KI-Agenten</translation>
    </message>
    <message>
        <source>Package manager caches</source>
        <translation>Paketmanager-Caches</translation>
    </message>
    <message>
        <source>Build output</source>
        <translation>Build-Ausgaben</translation>
    </message>
    <message>
        <source>App caches</source>
        <translation>App-Caches</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>App-Daten</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Container (app data)</source>
        <translation>Flatpak- oder Snap-Daten</translation>
    </message>
    <message>
        <source>Shared container</source>
        <translation>Gemeinsamer Container</translation>
    </message>
    <message>
        <source>Saved window state</source>
        <translation>App-Zustand</translation>
    </message>
    <message>
        <source>Web data</source>
        <translation>Webdaten</translation>
    </message>
    <message>
        <source>Login item (launch agent)</source>
        <translation>Autostart-Eintrag</translation>
    </message>
    <message>
        <source>Invalid path</source>
        <translation>Ungültiger Pfad</translation>
    </message>
    <message>
        <source>No longer exists</source>
        <translation>Existiert nicht mehr</translation>
    </message>
    <message>
        <source>Path too long to move to the Trash</source>
        <translation>Pfad zu lang, um ihn in den Papierkorb zu verschieben</translation>
    </message>
    <message>
        <source>Path changed since the scan — rescan first</source>
        <translation>Pfad hat sich seit dem Scan geändert – erst erneut scannen</translation>
    </message>
    <message>
        <source>Not an app</source>
        <translation>Keine App</translation>
    </message>
    <message>
        <source>Not one of the app&apos;s own items</source>
        <translation>Gehört nicht zur App selbst</translation>
    </message>
    <message>
        <source>Protected folder</source>
        <translation>Geschützter Ordner</translation>
    </message>
    <message>
        <source>Already in the Trash</source>
        <translation>Bereits im Papierkorb</translation>
    </message>
    <message>
        <source>Personal data — Corvalen never touches it</source>
        <translation>Persönliche Daten – Corvalen rührt sie nie an</translation>
    </message>
    <message>
        <source>Contains personal data — Corvalen never touches it</source>
        <translation>Enthält persönliche Daten – Corvalen rührt sie nie an</translation>
    </message>
    <message>
        <source>On another disk — Corvalen cleans your home folder on this Mac. Use Finder for external drives</source>
        <translation>Auf einer anderen Festplatte – Corvalen räumt Ihren Benutzerordner auf diesem Computer auf. Verwenden Sie für externe Laufwerke die Dateiverwaltung</translation>
    </message>
    <message>
        <source>Outside your home folder — use the command shown, or Finder</source>
        <translation>Außerhalb Ihres Benutzerordners – verwenden Sie den angezeigten Befehl oder die Dateiverwaltung</translation>
    </message>
    <message>
        <source>Not a recognised cleanup item — rescan first</source>
        <translation>Kein erkanntes Aufräum-Element – erst erneut scannen</translation>
    </message>
    <message>
        <source>You chose to keep this</source>
        <translation>Sie haben entschieden, dies zu behalten</translation>
    </message>
    <message>
        <source>Part of a git repository&apos;s history</source>
        <translation>Teil der Historie eines Git-Repositorys</translation>
    </message>
    <message>
        <source>Looks like a key or password file — Corvalen never touches it</source>
        <translation>Sieht aus wie eine Schlüssel- oder Passwortdatei – Corvalen rührt sie nie an</translation>
    </message>
    <message>
        <source>Moved to the Trash, but macOS didn&apos;t say where — use Finder&apos;s Put Back</source>
        <translation>In den Papierkorb verschoben, aber das System hat nicht gemeldet, wohin – stellen Sie es in der Dateiverwaltung aus dem Papierkorb wieder her</translation>
    </message>
    <message>
        <source>Changed while moving — left in place. Rescan and try again.</source>
        <translation>Während des Verschiebens geändert – an Ort und Stelle belassen. Erneut scannen und noch einmal versuchen.</translation>
    </message>
    <message>
        <source>Changed while moving and couldn&apos;t be put back — it&apos;s in the Trash. Use Finder&apos;s Put Back if needed.</source>
        <translation>Während des Verschiebens geändert und nicht zurückzulegen – es liegt im Papierkorb. Stellen Sie es bei Bedarf in der Dateiverwaltung aus dem Papierkorb wieder her.</translation>
    </message>
    <message>
        <source>No longer in the Trash</source>
        <translation>Nicht mehr im Papierkorb</translation>
    </message>
    <message>
        <source>A different item has that name in the Trash</source>
        <translation>Im Papierkorb trägt ein anderes Element diesen Namen</translation>
    </message>
    <message>
        <source>Not in your Trash</source>
        <translation>Nicht in Ihrem Papierkorb</translation>
    </message>
    <message>
        <source>Original location isn&apos;t allowed</source>
        <translation>Ursprünglicher Ort ist nicht zulässig</translation>
    </message>
    <message>
        <source>Something already exists at the original location</source>
        <translation>Am ursprünglichen Ort existiert bereits etwas</translation>
    </message>
    <message>
        <source>Original folder moved or was replaced</source>
        <translation>Ursprünglicher Ordner wurde verschoben oder ersetzt</translation>
    </message>
    <message>
        <source>Caches and build output that rebuild themselves.</source>
        <translation>Caches und Build-Ausgaben, die sich selbst neu erstellen.</translation>
    </message>
    <message>
        <source>Only apps in Applications can be removed</source>
        <translation>Nur Apps in den üblichen App-Ordnern können entfernt werden</translation>
    </message>
    <message>
        <source>That&apos;s Corvalen — remove it in Finder if you want to</source>
        <translation>Das ist Corvalen – entfernen Sie es bei Bedarf mit der Dateiverwaltung</translation>
    </message>
    <message>
        <source>Part of macOS</source>
        <translation>Teil des Systems</translation>
    </message>
    <message>
        <source>Installed with Flatpak — remove it with flatpak uninstall</source>
        <translation>Mit Flatpak installiert – entfernen Sie es mit flatpak uninstall</translation>
    </message>
    <message>
        <source>Installed with Snap — remove it with snap remove</source>
        <translation>Mit Snap installiert – entfernen Sie es mit snap remove</translation>
    </message>
    <message>
        <source>Part of the system — remove it with your package manager</source>
        <translation>Teil des Systems – entfernen Sie es mit Ihrer Paketverwaltung</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Photos &amp; images</source>
        <translation>Fotos &amp; Bilder</translation>
    </message>
    <message>
        <source>Music &amp; audio</source>
        <translation>Musik &amp; Audio</translation>
    </message>
    <message>
        <source>Archives &amp; installers</source>
        <translation>Archive &amp; Installer</translation>
    </message>
    <message>
        <source>Disk images</source>
        <translation>Disk-Images</translation>
    </message>
    <message>
        <source>AI models &amp; data</source>
        <translation>KI-Modelle &amp; Daten</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Datenbanken</translation>
    </message>
    <message>
        <source>Code, dependencies &amp; builds</source>
        <translation>Code, Abhängigkeiten &amp; Builds</translation>
    </message>
    <message>
        <source>App bundles</source>
        <translation>App-Pakete</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Xcode &amp; simulators</source>
        <translation>Xcode &amp; Simulatoren</translation>
    </message>
    <message>
        <source>Code projects</source>
        <translation>Code-Projekte</translation>
    </message>
    <message>
        <source>Package caches</source>
        <translation>Paket-Caches</translation>
    </message>
    <message>
        <source>Docker &amp; VMs</source>
        <translation>Docker &amp; VMs</translation>
    </message>
    <message>
        <source>Desktop &amp; Documents</source>
        <translation>Schreibtisch &amp; Dokumente</translation>
    </message>
    <message>
        <source>Photos, music &amp; video</source>
        <translation>Fotos, Musik &amp; Video</translation>
    </message>
    <message>
        <source>App data</source>
        <translation>App-Daten</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Other in home folder</source>
        <translation>Sonstiges im Benutzerordner</translation>
    </message>
    <message>
        <source>System &amp; shared</source>
        <translation>System &amp; Gemeinsames</translation>
    </message>
    <message>
        <source>Only %1 free on your Mac</source>
        <translation>Nur noch %1 frei auf Ihrem Computer</translation>
    </message>
    <message>
        <source>Your disk is %1% full.</source>
        <translation>Ihre Festplatte ist zu %1 % voll.</translation>
    </message>
    <message>
        <source>Your disk is %1% full. You can safely free %2 right now.</source>
        <translation>Ihre Festplatte ist zu %1 % voll. Sie können jetzt %2 sicher freigeben.</translation>
    </message>
    <message>
        <source>Your disk grew %1</source>
        <translation>Ihre Festplatte ist um %1 gewachsen</translation>
    </message>
    <message>
        <source>Used space grew by %1 since the last scan.</source>
        <translation>Der belegte Speicherplatz ist seit dem letzten Scan um %1 gewachsen.</translation>
    </message>
    <message>
        <source>Used space grew by %1 since the last scan. Biggest change: %2 (+%3).</source>
        <translation>Der belegte Speicherplatz ist seit dem letzten Scan um %1 gewachsen. Größte Änderung: %2 (+%3).</translation>
    </message>
    <message>
        <source>%1 of safe cleanup available</source>
        <translation>%1 sicher aufräumbar</translation>
    </message>
    <message>
        <source>Mostly %1 (%2). Caches and build output that rebuild themselves.</source>
        <translation>Vorwiegend %1 (%2). Caches und Build-Ausgaben, die sich selbst neu erstellen.</translation>
    </message>
    <message>
        <source>AI agent</source>
        <translation>KI-Agent</translation>
    </message>
    <message>
        <source>Stopped containers</source>
        <translation>Gestoppte Container</translation>
    </message>
    <message>
        <source>Removes containers that aren&apos;t running.</source>
        <translation>Entfernt Container, die nicht laufen.</translation>
    </message>
    <message>
        <source>Build cache</source>
        <translation>Build-Cache</translation>
    </message>
    <message>
        <source>Cached build layers; rebuilt on the next build.</source>
        <translation>Zwischengespeicherte Build-Schichten; werden beim nächsten Build neu erstellt.</translation>
    </message>
    <message>
        <source>Unused images</source>
        <translation>Unbenutzte Images</translation>
    </message>
    <message>
        <source>Images no container uses. Pulled again when needed.</source>
        <translation>Images, die kein Container verwendet. Werden bei Bedarf erneut geladen.</translation>
    </message>
    <message>
        <source>Unused volumes</source>
        <translation>Unbenutzte Volumes</translation>
    </message>
    <message>
        <source>⚠︎ Volumes can hold databases — only if you&apos;re sure.</source>
        <translation>⚠︎ Volumes können Datenbanken enthalten – nur, wenn Sie sicher sind.</translation>
    </message>
    <message>
        <source>Podman: unused images and containers</source>
        <translation>Podman: unbenutzte Images und Container</translation>
    </message>
    <message>
        <source>The same clean-up for Podman. Volumes are kept.</source>
        <translation>Dasselbe Aufräumen für Podman. Volumes bleiben erhalten.</translation>
    </message>
    <message>
        <source>macOS itself</source>
        <translation>Das System selbst</translation>
    </message>
    <message>
        <source>The sealed, read-only system volume. Nothing to clean — it is what macOS needs to run.</source>
        <translation>Die eigenen Dateien des Systems. Hier gibt es nichts aufzuräumen – das System braucht sie, um zu laufen.</translation>
    </message>
    <message>
        <source>Purgeable space</source>
        <translation>Entfernbarer Speicherplatz</translation>
    </message>
    <message>
        <source>Space macOS can reclaim on demand: iCloud files kept offline, caches and local snapshots. It&apos;s counted as used but frees itself when needed.</source>
        <translation>Speicherplatz, den das System bei Bedarf zurückholen kann: offline gehaltene Cloud-Dateien, Caches und lokale Snapshots. Er zählt als belegt, wird aber bei Bedarf von selbst frei.</translation>
    </message>
    <message>
        <source>Local Time Machine snapshots</source>
        <translation>Lokale Backup-Snapshots</translation>
    </message>
    <message>
        <source>Hourly snapshots Time Machine keeps on this disk while the backup drive is away. macOS deletes them as space runs low; you can thin them now.</source>
        <translation>Snapshots, die Ihr Backup-Werkzeug auf dieser Festplatte hält, solange das Backup-Laufwerk nicht angeschlossen ist. Sie werden gelöscht, wenn der Platz knapp wird; Sie können sie jetzt ausdünnen.</translation>
    </message>
    <message>
        <source>Virtual memory (swap)</source>
        <translation>Virtueller Speicher (Swap)</translation>
    </message>
    <message>
        <source>Memory macOS moved to disk because RAM was full. It shrinks after a restart, or when you quit memory-hungry apps.</source>
        <translation>Arbeitsspeicher, den das System auf die Festplatte ausgelagert hat, weil der RAM voll war. Er schrumpft nach einem Neustart oder wenn Sie speicherhungrige Apps beenden.</translation>
    </message>
    <message>
        <source>Restart the Mac to reset it</source>
        <translation>Starten Sie den Computer neu, um ihn zurückzusetzen</translation>
    </message>
    <message>
        <source>Simulator runtimes</source>
        <translation>Simulator-Laufzeiten</translation>
    </message>
    <message>
        <source>iOS, watchOS and visionOS Simulator system images downloaded by Xcode. Often 8–10 GB each.</source>
        <translation>Von Xcode geladene Systemabbilder für die Simulatoren von iOS, watchOS und visionOS. Oft je 8–10 GB.</translation>
    </message>
    <message>
        <source>Downloaded system assets</source>
        <translation>Geladene Systemressourcen</translation>
    </message>
    <message>
        <source>Fonts, voices, Apple Intelligence and dictionary data macOS downloads as needed. Managed by macOS.</source>
        <translation>Schriften, Stimmen und Wörterbuchdaten, die das System bei Bedarf lädt. Vom System verwaltet.</translation>
    </message>
    <message>
        <source>Caches and temporary files</source>
        <translation>Caches und temporäre Dateien</translation>
    </message>
    <message>
        <source>App and system caches plus per-user temporary files. They rebuild themselves.</source>
        <translation>App- und System-Caches sowie temporäre Dateien der Benutzer. Sie bauen sich von selbst wieder auf.</translation>
    </message>
    <message>
        <source>Logs and diagnostics</source>
        <translation>Protokolle und Diagnose</translation>
    </message>
    <message>
        <source>Logs, crash reports and diagnostic data.</source>
        <translation>Protokolle, Absturzberichte und Diagnosedaten.</translation>
    </message>
    <message>
        <source>App data in your Library</source>
        <translation>App-Daten in Ihrem persönlichen Ordner</translation>
    </message>
    <message>
        <source>Settings, databases and downloads apps keep in ~/Library (Application Support, Containers, Group Containers). The biggest share of System Data on most Macs — explore it on the Disk Map.</source>
        <translation>Einstellungen, Datenbanken und Downloads, die Apps in Ihrem persönlichen Ordner ablegen (~/.config, ~/.local/share, ~/.var/app). Auf den meisten Computern der größte Teil der Systemdaten – erkunden Sie ihn auf der Belegungskarte.</translation>
    </message>
    <message>
        <source>Explore ~/Library on the Disk Map</source>
        <translation>App-Daten auf der Belegungskarte erkunden</translation>
    </message>
    <message>
        <source>iPhone and iPad backups</source>
        <translation>Backups von iPhone und iPad</translation>
    </message>
    <message>
        <source>Local device backups made by Finder. Delete old ones in Finder › your device › Manage Backups.</source>
        <translation>Lokale Backups Ihrer Smartphones und Tablets. Löschen Sie alte Backups in dem Programm, mit dem sie erstellt wurden.</translation>
    </message>
    <message>
        <source>Finder › device › Manage Backups</source>
        <translation>Das Programm, mit dem das Backup erstellt wurde</translation>
    </message>
    <message>
        <source>Virtual machine disks</source>
        <translation>Festplatten virtueller Maschinen</translation>
    </message>
    <message>
        <source>Docker, Colima, OrbStack, Podman, Android emulators and other VMs store whole disks as single big files.</source>
        <translation>Docker, Colima, OrbStack, Podman, Android-Emulatoren und andere VMs speichern ganze Festplatten als einzelne große Dateien.</translation>
    </message>
    <message>
        <source>System caches</source>
        <translation>System-Caches</translation>
    </message>
    <message>
        <source>Packages the package manager downloaded and other caches the system keeps in /var/cache. They are fetched or rebuilt when needed.</source>
        <translation>Pakete, die die Paketverwaltung heruntergeladen hat, und andere Caches, die das System in /var/cache ablegt. Sie werden bei Bedarf neu geladen oder neu erstellt.</translation>
    </message>
    <message>
        <source>Clear it with your package manager&apos;s clean command</source>
        <translation>Mit dem Aufräumbefehl Ihrer Paketverwaltung leeren</translation>
    </message>
    <message>
        <source>Logs and the journal</source>
        <translation>Protokolle und das Journal</translation>
    </message>
    <message>
        <source>Crash reports and core dumps</source>
        <translation>Absturzberichte und Core-Dumps</translation>
    </message>
    <message>
        <source>Memory images and reports saved when programs crashed, in /var/lib/systemd/coredump and /var/crash. coredumpctl list shows which programs they came from.</source>
        <translation>Speicherabbilder und Berichte, die beim Absturz von Programmen gespeichert wurden, in /var/lib/systemd/coredump und /var/crash. coredumpctl list zeigt, von welchen Programmen sie stammen.</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>Temporäre Dateien</translation>
    </message>
    <message>
        <source>Files programs left in /tmp and /var/tmp. The system empties /tmp when it starts and removes old files from /var/tmp after a while.</source>
        <translation>Dateien, die Programme in /tmp und /var/tmp zurückgelassen haben. Das System leert /tmp beim Start und entfernt alte Dateien aus /var/tmp nach einer Weile.</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>%1 in use</source>
        <translation>%1 belegt</translation>
    </message>
    <message>
        <source>Not in use right now</source>
        <translation>Derzeit nicht belegt</translation>
    </message>
    <message>
        <source>Flatpak runtimes</source>
        <translation>Flatpak-Laufzeitumgebungen</translation>
    </message>
    <message>
        <source>Snap revisions</source>
        <translation>Snap-Revisionen</translation>
    </message>
    <message>
        <source>Snap packages in /var/lib/snapd. After an update Snap keeps the previous revision of each package, disabled.</source>
        <translation>Snap-Pakete in /var/lib/snapd. Nach einem Update behält Snap die vorige Revision jedes Pakets, deaktiviert.</translation>
    </message>
    <message>
        <source>Containers and VMs</source>
        <translation>Container und VMs</translation>
    </message>
    <message>
        <source>Kernels and modules</source>
        <translation>Kernel und Module</translation>
    </message>
    <message>
        <source>Installed Linux kernels in /boot and their modules. Keep the running kernel and the one before it; older ones can go.</source>
        <translation>Installierte Linux-Kernel in /boot und ihre Module. Behalten Sie den laufenden Kernel und den davor; ältere können weg.</translation>
    </message>
    <message>
        <source>Remove old kernels with sudo apt autoremove</source>
        <translation>Alte Kernel mit sudo apt autoremove entfernen</translation>
    </message>
    <message>
        <source>Remove old kernels with sudo dnf remove --oldinstallonly</source>
        <translation>Alte Kernel mit sudo dnf remove --oldinstallonly entfernen</translation>
    </message>
    <message>
        <source>Remove kernel packages you no longer boot with sudo pacman -R</source>
        <translation>Kernelpakete, mit denen Sie nicht mehr starten, mit sudo pacman -R entfernen</translation>
    </message>
    <message>
        <source>Remove old kernels with your package manager</source>
        <translation>Alte Kernel mit Ihrer Paketverwaltung entfernen</translation>
    </message>
    <message>
        <source>Reserved for root</source>
        <translation>Für root reserviert</translation>
    </message>
    <message>
        <source>Blocks the file system keeps back for the administrator, so the system still works when the disk is full. They are neither used nor free for you; tune2fs -m sets how many.</source>
        <translation>Blöcke, die das Dateisystem für den Administrator zurückhält, damit das System auch bei voller Festplatte weiterläuft. Für Sie sind sie weder belegt noch frei; tune2fs -m legt fest, wie viele es sind.</translation>
    </message>
    <message>
        <source>Needs administrator rights to measure</source>
        <translation>Zum Messen sind Administratorrechte nötig</translation>
    </message>
    <message>
        <source>Part of it needs administrator rights to measure</source>
        <translation>Ein Teil davon lässt sich nur mit Administratorrechten messen</translation>
    </message>
    <message>
        <source>Not moved — the Undo journal can&apos;t be read</source>
        <translation>Nicht verschoben – das Rückgängig-Protokoll ist nicht lesbar</translation>
    </message>
    <message>
        <source>Not moved — couldn&apos;t record it for Undo (%1)</source>
        <translation>Nicht verschoben – für „Rückgängig“ nicht erfassbar (%1)</translation>
    </message>
    <message>
        <source>Nothing was put back — the Undo journal in %1 can&apos;t be changed (%2)</source>
        <translation>Nichts wurde zurückgelegt – das Rückgängig-Protokoll in %1 lässt sich nicht ändern (%2)</translation>
    </message>
    <message>
        <source>A scan is already running (the app or a scheduled scan). Try again in a minute.</source>
        <translation>Es läuft bereits ein Scan (in Corvalen, ein geplanter Scan oder der Befehl corvalen). Versuchen Sie es in einer Minute erneut.</translation>
    </message>
    <message>
        <source>macOS frees this by itself</source>
        <translation>Das System gibt dies selbst frei</translation>
    </message>
    <message>
        <source>DerivedData · %1</source>
        <translation>DerivedData · %1</translation>
    </message>
    <message>
        <source>Build products and indexes for one Xcode project. Xcode rebuilds them on the next build.</source>
        <translation>Build-Produkte und Indizes eines Xcode-Projekts. Xcode erstellt sie beim nächsten Build neu.</translation>
    </message>
    <message>
        <source>iOS Device Support · %1</source>
        <translation>iOS-Gerätesupport · %1</translation>
    </message>
    <message>
        <source>Debug symbols copied from a connected iPhone/iPad. Copied again when you plug in a device on this OS version.</source>
        <translation>Debug-Symbole, die von einem angeschlossenen iPhone/iPad kopiert wurden. Sie werden erneut kopiert, wenn Sie ein Gerät mit dieser Systemversion anschließen.</translation>
    </message>
    <message>
        <source>watchOS Device Support · %1</source>
        <translation>watchOS-Gerätesupport · %1</translation>
    </message>
    <message>
        <source>Debug symbols copied from a paired Apple Watch.</source>
        <translation>Debug-Symbole, die von einer gekoppelten Apple Watch kopiert wurden.</translation>
    </message>
    <message>
        <source>macOS Device Support · %1</source>
        <translation>macOS-Gerätesupport · %1</translation>
    </message>
    <message>
        <source>Debug symbols for remote Mac debugging.</source>
        <translation>Debug-Symbole für das Debuggen entfernter Macs.</translation>
    </message>
    <message>
        <source>Archives · %1</source>
        <translation>Archive · %1</translation>
    </message>
    <message>
        <source>Builds you archived for distribution. Keep recent ones if you need their dSYMs to symbolicate crashes.</source>
        <translation>Builds, die Sie für die Verteilung archiviert haben. Behalten Sie die neueren, wenn Sie deren dSYMs zum Symbolisieren von Absturzberichten brauchen.</translation>
    </message>
    <message>
        <source>SwiftUI preview simulators</source>
        <translation>Simulatoren für SwiftUI-Vorschauen</translation>
    </message>
    <message>
        <source>Simulators Xcode creates for SwiftUI previews. Recreated automatically.</source>
        <translation>Simulatoren, die Xcode für SwiftUI-Vorschauen anlegt. Werden automatisch neu erstellt.</translation>
    </message>
    <message>
        <source>Documentation cache</source>
        <translation>Dokumentations-Cache</translation>
    </message>
    <message>
        <source>Downloaded developer documentation.</source>
        <translation>Heruntergeladene Entwicklerdokumentation.</translation>
    </message>
    <message>
        <source>Xcode Products</source>
        <translation>Xcode-Produkte</translation>
    </message>
    <message>
        <source>Leftover build products.</source>
        <translation>Übrig gebliebene Build-Produkte.</translation>
    </message>
    <message>
        <source>XCTest clone simulators</source>
        <translation>XCTest-Klonsimulatoren</translation>
    </message>
    <message>
        <source>Simulator clones from parallel UI tests. Recreated when tests run.</source>
        <translation>Simulator-Klone aus parallelen UI-Tests. Werden beim nächsten Testlauf neu erstellt.</translation>
    </message>
    <message>
        <source>Simulator caches</source>
        <translation>Simulator-Caches</translation>
    </message>
    <message>
        <source>Runtime caches for the iOS Simulator. Rebuilt automatically.</source>
        <translation>Laufzeit-Caches des iOS-Simulators. Werden automatisch neu aufgebaut.</translation>
    </message>
    <message>
        <source>npm cache</source>
        <translation>npm-Cache</translation>
    </message>
    <message>
        <source>Downloaded npm packages. npm downloads them again on demand.</source>
        <translation>Heruntergeladene npm-Pakete. npm lädt sie bei Bedarf erneut herunter.</translation>
    </message>
    <message>
        <source>pnpm store</source>
        <translation>pnpm-Store</translation>
    </message>
    <message>
        <source>Global pnpm package store.</source>
        <translation>Globaler pnpm-Paketspeicher.</translation>
    </message>
    <message>
        <source>Bun cache</source>
        <translation>Bun-Cache</translation>
    </message>
    <message>
        <source>Downloaded Bun packages.</source>
        <translation>Heruntergeladene Bun-Pakete.</translation>
    </message>
    <message>
        <source>Yarn cache</source>
        <translation>Yarn-Cache</translation>
    </message>
    <message>
        <source>Downloaded Yarn packages.</source>
        <translation>Heruntergeladene Yarn-Pakete.</translation>
    </message>
    <message>
        <source>Playwright browsers</source>
        <translation>Playwright-Browser</translation>
    </message>
    <message>
        <source>Browsers downloaded for Playwright tests. `npx playwright install` brings them back.</source>
        <translation>Für Playwright-Tests heruntergeladene Browser. `npx playwright install` holt sie zurück.</translation>
    </message>
    <message>
        <source>Homebrew downloads</source>
        <translation>Homebrew-Downloads</translation>
    </message>
    <message>
        <source>Bottles and source archives Homebrew already installed.</source>
        <translation>Bottles und Quellarchive, die Homebrew bereits installiert hat.</translation>
    </message>
    <message>
        <source>CocoaPods cache</source>
        <translation>CocoaPods-Cache</translation>
    </message>
    <message>
        <source>Downloaded pods.</source>
        <translation>Heruntergeladene Pods.</translation>
    </message>
    <message>
        <source>SwiftPM cache</source>
        <translation>SwiftPM-Cache</translation>
    </message>
    <message>
        <source>Downloaded Swift packages.</source>
        <translation>Heruntergeladene Swift-Pakete.</translation>
    </message>
    <message>
        <source>Go build cache</source>
        <translation>Go-Build-Cache</translation>
    </message>
    <message>
        <source>Go build cache.</source>
        <translation>Build-Cache von Go.</translation>
    </message>
    <message>
        <source>Go module cache</source>
        <translation>Go-Modul-Cache</translation>
    </message>
    <message>
        <source>Downloaded Go modules.</source>
        <translation>Heruntergeladene Go-Module.</translation>
    </message>
    <message>
        <source>Gradle caches</source>
        <translation>Gradle-Caches</translation>
    </message>
    <message>
        <source>Downloaded dependencies and build caches for Gradle / Android.</source>
        <translation>Heruntergeladene Abhängigkeiten und Build-Caches für Gradle / Android.</translation>
    </message>
    <message>
        <source>Gradle distributions</source>
        <translation>Gradle-Distributionen</translation>
    </message>
    <message>
        <source>Gradle versions downloaded by wrapper scripts.</source>
        <translation>Von Wrapper-Skripten heruntergeladene Gradle-Versionen.</translation>
    </message>
    <message>
        <source>Maven repository</source>
        <translation>Maven-Repository</translation>
    </message>
    <message>
        <source>Downloaded Maven dependencies.</source>
        <translation>Heruntergeladene Maven-Abhängigkeiten.</translation>
    </message>
    <message>
        <source>Cargo registry</source>
        <translation>Cargo-Registry</translation>
    </message>
    <message>
        <source>Downloaded Rust crates.</source>
        <translation>Heruntergeladene Rust-Crates.</translation>
    </message>
    <message>
        <source>pip cache</source>
        <translation>pip-Cache</translation>
    </message>
    <message>
        <source>Downloaded Python wheels.</source>
        <translation>Heruntergeladene Python-Wheels.</translation>
    </message>
    <message>
        <source>uv cache</source>
        <translation>uv-Cache</translation>
    </message>
    <message>
        <source>Packages cached by uv.</source>
        <translation>Von uv zwischengespeicherte Pakete.</translation>
    </message>
    <message>
        <source>Conda package cache</source>
        <translation>Conda-Paket-Cache</translation>
    </message>
    <message>
        <source>Downloaded conda packages.</source>
        <translation>Heruntergeladene conda-Pakete.</translation>
    </message>
    <message>
        <source>Hugging Face · %1</source>
        <translation>Hugging Face · %1</translation>
    </message>
    <message>
        <source>A model or dataset downloaded by transformers / diffusers. Downloaded again on next use.</source>
        <translation>Ein von transformers / diffusers heruntergeladenes Modell oder Dataset. Wird bei der nächsten Verwendung erneut heruntergeladen.</translation>
    </message>
    <message>
        <source>LM Studio · %1</source>
        <translation>LM Studio · %1</translation>
    </message>
    <message>
        <source>A local LLM downloaded in LM Studio.</source>
        <translation>Ein in LM Studio heruntergeladenes lokales LLM.</translation>
    </message>
    <message>
        <source>PyTorch hub cache</source>
        <translation>PyTorch-Hub-Cache</translation>
    </message>
    <message>
        <source>Model weights cached by torch.hub.</source>
        <translation>Von torch.hub zwischengespeicherte Modellgewichte.</translation>
    </message>
    <message>
        <source>Colima / Docker VM</source>
        <translation>Colima / Docker-VM</translation>
    </message>
    <message>
        <source>The Linux VM disk that runs your containers. The command removes unused images and stopped containers; it keeps volumes (your databases) unless you add --volumes yourself.</source>
        <translation>Die Festplatte der Linux-VM, in der Ihre Container laufen. Der Befehl entfernt unbenutzte Images und gestoppte Container; Volumes (Ihre Datenbanken) behält er, sofern Sie nicht selbst --volumes anfügen.</translation>
    </message>
    <message>
        <source>Docker Desktop disk</source>
        <translation>Festplatte von Docker Desktop</translation>
    </message>
    <message>
        <source>Docker Desktop&apos;s VM disk. Prune unused images (volumes are kept), then shrink it in Docker › Settings › Resources.</source>
        <translation>Die VM-Festplatte von Docker Desktop. Entfernen Sie unbenutzte Images (Volumes bleiben erhalten) und verkleinern Sie sie dann unter Docker › Settings › Resources.</translation>
    </message>
    <message>
        <source>OrbStack disk</source>
        <translation>OrbStack-Festplatte</translation>
    </message>
    <message>
        <source>OrbStack&apos;s Linux disk with your containers, images and machines. OrbStack gives freed space back to macOS by itself; the command removes unused images and stopped containers (volumes are kept).</source>
        <translation>Die Linux-Festplatte von OrbStack mit Ihren Containern, Images und Maschinen. OrbStack gibt frei gewordenen Platz selbst an macOS zurück; der Befehl entfernt unbenutzte Images und gestoppte Container (Volumes bleiben erhalten).</translation>
    </message>
    <message>
        <source>Podman machine disks</source>
        <translation>Festplatten der Podman-Maschinen</translation>
    </message>
    <message>
        <source>The Linux VM disks Podman runs containers in. The command removes unused images and stopped containers (volumes are kept); remove a whole machine with podman machine rm.</source>
        <translation>Die Festplatten der Linux-VMs, in denen Podman Container ausführt. Der Befehl entfernt unbenutzte Images und gestoppte Container (Volumes bleiben erhalten); eine ganze Maschine entfernen Sie mit podman machine rm.</translation>
    </message>
    <message>
        <source>Android emulator · %1</source>
        <translation>Android-Emulator · %1</translation>
    </message>
    <message>
        <source>An Android Virtual Device disk with its installed apps and data.</source>
        <translation>Die Festplatte eines Android Virtual Device mit den darauf installierten Apps und Daten.</translation>
    </message>
    <message>
        <source>Android system images</source>
        <translation>Android-Systemabbilder</translation>
    </message>
    <message>
        <source>Emulator OS images. Remove versions you no longer test on in Android Studio › SDK Manager.</source>
        <translation>Betriebssystemabbilder für den Emulator. Entfernen Sie Versionen, auf denen Sie nicht mehr testen, in Android Studio › SDK Manager.</translation>
    </message>
    <message>
        <source>Claude desktop VM</source>
        <translation>VM von Claude Desktop</translation>
    </message>
    <message>
        <source>The VM image Claude Desktop uses for sandboxed tasks. Downloaded again when needed.</source>
        <translation>Das VM-Abbild, das Claude Desktop für Aufgaben in einer Sandbox verwendet. Wird bei Bedarf erneut heruntergeladen.</translation>
    </message>
    <message>
        <source>Codex session transcripts</source>
        <translation>Codex-Sitzungsprotokolle</translation>
    </message>
    <message>
        <source>Saved transcripts of past Codex CLI sessions. Only needed to resume or search old sessions.</source>
        <translation>Gespeicherte Protokolle früherer Codex-CLI-Sitzungen. Nur nötig, um alte Sitzungen fortzusetzen oder zu durchsuchen.</translation>
    </message>
    <message>
        <source>App cache · %1</source>
        <translation>App-Cache · %1</translation>
    </message>
    <message>
        <source>Temporary data an app keeps to load faster. Quit the app first; it rebuilds the cache.</source>
        <translation>Temporäre Daten, die eine App vorhält, um schneller zu laden. Beenden Sie die App zuerst; sie baut den Cache neu auf.</translation>
    </message>
    <message>
        <source>Tool cache · %1</source>
        <translation>Tool-Cache · %1</translation>
    </message>
    <message>
        <source>Cache folder of a command-line tool.</source>
        <translation>Cache-Ordner eines Kommandozeilenwerkzeugs.</translation>
    </message>
    <message>
        <source>Sandboxed app cache · %1</source>
        <translation>Cache einer Sandbox-App · %1</translation>
    </message>
    <message>
        <source>Cache inside an App Store app&apos;s container. Quit the app first.</source>
        <translation>Cache im Container einer App-Store-App. Beenden Sie die App zuerst.</translation>
    </message>
    <message>
        <source>Diagnostic logs written by apps.</source>
        <translation>Von Apps geschriebene Diagnoseprotokolle.</translation>
    </message>
    <message>
        <source>%1 Cache</source>
        <translation>%1-Cache</translation>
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
        <translation>%1 Code-Cache</translation>
    </message>
    <message>
        <source>%1 GPUCache</source>
        <translation>%1 GPU-Cache</translation>
    </message>
    <message>
        <source>%1 workspaceStorage</source>
        <translation>%1 workspaceStorage</translation>
    </message>
    <message>
        <source>Editor cache, rebuilt automatically.</source>
        <translation>Editor-Cache, wird automatisch neu aufgebaut.</translation>
    </message>
    <message>
        <source>Per-workspace editor state. Old workspaces are safe to remove.</source>
        <translation>Editor-Zustand je Arbeitsbereich. Alte Arbeitsbereiche können gefahrlos entfernt werden.</translation>
    </message>
    <message>
        <source>A simulator with the apps and data you installed in it. Xcode can create a fresh one any time.</source>
        <translation>Ein Simulator mit den Apps und Daten, die Sie darin installiert haben. Xcode kann jederzeit einen neuen anlegen.</translation>
    </message>
    <message>
        <source>Its runtime is no longer installed — this simulator can&apos;t even boot.</source>
        <translation>Seine Laufzeitumgebung ist nicht mehr installiert – dieser Simulator startet nicht einmal.</translation>
    </message>
    <message>
        <source>%1 Simulator runtime</source>
        <translation>Simulator-Laufzeitumgebung %1</translation>
    </message>
    <message>
        <source>A downloaded Simulator runtime. Keep the one you build against; remove older ones.</source>
        <translation>Eine heruntergeladene Simulator-Laufzeitumgebung. Behalten Sie die, für die Sie bauen; ältere können weg.</translation>
    </message>
    <message>
        <source>Ollama · %1</source>
        <translation>Ollama · %1</translation>
    </message>
    <message>
        <source>A local model pulled with Ollama. `ollama pull` downloads it again.</source>
        <translation>Ein mit Ollama geladenes lokales Modell. `ollama pull` lädt es erneut herunter.</translation>
    </message>
    <message>
        <source>Worktree · %1</source>
        <translation>Worktree · %1</translation>
    </message>
    <message>
        <source>A git worktree an AI coding agent created for a session. Remove it once its branch is merged or abandoned, then run `git worktree prune`.</source>
        <translation>Ein Git-Worktree, den ein KI-Coding-Agent für eine Sitzung angelegt hat. Entfernen Sie ihn, sobald sein Branch gemergt oder aufgegeben ist, und führen Sie dann `git worktree prune` aus.</translation>
    </message>
    <message>
        <source>An installer you already downloaded.</source>
        <translation>Ein Installationsprogramm, das Sie bereits heruntergeladen haben.</translation>
    </message>
    <message>
        <source>node_modules · %1</source>
        <translation>node_modules · %1</translation>
    </message>
    <message>
        <source>Installed npm dependencies. `npm install` restores them.</source>
        <translation>Installierte npm-Abhängigkeiten. `npm install` stellt sie wieder her.</translation>
    </message>
    <message>
        <source>JS build cache · %1</source>
        <translation>JS-Build-Cache · %1</translation>
    </message>
    <message>
        <source>Framework build output (Next.js, Turbo, Vite…). Rebuilt on the next build.</source>
        <translation>Build-Ausgaben von Frameworks (Next.js, Turbo, Vite…). Werden beim nächsten Build neu erstellt.</translation>
    </message>
    <message>
        <source>Project DerivedData · %1</source>
        <translation>Projekt-DerivedData · %1</translation>
    </message>
    <message>
        <source>An Xcode build folder inside a project.</source>
        <translation>Ein Xcode-Build-Ordner innerhalb eines Projekts.</translation>
    </message>
    <message>
        <source>SwiftPM .build · %1</source>
        <translation>SwiftPM .build · %1</translation>
    </message>
    <message>
        <source>Swift Package Manager build folder.</source>
        <translation>Build-Ordner des Swift Package Manager.</translation>
    </message>
    <message>
        <source>CocoaPods Pods · %1</source>
        <translation>CocoaPods Pods · %1</translation>
    </message>
    <message>
        <source>Installed pods. `pod install` restores them.</source>
        <translation>Installierte Pods. `pod install` stellt sie wieder her.</translation>
    </message>
    <message>
        <source>Rust target · %1</source>
        <translation>Rust-target-Ordner · %1</translation>
    </message>
    <message>
        <source>Cargo build output. `cargo build` regenerates it.</source>
        <translation>Build-Ausgaben von Cargo. `cargo build` erzeugt sie neu.</translation>
    </message>
    <message>
        <source>Maven target · %1</source>
        <translation>Maven-target-Ordner · %1</translation>
    </message>
    <message>
        <source>Maven build output.</source>
        <translation>Build-Ausgaben von Maven.</translation>
    </message>
    <message>
        <source>Gradle build · %1</source>
        <translation>Gradle-build-Ordner · %1</translation>
    </message>
    <message>
        <source>Gradle / Android build output.</source>
        <translation>Build-Ausgaben von Gradle / Android.</translation>
    </message>
    <message>
        <source>Flutter build · %1</source>
        <translation>Flutter-build-Ordner · %1</translation>
    </message>
    <message>
        <source>Flutter build output.</source>
        <translation>Build-Ausgaben von Flutter.</translation>
    </message>
    <message>
        <source>Project .gradle · %1</source>
        <translation>Projekt-.gradle · %1</translation>
    </message>
    <message>
        <source>Per-project Gradle cache.</source>
        <translation>Gradle-Cache je Projekt.</translation>
    </message>
    <message>
        <source>.dart_tool · %1</source>
        <translation>.dart_tool · %1</translation>
    </message>
    <message>
        <source>Dart / Flutter tool cache. `flutter pub get` restores it.</source>
        <translation>Werkzeug-Cache von Dart / Flutter. `flutter pub get` stellt ihn wieder her.</translation>
    </message>
    <message>
        <source>Python tool cache · %1</source>
        <translation>Python-Werkzeug-Cache · %1</translation>
    </message>
    <message>
        <source>mypy / pytest / ruff / tox cache.</source>
        <translation>Cache von mypy / pytest / ruff / tox.</translation>
    </message>
    <message>
        <source>Virtual environment · %1</source>
        <translation>Virtuelle Umgebung · %1</translation>
    </message>
    <message>
        <source>A Python virtualenv. Recreate it with `pip install -r requirements.txt`.</source>
        <translation>Eine virtuelle Python-Umgebung. Mit `pip install -r requirements.txt` legen Sie sie neu an.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1 — %2. Add the entry by hand — use Copy.</source>
        <translation>%1 konnte nicht gelesen werden – %2. Tragen Sie den Eintrag von Hand ein – mit „Kopieren“.</translation>
    </message>
    <message>
        <source>%1 %2. Add the entry by hand — use Copy.</source>
        <translation>%1 %2. Tragen Sie den Eintrag von Hand ein – mit „Kopieren“.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 — %2.</source>
        <translation>%1 konnte nicht geschrieben werden – %2.</translation>
    </message>
    <message>
        <source>Corvalen&apos;s location %1 isn&apos;t UTF-8 text, so it can&apos;t be written into an assistant&apos;s settings. Move Corvalen to a folder whose name is UTF-8 text.</source>
        <translation>Der Ort von Corvalen, %1, ist kein UTF-8-Text und kann daher nicht in die Einstellungen eines Assistenten geschrieben werden. Verschieben Sie Corvalen in einen Ordner, dessen Name UTF-8-Text ist.</translation>
    </message>
    <message>
        <source>%1 changed while Corvalen was editing it. Try again.</source>
        <translation>%1 wurde geändert, während Corvalen die Datei bearbeitete. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The claude command wasn&apos;t found. Copy the command and run it in Terminal.</source>
        <translation>Der Befehl claude wurde nicht gefunden. Kopieren Sie den Befehl und führen Sie ihn in einem Terminal aus.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t succeed. Copy the command and run it in Terminal.</source>
        <translation>%1 war nicht erfolgreich. Kopieren Sie den Befehl und führen Sie ihn in einem Terminal aus.</translation>
    </message>
    <message>
        <source>it isn&apos;t valid JSON</source>
        <translation>es ist kein gültiges JSON</translation>
    </message>
    <message>
        <source>it isn&apos;t UTF-8 text</source>
        <translation>es ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>it&apos;s a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it&apos;s a FIFO</source>
        <translation>es ist ein FIFO</translation>
    </message>
    <message>
        <source>it&apos;s a device</source>
        <translation>es ist ein Gerät</translation>
    </message>
    <message>
        <source>it&apos;s a socket</source>
        <translation>es ist ein Socket</translation>
    </message>
    <message>
        <source>it isn&apos;t a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>it&apos;s larger than 64 MiB</source>
        <translation>es ist größer als 64 MiB</translation>
    </message>
    <message>
        <source>it&apos;s a link that loops</source>
        <translation>es ist ein Link, der im Kreis führt</translation>
    </message>
    <message>
        <source>it&apos;s a link to a missing file</source>
        <translation>es ist ein Link auf eine fehlende Datei</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>has comments, and rewriting it would drop them</source>
        <translation>enthält Kommentare, die beim Umschreiben verloren gingen</translation>
    </message>
    <message>
        <source>is read-only, and Corvalen leaves protected files alone</source>
        <translation>ist schreibgeschützt, und Corvalen lässt geschützte Dateien in Ruhe</translation>
    </message>
    <message>
        <source>its extended attributes can&apos;t be kept</source>
        <translation>seine erweiterten Attribute können nicht erhalten werden</translation>
    </message>
    <message>
        <source>has a key twice, and rewriting it would keep only one</source>
        <translation>enthält einen Schlüssel doppelt, und beim Umschreiben bliebe nur einer erhalten</translation>
    </message>
    <message>
        <source>has %1 that isn&apos;t an object, and rewriting it would replace it</source>
        <translation>enthält %1, das kein Objekt ist, und beim Umschreiben würde es ersetzt</translation>
    </message>
    <message>
        <source>has a Corvalen marker without its pair, so it was edited by hand</source>
        <translation>enthält eine Corvalen-Markierung ohne Gegenstück, wurde also von Hand bearbeitet</translation>
    </message>
    <message>
        <source>sets its MCP servers with dotted keys or an inline table</source>
        <translation>legt seine MCP-Server mit Punkt-Schlüsseln oder einer Inline-Tabelle fest</translation>
    </message>
    <message>
        <source>would hold the mcp_servers.corvalen table twice</source>
        <translation>würde die Tabelle mcp_servers.corvalen zweimal enthalten</translation>
    </message>
    <message>
        <source>has other hard links, and rewriting it would separate them</source>
        <translation>hat weitere harte Links, und beim Umschreiben würden sie getrennt</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>Can&apos;t create the Corvalen data folder %1: %2</source>
        <translation>Der Datenordner von Corvalen %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The Corvalen data folder is a symbolic link: %1</source>
        <translation>Der Datenordner von Corvalen ist ein symbolischer Link: %1</translation>
    </message>
    <message>
        <source>The Corvalen data folder isn&apos;t a folder: %1</source>
        <translation>Der Datenordner von Corvalen ist kein Ordner: %1</translation>
    </message>
    <message>
        <source>The Corvalen data folder isn&apos;t owned by you: %1</source>
        <translation>Der Datenordner von Corvalen gehört nicht Ihnen: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write to the Corvalen data folder %1: %2</source>
        <translation>In den Datenordner von Corvalen %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Can&apos;t lock %1: %2</source>
        <translation>%1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>The scan failed for an unknown reason.</source>
        <translation>Der Scan ist aus unbekanntem Grund fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The Undo journal %1 can&apos;t be read, so nothing can be moved to the Trash or put back. Move the file out of the data folder to start a new journal; the items it lists stay in the Trash.</source>
        <translation>Das Rückgängig-Protokoll %1 ist nicht lesbar, daher lässt sich nichts in den Papierkorb verschieben oder zurücklegen. Verschieben Sie die Datei aus dem Datenordner, um ein neues Protokoll zu beginnen; die darin aufgeführten Objekte bleiben im Papierkorb.</translation>
    </message>
    <message>
        <source>The scan history %1 can&apos;t be read, so scans aren&apos;t added to it. Move the file out of the data folder to start a new history.</source>
        <translation>Der Scan-Verlauf %1 ist nicht lesbar, daher werden ihm keine Scans hinzugefügt. Verschieben Sie die Datei aus dem Datenordner, um einen neuen Verlauf zu beginnen.</translation>
    </message>
    <message>
        <source>System logs and the systemd journal in /var/log. The journal limits its own size; you can shrink it now.</source>
        <translation>Systemprotokolle und das systemd-Journal in /var/log. Das Journal begrenzt seine Größe selbst; Sie können es jetzt verkleinern.</translation>
    </message>
    <message>
        <source>Swap files on the scanned disk: space the system sets aside to move memory out of RAM when it runs short. It stays taken whether it is in use or not.</source>
        <translation>Swap-Dateien auf der gescannten Festplatte: Speicherplatz, den das System zurücklegt, um Arbeitsspeicher auszulagern, wenn der RAM knapp wird. Er bleibt belegt, ob er genutzt wird oder nicht.</translation>
    </message>
    <message>
        <source>Apps and the runtimes they share, installed with Flatpak for everyone in /var/lib/flatpak. Runtimes no app uses any more can go.</source>
        <translation>Apps und die Laufzeitumgebungen, die sie gemeinsam nutzen, mit Flatpak für alle in /var/lib/flatpak installiert. Laufzeitumgebungen, die keine App mehr nutzt, können weg.</translation>
    </message>
    <message>
        <source>Images, containers and volumes of Docker and Podman, and the disks of libvirt machines, kept for the whole system in /var/lib.</source>
        <translation>Images, Container und Volumes von Docker und Podman sowie die Festplatten von libvirt-Maschinen, für das ganze System in /var/lib abgelegt.</translation>
    </message>
    <message>
        <source>Other system files</source>
        <translation>Weitere Systemdateien</translation>
    </message>
    <message>
        <source>Programs and libraries in /usr, software in /opt and everything else outside your home folder that no part above names.</source>
        <translation>Programme und Bibliotheken in /usr, Software in /opt und alles andere außerhalb Ihres Benutzerordners, das kein Teil oben nennt.</translation>
    </message>
    <message>
        <source>Held back from you</source>
        <translation>Für Sie zurückgehalten</translation>
    </message>
    <message>
        <source>Free blocks of the file system you can&apos;t write to, more than the usable size of the disk: not the usual reserve for root but a limit set for this machine, such as a quota. They are neither used nor free for you.</source>
        <translation>Freie Blöcke des Dateisystems, in die Sie nicht schreiben können, mehr als die nutzbare Größe der Festplatte: nicht die übliche Reserve für root, sondern eine für diesen Rechner gesetzte Grenze, etwa ein Kontingent. Für Sie sind sie weder belegt noch frei.</translation>
    </message>
    <message>
        <source>Not moved — another Corvalen is changing the Undo journal. Try again in a moment.</source>
        <translation>Nicht verschoben – ein anderes Corvalen ändert gerade das Rückgängig-Protokoll. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Nothing was put back — another Corvalen is changing the Undo journal. Try again in a moment.</source>
        <translation>Nichts wurde zurückgelegt – ein anderes Corvalen ändert gerade das Rückgängig-Protokoll. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>it isn&apos;t valid TOML</source>
        <translation>es ist kein gültiges TOML</translation>
    </message>
</context>
</TS>
