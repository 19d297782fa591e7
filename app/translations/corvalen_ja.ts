<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Corvalen</name>
    <message numerus="yes">
        <source>Moved %lld old cache and build folders to the Trash. Undo any time in Corvalen.</source>
        <translation>
            <numerusform>古いキャッシュとビルドフォルダ %lld 個をゴミ箱に移動しました。Corvalen でいつでも取り消せます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Review cleanup</source>
        <translation>クリーンアップを確認</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Every day at 10:00</source>
        <translation>毎日 10:00</translation>
    </message>
    <message>
        <source>Every Monday at 10:00</source>
        <translation>毎週月曜日 10:00</translation>
    </message>
    <message>
        <source>System (Automatic)</source>
        <translation>システム（自動）</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Automatic: follow macOS</source>
        <translation>自動：デスクトップの設定に従う</translation>
    </message>
    <message>
        <source>Always %1</source>
        <translation>常に%1</translation>
    </message>
    <message>
        <source>Find out what&apos;s filling your Mac</source>
        <translation>コンピュータの容量を何が占めているか調べましょう</translation>
    </message>
    <message>
        <source>Corvalen maps every folder, then finds Xcode leftovers, simulators, node_modules,
AI models, Docker disks and agent worktrees you can safely remove.</source>
        <translation>Corvalen はすべてのフォルダを調べ、安全に削除できるキャッシュ、ビルドフォルダ、node_modules、
AI モデル、Docker ディスク、エージェントのワークツリーを見つけます。</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Scan my Mac</source>
        <translation>コンピュータをスキャン</translation>
    </message>
    <message>
        <source>Nothing leaves your Mac</source>
        <translation>データはコンピュータの外に出ません</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>仕組み</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>ゴミ箱を開く</translation>
    </message>
    <message>
        <source>Show the Trash in Finder. The space comes back when you empty it.</source>
        <translation>ファイルマネージャでゴミ箱を表示します。ゴミ箱を空にすると容量が戻ります。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Undo (⌘Z)</source>
        <translation>取り消す（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Your profile — right-click for more</source>
        <translation>プロフィール — 右クリックでその他の操作</translation>
    </message>
    <message>
        <source>Your Profile</source>
        <translation>プロフィール</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Update to %1…</source>
        <translation>%1 を入手…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>準備中…</translation>
    </message>
    <message>
        <source>Results update when it finishes</source>
        <translation>完了すると結果が更新されます</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>スキャンを停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop scanning — the previous results stay</source>
        <translation>スキャンを停止します — 前回の結果は残ります</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Never deletes permanently</source>
        <translation>完全に削除することはありません</translation>
    </message>
    <message>
        <source>**Nothing is ever deleted permanently.** Items go to the Trash with Undo — only you can empty it.</source>
        <translation>**完全に削除されることはありません**。項目は取り消し可能な状態でゴミ箱に移動されます — ゴミ箱を空にできるのはあなただけです。</translation>
    </message>
    <message>
        <source>Careful by default</source>
        <translation>標準で慎重</translation>
    </message>
    <message>
        <source>**Never deletes permanently.** Everything goes to the Trash with Undo — only you can empty it.</source>
        <translation>**完全に削除することはありません**。すべて取り消し可能な状態でゴミ箱に移動されます — ゴミ箱を空にできるのはあなただけです。</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>See what&apos;s new and install it — free</source>
        <translation>リリースページで新機能を確認 — 無料</translation>
    </message>
    <message>
        <source>See if a newer Corvalen is out</source>
        <translation>新しい Corvalen が出ているか確認します</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>%1 を入手</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>v%1</source>
        <translation>v%1</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>要確認</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Getting full</source>
        <translation>残りわずか</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>危険</translation>
    </message>
    <message>
        <source>Plenty of free space.</source>
        <translation>空き容量は十分です。</translation>
    </message>
    <message>
        <source>Less than 20% free — macOS slows down as the disk fills.</source>
        <translation>空き容量が 20% 未満です — ディスクがいっぱいになるとシステムの動作が遅くなります。</translation>
    </message>
    <message>
        <source>Less than 10% free — updates and apps may start failing.</source>
        <translation>空き容量が 10% 未満です — アップデートやアプリが失敗し始める可能性があります。</translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation>計画中…</translation>
    </message>
    <message>
        <source>Scanning %1%</source>
        <translation>スキャン中 %1%</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>分析中…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Scanning your disk · %1%</source>
        <translation>ディスクをスキャン中 · %1%</translation>
    </message>
    <message>
        <source>%1 s · only sizes and dates are read</source>
        <translation>%1 秒 · 読み取るのはサイズと日付のみです</translation>
    </message>
    <message numerus="yes">
        <source>Moved %lld items to the Trash · %1</source>
        <translation>
            <numerusform>%lld 個の項目をゴミ箱に移動しました · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld not moved: %1</source>
        <translation>
            <numerusform>%lld 個は移動されませんでした：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was moved</source>
        <translation>何も移動されませんでした</translation>
    </message>
    <message>
        <source>Empty the Trash to get the space back.</source>
        <translation>ゴミ箱を空にすると容量が戻ります。</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Disk Map</source>
        <translation>ディスクマップ</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>大きなファイル</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>AI モデル</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Docker</source>
        <translation>Docker</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>システムデータ</translation>
    </message>
    <message>
        <source>AI Agents</source>
        <translation>AI エージェント</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロフィール</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: </source>
        <translation>アップデートを確認できませんでした：</translation>
    </message>
    <message>
        <source>the update feed is not valid.</source>
        <translation>アップデート情報が無効です。</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>最新の状態です！</translation>
    </message>
    <message>
        <source>%1 is currently the newest version available.</source>
        <translation>%1 が現在入手できる最新バージョンです。</translation>
    </message>
    <message>
        <source>Use Photo</source>
        <translation>写真を使用</translation>
    </message>
    <message>
        <source>That file isn&apos;t an image Corvalen can read.</source>
        <translation>このファイルは Corvalen で読み込める画像ではありません。</translation>
    </message>
    <message>
        <source>That image is too large. Choose one under 40 MB.</source>
        <translation>画像が大きすぎます。40 MB 未満の画像を選択してください。</translation>
    </message>
    <message>
        <source>Corvalen couldn&apos;t save the photo. Check that your disk isn&apos;t full, then try again.</source>
        <translation>Corvalen は写真を保存できませんでした。ディスクがいっぱいでないことを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message numerus="yes">
        <source>%lld items that rebuild automatically — nothing to lose.</source>
        <translation>
            <numerusform>自動的に再作成される %lld 個の項目 — 失うものはありません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld items you haven&apos;t touched in half a year. Check, then remove.</source>
        <translation>
            <numerusform>半年間使用していない %lld 個の項目。確認してから削除してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>%1 unused for 6+ months</source>
        <translation>6 か月以上未使用：%1</translation>
    </message>
    <message numerus="yes">
        <source>%lld</source>
        <translation>
            <numerusform>%lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t save your Keep list: </source>
        <translation>保持リストを保存できませんでした：</translation>
    </message>
    <message numerus="yes">
        <source>%lld copies weren&apos;t moved: on a full byte check they differed from the kept file.</source>
        <translation>
            <numerusform>%lld 個のコピーは移動されませんでした：全バイトを比較したところ、保持したファイルと異なっていました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t restore it — the Trash was emptied, or something is in the original place now.</source>
        <translation>復元できませんでした — ゴミ箱が空にされたか、元の場所に別のものがあります。</translation>
    </message>
    <message>
        <source>Couldn&apos;t restore them — the Trash was emptied, or something is in the original place now.</source>
        <translation>復元できませんでした — ゴミ箱が空にされたか、元の場所に別のものがあります。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>AI-Agent Ready</source>
        <translation>AI エージェント対応</translation>
    </message>
    <message>
        <source>Built-in MCP server · Claude, Cursor, Codex, Gemini clean up with the same guard rails as you</source>
        <translation>MCP サーバ内蔵 · Claude、Cursor、Codex、Gemini もあなたと同じ安全策でクリーンアップします</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Rescan the disk (⌘R)</source>
        <translation>ディスクを再スキャン（Ctrl+R）</translation>
    </message>
    <message>
        <source>See what fills your Mac — and safely get it back.</source>
        <translation>コンピュータの容量を何が占めているかを確認し、安全に取り戻しましょう。</translation>
    </message>
    <message>
        <source>This item no longer exists.</source>
        <translation>この項目はもう存在しません。</translation>
    </message>
    <message>
        <source>Scan problem</source>
        <translation>スキャンの問題</translation>
    </message>
    <message>
        <source>Corvalen is starting…</source>
        <translation>Corvalen を起動しています…</translation>
    </message>
    <message>
        <source>Settings open as soon as the launch screen is done.</source>
        <translation>起動画面が終わるとすぐに設定が開きます。</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Scan Now</source>
        <translation>今すぐスキャン</translation>
    </message>
    <message>
        <source>Empty it in Finder to free the space</source>
        <translation>容量を空けるにはファイルマネージャでゴミ箱を空にしてください</translation>
    </message>
    <message>
        <source>free</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Not scanned yet</source>
        <translation>未スキャン</translation>
    </message>
    <message>
        <source>New in this version</source>
        <translation>このバージョンの新機能</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>ウインドウを閉じる</translation>
    </message>
    <message>
        <source>Quit Corvalen</source>
        <translation>Corvalen を終了</translation>
    </message>
    <message>
        <source>Corvalen Help</source>
        <translation>Corvalen ヘルプ</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>What Is Safe to Delete?</source>
        <translation>何を削除しても安全？</translation>
    </message>
    <message>
        <source>Privacy &amp; Security</source>
        <translation>プライバシーとセキュリティ</translation>
    </message>
    <message>
        <source>About Corvalen</source>
        <translation>Corvalen について</translation>
    </message>
    <message>
        <source>See what fills your Mac — and safely get it back.
Built for developers and AI users. Nothing leaves your Mac.</source>
        <translation>コンピュータの容量を何が占めているかを確認し、安全に取り戻しましょう。
開発者と AI ユーザーのために。データはコンピュータの外に出ません。</translation>
    </message>
    <message>
        <source>Update to Corvalen %1…</source>
        <translation>Corvalen %1 を入手…</translation>
    </message>
    <message>
        <source>%1 moved to the Trash since the scan</source>
        <translation>スキャン後にゴミ箱へ移動: %1</translation>
    </message>
    <message>
        <source>Scanned %1</source>
        <translation>%1 にスキャン</translation>
    </message>
    <message numerus="yes">
        <source>Undo Move to Trash (%lld items)</source>
        <translation>
            <numerusform>ゴミ箱への移動を取り消す（%lld 項目）</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>The new language applies when Corvalen reopens.</source>
        <translation>新しい言語は Corvalen を再起動すると適用されます。</translation>
    </message>
    <message>
        <source>Reopen Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>あとで</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>もう一度確認</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Every local model from Ollama, LM Studio and Hugging Face in one place — and the ones stored twice.</source>
        <translation>Ollama、LM Studio、Hugging Face のすべてのローカルモデルを一か所に — 重複して保存されているものも。</translation>
    </message>
    <message>
        <source>Reading model folders…</source>
        <translation>モデルフォルダを読み込み中…</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Biggest first · last used is the last time a model file was read</source>
        <translation>大きい順 · 最終使用日はモデルファイルが最後に読み込まれた日時です</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You can download it again later. Undo is in Cleanup › Recently moved to Trash.</source>
        <translation>あとで再ダウンロードできます。取り消しは「クリーンアップ › 最近ゴミ箱に移動した項目」から行えます。</translation>
    </message>
    <message>
        <source>Let Claude, Cursor, Codex, Gemini and other assistants check your disk and clean up with Corvalen — through MCP, in their app or in the terminal.</source>
        <translation>Claude、Cursor、Codex、Gemini などのアシスタントが、MCP を通じてアプリやターミナルから Corvalen でディスクを調べ、クリーンアップできるようにします。</translation>
    </message>
    <message>
        <source>This build doesn&apos;t include the corvalen helper. Build with scripts/build.sh.</source>
        <translation>このビルドには corvalen ヘルパーが含まれていません。Corvalen のソースフォルダで cmake --build build --target corvalen を実行してビルドしてください。</translation>
    </message>
    <message>
        <source>Try asking</source>
        <translation>試しに聞いてみましょう</translation>
    </message>
    <message>
        <source>Once connected, in any of them</source>
        <translation>接続後、どのアシスタントでも</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>Agents get the same guard rails as you</source>
        <translation>エージェントにもあなたと同じ安全策が適用されます</translation>
    </message>
    <message>
        <source>Agents can only move items Corvalen itself suggests, after a preview and your confirmation. Everything goes to the Trash, is undoable (also by asking the agent), and personal data is always refused.</source>
        <translation>エージェントが移動できるのは Corvalen 自身が提案した項目のみで、プレビューとあなたの確認が必要です。すべてゴミ箱に移動され、取り消すことができ（エージェントに頼むこともできます）、個人データは常に拒否されます。</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>コマンドライン</translation>
    </message>
    <message>
        <source>For scripts, CI and agents without MCP</source>
        <translation>スクリプト、CI、MCP を使わないエージェント向け</translation>
    </message>
    <message>
        <source>Copy the agent guide (for AGENTS.md / CLAUDE.md)</source>
        <translation>エージェントガイドをコピー（AGENTS.md / CLAUDE.md 用）</translation>
    </message>
    <message>
        <source>Nothing is deleted permanently: only you can empty the Trash, and you can undo this here. Each item is checked again on disk before it moves.</source>
        <translation>完全に削除されることはありません。ゴミ箱を空にできるのはあなただけで、ここから取り消すこともできます。各項目は移動する前にディスク上で再確認されます。</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>大きなファイル</translation>
    </message>
    <message>
        <source>Building map…</source>
        <translation>マップを作成中…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>A scheduled scan runs at low priority, then exits — nothing stays running in between.</source>
        <translation>スケジュールされたスキャンは低い優先度で実行され、終わると終了します — その間に常駐するものはありません。</translation>
    </message>
    <message>
        <source>Automatic scan</source>
        <translation>自動スキャン</translation>
    </message>
    <message>
        <source>Zadiridur</source>
        <translation>Zadiridur</translation>
    </message>
    <message>
        <source>Only Safe items (caches and build output that rebuild themselves) — never models, simulators, VMs, downloads or anything you kept. Everything goes to the Trash and can be undone; you get a notification.</source>
        <translation>安全な項目（自動的に再作成されるキャッシュとビルド出力）のみ — モデル、仮想マシン、ダウンロード、保持した項目は対象外です。すべてゴミ箱に移動されて取り消すことができ、通知でお知らせします。</translation>
    </message>
    <message>
        <source>Clean up automatically after scheduled scans</source>
        <translation>スケジュールされたスキャンの後に自動でクリーンアップ</translation>
    </message>
    <message>
        <source>Only items unused for</source>
        <translation>次の期間未使用の項目のみ</translation>
    </message>
    <message>
        <source>Right now it would move</source>
        <translation>現時点で移動される量</translation>
    </message>
    <message>
        <source>Turn on an automatic scan above — Zadiridur runs after scheduled scans.</source>
        <translation>上で自動スキャンをオンにしてください — Zadiridur はスケジュールされたスキャンの後に実行されます。</translation>
    </message>
    <message>
        <source>Corvalen uses this language; your Mac keeps its own.</source>
        <translation>Corvalen はこの言語を使います。デスクトップの言語設定は変わりません。</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>システムトレイ</translation>
    </message>
    <message>
        <source>Show Corvalen in the menu bar</source>
        <translation>システムトレイに Corvalen を表示</translation>
    </message>
    <message>
        <source>Show free space next to the icon</source>
        <translation>アイコンのツールチップに空き容量を表示</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Notify me when something needs attention</source>
        <translation>注意が必要なときに通知する</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>通知サービスが実行されていません</translation>
    </message>
    <message>
        <source>Low space</source>
        <translation>空き容量の不足</translation>
    </message>
    <message>
        <source>Disk grew by</source>
        <translation>ディスクの増加量</translation>
    </message>
    <message>
        <source>Safe cleanup reaches</source>
        <translation>安全に削除できる量</translation>
    </message>
    <message>
        <source>Command Line</source>
        <translation>コマンドライン</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy install command</source>
        <translation>インストールコマンドをコピー</translation>
    </message>
    <message>
        <source>Scan from Terminal, scripts or Raycast</source>
        <translation>ターミナルやスクリプトからスキャン</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>データとプライバシー</translation>
    </message>
    <message>
        <source>Scan data</source>
        <translation>スキャンデータ</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Forget all scans</source>
        <translation>すべてのスキャンを消去</translation>
    </message>
    <message>
        <source>Delete Scan Data…</source>
        <translation>スキャンデータを削除…</translation>
    </message>
    <message>
        <source>Scans list your folder names, so they&apos;re stored only on this Mac and readable only by your user account. They never leave it.</source>
        <translation>スキャンにはフォルダ名が含まれるため、このコンピュータにのみ保存され、あなたのユーザアカウントだけが読み取れます。外部に送信されることはありません。</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>ヘルプを開く</translation>
    </message>
    <message>
        <source>Delete all scan data?</source>
        <translation>すべてのスキャンデータを削除しますか？</translation>
    </message>
    <message>
        <source>Delete Scan Data</source>
        <translation>スキャンデータを削除</translation>
    </message>
    <message>
        <source>Removes the saved report, history chart and change tracking. Your files, the Keep list and Undo history are not touched. You can scan again any time.</source>
        <translation>保存されたレポート、履歴グラフ、変更の追跡を削除します。ファイル、保持リスト、取り消し履歴には影響しません。いつでも再スキャンできます。</translation>
    </message>
    <message>
        <source>Scan data not deleted</source>
        <translation>スキャンデータは削除されませんでした</translation>
    </message>
    <message>
        <source>Every Corvalen update, newest first. Updates are free for life.</source>
        <translation>Corvalen のすべてのアップデート（新しい順）。アップデートはずっと無料です。</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>アップデートを入手</translation>
    </message>
    <message>
        <source>No release notes</source>
        <translation>リリースノートはありません</translation>
    </message>
    <message>
        <source>They&apos;re part of the app download. Check for Updates to get the latest version.</source>
        <translation>リリースノートはアプリのダウンロードに含まれています。「アップデートを確認」で最新バージョンを入手してください。</translation>
    </message>
    <message>
        <source>This version</source>
        <translation>このバージョン</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Copy setup</source>
        <translation>設定をコピー</translation>
    </message>
    <message>
        <source>Same weights, different apps</source>
        <translation>同じ重み、別のアプリ</translation>
    </message>
    <message>
        <source>Shares storage (clone)</source>
        <translation>ストレージを共有（クローン）</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>No local models</source>
        <translation>ローカルモデルはありません</translation>
    </message>
    <message>
        <source>Models pulled with Ollama or downloaded in LM Studio and Hugging Face show up here.</source>
        <translation>Ollama で取得したモデルや、LM Studio、Hugging Face でダウンロードしたモデルがここに表示されます。</translation>
    </message>
    <message>
        <source>These are cleaned by their own tool — paste into Terminal</source>
        <translation>これらは専用のツールで削除します — ターミナルに貼り付けてください</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>詳細を隠す</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>You can free up to</source>
        <translation>最大で解放できる容量</translation>
    </message>
    <message>
        <source>Selects every green item and asks before moving them to the Trash</source>
        <translation>緑色の項目をすべて選択し、ゴミ箱に移動する前に確認します</translation>
    </message>
    <message>
        <source>Filter suggestions</source>
        <translation>提案を絞り込む</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Sort suggestions within each group</source>
        <translation>各グループ内で提案を並べ替え</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>History range: all time</extracomment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Items you chose to keep are hidden from suggestions</source>
        <translation>保持を選んだ項目は提案に表示されません</translation>
    </message>
    <message>
        <source>Corvalen Manual</source>
        <translation>Corvalen マニュアル</translation>
    </message>
    <message>
        <source>Everything you need, from your first scan to the command line.</source>
        <translation>最初のスキャンからコマンドラインまで、必要な情報をすべて。</translation>
    </message>
    <message>
        <source>Writing code? Turn on **Developer details** in the toolbar for paths, commands and internals.</source>
        <translation>コードを書いていますか？ツールバーで**開発者向けの詳細**をオンにすると、パス、コマンド、内部の仕組みが表示されます。</translation>
    </message>
    <message>
        <source>Under the hood</source>
        <translation>内部の仕組み</translation>
    </message>
    <message>
        <source>Copy to paste into Terminal</source>
        <translation>ターミナルに貼り付けるためにコピー</translation>
    </message>
    <message>
        <source>Developer details</source>
        <translation>開発者向けの詳細</translation>
    </message>
    <message>
        <source>Show paths, commands and how things work under the hood</source>
        <translation>パス、コマンド、内部の仕組みを表示</translation>
    </message>
    <message>
        <source>Search help</source>
        <translation>ヘルプを検索</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>ヘルプトピック</translation>
    </message>
    <message>
        <source>Space to preview</source>
        <translation>スペースキーでプレビュー</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>フォルダに表示</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>変更日</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Show one kind of file: videos, disk images, archives…</source>
        <translation>1 種類のファイルのみ表示：ビデオ、ディスクイメージ、アーカイブ…</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Only files not modified for at least…</source>
        <translation>次の期間以上変更されていないファイルのみ…</translation>
    </message>
    <message>
        <source>Filter by name or path</source>
        <translation>名前またはパスで絞り込む</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>すべての種類</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>フォルダに表示</translation>
    </message>
    <message>
        <source>Show on Disk Map</source>
        <translation>ディスクマップに表示</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Click a block to go inside</source>
        <translation>ブロックをクリックすると中に入ります</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>3D City</source>
        <translation>3D シティ</translation>
    </message>
    <message>
        <source>Up one level (⌘↑ or Esc)</source>
        <translation>1 つ上の階層へ（Ctrl+↑ または Esc）</translation>
    </message>
    <message>
        <source>Up one level</source>
        <translation>1 つ上の階層へ</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Rings, blocks (treemap) or a 3D city</source>
        <translation>リング、ブロック（ツリーマップ）、または 3D シティ</translation>
    </message>
    <message>
        <source>Click a ring to go inside · centre or Esc to go back</source>
        <translation>リングをクリックすると中に入ります · 中央または Esc で戻ります</translation>
    </message>
    <message>
        <source>Full Disk Access is on</source>
        <translation>Corvalen はホームフォルダ全体を読み取れます</translation>
    </message>
    <message>
        <source>Give Corvalen Full Disk Access for a complete map</source>
        <translation>完全なマップを作成するには、Corvalen がホームフォルダ全体を読み取れるようにしてください</translation>
    </message>
    <message>
        <source>This scan was made before you granted it. Scan again to measure Mail, Safari and other protected folders.</source>
        <translation>このスキャンは、Corvalen がホームフォルダ全体を読めるようになる前に行われました。読めなかったフォルダを測定するには、もう一度スキャンしてください。</translation>
    </message>
    <message>
        <source>Without it, protected folders (Mail, Safari, other apps&apos; containers) can&apos;t be measured. Grant it, then rescan.</source>
        <translation>許可しないと、Corvalen が開けないフォルダは測定できません。ユーザーアカウントに読み取り権限を与えてから再スキャンしてください。</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>詳しく見る</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>Developer &amp; AI clutter</source>
        <translation>開発と AI の不要データ</translation>
    </message>
    <message>
        <source>What you could remove, by kind</source>
        <translation>削除できるもの（種類別）</translation>
    </message>
    <message>
        <source>Review all in Cleanup →</source>
        <translation>クリーンアップですべて確認 →</translation>
    </message>
    <message>
        <source>Since last scan</source>
        <translation>前回のスキャン以降</translation>
    </message>
    <message>
        <source>No folder changed by more than 300 MB.</source>
        <translation>300 MB 以上変化したフォルダはありません。</translation>
    </message>
    <message>
        <source>Open History →</source>
        <translation>履歴を開く →</translation>
    </message>
    <message>
        <source>Where your space went</source>
        <translation>容量の使われ方</translation>
    </message>
    <message>
        <source>The biggest concrete folders and files</source>
        <translation>最も大きい具体的なフォルダとファイル</translation>
    </message>
    <message>
        <source>Recommended for you</source>
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>See all suggestions →</source>
        <translation>すべての提案を表示 →</translation>
    </message>
    <message>
        <source>By file type</source>
        <translation>ファイルの種類別</translation>
    </message>
    <message>
        <source>What kind of data fills the disk</source>
        <translation>ディスクを占めているデータの種類</translation>
    </message>
    <message>
        <source>Used space at each scan</source>
        <translation>スキャンごとの使用容量</translation>
    </message>
    <message>
        <source>Lower %1</source>
        <translation>%1を下げる</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>%1を上げる</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>リリースページを開く</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>アップデートの確認に失敗しました</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the Trash. Open %1 in your file manager.</source>
        <translation>ゴミ箱を開けませんでした。ファイルマネージャで %1 を開いてください。</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>ペースト</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>What&apos;s filling my disk?</source>
        <translation>ディスクを何が占めていますか？</translation>
    </message>
    <message>
        <source>Find caches I can safely delete and move them to the Trash.</source>
        <translation>安全に削除できるキャッシュを見つけて、ゴミ箱に移動してください。</translation>
    </message>
    <message>
        <source>Which of my local AI models haven&apos;t I used in months?</source>
        <translation>何か月も使っていないローカル AI モデルはどれですか？</translation>
    </message>
    <message>
        <source>Are there stale projects with big node_modules?</source>
        <translation>大きな node_modules を持つ放置されたプロジェクトはありますか？</translation>
    </message>
    <message>
        <source>Why is System Data so big?</source>
        <translation>システムデータがこんなに大きいのはなぜですか？</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Not found on this Mac</source>
        <translation>このコンピュータに見つかりません</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>問題が発生しました。</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>Copies the claude mcp add command</source>
        <translation>claude mcp add コマンドをコピーします</translation>
    </message>
    <message>
        <source>Copies the config entry to add by hand</source>
        <translation>手動で追加する設定項目をコピーします</translation>
    </message>
    <message>
        <source>Copy “%1”</source>
        <translation>「%1」をコピー</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>ゴミ箱に移動…</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>%1に使用</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Trash?</source>
        <translation>%1（%2）をゴミ箱に移動しますか？</translation>
    </message>
    <message numerus="yes">
        <source>%lld · %1</source>
        <translation>
            <numerusform>%lld · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 file in %lld places · %2 could be freed</source>
        <translation>
            <numerusform>%1 のファイルが %lld か所にあります · %2 を解放できます</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy command</source>
        <translation>コマンドをコピー</translation>
    </message>
    <message>
        <source>Remove this copy…</source>
        <translation>このコピーを削除…</translation>
    </message>
    <message numerus="yes">
        <source>%lld models</source>
        <translation>
            <numerusform>%lld 個のモデル</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stored more than once</source>
        <translation>%1 が重複して保存されています</translation>
    </message>
    <message numerus="yes">
        <source>%lld selected · %1</source>
        <translation>
            <numerusform>%lld 個を選択 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld marked “review” — make sure you don&apos;t need them</source>
        <translation>
            <numerusform>%lld 個が「要確認」です — 不要であることを確認してください</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %lld commands</source>
        <translation>
            <numerusform>%lld 個のコマンドをコピー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld to Trash</source>
        <translation>
            <numerusform>%lld 個をゴミ箱に移動</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld items (%1) to the Trash?</source>
        <translation>
            <numerusform>%lld 個の項目（%1）をゴミ箱に移動しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld items · %1</source>
        <translation>
            <numerusform>%lld 個の項目 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>All safe — rebuilt automatically</source>
        <translation>すべて安全 — 自動的に再作成されます</translation>
    </message>
    <message>
        <source>**%1** safe — rebuilds automatically</source>
        <translation>**%1** 安全 — 自動的に再作成されます</translation>
    </message>
    <message>
        <source>**%1** review — your data or a re-download</source>
        <translation>**%1** 要確認 — あなたのデータまたは再ダウンロードが必要なもの</translation>
    </message>
    <message>
        <source>Clean All Safe · %1</source>
        <translation>安全な項目をすべて削除 · %1</translation>
    </message>
    <message>
        <source>project touched %1</source>
        <translation>プロジェクトの最終更新 %1</translation>
    </message>
    <message>
        <source>modified %1</source>
        <translation>%1に変更</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>Stop keeping</source>
        <translation>保持をやめる</translation>
    </message>
    <message>
        <source>Keep — hide from suggestions</source>
        <translation>保持 — 提案に表示しない</translation>
    </message>
    <message>
        <source>Nothing kept</source>
        <translation>保持している項目はありません</translation>
    </message>
    <message>
        <source>Use the bookmark on a suggestion to keep it.</source>
        <translation>提案のブックマークを使うと保持できます。</translation>
    </message>
    <message>
        <source>Nothing to clean here</source>
        <translation>ここで削除するものはありません</translation>
    </message>
    <message>
        <source>No suggestions match these filters.</source>
        <translation>この条件に一致する提案はありません。</translation>
    </message>
    <message numerus="yes">
        <source>Kept (%lld)</source>
        <translation>
            <numerusform>保持（%lld）</numerusform>
        </translation>
    </message>
    <message>
        <source>Recently moved to Trash</source>
        <translation>最近ゴミ箱に移動した項目</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>プロジェクト：%1</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 を選択</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>選択解除</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>No topics match “%1”</source>
        <translation>「%1」に一致するトピックはありません</translation>
    </message>
    <message numerus="yes">
        <source>Trends appear after 3 scans — %lld so far.</source>
        <translation>
            <numerusform>傾向は 3 回スキャンした後に表示されます — 現在 %lld 回です。</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1/wk</source>
        <translation>+%1/週</translation>
    </message>
    <message>
        <source>1W</source>
        <extracomment>History range: one week</extracomment>
        <translation>1週</translation>
    </message>
    <message>
        <source>1M</source>
        <extracomment>History range: one month</extracomment>
        <translation>1か月</translation>
    </message>
    <message>
        <source>3M</source>
        <extracomment>History range: three months</extracomment>
        <translation>3か月</translation>
    </message>
    <message>
        <source>6M</source>
        <extracomment>History range: six months</extracomment>
        <translation>6か月</translation>
    </message>
    <message>
        <source>1Y</source>
        <extracomment>History range: one year</extracomment>
        <translation>1年</translation>
    </message>
    <message>
        <source>past week</source>
        <translation>過去 1 週間</translation>
    </message>
    <message>
        <source>past month</source>
        <translation>過去 1 か月</translation>
    </message>
    <message>
        <source>past 3 months</source>
        <translation>過去 3 か月</translation>
    </message>
    <message>
        <source>past 6 months</source>
        <translation>過去 6 か月</translation>
    </message>
    <message>
        <source>past year</source>
        <translation>過去 1 年</translation>
    </message>
    <message>
        <source>all time</source>
        <translation>全期間</translation>
    </message>
    <message numerus="yes">
        <source>%lld files over 100 MB · %1</source>
        <translation>
            <numerusform>100 MB を超えるファイル %lld 個 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld files (%1) to the Trash?</source>
        <translation>
            <numerusform>%lld 個のファイル（%1）をゴミ箱に移動しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld files to Trash…</source>
        <translation>
            <numerusform>%lld 個のファイルをゴミ箱に移動…</numerusform>
        </translation>
    </message>
    <message>
        <source>Any age</source>
        <translation>すべての期間</translation>
    </message>
    <message>
        <source>6 mo+</source>
        <translation>6か月以上</translation>
    </message>
    <message>
        <source>1 yr+</source>
        <translation>1年以上</translation>
    </message>
    <message>
        <source>2 yr+</source>
        <translation>2年以上</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No large files</source>
        <translation>大きなファイルはありません</translation>
    </message>
    <message>
        <source>No matching files</source>
        <translation>一致するファイルはありません</translation>
    </message>
    <message>
        <source>The last scan found no files over 100 MB that are still there.</source>
        <translation>前回のスキャンでは、現在も存在する 100 MB を超えるファイルは見つかりませんでした。</translation>
    </message>
    <message>
        <source>No large file matches this kind, age and search.</source>
        <translation>この種類、期間、検索条件に一致する大きなファイルはありません。</translation>
    </message>
    <message>
        <source>Disk map of your disk, %1</source>
        <translation>ディスク全体のディスクマップ、%1</translation>
    </message>
    <message>
        <source>Disk map of %1, %2</source>
        <translation>%1 のディスクマップ、%2</translation>
    </message>
    <message numerus="yes">
        <source>Contains %lld items, biggest first.</source>
        <translation>
            <numerusform>%lld 個の項目を含みます（大きい順）。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Opens this folder on the map</source>
        <translation>このフォルダをマップで開きます</translation>
    </message>
    <message>
        <source>Smaller items</source>
        <translation>小さな項目</translation>
    </message>
    <message numerus="yes">
        <source>%lld items</source>
        <translation>
            <numerusform>%lld 個の項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Go to %1</source>
        <translation>%1 に移動</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of everything scanned</source>
        <translation>
            <numerusform>スキャンした全体の %lld%</numerusform>
        </translation>
    </message>
    <message>
        <source>Macintosh HD</source>
        <translation>このコンピュータ</translation>
    </message>
    <message>
        <source>Rings</source>
        <translation>リング</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>click a ring</source>
        <translation>リングをクリック</translation>
    </message>
    <message>
        <source>↑ click to go back</source>
        <translation>↑ クリックして戻る</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of disk</source>
        <translation>
            <numerusform>ディスクの %lld%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld% of %1</source>
        <translation>
            <numerusform>%1 の %lld%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your Mac is %lld% full</source>
        <translation>
            <numerusform>コンピュータの使用率は %lld% です</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1 of %2 used. Biggest areas: %3.</source>
        <translation>%2 のうち %1 を使用中。主な内訳：%3。</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%2 中 %1 使用</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>空き %1</translation>
    </message>
    <message>
        <source>Protected / unreadable data</source>
        <translation>保護された／読み取れないデータ</translation>
    </message>
    <message>
        <source>macOS system volumes</source>
        <translation>システムファイル</translation>
    </message>
    <message>
        <source>Free right now</source>
        <translation>現在の空き容量</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of your disk</source>
        <translation>
            <numerusform>ディスクの %lld%</numerusform>
        </translation>
    </message>
    <message>
        <source>Safe to clean</source>
        <translation>安全に削除可能</translation>
    </message>
    <message>
        <source>Rebuilds automatically</source>
        <translation>自動的に再作成されます</translation>
    </message>
    <message>
        <source>Worth reviewing</source>
        <translation>確認をおすすめ</translation>
    </message>
    <message>
        <source>Models, simulators, VMs</source>
        <translation>モデル、仮想マシン、ダウンロード</translation>
    </message>
    <message>
        <source>Purgeable</source>
        <translation>root 用の予約領域</translation>
    </message>
    <message>
        <source>macOS frees this on its own</source>
        <translation>管理者用に確保されています</translation>
    </message>
    <message>
        <source>Rescan later to see what changed</source>
        <translation>あとで再スキャンすると変化を確認できます</translation>
    </message>
    <message>
        <source>Compared with %1</source>
        <translation>%1との比較</translation>
    </message>
    <message numerus="yes">
        <source>%lld GB</source>
        <translation>
            <numerusform>%lld GB</numerusform>
        </translation>
    </message>
    <message>
        <source>Free up to %1</source>
        <translation>最大 %1 を解放</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>すべてのデータ</translation>
    </message>
    <message numerus="yes">
        <source>%lld%</source>
        <translation>
            <numerusform>%lld%</numerusform>
        </translation>
    </message>
    <message>
        <source>Unused 6+ mo</source>
        <translation>6か月以上未使用</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Scheduled — runs in the background, even when Corvalen is closed.</source>
        <translation>スケジュール済み — Corvalen を閉じていてもバックグラウンドで実行されます。</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 週間</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 か月</translation>
    </message>
    <message>
        <source>2 months</source>
        <translation>2 か月</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 か月</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Corvalen can&apos;t show an icon there.</source>
        <translation>このデスクトップにはシステムトレイがないため、Corvalen はアイコンを表示できません。</translation>
    </message>
    <message>
        <source>Free space at a glance, plus Scan and Clean All Safe. Closing the window keeps it running there.</source>
        <translation>空き容量をひと目で確認でき、スキャンや安全な項目の一括削除もできます。ウインドウを閉じても Corvalen はシステムトレイで動作し続けます。</translation>
    </message>
    <message>
        <source>below %1% or %2 GB</source>
        <translation>%1% または %2 GB 未満</translation>
    </message>
    <message>
        <source>%1 GB since the last scan</source>
        <translation>前回のスキャンから %1 GB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>At most one notification per scan, and the same kind is never repeated within %1 days unless things got worse.</source>
        <translation>通知はスキャンごとに最大 1 回です。状況が悪化しない限り、同じ種類の通知が %1 日以内に繰り返されることはありません。</translation>
    </message>
    <message>
        <source>Scan from Terminal, scripts or Raycast: `corvalen`, `corvalen --json`, `corvalen --no-scan --json`. See Help › Command line.</source>
        <translation>ターミナルやスクリプトからスキャン：`corvalen`、`corvalen --json`、`corvalen --no-scan --json`。詳しくは「ヘルプ › コマンドライン」をご覧ください。</translation>
    </message>
    <message>
        <source>This build doesn&apos;t include the corvalen tool. Build it with `%1` in CorvalenKit.</source>
        <translation>このビルドには corvalen ツールが含まれていません。Corvalen のソースフォルダで `%1` を実行してビルドしてください。</translation>
    </message>
    <message>
        <source>Corvalen %1 is available</source>
        <translation>Corvalen %1 が利用可能です</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>最終確認：%1</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Once a day Corvalen asks %1 whether a new version is out. The request contains only the Corvalen and macOS version numbers. Every update is signed by Morvex and verified before it&apos;s installed. Updates are free for life.</source>
        <translation>Corvalen は 1 日に 1 回、新しいバージョンが出ているかを %1 に問い合わせます。リクエストに含まれるのは Corvalen のバージョン番号だけです。新しいバージョンはリリースページとしてブラウザで開きます。Corvalen 自身が何かをダウンロードしたりインストールしたりすることはありません。アップデートはずっと無料です。</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Change over the %1</source>
        <translation>%1の変化</translation>
    </message>
    <message>
        <source>One scan in the %1 — the trend needs two.</source>
        <translation>%1のスキャンは 1 回です — 傾向の表示には 2 回必要です。</translation>
    </message>
    <message>
        <source>No scans in the %1.</source>
        <translation>%1のスキャンはありません。</translation>
    </message>
    <message numerus="yes">
        <source>%lld scans</source>
        <translation>
            <numerusform>%lld 回のスキャン</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 used</source>
        <translation>%1 使用</translation>
    </message>
    <message>
        <source>%1%2 since the scan before</source>
        <translation>前回のスキャンから %1%2</translation>
    </message>
    <message>
        <source>%1 moved to the Trash that day</source>
        <translation>この日 %1 をゴミ箱に移動</translation>
    </message>
    <message>
        <source>%1 free · %2 safe to clean</source>
        <translation>空き %1 · 安全に削除可能 %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>%1 の新しいバージョンが利用可能です！</translation>
    </message>
    <message>
        <source>%1 %2 is out — you have %3. Its release page tells what&apos;s new and how to install it.</source>
        <translation>%1 %2 が公開されました — 現在のバージョンは %3 です。新機能とインストール方法はリリースページをご覧ください。</translation>
    </message>
    <message>
        <source>Clutter over time</source>
        <translation>不要データの推移</translation>
    </message>
    <message>
        <source>What Corvalen could free at each scan</source>
        <translation>各スキャン時に Corvalen が解放できた容量</translation>
    </message>
    <message>
        <source>Appears after two scans.</source>
        <translation>2 回スキャンすると表示されます。</translation>
    </message>
    <message>
        <source>Keeps growing</source>
        <translation>増え続けているもの</translation>
    </message>
    <message>
        <source>Folders that grew steadily across recent scans</source>
        <translation>最近のスキャンで着実に増えているフォルダ</translation>
    </message>
    <message>
        <source>Turn on weekly scans</source>
        <translation>毎週のスキャンをオンにする</translation>
    </message>
    <message>
        <source>Nothing is growing steadily. Nice and stable.</source>
        <translation>着実に増えているものはありません。安定しています。</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Time range for the totals, charts and timeline below</source>
        <translation>下の合計、グラフ、タイムラインの期間</translation>
    </message>
    <message>
        <source>Used space</source>
        <translation>使用容量</translation>
    </message>
    <message>
        <source>Show all time</source>
        <translation>全期間を表示</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>ゴミ箱に移動済み</translation>
    </message>
    <message>
        <source>Restored %1, but %2 couldn&apos;t be put back. Use Finder&apos;s Put Back for those.</source>
        <translation>%1 を復元しましたが、%2 は元に戻せませんでした。それらはファイルマネージャでゴミ箱から復元してください。</translation>
    </message>
    <message>
        <source>Remove apps you no longer use, along with what they leave in your Library. It all goes to the Trash with Undo — parts of macOS are never offered.</source>
        <translation>使わなくなったアプリを、設定やキャッシュに残したファイルと一緒に削除します。すべて取り消し可能な状態でゴミ箱に移動されます — システムの一部が候補になることはありません。</translation>
    </message>
    <message>
        <source>Installed Apps</source>
        <translation>インストール済みのアプリ</translation>
    </message>
    <message>
        <source>Looking through your Applications folders…</source>
        <translation>アプリのフォルダを確認しています…</translation>
    </message>
    <message>
        <source>Looking for leftovers of removed apps…</source>
        <translation>削除されたアプリの残りファイルを探しています…</translation>
    </message>
    <message>
        <source>Open Corvalen</source>
        <translation>Corvalen を開く</translation>
    </message>
    <message>
        <source>No scan yet</source>
        <translation>スキャンはまだありません</translation>
    </message>
    <message>
        <source>Scan once to see what fills your Mac.</source>
        <translation>一度スキャンすると、コンピュータの容量を何が占めているかがわかります。</translation>
    </message>
    <message>
        <source>used</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Jump to</source>
        <translation>移動先</translation>
    </message>
    <message>
        <source>Clean Safe</source>
        <translation>安全な項目を削除</translation>
    </message>
    <message>
        <source>App Store</source>
        <translation>ソフトウェアストア</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>アプリを検索</translation>
    </message>
    <message>
        <source>Folders and settings named for apps that are no longer installed and haven&apos;t changed in two weeks. Nothing is selected until you choose.</source>
        <translation>もうインストールされていないアプリの名前が付いた、2 週間変更のないフォルダと設定です。あなたが選ぶまで何も選択されません。</translation>
    </message>
    <message>
        <source>No leftovers found</source>
        <translation>残りファイルは見つかりませんでした</translation>
    </message>
    <message>
        <source>Nothing in your Library belongs to an app that&apos;s no longer installed.</source>
        <translation>設定やキャッシュに、もうインストールされていないアプリのものはありません。</translation>
    </message>
    <message>
        <source>Hide items</source>
        <translation>項目を隠す</translation>
    </message>
    <message>
        <source>Show items</source>
        <translation>項目を表示</translation>
    </message>
    <message>
        <source>May hold your documents</source>
        <translation>書類を含む可能性あり</translation>
    </message>
    <message>
        <source>Matched by name</source>
        <translation>名前で一致</translation>
    </message>
    <message>
        <source>Include %1</source>
        <translation>%1 を含める</translation>
    </message>
    <message>
        <source>Finding what it left behind…</source>
        <translation>残したファイルを探しています…</translation>
    </message>
    <message>
        <source>It left nothing in your Library.</source>
        <translation>設定やキャッシュには何も残っていません。</translation>
    </message>
    <message>
        <source>Everything moves to the Trash, and Undo puts it all back. Items marked as possibly holding your documents, or matched only by name, stay unless you tick them.</source>
        <translation>すべてゴミ箱に移動され、取り消せばすべて元に戻ります。書類を含む可能性がある項目や、名前だけで一致した項目は、チェックを入れない限りそのまま残ります。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Arrow keys orbit, + and - zoom, Home goes back to the start</source>
        <translation>矢印キーで回転、+ と - でズーム、Home で最初に戻ります</translation>
    </message>
    <message>
        <source>Drag to orbit · scroll to zoom · double-click to open</source>
        <translation>ドラッグで回転 · スクロールでズーム · ダブルクリックで開く</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>最終起動：%1</translation>
    </message>
    <message>
        <source>Never opened</source>
        <translation>起動履歴なし</translation>
    </message>
    <message>
        <source>Leftovers of Removed Apps</source>
        <translation>削除されたアプリの残りファイル</translation>
    </message>
    <message numerus="yes">
        <source>Leftovers of Removed Apps (%lld)</source>
        <translation>
            <numerusform>削除されたアプリの残りファイル（%lld）</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is deleted: you can put it all back with Undo, or from the Trash, until you empty it.</source>
        <translation>完全に削除されるものはありません。ゴミ箱を空にするまでは、取り消すか、ゴミ箱からすべて元に戻せます。</translation>
    </message>
    <message numerus="yes">
        <source>%lld of them may hold your documents.</source>
        <translation>
            <numerusform>そのうち %lld 個には書類が含まれている可能性があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · last changed %2</source>
        <translation>%1 · 最終変更：%2</translation>
    </message>
    <message>
        <source>in apps</source>
        <translation>アプリで使用中</translation>
    </message>
    <message>
        <source>Last Opened</source>
        <translation>最終起動</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべての選択を解除</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>%1 をゴミ箱に移動</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of the disk</source>
        <translation>
            <numerusform>ディスクの %lld%</numerusform>
        </translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <translation>%2 の %1%</translation>
    </message>
    <message>
        <source>· scanned %1</source>
        <translation>· %1 にスキャン</translation>
    </message>
    <message>
        <source>free of %1</source>
        <translation>空き（全体 %1）</translation>
    </message>
    <message>
        <source>%1 since last scan</source>
        <translation>前回のスキャンから %1</translation>
    </message>
    <message>
        <source>Opens Cleanup with every safe item (%1) selected</source>
        <translation>安全な項目（%1）をすべて選択した状態でクリーンアップを開きます</translation>
    </message>
    <message numerus="yes">
        <source>Move %1 and %lld items to the Trash?</source>
        <translation>
            <numerusform>%1 と %lld 個の項目をゴミ箱に移動しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>You can put it all back with Undo. If macOS asks for your password, it&apos;s because the App Store installed this app.</source>
        <translation>取り消せばすべて元に戻せます。システムからパスワードを求められた場合は、このアプリがソフトウェアストアからインストールされたためです。</translation>
    </message>
    <message>
        <source>You can put it all back with Undo, or from the Trash, until you empty it.</source>
        <translation>ゴミ箱を空にするまでは、取り消すか、ゴミ箱からすべて元に戻せます。</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>%1 is open. Quit it first, so it doesn&apos;t write its files again.</source>
        <translation>%1 が開いています。ファイルが再び書き込まれないよう、先に終了してください。</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 を終了</translation>
    </message>
    <message>
        <source>Identical files among your own: the big ones from the scan, or everything above a size you pick in a folder. Found quickly from samples, then checked byte for byte right before anything moves. APFS clones are recognised — removing those frees nothing.</source>
        <translation>あなたのファイルの中にある同一ファイルです。スキャンで見つかった大きなファイル、またはフォルダ内で指定したサイズを超えるすべてのファイルが対象です。サンプルからすばやく見つけ、移動する直前に 1 バイトずつ照合します。コピーオンライトのクローンも認識されます — クローンを削除しても容量は空きません。</translation>
    </message>
    <message>
        <source>One copy of each file is kept. Each extra is compared byte for byte with it first; anything that differs stays. Undo is in Cleanup › Recently moved to Trash.</source>
        <translation>各ファイルのコピーを 1 つ保持します。余分なコピーは先に保持するファイルと 1 バイトずつ比較され、異なるものはそのまま残ります。取り消しは「クリーンアップ › 最近ゴミ箱に移動した項目」から行えます。</translation>
    </message>
    <message>
        <source>Code projects and the dependencies and build output they carry. Cleaning keeps your source code — only rebuildable folders go.</source>
        <translation>コードプロジェクトと、その依存関係やビルド出力です。削除してもソースコードは残ります — 削除されるのは再作成できるフォルダだけです。</translation>
    </message>
    <message>
        <source>Stale after</source>
        <translation>放置とみなす期間</translation>
    </message>
    <message>
        <source>Stale only</source>
        <translation>放置のみ</translation>
    </message>
    <message>
        <source>Reading projects and git status…</source>
        <translation>プロジェクトと git の状態を読み込み中…</translation>
    </message>
    <message>
        <source>Only these dependency and build folders move to the Trash. Source code and git history stay. Undo is in Cleanup.</source>
        <translation>ゴミ箱に移動するのは、これらの依存関係とビルドのフォルダだけです。ソースコードと git の履歴は残ります。取り消しはクリーンアップから行えます。</translation>
    </message>
    <message>
        <source>Keep this copy</source>
        <translation>このコピーを保持</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Clone — frees ~0</source>
        <translation>クローン — 解放量 約 0</translation>
    </message>
    <message>
        <source>No duplicates</source>
        <translation>重複はありません</translation>
    </message>
    <message>
        <source>Find identical files</source>
        <translation>同一ファイルを探す</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>重複を探す</translation>
    </message>
    <message>
        <source>Remove All Extra Copies</source>
        <translation>余分なコピーをすべて削除</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>最小サイズ</translation>
    </message>
    <message>
        <source>Only files at least this big are compared. Smaller means more files and a longer search.</source>
        <translation>このサイズ以上のファイルだけを比較します。小さくするほど対象のファイルが増え、検索に時間がかかります。</translation>
    </message>
    <message>
        <source>Big Files from the Scan (100 MB+)</source>
        <translation>スキャンで見つかった大きなファイル（100 MB 以上）</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>フォルダを選択…</translation>
    </message>
    <message>
        <source>Byte-checked before removal</source>
        <translation>削除前にバイト単位で照合</translation>
    </message>
    <message>
        <source>Matched by size and 50 samples; compared in full right before a copy moves</source>
        <translation>サイズと 50 か所のサンプルで一致を判定し、コピーを移動する直前に全体を比較します</translation>
    </message>
    <message>
        <source>Remove extras</source>
        <translation>余分なコピーを削除</translation>
    </message>
    <message>
        <source>This folder holds more files than one search lists, so only part of it was compared. Pick a subfolder to cover the rest.</source>
        <translation>このフォルダには 1 回の検索で扱える数を超えるファイルがあるため、一部のみを比較しました。残りを調べるにはサブフォルダを選択してください。</translation>
    </message>
    <message>
        <source>How your disk changed</source>
        <translation>ディスクの変化</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Scans and cleanups, newest first</source>
        <translation>スキャンとクリーンアップ（新しい順）</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>まだ何もありません。</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>削除</translation>
    </message>
    <message numerus="yes">
        <source>Lists every file of %lld MB or more in %1 — hidden files, apps and libraries are left out — and compares those with the same size. Files it has seen before aren&apos;t read again.</source>
        <translation>
            <numerusform>%1 にある %lld MB 以上のファイルをすべて一覧にし（隠しファイル、アプリ、ライブラリは除きます）、同じサイズのもの同士を比較します。一度読んだファイルは再度読み込みません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No file of %lld MB or more in %1 is stored twice.</source>
        <translation>
            <numerusform>%1 には重複して保存されている %lld MB 以上のファイルはありません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld sets of identical files</source>
        <translation>
            <numerusform>同一ファイル %lld 組</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %1 · %lld MB+</source>
        <translation>
            <numerusform>%1 内 · %lld MB 以上</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld MB</source>
        <translation>
            <numerusform>%lld MB</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld extra copies to the Trash?</source>
        <translation>
            <numerusform>余分なコピー %lld 個をゴミ箱に移動しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld × %1</source>
        <translation>
            <numerusform>%lld × %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Listing files · %1</source>
        <translation>ファイルを一覧中 · %1</translation>
    </message>
    <message>
        <source>Comparing sizes and samples…</source>
        <translation>サイズとサンプルを比較中…</translation>
    </message>
    <message>
        <source>Checking contents · %1 of %2</source>
        <translation>内容を確認中 · %1 / %2</translation>
    </message>
    <message>
        <source>Big files from the scan</source>
        <translation>スキャンで見つかった大きなファイル</translation>
    </message>
    <message>
        <source>Your largest files (100 MB+) from the last scan</source>
        <translation>前回のスキャンで見つかった最も大きなファイル（100 MB 以上）</translation>
    </message>
    <message>
        <source>Looking in %1</source>
        <translation>%1 を検索中</translation>
    </message>
    <message>
        <source>Compares your largest files from the last scan (app data, caches and system files are left out). It reads only a few MB per file, so it&apos;s quick and light.</source>
        <translation>前回のスキャンで見つかった最も大きなファイルを比較します（アプリのデータ、キャッシュ、システムファイルは除きます）。1 ファイルあたり数 MB しか読み込まないため、すばやく軽快です。</translation>
    </message>
    <message>
        <source>None of your big files are stored twice.</source>
        <translation>重複して保存されている大きなファイルはありません。</translation>
    </message>
    <message>
        <source>among big files (100 MB+)</source>
        <translation>大きなファイル（100 MB 以上）の中</translation>
    </message>
    <message>
        <source>%1 to free</source>
        <translation>%1 を解放可能</translation>
    </message>
    <message>
        <source>could be freed</source>
        <translation>解放できる容量</translation>
    </message>
    <message>
        <source>Search Here</source>
        <translation>ここを検索</translation>
    </message>
    <message>
        <source>Choose a folder to look for identical files in.</source>
        <translation>同一ファイルを探すフォルダを選択してください。</translation>
    </message>
    <message numerus="yes">
        <source>Show all %lld events</source>
        <translation>
            <numerusform>%lld 件のイベントをすべて表示</numerusform>
        </translation>
    </message>
    <message>
        <source>Past Week</source>
        <translation>過去 1 週間</translation>
    </message>
    <message>
        <source>Past Month</source>
        <translation>過去 1 か月</translation>
    </message>
    <message>
        <source>Past 3 Months</source>
        <translation>過去 3 か月</translation>
    </message>
    <message>
        <source>Past 6 Months</source>
        <translation>過去 6 か月</translation>
    </message>
    <message>
        <source>Past Year</source>
        <translation>過去 1 年</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>全期間</translation>
    </message>
    <message>
        <source>Disk grew</source>
        <translation>ディスクの増加</translation>
    </message>
    <message>
        <source>Needs two scans</source>
        <translation>2 回のスキャンが必要です</translation>
    </message>
    <message>
        <source>You freed</source>
        <translation>解放した容量</translation>
    </message>
    <message numerus="yes">
        <source>in %lld cleanups</source>
        <translation>
            <numerusform>%lld 回のクリーンアップで</numerusform>
        </translation>
    </message>
    <message>
        <source>Growth rate</source>
        <translation>増加ペース</translation>
    </message>
    <message>
        <source>Needs 2+ days of scans</source>
        <translation>2 日以上のスキャンが必要です</translation>
    </message>
    <message>
        <source>per week, on average</source>
        <translation>1 週間あたりの平均</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいになる時期</translation>
    </message>
    <message>
        <source>Forecast needs a few days of scans</source>
        <translation>予測には数日分のスキャンが必要です</translation>
    </message>
    <message>
        <source>around %1 at this pace</source>
        <translation>このペースだと %1 ごろ</translation>
    </message>
    <message>
        <source>Not growing</source>
        <translation>増えていません</translation>
    </message>
    <message>
        <source>Not filling up at this pace</source>
        <translation>このペースではいっぱいになりません</translation>
    </message>
    <message>
        <source>Every scan and cleanup, %1. Hover the chart for details.</source>
        <translation>%1のすべてのスキャンとクリーンアップです。グラフにポインタを合わせると詳細が表示されます。</translation>
    </message>
    <message>
        <source>Each scan adds a point here. Scan again later — or turn on weekly scans — to see trends.</source>
        <translation>スキャンするたびにここに点が追加されます。傾向を見るには、あとでもう一度スキャンするか、毎週のスキャンをオンにしてください。</translation>
    </message>
    <message numerus="yes">
        <source>%lld scans recorded</source>
        <translation>
            <numerusform>%lld 回のスキャンを記録</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>スケジュールされたスキャン</translation>
    </message>
    <message>
        <source>Biggest change: %1 (%2%3)</source>
        <translation>最大の変化：%1（%2%3）</translation>
    </message>
    <message>
        <source>%1 used · %2 free</source>
        <translation>使用 %1 · 空き %2</translation>
    </message>
    <message numerus="yes">
        <source>Zadiridur moved %lld items to the Trash</source>
        <translation>
            <numerusform>Zadiridur が %lld 個の項目をゴミ箱に移動しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %lld items to the Trash</source>
        <translation>
            <numerusform>%lld 個の項目をゴミ箱に移動しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %lld projects</source>
        <translation>
            <numerusform>%lld 個のプロジェクト内</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clean %lld stale projects · %1</source>
        <translation>
            <numerusform>放置されたプロジェクト %lld 個を削除 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Clean %1 (%2)?</source>
        <translation>%1（%2）を削除しますか？</translation>
    </message>
    <message numerus="yes">
        <source>Clean %lld projects (%1)?</source>
        <translation>
            <numerusform>%lld 個のプロジェクト（%1）を削除しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld items marked Review (agent worktrees, virtual environments) stay where they are. Decide on them in Cleanup.</source>
        <translation>
            <numerusform>「要確認」の %lld 個の項目（エージェントのワークツリー、仮想環境）はそのまま残ります。クリーンアップで判断してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>No stale projects</source>
        <translation>放置されたプロジェクトはありません</translation>
    </message>
    <message>
        <source>No project clutter</source>
        <translation>プロジェクトの不要データはありません</translation>
    </message>
    <message>
        <source>Every project was touched within this period.</source>
        <translation>すべてのプロジェクトがこの期間内に更新されています。</translation>
    </message>
    <message>
        <source>No dependency or build folders found.</source>
        <translation>依存関係やビルドのフォルダは見つかりませんでした。</translation>
    </message>
    <message>
        <source>⎇ %1</source>
        <translation>⎇ %1</translation>
    </message>
    <message>
        <source>Uncommitted changes</source>
        <translation>未コミットの変更</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>放置</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>+%lld</source>
        <translation>
            <numerusform>+%lld</numerusform>
        </translation>
    </message>
    <message>
        <source>active %1</source>
        <translation>最終アクティビティ %1</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 か月</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>Drop a picture here to use it as your photo</source>
        <translation>ここに画像をドロップすると写真として使用します</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>写真を削除</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>個人情報</translation>
    </message>
    <message>
        <source>Shown only in Corvalen, on this Mac — never uploaded.</source>
        <translation>このコンピュータの Corvalen 内でのみ表示され、アップロードされることはありません。</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>役割</translation>
    </message>
    <message>
        <source>Appearance &amp; Language</source>
        <translation>外観と言語</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>その他の設定</translation>
    </message>
    <message>
        <source>Automatic scans, Zadiridur, notifications, menu bar, updates and privacy.</source>
        <translation>自動スキャン、Zadiridur、通知、システムトレイ、アップデート、プライバシー。</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>設定を開く…</translation>
    </message>
    <message>
        <source>e.g. iOS developer, ML engineer</source>
        <translation>例：バックエンド開発者、ML エンジニア</translation>
    </message>
    <message>
        <source>Change Photo…</source>
        <translation>写真を変更…</translation>
    </message>
    <message>
        <source>Choose Photo…</source>
        <translation>写真を選択…</translation>
    </message>
    <message>
        <source>Corvalen %1</source>
        <translation>Corvalen %1</translation>
    </message>
    <message>
        <source>Version %1 is available — free, like every update.</source>
        <translation>バージョン %1 が利用可能です — すべてのアップデートと同じく無料です。</translation>
    </message>
    <message>
        <source>Updates are free for life and install in a click.</source>
        <translation>アップデートはずっと無料です。新しいバージョンはリリースページで開きます。</translation>
    </message>
    <message>
        <source>What your containers, images and build cache take, and the VM disk that holds them all on the Mac.</source>
        <translation>コンテナ、イメージ、ビルドキャッシュが使用している容量と、Docker が仮想マシン内で動いている場合にそれらを収める仮想マシンディスクです。</translation>
    </message>
    <message>
        <source>Ask Docker again</source>
        <translation>Docker に再度問い合わせる</translation>
    </message>
    <message>
        <source>Asking Docker…</source>
        <translation>Docker に問い合わせ中…</translation>
    </message>
    <message>
        <source>Inside Docker</source>
        <translation>Docker 内部</translation>
    </message>
    <message>
        <source>From docker system df</source>
        <translation>docker system df より</translation>
    </message>
    <message>
        <source>VM disk on your Mac</source>
        <translation>仮想マシンディスク</translation>
    </message>
    <message>
        <source>Pruning inside Docker frees space in this file — it shrinks only after a trim</source>
        <translation>Docker 内で削除（prune）するとこのファイル内に空きができます — ファイル自体はトリム後にのみ小さくなります</translation>
    </message>
    <message>
        <source>Clean up with Docker&apos;s own commands</source>
        <translation>Docker 自身のコマンドでクリーンアップ</translation>
    </message>
    <message>
        <source>Mildest first. Paste into Terminal.</source>
        <translation>影響の小さい順です。ターミナルに貼り付けてください。</translation>
    </message>
    <message>
        <source>System Data, explained</source>
        <translation>システムデータの内訳</translation>
    </message>
    <message>
        <source>macOS&apos;s Storage settings lump all of this into one grey “System Data” bar. Here&apos;s what&apos;s really in it — and what you can do about each part.</source>
        <translation>システムがホームフォルダーの外に置いているもの（概要の「システムと共有」）を項目ごとに示し、それぞれについてできることを示します。</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Looking at swap, snapshots and system folders…</source>
        <translation>スワップ、スナップショット、システムフォルダを確認中…</translation>
    </message>
    <message>
        <source>After pruning, give the freed space back to macOS:</source>
        <translation>削除（prune）の後、解放した容量をシステムに返します：</translation>
    </message>
    <message>
        <source>Docker Desktop gives freed space back automatically after a prune.</source>
        <translation>Docker Desktop は prune の後、解放した容量を自動的に返します。</translation>
    </message>
    <message>
        <source>Docker isn&apos;t installed (no docker command found).</source>
        <translation>Docker はインストールされていません（docker コマンドが見つかりません）。</translation>
    </message>
    <message>
        <source>Docker isn&apos;t running — start Docker Desktop or `colima start` to see image and volume sizes.</source>
        <translation>Docker が実行されていません — イメージとボリュームのサイズを見るには、`sudo systemctl start docker` で起動してください（Docker Desktop がインストールされていれば、それを開いてもかまいません）。</translation>
    </message>
    <message>
        <source>Docker is running.</source>
        <translation>Docker は実行中です。</translation>
    </message>
    <message>
        <source>reclaimable</source>
        <translation>解放可能</translation>
    </message>
    <message>
        <source>VM disks on your Mac</source>
        <translation>仮想マシンディスク内</translation>
    </message>
    <message>
        <source>%1 total · %2 in use</source>
        <translation>合計 %1 · 使用中 %2</translation>
    </message>
    <message>
        <source>%1 free-able</source>
        <translation>%1 を解放可能</translation>
    </message>
    <message>
        <source>%1 on disk</source>
        <translation>ディスク上 %1</translation>
    </message>
    <message>
        <source>(up to %1)</source>
        <translation>（最大 %1）</translation>
    </message>
    <message>
        <source>Review in Cleanup</source>
        <translation>クリーンアップで確認</translation>
    </message>
    <message>
        <source>Same file, two names</source>
        <translation>同じファイル、2 つの名前</translation>
    </message>
    <message>
        <source>A hard link: this name and another one elsewhere are one file, so moving this name to the Trash frees nothing.</source>
        <translation>ハードリンク：この名前と別の場所にある名前は同じ 1 つのファイルなので、この名前をゴミ箱に移しても空き容量は増えません。</translation>
    </message>
    <message numerus="yes">
        <source>%lld records could not be read</source>
        <translation>
            <numerusform>%lld 件の記録を読み取れませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>はじめに</translation>
    </message>
    <message>
        <source>Using Corvalen</source>
        <translation>Corvalen を使う</translation>
    </message>
    <message>
        <source>Safety &amp; privacy</source>
        <translation>安全とプライバシー</translation>
    </message>
    <message>
        <source>For developers</source>
        <translation>開発者向け</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>トラブルシューティング</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message numerus="yes">
        <source>Clean All Safe · %lld items · %1</source>
        <translation>
            <numerusform>安全な項目をすべて削除 · %lld 個の項目 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Outside your home folder — Corvalen moves only files inside it</source>
        <translation>ホームフォルダの外にあります — Corvalen はホームフォルダ内のファイルだけを移動します</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the folder. Open %1 in your file manager.</source>
        <translation>フォルダを開けませんでした。ファイルマネージャで %1 を開いてください。</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>すべての画像</translation>
    </message>
    <message>
        <source>Scheduled scans won&apos;t run: %1 is missing from %2.</source>
        <translation>スケジュールされたスキャンは実行されません: %2 に %1 がありません。</translation>
    </message>
    <message>
        <source>Scheduled scans won&apos;t run: systemd reports %1 as %2.</source>
        <translation>スケジュールされたスキャンは実行されません: systemd は %1 を %2 と報告しています。</translation>
    </message>
    <message>
        <source>Earlier categories</source>
        <translation>前のカテゴリ</translation>
    </message>
    <message>
        <source>More categories</source>
        <translation>ほかのカテゴリ</translation>
    </message>
    <message numerus="yes">
        <source>…and %lld more</source>
        <translation>
            <numerusform>…ほか %lld 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the JSON summary</source>
        <translation>JSON サマリー</translation>
    </message>
    <message>
        <source>the agent guide</source>
        <translation>エージェントガイド</translation>
    </message>
    <message>
        <source>Previous topic: %1</source>
        <translation>前のトピック: %1</translation>
    </message>
    <message>
        <source>Next topic: %1</source>
        <translation>次のトピック: %1</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>サイドバー</translation>
    </message>
    <message>
        <source>Copy the command for %1</source>
        <translation>%1 のコマンドをコピー</translation>
    </message>
    <message numerus="yes">
        <source>Put back %lld items from the Trash.</source>
        <translation>
            <numerusform>%lld 個の項目をゴミ箱から戻しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back %1 from the Trash.</source>
        <translation>%1 をゴミ箱から戻しました。</translation>
    </message>
    <message>
        <source>Not part of the used space</source>
        <translation>使用済み領域に含まれないもの</translation>
    </message>
    <message>
        <source>in Docker&apos;s data folders</source>
        <translation>Docker のデータフォルダー内</translation>
    </message>
    <message>
        <source>Choose a Profile Photo</source>
        <translation>プロフィール写真を選択</translation>
    </message>
    <message>
        <source>Scheduled scans need a systemd user session, and none is running.</source>
        <translation>スケジュールされたスキャンには systemd のユーザーセッションが必要ですが、実行中のものがありません。</translation>
    </message>
    <message numerus="yes">
        <source>Its other names: %1 and %lld more</source>
        <translation>
            <numerusform>ほかの名前: %1 ほか %lld 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Its other name is outside your home folder.</source>
        <translation>ほかの名前はホームフォルダの外にあります。</translation>
    </message>
    <message>
        <source>Its other name: %1</source>
        <translation>ほかの名前: %1</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>メインメニュー</translation>
    </message>
    <message>
        <source>%1 to clean up</source>
        <translation>クリーンアップできる容量: %1</translation>
    </message>
    <message>
        <source>%1 scanned</source>
        <translation>スキャン済み: %1</translation>
    </message>
    <message numerus="yes">
        <source>%lld large files</source>
        <translation>
            <numerusform>大きなファイル %lld 個</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in AI models</source>
        <translation>AI モデル: %1</translation>
    </message>
    <message>
        <source>%1 in extra copies</source>
        <translation>余分なコピー: %1</translation>
    </message>
    <message numerus="yes">
        <source>%lld apps</source>
        <translation>
            <numerusform>%lld 個のアプリ</numerusform>
        </translation>
    </message>
    <message>
        <source>You can free up to %1</source>
        <translation>最大で %1 を解放できます</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <translation>%2 のうち %1 が空き</translation>
    </message>
    <message>
        <source>Safe: %1</source>
        <translation>安全: %1</translation>
    </message>
    <message>
        <source>Review: %1</source>
        <translation>要確認: %1</translation>
    </message>
    <message>
        <source>%1 to move to the Trash</source>
        <translation>ゴミ箱に移動する容量: %1</translation>
    </message>
    <message>
        <source>As scanned: %1 has moved to the Trash since.</source>
        <translation>スキャン時点の数値です。その後 %1 をゴミ箱へ移動しました。</translation>
    </message>
    <message>
        <source>%1 free · as scanned</source>
        <translation>空き %1 · スキャン時点</translation>
    </message>
    <message>
        <source>Neither used nor free for you</source>
        <translation>使用中でも空きでもありません</translation>
    </message>
    <message>
        <source>Measures every folder — sizes and dates only.</source>
        <translation>すべてのフォルダを測定します — サイズと日付のみ。</translation>
    </message>
    <message>
        <source>Each suggestion is marked Safe or Review.</source>
        <translation>提案にはそれぞれ「安全」または「要確認」の印が付きます。</translation>
    </message>
    <message>
        <source>Moves to the Trash, with one-click Undo.</source>
        <translation>ゴミ箱に移動し、ワンクリックで取り消せます。</translation>
    </message>
    <message>
        <source>Scan started.</source>
        <translation>スキャンを開始しました。</translation>
    </message>
    <message>
        <source>Scan stopped.</source>
        <translation>スキャンを停止しました。</translation>
    </message>
    <message>
        <source>The scan failed.</source>
        <translation>スキャンに失敗しました。</translation>
    </message>
    <message>
        <source>Scan complete. %1.</source>
        <translation>スキャンが完了しました。%1。</translation>
    </message>
    <message>
        <source>Scan complete. %1. You can safely free %2.</source>
        <translation>スキャンが完了しました。%1。%2 を安全に解放できます。</translation>
    </message>
    <message numerus="yes">
        <source>%lld of these have other hard links elsewhere: their space comes back only when those go too.</source>
        <translation>
            <numerusform>このうち %lld 個には別の場所にハードリンクがあります。それらも削除されるまで容量は戻りません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld sets of identical files; %1 could be freed</source>
        <translation>
            <numerusform>同一ファイル %lld 組、%1 を解放できます</numerusform>
        </translation>
    </message>
    <message>
        <source>Not searched yet</source>
        <translation>まだ検索していません</translation>
    </message>
    <message>
        <source>keeps %1</source>
        <translation>%1 を保持</translation>
    </message>
    <message>
        <source>What moves: %1</source>
        <translation>移動するもの: %1</translation>
    </message>
    <message>
        <source>Go to Notification</source>
        <translation>通知へ移動</translation>
    </message>
    <message>
        <source>Shared with %1</source>
        <translation>%1 と共有</translation>
    </message>
    <message numerus="yes">
        <source>Shared with %lld others</source>
        <translation>
            <numerusform>ほか %lld 件と共有</numerusform>
        </translation>
    </message>
    <message>
        <source>Corvalen will open in your system&apos;s language.</source>
        <translation>Corvalen はシステムの言語で開きます。</translation>
    </message>
    <message>
        <source>Corvalen will open in %1.</source>
        <translation>Corvalen は %1 で開きます。</translation>
    </message>
    <message>
        <source>%1 kept: hidden from suggestions</source>
        <translation>%1 を保持しました：提案に表示されません</translation>
    </message>
    <message>
        <source>%1 no longer kept: shown in suggestions again</source>
        <translation>%1 の保持を解除しました：再び提案に表示されます</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1週間</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>全期間</translation>
    </message>
    <message>
        <source>%1, sorted descending</source>
        <extracomment>A column header as a screen reader reads it: the column sorts the table, largest, newest or last first</extracomment>
        <translation>%1、降順で並べ替え</translation>
    </message>
    <message>
        <source>%1, sorted ascending</source>
        <extracomment>The column sorts the table, smallest, oldest or first first</extracomment>
        <translation>%1、昇順で並べ替え</translation>
    </message>
    <message>
        <source>Some of these are your own files; the others are kept by apps and tools.</source>
        <translation>一部はあなた自身のファイルで、残りはアプリやツールが保持しているものです。</translation>
    </message>
    <message>
        <source>These are kept by apps and tools, not files you made.</source>
        <translation>これらはアプリやツールが保持しているもので、あなたが作ったファイルではありません。</translation>
    </message>
    <message>
        <source>These are your own files.</source>
        <translation>これらはあなた自身のファイルです。</translation>
    </message>
    <message>
        <source>These belong to AI models: the app that uses them has to download them again.</source>
        <translation>これらは AI モデルのものです。使っているアプリはもう一度ダウンロードする必要があります。</translation>
    </message>
    <message>
        <source>These are caches and downloads: the tools that made them make them again when they need them.</source>
        <translation>これらはキャッシュとダウンロードです。作成したツールが必要なときに再び作成します。</translation>
    </message>
    <message>
        <source>These hold the data of containers or virtual machines: what uses them stops working.</source>
        <translation>これらにはコンテナや仮想マシンのデータが入っています。それを使うものは動かなくなります。</translation>
    </message>
    <message>
        <source>You can undo this in Cleanup › Recently moved to Trash.</source>
        <translation>クリーンアップ › 最近ゴミ箱に移動した項目 で元に戻せます。</translation>
    </message>
    <message>
        <source>Scan data deleted</source>
        <translation>スキャンデータを削除しました</translation>
    </message>
    <message>
        <source>Include %1, %2, %3</source>
        <extracomment>A leftover&apos;s tick: its kind, its shortened path, its size</extracomment>
        <translation>%1 を含める、%2、%3</translation>
    </message>
    <message>
        <source>Restored %1. %2 stay in the Trash: they&apos;re no longer the items Corvalen moved, so they aren&apos;t Corvalen&apos;s to put back.</source>
        <translation>%1 個を元に戻しました。%2 個はゴミ箱に残ります。Corvalen が移動した項目ではなくなったため、Corvalen は元に戻せません。</translation>
    </message>
    <message>
        <source>It stays in the Trash: it&apos;s no longer the item Corvalen moved, so it isn&apos;t Corvalen&apos;s to put back.</source>
        <translation>ゴミ箱に残ります。Corvalen が移動した項目ではなくなったため、Corvalen は元に戻せません。</translation>
    </message>
    <message>
        <source>They stay in the Trash: they&apos;re no longer the items Corvalen moved, so they aren&apos;t Corvalen&apos;s to put back.</source>
        <translation>ゴミ箱に残ります。Corvalen が移動した項目ではなくなったため、Corvalen は元に戻せません。</translation>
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
        <translation>シミュレータ</translation>
    </message>
    <message>
        <source>JavaScript &amp; Node</source>
        <translation>JavaScript と Node</translation>
    </message>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>AI models</source>
        <translation>AI モデル</translation>
    </message>
    <message>
        <source>Docker, VMs &amp; emulators</source>
        <translation>Docker、仮想マシン、エミュレータ</translation>
    </message>
    <message>
        <source>AI agent leftovers</source>
        <translation>AI エージェントの残りファイル</translation>
    </message>
    <message>
        <source>Package manager caches</source>
        <translation>パッケージマネージャのキャッシュ</translation>
    </message>
    <message>
        <source>Build output</source>
        <translation>ビルド出力</translation>
    </message>
    <message>
        <source>App caches</source>
        <translation>アプリのキャッシュ</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>アプリのデータ</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Container (app data)</source>
        <translation>Flatpak または Snap のデータ</translation>
    </message>
    <message>
        <source>Shared container</source>
        <translation>共有コンテナ</translation>
    </message>
    <message>
        <source>Saved window state</source>
        <translation>アプリの状態</translation>
    </message>
    <message>
        <source>Web data</source>
        <translation>Web データ</translation>
    </message>
    <message>
        <source>Login item (launch agent)</source>
        <translation>自動起動の項目</translation>
    </message>
    <message>
        <source>Invalid path</source>
        <translation>無効なパス</translation>
    </message>
    <message>
        <source>No longer exists</source>
        <translation>もう存在しません</translation>
    </message>
    <message>
        <source>Path too long to move to the Trash</source>
        <translation>パスが長すぎるため、ゴミ箱に移動できません</translation>
    </message>
    <message>
        <source>Path changed since the scan — rescan first</source>
        <translation>スキャン後にパスが変更されました — 先に再スキャンしてください</translation>
    </message>
    <message>
        <source>Not an app</source>
        <translation>アプリではありません</translation>
    </message>
    <message>
        <source>Not one of the app&apos;s own items</source>
        <translation>このアプリ自身の項目ではありません</translation>
    </message>
    <message>
        <source>Protected folder</source>
        <translation>保護されたフォルダ</translation>
    </message>
    <message>
        <source>Already in the Trash</source>
        <translation>すでにゴミ箱にあります</translation>
    </message>
    <message>
        <source>Personal data — Corvalen never touches it</source>
        <translation>個人データ — Corvalen が触れることはありません</translation>
    </message>
    <message>
        <source>Contains personal data — Corvalen never touches it</source>
        <translation>個人データを含みます — Corvalen が触れることはありません</translation>
    </message>
    <message>
        <source>On another disk — Corvalen cleans your home folder on this Mac. Use Finder for external drives</source>
        <translation>別のディスク上にあります — Corvalen がクリーンアップするのはこのコンピュータのホームフォルダです。外付けドライブにはファイルマネージャを使用してください</translation>
    </message>
    <message>
        <source>Outside your home folder — use the command shown, or Finder</source>
        <translation>ホームフォルダの外にあります — 表示されたコマンドかファイルマネージャを使用してください</translation>
    </message>
    <message>
        <source>Not a recognised cleanup item — rescan first</source>
        <translation>認識されたクリーンアップ項目ではありません — 先に再スキャンしてください</translation>
    </message>
    <message>
        <source>You chose to keep this</source>
        <translation>保持することを選んだ項目です</translation>
    </message>
    <message>
        <source>Part of a git repository&apos;s history</source>
        <translation>git リポジトリの履歴の一部です</translation>
    </message>
    <message>
        <source>Looks like a key or password file — Corvalen never touches it</source>
        <translation>鍵またはパスワードのファイルのようです — Corvalen が触れることはありません</translation>
    </message>
    <message>
        <source>Moved to the Trash, but macOS didn&apos;t say where — use Finder&apos;s Put Back</source>
        <translation>ゴミ箱に移動しましたが、システムから移動先が返されませんでした — ファイルマネージャでゴミ箱から復元してください</translation>
    </message>
    <message>
        <source>Changed while moving — left in place. Rescan and try again.</source>
        <translation>移動中に変更されたため、そのままにしました。再スキャンしてもう一度お試しください。</translation>
    </message>
    <message>
        <source>Changed while moving and couldn&apos;t be put back — it&apos;s in the Trash. Use Finder&apos;s Put Back if needed.</source>
        <translation>移動中に変更され、元に戻せませんでした — ゴミ箱にあります。必要ならファイルマネージャでゴミ箱から復元してください。</translation>
    </message>
    <message>
        <source>No longer in the Trash</source>
        <translation>もうゴミ箱にありません</translation>
    </message>
    <message>
        <source>A different item has that name in the Trash</source>
        <translation>ゴミ箱に同じ名前の別の項目があります</translation>
    </message>
    <message>
        <source>Not in your Trash</source>
        <translation>ゴミ箱にありません</translation>
    </message>
    <message>
        <source>Original location isn&apos;t allowed</source>
        <translation>元の場所は許可されていません</translation>
    </message>
    <message>
        <source>Something already exists at the original location</source>
        <translation>元の場所にすでに何かがあります</translation>
    </message>
    <message>
        <source>Original folder moved or was replaced</source>
        <translation>元のフォルダが移動されたか置き換えられました</translation>
    </message>
    <message>
        <source>Caches and build output that rebuild themselves.</source>
        <translation>自動的に再作成されるキャッシュとビルド出力です。</translation>
    </message>
    <message>
        <source>Only apps in Applications can be removed</source>
        <translation>削除できるのは、通常のアプリフォルダにあるアプリのみです</translation>
    </message>
    <message>
        <source>That&apos;s Corvalen — remove it in Finder if you want to</source>
        <translation>これは Corvalen です — 削除したい場合はファイルマネージャで削除してください</translation>
    </message>
    <message>
        <source>Part of macOS</source>
        <translation>システムの一部です</translation>
    </message>
    <message>
        <source>Installed with Flatpak — remove it with flatpak uninstall</source>
        <translation>Flatpak でインストールされています — flatpak uninstall で削除してください</translation>
    </message>
    <message>
        <source>Installed with Snap — remove it with snap remove</source>
        <translation>Snap でインストールされています — snap remove で削除してください</translation>
    </message>
    <message>
        <source>Part of the system — remove it with your package manager</source>
        <translation>システムの一部です — パッケージマネージャで削除してください</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Photos &amp; images</source>
        <translation>写真と画像</translation>
    </message>
    <message>
        <source>Music &amp; audio</source>
        <translation>音楽とオーディオ</translation>
    </message>
    <message>
        <source>Archives &amp; installers</source>
        <translation>アーカイブとインストーラ</translation>
    </message>
    <message>
        <source>Disk images</source>
        <translation>ディスクイメージ</translation>
    </message>
    <message>
        <source>AI models &amp; data</source>
        <translation>AI モデルとデータ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>書類</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>Code, dependencies &amp; builds</source>
        <translation>コード、依存関係、ビルド</translation>
    </message>
    <message>
        <source>App bundles</source>
        <translation>アプリバンドル</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Xcode &amp; simulators</source>
        <translation>Xcode とシミュレータ</translation>
    </message>
    <message>
        <source>Code projects</source>
        <translation>コードプロジェクト</translation>
    </message>
    <message>
        <source>Package caches</source>
        <translation>パッケージキャッシュ</translation>
    </message>
    <message>
        <source>Docker &amp; VMs</source>
        <translation>Docker と仮想マシン</translation>
    </message>
    <message>
        <source>Desktop &amp; Documents</source>
        <translation>デスクトップと書類</translation>
    </message>
    <message>
        <source>Photos, music &amp; video</source>
        <translation>写真、音楽、ビデオ</translation>
    </message>
    <message>
        <source>App data</source>
        <translation>アプリのデータ</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Other in home folder</source>
        <translation>ホームフォルダ内のその他</translation>
    </message>
    <message>
        <source>System &amp; shared</source>
        <translation>システムと共有</translation>
    </message>
    <message>
        <source>Only %1 free on your Mac</source>
        <translation>コンピュータの空き容量が %1 しかありません</translation>
    </message>
    <message>
        <source>Your disk is %1% full.</source>
        <translation>ディスクの使用率が %1% です。</translation>
    </message>
    <message>
        <source>Your disk is %1% full. You can safely free %2 right now.</source>
        <translation>ディスクの使用率が %1% です。今すぐ %2 を安全に解放できます。</translation>
    </message>
    <message>
        <source>Your disk grew %1</source>
        <translation>ディスクが %1 増えました</translation>
    </message>
    <message>
        <source>Used space grew by %1 since the last scan.</source>
        <translation>前回のスキャンから使用容量が %1 増えました。</translation>
    </message>
    <message>
        <source>Used space grew by %1 since the last scan. Biggest change: %2 (+%3).</source>
        <translation>前回のスキャンから使用容量が %1 増えました。最大の変化：%2（+%3）。</translation>
    </message>
    <message>
        <source>%1 of safe cleanup available</source>
        <translation>%1 を安全にクリーンアップできます</translation>
    </message>
    <message>
        <source>Mostly %1 (%2). Caches and build output that rebuild themselves.</source>
        <translation>主に %1（%2）。自動的に再作成されるキャッシュとビルド出力です。</translation>
    </message>
    <message>
        <source>AI agent</source>
        <translation>AI エージェント</translation>
    </message>
    <message>
        <source>Stopped containers</source>
        <translation>停止中のコンテナ</translation>
    </message>
    <message>
        <source>Removes containers that aren&apos;t running.</source>
        <translation>実行されていないコンテナを削除します。</translation>
    </message>
    <message>
        <source>Build cache</source>
        <translation>ビルドキャッシュ</translation>
    </message>
    <message>
        <source>Cached build layers; rebuilt on the next build.</source>
        <translation>キャッシュされたビルドレイヤーです。次回のビルドで再作成されます。</translation>
    </message>
    <message>
        <source>Unused images</source>
        <translation>未使用のイメージ</translation>
    </message>
    <message>
        <source>Images no container uses. Pulled again when needed.</source>
        <translation>どのコンテナも使用していないイメージです。必要になれば再度取得されます。</translation>
    </message>
    <message>
        <source>Unused volumes</source>
        <translation>未使用のボリューム</translation>
    </message>
    <message>
        <source>⚠︎ Volumes can hold databases — only if you&apos;re sure.</source>
        <translation>⚠︎ ボリュームにはデータベースが含まれている場合があります — 確信がある場合のみ実行してください。</translation>
    </message>
    <message>
        <source>Podman: unused images and containers</source>
        <translation>Podman：未使用のイメージとコンテナ</translation>
    </message>
    <message>
        <source>The same clean-up for Podman. Volumes are kept.</source>
        <translation>Podman 向けの同じクリーンアップです。ボリュームは残ります。</translation>
    </message>
    <message>
        <source>macOS itself</source>
        <translation>システム本体</translation>
    </message>
    <message>
        <source>The sealed, read-only system volume. Nothing to clean — it is what macOS needs to run.</source>
        <translation>システム自身のファイルです。削除するものはありません — システムの動作に必要なものです。</translation>
    </message>
    <message>
        <source>Purgeable space</source>
        <translation>削除可能な領域</translation>
    </message>
    <message>
        <source>Space macOS can reclaim on demand: iCloud files kept offline, caches and local snapshots. It&apos;s counted as used but frees itself when needed.</source>
        <translation>システムが必要に応じて取り戻せる領域です：オフライン用に保持されたクラウドのファイル、キャッシュ、ローカルスナップショット。使用中として数えられますが、必要なときに自動的に解放されます。</translation>
    </message>
    <message>
        <source>Local Time Machine snapshots</source>
        <translation>ローカルスナップショット</translation>
    </message>
    <message>
        <source>Hourly snapshots Time Machine keeps on this disk while the backup drive is away. macOS deletes them as space runs low; you can thin them now.</source>
        <translation>バックアップドライブが接続されていない間に、バックアップツールがこのディスクに保存するスナップショットです。空き容量が少なくなると削除されますが、今すぐ減らすこともできます。</translation>
    </message>
    <message>
        <source>Virtual memory (swap)</source>
        <translation>仮想メモリ（スワップ）</translation>
    </message>
    <message>
        <source>Memory macOS moved to disk because RAM was full. It shrinks after a restart, or when you quit memory-hungry apps.</source>
        <translation>RAM がいっぱいになったため、システムがディスクに移したメモリです。再起動するか、メモリを多く使うアプリを終了すると小さくなります。</translation>
    </message>
    <message>
        <source>Restart the Mac to reset it</source>
        <translation>コンピュータを再起動するとリセットされます</translation>
    </message>
    <message>
        <source>Simulator runtimes</source>
        <translation>シミュレータのランタイム</translation>
    </message>
    <message>
        <source>iOS, watchOS and visionOS Simulator system images downloaded by Xcode. Often 8–10 GB each.</source>
        <translation>Xcode がダウンロードした iOS、watchOS、visionOS シミュレータのシステムイメージです。1 つあたり 8～10 GB になることもよくあります。</translation>
    </message>
    <message>
        <source>Downloaded system assets</source>
        <translation>ダウンロードされたシステムアセット</translation>
    </message>
    <message>
        <source>Fonts, voices, Apple Intelligence and dictionary data macOS downloads as needed. Managed by macOS.</source>
        <translation>システムが必要に応じてダウンロードするフォント、音声、辞書データです。システムによって管理されます。</translation>
    </message>
    <message>
        <source>Caches and temporary files</source>
        <translation>キャッシュと一時ファイル</translation>
    </message>
    <message>
        <source>App and system caches plus per-user temporary files. They rebuild themselves.</source>
        <translation>アプリとシステムのキャッシュ、およびユーザーごとの一時ファイルです。自動的に再作成されます。</translation>
    </message>
    <message>
        <source>Logs and diagnostics</source>
        <translation>ログと診断データ</translation>
    </message>
    <message>
        <source>Logs, crash reports and diagnostic data.</source>
        <translation>ログ、クラッシュレポート、診断データです。</translation>
    </message>
    <message>
        <source>App data in your Library</source>
        <translation>ホームフォルダ内のアプリデータ</translation>
    </message>
    <message>
        <source>Settings, databases and downloads apps keep in ~/Library (Application Support, Containers, Group Containers). The biggest share of System Data on most Macs — explore it on the Disk Map.</source>
        <translation>アプリがホームフォルダ（~/.config、~/.local/share、~/.var/app）に保存する設定、データベース、ダウンロードです。多くのコンピュータでシステムデータの最大の割合を占めます — ディスクマップで調べてみてください。</translation>
    </message>
    <message>
        <source>Explore ~/Library on the Disk Map</source>
        <translation>アプリデータをディスクマップで調べる</translation>
    </message>
    <message>
        <source>iPhone and iPad backups</source>
        <translation>iPhone と iPad のバックアップ</translation>
    </message>
    <message>
        <source>Local device backups made by Finder. Delete old ones in Finder › your device › Manage Backups.</source>
        <translation>スマートフォンやタブレットのローカルバックアップです。古いものは、バックアップを作成したツールで削除してください。</translation>
    </message>
    <message>
        <source>Finder › device › Manage Backups</source>
        <translation>バックアップを作成したツール</translation>
    </message>
    <message>
        <source>Virtual machine disks</source>
        <translation>仮想マシンディスク</translation>
    </message>
    <message>
        <source>Docker, Colima, OrbStack, Podman, Android emulators and other VMs store whole disks as single big files.</source>
        <translation>Docker、Colima、OrbStack、Podman、Android エミュレータなどの仮想マシンは、ディスク全体を 1 つの大きなファイルとして保存します。</translation>
    </message>
    <message>
        <source>System caches</source>
        <translation>システムキャッシュ</translation>
    </message>
    <message>
        <source>Packages the package manager downloaded and other caches the system keeps in /var/cache. They are fetched or rebuilt when needed.</source>
        <translation>パッケージマネージャーがダウンロードしたパッケージと、システムが /var/cache に保存するその他のキャッシュ。必要になれば再取得または再構築されます。</translation>
    </message>
    <message>
        <source>Clear it with your package manager&apos;s clean command</source>
        <translation>パッケージマネージャーのクリーンコマンドで消去できます</translation>
    </message>
    <message>
        <source>Logs and the journal</source>
        <translation>ログとジャーナル</translation>
    </message>
    <message>
        <source>Crash reports and core dumps</source>
        <translation>クラッシュレポートとコアダンプ</translation>
    </message>
    <message>
        <source>Memory images and reports saved when programs crashed, in /var/lib/systemd/coredump and /var/crash. coredumpctl list shows which programs they came from.</source>
        <translation>プログラムがクラッシュしたときに保存されたメモリイメージとレポート（/var/lib/systemd/coredump と /var/crash）。coredumpctl list でどのプログラムのものか確認できます。</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>一時ファイル</translation>
    </message>
    <message>
        <source>Files programs left in /tmp and /var/tmp. The system empties /tmp when it starts and removes old files from /var/tmp after a while.</source>
        <translation>プログラムが /tmp と /var/tmp に残したファイル。システムは起動時に /tmp を空にし、/var/tmp の古いファイルもしばらくすると削除します。</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>スワップ</translation>
    </message>
    <message>
        <source>%1 in use</source>
        <translation>%1 使用中</translation>
    </message>
    <message>
        <source>Not in use right now</source>
        <translation>現在は使用されていません</translation>
    </message>
    <message>
        <source>Flatpak runtimes</source>
        <translation>Flatpak ランタイム</translation>
    </message>
    <message>
        <source>Snap revisions</source>
        <translation>Snap のリビジョン</translation>
    </message>
    <message>
        <source>Snap packages in /var/lib/snapd. After an update Snap keeps the previous revision of each package, disabled.</source>
        <translation>/var/lib/snapd にある Snap パッケージ。Snap は更新後も各パッケージの前のリビジョンを無効化した状態で保持します。</translation>
    </message>
    <message>
        <source>Containers and VMs</source>
        <translation>コンテナと仮想マシン</translation>
    </message>
    <message>
        <source>Kernels and modules</source>
        <translation>カーネルとモジュール</translation>
    </message>
    <message>
        <source>Installed Linux kernels in /boot and their modules. Keep the running kernel and the one before it; older ones can go.</source>
        <translation>/boot にインストールされた Linux カーネルとそのモジュール。実行中のカーネルとその一つ前は残し、それより古いものは削除できます。</translation>
    </message>
    <message>
        <source>Remove old kernels with sudo apt autoremove</source>
        <translation>sudo apt autoremove で古いカーネルを削除</translation>
    </message>
    <message>
        <source>Remove old kernels with sudo dnf remove --oldinstallonly</source>
        <translation>sudo dnf remove --oldinstallonly で古いカーネルを削除</translation>
    </message>
    <message>
        <source>Remove kernel packages you no longer boot with sudo pacman -R</source>
        <translation>起動に使わなくなったカーネルパッケージを sudo pacman -R で削除</translation>
    </message>
    <message>
        <source>Remove old kernels with your package manager</source>
        <translation>パッケージマネージャーで古いカーネルを削除</translation>
    </message>
    <message>
        <source>Reserved for root</source>
        <translation>root 用に予約済み</translation>
    </message>
    <message>
        <source>Blocks the file system keeps back for the administrator, so the system still works when the disk is full. They are neither used nor free for you; tune2fs -m sets how many.</source>
        <translation>ディスクがいっぱいになってもシステムが動き続けられるよう、ファイルシステムが管理者用に確保しているブロック。あなたにとっては使用中でも空きでもありません。tune2fs -m で量を設定できます。</translation>
    </message>
    <message>
        <source>Needs administrator rights to measure</source>
        <translation>測定には管理者権限が必要です</translation>
    </message>
    <message>
        <source>Part of it needs administrator rights to measure</source>
        <translation>一部の測定には管理者権限が必要です</translation>
    </message>
    <message>
        <source>Not moved — the Undo journal can&apos;t be read</source>
        <translation>移動していません — 取り消し用の記録を読み取れません</translation>
    </message>
    <message>
        <source>Not moved — couldn&apos;t record it for Undo (%1)</source>
        <translation>移動していません — 取り消し用に記録できません（%1）</translation>
    </message>
    <message>
        <source>Nothing was put back — the Undo journal in %1 can&apos;t be changed (%2)</source>
        <translation>何も戻していません — %1 の取り消し用の記録を変更できません（%2）</translation>
    </message>
    <message>
        <source>A scan is already running (the app or a scheduled scan). Try again in a minute.</source>
        <translation>スキャンはすでに実行中です（Corvalen、予定されたスキャン、または corvalen コマンド）。1 分ほどしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>macOS frees this by itself</source>
        <translation>システムが自動的に解放します</translation>
    </message>
    <message>
        <source>DerivedData · %1</source>
        <translation>DerivedData · %1</translation>
    </message>
    <message>
        <source>Build products and indexes for one Xcode project. Xcode rebuilds them on the next build.</source>
        <translation>1 つの Xcode プロジェクトのビルド成果物とインデックスです。次回のビルドで Xcode が再作成します。</translation>
    </message>
    <message>
        <source>iOS Device Support · %1</source>
        <translation>iOS デバイスサポート · %1</translation>
    </message>
    <message>
        <source>Debug symbols copied from a connected iPhone/iPad. Copied again when you plug in a device on this OS version.</source>
        <translation>接続した iPhone/iPad からコピーされたデバッグシンボルです。この OS バージョンのデバイスを接続すると再びコピーされます。</translation>
    </message>
    <message>
        <source>watchOS Device Support · %1</source>
        <translation>watchOS デバイスサポート · %1</translation>
    </message>
    <message>
        <source>Debug symbols copied from a paired Apple Watch.</source>
        <translation>ペアリングした Apple Watch からコピーされたデバッグシンボルです。</translation>
    </message>
    <message>
        <source>macOS Device Support · %1</source>
        <translation>macOS デバイスサポート · %1</translation>
    </message>
    <message>
        <source>Debug symbols for remote Mac debugging.</source>
        <translation>リモート Mac のデバッグ用のデバッグシンボルです。</translation>
    </message>
    <message>
        <source>Archives · %1</source>
        <translation>アーカイブ · %1</translation>
    </message>
    <message>
        <source>Builds you archived for distribution. Keep recent ones if you need their dSYMs to symbolicate crashes.</source>
        <translation>配布用にアーカイブしたビルドです。クラッシュのシンボル化に dSYM が必要なら、最近のものは残してください。</translation>
    </message>
    <message>
        <source>SwiftUI preview simulators</source>
        <translation>SwiftUI プレビュー用シミュレータ</translation>
    </message>
    <message>
        <source>Simulators Xcode creates for SwiftUI previews. Recreated automatically.</source>
        <translation>Xcode が SwiftUI プレビュー用に作成するシミュレータです。自動的に再作成されます。</translation>
    </message>
    <message>
        <source>Documentation cache</source>
        <translation>ドキュメントキャッシュ</translation>
    </message>
    <message>
        <source>Downloaded developer documentation.</source>
        <translation>ダウンロードされた開発者向けドキュメントです。</translation>
    </message>
    <message>
        <source>Xcode Products</source>
        <translation>Xcode の Products</translation>
    </message>
    <message>
        <source>Leftover build products.</source>
        <translation>残ったビルド成果物です。</translation>
    </message>
    <message>
        <source>XCTest clone simulators</source>
        <translation>XCTest のクローンシミュレータ</translation>
    </message>
    <message>
        <source>Simulator clones from parallel UI tests. Recreated when tests run.</source>
        <translation>並列 UI テストで作られたシミュレータのクローンです。テストの実行時に再作成されます。</translation>
    </message>
    <message>
        <source>Simulator caches</source>
        <translation>シミュレータのキャッシュ</translation>
    </message>
    <message>
        <source>Runtime caches for the iOS Simulator. Rebuilt automatically.</source>
        <translation>iOS シミュレータのランタイムキャッシュです。自動的に再構築されます。</translation>
    </message>
    <message>
        <source>npm cache</source>
        <translation>npm キャッシュ</translation>
    </message>
    <message>
        <source>Downloaded npm packages. npm downloads them again on demand.</source>
        <translation>ダウンロードされた npm パッケージです。必要になれば npm が再びダウンロードします。</translation>
    </message>
    <message>
        <source>pnpm store</source>
        <translation>pnpm ストア</translation>
    </message>
    <message>
        <source>Global pnpm package store.</source>
        <translation>pnpm のグローバルなパッケージストアです。</translation>
    </message>
    <message>
        <source>Bun cache</source>
        <translation>Bun キャッシュ</translation>
    </message>
    <message>
        <source>Downloaded Bun packages.</source>
        <translation>ダウンロードされた Bun パッケージです。</translation>
    </message>
    <message>
        <source>Yarn cache</source>
        <translation>Yarn キャッシュ</translation>
    </message>
    <message>
        <source>Downloaded Yarn packages.</source>
        <translation>ダウンロードされた Yarn パッケージです。</translation>
    </message>
    <message>
        <source>Playwright browsers</source>
        <translation>Playwright のブラウザ</translation>
    </message>
    <message>
        <source>Browsers downloaded for Playwright tests. `npx playwright install` brings them back.</source>
        <translation>Playwright のテスト用にダウンロードされたブラウザです。`npx playwright install` で元に戻せます。</translation>
    </message>
    <message>
        <source>Homebrew downloads</source>
        <translation>Homebrew のダウンロード</translation>
    </message>
    <message>
        <source>Bottles and source archives Homebrew already installed.</source>
        <translation>Homebrew がインストール済みのボトルとソースアーカイブです。</translation>
    </message>
    <message>
        <source>CocoaPods cache</source>
        <translation>CocoaPods キャッシュ</translation>
    </message>
    <message>
        <source>Downloaded pods.</source>
        <translation>ダウンロードされた Pod です。</translation>
    </message>
    <message>
        <source>SwiftPM cache</source>
        <translation>SwiftPM キャッシュ</translation>
    </message>
    <message>
        <source>Downloaded Swift packages.</source>
        <translation>ダウンロードされた Swift パッケージです。</translation>
    </message>
    <message>
        <source>Go build cache</source>
        <translation>Go のビルドキャッシュ</translation>
    </message>
    <message>
        <source>Go build cache.</source>
        <translation>Go のビルドキャッシュです。</translation>
    </message>
    <message>
        <source>Go module cache</source>
        <translation>Go のモジュールキャッシュ</translation>
    </message>
    <message>
        <source>Downloaded Go modules.</source>
        <translation>ダウンロードされた Go モジュールです。</translation>
    </message>
    <message>
        <source>Gradle caches</source>
        <translation>Gradle のキャッシュ</translation>
    </message>
    <message>
        <source>Downloaded dependencies and build caches for Gradle / Android.</source>
        <translation>Gradle / Android 用にダウンロードされた依存関係とビルドキャッシュです。</translation>
    </message>
    <message>
        <source>Gradle distributions</source>
        <translation>Gradle のディストリビューション</translation>
    </message>
    <message>
        <source>Gradle versions downloaded by wrapper scripts.</source>
        <translation>ラッパースクリプトがダウンロードした Gradle のバージョンです。</translation>
    </message>
    <message>
        <source>Maven repository</source>
        <translation>Maven リポジトリ</translation>
    </message>
    <message>
        <source>Downloaded Maven dependencies.</source>
        <translation>ダウンロードされた Maven の依存関係です。</translation>
    </message>
    <message>
        <source>Cargo registry</source>
        <translation>Cargo レジストリ</translation>
    </message>
    <message>
        <source>Downloaded Rust crates.</source>
        <translation>ダウンロードされた Rust のクレートです。</translation>
    </message>
    <message>
        <source>pip cache</source>
        <translation>pip キャッシュ</translation>
    </message>
    <message>
        <source>Downloaded Python wheels.</source>
        <translation>ダウンロードされた Python の wheel です。</translation>
    </message>
    <message>
        <source>uv cache</source>
        <translation>uv キャッシュ</translation>
    </message>
    <message>
        <source>Packages cached by uv.</source>
        <translation>uv がキャッシュしたパッケージです。</translation>
    </message>
    <message>
        <source>Conda package cache</source>
        <translation>Conda パッケージキャッシュ</translation>
    </message>
    <message>
        <source>Downloaded conda packages.</source>
        <translation>ダウンロードされた conda パッケージです。</translation>
    </message>
    <message>
        <source>Hugging Face · %1</source>
        <translation>Hugging Face · %1</translation>
    </message>
    <message>
        <source>A model or dataset downloaded by transformers / diffusers. Downloaded again on next use.</source>
        <translation>transformers / diffusers がダウンロードしたモデルまたはデータセットです。次に使うときに再びダウンロードされます。</translation>
    </message>
    <message>
        <source>LM Studio · %1</source>
        <translation>LM Studio · %1</translation>
    </message>
    <message>
        <source>A local LLM downloaded in LM Studio.</source>
        <translation>LM Studio でダウンロードしたローカル LLM です。</translation>
    </message>
    <message>
        <source>PyTorch hub cache</source>
        <translation>PyTorch Hub のキャッシュ</translation>
    </message>
    <message>
        <source>Model weights cached by torch.hub.</source>
        <translation>torch.hub がキャッシュしたモデルの重みです。</translation>
    </message>
    <message>
        <source>Colima / Docker VM</source>
        <translation>Colima / Docker の仮想マシン</translation>
    </message>
    <message>
        <source>The Linux VM disk that runs your containers. The command removes unused images and stopped containers; it keeps volumes (your databases) unless you add --volumes yourself.</source>
        <translation>コンテナを動かす Linux 仮想マシンのディスクです。コマンドは未使用のイメージと停止中のコンテナを削除します。ボリューム（データベース）は、自分で --volumes を付けない限り残ります。</translation>
    </message>
    <message>
        <source>Docker Desktop disk</source>
        <translation>Docker Desktop のディスク</translation>
    </message>
    <message>
        <source>Docker Desktop&apos;s VM disk. Prune unused images (volumes are kept), then shrink it in Docker › Settings › Resources.</source>
        <translation>Docker Desktop の仮想マシンディスクです。未使用のイメージを削除し（ボリュームは残ります）、Docker › Settings › Resources で縮小してください。</translation>
    </message>
    <message>
        <source>OrbStack disk</source>
        <translation>OrbStack のディスク</translation>
    </message>
    <message>
        <source>OrbStack&apos;s Linux disk with your containers, images and machines. OrbStack gives freed space back to macOS by itself; the command removes unused images and stopped containers (volumes are kept).</source>
        <translation>コンテナ、イメージ、マシンを収めた OrbStack の Linux ディスクです。空いた容量は OrbStack が自動で macOS に返します。コマンドは未使用のイメージと停止中のコンテナを削除します（ボリュームは残ります）。</translation>
    </message>
    <message>
        <source>Podman machine disks</source>
        <translation>Podman マシンのディスク</translation>
    </message>
    <message>
        <source>The Linux VM disks Podman runs containers in. The command removes unused images and stopped containers (volumes are kept); remove a whole machine with podman machine rm.</source>
        <translation>Podman がコンテナを動かす Linux 仮想マシンのディスクです。コマンドは未使用のイメージと停止中のコンテナを削除します（ボリュームは残ります）。マシンごと削除するには podman machine rm を使います。</translation>
    </message>
    <message>
        <source>Android emulator · %1</source>
        <translation>Android エミュレータ · %1</translation>
    </message>
    <message>
        <source>An Android Virtual Device disk with its installed apps and data.</source>
        <translation>インストールしたアプリとデータを含む Android 仮想デバイスのディスクです。</translation>
    </message>
    <message>
        <source>Android system images</source>
        <translation>Android システムイメージ</translation>
    </message>
    <message>
        <source>Emulator OS images. Remove versions you no longer test on in Android Studio › SDK Manager.</source>
        <translation>エミュレータ用の OS イメージです。もうテストしないバージョンは Android Studio › SDK Manager で削除してください。</translation>
    </message>
    <message>
        <source>Claude desktop VM</source>
        <translation>Claude デスクトップの仮想マシン</translation>
    </message>
    <message>
        <source>The VM image Claude Desktop uses for sandboxed tasks. Downloaded again when needed.</source>
        <translation>Claude Desktop がサンドボックス内のタスクに使う仮想マシンイメージです。必要になれば再びダウンロードされます。</translation>
    </message>
    <message>
        <source>Codex session transcripts</source>
        <translation>Codex セッションの記録</translation>
    </message>
    <message>
        <source>Saved transcripts of past Codex CLI sessions. Only needed to resume or search old sessions.</source>
        <translation>過去の Codex CLI セッションの保存された記録です。古いセッションを再開したり検索したりするときにだけ必要です。</translation>
    </message>
    <message>
        <source>App cache · %1</source>
        <translation>アプリのキャッシュ · %1</translation>
    </message>
    <message>
        <source>Temporary data an app keeps to load faster. Quit the app first; it rebuilds the cache.</source>
        <translation>アプリが速く読み込むために保持する一時データです。先にアプリを終了してください。キャッシュはアプリが再構築します。</translation>
    </message>
    <message>
        <source>Tool cache · %1</source>
        <translation>ツールのキャッシュ · %1</translation>
    </message>
    <message>
        <source>Cache folder of a command-line tool.</source>
        <translation>コマンドラインツールのキャッシュフォルダです。</translation>
    </message>
    <message>
        <source>Sandboxed app cache · %1</source>
        <translation>サンドボックス化されたアプリのキャッシュ · %1</translation>
    </message>
    <message>
        <source>Cache inside an App Store app&apos;s container. Quit the app first.</source>
        <translation>App Store アプリのコンテナ内のキャッシュです。先にアプリを終了してください。</translation>
    </message>
    <message>
        <source>Diagnostic logs written by apps.</source>
        <translation>アプリが書き出した診断ログです。</translation>
    </message>
    <message>
        <source>%1 Cache</source>
        <translation>%1 キャッシュ</translation>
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
        <translation>%1 コードキャッシュ</translation>
    </message>
    <message>
        <source>%1 GPUCache</source>
        <translation>%1 GPU キャッシュ</translation>
    </message>
    <message>
        <source>%1 workspaceStorage</source>
        <translation>%1 workspaceStorage</translation>
    </message>
    <message>
        <source>Editor cache, rebuilt automatically.</source>
        <translation>エディタのキャッシュです。自動的に再構築されます。</translation>
    </message>
    <message>
        <source>Per-workspace editor state. Old workspaces are safe to remove.</source>
        <translation>ワークスペースごとのエディタの状態です。古いワークスペースのものは削除しても問題ありません。</translation>
    </message>
    <message>
        <source>A simulator with the apps and data you installed in it. Xcode can create a fresh one any time.</source>
        <translation>インストールしたアプリとデータを含むシミュレータです。Xcode でいつでも新しく作成できます。</translation>
    </message>
    <message>
        <source>Its runtime is no longer installed — this simulator can&apos;t even boot.</source>
        <translation>ランタイムがもうインストールされていません — このシミュレータは起動すらできません。</translation>
    </message>
    <message>
        <source>%1 Simulator runtime</source>
        <translation>%1 シミュレータランタイム</translation>
    </message>
    <message>
        <source>A downloaded Simulator runtime. Keep the one you build against; remove older ones.</source>
        <translation>ダウンロードされたシミュレータランタイムです。ビルドに使うものは残し、古いものは削除してください。</translation>
    </message>
    <message>
        <source>Ollama · %1</source>
        <translation>Ollama · %1</translation>
    </message>
    <message>
        <source>A local model pulled with Ollama. `ollama pull` downloads it again.</source>
        <translation>Ollama で取得したローカルモデルです。`ollama pull` で再びダウンロードできます。</translation>
    </message>
    <message>
        <source>Worktree · %1</source>
        <translation>ワークツリー · %1</translation>
    </message>
    <message>
        <source>A git worktree an AI coding agent created for a session. Remove it once its branch is merged or abandoned, then run `git worktree prune`.</source>
        <translation>AI コーディングエージェントがセッション用に作成した git ワークツリーです。ブランチをマージしたか放棄したら削除し、そのあと `git worktree prune` を実行してください。</translation>
    </message>
    <message>
        <source>An installer you already downloaded.</source>
        <translation>ダウンロード済みのインストーラです。</translation>
    </message>
    <message>
        <source>node_modules · %1</source>
        <translation>node_modules · %1</translation>
    </message>
    <message>
        <source>Installed npm dependencies. `npm install` restores them.</source>
        <translation>インストールされた npm の依存関係です。`npm install` で元に戻せます。</translation>
    </message>
    <message>
        <source>JS build cache · %1</source>
        <translation>JS ビルドキャッシュ · %1</translation>
    </message>
    <message>
        <source>Framework build output (Next.js, Turbo, Vite…). Rebuilt on the next build.</source>
        <translation>フレームワークのビルド出力（Next.js、Turbo、Vite…）です。次回のビルドで再作成されます。</translation>
    </message>
    <message>
        <source>Project DerivedData · %1</source>
        <translation>プロジェクトの DerivedData · %1</translation>
    </message>
    <message>
        <source>An Xcode build folder inside a project.</source>
        <translation>プロジェクト内にある Xcode のビルドフォルダです。</translation>
    </message>
    <message>
        <source>SwiftPM .build · %1</source>
        <translation>SwiftPM .build · %1</translation>
    </message>
    <message>
        <source>Swift Package Manager build folder.</source>
        <translation>Swift Package Manager のビルドフォルダです。</translation>
    </message>
    <message>
        <source>CocoaPods Pods · %1</source>
        <translation>CocoaPods Pods · %1</translation>
    </message>
    <message>
        <source>Installed pods. `pod install` restores them.</source>
        <translation>インストールされた Pod です。`pod install` で元に戻せます。</translation>
    </message>
    <message>
        <source>Rust target · %1</source>
        <translation>Rust の target フォルダ · %1</translation>
    </message>
    <message>
        <source>Cargo build output. `cargo build` regenerates it.</source>
        <translation>Cargo のビルド出力です。`cargo build` で再生成されます。</translation>
    </message>
    <message>
        <source>Maven target · %1</source>
        <translation>Maven の target フォルダ · %1</translation>
    </message>
    <message>
        <source>Maven build output.</source>
        <translation>Maven のビルド出力です。</translation>
    </message>
    <message>
        <source>Gradle build · %1</source>
        <translation>Gradle の build フォルダ · %1</translation>
    </message>
    <message>
        <source>Gradle / Android build output.</source>
        <translation>Gradle / Android のビルド出力です。</translation>
    </message>
    <message>
        <source>Flutter build · %1</source>
        <translation>Flutter の build フォルダ · %1</translation>
    </message>
    <message>
        <source>Flutter build output.</source>
        <translation>Flutter のビルド出力です。</translation>
    </message>
    <message>
        <source>Project .gradle · %1</source>
        <translation>プロジェクトの .gradle · %1</translation>
    </message>
    <message>
        <source>Per-project Gradle cache.</source>
        <translation>プロジェクトごとの Gradle キャッシュです。</translation>
    </message>
    <message>
        <source>.dart_tool · %1</source>
        <translation>.dart_tool · %1</translation>
    </message>
    <message>
        <source>Dart / Flutter tool cache. `flutter pub get` restores it.</source>
        <translation>Dart / Flutter のツールキャッシュです。`flutter pub get` で元に戻せます。</translation>
    </message>
    <message>
        <source>Python tool cache · %1</source>
        <translation>Python ツールのキャッシュ · %1</translation>
    </message>
    <message>
        <source>mypy / pytest / ruff / tox cache.</source>
        <translation>mypy / pytest / ruff / tox のキャッシュです。</translation>
    </message>
    <message>
        <source>Virtual environment · %1</source>
        <translation>仮想環境 · %1</translation>
    </message>
    <message>
        <source>A Python virtualenv. Recreate it with `pip install -r requirements.txt`.</source>
        <translation>Python の仮想環境です。`pip install -r requirements.txt` で作り直せます。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1 — %2. Add the entry by hand — use Copy.</source>
        <translation>%1 を読み取れませんでした — %2。エントリを手動で追加してください — 「コピー」を使えます。</translation>
    </message>
    <message>
        <source>%1 %2. Add the entry by hand — use Copy.</source>
        <translation>%1 %2。エントリを手動で追加してください — 「コピー」を使えます。</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 — %2.</source>
        <translation>%1 に書き込めませんでした — %2。</translation>
    </message>
    <message>
        <source>Corvalen&apos;s location %1 isn&apos;t UTF-8 text, so it can&apos;t be written into an assistant&apos;s settings. Move Corvalen to a folder whose name is UTF-8 text.</source>
        <translation>Corvalen の場所 %1 は UTF-8 テキストではないため、アシスタントの設定に書き込めません。名前が UTF-8 テキストのフォルダに Corvalen を移動してください。</translation>
    </message>
    <message>
        <source>%1 changed while Corvalen was editing it. Try again.</source>
        <translation>Corvalen が編集している間に %1 が変更されました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The claude command wasn&apos;t found. Copy the command and run it in Terminal.</source>
        <translation>claude コマンドが見つかりませんでした。コマンドをコピーしてターミナルで実行してください。</translation>
    </message>
    <message>
        <source>%1 didn&apos;t succeed. Copy the command and run it in Terminal.</source>
        <translation>%1 は成功しませんでした。コマンドをコピーしてターミナルで実行してください。</translation>
    </message>
    <message>
        <source>it isn&apos;t valid JSON</source>
        <translation>有効な JSON ではありません</translation>
    </message>
    <message>
        <source>it isn&apos;t UTF-8 text</source>
        <translation>UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>it&apos;s a folder</source>
        <translation>フォルダです</translation>
    </message>
    <message>
        <source>it&apos;s a FIFO</source>
        <translation>FIFO です</translation>
    </message>
    <message>
        <source>it&apos;s a device</source>
        <translation>デバイスです</translation>
    </message>
    <message>
        <source>it&apos;s a socket</source>
        <translation>ソケットです</translation>
    </message>
    <message>
        <source>it isn&apos;t a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it&apos;s larger than 64 MiB</source>
        <translation>64 MiB を超えています</translation>
    </message>
    <message>
        <source>it&apos;s a link that loops</source>
        <translation>循環するリンクです</translation>
    </message>
    <message>
        <source>it&apos;s a link to a missing file</source>
        <translation>存在しないファイルへのリンクです</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>has comments, and rewriting it would drop them</source>
        <translation>にはコメントがあり、書き換えると失われます</translation>
    </message>
    <message>
        <source>is read-only, and Corvalen leaves protected files alone</source>
        <translation>は読み取り専用で、Corvalen は保護されたファイルに手を付けません</translation>
    </message>
    <message>
        <source>its extended attributes can&apos;t be kept</source>
        <translation>拡張属性を保持できません</translation>
    </message>
    <message>
        <source>has a key twice, and rewriting it would keep only one</source>
        <translation>には同じキーが 2 つあり、書き換えると 1 つしか残りません</translation>
    </message>
    <message>
        <source>has %1 that isn&apos;t an object, and rewriting it would replace it</source>
        <translation>にはオブジェクトではない %1 があり、書き換えると置き換えられます</translation>
    </message>
    <message>
        <source>has a Corvalen marker without its pair, so it was edited by hand</source>
        <translation>には対になっていない Corvalen の目印があり、手で編集されています</translation>
    </message>
    <message>
        <source>sets its MCP servers with dotted keys or an inline table</source>
        <translation>は MCP サーバーをドット付きキーかインラインテーブルで設定しています</translation>
    </message>
    <message>
        <source>would hold the mcp_servers.corvalen table twice</source>
        <translation>には mcp_servers.corvalen テーブルが 2 つできてしまいます</translation>
    </message>
    <message>
        <source>has other hard links, and rewriting it would separate them</source>
        <translation>には他のハードリンクがあり、書き換えると切り離されます</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 はフォルダではなくファイルです</translation>
    </message>
    <message>
        <source>Can&apos;t create the Corvalen data folder %1: %2</source>
        <translation>Corvalen のデータフォルダ %1 を作成できません：%2</translation>
    </message>
    <message>
        <source>The Corvalen data folder is a symbolic link: %1</source>
        <translation>Corvalen のデータフォルダがシンボリックリンクです：%1</translation>
    </message>
    <message>
        <source>The Corvalen data folder isn&apos;t a folder: %1</source>
        <translation>Corvalen のデータフォルダがフォルダではありません：%1</translation>
    </message>
    <message>
        <source>The Corvalen data folder isn&apos;t owned by you: %1</source>
        <translation>Corvalen のデータフォルダの所有者があなたではありません：%1</translation>
    </message>
    <message>
        <source>Can&apos;t write to the Corvalen data folder %1: %2</source>
        <translation>Corvalen のデータフォルダ %1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>%1 を開けません：%2</translation>
    </message>
    <message>
        <source>Can&apos;t lock %1: %2</source>
        <translation>%1 をロックできません：%2</translation>
    </message>
    <message>
        <source>The scan failed for an unknown reason.</source>
        <translation>不明な理由でスキャンに失敗しました。</translation>
    </message>
    <message>
        <source>The Undo journal %1 can&apos;t be read, so nothing can be moved to the Trash or put back. Move the file out of the data folder to start a new journal; the items it lists stay in the Trash.</source>
        <translation>取り消し用の記録 %1 を読み取れないため、ゴミ箱への移動も元に戻すこともできません。新しい記録を始めるには、このファイルをデータフォルダの外へ移動してください。記録にある項目はゴミ箱に残ります。</translation>
    </message>
    <message>
        <source>The scan history %1 can&apos;t be read, so scans aren&apos;t added to it. Move the file out of the data folder to start a new history.</source>
        <translation>スキャン履歴 %1 を読み取れないため、スキャンは履歴に追加されません。新しい履歴を始めるには、このファイルをデータフォルダの外へ移動してください。</translation>
    </message>
    <message>
        <source>System logs and the systemd journal in /var/log. The journal limits its own size; you can shrink it now.</source>
        <translation>/var/log にあるシステムログと systemd ジャーナル。ジャーナルはサイズを自動で制限しますが、今すぐ縮小することもできます。</translation>
    </message>
    <message>
        <source>Swap files on the scanned disk: space the system sets aside to move memory out of RAM when it runs short. It stays taken whether it is in use or not.</source>
        <translation>スキャンしたディスク上のスワップファイル：RAM が足りなくなったときにメモリの内容を移すため、システムが確保している領域です。使用中かどうかにかかわらず、この領域は確保されたままです。</translation>
    </message>
    <message>
        <source>Apps and the runtimes they share, installed with Flatpak for everyone in /var/lib/flatpak. Runtimes no app uses any more can go.</source>
        <translation>Flatpak で全ユーザー向けに /var/lib/flatpak にインストールされたアプリと、それらが共有するランタイム。どのアプリも使わなくなったランタイムは削除できます。</translation>
    </message>
    <message>
        <source>Images, containers and volumes of Docker and Podman, and the disks of libvirt machines, kept for the whole system in /var/lib.</source>
        <translation>Docker と Podman のイメージ、コンテナ、ボリューム、そして libvirt のマシンのディスク。システム全体用に /var/lib に置かれています。</translation>
    </message>
    <message>
        <source>Other system files</source>
        <translation>その他のシステムファイル</translation>
    </message>
    <message>
        <source>Programs and libraries in /usr, software in /opt and everything else outside your home folder that no part above names.</source>
        <translation>/usr にあるプログラムとライブラリ、/opt にあるソフトウェア、そしてホームフォルダーの外にあって上のどの項目にも含まれないものすべて。</translation>
    </message>
    <message>
        <source>Held back from you</source>
        <translation>あなたには使えない領域</translation>
    </message>
    <message>
        <source>Free blocks of the file system you can&apos;t write to, more than the usable size of the disk: not the usual reserve for root but a limit set for this machine, such as a quota. They are neither used nor free for you.</source>
        <translation>ファイルシステムの空きブロックのうち、あなたが書き込めないもの。ディスクの使用可能なサイズより多いため、通常の root 用の予約ではなく、クォータなどこのマシンに設定された制限です。あなたにとっては使用中でも空きでもありません。</translation>
    </message>
    <message>
        <source>Not moved — another Corvalen is changing the Undo journal. Try again in a moment.</source>
        <translation>移動していません — 別の Corvalen が取り消し用の記録を変更中です。少ししてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Nothing was put back — another Corvalen is changing the Undo journal. Try again in a moment.</source>
        <translation>何も戻していません — 別の Corvalen が取り消し用の記録を変更中です。少ししてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>it isn&apos;t valid TOML</source>
        <translation>有効な TOML ではありません</translation>
    </message>
</context>
</TS>
