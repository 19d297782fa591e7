<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Corvalen</name>
    <message numerus="yes">
        <source>Moved %lld old cache and build folders to the Trash. Undo any time in Corvalen.</source>
        <translation>
            <numerusform>%lld eski önbellek ve derleme klasörü Çöp Kutusu&apos;na taşındı. Corvalen&apos;de istediğiniz zaman geri alabilirsiniz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Review cleanup</source>
        <translation>Temizliği incele</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Every day at 10:00</source>
        <translation>Her gün 10:00&apos;da</translation>
    </message>
    <message>
        <source>Every Monday at 10:00</source>
        <translation>Her pazartesi 10:00&apos;da</translation>
    </message>
    <message>
        <source>System (Automatic)</source>
        <translation>Sistem (Otomatik)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Automatic: follow macOS</source>
        <translation>Otomatik: masaüstüne uy</translation>
    </message>
    <message>
        <source>Always %1</source>
        <translation>Her zaman %1</translation>
    </message>
    <message>
        <source>Find out what&apos;s filling your Mac</source>
        <translation>Bilgisayarınızı neyin doldurduğunu öğrenin</translation>
    </message>
    <message>
        <source>Corvalen maps every folder, then finds Xcode leftovers, simulators, node_modules,
AI models, Docker disks and agent worktrees you can safely remove.</source>
        <translation>Corvalen her klasörü haritalar, ardından güvenle kaldırabileceğiniz önbellekleri, derleme klasörlerini, node_modules klasörlerini,
yapay zekâ modellerini, Docker disklerini ve ajan çalışma ağaçlarını bulur.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Scan my Mac</source>
        <translation>Bilgisayarımı tara</translation>
    </message>
    <message>
        <source>Nothing leaves your Mac</source>
        <translation>Hiçbir şey bilgisayarınızdan çıkmaz</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Nasıl çalışır</translation>
    </message>
    <message>
        <source>Open Trash</source>
        <translation>Çöp Kutusu&apos;nu Aç</translation>
    </message>
    <message>
        <source>Show the Trash in Finder. The space comes back when you empty it.</source>
        <translation>Çöp Kutusu&apos;nu dosya yöneticisinde gösterir. Alan, Çöp Kutusu&apos;nu boşalttığınızda geri gelir.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Undo (⌘Z)</source>
        <translation>Geri Al (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Your profile — right-click for more</source>
        <translation>Profiliniz — daha fazlası için sağ tıklayın</translation>
    </message>
    <message>
        <source>Your Profile</source>
        <translation>Profiliniz</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Update to %1…</source>
        <translation>%1 sürümünü al…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Güncellemeleri Denetle…</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Hazırlanıyor…</translation>
    </message>
    <message>
        <source>Results update when it finishes</source>
        <translation>Sonuçlar tarama bitince güncellenir</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Taramayı Durdur</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Stop scanning — the previous results stay</source>
        <translation>Taramayı durdurur — önceki sonuçlar kalır</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Never deletes permanently</source>
        <translation>Asla kalıcı olarak silmez</translation>
    </message>
    <message>
        <source>**Nothing is ever deleted permanently.** Items go to the Trash with Undo — only you can empty it.</source>
        <translation>**Hiçbir şey kalıcı olarak silinmez.** Öğeler Geri Al seçeneğiyle Çöp Kutusu&apos;na gider — onu yalnızca siz boşaltabilirsiniz.</translation>
    </message>
    <message>
        <source>Careful by default</source>
        <translation>Varsayılan olarak dikkatli</translation>
    </message>
    <message>
        <source>**Never deletes permanently.** Everything goes to the Trash with Undo — only you can empty it.</source>
        <translation>**Asla kalıcı olarak silmez.** Her şey Geri Al seçeneğiyle Çöp Kutusu&apos;na gider — onu yalnızca siz boşaltabilirsiniz.</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Güncelleme var</translation>
    </message>
    <message>
        <source>See what&apos;s new and install it — free</source>
        <translation>Yenilikleri sürüm sayfasında görün — ücretsiz</translation>
    </message>
    <message>
        <source>See if a newer Corvalen is out</source>
        <translation>Daha yeni bir Corvalen sürümü olup olmadığına bakın</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>%1 sürümünü al</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri Denetle</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>v%1</source>
        <translation>v%1</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Güvenli</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>İncele</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Sağlıklı</translation>
    </message>
    <message>
        <source>Getting full</source>
        <translation>Doluyor</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritik</translation>
    </message>
    <message>
        <source>Plenty of free space.</source>
        <translation>Bol boş alan var.</translation>
    </message>
    <message>
        <source>Less than 20% free — macOS slows down as the disk fills.</source>
        <translation>Boş alan yüzde 20&apos;nin altında — disk doldukça sistem yavaşlar.</translation>
    </message>
    <message>
        <source>Less than 10% free — updates and apps may start failing.</source>
        <translation>Boş alan yüzde 10&apos;un altında — güncellemeler ve uygulamalar başarısız olmaya başlayabilir.</translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation>Planlanıyor…</translation>
    </message>
    <message>
        <source>Scanning %1%</source>
        <translation>Taranıyor %1%</translation>
    </message>
    <message>
        <source>Analyzing…</source>
        <translation>Çözümleniyor…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Scanning your disk · %1%</source>
        <translation>Diskiniz taranıyor · %1%</translation>
    </message>
    <message>
        <source>%1 s · only sizes and dates are read</source>
        <translation>%1 sn · yalnızca boyutlar ve tarihler okunur</translation>
    </message>
    <message numerus="yes">
        <source>Moved %lld items to the Trash · %1</source>
        <translation>
            <numerusform>%lld öğe Çöp Kutusu&apos;na taşındı · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld not moved: %1</source>
        <translation>
            <numerusform>%lld öğe taşınmadı: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was moved</source>
        <translation>Hiçbir şey taşınmadı</translation>
    </message>
    <message>
        <source>Empty the Trash to get the space back.</source>
        <translation>Alanı geri kazanmak için Çöp Kutusu&apos;nu boşaltın.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Genel Bakış</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Temizlik</translation>
    </message>
    <message>
        <source>Disk Map</source>
        <translation>Disk Haritası</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Büyük Dosyalar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Yapay Zekâ Modelleri</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projeler</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Yinelenenler</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Uygulamalar</translation>
    </message>
    <message>
        <source>Docker</source>
        <translation>Docker</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Sistem Verileri</translation>
    </message>
    <message>
        <source>AI Agents</source>
        <translation>Yapay Zekâ Ajanları</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Yenilikler</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates: </source>
        <translation>Güncellemeler denetlenemedi: </translation>
    </message>
    <message>
        <source>the update feed is not valid.</source>
        <translation>güncelleme akışı geçerli değil.</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Güncelsiniz!</translation>
    </message>
    <message>
        <source>%1 is currently the newest version available.</source>
        <translation>%1 şu anda mevcut olan en yeni sürüm.</translation>
    </message>
    <message>
        <source>Use Photo</source>
        <translation>Fotoğrafı Kullan</translation>
    </message>
    <message>
        <source>That file isn&apos;t an image Corvalen can read.</source>
        <translation>Bu dosya Corvalen&apos;in okuyabildiği bir resim değil.</translation>
    </message>
    <message>
        <source>That image is too large. Choose one under 40 MB.</source>
        <translation>Bu resim çok büyük. 40 MB&apos;tan küçük bir resim seçin.</translation>
    </message>
    <message>
        <source>Corvalen couldn&apos;t save the photo. Check that your disk isn&apos;t full, then try again.</source>
        <translation>Corvalen fotoğrafı kaydedemedi. Diskinizin dolu olmadığını denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Siz</translation>
    </message>
    <message numerus="yes">
        <source>%lld items that rebuild automatically — nothing to lose.</source>
        <translation>
            <numerusform>Kendiliğinden yeniden oluşan %lld öğe — kaybedecek bir şey yok.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld items you haven&apos;t touched in half a year. Check, then remove.</source>
        <translation>
            <numerusform>Yarım yıldır dokunmadığınız %lld öğe. Kontrol edin, sonra kaldırın.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation>%1 temizle</translation>
    </message>
    <message>
        <source>%1 unused for 6+ months</source>
        <translation>6 aydan uzun süredir kullanılmayan %1</translation>
    </message>
    <message numerus="yes">
        <source>%lld</source>
        <translation>
            <numerusform>%lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t save your Keep list: </source>
        <translation>Tutulanlar listeniz kaydedilemedi: </translation>
    </message>
    <message numerus="yes">
        <source>%lld copies weren&apos;t moved: on a full byte check they differed from the kept file.</source>
        <translation>
            <numerusform>%lld kopya taşınmadı: tam bayt denetiminde tutulan dosyadan farklı çıktılar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t restore it — the Trash was emptied, or something is in the original place now.</source>
        <translation>Geri yüklenemedi — Çöp Kutusu boşaltılmış ya da özgün konumda artık başka bir şey var.</translation>
    </message>
    <message>
        <source>Couldn&apos;t restore them — the Trash was emptied, or something is in the original place now.</source>
        <translation>Geri yüklenemediler — Çöp Kutusu boşaltılmış ya da özgün konumda artık başka bir şey var.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>AI-Agent Ready</source>
        <translation>Yapay Zekâ Ajanlarına Hazır</translation>
    </message>
    <message>
        <source>Built-in MCP server · Claude, Cursor, Codex, Gemini clean up with the same guard rails as you</source>
        <translation>Yerleşik MCP sunucusu · Claude, Cursor, Codex, Gemini sizinle aynı güvenlik önlemleriyle temizlik yapar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Rescan the disk (⌘R)</source>
        <translation>Diski yeniden tara (Ctrl+R)</translation>
    </message>
    <message>
        <source>See what fills your Mac — and safely get it back.</source>
        <translation>Bilgisayarınızı neyin doldurduğunu görün — ve alanı güvenle geri kazanın.</translation>
    </message>
    <message>
        <source>This item no longer exists.</source>
        <translation>Bu öğe artık yok.</translation>
    </message>
    <message>
        <source>Scan problem</source>
        <translation>Tarama sorunu</translation>
    </message>
    <message>
        <source>Corvalen is starting…</source>
        <translation>Corvalen başlatılıyor…</translation>
    </message>
    <message>
        <source>Settings open as soon as the launch screen is done.</source>
        <translation>Ayarlar, açılış ekranı biter bitmez açılır.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <source>Scan Now</source>
        <translation>Şimdi Tara</translation>
    </message>
    <message>
        <source>Empty it in Finder to free the space</source>
        <translation>Alanı boşaltmak için dosya yöneticisinde boşaltın</translation>
    </message>
    <message>
        <source>free</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>Not scanned yet</source>
        <translation>Henüz taranmadı</translation>
    </message>
    <message>
        <source>New in this version</source>
        <translation>Bu sürümdeki yenilikler</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Pencereyi Kapat</translation>
    </message>
    <message>
        <source>Quit Corvalen</source>
        <translation>Corvalen&apos;den Çık</translation>
    </message>
    <message>
        <source>Corvalen Help</source>
        <translation>Corvalen Yardımı</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>What Is Safe to Delete?</source>
        <translation>Neyi Silmek Güvenli?</translation>
    </message>
    <message>
        <source>Privacy &amp; Security</source>
        <translation>Gizlilik ve Güvenlik</translation>
    </message>
    <message>
        <source>About Corvalen</source>
        <translation>Corvalen Hakkında</translation>
    </message>
    <message>
        <source>See what fills your Mac — and safely get it back.
Built for developers and AI users. Nothing leaves your Mac.</source>
        <translation>Bilgisayarınızı neyin doldurduğunu görün — ve alanı güvenle geri kazanın.
Geliştiriciler ve yapay zekâ kullanıcıları için tasarlandı. Hiçbir şey bilgisayarınızdan çıkmaz.</translation>
    </message>
    <message>
        <source>Update to Corvalen %1…</source>
        <translation>Corvalen %1 sürümünü al…</translation>
    </message>
    <message>
        <source>%1 moved to the Trash since the scan</source>
        <translation>Taramadan beri Çöp Kutusu&apos;na taşındı: %1</translation>
    </message>
    <message>
        <source>Scanned %1</source>
        <translation>%1 tarandı</translation>
    </message>
    <message numerus="yes">
        <source>Undo Move to Trash (%lld items)</source>
        <translation>
            <numerusform>Çöp Kutusu&apos;na Taşımayı Geri Al (%lld öğe)</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>The new language applies when Corvalen reopens.</source>
        <translation>Yeni dil, Corvalen yeniden açıldığında uygulanır.</translation>
    </message>
    <message>
        <source>Reopen Now</source>
        <translation>Şimdi Yeniden Aç</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha Sonra</translation>
    </message>
    <message>
        <source>Look again</source>
        <translation>Yeniden bak</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Every local model from Ollama, LM Studio and Hugging Face in one place — and the ones stored twice.</source>
        <translation>Ollama, LM Studio ve Hugging Face&apos;teki tüm yerel modeller tek bir yerde — iki kez depolananlar da.</translation>
    </message>
    <message>
        <source>Reading model folders…</source>
        <translation>Model klasörleri okunuyor…</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modeller</translation>
    </message>
    <message>
        <source>Biggest first · last used is the last time a model file was read</source>
        <translation>En büyükler önce · son kullanım, bir model dosyasının en son okunduğu zamandır</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Çöp Kutusu&apos;na Taşı</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>You can download it again later. Undo is in Cleanup › Recently moved to Trash.</source>
        <translation>Daha sonra yeniden indirebilirsiniz. Geri Al, Temizlik › Yakın zamanda Çöp Kutusu&apos;na taşınanlar bölümündedir.</translation>
    </message>
    <message>
        <source>Let Claude, Cursor, Codex, Gemini and other assistants check your disk and clean up with Corvalen — through MCP, in their app or in the terminal.</source>
        <translation>Claude, Cursor, Codex, Gemini ve diğer asistanların diskinizi denetlemesine ve Corvalen ile temizlik yapmasına izin verin — MCP üzerinden, kendi uygulamalarında ya da terminalde.</translation>
    </message>
    <message>
        <source>This build doesn&apos;t include the corvalen helper. Build with scripts/build.sh.</source>
        <translation>Bu derleme corvalen yardımcısını içermiyor. Corvalen&apos;in kaynak klasöründe cmake --build build --target corvalen ile derleyin.</translation>
    </message>
    <message>
        <source>Try asking</source>
        <translation>Şunu sormayı deneyin</translation>
    </message>
    <message>
        <source>Once connected, in any of them</source>
        <translation>Bağlandıktan sonra herhangi birinde</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>Agents get the same guard rails as you</source>
        <translation>Ajanlar sizinle aynı güvenlik önlemlerine tabidir</translation>
    </message>
    <message>
        <source>Agents can only move items Corvalen itself suggests, after a preview and your confirmation. Everything goes to the Trash, is undoable (also by asking the agent), and personal data is always refused.</source>
        <translation>Ajanlar yalnızca Corvalen&apos;in kendi önerdiği öğeleri, bir önizleme ve sizin onayınızdan sonra taşıyabilir. Her şey Çöp Kutusu&apos;na gider, geri alınabilir (ajandan isteyerek de) ve kişisel veriler her zaman reddedilir.</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Komut satırı</translation>
    </message>
    <message>
        <source>For scripts, CI and agents without MCP</source>
        <translation>Betikler, CI ve MCP&apos;siz ajanlar için</translation>
    </message>
    <message>
        <source>Copy the agent guide (for AGENTS.md / CLAUDE.md)</source>
        <translation>Ajan kılavuzunu kopyala (AGENTS.md / CLAUDE.md için)</translation>
    </message>
    <message>
        <source>Nothing is deleted permanently: only you can empty the Trash, and you can undo this here. Each item is checked again on disk before it moves.</source>
        <translation>Hiçbir şey kalıcı olarak silinmez: Çöp Kutusu&apos;nu yalnızca siz boşaltabilirsiniz ve bu işlemi buradan geri alabilirsiniz. Her öğe taşınmadan önce diskte yeniden denetlenir.</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Büyük dosyalar</translation>
    </message>
    <message>
        <source>Building map…</source>
        <translation>Harita oluşturuluyor…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zamanlama</translation>
    </message>
    <message>
        <source>A scheduled scan runs at low priority, then exits — nothing stays running in between.</source>
        <translation>Zamanlanmış tarama düşük öncelikle çalışır, sonra kapanır — aradaki sürede hiçbir şey çalışır durumda kalmaz.</translation>
    </message>
    <message>
        <source>Automatic scan</source>
        <translation>Otomatik tarama</translation>
    </message>
    <message>
        <source>Zadiridur</source>
        <translation>Zadiridur</translation>
    </message>
    <message>
        <source>Only Safe items (caches and build output that rebuild themselves) — never models, simulators, VMs, downloads or anything you kept. Everything goes to the Trash and can be undone; you get a notification.</source>
        <translation>Yalnızca Güvenli öğeler (kendiliğinden yeniden oluşan önbellekler ve derleme çıktıları) — asla modeller, sanal makineler, indirmeler ya da tuttuğunuz herhangi bir şey değil. Her şey Çöp Kutusu&apos;na gider ve geri alınabilir; size bildirim gönderilir.</translation>
    </message>
    <message>
        <source>Clean up automatically after scheduled scans</source>
        <translation>Zamanlanmış taramalardan sonra otomatik olarak temizle</translation>
    </message>
    <message>
        <source>Only items unused for</source>
        <translation>Yalnızca şu süredir kullanılmayanlar</translation>
    </message>
    <message>
        <source>Right now it would move</source>
        <translation>Şu anda taşınacak miktar</translation>
    </message>
    <message>
        <source>Turn on an automatic scan above — Zadiridur runs after scheduled scans.</source>
        <translation>Yukarıdan otomatik taramayı açın — Zadiridur zamanlanmış taramalardan sonra çalışır.</translation>
    </message>
    <message>
        <source>Corvalen uses this language; your Mac keeps its own.</source>
        <translation>Corvalen bu dili kullanır; masaüstünüz kendi dilini korur.</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Sistem Tepsisi</translation>
    </message>
    <message>
        <source>Show Corvalen in the menu bar</source>
        <translation>Corvalen&apos;i sistem tepsisinde göster</translation>
    </message>
    <message>
        <source>Show free space next to the icon</source>
        <translation>Boş alanı simgenin ipucunda göster</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>Notify me when something needs attention</source>
        <translation>Bir şey ilgi gerektirdiğinde bana bildir</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>Çalışan bildirim hizmeti yok</translation>
    </message>
    <message>
        <source>Low space</source>
        <translation>Az boş alan</translation>
    </message>
    <message>
        <source>Disk grew by</source>
        <translation>Diskteki artış</translation>
    </message>
    <message>
        <source>Safe cleanup reaches</source>
        <translation>Güvenli temizlik miktarı</translation>
    </message>
    <message>
        <source>Command Line</source>
        <translation>Komut Satırı</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Copy install command</source>
        <translation>Kurulum komutunu kopyala</translation>
    </message>
    <message>
        <source>Scan from Terminal, scripts or Raycast</source>
        <translation>Terminalden veya betiklerinizden tarayın</translation>
    </message>
    <message>
        <source>Data &amp; Privacy</source>
        <translation>Veriler ve Gizlilik</translation>
    </message>
    <message>
        <source>Scan data</source>
        <translation>Tarama verileri</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Forget all scans</source>
        <translation>Tüm taramaları unut</translation>
    </message>
    <message>
        <source>Delete Scan Data…</source>
        <translation>Tarama Verilerini Sil…</translation>
    </message>
    <message>
        <source>Scans list your folder names, so they&apos;re stored only on this Mac and readable only by your user account. They never leave it.</source>
        <translation>Taramalar klasör adlarınızı listeler; bu yüzden yalnızca bu bilgisayarda saklanır ve yalnızca kullanıcı hesabınız tarafından okunabilir. Bilgisayarınızdan asla çıkmaz.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Güncellemeleri otomatik olarak denetle</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Yardımı Aç</translation>
    </message>
    <message>
        <source>Delete all scan data?</source>
        <translation>Tüm tarama verileri silinsin mi?</translation>
    </message>
    <message>
        <source>Delete Scan Data</source>
        <translation>Tarama Verilerini Sil</translation>
    </message>
    <message>
        <source>Removes the saved report, history chart and change tracking. Your files, the Keep list and Undo history are not touched. You can scan again any time.</source>
        <translation>Kaydedilmiş raporu, geçmiş grafiğini ve değişiklik izlemeyi kaldırır. Dosyalarınıza, Tutulanlar listesine ve Geri Al geçmişine dokunulmaz. İstediğiniz zaman yeniden tarayabilirsiniz.</translation>
    </message>
    <message>
        <source>Scan data not deleted</source>
        <translation>Tarama verileri silinmedi</translation>
    </message>
    <message>
        <source>Every Corvalen update, newest first. Updates are free for life.</source>
        <translation>Tüm Corvalen güncellemeleri, en yenisi önce. Güncellemeler ömür boyu ücretsizdir.</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Güncellemeyi Al</translation>
    </message>
    <message>
        <source>No release notes</source>
        <translation>Sürüm notu yok</translation>
    </message>
    <message>
        <source>They&apos;re part of the app download. Check for Updates to get the latest version.</source>
        <translation>Sürüm notları uygulama indirmesinin bir parçasıdır. En son sürümü almak için güncellemeleri denetleyin.</translation>
    </message>
    <message>
        <source>This version</source>
        <translation>Bu sürüm</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı Kes</translation>
    </message>
    <message>
        <source>Copy setup</source>
        <translation>Kurulumu kopyala</translation>
    </message>
    <message>
        <source>Same weights, different apps</source>
        <translation>Aynı ağırlıklar, farklı uygulamalar</translation>
    </message>
    <message>
        <source>Shares storage (clone)</source>
        <translation>Depolamayı paylaşır (klon)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <source>No local models</source>
        <translation>Yerel model yok</translation>
    </message>
    <message>
        <source>Models pulled with Ollama or downloaded in LM Studio and Hugging Face show up here.</source>
        <translation>Ollama ile çekilen ya da LM Studio ve Hugging Face&apos;ten indirilen modeller burada görünür.</translation>
    </message>
    <message>
        <source>These are cleaned by their own tool — paste into Terminal</source>
        <translation>Bunlar kendi araçlarıyla temizlenir — bir terminale yapıştırın</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Daralt</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Genişlet</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Ayrıntıları gizle</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Ayrıntıları göster</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>You can free up to</source>
        <translation>Boşaltabileceğiniz alan</translation>
    </message>
    <message>
        <source>Selects every green item and asks before moving them to the Trash</source>
        <translation>Tüm yeşil öğeleri seçer ve Çöp Kutusu&apos;na taşımadan önce sorar</translation>
    </message>
    <message>
        <source>Filter suggestions</source>
        <translation>Önerileri filtrele</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>Sort suggestions within each group</source>
        <translation>Önerileri her grup içinde sırala</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sıralama ölçütü</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>History range: all time</extracomment>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Items you chose to keep are hidden from suggestions</source>
        <translation>Tutmayı seçtiğiniz öğeler önerilerde gizlenir</translation>
    </message>
    <message>
        <source>Corvalen Manual</source>
        <translation>Corvalen Kılavuzu</translation>
    </message>
    <message>
        <source>Everything you need, from your first scan to the command line.</source>
        <translation>İlk taramanızdan komut satırına kadar ihtiyacınız olan her şey.</translation>
    </message>
    <message>
        <source>Writing code? Turn on **Developer details** in the toolbar for paths, commands and internals.</source>
        <translation>Kod mu yazıyorsunuz? Yollar, komutlar ve iç ayrıntılar için araç çubuğunda **Geliştirici ayrıntıları**&apos;nı açın.</translation>
    </message>
    <message>
        <source>Under the hood</source>
        <translation>Perde arkası</translation>
    </message>
    <message>
        <source>Copy to paste into Terminal</source>
        <translation>Bir terminale yapıştırmak için kopyalayın</translation>
    </message>
    <message>
        <source>Developer details</source>
        <translation>Geliştirici ayrıntıları</translation>
    </message>
    <message>
        <source>Show paths, commands and how things work under the hood</source>
        <translation>Yolları, komutları ve işlerin perde arkasında nasıl yürüdüğünü göster</translation>
    </message>
    <message>
        <source>Search help</source>
        <translation>Yardımda ara</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Yardım konuları</translation>
    </message>
    <message>
        <source>Space to preview</source>
        <translation>Önizlemek için Boşluk</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Klasörde Göster</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Değiştirilme</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Show one kind of file: videos, disk images, archives…</source>
        <translation>Tek bir dosya türünü göster: videolar, disk görüntüleri, arşivler…</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Yaş</translation>
    </message>
    <message>
        <source>Only files not modified for at least…</source>
        <translation>Yalnızca en az şu süredir değiştirilmemiş dosyalar…</translation>
    </message>
    <message>
        <source>Filter by name or path</source>
        <translation>Ada veya yola göre filtrele</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Tüm türler</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Klasörde Göster</translation>
    </message>
    <message>
        <source>Show on Disk Map</source>
        <translation>Disk Haritasında Göster</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Yolu kopyala</translation>
    </message>
    <message>
        <source>Click a block to go inside</source>
        <translation>İçine girmek için bir bloğa tıklayın</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>İçindekiler</translation>
    </message>
    <message>
        <source>3D City</source>
        <translation>3B Şehir</translation>
    </message>
    <message>
        <source>Up one level (⌘↑ or Esc)</source>
        <translation>Bir üst düzey (Ctrl+↑ veya Esc)</translation>
    </message>
    <message>
        <source>Up one level</source>
        <translation>Bir üst düzey</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Yolu Kopyala</translation>
    </message>
    <message>
        <source>Rings, blocks (treemap) or a 3D city</source>
        <translation>Halkalar, bloklar (ağaç haritası) veya 3B şehir</translation>
    </message>
    <message>
        <source>Click a ring to go inside · centre or Esc to go back</source>
        <translation>İçine girmek için bir halkaya tıklayın · geri dönmek için merkez veya Esc</translation>
    </message>
    <message>
        <source>Full Disk Access is on</source>
        <translation>Corvalen tüm ana klasörünüzü okuyabiliyor</translation>
    </message>
    <message>
        <source>Give Corvalen Full Disk Access for a complete map</source>
        <translation>Eksiksiz bir harita için Corvalen&apos;in tüm ana klasörünüzü okumasına izin verin</translation>
    </message>
    <message>
        <source>This scan was made before you granted it. Scan again to measure Mail, Safari and other protected folders.</source>
        <translation>Bu tarama, Corvalen ana klasörünüzün tamamını okuyabilmeden önce yapıldı. Atlanan klasörleri ölçmek için yeniden tarayın.</translation>
    </message>
    <message>
        <source>Without it, protected folders (Mail, Safari, other apps&apos; containers) can&apos;t be measured. Grant it, then rescan.</source>
        <translation>Bu izin olmadan Corvalen&apos;in açamadığı klasörler ölçülemez. Kullanıcı hesabınıza bu klasörler için okuma izni verin, sonra yeniden tarayın.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Daha fazla bilgi</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları Aç</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Yeniden Tara</translation>
    </message>
    <message>
        <source>Developer &amp; AI clutter</source>
        <translation>Geliştirici ve yapay zekâ artıkları</translation>
    </message>
    <message>
        <source>What you could remove, by kind</source>
        <translation>Türe göre kaldırabilecekleriniz</translation>
    </message>
    <message>
        <source>Review all in Cleanup →</source>
        <translation>Tümünü Temizlik&apos;te incele →</translation>
    </message>
    <message>
        <source>Since last scan</source>
        <translation>Son taramadan beri</translation>
    </message>
    <message>
        <source>No folder changed by more than 300 MB.</source>
        <translation>Hiçbir klasör 300 MB&apos;tan fazla değişmedi.</translation>
    </message>
    <message>
        <source>Open History →</source>
        <translation>Geçmişi Aç →</translation>
    </message>
    <message>
        <source>Where your space went</source>
        <translation>Alanınız nereye gitti</translation>
    </message>
    <message>
        <source>The biggest concrete folders and files</source>
        <translation>En büyük somut klasörler ve dosyalar</translation>
    </message>
    <message>
        <source>Recommended for you</source>
        <translation>Sizin için önerilenler</translation>
    </message>
    <message>
        <source>See all suggestions →</source>
        <translation>Tüm önerileri gör →</translation>
    </message>
    <message>
        <source>By file type</source>
        <translation>Dosya türüne göre</translation>
    </message>
    <message>
        <source>What kind of data fills the disk</source>
        <translation>Diski ne tür verilerin doldurduğu</translation>
    </message>
    <message>
        <source>Used space at each scan</source>
        <translation>Her taramadaki kullanılan alan</translation>
    </message>
    <message>
        <source>Lower %1</source>
        <translation>%1 değerini azalt</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>%1 değerini artır</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Sürüm Sayfasını Aç</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Bu Sürümü Atla</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Güncelleme denetimi başarısız oldu</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the Trash. Open %1 in your file manager.</source>
        <translation>Çöp Kutusu açılamadı. %1 konumunu dosya yöneticinizde açın.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>What&apos;s filling my disk?</source>
        <translation>Diskimi ne dolduruyor?</translation>
    </message>
    <message>
        <source>Find caches I can safely delete and move them to the Trash.</source>
        <translation>Güvenle silebileceğim önbellekleri bul ve Çöp Kutusu&apos;na taşı.</translation>
    </message>
    <message>
        <source>Which of my local AI models haven&apos;t I used in months?</source>
        <translation>Yerel yapay zekâ modellerimden hangilerini aylardır kullanmadım?</translation>
    </message>
    <message>
        <source>Are there stale projects with big node_modules?</source>
        <translation>Büyük node_modules klasörleri olan eski projeler var mı?</translation>
    </message>
    <message>
        <source>Why is System Data so big?</source>
        <translation>Sistem Verileri neden bu kadar büyük?</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Not found on this Mac</source>
        <translation>Bu bilgisayarda bulunamadı</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Bir sorun oluştu.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Copies the claude mcp add command</source>
        <translation>claude mcp add komutunu kopyalar</translation>
    </message>
    <message>
        <source>Copies the config entry to add by hand</source>
        <translation>Elle eklenecek yapılandırma girdisini kopyalar</translation>
    </message>
    <message>
        <source>Copy “%1”</source>
        <translation>Kopyala: “%1”</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>Çöp Kutusu&apos;na Taşı…</translation>
    </message>
    <message>
        <source>used %1</source>
        <translation>%1 kullanıldı</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Trash?</source>
        <translation>%1 (%2) Çöp Kutusu&apos;na taşınsın mı?</translation>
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
            <numerusform>%1 boyutunda bir dosya %lld konumda · %2 boşaltılabilir</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy command</source>
        <translation>Komutu kopyala</translation>
    </message>
    <message>
        <source>Remove this copy…</source>
        <translation>Bu kopyayı kaldır…</translation>
    </message>
    <message numerus="yes">
        <source>%lld models</source>
        <translation>
            <numerusform>%lld model</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stored more than once</source>
        <translation>%1 birden fazla kez depolanmış</translation>
    </message>
    <message numerus="yes">
        <source>%lld selected · %1</source>
        <translation>
            <numerusform>%lld seçili · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld marked “review” — make sure you don&apos;t need them</source>
        <translation>
            <numerusform>%lld öğe “incele” olarak işaretli — bunlara ihtiyacınız olmadığından emin olun</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %lld commands</source>
        <translation>
            <numerusform>%lld komutu kopyala</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld to Trash</source>
        <translation>
            <numerusform>%lld öğeyi Çöp Kutusu&apos;na taşı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld items (%1) to the Trash?</source>
        <translation>
            <numerusform>%lld öğe (%1) Çöp Kutusu&apos;na taşınsın mı?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld items · %1</source>
        <translation>
            <numerusform>%lld öğe · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>All safe — rebuilt automatically</source>
        <translation>Tümü güvenli — kendiliğinden yeniden oluşur</translation>
    </message>
    <message>
        <source>**%1** safe — rebuilds automatically</source>
        <translation>**%1** güvenli — kendiliğinden yeniden oluşur</translation>
    </message>
    <message>
        <source>**%1** review — your data or a re-download</source>
        <translation>**%1** incelenmeli — verileriniz ya da yeniden indirme gerektirir</translation>
    </message>
    <message>
        <source>Clean All Safe · %1</source>
        <translation>Tüm Güvenlileri Temizle · %1</translation>
    </message>
    <message>
        <source>project touched %1</source>
        <translation>proje %1 değiştirildi</translation>
    </message>
    <message>
        <source>modified %1</source>
        <translation>%1 değiştirildi</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Komut</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Önerilen</translation>
    </message>
    <message>
        <source>Stop keeping</source>
        <translation>Tutmayı bırak</translation>
    </message>
    <message>
        <source>Keep — hide from suggestions</source>
        <translation>Tut — önerilerde gizle</translation>
    </message>
    <message>
        <source>Nothing kept</source>
        <translation>Tutulan öğe yok</translation>
    </message>
    <message>
        <source>Use the bookmark on a suggestion to keep it.</source>
        <translation>Bir öneriyi tutmak için üzerindeki yer imini kullanın.</translation>
    </message>
    <message>
        <source>Nothing to clean here</source>
        <translation>Burada temizlenecek bir şey yok</translation>
    </message>
    <message>
        <source>No suggestions match these filters.</source>
        <translation>Bu filtrelerle eşleşen öneri yok.</translation>
    </message>
    <message numerus="yes">
        <source>Kept (%lld)</source>
        <translation>
            <numerusform>Tutulanlar (%lld)</numerusform>
        </translation>
    </message>
    <message>
        <source>Recently moved to Trash</source>
        <translation>Yakın zamanda Çöp Kutusu&apos;na taşınanlar</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Proje: %1</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 seç</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Seçimi kaldır</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>No topics match “%1”</source>
        <translation>“%1” ile eşleşen konu yok</translation>
    </message>
    <message numerus="yes">
        <source>Trends appear after 3 scans — %lld so far.</source>
        <translation>
            <numerusform>Eğilimler 3 taramadan sonra görünür — şimdiye kadar %lld.</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1/wk</source>
        <translation>+%1/hf</translation>
    </message>
    <message>
        <source>1W</source>
        <extracomment>History range: one week</extracomment>
        <translation>1H</translation>
    </message>
    <message>
        <source>1M</source>
        <extracomment>History range: one month</extracomment>
        <translation>1A</translation>
    </message>
    <message>
        <source>3M</source>
        <extracomment>History range: three months</extracomment>
        <translation>3A</translation>
    </message>
    <message>
        <source>6M</source>
        <extracomment>History range: six months</extracomment>
        <translation>6A</translation>
    </message>
    <message>
        <source>1Y</source>
        <extracomment>History range: one year</extracomment>
        <translation>1Y</translation>
    </message>
    <message>
        <source>past week</source>
        <translation>son bir hafta</translation>
    </message>
    <message>
        <source>past month</source>
        <translation>son bir ay</translation>
    </message>
    <message>
        <source>past 3 months</source>
        <translation>son 3 ay</translation>
    </message>
    <message>
        <source>past 6 months</source>
        <translation>son 6 ay</translation>
    </message>
    <message>
        <source>past year</source>
        <translation>son bir yıl</translation>
    </message>
    <message>
        <source>all time</source>
        <translation>tüm zamanlar</translation>
    </message>
    <message numerus="yes">
        <source>%lld files over 100 MB · %1</source>
        <translation>
            <numerusform>100 MB üzerinde %lld dosya · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld files (%1) to the Trash?</source>
        <translation>
            <numerusform>%lld dosya (%1) Çöp Kutusu&apos;na taşınsın mı?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %lld files to Trash…</source>
        <translation>
            <numerusform>%lld dosyayı Çöp Kutusu&apos;na taşı…</numerusform>
        </translation>
    </message>
    <message>
        <source>Any age</source>
        <translation>Her yaş</translation>
    </message>
    <message>
        <source>6 mo+</source>
        <translation>6 ay+</translation>
    </message>
    <message>
        <source>1 yr+</source>
        <translation>1 yıl+</translation>
    </message>
    <message>
        <source>2 yr+</source>
        <translation>2 yıl+</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No large files</source>
        <translation>Büyük dosya yok</translation>
    </message>
    <message>
        <source>No matching files</source>
        <translation>Eşleşen dosya yok</translation>
    </message>
    <message>
        <source>The last scan found no files over 100 MB that are still there.</source>
        <translation>Son tarama, 100 MB üzerinde hâlâ yerinde duran bir dosya bulmadı.</translation>
    </message>
    <message>
        <source>No large file matches this kind, age and search.</source>
        <translation>Bu tür, yaş ve aramayla eşleşen büyük dosya yok.</translation>
    </message>
    <message>
        <source>Disk map of your disk, %1</source>
        <translation>Diskinizin disk haritası, %1</translation>
    </message>
    <message>
        <source>Disk map of %1, %2</source>
        <translation>%1 için disk haritası, %2</translation>
    </message>
    <message numerus="yes">
        <source>Contains %lld items, biggest first.</source>
        <translation>
            <numerusform>%lld öğe içerir, en büyükler önce.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Opens this folder on the map</source>
        <translation>Bu klasörü haritada açar</translation>
    </message>
    <message>
        <source>Smaller items</source>
        <translation>Daha küçük öğeler</translation>
    </message>
    <message numerus="yes">
        <source>%lld items</source>
        <translation>
            <numerusform>%lld öğe</numerusform>
        </translation>
    </message>
    <message>
        <source>Go to %1</source>
        <translation>%1 konumuna git</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of everything scanned</source>
        <translation>
            <numerusform>Taranan her şeyin %lld%</numerusform>
        </translation>
    </message>
    <message>
        <source>Macintosh HD</source>
        <translation>Bu bilgisayar</translation>
    </message>
    <message>
        <source>Rings</source>
        <translation>Halkalar</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloklar</translation>
    </message>
    <message>
        <source>click a ring</source>
        <translation>bir halkaya tıklayın</translation>
    </message>
    <message>
        <source>↑ click to go back</source>
        <translation>↑ geri dönmek için tıklayın</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of disk</source>
        <translation>
            <numerusform>Diskin %lld%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld% of %1</source>
        <translation>
            <numerusform>%1 içinde %lld%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your Mac is %lld% full</source>
        <translation>
            <numerusform>Bilgisayarınız %lld% dolu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 of %2 used. Biggest areas: %3.</source>
        <translation>%2 alanın %1 kadarı kullanılıyor. En büyük alanlar: %3.</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%2 alanın %1 kadarı kullanılıyor</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 boş</translation>
    </message>
    <message>
        <source>Protected / unreadable data</source>
        <translation>Korumalı / okunamayan veriler</translation>
    </message>
    <message>
        <source>macOS system volumes</source>
        <translation>Sistem dosyaları</translation>
    </message>
    <message>
        <source>Free right now</source>
        <translation>Şu anda boş</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of your disk</source>
        <translation>
            <numerusform>Diskinizin %lld%</numerusform>
        </translation>
    </message>
    <message>
        <source>Safe to clean</source>
        <translation>Temizlenmesi güvenli</translation>
    </message>
    <message>
        <source>Rebuilds automatically</source>
        <translation>Kendiliğinden yeniden oluşur</translation>
    </message>
    <message>
        <source>Worth reviewing</source>
        <translation>İncelemeye değer</translation>
    </message>
    <message>
        <source>Models, simulators, VMs</source>
        <translation>Modeller, sanal makineler, indirmeler</translation>
    </message>
    <message>
        <source>Purgeable</source>
        <translation>root için ayrılmış</translation>
    </message>
    <message>
        <source>macOS frees this on its own</source>
        <translation>Yönetici için ayrılmış</translation>
    </message>
    <message>
        <source>Rescan later to see what changed</source>
        <translation>Nelerin değiştiğini görmek için daha sonra yeniden tarayın</translation>
    </message>
    <message>
        <source>Compared with %1</source>
        <translation>Karşılaştırma: %1</translation>
    </message>
    <message numerus="yes">
        <source>%lld GB</source>
        <translation>
            <numerusform>%lld GB</numerusform>
        </translation>
    </message>
    <message>
        <source>Free up to %1</source>
        <translation>En fazla %1 boşaltın</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Tüm veriler</translation>
    </message>
    <message numerus="yes">
        <source>%lld%</source>
        <translation>
            <numerusform>%lld%</numerusform>
        </translation>
    </message>
    <message>
        <source>Unused 6+ mo</source>
        <translation>6+ aydır kullanılmıyor</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Scheduled — runs in the background, even when Corvalen is closed.</source>
        <translation>Zamanlanmış — Corvalen kapalıyken bile arka planda çalışır.</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 hafta</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 ay</translation>
    </message>
    <message>
        <source>2 months</source>
        <translation>2 ay</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 ay</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Corvalen can&apos;t show an icon there.</source>
        <translation>Bu masaüstünde sistem tepsisi yok; bu yüzden Corvalen orada simge gösteremez.</translation>
    </message>
    <message>
        <source>Free space at a glance, plus Scan and Clean All Safe. Closing the window keeps it running there.</source>
        <translation>Bir bakışta boş alan, ayrıca Tara ve Tüm Güvenlileri Temizle. Pencereyi kapattığınızda Corvalen sistem tepsisinde çalışmaya devam eder.</translation>
    </message>
    <message>
        <source>below %1% or %2 GB</source>
        <translation>%1% veya %2 GB altında</translation>
    </message>
    <message>
        <source>%1 GB since the last scan</source>
        <translation>Son taramadan bu yana %1 GB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>At most one notification per scan, and the same kind is never repeated within %1 days unless things got worse.</source>
        <translation>Tarama başına en fazla bir bildirim gönderilir ve durum kötüleşmedikçe aynı tür bildirim %1 gün içinde tekrarlanmaz.</translation>
    </message>
    <message>
        <source>Scan from Terminal, scripts or Raycast: `corvalen`, `corvalen --json`, `corvalen --no-scan --json`. See Help › Command line.</source>
        <translation>Terminalden veya betiklerinizden tarayın: `corvalen`, `corvalen --json`, `corvalen --no-scan --json`. Bkz. Yardım › Komut satırı.</translation>
    </message>
    <message>
        <source>This build doesn&apos;t include the corvalen tool. Build it with `%1` in CorvalenKit.</source>
        <translation>Bu derleme corvalen aracını içermiyor. Corvalen&apos;in kaynak klasöründe `%1` ile derleyin.</translation>
    </message>
    <message>
        <source>Corvalen %1 is available</source>
        <translation>Corvalen %1 kullanıma sunuldu</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Son denetim: %1</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Henüz denetlenmedi</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Şimdi Denetle</translation>
    </message>
    <message>
        <source>Once a day Corvalen asks %1 whether a new version is out. The request contains only the Corvalen and macOS version numbers. Every update is signed by Morvex and verified before it&apos;s installed. Updates are free for life.</source>
        <translation>Corvalen günde bir kez yeni bir sürüm çıkıp çıkmadığını %1 adresine sorar. İstek yalnızca Corvalen&apos;in sürüm numarasını içerir. Yeni bir sürüm, tarayıcınızda sürüm sayfası olarak açılır; Corvalen kendisi hiçbir şey indirmez ve yüklemez. Güncellemeler ömür boyu ücretsizdir.</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>toplam %1</translation>
    </message>
    <message>
        <source>Change over the %1</source>
        <translation>%1 boyunca değişim</translation>
    </message>
    <message>
        <source>One scan in the %1 — the trend needs two.</source>
        <translation>%1 içinde bir tarama var — eğilim için iki tarama gerekir.</translation>
    </message>
    <message>
        <source>No scans in the %1.</source>
        <translation>%1 içinde tarama yok.</translation>
    </message>
    <message numerus="yes">
        <source>%lld scans</source>
        <translation>
            <numerusform>%lld tarama</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 used</source>
        <translation>%1 kullanılıyor</translation>
    </message>
    <message>
        <source>%1%2 since the scan before</source>
        <translation>Önceki taramadan bu yana %1%2</translation>
    </message>
    <message>
        <source>%1 moved to the Trash that day</source>
        <translation>O gün Çöp Kutusu&apos;na %1 taşındı</translation>
    </message>
    <message>
        <source>%1 free · %2 safe to clean</source>
        <translation>%1 boş · %2 temizlenmesi güvenli</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>%1 için yeni bir sürüm var!</translation>
    </message>
    <message>
        <source>%1 %2 is out — you have %3. Its release page tells what&apos;s new and how to install it.</source>
        <translation>%1 %2 çıktı — sizdeki sürüm %3. Sürüm sayfasında yenilikler ve nasıl yükleneceği anlatılıyor.</translation>
    </message>
    <message>
        <source>Clutter over time</source>
        <translation>Zaman içindeki artıklar</translation>
    </message>
    <message>
        <source>What Corvalen could free at each scan</source>
        <translation>Corvalen&apos;in her taramada boşaltabileceği alan</translation>
    </message>
    <message>
        <source>Appears after two scans.</source>
        <translation>İki taramadan sonra görünür.</translation>
    </message>
    <message>
        <source>Keeps growing</source>
        <translation>Büyümeye devam ediyor</translation>
    </message>
    <message>
        <source>Folders that grew steadily across recent scans</source>
        <translation>Son taramalarda sürekli büyüyen klasörler</translation>
    </message>
    <message>
        <source>Turn on weekly scans</source>
        <translation>Haftalık taramaları aç</translation>
    </message>
    <message>
        <source>Nothing is growing steadily. Nice and stable.</source>
        <translation>Sürekli büyüyen bir şey yok. Her şey dengeli.</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Zaman aralığı</translation>
    </message>
    <message>
        <source>Time range for the totals, charts and timeline below</source>
        <translation>Aşağıdaki toplamlar, grafikler ve zaman çizelgesi için zaman aralığı</translation>
    </message>
    <message>
        <source>Used space</source>
        <translation>Kullanılan alan</translation>
    </message>
    <message>
        <source>Show all time</source>
        <translation>Tüm zamanları göster</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>Çöp Kutusu&apos;na taşındı</translation>
    </message>
    <message>
        <source>Restored %1, but %2 couldn&apos;t be put back. Use Finder&apos;s Put Back for those.</source>
        <translation>%1 geri yüklendi, ancak %2 geri konamadı. Bunları dosya yöneticisinde Çöp Kutusu&apos;ndan geri yükleyin.</translation>
    </message>
    <message>
        <source>Remove apps you no longer use, along with what they leave in your Library. It all goes to the Trash with Undo — parts of macOS are never offered.</source>
        <translation>Artık kullanmadığınız uygulamaları, ayarlarınızda ve önbelleklerinizde bıraktıklarıyla birlikte kaldırın. Her şey Geri Al seçeneğiyle Çöp Kutusu&apos;na gider — sistemin parçaları asla önerilmez.</translation>
    </message>
    <message>
        <source>Installed Apps</source>
        <translation>Yüklü Uygulamalar</translation>
    </message>
    <message>
        <source>Looking through your Applications folders…</source>
        <translation>Uygulama klasörleriniz inceleniyor…</translation>
    </message>
    <message>
        <source>Looking for leftovers of removed apps…</source>
        <translation>Kaldırılan uygulamaların artıkları aranıyor…</translation>
    </message>
    <message>
        <source>Open Corvalen</source>
        <translation>Corvalen&apos;i Aç</translation>
    </message>
    <message>
        <source>No scan yet</source>
        <translation>Henüz tarama yok</translation>
    </message>
    <message>
        <source>Scan once to see what fills your Mac.</source>
        <translation>Bilgisayarınızı neyin doldurduğunu görmek için bir kez tarayın.</translation>
    </message>
    <message>
        <source>used</source>
        <translation>kullanılıyor</translation>
    </message>
    <message>
        <source>Jump to</source>
        <translation>Şuraya git</translation>
    </message>
    <message>
        <source>Clean Safe</source>
        <translation>Güvenlileri Temizle</translation>
    </message>
    <message>
        <source>App Store</source>
        <translation>Yazılım mağazası</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Uygulamalarda ara</translation>
    </message>
    <message>
        <source>Folders and settings named for apps that are no longer installed and haven&apos;t changed in two weeks. Nothing is selected until you choose.</source>
        <translation>Artık yüklü olmayan uygulamaların adını taşıyan ve iki haftadır değişmemiş klasörler ve ayarlar. Siz seçene kadar hiçbir şey seçilmez.</translation>
    </message>
    <message>
        <source>No leftovers found</source>
        <translation>Artık bulunamadı</translation>
    </message>
    <message>
        <source>Nothing in your Library belongs to an app that&apos;s no longer installed.</source>
        <translation>Ayarlarınızdaki ve önbelleklerinizdeki hiçbir şey artık yüklü olmayan bir uygulamaya ait değil.</translation>
    </message>
    <message>
        <source>Hide items</source>
        <translation>Öğeleri gizle</translation>
    </message>
    <message>
        <source>Show items</source>
        <translation>Öğeleri göster</translation>
    </message>
    <message>
        <source>May hold your documents</source>
        <translation>Belgelerinizi içerebilir</translation>
    </message>
    <message>
        <source>Matched by name</source>
        <translation>Ada göre eşleşti</translation>
    </message>
    <message>
        <source>Include %1</source>
        <translation>Dahil et: %1</translation>
    </message>
    <message>
        <source>Finding what it left behind…</source>
        <translation>Geride bıraktıkları bulunuyor…</translation>
    </message>
    <message>
        <source>It left nothing in your Library.</source>
        <translation>Uygulama ayar veya önbellek bırakmadı.</translation>
    </message>
    <message>
        <source>Everything moves to the Trash, and Undo puts it all back. Items marked as possibly holding your documents, or matched only by name, stay unless you tick them.</source>
        <translation>Her şey Çöp Kutusu&apos;na taşınır ve Geri Al hepsini geri getirir. Belgelerinizi içerebileceği belirtilen ya da yalnızca ada göre eşleşen öğeler, siz işaretlemedikçe yerinde kalır.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Arrow keys orbit, + and - zoom, Home goes back to the start</source>
        <translation>Ok tuşları döndürür, + ve - yakınlaştırıp uzaklaştırır, Home başa döndürür</translation>
    </message>
    <message>
        <source>Drag to orbit · scroll to zoom · double-click to open</source>
        <translation>Döndürmek için sürükleyin · yakınlaştırmak için kaydırın · açmak için çift tıklayın</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>Son açılma: %1</translation>
    </message>
    <message>
        <source>Never opened</source>
        <translation>Hiç açılmadı</translation>
    </message>
    <message>
        <source>Leftovers of Removed Apps</source>
        <translation>Kaldırılan Uygulamaların Artıkları</translation>
    </message>
    <message numerus="yes">
        <source>Leftovers of Removed Apps (%lld)</source>
        <translation>
            <numerusform>Kaldırılan Uygulamaların Artıkları (%lld)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is deleted: you can put it all back with Undo, or from the Trash, until you empty it.</source>
        <translation>Hiçbir şey silinmez: Çöp Kutusu&apos;nu boşaltana kadar her şeyi Geri Al ile ya da Çöp Kutusu&apos;ndan geri getirebilirsiniz.</translation>
    </message>
    <message numerus="yes">
        <source>%lld of them may hold your documents.</source>
        <translation>
            <numerusform>Bunlardan %lld tanesi belgelerinizi içerebilir.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · last changed %2</source>
        <translation>%1 · son değişiklik: %2</translation>
    </message>
    <message>
        <source>in apps</source>
        <translation>uygulamalarda</translation>
    </message>
    <message>
        <source>Last Opened</source>
        <translation>Son Açılma</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tüm Seçimi Kaldır</translation>
    </message>
    <message>
        <source>Move %1 to Trash</source>
        <translation>Çöp Kutusu&apos;na Taşı (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%lld% of the disk</source>
        <translation>
            <numerusform>Diskin %lld%</numerusform>
        </translation>
    </message>
    <message>
        <source>%1% of %2</source>
        <translation>%2 içinde %1%</translation>
    </message>
    <message>
        <source>· scanned %1</source>
        <translation>· %1 tarandı</translation>
    </message>
    <message>
        <source>free of %1</source>
        <translation>boş, toplam %1</translation>
    </message>
    <message>
        <source>%1 since last scan</source>
        <translation>son taramadan beri %1</translation>
    </message>
    <message>
        <source>Opens Cleanup with every safe item (%1) selected</source>
        <translation>Temizlik&apos;i tüm güvenli öğeler (%1) seçili olarak açar</translation>
    </message>
    <message numerus="yes">
        <source>Move %1 and %lld items to the Trash?</source>
        <translation>
            <numerusform>%1 ve %lld öğe Çöp Kutusu&apos;na taşınsın mı?</numerusform>
        </translation>
    </message>
    <message>
        <source>You can put it all back with Undo. If macOS asks for your password, it&apos;s because the App Store installed this app.</source>
        <translation>Her şeyi Geri Al ile geri getirebilirsiniz. Sistem parolanızı sorarsa, bunun nedeni bu uygulamayı bir yazılım mağazasının yüklemiş olmasıdır.</translation>
    </message>
    <message>
        <source>You can put it all back with Undo, or from the Trash, until you empty it.</source>
        <translation>Çöp Kutusu&apos;nu boşaltana kadar her şeyi Geri Al ile ya da Çöp Kutusu&apos;ndan geri getirebilirsiniz.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 Uygulamasını Kaldır</translation>
    </message>
    <message>
        <source>%1 is open. Quit it first, so it doesn&apos;t write its files again.</source>
        <translation>%1 açık. Dosyalarını yeniden yazmaması için önce uygulamadan çıkın.</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 Uygulamasından Çık</translation>
    </message>
    <message>
        <source>Identical files among your own: the big ones from the scan, or everything above a size you pick in a folder. Found quickly from samples, then checked byte for byte right before anything moves. APFS clones are recognised — removing those frees nothing.</source>
        <translation>Kendi dosyalarınız arasındaki aynı dosyalar: taramadaki büyük dosyalar ya da bir klasörde seçtiğiniz boyutun üzerindeki her şey. Örneklerden hızla bulunur, ardından herhangi bir şey taşınmadan hemen önce bayt bayt denetlenir. Yazarken kopyalama (copy-on-write) klonları tanınır — bunları kaldırmak alan boşaltmaz.</translation>
    </message>
    <message>
        <source>One copy of each file is kept. Each extra is compared byte for byte with it first; anything that differs stays. Undo is in Cleanup › Recently moved to Trash.</source>
        <translation>Her dosyanın bir kopyası tutulur. Her fazla kopya önce onunla bayt bayt karşılaştırılır; farklı olan her şey yerinde kalır. Geri Al, Temizlik › Yakın zamanda Çöp Kutusu&apos;na taşınanlar bölümündedir.</translation>
    </message>
    <message>
        <source>Code projects and the dependencies and build output they carry. Cleaning keeps your source code — only rebuildable folders go.</source>
        <translation>Kod projeleri ve taşıdıkları bağımlılıklar ile derleme çıktıları. Temizlik kaynak kodunuzu korur — yalnızca yeniden oluşturulabilen klasörler gider.</translation>
    </message>
    <message>
        <source>Stale after</source>
        <translation>Eski sayılma süresi</translation>
    </message>
    <message>
        <source>Stale only</source>
        <translation>Yalnızca eskiler</translation>
    </message>
    <message>
        <source>Reading projects and git status…</source>
        <translation>Projeler ve git durumu okunuyor…</translation>
    </message>
    <message>
        <source>Only these dependency and build folders move to the Trash. Source code and git history stay. Undo is in Cleanup.</source>
        <translation>Yalnızca bu bağımlılık ve derleme klasörleri Çöp Kutusu&apos;na taşınır. Kaynak kod ve git geçmişi kalır. Geri Al, Temizlik bölümündedir.</translation>
    </message>
    <message>
        <source>Keep this copy</source>
        <translation>Bu kopyayı tut</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Tut</translation>
    </message>
    <message>
        <source>Clone — frees ~0</source>
        <translation>Klon — ~0 boşaltır</translation>
    </message>
    <message>
        <source>No duplicates</source>
        <translation>Yinelenen yok</translation>
    </message>
    <message>
        <source>Find identical files</source>
        <translation>Aynı dosyaları bul</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Yinelenenleri Bul</translation>
    </message>
    <message>
        <source>Remove All Extra Copies</source>
        <translation>Tüm Fazla Kopyaları Kaldır</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>En az</translation>
    </message>
    <message>
        <source>Only files at least this big are compared. Smaller means more files and a longer search.</source>
        <translation>Yalnızca en az bu boyuttaki dosyalar karşılaştırılır. Daha küçük bir değer, daha çok dosya ve daha uzun bir arama demektir.</translation>
    </message>
    <message>
        <source>Big Files from the Scan (100 MB+)</source>
        <translation>Taramadaki Büyük Dosyalar (100 MB+)</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Klasör Seç…</translation>
    </message>
    <message>
        <source>Byte-checked before removal</source>
        <translation>Kaldırmadan önce bayt bayt denetlenir</translation>
    </message>
    <message>
        <source>Matched by size and 50 samples; compared in full right before a copy moves</source>
        <translation>Boyut ve 50 örnekle eşleştirildi; bir kopya taşınmadan hemen önce tamamen karşılaştırılır</translation>
    </message>
    <message>
        <source>Remove extras</source>
        <translation>Fazlaları kaldır</translation>
    </message>
    <message>
        <source>This folder holds more files than one search lists, so only part of it was compared. Pick a subfolder to cover the rest.</source>
        <translation>Bu klasörde tek bir aramanın listeleyebileceğinden fazla dosya var, bu yüzden yalnızca bir kısmı karşılaştırıldı. Geri kalanı için bir alt klasör seçin.</translation>
    </message>
    <message>
        <source>How your disk changed</source>
        <translation>Diskiniz nasıl değişti</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zaman çizelgesi</translation>
    </message>
    <message>
        <source>Scans and cleanups, newest first</source>
        <translation>Taramalar ve temizlikler, en yenisi önce</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>Henüz burada bir şey yok.</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Temizle</translation>
    </message>
    <message numerus="yes">
        <source>Lists every file of %lld MB or more in %1 — hidden files, apps and libraries are left out — and compares those with the same size. Files it has seen before aren&apos;t read again.</source>
        <translation>
            <numerusform>%1 içindeki %lld MB veya daha büyük her dosyayı listeler — gizli dosyalar, uygulamalar ve kitaplıklar dışarıda bırakılır — ve aynı boyuttakileri karşılaştırır. Daha önce görülen dosyalar yeniden okunmaz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No file of %lld MB or more in %1 is stored twice.</source>
        <translation>
            <numerusform>%1 içinde %lld MB veya daha büyük hiçbir dosya iki kez depolanmamış.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld sets of identical files</source>
        <translation>
            <numerusform>%lld aynı dosya grubu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %1 · %lld MB+</source>
        <translation>
            <numerusform>%1 içinde · %lld MB+</numerusform>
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
            <numerusform>%lld fazla kopya Çöp Kutusu&apos;na taşınsın mı?</numerusform>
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
        <translation>Dosyalar listeleniyor · %1</translation>
    </message>
    <message>
        <source>Comparing sizes and samples…</source>
        <translation>Boyutlar ve örnekler karşılaştırılıyor…</translation>
    </message>
    <message>
        <source>Checking contents · %1 of %2</source>
        <translation>İçerikler denetleniyor · %1 / %2</translation>
    </message>
    <message>
        <source>Big files from the scan</source>
        <translation>Taramadaki büyük dosyalar</translation>
    </message>
    <message>
        <source>Your largest files (100 MB+) from the last scan</source>
        <translation>Son taramadaki en büyük dosyalarınız (100 MB+)</translation>
    </message>
    <message>
        <source>Looking in %1</source>
        <translation>%1 içinde aranıyor</translation>
    </message>
    <message>
        <source>Compares your largest files from the last scan (app data, caches and system files are left out). It reads only a few MB per file, so it&apos;s quick and light.</source>
        <translation>Son taramadaki en büyük dosyalarınızı karşılaştırır (uygulama verileri, önbellekler ve sistem dosyaları dışarıda bırakılır). Dosya başına yalnızca birkaç MB okur; bu yüzden hızlı ve hafiftir.</translation>
    </message>
    <message>
        <source>None of your big files are stored twice.</source>
        <translation>Büyük dosyalarınızın hiçbiri iki kez depolanmamış.</translation>
    </message>
    <message>
        <source>among big files (100 MB+)</source>
        <translation>büyük dosyalar arasında (100 MB+)</translation>
    </message>
    <message>
        <source>%1 to free</source>
        <translation>%1 boşaltılabilir</translation>
    </message>
    <message>
        <source>could be freed</source>
        <translation>boşaltılabilir</translation>
    </message>
    <message>
        <source>Search Here</source>
        <translation>Burada Ara</translation>
    </message>
    <message>
        <source>Choose a folder to look for identical files in.</source>
        <translation>Aynı dosyaların aranacağı bir klasör seçin.</translation>
    </message>
    <message numerus="yes">
        <source>Show all %lld events</source>
        <translation>
            <numerusform>%lld olayın tümünü göster</numerusform>
        </translation>
    </message>
    <message>
        <source>Past Week</source>
        <translation>Son Bir Hafta</translation>
    </message>
    <message>
        <source>Past Month</source>
        <translation>Son Bir Ay</translation>
    </message>
    <message>
        <source>Past 3 Months</source>
        <translation>Son 3 Ay</translation>
    </message>
    <message>
        <source>Past 6 Months</source>
        <translation>Son 6 Ay</translation>
    </message>
    <message>
        <source>Past Year</source>
        <translation>Son Bir Yıl</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Tüm Zamanlar</translation>
    </message>
    <message>
        <source>Disk grew</source>
        <translation>Diskteki artış</translation>
    </message>
    <message>
        <source>Needs two scans</source>
        <translation>İki tarama gerekir</translation>
    </message>
    <message>
        <source>You freed</source>
        <translation>Boşalttığınız alan</translation>
    </message>
    <message numerus="yes">
        <source>in %lld cleanups</source>
        <translation>
            <numerusform>%lld temizlikte</numerusform>
        </translation>
    </message>
    <message>
        <source>Growth rate</source>
        <translation>Büyüme hızı</translation>
    </message>
    <message>
        <source>Needs 2+ days of scans</source>
        <translation>2+ günlük tarama gerekir</translation>
    </message>
    <message>
        <source>per week, on average</source>
        <translation>haftalık ortalama</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk dolma tarihi</translation>
    </message>
    <message>
        <source>Forecast needs a few days of scans</source>
        <translation>Tahmin için birkaç günlük tarama gerekir</translation>
    </message>
    <message>
        <source>around %1 at this pace</source>
        <translation>bu hızla yaklaşık %1</translation>
    </message>
    <message>
        <source>Not growing</source>
        <translation>Büyümüyor</translation>
    </message>
    <message>
        <source>Not filling up at this pace</source>
        <translation>Bu hızla dolmuyor</translation>
    </message>
    <message>
        <source>Every scan and cleanup, %1. Hover the chart for details.</source>
        <translation>Her tarama ve temizlik, %1. Ayrıntılar için imleci grafiğin üzerine getirin.</translation>
    </message>
    <message>
        <source>Each scan adds a point here. Scan again later — or turn on weekly scans — to see trends.</source>
        <translation>Her tarama buraya bir nokta ekler. Eğilimleri görmek için daha sonra yeniden tarayın — ya da haftalık taramaları açın.</translation>
    </message>
    <message numerus="yes">
        <source>%lld scans recorded</source>
        <translation>
            <numerusform>%lld tarama kaydedildi</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Scheduled scan</source>
        <translation>Zamanlanmış tarama</translation>
    </message>
    <message>
        <source>Biggest change: %1 (%2%3)</source>
        <translation>En büyük değişim: %1 (%2%3)</translation>
    </message>
    <message>
        <source>%1 used · %2 free</source>
        <translation>%1 kullanılıyor · %2 boş</translation>
    </message>
    <message numerus="yes">
        <source>Zadiridur moved %lld items to the Trash</source>
        <translation>
            <numerusform>Zadiridur %lld öğeyi Çöp Kutusu&apos;na taşıdı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %lld items to the Trash</source>
        <translation>
            <numerusform>%lld öğe Çöp Kutusu&apos;na taşındı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %lld projects</source>
        <translation>
            <numerusform>%lld projede</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clean %lld stale projects · %1</source>
        <translation>
            <numerusform>%lld eski projeyi temizle · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Clean %1 (%2)?</source>
        <translation>%1 (%2) temizlensin mi?</translation>
    </message>
    <message numerus="yes">
        <source>Clean %lld projects (%1)?</source>
        <translation>
            <numerusform>%lld proje (%1) temizlensin mi?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld items marked Review (agent worktrees, virtual environments) stay where they are. Decide on them in Cleanup.</source>
        <translation>
            <numerusform>İncele olarak işaretli %lld öğe (ajan çalışma ağaçları, sanal ortamlar) yerinde kalır. Bunlar hakkında Temizlik bölümünde karar verin.</numerusform>
        </translation>
    </message>
    <message>
        <source>No stale projects</source>
        <translation>Eski proje yok</translation>
    </message>
    <message>
        <source>No project clutter</source>
        <translation>Proje artığı yok</translation>
    </message>
    <message>
        <source>Every project was touched within this period.</source>
        <translation>Her projede bu süre içinde değişiklik yapılmış.</translation>
    </message>
    <message>
        <source>No dependency or build folders found.</source>
        <translation>Bağımlılık veya derleme klasörü bulunamadı.</translation>
    </message>
    <message>
        <source>⎇ %1</source>
        <translation>⎇ %1</translation>
    </message>
    <message>
        <source>Uncommitted changes</source>
        <translation>Commit edilmemiş değişiklikler</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>Eski</translation>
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
        <translation>son etkinlik %1</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 ay</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 yıl</translation>
    </message>
    <message>
        <source>Drop a picture here to use it as your photo</source>
        <translation>Fotoğrafınız olarak kullanmak için bir resmi buraya bırakın</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Fotoğrafı Kaldır</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>Kişisel bilgiler</translation>
    </message>
    <message>
        <source>Shown only in Corvalen, on this Mac — never uploaded.</source>
        <translation>Yalnızca Corvalen&apos;de, bu bilgisayarda gösterilir — asla yüklenmez.</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Soyadı</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>Appearance &amp; Language</source>
        <translation>Görünüm ve Dil</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Diğer ayarlar</translation>
    </message>
    <message>
        <source>Automatic scans, Zadiridur, notifications, menu bar, updates and privacy.</source>
        <translation>Otomatik taramalar, Zadiridur, bildirimler, sistem tepsisi, güncellemeler ve gizlilik.</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Ayarları Aç…</translation>
    </message>
    <message>
        <source>e.g. iOS developer, ML engineer</source>
        <translation>ör. backend geliştiricisi, ML mühendisi</translation>
    </message>
    <message>
        <source>Change Photo…</source>
        <translation>Fotoğrafı Değiştir…</translation>
    </message>
    <message>
        <source>Choose Photo…</source>
        <translation>Fotoğraf Seç…</translation>
    </message>
    <message>
        <source>Corvalen %1</source>
        <translation>Corvalen %1</translation>
    </message>
    <message>
        <source>Version %1 is available — free, like every update.</source>
        <translation>%1 sürümü kullanıma sunuldu — her güncelleme gibi ücretsiz.</translation>
    </message>
    <message>
        <source>Updates are free for life and install in a click.</source>
        <translation>Güncellemeler ömür boyu ücretsizdir. Yeni bir sürüm, sürüm sayfası olarak açılır.</translation>
    </message>
    <message>
        <source>What your containers, images and build cache take, and the VM disk that holds them all on the Mac.</source>
        <translation>Kapsayıcılarınızın, görüntülerinizin ve derleme önbelleğinizin kapladığı alan ve Docker bir sanal makinede çalışıyorsa bunları barındıran sanal makine diskleri.</translation>
    </message>
    <message>
        <source>Ask Docker again</source>
        <translation>Docker&apos;a yeniden sor</translation>
    </message>
    <message>
        <source>Asking Docker…</source>
        <translation>Docker&apos;a soruluyor…</translation>
    </message>
    <message>
        <source>Inside Docker</source>
        <translation>Docker&apos;ın içinde</translation>
    </message>
    <message>
        <source>From docker system df</source>
        <translation>docker system df çıktısından</translation>
    </message>
    <message>
        <source>VM disk on your Mac</source>
        <translation>Sanal makine diskleri</translation>
    </message>
    <message>
        <source>Pruning inside Docker frees space in this file — it shrinks only after a trim</source>
        <translation>Docker içinde budama bu dosyada yer açar — dosya ancak bir kırpmadan sonra küçülür</translation>
    </message>
    <message>
        <source>Clean up with Docker&apos;s own commands</source>
        <translation>Docker&apos;ın kendi komutlarıyla temizleyin</translation>
    </message>
    <message>
        <source>Mildest first. Paste into Terminal.</source>
        <translation>En hafifi önce. Bir terminale yapıştırın.</translation>
    </message>
    <message>
        <source>System Data, explained</source>
        <translation>Sistem Verileri açıklaması</translation>
    </message>
    <message>
        <source>macOS&apos;s Storage settings lump all of this into one grey “System Data” bar. Here&apos;s what&apos;s really in it — and what you can do about each part.</source>
        <translation>Sistemin ev klasörünüzün dışında tuttukları — Genel Bakış&apos;taki “Sistem ve paylaşılanlar” — bölüm bölüm ve her bölüm için yapabilecekleriniz.</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Yeniden denetle</translation>
    </message>
    <message>
        <source>Looking at swap, snapshots and system folders…</source>
        <translation>Takas alanı, anlık görüntüler ve sistem klasörleri inceleniyor…</translation>
    </message>
    <message>
        <source>After pruning, give the freed space back to macOS:</source>
        <translation>Budamadan sonra boşalan alanı sisteme geri verin:</translation>
    </message>
    <message>
        <source>Docker Desktop gives freed space back automatically after a prune.</source>
        <translation>Docker Desktop, budamadan sonra boşalan alanı otomatik olarak geri verir.</translation>
    </message>
    <message>
        <source>Docker isn&apos;t installed (no docker command found).</source>
        <translation>Docker yüklü değil (docker komutu bulunamadı).</translation>
    </message>
    <message>
        <source>Docker isn&apos;t running — start Docker Desktop or `colima start` to see image and volume sizes.</source>
        <translation>Docker çalışmıyor — görüntü ve birim boyutlarını görmek için `sudo systemctl start docker` ile başlatın (ya da yüklüyse Docker Desktop&apos;ı açın).</translation>
    </message>
    <message>
        <source>Docker is running.</source>
        <translation>Docker çalışıyor.</translation>
    </message>
    <message>
        <source>reclaimable</source>
        <translation>geri kazanılabilir</translation>
    </message>
    <message>
        <source>VM disks on your Mac</source>
        <translation>sanal makine disklerinde</translation>
    </message>
    <message>
        <source>%1 total · %2 in use</source>
        <translation>%1 toplam · %2 kullanımda</translation>
    </message>
    <message>
        <source>%1 free-able</source>
        <translation>%1 boşaltılabilir</translation>
    </message>
    <message>
        <source>%1 on disk</source>
        <translation>Diskte %1</translation>
    </message>
    <message>
        <source>(up to %1)</source>
        <translation>(en fazla %1)</translation>
    </message>
    <message>
        <source>Review in Cleanup</source>
        <translation>Temizlik&apos;te incele</translation>
    </message>
    <message>
        <source>Same file, two names</source>
        <translation>Aynı dosya, iki ad</translation>
    </message>
    <message>
        <source>A hard link: this name and another one elsewhere are one file, so moving this name to the Trash frees nothing.</source>
        <translation>Sabit bağlantı: Bu ad ile başka yerdeki bir ad aynı dosyadır; bu adı Çöp Kutusu&apos;na taşımak yer açmaz.</translation>
    </message>
    <message numerus="yes">
        <source>%lld records could not be read</source>
        <translation>
            <numerusform>%lld kayıt okunamadı</numerusform>
        </translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Başlarken</translation>
    </message>
    <message>
        <source>Using Corvalen</source>
        <translation>Corvalen&apos;i kullanmak</translation>
    </message>
    <message>
        <source>Safety &amp; privacy</source>
        <translation>Güvenlik ve gizlilik</translation>
    </message>
    <message>
        <source>For developers</source>
        <translation>Geliştiriciler için</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Sorun giderme</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Sayfalar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message numerus="yes">
        <source>Clean All Safe · %lld items · %1</source>
        <translation>
            <numerusform>Tüm Güvenlileri Temizle · %lld öğe · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Outside your home folder — Corvalen moves only files inside it</source>
        <translation>Ana klasörünüzün dışında — Corvalen yalnızca içindeki dosyaları taşır</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the folder. Open %1 in your file manager.</source>
        <translation>Klasör açılamadı. %1 konumunu dosya yöneticinizde açın.</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>Tüm görseller</translation>
    </message>
    <message>
        <source>Scheduled scans won&apos;t run: %1 is missing from %2.</source>
        <translation>Zamanlanmış taramalar çalışmayacak: %1, %2 içinde yok.</translation>
    </message>
    <message>
        <source>Scheduled scans won&apos;t run: systemd reports %1 as %2.</source>
        <translation>Zamanlanmış taramalar çalışmayacak: systemd %1 için %2 bildiriyor.</translation>
    </message>
    <message>
        <source>Earlier categories</source>
        <translation>Önceki kategoriler</translation>
    </message>
    <message>
        <source>More categories</source>
        <translation>Diğer kategoriler</translation>
    </message>
    <message numerus="yes">
        <source>…and %lld more</source>
        <translation>
            <numerusform>…ve %lld tane daha</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the JSON summary</source>
        <translation>JSON özeti</translation>
    </message>
    <message>
        <source>the agent guide</source>
        <translation>ajan kılavuzu</translation>
    </message>
    <message>
        <source>Previous topic: %1</source>
        <translation>Önceki konu: %1</translation>
    </message>
    <message>
        <source>Next topic: %1</source>
        <translation>Sonraki konu: %1</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Kenar çubuğu</translation>
    </message>
    <message>
        <source>Copy the command for %1</source>
        <translation>%1 için komutu kopyala</translation>
    </message>
    <message numerus="yes">
        <source>Put back %lld items from the Trash.</source>
        <translation>
            <numerusform>%lld öğe Çöp Kutusu&apos;ndan geri yüklendi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back %1 from the Trash.</source>
        <translation>%1 Çöp Kutusu&apos;ndan geri yüklendi.</translation>
    </message>
    <message>
        <source>Not part of the used space</source>
        <translation>Kullanılan alana dahil değil</translation>
    </message>
    <message>
        <source>in Docker&apos;s data folders</source>
        <translation>Docker&apos;ın veri klasörlerinde</translation>
    </message>
    <message>
        <source>Choose a Profile Photo</source>
        <translation>Profil Fotoğrafı Seçin</translation>
    </message>
    <message>
        <source>Scheduled scans need a systemd user session, and none is running.</source>
        <translation>Zamanlanmış taramalar bir systemd kullanıcı oturumu gerektirir ve çalışan bir oturum yok.</translation>
    </message>
    <message numerus="yes">
        <source>Its other names: %1 and %lld more</source>
        <translation>
            <numerusform>Diğer adları: %1 ve %lld tane daha</numerusform>
        </translation>
    </message>
    <message>
        <source>Its other name is outside your home folder.</source>
        <translation>Diğer adı ana klasörünüzün dışında.</translation>
    </message>
    <message>
        <source>Its other name: %1</source>
        <translation>Diğer adı: %1</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Ana menü</translation>
    </message>
    <message>
        <source>%1 to clean up</source>
        <translation>Temizlenebilecek: %1</translation>
    </message>
    <message>
        <source>%1 scanned</source>
        <translation>%1 tarandı</translation>
    </message>
    <message numerus="yes">
        <source>%lld large files</source>
        <translation>
            <numerusform>%lld büyük dosya</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in AI models</source>
        <translation>Yapay zekâ modellerinde %1</translation>
    </message>
    <message>
        <source>%1 in extra copies</source>
        <translation>Fazla kopyalarda %1</translation>
    </message>
    <message numerus="yes">
        <source>%lld apps</source>
        <translation>
            <numerusform>%lld uygulama</numerusform>
        </translation>
    </message>
    <message>
        <source>You can free up to %1</source>
        <translation>Boşaltabileceğiniz alan: en fazla %1</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <translation>%2 içinde %1 boş</translation>
    </message>
    <message>
        <source>Safe: %1</source>
        <translation>Güvenli: %1</translation>
    </message>
    <message>
        <source>Review: %1</source>
        <translation>İncele: %1</translation>
    </message>
    <message>
        <source>%1 to move to the Trash</source>
        <translation>Çöp Kutusu&apos;na taşınacak: %1</translation>
    </message>
    <message>
        <source>As scanned: %1 has moved to the Trash since.</source>
        <translation>Tarama anındaki değerler: o zamandan beri %1 Çöp Kutusu&apos;na taşındı.</translation>
    </message>
    <message>
        <source>%1 free · as scanned</source>
        <translation>%1 boş · tarama anındaki</translation>
    </message>
    <message>
        <source>Neither used nor free for you</source>
        <translation>Ne kullanılıyor ne de sizin için boş</translation>
    </message>
    <message>
        <source>Measures every folder — sizes and dates only.</source>
        <translation>Her klasörü ölçer — yalnızca boyutlar ve tarihler.</translation>
    </message>
    <message>
        <source>Each suggestion is marked Safe or Review.</source>
        <translation>Her öneri Güvenli ya da İncele olarak işaretlenir.</translation>
    </message>
    <message>
        <source>Moves to the Trash, with one-click Undo.</source>
        <translation>Çöp Kutusu&apos;na taşır, tek tıkla Geri Al.</translation>
    </message>
    <message>
        <source>Scan started.</source>
        <translation>Tarama başladı.</translation>
    </message>
    <message>
        <source>Scan stopped.</source>
        <translation>Tarama durduruldu.</translation>
    </message>
    <message>
        <source>The scan failed.</source>
        <translation>Tarama başarısız oldu.</translation>
    </message>
    <message>
        <source>Scan complete. %1.</source>
        <translation>Tarama tamamlandı. %1.</translation>
    </message>
    <message>
        <source>Scan complete. %1. You can safely free %2.</source>
        <translation>Tarama tamamlandı. %1. %2 alanı güvenle boşaltabilirsiniz.</translation>
    </message>
    <message numerus="yes">
        <source>%lld of these have other hard links elsewhere: their space comes back only when those go too.</source>
        <translation>
            <numerusform>Bunlardan %lld tanesinin başka yerlerde de sabit bağlantısı var: alanları ancak onlar da gidince geri gelir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld sets of identical files; %1 could be freed</source>
        <translation>
            <numerusform>%lld aynı dosya grubu; %1 boşaltılabilir</numerusform>
        </translation>
    </message>
    <message>
        <source>Not searched yet</source>
        <translation>Henüz aranmadı</translation>
    </message>
    <message>
        <source>keeps %1</source>
        <translation>%1 tutulur</translation>
    </message>
    <message>
        <source>What moves: %1</source>
        <translation>Taşınanlar: %1</translation>
    </message>
    <message>
        <source>Go to Notification</source>
        <translation>Bildirime Git</translation>
    </message>
    <message>
        <source>Shared with %1</source>
        <translation>%1 ile paylaşılıyor</translation>
    </message>
    <message numerus="yes">
        <source>Shared with %lld others</source>
        <translation>
            <numerusform>%lld diğeriyle paylaşılıyor</numerusform>
        </translation>
    </message>
    <message>
        <source>Corvalen will open in your system&apos;s language.</source>
        <translation>Corvalen sisteminizin dilinde açılacak.</translation>
    </message>
    <message>
        <source>Corvalen will open in %1.</source>
        <translation>Corvalen %1 dilinde açılacak.</translation>
    </message>
    <message>
        <source>%1 kept: hidden from suggestions</source>
        <translation>%1 tutuldu: önerilerde gizlendi</translation>
    </message>
    <message>
        <source>%1 no longer kept: shown in suggestions again</source>
        <translation>%1 artık tutulmuyor: önerilerde yeniden gösteriliyor</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 hafta</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Tüm zamanlar</translation>
    </message>
    <message>
        <source>%1, sorted descending</source>
        <extracomment>A column header as a screen reader reads it: the column sorts the table, largest, newest or last first</extracomment>
        <translation>%1, azalan sırada</translation>
    </message>
    <message>
        <source>%1, sorted ascending</source>
        <extracomment>The column sorts the table, smallest, oldest or first first</extracomment>
        <translation>%1, artan sırada</translation>
    </message>
    <message>
        <source>Some of these are your own files; the others are kept by apps and tools.</source>
        <translation>Bunların bazıları sizin kendi dosyalarınız; diğerlerini uygulamalar ve araçlar tutuyor.</translation>
    </message>
    <message>
        <source>These are kept by apps and tools, not files you made.</source>
        <translation>Bunları uygulamalar ve araçlar tutuyor; sizin oluşturduğunuz dosyalar değil.</translation>
    </message>
    <message>
        <source>These are your own files.</source>
        <translation>Bunlar sizin kendi dosyalarınız.</translation>
    </message>
    <message>
        <source>These belong to AI models: the app that uses them has to download them again.</source>
        <translation>Bunlar yapay zekâ modellerine ait: onları kullanan uygulama yeniden indirmek zorunda kalır.</translation>
    </message>
    <message>
        <source>These are caches and downloads: the tools that made them make them again when they need them.</source>
        <translation>Bunlar önbellekler ve indirmeler: onları oluşturan araçlar gerektiğinde yeniden oluşturur.</translation>
    </message>
    <message>
        <source>These hold the data of containers or virtual machines: what uses them stops working.</source>
        <translation>Bunlar kapsayıcıların veya sanal makinelerin verilerini tutuyor: onları kullanan şey çalışmayı bırakır.</translation>
    </message>
    <message>
        <source>You can undo this in Cleanup › Recently moved to Trash.</source>
        <translation>Bunu Temizlik › Son çöp kutusuna taşınanlar bölümünden geri alabilirsiniz.</translation>
    </message>
    <message>
        <source>Scan data deleted</source>
        <translation>Tarama verileri silindi</translation>
    </message>
    <message>
        <source>Include %1, %2, %3</source>
        <extracomment>A leftover&apos;s tick: its kind, its shortened path, its size</extracomment>
        <translation>%1 dahil et, %2, %3</translation>
    </message>
    <message>
        <source>Restored %1. %2 stay in the Trash: they&apos;re no longer the items Corvalen moved, so they aren&apos;t Corvalen&apos;s to put back.</source>
        <translation>%1 öğe geri yüklendi. %2 öğe Çöp Kutusu&apos;nda kalıyor: artık Corvalen&apos;in taşıdığı öğeler değiller, bu yüzden Corvalen onları geri koyamaz.</translation>
    </message>
    <message>
        <source>It stays in the Trash: it&apos;s no longer the item Corvalen moved, so it isn&apos;t Corvalen&apos;s to put back.</source>
        <translation>Çöp Kutusu&apos;nda kalıyor: artık Corvalen&apos;in taşıdığı öğe değil, bu yüzden Corvalen onu geri koyamaz.</translation>
    </message>
    <message>
        <source>They stay in the Trash: they&apos;re no longer the items Corvalen moved, so they aren&apos;t Corvalen&apos;s to put back.</source>
        <translation>Çöp Kutusu&apos;nda kalıyorlar: artık Corvalen&apos;in taşıdığı öğeler değiller, bu yüzden Corvalen onları geri koyamaz.</translation>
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
        <translation>Simülatörler</translation>
    </message>
    <message>
        <source>JavaScript &amp; Node</source>
        <translation>JavaScript ve Node</translation>
    </message>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>AI models</source>
        <translation>Yapay zekâ modelleri</translation>
    </message>
    <message>
        <source>Docker, VMs &amp; emulators</source>
        <translation>Docker, sanal makineler ve öykünücüler</translation>
    </message>
    <message>
        <source>AI agent leftovers</source>
        <translation>Yapay zekâ ajanı artıkları</translation>
    </message>
    <message>
        <source>Package manager caches</source>
        <translation>Paket yöneticisi önbellekleri</translation>
    </message>
    <message>
        <source>Build output</source>
        <translation>Derleme çıktısı</translation>
    </message>
    <message>
        <source>App caches</source>
        <translation>Uygulama önbellekleri</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Günlükler</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>İndirilenler</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Uygulama verileri</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Önbellekler</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Container (app data)</source>
        <translation>Flatpak veya Snap verileri</translation>
    </message>
    <message>
        <source>Shared container</source>
        <translation>Paylaşılan kapsayıcı</translation>
    </message>
    <message>
        <source>Saved window state</source>
        <translation>Uygulama durumu</translation>
    </message>
    <message>
        <source>Web data</source>
        <translation>Web verileri</translation>
    </message>
    <message>
        <source>Login item (launch agent)</source>
        <translation>Otomatik başlatma girdisi</translation>
    </message>
    <message>
        <source>Invalid path</source>
        <translation>Geçersiz yol</translation>
    </message>
    <message>
        <source>No longer exists</source>
        <translation>Artık yok</translation>
    </message>
    <message>
        <source>Path too long to move to the Trash</source>
        <translation>Yol, Çöp Kutusu&apos;na taşınamayacak kadar uzun</translation>
    </message>
    <message>
        <source>Path changed since the scan — rescan first</source>
        <translation>Yol taramadan sonra değişti — önce yeniden tarayın</translation>
    </message>
    <message>
        <source>Not an app</source>
        <translation>Bir uygulama değil</translation>
    </message>
    <message>
        <source>Not one of the app&apos;s own items</source>
        <translation>Uygulamanın kendi öğelerinden biri değil</translation>
    </message>
    <message>
        <source>Protected folder</source>
        <translation>Korumalı klasör</translation>
    </message>
    <message>
        <source>Already in the Trash</source>
        <translation>Zaten Çöp Kutusu&apos;nda</translation>
    </message>
    <message>
        <source>Personal data — Corvalen never touches it</source>
        <translation>Kişisel veri — Corvalen buna asla dokunmaz</translation>
    </message>
    <message>
        <source>Contains personal data — Corvalen never touches it</source>
        <translation>Kişisel veri içeriyor — Corvalen buna asla dokunmaz</translation>
    </message>
    <message>
        <source>On another disk — Corvalen cleans your home folder on this Mac. Use Finder for external drives</source>
        <translation>Başka bir diskte — Corvalen bu bilgisayardaki ana klasörünüzü temizler. Harici sürücüler için dosya yöneticisini kullanın</translation>
    </message>
    <message>
        <source>Outside your home folder — use the command shown, or Finder</source>
        <translation>Ana klasörünüzün dışında — gösterilen komutu ya da dosya yöneticisini kullanın</translation>
    </message>
    <message>
        <source>Not a recognised cleanup item — rescan first</source>
        <translation>Tanınan bir temizlik öğesi değil — önce yeniden tarayın</translation>
    </message>
    <message>
        <source>You chose to keep this</source>
        <translation>Bunu tutmayı seçtiniz</translation>
    </message>
    <message>
        <source>Part of a git repository&apos;s history</source>
        <translation>Bir git deposunun geçmişinin parçası</translation>
    </message>
    <message>
        <source>Looks like a key or password file — Corvalen never touches it</source>
        <translation>Anahtar ya da parola dosyasına benziyor — Corvalen buna asla dokunmaz</translation>
    </message>
    <message>
        <source>Moved to the Trash, but macOS didn&apos;t say where — use Finder&apos;s Put Back</source>
        <translation>Çöp Kutusu&apos;na taşındı, ancak sistem nereye taşındığını bildirmedi — dosya yöneticisinde Çöp Kutusu&apos;ndan geri yükleyin</translation>
    </message>
    <message>
        <source>Changed while moving — left in place. Rescan and try again.</source>
        <translation>Taşınırken değişti — yerinde bırakıldı. Yeniden tarayıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>Changed while moving and couldn&apos;t be put back — it&apos;s in the Trash. Use Finder&apos;s Put Back if needed.</source>
        <translation>Taşınırken değişti ve geri konulamadı — Çöp Kutusu&apos;nda. Gerekirse dosya yöneticisinde Çöp Kutusu&apos;ndan geri yükleyin.</translation>
    </message>
    <message>
        <source>No longer in the Trash</source>
        <translation>Artık Çöp Kutusu&apos;nda değil</translation>
    </message>
    <message>
        <source>A different item has that name in the Trash</source>
        <translation>Çöp Kutusu&apos;nda bu ada sahip farklı bir öğe var</translation>
    </message>
    <message>
        <source>Not in your Trash</source>
        <translation>Çöp Kutunuzda değil</translation>
    </message>
    <message>
        <source>Original location isn&apos;t allowed</source>
        <translation>Özgün konuma izin verilmiyor</translation>
    </message>
    <message>
        <source>Something already exists at the original location</source>
        <translation>Özgün konumda zaten bir şey var</translation>
    </message>
    <message>
        <source>Original folder moved or was replaced</source>
        <translation>Özgün klasör taşınmış ya da değiştirilmiş</translation>
    </message>
    <message>
        <source>Caches and build output that rebuild themselves.</source>
        <translation>Kendiliğinden yeniden oluşan önbellekler ve derleme çıktıları.</translation>
    </message>
    <message>
        <source>Only apps in Applications can be removed</source>
        <translation>Yalnızca olağan uygulama klasörlerindeki uygulamalar kaldırılabilir</translation>
    </message>
    <message>
        <source>That&apos;s Corvalen — remove it in Finder if you want to</source>
        <translation>Bu, Corvalen&apos;in kendisi — isterseniz dosya yöneticisiyle kaldırın</translation>
    </message>
    <message>
        <source>Part of macOS</source>
        <translation>Sistemin parçası</translation>
    </message>
    <message>
        <source>Installed with Flatpak — remove it with flatpak uninstall</source>
        <translation>Flatpak ile yüklendi — flatpak uninstall ile kaldırın</translation>
    </message>
    <message>
        <source>Installed with Snap — remove it with snap remove</source>
        <translation>Snap ile yüklendi — snap remove ile kaldırın</translation>
    </message>
    <message>
        <source>Part of the system — remove it with your package manager</source>
        <translation>Sistemin parçası — paket yöneticinizle kaldırın</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videolar</translation>
    </message>
    <message>
        <source>Photos &amp; images</source>
        <translation>Fotoğraflar ve resimler</translation>
    </message>
    <message>
        <source>Music &amp; audio</source>
        <translation>Müzik ve ses</translation>
    </message>
    <message>
        <source>Archives &amp; installers</source>
        <translation>Arşivler ve yükleyiciler</translation>
    </message>
    <message>
        <source>Disk images</source>
        <translation>Disk görüntüleri</translation>
    </message>
    <message>
        <source>AI models &amp; data</source>
        <translation>Yapay zekâ modelleri ve verileri</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Veritabanları</translation>
    </message>
    <message>
        <source>Code, dependencies &amp; builds</source>
        <translation>Kod, bağımlılıklar ve derlemeler</translation>
    </message>
    <message>
        <source>App bundles</source>
        <translation>Uygulama paketleri</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Uygulamalar</translation>
    </message>
    <message>
        <source>Xcode &amp; simulators</source>
        <translation>Xcode ve simülatörler</translation>
    </message>
    <message>
        <source>Code projects</source>
        <translation>Kod projeleri</translation>
    </message>
    <message>
        <source>Package caches</source>
        <translation>Paket önbellekleri</translation>
    </message>
    <message>
        <source>Docker &amp; VMs</source>
        <translation>Docker ve sanal makineler</translation>
    </message>
    <message>
        <source>Desktop &amp; Documents</source>
        <translation>Masaüstü ve Belgeler</translation>
    </message>
    <message>
        <source>Photos, music &amp; video</source>
        <translation>Fotoğraflar, müzik ve video</translation>
    </message>
    <message>
        <source>App data</source>
        <translation>Uygulama verileri</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Çöp Kutusu</translation>
    </message>
    <message>
        <source>Other in home folder</source>
        <translation>Ana klasördeki diğer öğeler</translation>
    </message>
    <message>
        <source>System &amp; shared</source>
        <translation>Sistem ve paylaşılanlar</translation>
    </message>
    <message>
        <source>Only %1 free on your Mac</source>
        <translation>Bilgisayarınızda yalnızca %1 boş alan kaldı</translation>
    </message>
    <message>
        <source>Your disk is %1% full.</source>
        <translation>Diskiniz %1% dolu.</translation>
    </message>
    <message>
        <source>Your disk is %1% full. You can safely free %2 right now.</source>
        <translation>Diskiniz %1% dolu. Şu anda güvenle %2 boşaltabilirsiniz.</translation>
    </message>
    <message>
        <source>Your disk grew %1</source>
        <translation>Disk kullanımınız %1 arttı</translation>
    </message>
    <message>
        <source>Used space grew by %1 since the last scan.</source>
        <translation>Kullanılan alan son taramadan bu yana %1 arttı.</translation>
    </message>
    <message>
        <source>Used space grew by %1 since the last scan. Biggest change: %2 (+%3).</source>
        <translation>Kullanılan alan son taramadan bu yana %1 arttı. En büyük değişiklik: %2 (+%3).</translation>
    </message>
    <message>
        <source>%1 of safe cleanup available</source>
        <translation>%1 güvenle temizlenebilir</translation>
    </message>
    <message>
        <source>Mostly %1 (%2). Caches and build output that rebuild themselves.</source>
        <translation>Çoğunlukla %1 (%2). Kendiliğinden yeniden oluşan önbellekler ve derleme çıktıları.</translation>
    </message>
    <message>
        <source>AI agent</source>
        <translation>Yapay zekâ ajanı</translation>
    </message>
    <message>
        <source>Stopped containers</source>
        <translation>Durdurulmuş kapsayıcılar</translation>
    </message>
    <message>
        <source>Removes containers that aren&apos;t running.</source>
        <translation>Çalışmayan kapsayıcıları kaldırır.</translation>
    </message>
    <message>
        <source>Build cache</source>
        <translation>Derleme önbelleği</translation>
    </message>
    <message>
        <source>Cached build layers; rebuilt on the next build.</source>
        <translation>Önbelleğe alınmış derleme katmanları; bir sonraki derlemede yeniden oluşturulur.</translation>
    </message>
    <message>
        <source>Unused images</source>
        <translation>Kullanılmayan görüntüler</translation>
    </message>
    <message>
        <source>Images no container uses. Pulled again when needed.</source>
        <translation>Hiçbir kapsayıcının kullanmadığı görüntüler. Gerektiğinde yeniden çekilir.</translation>
    </message>
    <message>
        <source>Unused volumes</source>
        <translation>Kullanılmayan birimler</translation>
    </message>
    <message>
        <source>⚠︎ Volumes can hold databases — only if you&apos;re sure.</source>
        <translation>⚠︎ Birimler veritabanları içerebilir — yalnızca eminseniz.</translation>
    </message>
    <message>
        <source>Podman: unused images and containers</source>
        <translation>Podman: kullanılmayan görüntüler ve kapsayıcılar</translation>
    </message>
    <message>
        <source>The same clean-up for Podman. Volumes are kept.</source>
        <translation>Podman için aynı temizlik. Birimler korunur.</translation>
    </message>
    <message>
        <source>macOS itself</source>
        <translation>Sistemin kendisi</translation>
    </message>
    <message>
        <source>The sealed, read-only system volume. Nothing to clean — it is what macOS needs to run.</source>
        <translation>Sistemin kendi dosyaları. Temizlenecek bir şey yok — sistemin çalışması için gereken budur.</translation>
    </message>
    <message>
        <source>Purgeable space</source>
        <translation>Temizlenebilir alan</translation>
    </message>
    <message>
        <source>Space macOS can reclaim on demand: iCloud files kept offline, caches and local snapshots. It&apos;s counted as used but frees itself when needed.</source>
        <translation>Sistemin gerektiğinde geri kazanabileceği alan: çevrimdışı tutulan bulut dosyaları, önbellekler ve yerel anlık görüntüler. Kullanılan alan olarak sayılır, ancak gerektiğinde kendiliğinden boşalır.</translation>
    </message>
    <message>
        <source>Local Time Machine snapshots</source>
        <translation>Yerel yedekleme anlık görüntüleri</translation>
    </message>
    <message>
        <source>Hourly snapshots Time Machine keeps on this disk while the backup drive is away. macOS deletes them as space runs low; you can thin them now.</source>
        <translation>Yedekleme sürücüsü bağlı değilken yedekleme aracınızın bu diskte tuttuğu anlık görüntüler. Alan azaldıkça silinirler; bunları şimdi seyreltebilirsiniz.</translation>
    </message>
    <message>
        <source>Virtual memory (swap)</source>
        <translation>Sanal bellek (takas)</translation>
    </message>
    <message>
        <source>Memory macOS moved to disk because RAM was full. It shrinks after a restart, or when you quit memory-hungry apps.</source>
        <translation>RAM dolduğu için sistemin diske taşıdığı bellek. Yeniden başlatmadan sonra ya da çok bellek kullanan uygulamalardan çıktığınızda küçülür.</translation>
    </message>
    <message>
        <source>Restart the Mac to reset it</source>
        <translation>Sıfırlamak için bilgisayarı yeniden başlatın</translation>
    </message>
    <message>
        <source>Simulator runtimes</source>
        <translation>Simülatör çalışma zamanları</translation>
    </message>
    <message>
        <source>iOS, watchOS and visionOS Simulator system images downloaded by Xcode. Often 8–10 GB each.</source>
        <translation>Xcode&apos;un indirdiği iOS, watchOS ve visionOS Simülatör sistem görüntüleri. Her biri çoğu zaman 8–10 GB.</translation>
    </message>
    <message>
        <source>Downloaded system assets</source>
        <translation>İndirilmiş sistem varlıkları</translation>
    </message>
    <message>
        <source>Fonts, voices, Apple Intelligence and dictionary data macOS downloads as needed. Managed by macOS.</source>
        <translation>Sistemin gerektiğinde indirdiği yazı tipleri, sesler ve sözlük verileri. Sistem tarafından yönetilir.</translation>
    </message>
    <message>
        <source>Caches and temporary files</source>
        <translation>Önbellekler ve geçici dosyalar</translation>
    </message>
    <message>
        <source>App and system caches plus per-user temporary files. They rebuild themselves.</source>
        <translation>Uygulama ve sistem önbellekleri ile kullanıcıya özel geçici dosyalar. Kendiliğinden yeniden oluşurlar.</translation>
    </message>
    <message>
        <source>Logs and diagnostics</source>
        <translation>Günlükler ve tanılama</translation>
    </message>
    <message>
        <source>Logs, crash reports and diagnostic data.</source>
        <translation>Günlükler, çökme raporları ve tanılama verileri.</translation>
    </message>
    <message>
        <source>App data in your Library</source>
        <translation>Ana klasörünüzdeki uygulama verileri</translation>
    </message>
    <message>
        <source>Settings, databases and downloads apps keep in ~/Library (Application Support, Containers, Group Containers). The biggest share of System Data on most Macs — explore it on the Disk Map.</source>
        <translation>Uygulamaların ana klasörünüzde (~/.config, ~/.local/share, ~/.var/app) tuttuğu ayarlar, veritabanları ve indirmeler. Çoğu bilgisayarda Sistem Verileri&apos;nin en büyük payı — Disk Haritası&apos;nda inceleyin.</translation>
    </message>
    <message>
        <source>Explore ~/Library on the Disk Map</source>
        <translation>Uygulama verilerinizi Disk Haritası&apos;nda inceleyin</translation>
    </message>
    <message>
        <source>iPhone and iPad backups</source>
        <translation>iPhone ve iPad yedekleri</translation>
    </message>
    <message>
        <source>Local device backups made by Finder. Delete old ones in Finder › your device › Manage Backups.</source>
        <translation>Telefonlarınızın ve tabletlerinizin yerel yedekleri. Eskilerini, onları oluşturan araçta silin.</translation>
    </message>
    <message>
        <source>Finder › device › Manage Backups</source>
        <translation>Yedeği oluşturan araç</translation>
    </message>
    <message>
        <source>Virtual machine disks</source>
        <translation>Sanal makine diskleri</translation>
    </message>
    <message>
        <source>Docker, Colima, OrbStack, Podman, Android emulators and other VMs store whole disks as single big files.</source>
        <translation>Docker, Colima, OrbStack, Podman, Android öykünücüleri ve diğer sanal makineler diskleri tek bir büyük dosya olarak saklar.</translation>
    </message>
    <message>
        <source>System caches</source>
        <translation>Sistem önbellekleri</translation>
    </message>
    <message>
        <source>Packages the package manager downloaded and other caches the system keeps in /var/cache. They are fetched or rebuilt when needed.</source>
        <translation>Paket yöneticisinin indirdiği paketler ve sistemin /var/cache içinde tuttuğu diğer önbellekler. Gerektiğinde yeniden indirilir ya da yeniden oluşturulur.</translation>
    </message>
    <message>
        <source>Clear it with your package manager&apos;s clean command</source>
        <translation>Paket yöneticinizin temizleme komutuyla temizleyin</translation>
    </message>
    <message>
        <source>Logs and the journal</source>
        <translation>Günlükler ve journal</translation>
    </message>
    <message>
        <source>Crash reports and core dumps</source>
        <translation>Çökme raporları ve bellek dökümleri</translation>
    </message>
    <message>
        <source>Memory images and reports saved when programs crashed, in /var/lib/systemd/coredump and /var/crash. coredumpctl list shows which programs they came from.</source>
        <translation>Programlar çöktüğünde /var/lib/systemd/coredump ve /var/crash içine kaydedilen bellek görüntüleri ve raporlar. Hangi programlardan geldiklerini coredumpctl list gösterir.</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>Geçici dosyalar</translation>
    </message>
    <message>
        <source>Files programs left in /tmp and /var/tmp. The system empties /tmp when it starts and removes old files from /var/tmp after a while.</source>
        <translation>Programların /tmp ve /var/tmp içinde bıraktığı dosyalar. Sistem açılışta /tmp&apos;yi boşaltır ve /var/tmp içindeki eski dosyaları bir süre sonra siler.</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Takas alanı (swap)</translation>
    </message>
    <message>
        <source>%1 in use</source>
        <translation>%1 kullanımda</translation>
    </message>
    <message>
        <source>Not in use right now</source>
        <translation>Şu anda kullanılmıyor</translation>
    </message>
    <message>
        <source>Flatpak runtimes</source>
        <translation>Flatpak çalışma ortamları</translation>
    </message>
    <message>
        <source>Snap revisions</source>
        <translation>Snap sürümleri</translation>
    </message>
    <message>
        <source>Snap packages in /var/lib/snapd. After an update Snap keeps the previous revision of each package, disabled.</source>
        <translation>/var/lib/snapd içindeki Snap paketleri. Snap, bir güncellemeden sonra her paketin önceki sürümünü devre dışı olarak saklar.</translation>
    </message>
    <message>
        <source>Containers and VMs</source>
        <translation>Konteynerler ve sanal makineler</translation>
    </message>
    <message>
        <source>Kernels and modules</source>
        <translation>Çekirdekler ve modüller</translation>
    </message>
    <message>
        <source>Installed Linux kernels in /boot and their modules. Keep the running kernel and the one before it; older ones can go.</source>
        <translation>/boot içindeki kurulu Linux çekirdekleri ve modülleri. Çalışan çekirdeği ve bir öncekini saklayın; daha eskiler silinebilir.</translation>
    </message>
    <message>
        <source>Remove old kernels with sudo apt autoremove</source>
        <translation>Eski çekirdekleri sudo apt autoremove ile kaldırın</translation>
    </message>
    <message>
        <source>Remove old kernels with sudo dnf remove --oldinstallonly</source>
        <translation>Eski çekirdekleri sudo dnf remove --oldinstallonly ile kaldırın</translation>
    </message>
    <message>
        <source>Remove kernel packages you no longer boot with sudo pacman -R</source>
        <translation>Artık önyüklemediğiniz çekirdek paketlerini sudo pacman -R ile kaldırın</translation>
    </message>
    <message>
        <source>Remove old kernels with your package manager</source>
        <translation>Eski çekirdekleri paket yöneticinizle kaldırın</translation>
    </message>
    <message>
        <source>Reserved for root</source>
        <translation>root için ayrılmış</translation>
    </message>
    <message>
        <source>Blocks the file system keeps back for the administrator, so the system still works when the disk is full. They are neither used nor free for you; tune2fs -m sets how many.</source>
        <translation>Disk dolduğunda da sistemin çalışmaya devam edebilmesi için dosya sisteminin yönetici için ayırdığı bloklar. Sizin için ne kullanılmış ne de boş sayılırlar; ne kadar olacağını tune2fs -m belirler.</translation>
    </message>
    <message>
        <source>Needs administrator rights to measure</source>
        <translation>Ölçmek için yönetici yetkisi gerekir</translation>
    </message>
    <message>
        <source>Part of it needs administrator rights to measure</source>
        <translation>Bir kısmını ölçmek için yönetici yetkisi gerekir</translation>
    </message>
    <message>
        <source>Not moved — the Undo journal can&apos;t be read</source>
        <translation>Taşınmadı — Geri Al günlüğü okunamıyor</translation>
    </message>
    <message>
        <source>Not moved — couldn&apos;t record it for Undo (%1)</source>
        <translation>Taşınmadı — Geri Al için kaydedilemiyor (%1)</translation>
    </message>
    <message>
        <source>Nothing was put back — the Undo journal in %1 can&apos;t be changed (%2)</source>
        <translation>Hiçbir şey geri konmadı — %1 içindeki Geri Al günlüğü değiştirilemiyor (%2)</translation>
    </message>
    <message>
        <source>A scan is already running (the app or a scheduled scan). Try again in a minute.</source>
        <translation>Zaten bir tarama çalışıyor (Corvalen&apos;de, zamanlanmış bir tarama ya da corvalen komutu). Bir dakika sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>macOS frees this by itself</source>
        <translation>Sistem bunu kendiliğinden boşaltır</translation>
    </message>
    <message>
        <source>DerivedData · %1</source>
        <translation>DerivedData · %1</translation>
    </message>
    <message>
        <source>Build products and indexes for one Xcode project. Xcode rebuilds them on the next build.</source>
        <translation>Bir Xcode projesinin derleme ürünleri ve dizinleri. Xcode bunları bir sonraki derlemede yeniden oluşturur.</translation>
    </message>
    <message>
        <source>iOS Device Support · %1</source>
        <translation>iOS Aygıt Desteği · %1</translation>
    </message>
    <message>
        <source>Debug symbols copied from a connected iPhone/iPad. Copied again when you plug in a device on this OS version.</source>
        <translation>Bağlı bir iPhone/iPad&apos;den kopyalanan hata ayıklama sembolleri. Bu işletim sistemi sürümündeki bir aygıtı bağladığınızda yeniden kopyalanır.</translation>
    </message>
    <message>
        <source>watchOS Device Support · %1</source>
        <translation>watchOS Aygıt Desteği · %1</translation>
    </message>
    <message>
        <source>Debug symbols copied from a paired Apple Watch.</source>
        <translation>Eşlenmiş bir Apple Watch&apos;tan kopyalanan hata ayıklama sembolleri.</translation>
    </message>
    <message>
        <source>macOS Device Support · %1</source>
        <translation>macOS Aygıt Desteği · %1</translation>
    </message>
    <message>
        <source>Debug symbols for remote Mac debugging.</source>
        <translation>Uzak Mac hata ayıklaması için hata ayıklama sembolleri.</translation>
    </message>
    <message>
        <source>Archives · %1</source>
        <translation>Arşivler · %1</translation>
    </message>
    <message>
        <source>Builds you archived for distribution. Keep recent ones if you need their dSYMs to symbolicate crashes.</source>
        <translation>Dağıtım için arşivlediğiniz derlemeler. Çökmeleri sembolleştirmek için dSYM&apos;lerine ihtiyacınız varsa yenilerini saklayın.</translation>
    </message>
    <message>
        <source>SwiftUI preview simulators</source>
        <translation>SwiftUI önizleme simülatörleri</translation>
    </message>
    <message>
        <source>Simulators Xcode creates for SwiftUI previews. Recreated automatically.</source>
        <translation>Xcode&apos;un SwiftUI önizlemeleri için oluşturduğu simülatörler. Kendiliğinden yeniden oluşturulur.</translation>
    </message>
    <message>
        <source>Documentation cache</source>
        <translation>Belge önbelleği</translation>
    </message>
    <message>
        <source>Downloaded developer documentation.</source>
        <translation>İndirilmiş geliştirici belgeleri.</translation>
    </message>
    <message>
        <source>Xcode Products</source>
        <translation>Xcode ürünleri</translation>
    </message>
    <message>
        <source>Leftover build products.</source>
        <translation>Artakalan derleme ürünleri.</translation>
    </message>
    <message>
        <source>XCTest clone simulators</source>
        <translation>XCTest klon simülatörleri</translation>
    </message>
    <message>
        <source>Simulator clones from parallel UI tests. Recreated when tests run.</source>
        <translation>Paralel arayüz testlerinden kalan simülatör klonları. Testler çalıştığında yeniden oluşturulur.</translation>
    </message>
    <message>
        <source>Simulator caches</source>
        <translation>Simülatör önbellekleri</translation>
    </message>
    <message>
        <source>Runtime caches for the iOS Simulator. Rebuilt automatically.</source>
        <translation>iOS Simülatörü&apos;nün çalışma zamanı önbellekleri. Kendiliğinden yeniden oluşturulur.</translation>
    </message>
    <message>
        <source>npm cache</source>
        <translation>npm önbelleği</translation>
    </message>
    <message>
        <source>Downloaded npm packages. npm downloads them again on demand.</source>
        <translation>İndirilmiş npm paketleri. npm gerektiğinde bunları yeniden indirir.</translation>
    </message>
    <message>
        <source>pnpm store</source>
        <translation>pnpm deposu</translation>
    </message>
    <message>
        <source>Global pnpm package store.</source>
        <translation>Genel pnpm paket deposu.</translation>
    </message>
    <message>
        <source>Bun cache</source>
        <translation>Bun önbelleği</translation>
    </message>
    <message>
        <source>Downloaded Bun packages.</source>
        <translation>İndirilmiş Bun paketleri.</translation>
    </message>
    <message>
        <source>Yarn cache</source>
        <translation>Yarn önbelleği</translation>
    </message>
    <message>
        <source>Downloaded Yarn packages.</source>
        <translation>İndirilmiş Yarn paketleri.</translation>
    </message>
    <message>
        <source>Playwright browsers</source>
        <translation>Playwright tarayıcıları</translation>
    </message>
    <message>
        <source>Browsers downloaded for Playwright tests. `npx playwright install` brings them back.</source>
        <translation>Playwright testleri için indirilmiş tarayıcılar. `npx playwright install` onları geri getirir.</translation>
    </message>
    <message>
        <source>Homebrew downloads</source>
        <translation>Homebrew indirmeleri</translation>
    </message>
    <message>
        <source>Bottles and source archives Homebrew already installed.</source>
        <translation>Homebrew&apos;un zaten yüklediği bottle&apos;lar ve kaynak arşivleri.</translation>
    </message>
    <message>
        <source>CocoaPods cache</source>
        <translation>CocoaPods önbelleği</translation>
    </message>
    <message>
        <source>Downloaded pods.</source>
        <translation>İndirilmiş pod&apos;lar.</translation>
    </message>
    <message>
        <source>SwiftPM cache</source>
        <translation>SwiftPM önbelleği</translation>
    </message>
    <message>
        <source>Downloaded Swift packages.</source>
        <translation>İndirilmiş Swift paketleri.</translation>
    </message>
    <message>
        <source>Go build cache</source>
        <translation>Go derleme önbelleği</translation>
    </message>
    <message>
        <source>Go build cache.</source>
        <translation>Go derleme önbelleği.</translation>
    </message>
    <message>
        <source>Go module cache</source>
        <translation>Go modül önbelleği</translation>
    </message>
    <message>
        <source>Downloaded Go modules.</source>
        <translation>İndirilmiş Go modülleri.</translation>
    </message>
    <message>
        <source>Gradle caches</source>
        <translation>Gradle önbellekleri</translation>
    </message>
    <message>
        <source>Downloaded dependencies and build caches for Gradle / Android.</source>
        <translation>Gradle / Android için indirilmiş bağımlılıklar ve derleme önbellekleri.</translation>
    </message>
    <message>
        <source>Gradle distributions</source>
        <translation>Gradle dağıtımları</translation>
    </message>
    <message>
        <source>Gradle versions downloaded by wrapper scripts.</source>
        <translation>Sarmalayıcı betiklerin indirdiği Gradle sürümleri.</translation>
    </message>
    <message>
        <source>Maven repository</source>
        <translation>Maven deposu</translation>
    </message>
    <message>
        <source>Downloaded Maven dependencies.</source>
        <translation>İndirilmiş Maven bağımlılıkları.</translation>
    </message>
    <message>
        <source>Cargo registry</source>
        <translation>Cargo kayıt deposu</translation>
    </message>
    <message>
        <source>Downloaded Rust crates.</source>
        <translation>İndirilmiş Rust crate&apos;leri.</translation>
    </message>
    <message>
        <source>pip cache</source>
        <translation>pip önbelleği</translation>
    </message>
    <message>
        <source>Downloaded Python wheels.</source>
        <translation>İndirilmiş Python wheel&apos;leri.</translation>
    </message>
    <message>
        <source>uv cache</source>
        <translation>uv önbelleği</translation>
    </message>
    <message>
        <source>Packages cached by uv.</source>
        <translation>uv&apos;nin önbelleğe aldığı paketler.</translation>
    </message>
    <message>
        <source>Conda package cache</source>
        <translation>Conda paket önbelleği</translation>
    </message>
    <message>
        <source>Downloaded conda packages.</source>
        <translation>İndirilmiş conda paketleri.</translation>
    </message>
    <message>
        <source>Hugging Face · %1</source>
        <translation>Hugging Face · %1</translation>
    </message>
    <message>
        <source>A model or dataset downloaded by transformers / diffusers. Downloaded again on next use.</source>
        <translation>transformers / diffusers tarafından indirilen bir model ya da veri kümesi. Bir sonraki kullanımda yeniden indirilir.</translation>
    </message>
    <message>
        <source>LM Studio · %1</source>
        <translation>LM Studio · %1</translation>
    </message>
    <message>
        <source>A local LLM downloaded in LM Studio.</source>
        <translation>LM Studio&apos;da indirilmiş yerel bir LLM.</translation>
    </message>
    <message>
        <source>PyTorch hub cache</source>
        <translation>PyTorch hub önbelleği</translation>
    </message>
    <message>
        <source>Model weights cached by torch.hub.</source>
        <translation>torch.hub&apos;ın önbelleğe aldığı model ağırlıkları.</translation>
    </message>
    <message>
        <source>Colima / Docker VM</source>
        <translation>Colima / Docker sanal makinesi</translation>
    </message>
    <message>
        <source>The Linux VM disk that runs your containers. The command removes unused images and stopped containers; it keeps volumes (your databases) unless you add --volumes yourself.</source>
        <translation>Kapsayıcılarınızı çalıştıran Linux sanal makinesinin diski. Komut kullanılmayan görüntüleri ve durdurulmuş kapsayıcıları kaldırır; --volumes&apos;u kendiniz eklemedikçe birimleri (veritabanlarınızı) korur.</translation>
    </message>
    <message>
        <source>Docker Desktop disk</source>
        <translation>Docker Desktop diski</translation>
    </message>
    <message>
        <source>Docker Desktop&apos;s VM disk. Prune unused images (volumes are kept), then shrink it in Docker › Settings › Resources.</source>
        <translation>Docker Desktop&apos;ın sanal makine diski. Kullanılmayan görüntüleri temizleyin (birimler korunur), ardından Docker › Settings › Resources içinde küçültün.</translation>
    </message>
    <message>
        <source>OrbStack disk</source>
        <translation>OrbStack diski</translation>
    </message>
    <message>
        <source>OrbStack&apos;s Linux disk with your containers, images and machines. OrbStack gives freed space back to macOS by itself; the command removes unused images and stopped containers (volumes are kept).</source>
        <translation>Kapsayıcılarınızı, görüntülerinizi ve makinelerinizi içeren OrbStack Linux diski. OrbStack boşalan alanı macOS&apos;e kendisi geri verir; komut kullanılmayan görüntüleri ve durdurulmuş kapsayıcıları kaldırır (birimler korunur).</translation>
    </message>
    <message>
        <source>Podman machine disks</source>
        <translation>Podman makine diskleri</translation>
    </message>
    <message>
        <source>The Linux VM disks Podman runs containers in. The command removes unused images and stopped containers (volumes are kept); remove a whole machine with podman machine rm.</source>
        <translation>Podman&apos;ın kapsayıcıları çalıştırdığı Linux sanal makine diskleri. Komut kullanılmayan görüntüleri ve durdurulmuş kapsayıcıları kaldırır (birimler korunur); bir makinenin tamamını podman machine rm ile kaldırın.</translation>
    </message>
    <message>
        <source>Android emulator · %1</source>
        <translation>Android öykünücüsü · %1</translation>
    </message>
    <message>
        <source>An Android Virtual Device disk with its installed apps and data.</source>
        <translation>Yüklü uygulamaları ve verileriyle bir Android Sanal Aygıt diski.</translation>
    </message>
    <message>
        <source>Android system images</source>
        <translation>Android sistem görüntüleri</translation>
    </message>
    <message>
        <source>Emulator OS images. Remove versions you no longer test on in Android Studio › SDK Manager.</source>
        <translation>Öykünücü işletim sistemi görüntüleri. Artık üzerinde test yapmadığınız sürümleri Android Studio › SDK Manager içinde kaldırın.</translation>
    </message>
    <message>
        <source>Claude desktop VM</source>
        <translation>Claude masaüstü sanal makinesi</translation>
    </message>
    <message>
        <source>The VM image Claude Desktop uses for sandboxed tasks. Downloaded again when needed.</source>
        <translation>Claude Desktop&apos;ın yalıtılmış görevler için kullandığı sanal makine görüntüsü. Gerektiğinde yeniden indirilir.</translation>
    </message>
    <message>
        <source>Codex session transcripts</source>
        <translation>Codex oturum dökümleri</translation>
    </message>
    <message>
        <source>Saved transcripts of past Codex CLI sessions. Only needed to resume or search old sessions.</source>
        <translation>Geçmiş Codex CLI oturumlarının kaydedilmiş dökümleri. Yalnızca eski oturumlara devam etmek ya da onlarda arama yapmak için gerekir.</translation>
    </message>
    <message>
        <source>App cache · %1</source>
        <translation>Uygulama önbelleği · %1</translation>
    </message>
    <message>
        <source>Temporary data an app keeps to load faster. Quit the app first; it rebuilds the cache.</source>
        <translation>Bir uygulamanın daha hızlı açılmak için tuttuğu geçici veriler. Önce uygulamadan çıkın; önbelleği kendisi yeniden oluşturur.</translation>
    </message>
    <message>
        <source>Tool cache · %1</source>
        <translation>Araç önbelleği · %1</translation>
    </message>
    <message>
        <source>Cache folder of a command-line tool.</source>
        <translation>Bir komut satırı aracının önbellek klasörü.</translation>
    </message>
    <message>
        <source>Sandboxed app cache · %1</source>
        <translation>Yalıtılmış uygulama önbelleği · %1</translation>
    </message>
    <message>
        <source>Cache inside an App Store app&apos;s container. Quit the app first.</source>
        <translation>Bir App Store uygulamasının kapsayıcısındaki önbellek. Önce uygulamadan çıkın.</translation>
    </message>
    <message>
        <source>Diagnostic logs written by apps.</source>
        <translation>Uygulamaların yazdığı tanılama günlükleri.</translation>
    </message>
    <message>
        <source>%1 Cache</source>
        <translation>%1 önbelleği</translation>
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
        <translation>%1 kod önbelleği</translation>
    </message>
    <message>
        <source>%1 GPUCache</source>
        <translation>%1 GPU önbelleği</translation>
    </message>
    <message>
        <source>%1 workspaceStorage</source>
        <translation>%1 workspaceStorage</translation>
    </message>
    <message>
        <source>Editor cache, rebuilt automatically.</source>
        <translation>Düzenleyici önbelleği, kendiliğinden yeniden oluşturulur.</translation>
    </message>
    <message>
        <source>Per-workspace editor state. Old workspaces are safe to remove.</source>
        <translation>Çalışma alanı başına düzenleyici durumu. Eski çalışma alanları güvenle kaldırılabilir.</translation>
    </message>
    <message>
        <source>A simulator with the apps and data you installed in it. Xcode can create a fresh one any time.</source>
        <translation>İçine yüklediğiniz uygulamalar ve verilerle bir simülatör. Xcode istediğiniz zaman yenisini oluşturabilir.</translation>
    </message>
    <message>
        <source>Its runtime is no longer installed — this simulator can&apos;t even boot.</source>
        <translation>Çalışma ortamı artık yüklü değil — bu simülatör açılamıyor bile.</translation>
    </message>
    <message>
        <source>%1 Simulator runtime</source>
        <translation>%1 Simülatör çalışma ortamı</translation>
    </message>
    <message>
        <source>A downloaded Simulator runtime. Keep the one you build against; remove older ones.</source>
        <translation>İndirilmiş bir Simülatör çalışma ortamı. Derlemede kullandığınızı saklayın, eskileri kaldırın.</translation>
    </message>
    <message>
        <source>Ollama · %1</source>
        <translation>Ollama · %1</translation>
    </message>
    <message>
        <source>A local model pulled with Ollama. `ollama pull` downloads it again.</source>
        <translation>Ollama ile çekilmiş yerel bir model. `ollama pull` onu yeniden indirir.</translation>
    </message>
    <message>
        <source>Worktree · %1</source>
        <translation>Çalışma ağacı · %1</translation>
    </message>
    <message>
        <source>A git worktree an AI coding agent created for a session. Remove it once its branch is merged or abandoned, then run `git worktree prune`.</source>
        <translation>Bir yapay zekâ kodlama ajanının bir oturum için oluşturduğu git çalışma ağacı. Dalı birleştirildiğinde ya da bırakıldığında kaldırın, ardından `git worktree prune` çalıştırın.</translation>
    </message>
    <message>
        <source>An installer you already downloaded.</source>
        <translation>Zaten indirdiğiniz bir yükleyici.</translation>
    </message>
    <message>
        <source>node_modules · %1</source>
        <translation>node_modules · %1</translation>
    </message>
    <message>
        <source>Installed npm dependencies. `npm install` restores them.</source>
        <translation>Yüklü npm bağımlılıkları. `npm install` onları geri yükler.</translation>
    </message>
    <message>
        <source>JS build cache · %1</source>
        <translation>JS derleme önbelleği · %1</translation>
    </message>
    <message>
        <source>Framework build output (Next.js, Turbo, Vite…). Rebuilt on the next build.</source>
        <translation>Çatı derleme çıktısı (Next.js, Turbo, Vite…). Bir sonraki derlemede yeniden oluşturulur.</translation>
    </message>
    <message>
        <source>Project DerivedData · %1</source>
        <translation>Proje DerivedData · %1</translation>
    </message>
    <message>
        <source>An Xcode build folder inside a project.</source>
        <translation>Bir projenin içindeki Xcode derleme klasörü.</translation>
    </message>
    <message>
        <source>SwiftPM .build · %1</source>
        <translation>SwiftPM .build · %1</translation>
    </message>
    <message>
        <source>Swift Package Manager build folder.</source>
        <translation>Swift Package Manager derleme klasörü.</translation>
    </message>
    <message>
        <source>CocoaPods Pods · %1</source>
        <translation>CocoaPods Pods · %1</translation>
    </message>
    <message>
        <source>Installed pods. `pod install` restores them.</source>
        <translation>Yüklü pod&apos;lar. `pod install` onları geri yükler.</translation>
    </message>
    <message>
        <source>Rust target · %1</source>
        <translation>Rust target klasörü · %1</translation>
    </message>
    <message>
        <source>Cargo build output. `cargo build` regenerates it.</source>
        <translation>Cargo derleme çıktısı. `cargo build` onu yeniden üretir.</translation>
    </message>
    <message>
        <source>Maven target · %1</source>
        <translation>Maven target klasörü · %1</translation>
    </message>
    <message>
        <source>Maven build output.</source>
        <translation>Maven derleme çıktısı.</translation>
    </message>
    <message>
        <source>Gradle build · %1</source>
        <translation>Gradle build klasörü · %1</translation>
    </message>
    <message>
        <source>Gradle / Android build output.</source>
        <translation>Gradle / Android derleme çıktısı.</translation>
    </message>
    <message>
        <source>Flutter build · %1</source>
        <translation>Flutter build klasörü · %1</translation>
    </message>
    <message>
        <source>Flutter build output.</source>
        <translation>Flutter derleme çıktısı.</translation>
    </message>
    <message>
        <source>Project .gradle · %1</source>
        <translation>Proje .gradle · %1</translation>
    </message>
    <message>
        <source>Per-project Gradle cache.</source>
        <translation>Proje başına Gradle önbelleği.</translation>
    </message>
    <message>
        <source>.dart_tool · %1</source>
        <translation>.dart_tool · %1</translation>
    </message>
    <message>
        <source>Dart / Flutter tool cache. `flutter pub get` restores it.</source>
        <translation>Dart / Flutter araç önbelleği. `flutter pub get` onu geri yükler.</translation>
    </message>
    <message>
        <source>Python tool cache · %1</source>
        <translation>Python araç önbelleği · %1</translation>
    </message>
    <message>
        <source>mypy / pytest / ruff / tox cache.</source>
        <translation>mypy / pytest / ruff / tox önbelleği.</translation>
    </message>
    <message>
        <source>Virtual environment · %1</source>
        <translation>Sanal ortam · %1</translation>
    </message>
    <message>
        <source>A Python virtualenv. Recreate it with `pip install -r requirements.txt`.</source>
        <translation>Bir Python sanal ortamı. `pip install -r requirements.txt` ile yeniden oluşturun.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1 — %2. Add the entry by hand — use Copy.</source>
        <translation>%1 okunamadı — %2. Girdiyi elle ekleyin — Kopyala&apos;yı kullanın.</translation>
    </message>
    <message>
        <source>%1 %2. Add the entry by hand — use Copy.</source>
        <translation>%1 %2. Girdiyi elle ekleyin — Kopyala&apos;yı kullanın.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write %1 — %2.</source>
        <translation>%1 yazılamadı — %2.</translation>
    </message>
    <message>
        <source>Corvalen&apos;s location %1 isn&apos;t UTF-8 text, so it can&apos;t be written into an assistant&apos;s settings. Move Corvalen to a folder whose name is UTF-8 text.</source>
        <translation>Corvalen&apos;in konumu %1 UTF-8 metin değil, bu yüzden bir asistanın ayarlarına yazılamaz. Corvalen&apos;i adı UTF-8 metin olan bir klasöre taşıyın.</translation>
    </message>
    <message>
        <source>%1 changed while Corvalen was editing it. Try again.</source>
        <translation>Corvalen düzenlerken %1 değişti. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>The claude command wasn&apos;t found. Copy the command and run it in Terminal.</source>
        <translation>claude komutu bulunamadı. Komutu kopyalayıp bir terminalde çalıştırın.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t succeed. Copy the command and run it in Terminal.</source>
        <translation>%1 başarılı olmadı. Komutu kopyalayıp bir terminalde çalıştırın.</translation>
    </message>
    <message>
        <source>it isn&apos;t valid JSON</source>
        <translation>geçerli bir JSON değil</translation>
    </message>
    <message>
        <source>it isn&apos;t UTF-8 text</source>
        <translation>UTF-8 metin değil</translation>
    </message>
    <message>
        <source>it&apos;s a folder</source>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>it&apos;s a FIFO</source>
        <translation>bir FIFO</translation>
    </message>
    <message>
        <source>it&apos;s a device</source>
        <translation>bir aygıt</translation>
    </message>
    <message>
        <source>it&apos;s a socket</source>
        <translation>bir soket</translation>
    </message>
    <message>
        <source>it isn&apos;t a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>it&apos;s larger than 64 MiB</source>
        <translation>64 MiB&apos;tan büyük</translation>
    </message>
    <message>
        <source>it&apos;s a link that loops</source>
        <translation>kendine dönen bir bağlantı</translation>
    </message>
    <message>
        <source>it&apos;s a link to a missing file</source>
        <translation>olmayan bir dosyaya bağlantı</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>izin reddedildi</translation>
    </message>
    <message>
        <source>has comments, and rewriting it would drop them</source>
        <translation>yorumlar içeriyor ve yeniden yazmak onları siler</translation>
    </message>
    <message>
        <source>is read-only, and Corvalen leaves protected files alone</source>
        <translation>salt okunur ve Corvalen korumalı dosyalara dokunmaz</translation>
    </message>
    <message>
        <source>its extended attributes can&apos;t be kept</source>
        <translation>genişletilmiş öznitelikleri korunamıyor</translation>
    </message>
    <message>
        <source>has a key twice, and rewriting it would keep only one</source>
        <translation>bir anahtarı iki kez içeriyor ve yeniden yazmak yalnızca birini korur</translation>
    </message>
    <message>
        <source>has %1 that isn&apos;t an object, and rewriting it would replace it</source>
        <translation>nesne olmayan bir %1 içeriyor ve yeniden yazmak onu değiştirir</translation>
    </message>
    <message>
        <source>has a Corvalen marker without its pair, so it was edited by hand</source>
        <translation>eşi olmayan bir Corvalen işareti içeriyor, yani elle düzenlenmiş</translation>
    </message>
    <message>
        <source>sets its MCP servers with dotted keys or an inline table</source>
        <translation>MCP sunucularını noktalı anahtarlarla ya da satır içi tabloyla ayarlıyor</translation>
    </message>
    <message>
        <source>would hold the mcp_servers.corvalen table twice</source>
        <translation>mcp_servers.corvalen tablosunu iki kez içerecekti</translation>
    </message>
    <message>
        <source>has other hard links, and rewriting it would separate them</source>
        <translation>başka sabit bağlantıları var ve yeniden yazmak onları ayırır</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 bir klasör değil, dosya</translation>
    </message>
    <message>
        <source>Can&apos;t create the Corvalen data folder %1: %2</source>
        <translation>Corvalen veri klasörü %1 oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>The Corvalen data folder is a symbolic link: %1</source>
        <translation>Corvalen veri klasörü bir sembolik bağlantı: %1</translation>
    </message>
    <message>
        <source>The Corvalen data folder isn&apos;t a folder: %1</source>
        <translation>Corvalen veri klasörü bir klasör değil: %1</translation>
    </message>
    <message>
        <source>The Corvalen data folder isn&apos;t owned by you: %1</source>
        <translation>Corvalen veri klasörü size ait değil: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write to the Corvalen data folder %1: %2</source>
        <translation>Corvalen veri klasörüne yazılamıyor (%1): %2</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>%1 açılamıyor: %2</translation>
    </message>
    <message>
        <source>Can&apos;t lock %1: %2</source>
        <translation>%1 kilitlenemiyor: %2</translation>
    </message>
    <message>
        <source>The scan failed for an unknown reason.</source>
        <translation>Tarama bilinmeyen bir nedenle başarısız oldu.</translation>
    </message>
    <message>
        <source>The Undo journal %1 can&apos;t be read, so nothing can be moved to the Trash or put back. Move the file out of the data folder to start a new journal; the items it lists stay in the Trash.</source>
        <translation>Geri Al günlüğü %1 okunamıyor; bu yüzden hiçbir şey Çöp Kutusu&apos;na taşınamaz veya geri konamaz. Yeni bir günlük başlatmak için dosyayı veri klasörünün dışına taşıyın; günlükteki öğeler Çöp Kutusu&apos;nda kalır.</translation>
    </message>
    <message>
        <source>The scan history %1 can&apos;t be read, so scans aren&apos;t added to it. Move the file out of the data folder to start a new history.</source>
        <translation>Tarama geçmişi %1 okunamıyor; bu yüzden taramalar ona eklenmiyor. Yeni bir geçmiş başlatmak için dosyayı veri klasörünün dışına taşıyın.</translation>
    </message>
    <message>
        <source>System logs and the systemd journal in /var/log. The journal limits its own size; you can shrink it now.</source>
        <translation>/var/log içindeki sistem günlükleri ve systemd journal&apos;ı. Journal kendi boyutunu sınırlar; şimdi küçültebilirsiniz.</translation>
    </message>
    <message>
        <source>Swap files on the scanned disk: space the system sets aside to move memory out of RAM when it runs short. It stays taken whether it is in use or not.</source>
        <translation>Taranan diskteki takas dosyaları: RAM yetmediğinde belleği diske taşımak için sistemin ayırdığı alan. Kullanılsın ya da kullanılmasın dolu kalır.</translation>
    </message>
    <message>
        <source>Apps and the runtimes they share, installed with Flatpak for everyone in /var/lib/flatpak. Runtimes no app uses any more can go.</source>
        <translation>Flatpak ile herkes için /var/lib/flatpak içine kurulan uygulamalar ve paylaştıkları çalışma ortamları. Artık hiçbir uygulamanın kullanmadığı çalışma ortamları silinebilir.</translation>
    </message>
    <message>
        <source>Images, containers and volumes of Docker and Podman, and the disks of libvirt machines, kept for the whole system in /var/lib.</source>
        <translation>Docker ve Podman&apos;ın imajları, konteynerleri ve birimleri ile libvirt makinelerinin diskleri; tüm sistem için /var/lib içinde tutulur.</translation>
    </message>
    <message>
        <source>Other system files</source>
        <translation>Diğer sistem dosyaları</translation>
    </message>
    <message>
        <source>Programs and libraries in /usr, software in /opt and everything else outside your home folder that no part above names.</source>
        <translation>/usr içindeki programlar ve kitaplıklar, /opt içindeki yazılımlar ve ev klasörünüzün dışında yukarıdaki hiçbir bölümün adını vermediği her şey.</translation>
    </message>
    <message>
        <source>Held back from you</source>
        <translation>Sizden alıkonan alan</translation>
    </message>
    <message>
        <source>Free blocks of the file system you can&apos;t write to, more than the usable size of the disk: not the usual reserve for root but a limit set for this machine, such as a quota. They are neither used nor free for you.</source>
        <translation>Dosya sisteminin yazamadığınız boş blokları, diskin kullanılabilir boyutundan fazla: alışılmış root ayrımı değil, bu makine için konmuş bir sınır, örneğin bir kota. Sizin için ne kullanılmış ne de boş sayılırlar.</translation>
    </message>
    <message>
        <source>Not moved — another Corvalen is changing the Undo journal. Try again in a moment.</source>
        <translation>Taşınmadı — başka bir Corvalen Geri Al günlüğünü değiştiriyor. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>Nothing was put back — another Corvalen is changing the Undo journal. Try again in a moment.</source>
        <translation>Hiçbir şey geri konmadı — başka bir Corvalen Geri Al günlüğünü değiştiriyor. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>it isn&apos;t valid TOML</source>
        <translation>geçerli bir TOML değil</translation>
    </message>
</context>
</TS>
