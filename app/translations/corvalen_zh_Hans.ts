<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name>Corvalen</name>
    <message numerus="yes">
        <source>Moved %lld old cache and build folders to the Trash. Undo any time in Corvalen.</source>
        <translation>
            <numerusform>已将 %lld 个旧的缓存和构建文件夹移到回收站。可随时在 Corvalen 中撤销。</numerusform>
        </translation>
    </message>
    <message>
        <source>Review cleanup</source>
        <translation>检查清理项</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Every day at 10:00</source>
        <translation>每天 10:00</translation>
    </message>
    <message>
        <source>Every Monday at 10:00</source>
        <translation>每周一 10:00</translation>
    </message>
    <message>
        <source>System (Automatic)</source>
        <translation>系统（自动）</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Automatic: follow macOS</source>
        <translation>自动：跟随桌面设置</translation>
    </message>
    <message>
        <source>Always %1</source>
        <translation>始终使用%1</translation>
    </message>
    <message>
        <source>Find out what&apos;s filling your Mac</source>
        <translation>找出是什么占满了您的电脑</translation>
    </message>
    <message>
        <source>Corvalen maps every folder, then finds Xcode leftovers, simulators, node_modules,
AI models, Docker disks and agent worktrees you can safely remove.</source>
        <translation>Corvalen 会测量每个文件夹，然后找出可以安全移除的缓存、构建文件夹、node_modules、
AI 模型、Docker 磁盘和智能体工作树。</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Scan my Mac</source>
        <translation>扫描我的电脑</translation>
    </message>
    <message>
        <source>Nothing leaves your Mac</source>
        <translation>数据不会离开您的电脑</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>工作原理</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>打开回收站</translation>
    </message>
    <message>
        <source>Show the Trash in Finder. The space comes back when you empty it.</source>
        <translation>在文件管理器中显示回收站。清空回收站后即可收回空间。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo (⌘Z)</source>
        <translation>撤销 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Your profile — right-click for more</source>
        <translation>您的个人资料 — 右键点按查看更多</translation>
    </message>
    <message>
        <source>Your Profile</source>
        <translation>您的个人资料</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Update to %1…</source>
        <translation>获取 %1…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>正在准备…</translation>
    </message>
    <message>
        <source>Results update when it finishes</source>
        <translation>完成后结果将更新</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>停止扫描</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop scanning — the previous results stay</source>
        <translation>停止扫描 — 保留之前的结果</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Never deletes permanently</source>
        <translation>绝不永久删除</translation>
    </message>
    <message>
        <source>**Nothing is ever deleted permanently.** Items go to the Trash with Undo — only you can empty it.</source>
        <translation>**绝不永久删除任何内容**。项目会移到回收站并可撤销 — 只有您自己可以清空回收站。</translation>
    </message>
    <message>
        <source>Careful by default</source>
        <translation>默认谨慎</translation>
    </message>
    <message>
        <source>**Never deletes permanently.** Everything goes to the Trash with Undo — only you can empty it.</source>
        <translation>**绝不永久删除**。所有内容都会移到回收站并可撤销 — 只有您自己可以清空回收站。</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>See what&apos;s new and install it — free</source>
        <translation>在发布页面查看新功能 — 免费</translation>
    </message>
    <message>
        <source>See if a newer Corvalen is out</source>
        <translation>查看是否有新版 Corvalen</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>获取 %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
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
        <translation>需检查</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Getting full</source>
        <translation>即将占满</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>严重</translation>
    </message>
    <message>
        <source>Plenty of free space.</source>
        <translation>可用空间充足。</translation>
    </message>
    <message>
        <source>Less than 20% free — macOS slows down as the disk fills.</source>
        <translation>可用空间不足 20% — 磁盘越满，系统越慢。</translation>
    </message>
    <message>
        <source>Less than 10% free — updates and apps may start failing.</source>
        <translation>可用空间不足 10% — 更新和应用可能开始出错。</translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation>正在规划…</translation>
    </message>
    <message>
        <source>Scanning %1%</source>
        <translation>正在扫描 %1%</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>正在分析…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Scanning your disk · %1%</source>
        <translation>正在扫描磁盘 · %1%</translation>
    </message>
    <message>
        <source>%1 s · only sizes and dates are read</source>
        <translation>%1 秒 · 仅读取大小和日期</translation>
    </message>
    <message numerus="yes">
        <source>Moved %lld items to the Trash · %1</source>
        <translation>
            <numerusform>已将 %lld 个项目移到回收站 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld not moved: %1</source>
        <translation>
            <numerusform>%lld 个未移动：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was moved</source>
        <translation>未移动任何内容</translation>
    </message>
    <message>
        <source>Empty the Trash to get the space back.</source>
        <translation>清空回收站即可收回空间。</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Disk Map</source>
        <translation>磁盘地图</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>大文件</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>AI 模型</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>重复项</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Docker</source>
        <translation>Docker</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>系统数据</translation>
    </message>
    <message>
        <source>AI Agents</source>
        <translation>AI 智能体</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: </source>
        <translation>无法检查更新：</translation>
    </message>
    <message>
        <source>the update feed is not valid.</source>
        <translation>更新源无效。</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
    <message>
        <source>%1 is currently the newest version available.</source>
        <translation>%1 是目前可用的最新版本。</translation>
    </message>
    <message>
        <source>Use Photo</source>
        <translation>使用照片</translation>
    </message>
    <message>
        <source>That file isn&apos;t an image Corvalen can read.</source>
        <translation>Corvalen 无法读取该文件，它不是图像。</translation>
    </message>
    <message>
        <source>That image is too large. Choose one under 40 MB.</source>
        <translation>该图像太大。请选择小于 40 MB 的图像。</translation>
    </message>
    <message>
        <source>Corvalen couldn&apos;t save the photo. Check that your disk isn&apos;t full, then try again.</source>
        <translation>Corvalen 无法保存照片。请确认磁盘未满，然后重试。</translation>
    </message>
    <message>
        <source>You</source>
        <translation>您</translation>
    </message>
    <message numerus="yes">
        <source>%lld items that rebuild automatically — nothing to lose.</source>
        <translation>
            <numerusform>%lld 个项目会自动重建 — 不会丢失任何内容。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld items you haven&apos;t touched in half a year. Check, then remove.</source>
        <translation>
            <numerusform>%lld 个项目半年内未被使用。请检查后再移除。</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>清理%1</translation>
    </message>
    <message>
        <source>%1 unused for 6+ months</source>
        <translation>%1 超过 6 个月未使用</translation>
    </message>
    <message numerus="yes">
        <source>%lld</source>
        <translation>
            <numerusform>%lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t save your Keep list: </source>
        <translation>无法保存保留列表：</translation>
    </message>
    <message numerus="yes">
        <source>%lld copies weren&apos;t moved: on a full byte check they differed from the kept file.</source>
        <translation>
            <numerusform>%lld 个副本未移动：逐字节完整比对后发现它们与保留的文件不同。</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t restore it — the Trash was emptied, or something is in the original place now.</source>
        <translation>无法恢复 — 回收站已被清空，或原位置现在已有其他内容。</translation>
    </message>
    <message>
        <source>Couldn&apos;t restore them — the Trash was emptied, or something is in the original place now.</source>
        <translation>无法恢复 — 回收站已被清空，或原位置现在已有其他内容。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>AI-Agent Ready</source>
        <translation>支持 AI 智能体</translation>
    </message>
    <message>
        <source>Built-in MCP server · Claude, Cursor, Codex, Gemini clean up with the same guard rails as you</source>
        <translation>内置 MCP 服务器 · Claude、Cursor、Codex、Gemini 清理时遵循与您相同的安全防护</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Rescan the disk (⌘R)</source>
        <translation>重新扫描磁盘 (Ctrl+R)</translation>
    </message>
    <message>
        <source>See what fills your Mac — and safely get it back.</source>
        <translation>看清是什么占满了您的电脑 — 并安全地收回空间。</translation>
    </message>
    <message>
        <source>This item no longer exists.</source>
        <translation>此项目已不存在。</translation>
    </message>
    <message>
        <source>Scan problem</source>
        <translation>扫描出现问题</translation>
    </message>
    <message>
        <source>Corvalen is starting…</source>
        <translation>Corvalen 正在启动…</translation>
    </message>
    <message>
        <source>Settings open as soon as the launch screen is done.</source>
        <translation>启动画面结束后即会打开设置。</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Scan Now</source>
        <translation>立即扫描</translation>
    </message>
    <message>
        <source>Empty it in Finder to free the space</source>
        <translation>在文件管理器中清空回收站以释放空间</translation>
    </message>
    <message>
        <source>free</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Not scanned yet</source>
        <translation>尚未扫描</translation>
    </message>
    <message>
        <source>New in this version</source>
        <translation>此版本的新功能</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Quit Corvalen</source>
        <translation>退出 Corvalen</translation>
    </message>
    <message>
        <source>Corvalen Help</source>
        <translation>Corvalen 帮助</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>What Is Safe to Delete?</source>
        <translation>哪些内容可以安全删除？</translation>
    </message>
    <message>
        <source>Privacy &amp; Security</source>
        <translation>隐私与安全</translation>
    </message>
    <message>
        <source>About Corvalen</source>
        <translation>关于 Corvalen</translation>
    </message>
    <message>
        <source>See what fills your Mac — and safely get it back.
Built for developers and AI users. Nothing leaves your Mac.</source>
        <translation>看清是什么占满了您的电脑 — 并安全地收回空间。
专为开发者和 AI 用户打造。数据不会离开您的电脑。</translation>
    </message>
    <message>
        <source>Update to Corvalen %1…</source>
        <translation>获取 Corvalen %1…</translation>
    </message>
    <message>
        <source>%1 moved to the Trash since the scan</source>
        <translation>自扫描以来移到回收站：%1</translation>
    </message>
    <message>
        <source>Scanned %1</source>
        <translation>扫描于 %1</translation>
    </message>
    <message numerus="yes">
        <source>Undo Move to Trash (%lld items)</source>
        <translation>
            <numerusform>撤销移到回收站（%lld 个项目）</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The new language applies when Corvalen reopens.</source>
        <translation>重新打开 Corvalen 后将使用新语言。</translation>
    </message>
    <message>
        <source>Reopen Now</source>
        <translation>立即重新打开</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>重新查看</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Every local model from Ollama, LM Studio and Hugging Face in one place — and the ones stored twice.</source>
        <translation>Ollama、LM Studio 和 Hugging Face 中的所有本地模型集中一处 — 包括重复存储的模型。</translation>
    </message>
    <message>
        <source>Reading model folders…</source>
        <translation>正在读取模型文件夹…</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Biggest first · last used is the last time a model file was read</source>
        <translation>从大到小 · “上次使用”是指上次读取模型文件的时间</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You can download it again later. Undo is in Cleanup › Recently moved to Trash.</source>
        <translation>您之后可以重新下载。可在“清理 › 最近移到回收站”中撤销。</translation>
    </message>
    <message>
        <source>Let Claude, Cursor, Codex, Gemini and other assistants check your disk and clean up with Corvalen — through MCP, in their app or in the terminal.</source>
        <translation>让 Claude、Cursor、Codex、Gemini 等助手通过 MCP（在其应用内或终端中）检查您的磁盘并使用 Corvalen 进行清理。</translation>
    </message>
    <message>
        <source>This build doesn&apos;t include the corvalen helper. Build with scripts/build.sh.</source>
        <translation>此版本未包含 corvalen 辅助程序。请在 Corvalen 的源代码文件夹中使用 cmake --build build --target corvalen 构建。</translation>
    </message>
    <message>
        <source>Try asking</source>
        <translation>试着问问</translation>
    </message>
    <message>
        <source>Once connected, in any of them</source>
        <translation>连接后，可在其中任意一个中提问</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>Agents get the same guard rails as you</source>
        <translation>智能体遵循与您相同的安全防护</translation>
    </message>
    <message>
        <source>Agents can only move items Corvalen itself suggests, after a preview and your confirmation. Everything goes to the Trash, is undoable (also by asking the agent), and personal data is always refused.</source>
        <translation>智能体只能移动 Corvalen 自己建议的项目，且需先预览并经您确认。所有内容都会移到回收站并可撤销（也可以让智能体撤销），个人数据一律拒绝处理。</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>命令行</translation>
    </message>
    <message>
        <source>For scripts, CI and agents without MCP</source>
        <translation>适用于脚本、CI 和不支持 MCP 的智能体</translation>
    </message>
    <message>
        <source>Copy the agent guide (for AGENTS.md / CLAUDE.md)</source>
        <translation>复制智能体指南（用于 AGENTS.md / CLAUDE.md）</translation>
    </message>
    <message>
        <source>Nothing is deleted permanently: only you can empty the Trash, and you can undo this here. Each item is checked again on disk before it moves.</source>
        <translation>不会永久删除任何内容：只有您自己可以清空回收站，并且可以在此处撤销。每个项目在移动前都会在磁盘上再次检查。</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>大文件</translation>
    </message>
    <message>
        <source>Building map…</source>
        <translation>正在生成地图…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>A scheduled scan runs at low priority, then exits — nothing stays running in between.</source>
        <translation>计划扫描以低优先级运行，完成后即退出 — 期间不会有任何程序保持运行。</translation>
    </message>
    <message>
        <source>Automatic scan</source>
        <translation>自动扫描</translation>
    </message>
    <message>
        <source>Zadiridur</source>
        <translation>Zadiridur</translation>
    </message>
    <message>
        <source>Only Safe items (caches and build output that rebuild themselves) — never models, simulators, VMs, downloads or anything you kept. Everything goes to the Trash and can be undone; you get a notification.</source>
        <translation>仅限安全项目（可自行重建的缓存和构建输出）— 绝不包括模型、虚拟机、下载内容或您保留的任何内容。所有内容都会移到回收站并可撤销；您会收到通知。</translation>
    </message>
    <message>
        <source>Clean up automatically after scheduled scans</source>
        <translation>计划扫描后自动清理</translation>
    </message>
    <message>
        <source>Only items unused for</source>
        <translation>仅限未使用超过</translation>
    </message>
    <message>
        <source>Right now it would move</source>
        <translation>目前将会移动</translation>
    </message>
    <message>
        <source>Turn on an automatic scan above — Zadiridur runs after scheduled scans.</source>
        <translation>请在上方开启自动扫描 — Zadiridur 在计划扫描后运行。</translation>
    </message>
    <message>
        <source>Corvalen uses this language; your Mac keeps its own.</source>
        <translation>Corvalen 使用此语言；您的桌面保持自己的语言。</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>系统托盘</translation>
    </message>
    <message>
        <source>Show Corvalen in the menu bar</source>
        <translation>在系统托盘中显示 Corvalen</translation>
    </message>
    <message>
        <source>Show free space next to the icon</source>
        <translation>在图标的提示中显示可用空间</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Notify me when something needs attention</source>
        <translation>有需要注意的情况时通知我</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>没有正在运行的通知服务</translation>
    </message>
    <message>
        <source>Low space</source>
        <translation>空间不足</translation>
    </message>
    <message>
        <source>Disk grew by</source>
        <translation>磁盘增长量</translation>
    </message>
    <message>
        <source>Safe cleanup reaches</source>
        <translation>安全清理量达到</translation>
    </message>
    <message>
        <source>Command Line</source>
        <translation>命令行</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy install command</source>
        <translation>复制安装命令</translation>
    </message>
    <message>
        <source>Scan from Terminal, scripts or Raycast</source>
        <translation>从终端或脚本扫描</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>数据与隐私</translation>
    </message>
    <message>
        <source>Scan data</source>
        <translation>扫描数据</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Forget all scans</source>
        <translation>忘记所有扫描</translation>
    </message>
    <message>
        <source>Delete Scan Data…</source>
        <translation>删除扫描数据…</translation>
    </message>
    <message>
        <source>Scans list your folder names, so they&apos;re stored only on this Mac and readable only by your user account. They never leave it.</source>
        <translation>扫描结果会列出您的文件夹名称，因此仅保存在这台电脑上，且只有您的用户帐户可以读取。它们绝不会离开这台电脑。</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>打开帮助</translation>
    </message>
    <message>
        <source>Delete all scan data?</source>
        <translation>删除所有扫描数据？</translation>
    </message>
    <message>
        <source>Delete Scan Data</source>
        <translation>删除扫描数据</translation>
    </message>
    <message>
        <source>Removes the saved report, history chart and change tracking. Your files, the Keep list and Undo history are not touched. You can scan again any time.</source>
        <translation>将移除保存的报告、历史图表和变化记录。您的文件、保留列表和撤销历史不受影响。您可以随时重新扫描。</translation>
    </message>
    <message>
        <source>Scan data not deleted</source>
        <translation>未删除扫描数据</translation>
    </message>
    <message>
        <source>Every Corvalen update, newest first. Updates are free for life.</source>
        <translation>Corvalen 的所有更新，最新的在前。更新终身免费。</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>获取更新</translation>
    </message>
    <message>
        <source>No release notes</source>
        <translation>没有发行说明</translation>
    </message>
    <message>
        <source>They&apos;re part of the app download. Check for Updates to get the latest version.</source>
        <translation>发行说明随应用下载提供。请检查更新以获取最新版本。</translation>
    </message>
    <message>
        <source>This version</source>
        <translation>此版本</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Copy setup</source>
        <translation>复制配置</translation>
    </message>
    <message>
        <source>Same weights, different apps</source>
        <translation>相同权重，不同应用</translation>
    </message>
    <message>
        <source>Shares storage (clone)</source>
        <translation>共享存储（克隆）</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>No local models</source>
        <translation>没有本地模型</translation>
    </message>
    <message>
        <source>Models pulled with Ollama or downloaded in LM Studio and Hugging Face show up here.</source>
        <translation>使用 Ollama 拉取或在 LM Studio 和 Hugging Face 中下载的模型会显示在这里。</translation>
    </message>
    <message>
        <source>These are cleaned by their own tool — paste into Terminal</source>
        <translation>这些由各自的工具清理 — 请粘贴到终端中</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>隐藏详细信息</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>显示详细信息</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>You can free up to</source>
        <translation>您最多可释放</translation>
    </message>
    <message>
        <source>Selects every green item and asks before moving them to the Trash</source>
        <translation>选择所有绿色项目，并在移到回收站前询问您</translation>
    </message>
    <message>
        <source>Filter suggestions</source>
        <translation>筛选建议</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Sort suggestions within each group</source>
        <translation>在每个分组内对建议排序</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>History range: all time</extracomment>
        <translation>全部</translation>
    </message>
    <message>
        <source>Items you chose to keep are hidden from suggestions</source>
        <translation>您选择保留的项目不会出现在建议中</translation>
    </message>
    <message>
        <source>Corvalen Manual</source>
        <translation>Corvalen 使用手册</translation>
    </message>
    <message>
        <source>Everything you need, from your first scan to the command line.</source>
        <translation>从第一次扫描到命令行，所需内容一应俱全。</translation>
    </message>
    <message>
        <source>Writing code? Turn on **Developer details** in the toolbar for paths, commands and internals.</source>
        <translation>正在写代码？在工具栏中开启**开发者详细信息**，即可查看路径、命令和内部原理。</translation>
    </message>
    <message>
        <source>Under the hood</source>
        <translation>内部原理</translation>
    </message>
    <message>
        <source>Copy to paste into Terminal</source>
        <translation>复制后粘贴到终端</translation>
    </message>
    <message>
        <source>Developer details</source>
        <translation>开发者详细信息</translation>
    </message>
    <message>
        <source>Show paths, commands and how things work under the hood</source>
        <translation>显示路径、命令及内部工作原理</translation>
    </message>
    <message>
        <source>Search help</source>
        <translation>搜索帮助</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>帮助主题</translation>
    </message>
    <message>
        <source>Space to preview</source>
        <translation>按空格键预览</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>种类</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Show one kind of file: videos, disk images, archives…</source>
        <translation>仅显示一种文件：视频、磁盘映像、归档文件…</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Only files not modified for at least…</source>
        <translation>仅显示至少在以下时长内未修改的文件…</translation>
    </message>
    <message>
        <source>Filter by name or path</source>
        <translation>按名称或路径筛选</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>所有种类</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Show on Disk Map</source>
        <translation>在磁盘地图中显示</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Click a block to go inside</source>
        <translation>点按方块即可进入</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>3D City</source>
        <translation>3D 城市</translation>
    </message>
    <message>
        <source>Up one level (⌘↑ or Esc)</source>
        <translation>上一级 (Ctrl+↑ 或 Esc)</translation>
    </message>
    <message>
        <source>Up one level</source>
        <translation>上一级</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Rings, blocks (treemap) or a 3D city</source>
        <translation>圆环、方块（树状图）或 3D 城市</translation>
    </message>
    <message>
        <source>Click a ring to go inside · centre or Esc to go back</source>
        <translation>点按圆环即可进入 · 点按中心或按 Esc 返回</translation>
    </message>
    <message>
        <source>Full Disk Access is on</source>
        <translation>Corvalen 可以读取您的整个个人文件夹</translation>
    </message>
    <message>
        <source>Give Corvalen Full Disk Access for a complete map</source>
        <translation>允许 Corvalen 读取您的整个个人文件夹以获得完整地图</translation>
    </message>
    <message>
        <source>This scan was made before you granted it. Scan again to measure Mail, Safari and other protected folders.</source>
        <translation>此扫描是在 Corvalen 能够读取您的整个主文件夹之前进行的。请重新扫描以测量遗漏的文件夹。</translation>
    </message>
    <message>
        <source>Without it, protected folders (Mail, Safari, other apps&apos; containers) can&apos;t be measured. Grant it, then rescan.</source>
        <translation>没有此权限，Corvalen 无法打开的文件夹将无法测量。请为您的用户帐户授予读取权限，然后重新扫描。</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Developer &amp; AI clutter</source>
        <translation>开发与 AI 杂项</translation>
    </message>
    <message>
        <source>What you could remove, by kind</source>
        <translation>可移除的内容（按种类）</translation>
    </message>
    <message>
        <source>Review all in Cleanup →</source>
        <translation>在“清理”中检查全部 →</translation>
    </message>
    <message>
        <source>Since last scan</source>
        <translation>自上次扫描以来</translation>
    </message>
    <message>
        <source>No folder changed by more than 300 MB.</source>
        <translation>没有文件夹的变化超过 300 MB。</translation>
    </message>
    <message>
        <source>Open History →</source>
        <translation>打开历史 →</translation>
    </message>
    <message>
        <source>Where your space went</source>
        <translation>空间都去哪了</translation>
    </message>
    <message>
        <source>The biggest concrete folders and files</source>
        <translation>最大的具体文件夹和文件</translation>
    </message>
    <message>
        <source>Recommended for you</source>
        <translation>为您推荐</translation>
    </message>
    <message>
        <source>See all suggestions →</source>
        <translation>查看所有建议 →</translation>
    </message>
    <message>
        <source>By file type</source>
        <translation>按文件类型</translation>
    </message>
    <message>
        <source>What kind of data fills the disk</source>
        <translation>哪些类型的数据占满了磁盘</translation>
    </message>
    <message>
        <source>Used space at each scan</source>
        <translation>每次扫描时的已用空间</translation>
    </message>
    <message>
        <source>Lower %1</source>
        <translation>降低：%1</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>提高：%1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>打开发布页面</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the Trash. Open %1 in your file manager.</source>
        <translation>无法打开回收站。请在文件管理器中打开 %1。</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>What&apos;s filling my disk?</source>
        <translation>是什么占满了我的磁盘？</translation>
    </message>
    <message>
        <source>Find caches I can safely delete and move them to the Trash.</source>
        <translation>找出可以安全删除的缓存，并将它们移到回收站。</translation>
    </message>
    <message>
        <source>Which of my local AI models haven&apos;t I used in months?</source>
        <translation>我的哪些本地 AI 模型已经几个月没用了？</translation>
    </message>
    <message>
        <source>Are there stale projects with big node_modules?</source>
        <translation>有没有带着庞大 node_modules 的闲置项目？</translation>
    </message>
    <message>
        <source>Why is System Data so big?</source>
        <translation>为什么系统数据这么大？</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Not found on this Mac</source>
        <translation>在这台电脑上未找到</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>出了点问题。</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Copies the claude mcp add command</source>
        <translation>复制 claude mcp add 命令</translation>
    </message>
    <message>
        <source>Copies the config entry to add by hand</source>
        <translation>复制需手动添加的配置条目</translation>
    </message>
    <message>
        <source>Copy “%1”</source>
        <translation>复制“%1”</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>移到回收站…</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>上次使用：%1</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Trash?</source>
        <translation>将 %1（%2）移到回收站？</translation>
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
            <numerusform>%1 的文件位于 %lld 个位置 · 可释放 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy command</source>
        <translation>复制命令</translation>
    </message>
    <message>
        <source>Remove this copy…</source>
        <translation>移除此副本…</translation>
    </message>
    <message numerus="yes">
        <source>%lld models</source>
        <translation>
            <numerusform>%lld 个模型</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stored more than once</source>
        <translation>%1 被重复存储</translation>
    </message>
    <message numerus="yes">
        <source>%lld selected · %1</source>
        <translation>
            <numerusform>已选择 %lld 个 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld marked “review” — make sure you don&apos;t need them</source>
        <translation>
            <numerusform>%lld 个标记为“需检查” — 请确认您不再需要它们</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %lld commands</source>
        <translation>
            <numerusform>复制 %lld 条命令</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld to Trash</source>
        <translation>
            <numerusform>将 %lld 个移到回收站</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld items (%1) to the Trash?</source>
        <translation>
            <numerusform>将 %lld 个项目（%1）移到回收站？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld items · %1</source>
        <translation>
            <numerusform>%lld 个项目 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>All safe — rebuilt automatically</source>
        <translation>全部安全 — 会自动重建</translation>
    </message>
    <message>
        <source>**%1** safe — rebuilds automatically</source>
        <translation>**%1** 安全 — 会自动重建</translation>
    </message>
    <message>
        <source>**%1** review — your data or a re-download</source>
        <translation>**%1** 需检查 — 您的数据或需重新下载的内容</translation>
    </message>
    <message>
        <source>Clean All Safe · %1</source>
        <translation>清理所有安全项 · %1</translation>
    </message>
    <message>
        <source>project touched %1</source>
        <translation>项目改动于 %1</translation>
    </message>
    <message>
        <source>modified %1</source>
        <translation>修改于 %1</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Stop keeping</source>
        <translation>不再保留</translation>
    </message>
    <message>
        <source>Keep — hide from suggestions</source>
        <translation>保留 — 不在建议中显示</translation>
    </message>
    <message>
        <source>Nothing kept</source>
        <translation>没有保留的项目</translation>
    </message>
    <message>
        <source>Use the bookmark on a suggestion to keep it.</source>
        <translation>点按建议上的书签即可保留它。</translation>
    </message>
    <message>
        <source>Nothing to clean here</source>
        <translation>这里没有需要清理的内容</translation>
    </message>
    <message>
        <source>No suggestions match these filters.</source>
        <translation>没有符合这些筛选条件的建议。</translation>
    </message>
    <message numerus="yes">
        <source>Kept (%lld)</source>
        <translation>
            <numerusform>已保留（%lld）</numerusform>
        </translation>
    </message>
    <message>
        <source>Recently moved to Trash</source>
        <translation>最近移到回收站</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>项目：%1</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>选择%1</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>No topics match “%1”</source>
        <translation>没有与“%1”匹配的主题</translation>
    </message>
    <message numerus="yes">
        <source>Trends appear after 3 scans — %lld so far.</source>
        <translation>
            <numerusform>扫描 3 次后显示趋势 — 目前已扫描 %lld 次。</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1/wk</source>
        <translation>+%1/周</translation>
    </message>
    <message>
        <source>1W</source>
        <extracomment>History range: one week</extracomment>
        <translation>1周</translation>
    </message>
    <message>
        <source>1M</source>
        <extracomment>History range: one month</extracomment>
        <translation>1月</translation>
    </message>
    <message>
        <source>3M</source>
        <extracomment>History range: three months</extracomment>
        <translation>3月</translation>
    </message>
    <message>
        <source>6M</source>
        <extracomment>History range: six months</extracomment>
        <translation>6月</translation>
    </message>
    <message>
        <source>1Y</source>
        <extracomment>History range: one year</extracomment>
        <translation>1年</translation>
    </message>
    <message>
        <source>past week</source>
        <translation>过去一周</translation>
    </message>
    <message>
        <source>past month</source>
        <translation>过去一个月</translation>
    </message>
    <message>
        <source>past 3 months</source>
        <translation>过去 3 个月</translation>
    </message>
    <message>
        <source>past 6 months</source>
        <translation>过去 6 个月</translation>
    </message>
    <message>
        <source>past year</source>
        <translation>过去一年</translation>
    </message>
    <message>
        <source>all time</source>
        <translation>全部时间</translation>
    </message>
    <message numerus="yes">
        <source>%lld files over 100 MB · %1</source>
        <translation>
            <numerusform>%lld 个文件超过 100 MB · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld files (%1) to the Trash?</source>
        <translation>
            <numerusform>将 %lld 个文件（%1）移到回收站？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld files to Trash…</source>
        <translation>
            <numerusform>将 %lld 个文件移到回收站…</numerusform>
        </translation>
    </message>
    <message>
        <source>Any age</source>
        <translation>不限时间</translation>
    </message>
    <message>
        <source>6 mo+</source>
        <translation>6 个月以上</translation>
    </message>
    <message>
        <source>1 yr+</source>
        <translation>1 年以上</translation>
    </message>
    <message>
        <source>2 yr+</source>
        <translation>2 年以上</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No large files</source>
        <translation>没有大文件</translation>
    </message>
    <message>
        <source>No matching files</source>
        <translation>没有匹配的文件</translation>
    </message>
    <message>
        <source>The last scan found no files over 100 MB that are still there.</source>
        <translation>上次扫描未发现仍存在的超过 100 MB 的文件。</translation>
    </message>
    <message>
        <source>No large file matches this kind, age and search.</source>
        <translation>没有符合此种类、时间和搜索条件的大文件。</translation>
    </message>
    <message>
        <source>Disk map of your disk, %1</source>
        <translation>您的磁盘的磁盘地图，%1</translation>
    </message>
    <message>
        <source>Disk map of %1, %2</source>
        <translation>%1 的磁盘地图，%2</translation>
    </message>
    <message numerus="yes">
        <source>Contains %lld items, biggest first.</source>
        <translation>
            <numerusform>包含 %lld 个项目，从大到小排列。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Opens this folder on the map</source>
        <translation>在地图上打开此文件夹</translation>
    </message>
    <message>
        <source>Smaller items</source>
        <translation>较小的项目</translation>
    </message>
    <message numerus="yes">
        <source>%lld items</source>
        <translation>
            <numerusform>%lld 个项目</numerusform>
        </translation>
    </message>
    <message>
        <source>Go to %1</source>
        <translation>前往 %1</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of everything scanned</source>
        <translation>
            <numerusform>占全部扫描内容的 %lld%</numerusform>
        </translation>
    </message>
    <message>
        <source>Macintosh HD</source>
        <translation>这台电脑</translation>
    </message>
    <message>
        <source>Rings</source>
        <translation>圆环</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>click a ring</source>
        <translation>点按圆环</translation>
    </message>
    <message>
        <source>↑ click to go back</source>
        <translation>↑ 点按返回</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of disk</source>
        <translation>
            <numerusform>占磁盘的 %lld%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld% of %1</source>
        <translation>
            <numerusform>占 %1 的 %lld%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your Mac is %lld% full</source>
        <translation>
            <numerusform>您的电脑已用 %lld%</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1 of %2 used. Biggest areas: %3.</source>
        <translation>已用 %1，共 %2。占用最多的区域：%3。</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>已用 %1，共 %2</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>可用 %1</translation>
    </message>
    <message>
        <source>Protected / unreadable data</source>
        <translation>受保护/无法读取的数据</translation>
    </message>
    <message>
        <source>macOS system volumes</source>
        <translation>系统文件</translation>
    </message>
    <message>
        <source>Free right now</source>
        <translation>当前可用</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of your disk</source>
        <translation>
            <numerusform>占您磁盘的 %lld%</numerusform>
        </translation>
    </message>
    <message>
        <source>Safe to clean</source>
        <translation>可安全清理</translation>
    </message>
    <message>
        <source>Rebuilds automatically</source>
        <translation>会自动重建</translation>
    </message>
    <message>
        <source>Worth reviewing</source>
        <translation>值得检查</translation>
    </message>
    <message>
        <source>Models, simulators, VMs</source>
        <translation>模型、虚拟机、下载内容</translation>
    </message>
    <message>
        <source>Purgeable</source>
        <translation>为 root 保留</translation>
    </message>
    <message>
        <source>macOS frees this on its own</source>
        <translation>为管理员预留的空间</translation>
    </message>
    <message>
        <source>Rescan later to see what changed</source>
        <translation>稍后重新扫描即可查看变化</translation>
    </message>
    <message>
        <source>Compared with %1</source>
        <translation>与 %1 相比</translation>
    </message>
    <message numerus="yes">
        <source>%lld GB</source>
        <translation>
            <numerusform>%lld GB</numerusform>
        </translation>
    </message>
    <message>
        <source>Free up to %1</source>
        <translation>最多可释放 %1</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>所有数据</translation>
    </message>
    <message numerus="yes">
        <source>%lld%</source>
        <translation>
            <numerusform>%lld%</numerusform>
        </translation>
    </message>
    <message>
        <source>Unused 6+ mo</source>
        <translation>6 个月以上未使用</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Scheduled — runs in the background, even when Corvalen is closed.</source>
        <translation>已计划 — 在后台运行，即使 Corvalen 已关闭。</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 周</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 个月</translation>
    </message>
    <message>
        <source>2 months</source>
        <translation>2 个月</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 个月</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Corvalen can&apos;t show an icon there.</source>
        <translation>此桌面没有系统托盘，因此 Corvalen 无法在那里显示图标。</translation>
    </message>
    <message>
        <source>Free space at a glance, plus Scan and Clean All Safe. Closing the window keeps it running there.</source>
        <translation>一眼查看可用空间，还可扫描和清理所有安全项。关闭窗口后，Corvalen 仍在系统托盘中运行。</translation>
    </message>
    <message>
        <source>below %1% or %2 GB</source>
        <translation>低于 %1% 或 %2 GB</translation>
    </message>
    <message>
        <source>%1 GB since the last scan</source>
        <translation>自上次扫描以来 %1 GB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>At most one notification per scan, and the same kind is never repeated within %1 days unless things got worse.</source>
        <translation>每次扫描最多一条通知，同类通知在 %1 天内不会重复，除非情况变得更糟。</translation>
    </message>
    <message>
        <source>Scan from Terminal, scripts or Raycast: `corvalen`, `corvalen --json`, `corvalen --no-scan --json`. See Help › Command line.</source>
        <translation>从终端或脚本扫描：`corvalen`、`corvalen --json`、`corvalen --no-scan --json`。请参阅“帮助 › 命令行”。</translation>
    </message>
    <message>
        <source>This build doesn&apos;t include the corvalen tool. Build it with `%1` in CorvalenKit.</source>
        <translation>此版本未包含 corvalen 工具。请在 Corvalen 的源代码文件夹中使用 `%1` 构建。</translation>
    </message>
    <message>
        <source>Corvalen %1 is available</source>
        <translation>Corvalen %1 现已推出</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>上次检查：%1</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>尚未检查</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>Once a day Corvalen asks %1 whether a new version is out. The request contains only the Corvalen and macOS version numbers. Every update is signed by Morvex and verified before it&apos;s installed. Updates are free for life.</source>
        <translation>Corvalen 每天向 %1 询问一次是否有新版本。请求中仅包含 Corvalen 的版本号。新版本会在浏览器中以发布页面打开；Corvalen 本身从不下载或安装任何内容。更新终身免费。</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>共 %1</translation>
    </message>
    <message>
        <source>Change over the %1</source>
        <translation>%1的变化</translation>
    </message>
    <message>
        <source>One scan in the %1 — the trend needs two.</source>
        <translation>%1内只有一次扫描 — 显示趋势需要两次。</translation>
    </message>
    <message>
        <source>No scans in the %1.</source>
        <translation>%1内没有扫描。</translation>
    </message>
    <message numerus="yes">
        <source>%lld scans</source>
        <translation>
            <numerusform>%lld 次扫描</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 used</source>
        <translation>已用 %1</translation>
    </message>
    <message>
        <source>%1%2 since the scan before</source>
        <translation>较上一次扫描 %1%2</translation>
    </message>
    <message>
        <source>%1 moved to the Trash that day</source>
        <translation>当天有 %1 移到了回收站</translation>
    </message>
    <message>
        <source>%1 free · %2 safe to clean</source>
        <translation>可用 %1 · 可安全清理 %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>%1 有新版本可用！</translation>
    </message>
    <message>
        <source>%1 %2 is out — you have %3. Its release page tells what&apos;s new and how to install it.</source>
        <translation>%1 %2 已推出 — 您的版本是 %3。发布页面介绍了新功能及安装方法。</translation>
    </message>
    <message>
        <source>Clutter over time</source>
        <translation>杂项随时间的变化</translation>
    </message>
    <message>
        <source>What Corvalen could free at each scan</source>
        <translation>每次扫描时 Corvalen 可释放的空间</translation>
    </message>
    <message>
        <source>Appears after two scans.</source>
        <translation>扫描两次后显示。</translation>
    </message>
    <message>
        <source>Keeps growing</source>
        <translation>持续增长</translation>
    </message>
    <message>
        <source>Folders that grew steadily across recent scans</source>
        <translation>在最近几次扫描中持续增长的文件夹</translation>
    </message>
    <message>
        <source>Turn on weekly scans</source>
        <translation>开启每周扫描</translation>
    </message>
    <message>
        <source>Nothing is growing steadily. Nice and stable.</source>
        <translation>没有持续增长的内容。非常稳定。</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>时间范围</translation>
    </message>
    <message>
        <source>Time range for the totals, charts and timeline below</source>
        <translation>下方总计、图表和时间线的时间范围</translation>
    </message>
    <message>
        <source>Used space</source>
        <translation>已用空间</translation>
    </message>
    <message>
        <source>Show all time</source>
        <translation>显示全部时间</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>已移到回收站</translation>
    </message>
    <message>
        <source>Restored %1, but %2 couldn&apos;t be put back. Use Finder&apos;s Put Back for those.</source>
        <translation>已恢复 %1，但 %2 无法恢复。请在文件管理器中从回收站恢复这些项目。</translation>
    </message>
    <message>
        <source>Remove apps you no longer use, along with what they leave in your Library. It all goes to the Trash with Undo — parts of macOS are never offered.</source>
        <translation>移除不再使用的应用，以及它们留在设置和缓存中的内容。所有内容都会移到回收站并可撤销 — 绝不会建议移除系统的组成部分。</translation>
    </message>
    <message>
        <source>Installed Apps</source>
        <translation>已安装的应用</translation>
    </message>
    <message>
        <source>Looking through your Applications folders…</source>
        <translation>正在查看应用文件夹…</translation>
    </message>
    <message>
        <source>Looking for leftovers of removed apps…</source>
        <translation>正在查找已移除应用的残留…</translation>
    </message>
    <message>
        <source>Open Corvalen</source>
        <translation>打开 Corvalen</translation>
    </message>
    <message>
        <source>No scan yet</source>
        <translation>尚无扫描</translation>
    </message>
    <message>
        <source>Scan once to see what fills your Mac.</source>
        <translation>扫描一次，即可查看是什么占满了您的电脑。</translation>
    </message>
    <message>
        <source>used</source>
        <translation>已用</translation>
    </message>
    <message>
        <source>Jump to</source>
        <translation>快速前往</translation>
    </message>
    <message>
        <source>Clean Safe</source>
        <translation>清理安全项</translation>
    </message>
    <message>
        <source>App Store</source>
        <translation>软件商店</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>搜索应用</translation>
    </message>
    <message>
        <source>Folders and settings named for apps that are no longer installed and haven&apos;t changed in two weeks. Nothing is selected until you choose.</source>
        <translation>以已不再安装的应用命名、且两周内未更改的文件夹和设置。在您选择之前，不会选中任何项目。</translation>
    </message>
    <message>
        <source>No leftovers found</source>
        <translation>未发现残留</translation>
    </message>
    <message>
        <source>Nothing in your Library belongs to an app that&apos;s no longer installed.</source>
        <translation>设置和缓存中没有任何内容属于已不再安装的应用。</translation>
    </message>
    <message>
        <source>Hide items</source>
        <translation>隐藏项目</translation>
    </message>
    <message>
        <source>Show items</source>
        <translation>显示项目</translation>
    </message>
    <message>
        <source>May hold your documents</source>
        <translation>可能包含您的文档</translation>
    </message>
    <message>
        <source>Matched by name</source>
        <translation>按名称匹配</translation>
    </message>
    <message>
        <source>Include %1</source>
        <translation>包含 %1</translation>
    </message>
    <message>
        <source>Finding what it left behind…</source>
        <translation>正在查找它留下的内容…</translation>
    </message>
    <message>
        <source>It left nothing in your Library.</source>
        <translation>它没有在设置或缓存中留下任何内容。</translation>
    </message>
    <message>
        <source>Everything moves to the Trash, and Undo puts it all back. Items marked as possibly holding your documents, or matched only by name, stay unless you tick them.</source>
        <translation>所有内容都会移到回收站，撤销即可全部恢复。标记为可能包含您文档的项目，或仅按名称匹配的项目，除非您勾选，否则会保留在原处。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Arrow keys orbit, + and - zoom, Home goes back to the start</source>
        <translation>方向键旋转，+ 和 - 缩放，Home 返回起始位置</translation>
    </message>
    <message>
        <source>Drag to orbit · scroll to zoom · double-click to open</source>
        <translation>拖动以旋转 · 滚动以缩放 · 双击以打开</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>上次打开：%1</translation>
    </message>
    <message>
        <source>Never opened</source>
        <translation>从未打开</translation>
    </message>
    <message>
        <source>Leftovers of Removed Apps</source>
        <translation>已移除应用的残留</translation>
    </message>
    <message numerus="yes">
        <source>Leftovers of Removed Apps (%lld)</source>
        <translation>
            <numerusform>已移除应用的残留（%lld）</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is deleted: you can put it all back with Undo, or from the Trash, until you empty it.</source>
        <translation>不会删除任何内容：在清空回收站之前，您可以通过撤销或从回收站将其全部恢复。</translation>
    </message>
    <message numerus="yes">
        <source>%lld of them may hold your documents.</source>
        <translation>
            <numerusform>其中 %lld 个可能包含您的文档。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · last changed %2</source>
        <translation>%1 · 上次更改：%2</translation>
    </message>
    <message>
        <source>in apps</source>
        <translation>应用占用</translation>
    </message>
    <message>
        <source>Last Opened</source>
        <translation>上次打开</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>将 %1 移到回收站</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of the disk</source>
        <translation>
            <numerusform>占磁盘的 %lld%</numerusform>
        </translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <translation>占 %2 的 %1%</translation>
    </message>
    <message>
        <source>· scanned %1</source>
        <translation>· 扫描于 %1</translation>
    </message>
    <message>
        <source>free of %1</source>
        <translation>可用，共 %1</translation>
    </message>
    <message>
        <source>%1 since last scan</source>
        <translation>自上次扫描以来 %1</translation>
    </message>
    <message>
        <source>Opens Cleanup with every safe item (%1) selected</source>
        <translation>打开“清理”并选中所有安全项（%1）</translation>
    </message>
    <message numerus="yes">
        <source>Move %1 and %lld items to the Trash?</source>
        <translation>
            <numerusform>将 %1 和 %lld 个项目移到回收站？</numerusform>
        </translation>
    </message>
    <message>
        <source>You can put it all back with Undo. If macOS asks for your password, it&apos;s because the App Store installed this app.</source>
        <translation>您可以通过撤销全部恢复。如果系统要求输入密码，那是因为此应用是由软件商店安装的。</translation>
    </message>
    <message>
        <source>You can put it all back with Undo, or from the Trash, until you empty it.</source>
        <translation>在清空回收站之前，您可以通过撤销或从回收站将其全部恢复。</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>%1 is open. Quit it first, so it doesn&apos;t write its files again.</source>
        <translation>%1 正在运行。请先退出它，以免它再次写入文件。</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>退出 %1</translation>
    </message>
    <message>
        <source>Identical files among your own: the big ones from the scan, or everything above a size you pick in a folder. Found quickly from samples, then checked byte for byte right before anything moves. APFS clones are recognised — removing those frees nothing.</source>
        <translation>您自己文件中的相同文件：扫描发现的大文件，或某个文件夹中超过您所选大小的所有文件。先通过抽样快速找出，然后在移动任何内容之前逐字节核对。可识别写时复制（copy-on-write）克隆 — 移除它们不会释放任何空间。</translation>
    </message>
    <message>
        <source>One copy of each file is kept. Each extra is compared byte for byte with it first; anything that differs stays. Undo is in Cleanup › Recently moved to Trash.</source>
        <translation>每个文件都会保留一份副本。每个多余副本都会先与它逐字节比较；任何有差异的文件都会保留。可在“清理 › 最近移到回收站”中撤销。</translation>
    </message>
    <message>
        <source>Code projects and the dependencies and build output they carry. Cleaning keeps your source code — only rebuildable folders go.</source>
        <translation>代码项目及其附带的依赖项和构建输出。清理会保留您的源代码 — 只移除可重建的文件夹。</translation>
    </message>
    <message>
        <source>Stale after</source>
        <translation>闲置超过</translation>
    </message>
    <message>
        <source>Stale only</source>
        <translation>仅闲置项目</translation>
    </message>
    <message>
        <source>Reading projects and git status…</source>
        <translation>正在读取项目和 git 状态…</translation>
    </message>
    <message>
        <source>Only these dependency and build folders move to the Trash. Source code and git history stay. Undo is in Cleanup.</source>
        <translation>只有这些依赖项和构建文件夹会移到回收站。源代码和 git 历史会保留。可在“清理”中撤销。</translation>
    </message>
    <message>
        <source>Keep this copy</source>
        <translation>保留此副本</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Clone — frees ~0</source>
        <translation>克隆 — 释放约 0</translation>
    </message>
    <message>
        <source>No duplicates</source>
        <translation>没有重复项</translation>
    </message>
    <message>
        <source>Find identical files</source>
        <translation>查找相同文件</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>查找重复项</translation>
    </message>
    <message>
        <source>Remove All Extra Copies</source>
        <translation>移除所有多余副本</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>至少</translation>
    </message>
    <message>
        <source>Only files at least this big are compared. Smaller means more files and a longer search.</source>
        <translation>只比较至少这么大的文件。值越小，文件越多，查找时间越长。</translation>
    </message>
    <message>
        <source>Big Files from the Scan (100 MB+)</source>
        <translation>扫描中的大文件（100 MB 以上）</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>Byte-checked before removal</source>
        <translation>移除前逐字节核对</translation>
    </message>
    <message>
        <source>Matched by size and 50 samples; compared in full right before a copy moves</source>
        <translation>按大小和 50 个抽样匹配；移动副本前会完整比较</translation>
    </message>
    <message>
        <source>Remove extras</source>
        <translation>移除多余副本</translation>
    </message>
    <message>
        <source>This folder holds more files than one search lists, so only part of it was compared. Pick a subfolder to cover the rest.</source>
        <translation>此文件夹中的文件数量超出单次查找的上限，因此只比较了其中一部分。请选择一个子文件夹以覆盖其余部分。</translation>
    </message>
    <message>
        <source>How your disk changed</source>
        <translation>磁盘的变化</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>Scans and cleanups, newest first</source>
        <translation>扫描和清理记录，最新的在前</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>这里还没有内容。</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message numerus="yes">
        <source>Lists every file of %lld MB or more in %1 — hidden files, apps and libraries are left out — and compares those with the same size. Files it has seen before aren&apos;t read again.</source>
        <translation>
            <numerusform>列出 %1 中所有 %lld MB 或更大的文件（不包括隐藏文件、应用和库），并比较大小相同的文件。之前已读取过的文件不会再次读取。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No file of %lld MB or more in %1 is stored twice.</source>
        <translation>
            <numerusform>%1 中没有 %lld MB 或更大的文件被重复存储。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld sets of identical files</source>
        <translation>
            <numerusform>%lld 组相同文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %1 · %lld MB+</source>
        <translation>
            <numerusform>位于 %1 · %lld MB 以上</numerusform>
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
            <numerusform>将 %lld 个多余副本移到回收站？</numerusform>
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
        <translation>正在列出文件 · %1</translation>
    </message>
    <message>
        <source>Comparing sizes and samples…</source>
        <translation>正在比较大小和抽样…</translation>
    </message>
    <message>
        <source>Checking contents · %1 of %2</source>
        <translation>正在核对内容 · %1/%2</translation>
    </message>
    <message>
        <source>Big files from the scan</source>
        <translation>扫描中的大文件</translation>
    </message>
    <message>
        <source>Your largest files (100 MB+) from the last scan</source>
        <translation>上次扫描中您最大的文件（100 MB 以上）</translation>
    </message>
    <message>
        <source>Looking in %1</source>
        <translation>正在查找 %1</translation>
    </message>
    <message>
        <source>Compares your largest files from the last scan (app data, caches and system files are left out). It reads only a few MB per file, so it&apos;s quick and light.</source>
        <translation>比较上次扫描中您最大的文件（不包括应用数据、缓存和系统文件）。每个文件只读取几 MB，因此快速又轻量。</translation>
    </message>
    <message>
        <source>None of your big files are stored twice.</source>
        <translation>您的大文件都没有被重复存储。</translation>
    </message>
    <message>
        <source>among big files (100 MB+)</source>
        <translation>在大文件中（100 MB 以上）</translation>
    </message>
    <message>
        <source>%1 to free</source>
        <translation>可释放 %1</translation>
    </message>
    <message>
        <source>could be freed</source>
        <translation>可释放</translation>
    </message>
    <message>
        <source>Search Here</source>
        <translation>在此查找</translation>
    </message>
    <message>
        <source>Choose a folder to look for identical files in.</source>
        <translation>选择要在其中查找相同文件的文件夹。</translation>
    </message>
    <message numerus="yes">
        <source>Show all %lld events</source>
        <translation>
            <numerusform>显示全部 %lld 个事件</numerusform>
        </translation>
    </message>
    <message>
        <source>Past Week</source>
        <translation>过去一周</translation>
    </message>
    <message>
        <source>Past Month</source>
        <translation>过去一个月</translation>
    </message>
    <message>
        <source>Past 3 Months</source>
        <translation>过去 3 个月</translation>
    </message>
    <message>
        <source>Past 6 Months</source>
        <translation>过去 6 个月</translation>
    </message>
    <message>
        <source>Past Year</source>
        <translation>过去一年</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>全部时间</translation>
    </message>
    <message>
        <source>Disk grew</source>
        <translation>磁盘增长</translation>
    </message>
    <message>
        <source>Needs two scans</source>
        <translation>需要两次扫描</translation>
    </message>
    <message>
        <source>You freed</source>
        <translation>您已释放</translation>
    </message>
    <message numerus="yes">
        <source>in %lld cleanups</source>
        <translation>
            <numerusform>通过 %lld 次清理</numerusform>
        </translation>
    </message>
    <message>
        <source>Growth rate</source>
        <translation>增长速度</translation>
    </message>
    <message>
        <source>Needs 2+ days of scans</source>
        <translation>需要 2 天以上的扫描</translation>
    </message>
    <message>
        <source>per week, on average</source>
        <translation>平均每周</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁盘占满</translation>
    </message>
    <message>
        <source>Forecast needs a few days of scans</source>
        <translation>预测需要几天的扫描记录</translation>
    </message>
    <message>
        <source>around %1 at this pace</source>
        <translation>按此速度，约在 %1</translation>
    </message>
    <message>
        <source>Not growing</source>
        <translation>未增长</translation>
    </message>
    <message>
        <source>Not filling up at this pace</source>
        <translation>按此速度不会占满</translation>
    </message>
    <message>
        <source>Every scan and cleanup, %1. Hover the chart for details.</source>
        <translation>%1的每次扫描和清理。将指针悬停在图表上可查看详细信息。</translation>
    </message>
    <message>
        <source>Each scan adds a point here. Scan again later — or turn on weekly scans — to see trends.</source>
        <translation>每次扫描都会在这里添加一个点。稍后再次扫描（或开启每周扫描）即可查看趋势。</translation>
    </message>
    <message numerus="yes">
        <source>%lld scans recorded</source>
        <translation>
            <numerusform>已记录 %lld 次扫描</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>计划扫描</translation>
    </message>
    <message>
        <source>Biggest change: %1 (%2%3)</source>
        <translation>最大变化：%1（%2%3）</translation>
    </message>
    <message>
        <source>%1 used · %2 free</source>
        <translation>已用 %1 · 可用 %2</translation>
    </message>
    <message numerus="yes">
        <source>Zadiridur moved %lld items to the Trash</source>
        <translation>
            <numerusform>Zadiridur 已将 %lld 个项目移到回收站</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %lld items to the Trash</source>
        <translation>
            <numerusform>已将 %lld 个项目移到回收站</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %lld projects</source>
        <translation>
            <numerusform>分布在 %lld 个项目中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clean %lld stale projects · %1</source>
        <translation>
            <numerusform>清理 %lld 个闲置项目 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Clean %1 (%2)?</source>
        <translation>清理 %1（%2）？</translation>
    </message>
    <message numerus="yes">
        <source>Clean %lld projects (%1)?</source>
        <translation>
            <numerusform>清理 %lld 个项目（%1）？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld items marked Review (agent worktrees, virtual environments) stay where they are. Decide on them in Cleanup.</source>
        <translation>
            <numerusform>%lld 个标记为“需检查”的项目（智能体工作树、虚拟环境）会保留在原处。请在“清理”中决定如何处理。</numerusform>
        </translation>
    </message>
    <message>
        <source>No stale projects</source>
        <translation>没有闲置项目</translation>
    </message>
    <message>
        <source>No project clutter</source>
        <translation>没有项目杂项</translation>
    </message>
    <message>
        <source>Every project was touched within this period.</source>
        <translation>所有项目在此期间内都有改动。</translation>
    </message>
    <message>
        <source>No dependency or build folders found.</source>
        <translation>未找到依赖项或构建文件夹。</translation>
    </message>
    <message>
        <source>⎇ %1</source>
        <translation>⎇ %1</translation>
    </message>
    <message>
        <source>Uncommitted changes</source>
        <translation>有未提交的更改</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>闲置</translation>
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
        <translation>上次活动：%1</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 个月</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>Drop a picture here to use it as your photo</source>
        <translation>将图片拖到此处以用作您的照片</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>移除照片</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>个人信息</translation>
    </message>
    <message>
        <source>Shown only in Corvalen, on this Mac — never uploaded.</source>
        <translation>仅在这台电脑上的 Corvalen 中显示 — 绝不会上传。</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>姓氏</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>职位</translation>
    </message>
    <message>
        <source>Appearance &amp; Language</source>
        <translation>外观与语言</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>更多设置</translation>
    </message>
    <message>
        <source>Automatic scans, Zadiridur, notifications, menu bar, updates and privacy.</source>
        <translation>自动扫描、Zadiridur、通知、系统托盘、更新和隐私。</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>打开设置…</translation>
    </message>
    <message>
        <source>e.g. iOS developer, ML engineer</source>
        <translation>例如：后端开发者、机器学习工程师</translation>
    </message>
    <message>
        <source>Change Photo…</source>
        <translation>更换照片…</translation>
    </message>
    <message>
        <source>Choose Photo…</source>
        <translation>选择照片…</translation>
    </message>
    <message>
        <source>Corvalen %1</source>
        <translation>Corvalen %1</translation>
    </message>
    <message>
        <source>Version %1 is available — free, like every update.</source>
        <translation>版本 %1 现已推出 — 与所有更新一样免费。</translation>
    </message>
    <message>
        <source>Updates are free for life and install in a click.</source>
        <translation>更新终身免费。新版本会以发布页面打开。</translation>
    </message>
    <message>
        <source>What your containers, images and build cache take, and the VM disk that holds them all on the Mac.</source>
        <translation>您的容器、镜像和构建缓存占用的空间，以及当 Docker 在虚拟机中运行时容纳它们的虚拟机磁盘。</translation>
    </message>
    <message>
        <source>Ask Docker again</source>
        <translation>重新询问 Docker</translation>
    </message>
    <message>
        <source>Asking Docker…</source>
        <translation>正在询问 Docker…</translation>
    </message>
    <message>
        <source>Inside Docker</source>
        <translation>Docker 内部</translation>
    </message>
    <message>
        <source>From docker system df</source>
        <translation>来自 docker system df</translation>
    </message>
    <message>
        <source>VM disk on your Mac</source>
        <translation>虚拟机磁盘</translation>
    </message>
    <message>
        <source>Pruning inside Docker frees space in this file — it shrinks only after a trim</source>
        <translation>在 Docker 内部清理会释放此文件中的空间 — 但只有执行 trim 后文件才会缩小</translation>
    </message>
    <message>
        <source>Clean up with Docker&apos;s own commands</source>
        <translation>使用 Docker 自带的命令清理</translation>
    </message>
    <message>
        <source>Mildest first. Paste into Terminal.</source>
        <translation>最温和的在前。粘贴到终端中运行。</translation>
    </message>
    <message>
        <source>System Data, explained</source>
        <translation>系统数据详解</translation>
    </message>
    <message>
        <source>macOS&apos;s Storage settings lump all of this into one grey “System Data” bar. Here&apos;s what&apos;s really in it — and what you can do about each part.</source>
        <translation>系统在主文件夹以外保存的内容（即概览中的“系统与共享”），逐项列出，以及您可以对每一部分采取的措施。</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>重新检查</translation>
    </message>
    <message>
        <source>Looking at swap, snapshots and system folders…</source>
        <translation>正在查看交换空间、快照和系统文件夹…</translation>
    </message>
    <message>
        <source>After pruning, give the freed space back to macOS:</source>
        <translation>清理后，将释放的空间归还给系统：</translation>
    </message>
    <message>
        <source>Docker Desktop gives freed space back automatically after a prune.</source>
        <translation>Docker Desktop 会在清理后自动归还释放的空间。</translation>
    </message>
    <message>
        <source>Docker isn&apos;t installed (no docker command found).</source>
        <translation>未安装 Docker（未找到 docker 命令）。</translation>
    </message>
    <message>
        <source>Docker isn&apos;t running — start Docker Desktop or `colima start` to see image and volume sizes.</source>
        <translation>Docker 未运行 — 请用 `sudo systemctl start docker` 启动它（如已安装 Docker Desktop，也可以打开它）以查看镜像和卷的大小。</translation>
    </message>
    <message>
        <source>Docker is running.</source>
        <translation>Docker 正在运行。</translation>
    </message>
    <message>
        <source>reclaimable</source>
        <translation>可回收</translation>
    </message>
    <message>
        <source>VM disks on your Mac</source>
        <translation>位于虚拟机磁盘中</translation>
    </message>
    <message>
        <source>%1 total · %2 in use</source>
        <translation>共 %1 · 已使用 %2</translation>
    </message>
    <message>
        <source>%1 free-able</source>
        <translation>可释放 %1</translation>
    </message>
    <message>
        <source>%1 on disk</source>
        <translation>磁盘占用 %1</translation>
    </message>
    <message>
        <source>(up to %1)</source>
        <translation>（最多 %1）</translation>
    </message>
    <message>
        <source>Review in Cleanup</source>
        <translation>在“清理”中检查</translation>
    </message>
    <message>
        <source>Same file, two names</source>
        <translation>同一文件，两个名称</translation>
    </message>
    <message>
        <source>A hard link: this name and another one elsewhere are one file, so moving this name to the Trash frees nothing.</source>
        <translation>硬链接：此名称与别处的另一个名称是同一个文件，因此将此名称移到回收站不会释放任何空间。</translation>
    </message>
    <message numerus="yes">
        <source>%lld records could not be read</source>
        <translation>
            <numerusform>%lld 条记录无法读取</numerusform>
        </translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>入门</translation>
    </message>
    <message>
        <source>Using Corvalen</source>
        <translation>使用 Corvalen</translation>
    </message>
    <message>
        <source>Safety &amp; privacy</source>
        <translation>安全与隐私</translation>
    </message>
    <message>
        <source>For developers</source>
        <translation>面向开发者</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>故障排除</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message numerus="yes">
        <source>Clean All Safe · %lld items · %1</source>
        <translation>
            <numerusform>清理所有安全项 · %lld 个项目 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Outside your home folder — Corvalen moves only files inside it</source>
        <translation>位于个人文件夹之外 — Corvalen 只移动其中的文件</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the folder. Open %1 in your file manager.</source>
        <translation>无法打开文件夹。请在文件管理器中打开 %1。</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>所有图像</translation>
    </message>
    <message>
        <source>Scheduled scans won&apos;t run: %1 is missing from %2.</source>
        <translation>计划扫描不会运行：%2 中缺少 %1。</translation>
    </message>
    <message>
        <source>Scheduled scans won&apos;t run: systemd reports %1 as %2.</source>
        <translation>计划扫描不会运行：systemd 报告 %1 为 %2。</translation>
    </message>
    <message>
        <source>Earlier categories</source>
        <translation>前面的类别</translation>
    </message>
    <message>
        <source>More categories</source>
        <translation>更多类别</translation>
    </message>
    <message numerus="yes">
        <source>…and %lld more</source>
        <translation>
            <numerusform>…以及另外 %lld 项</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>the JSON summary</source>
        <translation>JSON 摘要</translation>
    </message>
    <message>
        <source>the agent guide</source>
        <translation>智能体指南</translation>
    </message>
    <message>
        <source>Previous topic: %1</source>
        <translation>上一主题：%1</translation>
    </message>
    <message>
        <source>Next topic: %1</source>
        <translation>下一主题：%1</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>侧边栏</translation>
    </message>
    <message>
        <source>Copy the command for %1</source>
        <translation>复制%1的命令</translation>
    </message>
    <message numerus="yes">
        <source>Put back %lld items from the Trash.</source>
        <translation>
            <numerusform>已从回收站恢复 %lld 个项目。</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back %1 from the Trash.</source>
        <translation>已从回收站恢复 %1。</translation>
    </message>
    <message>
        <source>Not part of the used space</source>
        <translation>不属于已用空间</translation>
    </message>
    <message>
        <source>in Docker&apos;s data folders</source>
        <translation>位于 Docker 的数据文件夹中</translation>
    </message>
    <message>
        <source>Choose a Profile Photo</source>
        <translation>选择个人资料照片</translation>
    </message>
    <message>
        <source>Scheduled scans need a systemd user session, and none is running.</source>
        <translation>计划扫描需要 systemd 用户会话，但当前没有正在运行的会话。</translation>
    </message>
    <message numerus="yes">
        <source>Its other names: %1 and %lld more</source>
        <translation>
            <numerusform>其他名称：%1 以及另外 %lld 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Its other name is outside your home folder.</source>
        <translation>其他名称在你的主文件夹之外。</translation>
    </message>
    <message>
        <source>Its other name: %1</source>
        <translation>其他名称：%1</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>%1 to clean up</source>
        <translation>可清理 %1</translation>
    </message>
    <message>
        <source>%1 scanned</source>
        <translation>已扫描 %1</translation>
    </message>
    <message numerus="yes">
        <source>%lld large files</source>
        <translation>
            <numerusform>%lld 个大文件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in AI models</source>
        <translation>AI 模型占用 %1</translation>
    </message>
    <message>
        <source>%1 in extra copies</source>
        <translation>多余副本占用 %1</translation>
    </message>
    <message numerus="yes">
        <source>%lld apps</source>
        <translation>
            <numerusform>%lld 个应用</numerusform>
        </translation>
    </message>
    <message>
        <source>You can free up to %1</source>
        <translation>您最多可释放 %1</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <translation>%2 中有 %1 可用</translation>
    </message>
    <message>
        <source>Safe: %1</source>
        <translation>安全：%1</translation>
    </message>
    <message>
        <source>Review: %1</source>
        <translation>需检查：%1</translation>
    </message>
    <message>
        <source>%1 to move to the Trash</source>
        <translation>将移到回收站：%1</translation>
    </message>
    <message>
        <source>As scanned: %1 has moved to the Trash since.</source>
        <translation>以上为扫描时的数值：此后已有 %1 移到回收站。</translation>
    </message>
    <message>
        <source>%1 free · as scanned</source>
        <translation>可用 %1 · 扫描时</translation>
    </message>
    <message>
        <source>Neither used nor free for you</source>
        <translation>既非已用，也非您的可用空间</translation>
    </message>
    <message>
        <source>Measures every folder — sizes and dates only.</source>
        <translation>测量每个文件夹——仅大小和日期。</translation>
    </message>
    <message>
        <source>Each suggestion is marked Safe or Review.</source>
        <translation>每条建议都标为“安全”或“需检查”。</translation>
    </message>
    <message>
        <source>Moves to the Trash, with one-click Undo.</source>
        <translation>移到回收站，一键即可撤销。</translation>
    </message>
    <message>
        <source>Scan started.</source>
        <translation>扫描已开始。</translation>
    </message>
    <message>
        <source>Scan stopped.</source>
        <translation>扫描已停止。</translation>
    </message>
    <message>
        <source>The scan failed.</source>
        <translation>扫描失败。</translation>
    </message>
    <message>
        <source>Scan complete. %1.</source>
        <translation>扫描完成。%1。</translation>
    </message>
    <message>
        <source>Scan complete. %1. You can safely free %2.</source>
        <translation>扫描完成。%1。可以安全释放 %2。</translation>
    </message>
    <message numerus="yes">
        <source>%lld of these have other hard links elsewhere: their space comes back only when those go too.</source>
        <translation>
            <numerusform>其中 %lld 个在别处还有硬链接：只有那些也删除后，空间才会释放。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld sets of identical files; %1 could be freed</source>
        <translation>
            <numerusform>%lld 组相同文件，可释放 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not searched yet</source>
        <translation>尚未搜索</translation>
    </message>
    <message>
        <source>keeps %1</source>
        <translation>保留 %1</translation>
    </message>
    <message>
        <source>What moves: %1</source>
        <translation>将移动：%1</translation>
    </message>
    <message>
        <source>Go to Notification</source>
        <translation>转到通知</translation>
    </message>
    <message>
        <source>Shared with %1</source>
        <translation>与 %1 共享</translation>
    </message>
    <message numerus="yes">
        <source>Shared with %lld others</source>
        <translation>
            <numerusform>与其他 %lld 项共享</numerusform>
        </translation>
    </message>
    <message>
        <source>Corvalen will open in your system&apos;s language.</source>
        <translation>Corvalen 将以系统语言打开。</translation>
    </message>
    <message>
        <source>Corvalen will open in %1.</source>
        <translation>Corvalen 将以 %1 打开。</translation>
    </message>
    <message>
        <source>%1 kept: hidden from suggestions</source>
        <translation>已保留 %1：不再出现在建议中</translation>
    </message>
    <message>
        <source>%1 no longer kept: shown in suggestions again</source>
        <translation>已不再保留 %1：重新出现在建议中</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 周</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>全部时间</translation>
    </message>
    <message>
        <source>%1, sorted descending</source>
        <extracomment>A column header as a screen reader reads it: the column sorts the table, largest, newest or last first</extracomment>
        <translation>%1，降序排列</translation>
    </message>
    <message>
        <source>%1, sorted ascending</source>
        <extracomment>The column sorts the table, smallest, oldest or first first</extracomment>
        <translation>%1，升序排列</translation>
    </message>
    <message>
        <source>Some of these are your own files; the others are kept by apps and tools.</source>
        <translation>其中一些是你自己的文件，其余由应用和工具保存。</translation>
    </message>
    <message>
        <source>These are kept by apps and tools, not files you made.</source>
        <translation>这些由应用和工具保存，不是你创建的文件。</translation>
    </message>
    <message>
        <source>These are your own files.</source>
        <translation>这些是你自己的文件。</translation>
    </message>
    <message>
        <source>These belong to AI models: the app that uses them has to download them again.</source>
        <translation>这些属于 AI 模型：使用它们的应用需要重新下载。</translation>
    </message>
    <message>
        <source>These are caches and downloads: the tools that made them make them again when they need them.</source>
        <translation>这些是缓存和下载内容：生成它们的工具会在需要时重新生成。</translation>
    </message>
    <message>
        <source>These hold the data of containers or virtual machines: what uses them stops working.</source>
        <translation>这些存放着容器或虚拟机的数据：使用它们的程序将无法运行。</translation>
    </message>
    <message>
        <source>You can undo this in Cleanup › Recently moved to Trash.</source>
        <translation>你可以在“清理 › 最近移到废纸篓”中撤销此操作。</translation>
    </message>
    <message>
        <source>Scan data deleted</source>
        <translation>扫描数据已删除</translation>
    </message>
    <message>
        <source>Include %1, %2, %3</source>
        <extracomment>A leftover&apos;s tick: its kind, its shortened path, its size</extracomment>
        <translation>包括 %1，%2，%3</translation>
    </message>
    <message>
        <source>Restored %1. %2 stay in the Trash: they&apos;re no longer the items Corvalen moved, so they aren&apos;t Corvalen&apos;s to put back.</source>
        <translation>已恢复 %1 项。%2 项留在废纸篓中：它们已不再是 Corvalen 移动的项目，因此 Corvalen 不能将其放回。</translation>
    </message>
    <message>
        <source>It stays in the Trash: it&apos;s no longer the item Corvalen moved, so it isn&apos;t Corvalen&apos;s to put back.</source>
        <translation>它留在废纸篓中：它已不再是 Corvalen 移动的项目，因此 Corvalen 不能将其放回。</translation>
    </message>
    <message>
        <source>They stay in the Trash: they&apos;re no longer the items Corvalen moved, so they aren&apos;t Corvalen&apos;s to put back.</source>
        <translation>它们留在废纸篓中：它们已不再是 Corvalen 移动的项目，因此 Corvalen 不能将其放回。</translation>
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
        <translation>模拟器</translation>
    </message>
    <message>
        <source>JavaScript &amp; Node</source>
        <translation>JavaScript 与 Node</translation>
    </message>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>AI models</source>
        <translation>AI 模型</translation>
    </message>
    <message>
        <source>Docker, VMs &amp; emulators</source>
        <translation>Docker、虚拟机与模拟器</translation>
    </message>
    <message>
        <source>AI agent leftovers</source>
        <translation>AI 智能体残留</translation>
    </message>
    <message>
        <source>Package manager caches</source>
        <translation>包管理器缓存</translation>
    </message>
    <message>
        <source>Build output</source>
        <translation>构建输出</translation>
    </message>
    <message>
        <source>App caches</source>
        <translation>应用缓存</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>应用数据</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>缓存</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Container (app data)</source>
        <translation>Flatpak 或 Snap 数据</translation>
    </message>
    <message>
        <source>Shared container</source>
        <translation>共享容器</translation>
    </message>
    <message>
        <source>Saved window state</source>
        <translation>应用状态</translation>
    </message>
    <message>
        <source>Web data</source>
        <translation>网页数据</translation>
    </message>
    <message>
        <source>Login item (launch agent)</source>
        <translation>自动启动项</translation>
    </message>
    <message>
        <source>Invalid path</source>
        <translation>无效路径</translation>
    </message>
    <message>
        <source>No longer exists</source>
        <translation>已不存在</translation>
    </message>
    <message>
        <source>Path too long to move to the Trash</source>
        <translation>路径太长，无法移到回收站</translation>
    </message>
    <message>
        <source>Path changed since the scan — rescan first</source>
        <translation>自扫描后路径已更改 — 请先重新扫描</translation>
    </message>
    <message>
        <source>Not an app</source>
        <translation>不是应用</translation>
    </message>
    <message>
        <source>Not one of the app&apos;s own items</source>
        <translation>不属于该应用自身的项目</translation>
    </message>
    <message>
        <source>Protected folder</source>
        <translation>受保护的文件夹</translation>
    </message>
    <message>
        <source>Already in the Trash</source>
        <translation>已在回收站中</translation>
    </message>
    <message>
        <source>Personal data — Corvalen never touches it</source>
        <translation>个人数据 — Corvalen 绝不触碰</translation>
    </message>
    <message>
        <source>Contains personal data — Corvalen never touches it</source>
        <translation>包含个人数据 — Corvalen 绝不触碰</translation>
    </message>
    <message>
        <source>On another disk — Corvalen cleans your home folder on this Mac. Use Finder for external drives</source>
        <translation>位于其他磁盘 — Corvalen 只清理这台电脑上的个人文件夹。外部驱动器请使用文件管理器</translation>
    </message>
    <message>
        <source>Outside your home folder — use the command shown, or Finder</source>
        <translation>位于个人文件夹之外 — 请使用显示的命令或文件管理器</translation>
    </message>
    <message>
        <source>Not a recognised cleanup item — rescan first</source>
        <translation>不是可识别的清理项目 — 请先重新扫描</translation>
    </message>
    <message>
        <source>You chose to keep this</source>
        <translation>您选择了保留此项</translation>
    </message>
    <message>
        <source>Part of a git repository&apos;s history</source>
        <translation>属于 git 仓库历史的一部分</translation>
    </message>
    <message>
        <source>Looks like a key or password file — Corvalen never touches it</source>
        <translation>看起来是密钥或密码文件 — Corvalen 绝不触碰</translation>
    </message>
    <message>
        <source>Moved to the Trash, but macOS didn&apos;t say where — use Finder&apos;s Put Back</source>
        <translation>已移到回收站，但系统未告知位置 — 请在文件管理器中从回收站恢复</translation>
    </message>
    <message>
        <source>Changed while moving — left in place. Rescan and try again.</source>
        <translation>移动过程中发生了变化 — 已保留在原处。请重新扫描后重试。</translation>
    </message>
    <message>
        <source>Changed while moving and couldn&apos;t be put back — it&apos;s in the Trash. Use Finder&apos;s Put Back if needed.</source>
        <translation>移动过程中发生了变化且无法放回 — 它在回收站中。如有需要，请在文件管理器中从回收站恢复。</translation>
    </message>
    <message>
        <source>No longer in the Trash</source>
        <translation>已不在回收站中</translation>
    </message>
    <message>
        <source>A different item has that name in the Trash</source>
        <translation>回收站中有其他项目使用该名称</translation>
    </message>
    <message>
        <source>Not in your Trash</source>
        <translation>不在您的回收站中</translation>
    </message>
    <message>
        <source>Original location isn&apos;t allowed</source>
        <translation>不允许使用原位置</translation>
    </message>
    <message>
        <source>Something already exists at the original location</source>
        <translation>原位置已存在内容</translation>
    </message>
    <message>
        <source>Original folder moved or was replaced</source>
        <translation>原文件夹已被移动或替换</translation>
    </message>
    <message>
        <source>Caches and build output that rebuild themselves.</source>
        <translation>可自行重建的缓存和构建输出。</translation>
    </message>
    <message>
        <source>Only apps in Applications can be removed</source>
        <translation>只能移除常用应用文件夹中的应用</translation>
    </message>
    <message>
        <source>That&apos;s Corvalen — remove it in Finder if you want to</source>
        <translation>这是 Corvalen — 如需移除，请使用文件管理器</translation>
    </message>
    <message>
        <source>Part of macOS</source>
        <translation>系统的一部分</translation>
    </message>
    <message>
        <source>Installed with Flatpak — remove it with flatpak uninstall</source>
        <translation>通过 Flatpak 安装 — 请使用 flatpak uninstall 移除</translation>
    </message>
    <message>
        <source>Installed with Snap — remove it with snap remove</source>
        <translation>通过 Snap 安装 — 请使用 snap remove 移除</translation>
    </message>
    <message>
        <source>Part of the system — remove it with your package manager</source>
        <translation>系统的一部分 — 请使用包管理器移除</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Photos &amp; images</source>
        <translation>照片与图像</translation>
    </message>
    <message>
        <source>Music &amp; audio</source>
        <translation>音乐与音频</translation>
    </message>
    <message>
        <source>Archives &amp; installers</source>
        <translation>归档文件与安装包</translation>
    </message>
    <message>
        <source>Disk images</source>
        <translation>磁盘映像</translation>
    </message>
    <message>
        <source>AI models &amp; data</source>
        <translation>AI 模型与数据</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Code, dependencies &amp; builds</source>
        <translation>代码、依赖项与构建</translation>
    </message>
    <message>
        <source>App bundles</source>
        <translation>应用包</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Xcode &amp; simulators</source>
        <translation>Xcode 与模拟器</translation>
    </message>
    <message>
        <source>Code projects</source>
        <translation>代码项目</translation>
    </message>
    <message>
        <source>Package caches</source>
        <translation>软件包缓存</translation>
    </message>
    <message>
        <source>Docker &amp; VMs</source>
        <translation>Docker 与虚拟机</translation>
    </message>
    <message>
        <source>Desktop &amp; Documents</source>
        <translation>桌面与文档</translation>
    </message>
    <message>
        <source>Photos, music &amp; video</source>
        <translation>照片、音乐与视频</translation>
    </message>
    <message>
        <source>App data</source>
        <translation>应用数据</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>Other in home folder</source>
        <translation>个人文件夹中的其他内容</translation>
    </message>
    <message>
        <source>System &amp; shared</source>
        <translation>系统与共享</translation>
    </message>
    <message>
        <source>Only %1 free on your Mac</source>
        <translation>这台电脑仅剩 %1 可用空间</translation>
    </message>
    <message>
        <source>Your disk is %1% full.</source>
        <translation>您的磁盘已用 %1%。</translation>
    </message>
    <message>
        <source>Your disk is %1% full. You can safely free %2 right now.</source>
        <translation>您的磁盘已用 %1%。您现在可以安全释放 %2。</translation>
    </message>
    <message>
        <source>Your disk grew %1</source>
        <translation>您的磁盘增长了 %1</translation>
    </message>
    <message>
        <source>Used space grew by %1 since the last scan.</source>
        <translation>自上次扫描以来，已用空间增长了 %1。</translation>
    </message>
    <message>
        <source>Used space grew by %1 since the last scan. Biggest change: %2 (+%3).</source>
        <translation>自上次扫描以来，已用空间增长了 %1。变化最大：%2（+%3）。</translation>
    </message>
    <message>
        <source>%1 of safe cleanup available</source>
        <translation>可安全清理 %1</translation>
    </message>
    <message>
        <source>Mostly %1 (%2). Caches and build output that rebuild themselves.</source>
        <translation>主要是 %1（%2）。可自行重建的缓存和构建输出。</translation>
    </message>
    <message>
        <source>AI agent</source>
        <translation>AI 智能体</translation>
    </message>
    <message>
        <source>Stopped containers</source>
        <translation>已停止的容器</translation>
    </message>
    <message>
        <source>Removes containers that aren&apos;t running.</source>
        <translation>移除未在运行的容器。</translation>
    </message>
    <message>
        <source>Build cache</source>
        <translation>构建缓存</translation>
    </message>
    <message>
        <source>Cached build layers; rebuilt on the next build.</source>
        <translation>缓存的构建层；下次构建时会重建。</translation>
    </message>
    <message>
        <source>Unused images</source>
        <translation>未使用的镜像</translation>
    </message>
    <message>
        <source>Images no container uses. Pulled again when needed.</source>
        <translation>没有容器使用的镜像。需要时会重新拉取。</translation>
    </message>
    <message>
        <source>Unused volumes</source>
        <translation>未使用的卷</translation>
    </message>
    <message>
        <source>⚠︎ Volumes can hold databases — only if you&apos;re sure.</source>
        <translation>⚠︎ 卷中可能存有数据库 — 请在确定后再操作。</translation>
    </message>
    <message>
        <source>Podman: unused images and containers</source>
        <translation>Podman：未使用的镜像和容器</translation>
    </message>
    <message>
        <source>The same clean-up for Podman. Volumes are kept.</source>
        <translation>对 Podman 执行相同的清理。卷会保留。</translation>
    </message>
    <message>
        <source>macOS itself</source>
        <translation>系统本身</translation>
    </message>
    <message>
        <source>The sealed, read-only system volume. Nothing to clean — it is what macOS needs to run.</source>
        <translation>系统自身的文件。无需清理 — 这是系统运行所必需的。</translation>
    </message>
    <message>
        <source>Purgeable space</source>
        <translation>可清除空间</translation>
    </message>
    <message>
        <source>Space macOS can reclaim on demand: iCloud files kept offline, caches and local snapshots. It&apos;s counted as used but frees itself when needed.</source>
        <translation>系统可按需回收的空间：离线保存的云端文件、缓存和本地快照。它被计为已用空间，但会在需要时自行释放。</translation>
    </message>
    <message>
        <source>Local Time Machine snapshots</source>
        <translation>本地备份快照</translation>
    </message>
    <message>
        <source>Hourly snapshots Time Machine keeps on this disk while the backup drive is away. macOS deletes them as space runs low; you can thin them now.</source>
        <translation>备份驱动器未连接时，备份工具在此磁盘上保留的快照。空间不足时它们会被删除；您也可以现在就精简它们。</translation>
    </message>
    <message>
        <source>Virtual memory (swap)</source>
        <translation>虚拟内存（交换空间）</translation>
    </message>
    <message>
        <source>Memory macOS moved to disk because RAM was full. It shrinks after a restart, or when you quit memory-hungry apps.</source>
        <translation>由于内存已满，系统移到磁盘上的内存数据。重启后，或退出占用大量内存的应用后，它会缩小。</translation>
    </message>
    <message>
        <source>Restart the Mac to reset it</source>
        <translation>重启电脑即可重置</translation>
    </message>
    <message>
        <source>Simulator runtimes</source>
        <translation>模拟器运行时</translation>
    </message>
    <message>
        <source>iOS, watchOS and visionOS Simulator system images downloaded by Xcode. Often 8–10 GB each.</source>
        <translation>由 Xcode 下载的 iOS、watchOS 和 visionOS 模拟器系统映像。每个通常有 8–10 GB。</translation>
    </message>
    <message>
        <source>Downloaded system assets</source>
        <translation>已下载的系统资源</translation>
    </message>
    <message>
        <source>Fonts, voices, Apple Intelligence and dictionary data macOS downloads as needed. Managed by macOS.</source>
        <translation>系统按需下载的字体、语音和词典数据。由系统管理。</translation>
    </message>
    <message>
        <source>Caches and temporary files</source>
        <translation>缓存和临时文件</translation>
    </message>
    <message>
        <source>App and system caches plus per-user temporary files. They rebuild themselves.</source>
        <translation>应用和系统缓存，以及各用户的临时文件。它们会自行重建。</translation>
    </message>
    <message>
        <source>Logs and diagnostics</source>
        <translation>日志和诊断信息</translation>
    </message>
    <message>
        <source>Logs, crash reports and diagnostic data.</source>
        <translation>日志、崩溃报告和诊断数据。</translation>
    </message>
    <message>
        <source>App data in your Library</source>
        <translation>个人文件夹中的应用数据</translation>
    </message>
    <message>
        <source>Settings, databases and downloads apps keep in ~/Library (Application Support, Containers, Group Containers). The biggest share of System Data on most Macs — explore it on the Disk Map.</source>
        <translation>应用保存在个人文件夹中的设置、数据库和下载内容（~/.config、~/.local/share、~/.var/app）。在大多数电脑上，它们占系统数据的最大份额 — 可在磁盘地图中查看。</translation>
    </message>
    <message>
        <source>Explore ~/Library on the Disk Map</source>
        <translation>在磁盘地图中查看应用数据</translation>
    </message>
    <message>
        <source>iPhone and iPad backups</source>
        <translation>iPhone 和 iPad 备份</translation>
    </message>
    <message>
        <source>Local device backups made by Finder. Delete old ones in Finder › your device › Manage Backups.</source>
        <translation>手机和平板电脑的本地备份。请在创建它们的工具中删除旧备份。</translation>
    </message>
    <message>
        <source>Finder › device › Manage Backups</source>
        <translation>创建备份的工具</translation>
    </message>
    <message>
        <source>Virtual machine disks</source>
        <translation>虚拟机磁盘</translation>
    </message>
    <message>
        <source>Docker, Colima, OrbStack, Podman, Android emulators and other VMs store whole disks as single big files.</source>
        <translation>Docker、Colima、OrbStack、Podman、Android 模拟器和其他虚拟机会将整个磁盘存储为单个大文件。</translation>
    </message>
    <message>
        <source>System caches</source>
        <translation>系统缓存</translation>
    </message>
    <message>
        <source>Packages the package manager downloaded and other caches the system keeps in /var/cache. They are fetched or rebuilt when needed.</source>
        <translation>包管理器下载的软件包，以及系统保存在 /var/cache 中的其他缓存。需要时会重新下载或重建。</translation>
    </message>
    <message>
        <source>Clear it with your package manager&apos;s clean command</source>
        <translation>用包管理器的清理命令清除</translation>
    </message>
    <message>
        <source>Logs and the journal</source>
        <translation>日志和 journal</translation>
    </message>
    <message>
        <source>Crash reports and core dumps</source>
        <translation>崩溃报告和核心转储</translation>
    </message>
    <message>
        <source>Memory images and reports saved when programs crashed, in /var/lib/systemd/coredump and /var/crash. coredumpctl list shows which programs they came from.</source>
        <translation>程序崩溃时保存的内存映像和报告，位于 /var/lib/systemd/coredump 和 /var/crash。coredumpctl list 可显示它们来自哪些程序。</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>临时文件</translation>
    </message>
    <message>
        <source>Files programs left in /tmp and /var/tmp. The system empties /tmp when it starts and removes old files from /var/tmp after a while.</source>
        <translation>程序留在 /tmp 和 /var/tmp 中的文件。系统启动时会清空 /tmp，并在一段时间后删除 /var/tmp 中的旧文件。</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>交换空间</translation>
    </message>
    <message>
        <source>%1 in use</source>
        <translation>已使用 %1</translation>
    </message>
    <message>
        <source>Not in use right now</source>
        <translation>当前未使用</translation>
    </message>
    <message>
        <source>Flatpak runtimes</source>
        <translation>Flatpak 运行时</translation>
    </message>
    <message>
        <source>Snap revisions</source>
        <translation>Snap 修订版本</translation>
    </message>
    <message>
        <source>Snap packages in /var/lib/snapd. After an update Snap keeps the previous revision of each package, disabled.</source>
        <translation>/var/lib/snapd 中的 Snap 软件包。更新后，Snap 会保留每个软件包的上一个修订版本（已停用）。</translation>
    </message>
    <message>
        <source>Containers and VMs</source>
        <translation>容器和虚拟机</translation>
    </message>
    <message>
        <source>Kernels and modules</source>
        <translation>内核和模块</translation>
    </message>
    <message>
        <source>Installed Linux kernels in /boot and their modules. Keep the running kernel and the one before it; older ones can go.</source>
        <translation>/boot 中已安装的 Linux 内核及其模块。保留正在运行的内核和上一个内核即可；更旧的可以删除。</translation>
    </message>
    <message>
        <source>Remove old kernels with sudo apt autoremove</source>
        <translation>用 sudo apt autoremove 删除旧内核</translation>
    </message>
    <message>
        <source>Remove old kernels with sudo dnf remove --oldinstallonly</source>
        <translation>用 sudo dnf remove --oldinstallonly 删除旧内核</translation>
    </message>
    <message>
        <source>Remove kernel packages you no longer boot with sudo pacman -R</source>
        <translation>用 sudo pacman -R 删除不再用于启动的内核包</translation>
    </message>
    <message>
        <source>Remove old kernels with your package manager</source>
        <translation>用包管理器删除旧内核</translation>
    </message>
    <message>
        <source>Reserved for root</source>
        <translation>为 root 保留</translation>
    </message>
    <message>
        <source>Blocks the file system keeps back for the administrator, so the system still works when the disk is full. They are neither used nor free for you; tune2fs -m sets how many.</source>
        <translation>文件系统为管理员保留的块，这样磁盘写满时系统仍能工作。它们对你来说既不算已用也不算可用；可以用 tune2fs -m 设置保留多少。</translation>
    </message>
    <message>
        <source>Needs administrator rights to measure</source>
        <translation>需要管理员权限才能测量</translation>
    </message>
    <message>
        <source>Part of it needs administrator rights to measure</source>
        <translation>其中一部分需要管理员权限才能测量</translation>
    </message>
    <message>
        <source>Not moved — the Undo journal can&apos;t be read</source>
        <translation>未移动 — 无法读取撤销日志</translation>
    </message>
    <message>
        <source>Not moved — couldn&apos;t record it for Undo (%1)</source>
        <translation>未移动 — 无法记录以供撤销（%1）</translation>
    </message>
    <message>
        <source>Nothing was put back — the Undo journal in %1 can&apos;t be changed (%2)</source>
        <translation>未放回任何项目 — 无法更改 %1 中的撤销日志（%2）</translation>
    </message>
    <message>
        <source>A scan is already running (the app or a scheduled scan). Try again in a minute.</source>
        <translation>已有扫描正在运行（在 Corvalen 中、计划扫描或 corvalen 命令）。请一分钟后再试。</translation>
    </message>
    <message>
        <source>macOS frees this by itself</source>
        <translation>系统会自行释放此空间</translation>
    </message>
    <message>
        <source>DerivedData · %1</source>
        <translation>DerivedData · %1</translation>
    </message>
    <message>
        <source>Build products and indexes for one Xcode project. Xcode rebuilds them on the next build.</source>
        <translation>某个 Xcode 项目的构建产物和索引。Xcode 会在下次构建时重建它们。</translation>
    </message>
    <message>
        <source>iOS Device Support · %1</source>
        <translation>iOS 设备支持 · %1</translation>
    </message>
    <message>
        <source>Debug symbols copied from a connected iPhone/iPad. Copied again when you plug in a device on this OS version.</source>
        <translation>从已连接的 iPhone/iPad 复制的调试符号。连接运行此系统版本的设备时会再次复制。</translation>
    </message>
    <message>
        <source>watchOS Device Support · %1</source>
        <translation>watchOS 设备支持 · %1</translation>
    </message>
    <message>
        <source>Debug symbols copied from a paired Apple Watch.</source>
        <translation>从已配对的 Apple Watch 复制的调试符号。</translation>
    </message>
    <message>
        <source>macOS Device Support · %1</source>
        <translation>macOS 设备支持 · %1</translation>
    </message>
    <message>
        <source>Debug symbols for remote Mac debugging.</source>
        <translation>用于远程调试 Mac 的调试符号。</translation>
    </message>
    <message>
        <source>Archives · %1</source>
        <translation>归档 · %1</translation>
    </message>
    <message>
        <source>Builds you archived for distribution. Keep recent ones if you need their dSYMs to symbolicate crashes.</source>
        <translation>您为分发而归档的构建。如果需要它们的 dSYM 来符号化崩溃报告，请保留最近的几个。</translation>
    </message>
    <message>
        <source>SwiftUI preview simulators</source>
        <translation>SwiftUI 预览模拟器</translation>
    </message>
    <message>
        <source>Simulators Xcode creates for SwiftUI previews. Recreated automatically.</source>
        <translation>Xcode 为 SwiftUI 预览创建的模拟器。会自动重新创建。</translation>
    </message>
    <message>
        <source>Documentation cache</source>
        <translation>文档缓存</translation>
    </message>
    <message>
        <source>Downloaded developer documentation.</source>
        <translation>已下载的开发者文档。</translation>
    </message>
    <message>
        <source>Xcode Products</source>
        <translation>Xcode 产品</translation>
    </message>
    <message>
        <source>Leftover build products.</source>
        <translation>遗留的构建产物。</translation>
    </message>
    <message>
        <source>XCTest clone simulators</source>
        <translation>XCTest 克隆模拟器</translation>
    </message>
    <message>
        <source>Simulator clones from parallel UI tests. Recreated when tests run.</source>
        <translation>并行 UI 测试产生的模拟器克隆。运行测试时会重新创建。</translation>
    </message>
    <message>
        <source>Simulator caches</source>
        <translation>模拟器缓存</translation>
    </message>
    <message>
        <source>Runtime caches for the iOS Simulator. Rebuilt automatically.</source>
        <translation>iOS 模拟器的运行时缓存。会自动重建。</translation>
    </message>
    <message>
        <source>npm cache</source>
        <translation>npm 缓存</translation>
    </message>
    <message>
        <source>Downloaded npm packages. npm downloads them again on demand.</source>
        <translation>已下载的 npm 包。npm 会在需要时重新下载。</translation>
    </message>
    <message>
        <source>pnpm store</source>
        <translation>pnpm 存储</translation>
    </message>
    <message>
        <source>Global pnpm package store.</source>
        <translation>全局 pnpm 包存储。</translation>
    </message>
    <message>
        <source>Bun cache</source>
        <translation>Bun 缓存</translation>
    </message>
    <message>
        <source>Downloaded Bun packages.</source>
        <translation>已下载的 Bun 包。</translation>
    </message>
    <message>
        <source>Yarn cache</source>
        <translation>Yarn 缓存</translation>
    </message>
    <message>
        <source>Downloaded Yarn packages.</source>
        <translation>已下载的 Yarn 包。</translation>
    </message>
    <message>
        <source>Playwright browsers</source>
        <translation>Playwright 浏览器</translation>
    </message>
    <message>
        <source>Browsers downloaded for Playwright tests. `npx playwright install` brings them back.</source>
        <translation>为 Playwright 测试下载的浏览器。`npx playwright install` 可以重新获取。</translation>
    </message>
    <message>
        <source>Homebrew downloads</source>
        <translation>Homebrew 下载内容</translation>
    </message>
    <message>
        <source>Bottles and source archives Homebrew already installed.</source>
        <translation>Homebrew 已安装的 bottle 和源码归档。</translation>
    </message>
    <message>
        <source>CocoaPods cache</source>
        <translation>CocoaPods 缓存</translation>
    </message>
    <message>
        <source>Downloaded pods.</source>
        <translation>已下载的 Pod。</translation>
    </message>
    <message>
        <source>SwiftPM cache</source>
        <translation>SwiftPM 缓存</translation>
    </message>
    <message>
        <source>Downloaded Swift packages.</source>
        <translation>已下载的 Swift 包。</translation>
    </message>
    <message>
        <source>Go build cache</source>
        <translation>Go 构建缓存</translation>
    </message>
    <message>
        <source>Go build cache.</source>
        <translation>Go 的构建缓存。</translation>
    </message>
    <message>
        <source>Go module cache</source>
        <translation>Go 模块缓存</translation>
    </message>
    <message>
        <source>Downloaded Go modules.</source>
        <translation>已下载的 Go 模块。</translation>
    </message>
    <message>
        <source>Gradle caches</source>
        <translation>Gradle 缓存</translation>
    </message>
    <message>
        <source>Downloaded dependencies and build caches for Gradle / Android.</source>
        <translation>为 Gradle / Android 下载的依赖项和构建缓存。</translation>
    </message>
    <message>
        <source>Gradle distributions</source>
        <translation>Gradle 发行版</translation>
    </message>
    <message>
        <source>Gradle versions downloaded by wrapper scripts.</source>
        <translation>由 wrapper 脚本下载的 Gradle 版本。</translation>
    </message>
    <message>
        <source>Maven repository</source>
        <translation>Maven 仓库</translation>
    </message>
    <message>
        <source>Downloaded Maven dependencies.</source>
        <translation>已下载的 Maven 依赖项。</translation>
    </message>
    <message>
        <source>Cargo registry</source>
        <translation>Cargo 注册表</translation>
    </message>
    <message>
        <source>Downloaded Rust crates.</source>
        <translation>已下载的 Rust crate。</translation>
    </message>
    <message>
        <source>pip cache</source>
        <translation>pip 缓存</translation>
    </message>
    <message>
        <source>Downloaded Python wheels.</source>
        <translation>已下载的 Python wheel。</translation>
    </message>
    <message>
        <source>uv cache</source>
        <translation>uv 缓存</translation>
    </message>
    <message>
        <source>Packages cached by uv.</source>
        <translation>uv 缓存的包。</translation>
    </message>
    <message>
        <source>Conda package cache</source>
        <translation>Conda 包缓存</translation>
    </message>
    <message>
        <source>Downloaded conda packages.</source>
        <translation>已下载的 conda 包。</translation>
    </message>
    <message>
        <source>Hugging Face · %1</source>
        <translation>Hugging Face · %1</translation>
    </message>
    <message>
        <source>A model or dataset downloaded by transformers / diffusers. Downloaded again on next use.</source>
        <translation>由 transformers / diffusers 下载的模型或数据集。下次使用时会重新下载。</translation>
    </message>
    <message>
        <source>LM Studio · %1</source>
        <translation>LM Studio · %1</translation>
    </message>
    <message>
        <source>A local LLM downloaded in LM Studio.</source>
        <translation>在 LM Studio 中下载的本地 LLM。</translation>
    </message>
    <message>
        <source>PyTorch hub cache</source>
        <translation>PyTorch Hub 缓存</translation>
    </message>
    <message>
        <source>Model weights cached by torch.hub.</source>
        <translation>torch.hub 缓存的模型权重。</translation>
    </message>
    <message>
        <source>Colima / Docker VM</source>
        <translation>Colima / Docker 虚拟机</translation>
    </message>
    <message>
        <source>The Linux VM disk that runs your containers. The command removes unused images and stopped containers; it keeps volumes (your databases) unless you add --volumes yourself.</source>
        <translation>运行容器的 Linux 虚拟机磁盘。该命令会移除未使用的镜像和已停止的容器；除非您自己加上 --volumes，否则会保留卷（您的数据库）。</translation>
    </message>
    <message>
        <source>Docker Desktop disk</source>
        <translation>Docker Desktop 磁盘</translation>
    </message>
    <message>
        <source>Docker Desktop&apos;s VM disk. Prune unused images (volumes are kept), then shrink it in Docker › Settings › Resources.</source>
        <translation>Docker Desktop 的虚拟机磁盘。先清理未使用的镜像（卷会保留），再在 Docker › Settings › Resources 中将其缩小。</translation>
    </message>
    <message>
        <source>OrbStack disk</source>
        <translation>OrbStack 磁盘</translation>
    </message>
    <message>
        <source>OrbStack&apos;s Linux disk with your containers, images and machines. OrbStack gives freed space back to macOS by itself; the command removes unused images and stopped containers (volumes are kept).</source>
        <translation>OrbStack 的 Linux 磁盘，包含您的容器、镜像和虚拟机。OrbStack 会自行把释放的空间还给 macOS；该命令会移除未使用的镜像和已停止的容器（卷会保留）。</translation>
    </message>
    <message>
        <source>Podman machine disks</source>
        <translation>Podman 虚拟机磁盘</translation>
    </message>
    <message>
        <source>The Linux VM disks Podman runs containers in. The command removes unused images and stopped containers (volumes are kept); remove a whole machine with podman machine rm.</source>
        <translation>Podman 运行容器所用的 Linux 虚拟机磁盘。该命令会移除未使用的镜像和已停止的容器（卷会保留）；要删除整个虚拟机，请使用 podman machine rm。</translation>
    </message>
    <message>
        <source>Android emulator · %1</source>
        <translation>Android 模拟器 · %1</translation>
    </message>
    <message>
        <source>An Android Virtual Device disk with its installed apps and data.</source>
        <translation>Android 虚拟设备的磁盘，包含其中安装的应用和数据。</translation>
    </message>
    <message>
        <source>Android system images</source>
        <translation>Android 系统镜像</translation>
    </message>
    <message>
        <source>Emulator OS images. Remove versions you no longer test on in Android Studio › SDK Manager.</source>
        <translation>模拟器的系统镜像。请在 Android Studio › SDK Manager 中移除您不再用于测试的版本。</translation>
    </message>
    <message>
        <source>Claude desktop VM</source>
        <translation>Claude 桌面版虚拟机</translation>
    </message>
    <message>
        <source>The VM image Claude Desktop uses for sandboxed tasks. Downloaded again when needed.</source>
        <translation>Claude Desktop 用于沙盒任务的虚拟机镜像。需要时会重新下载。</translation>
    </message>
    <message>
        <source>Codex session transcripts</source>
        <translation>Codex 会话记录</translation>
    </message>
    <message>
        <source>Saved transcripts of past Codex CLI sessions. Only needed to resume or search old sessions.</source>
        <translation>已保存的过往 Codex CLI 会话记录。仅在恢复或搜索旧会话时才需要。</translation>
    </message>
    <message>
        <source>App cache · %1</source>
        <translation>应用缓存 · %1</translation>
    </message>
    <message>
        <source>Temporary data an app keeps to load faster. Quit the app first; it rebuilds the cache.</source>
        <translation>应用为加快加载而保留的临时数据。请先退出该应用；它会重建缓存。</translation>
    </message>
    <message>
        <source>Tool cache · %1</source>
        <translation>工具缓存 · %1</translation>
    </message>
    <message>
        <source>Cache folder of a command-line tool.</source>
        <translation>命令行工具的缓存文件夹。</translation>
    </message>
    <message>
        <source>Sandboxed app cache · %1</source>
        <translation>沙盒应用缓存 · %1</translation>
    </message>
    <message>
        <source>Cache inside an App Store app&apos;s container. Quit the app first.</source>
        <translation>App Store 应用容器内的缓存。请先退出该应用。</translation>
    </message>
    <message>
        <source>Diagnostic logs written by apps.</source>
        <translation>应用写入的诊断日志。</translation>
    </message>
    <message>
        <source>%1 Cache</source>
        <translation>%1 缓存</translation>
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
        <translation>%1 代码缓存</translation>
    </message>
    <message>
        <source>%1 GPUCache</source>
        <translation>%1 GPU 缓存</translation>
    </message>
    <message>
        <source>%1 workspaceStorage</source>
        <translation>%1 workspaceStorage</translation>
    </message>
    <message>
        <source>Editor cache, rebuilt automatically.</source>
        <translation>编辑器缓存，会自动重建。</translation>
    </message>
    <message>
        <source>Per-workspace editor state. Old workspaces are safe to remove.</source>
        <translation>按工作区保存的编辑器状态。旧工作区的状态可以放心移除。</translation>
    </message>
    <message>
        <source>A simulator with the apps and data you installed in it. Xcode can create a fresh one any time.</source>
        <translation>包含您在其中安装的应用和数据的模拟器。Xcode 随时可以新建一个。</translation>
    </message>
    <message>
        <source>Its runtime is no longer installed — this simulator can&apos;t even boot.</source>
        <translation>其运行时已不再安装 — 这个模拟器甚至无法启动。</translation>
    </message>
    <message>
        <source>%1 Simulator runtime</source>
        <translation>%1 模拟器运行时</translation>
    </message>
    <message>
        <source>A downloaded Simulator runtime. Keep the one you build against; remove older ones.</source>
        <translation>已下载的模拟器运行时。保留您构建时使用的那个，移除旧的。</translation>
    </message>
    <message>
        <source>Ollama · %1</source>
        <translation>Ollama · %1</translation>
    </message>
    <message>
        <source>A local model pulled with Ollama. `ollama pull` downloads it again.</source>
        <translation>用 Ollama 拉取的本地模型。`ollama pull` 可以重新下载。</translation>
    </message>
    <message>
        <source>Worktree · %1</source>
        <translation>工作树 · %1</translation>
    </message>
    <message>
        <source>A git worktree an AI coding agent created for a session. Remove it once its branch is merged or abandoned, then run `git worktree prune`.</source>
        <translation>AI 编程代理为某次会话创建的 git 工作树。在其分支合并或放弃后将其移除，然后运行 `git worktree prune`。</translation>
    </message>
    <message>
        <source>An installer you already downloaded.</source>
        <translation>您已下载过的安装程序。</translation>
    </message>
    <message>
        <source>node_modules · %1</source>
        <translation>node_modules · %1</translation>
    </message>
    <message>
        <source>Installed npm dependencies. `npm install` restores them.</source>
        <translation>已安装的 npm 依赖项。`npm install` 可以恢复。</translation>
    </message>
    <message>
        <source>JS build cache · %1</source>
        <translation>JS 构建缓存 · %1</translation>
    </message>
    <message>
        <source>Framework build output (Next.js, Turbo, Vite…). Rebuilt on the next build.</source>
        <translation>框架的构建输出（Next.js、Turbo、Vite…）。下次构建时会重建。</translation>
    </message>
    <message>
        <source>Project DerivedData · %1</source>
        <translation>项目 DerivedData · %1</translation>
    </message>
    <message>
        <source>An Xcode build folder inside a project.</source>
        <translation>项目内的 Xcode 构建文件夹。</translation>
    </message>
    <message>
        <source>SwiftPM .build · %1</source>
        <translation>SwiftPM .build · %1</translation>
    </message>
    <message>
        <source>Swift Package Manager build folder.</source>
        <translation>Swift Package Manager 的构建文件夹。</translation>
    </message>
    <message>
        <source>CocoaPods Pods · %1</source>
        <translation>CocoaPods Pods · %1</translation>
    </message>
    <message>
        <source>Installed pods. `pod install` restores them.</source>
        <translation>已安装的 Pod。`pod install` 可以恢复。</translation>
    </message>
    <message>
        <source>Rust target · %1</source>
        <translation>Rust target 文件夹 · %1</translation>
    </message>
    <message>
        <source>Cargo build output. `cargo build` regenerates it.</source>
        <translation>Cargo 的构建输出。`cargo build` 会重新生成。</translation>
    </message>
    <message>
        <source>Maven target · %1</source>
        <translation>Maven target 文件夹 · %1</translation>
    </message>
    <message>
        <source>Maven build output.</source>
        <translation>Maven 的构建输出。</translation>
    </message>
    <message>
        <source>Gradle build · %1</source>
        <translation>Gradle build 文件夹 · %1</translation>
    </message>
    <message>
        <source>Gradle / Android build output.</source>
        <translation>Gradle / Android 的构建输出。</translation>
    </message>
    <message>
        <source>Flutter build · %1</source>
        <translation>Flutter build 文件夹 · %1</translation>
    </message>
    <message>
        <source>Flutter build output.</source>
        <translation>Flutter 的构建输出。</translation>
    </message>
    <message>
        <source>Project .gradle · %1</source>
        <translation>项目 .gradle · %1</translation>
    </message>
    <message>
        <source>Per-project Gradle cache.</source>
        <translation>按项目的 Gradle 缓存。</translation>
    </message>
    <message>
        <source>.dart_tool · %1</source>
        <translation>.dart_tool · %1</translation>
    </message>
    <message>
        <source>Dart / Flutter tool cache. `flutter pub get` restores it.</source>
        <translation>Dart / Flutter 的工具缓存。`flutter pub get` 可以恢复。</translation>
    </message>
    <message>
        <source>Python tool cache · %1</source>
        <translation>Python 工具缓存 · %1</translation>
    </message>
    <message>
        <source>mypy / pytest / ruff / tox cache.</source>
        <translation>mypy / pytest / ruff / tox 的缓存。</translation>
    </message>
    <message>
        <source>Virtual environment · %1</source>
        <translation>虚拟环境 · %1</translation>
    </message>
    <message>
        <source>A Python virtualenv. Recreate it with `pip install -r requirements.txt`.</source>
        <translation>Python 虚拟环境。可以用 `pip install -r requirements.txt` 重新创建。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1 — %2. Add the entry by hand — use Copy.</source>
        <translation>无法读取 %1 — %2。请手动添加条目 — 使用“复制”。</translation>
    </message>
    <message>
        <source>%1 %2. Add the entry by hand — use Copy.</source>
        <translation>%1 %2。请手动添加条目 — 使用“复制”。</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 — %2.</source>
        <translation>无法写入 %1 — %2。</translation>
    </message>
    <message>
        <source>Corvalen&apos;s location %1 isn&apos;t UTF-8 text, so it can&apos;t be written into an assistant&apos;s settings. Move Corvalen to a folder whose name is UTF-8 text.</source>
        <translation>Corvalen 的位置 %1 不是 UTF-8 文本，因此无法写入助手的设置。请把 Corvalen 移到名称为 UTF-8 文本的文件夹中。</translation>
    </message>
    <message>
        <source>%1 changed while Corvalen was editing it. Try again.</source>
        <translation>Corvalen 编辑 %1 期间，该文件被更改了。请重试。</translation>
    </message>
    <message>
        <source>The claude command wasn&apos;t found. Copy the command and run it in Terminal.</source>
        <translation>找不到 claude 命令。请复制该命令并在终端中运行。</translation>
    </message>
    <message>
        <source>%1 didn&apos;t succeed. Copy the command and run it in Terminal.</source>
        <translation>%1 未成功。请复制该命令并在终端中运行。</translation>
    </message>
    <message>
        <source>it isn&apos;t valid JSON</source>
        <translation>它不是有效的 JSON</translation>
    </message>
    <message>
        <source>it isn&apos;t UTF-8 text</source>
        <translation>它不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>it&apos;s a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it&apos;s a FIFO</source>
        <translation>它是一个 FIFO</translation>
    </message>
    <message>
        <source>it&apos;s a device</source>
        <translation>它是一个设备</translation>
    </message>
    <message>
        <source>it&apos;s a socket</source>
        <translation>它是一个套接字</translation>
    </message>
    <message>
        <source>it isn&apos;t a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it&apos;s larger than 64 MiB</source>
        <translation>它大于 64 MiB</translation>
    </message>
    <message>
        <source>it&apos;s a link that loops</source>
        <translation>它是一个循环链接</translation>
    </message>
    <message>
        <source>it&apos;s a link to a missing file</source>
        <translation>它是指向不存在文件的链接</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限被拒绝</translation>
    </message>
    <message>
        <source>has comments, and rewriting it would drop them</source>
        <translation>包含注释，重写会丢失这些注释</translation>
    </message>
    <message>
        <source>is read-only, and Corvalen leaves protected files alone</source>
        <translation>是只读的，Corvalen 不会改动受保护的文件</translation>
    </message>
    <message>
        <source>its extended attributes can&apos;t be kept</source>
        <translation>无法保留其扩展属性</translation>
    </message>
    <message>
        <source>has a key twice, and rewriting it would keep only one</source>
        <translation>有一个重复的键，重写后只会保留一个</translation>
    </message>
    <message>
        <source>has %1 that isn&apos;t an object, and rewriting it would replace it</source>
        <translation>中的 %1 不是对象，重写会将其替换</translation>
    </message>
    <message>
        <source>has a Corvalen marker without its pair, so it was edited by hand</source>
        <translation>中有一个不成对的 Corvalen 标记，说明它被手动编辑过</translation>
    </message>
    <message>
        <source>sets its MCP servers with dotted keys or an inline table</source>
        <translation>使用点号键或内联表设置其 MCP 服务器</translation>
    </message>
    <message>
        <source>would hold the mcp_servers.corvalen table twice</source>
        <translation>将会包含两个 mcp_servers.corvalen 表</translation>
    </message>
    <message>
        <source>has other hard links, and rewriting it would separate them</source>
        <translation>还有其他硬链接，重写会将它们分开</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 是文件，不是文件夹</translation>
    </message>
    <message>
        <source>Can&apos;t create the Corvalen data folder %1: %2</source>
        <translation>无法创建 Corvalen 数据文件夹 %1：%2</translation>
    </message>
    <message>
        <source>The Corvalen data folder is a symbolic link: %1</source>
        <translation>Corvalen 数据文件夹是一个符号链接：%1</translation>
    </message>
    <message>
        <source>The Corvalen data folder isn&apos;t a folder: %1</source>
        <translation>Corvalen 数据文件夹不是文件夹：%1</translation>
    </message>
    <message>
        <source>The Corvalen data folder isn&apos;t owned by you: %1</source>
        <translation>Corvalen 数据文件夹不归您所有：%1</translation>
    </message>
    <message>
        <source>Can&apos;t write to the Corvalen data folder %1: %2</source>
        <translation>无法写入 Corvalen 数据文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Can&apos;t lock %1: %2</source>
        <translation>无法锁定 %1：%2</translation>
    </message>
    <message>
        <source>The scan failed for an unknown reason.</source>
        <translation>扫描因未知原因失败。</translation>
    </message>
    <message>
        <source>The Undo journal %1 can&apos;t be read, so nothing can be moved to the Trash or put back. Move the file out of the data folder to start a new journal; the items it lists stay in the Trash.</source>
        <translation>无法读取撤销日志 %1，因此无法将任何项目移到回收站或恢复。请将该文件移出数据文件夹以开始新的日志；其中列出的项目仍留在回收站中。</translation>
    </message>
    <message>
        <source>The scan history %1 can&apos;t be read, so scans aren&apos;t added to it. Move the file out of the data folder to start a new history.</source>
        <translation>无法读取扫描历史 %1，因此扫描不会添加到其中。请将该文件移出数据文件夹以开始新的历史。</translation>
    </message>
    <message>
        <source>System logs and the systemd journal in /var/log. The journal limits its own size; you can shrink it now.</source>
        <translation>/var/log 中的系统日志和 systemd journal。journal 会自行限制大小；你也可以现在就缩小它。</translation>
    </message>
    <message>
        <source>Swap files on the scanned disk: space the system sets aside to move memory out of RAM when it runs short. It stays taken whether it is in use or not.</source>
        <translation>已扫描磁盘上的交换文件：系统预留的空间，在内存不足时把内存内容移到磁盘上。无论是否正在使用，这些空间都一直被占用。</translation>
    </message>
    <message>
        <source>Apps and the runtimes they share, installed with Flatpak for everyone in /var/lib/flatpak. Runtimes no app uses any more can go.</source>
        <translation>通过 Flatpak 为所有用户安装在 /var/lib/flatpak 中的应用及其共享的运行时。不再被任何应用使用的运行时可以删除。</translation>
    </message>
    <message>
        <source>Images, containers and volumes of Docker and Podman, and the disks of libvirt machines, kept for the whole system in /var/lib.</source>
        <translation>Docker 和 Podman 的镜像、容器和卷，以及 libvirt 虚拟机的磁盘，为整个系统存放在 /var/lib 中。</translation>
    </message>
    <message>
        <source>Other system files</source>
        <translation>其他系统文件</translation>
    </message>
    <message>
        <source>Programs and libraries in /usr, software in /opt and everything else outside your home folder that no part above names.</source>
        <translation>/usr 中的程序和库、/opt 中的软件，以及主文件夹以外上面各部分都未提到的其他所有内容。</translation>
    </message>
    <message>
        <source>Held back from you</source>
        <translation>对你保留的空间</translation>
    </message>
    <message>
        <source>Free blocks of the file system you can&apos;t write to, more than the usable size of the disk: not the usual reserve for root but a limit set for this machine, such as a quota. They are neither used nor free for you.</source>
        <translation>文件系统中你无法写入的空闲块，比磁盘的可用容量还多：这不是通常为 root 保留的空间，而是为这台机器设定的限制，例如配额。它们对你来说既不算已用也不算可用。</translation>
    </message>
    <message>
        <source>Not moved — another Corvalen is changing the Undo journal. Try again in a moment.</source>
        <translation>未移动 — 另一个 Corvalen 正在更改撤销日志。请稍后再试。</translation>
    </message>
    <message>
        <source>Nothing was put back — another Corvalen is changing the Undo journal. Try again in a moment.</source>
        <translation>未放回任何项目 — 另一个 Corvalen 正在更改撤销日志。请稍后再试。</translation>
    </message>
    <message>
        <source>it isn&apos;t valid TOML</source>
        <translation>它不是有效的 TOML</translation>
    </message>
</context>
</TS>
