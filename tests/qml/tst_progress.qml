import QtQuick
import QtTest
import Corvalen

// Scan progress in the ring, the toolbar row, the hero and the banner: truncated percentages, phase texts,
// the ring's minimum arc and the strip's minimum width.
Item {
    id: root
    width: 900
    height: 600

    ScanProgressView { id: toolbar }
    ScanningHero { id: hero; y: 40; width: 600; height: 440 }
    ScanBanner { id: banner; y: 500; width: 800 }
    ProgressRing { id: ring; x: 700; width: 18; height: 18 }
    Rectangle { id: breather; x: 760; width: 8; height: 8 }
    StepPulse { id: pulse; target: breather; interval: 20 }

    TestCase {
        name: "ScanProgress"
        // The bound of a wait on a busy machine; each ends as soon as its condition holds.
        readonly property int patience: 60000
        when: windowShown

        function progress(phase, done, total, current) {
            return Format.scanProgress(phase, done, total, current)
        }
        function show(p) {
            toolbar.progress = p
            hero.progress = p
            banner.progress = p
        }

        function test_phases_data() {
            return [
                { tag: "planning", phase: "planning", done: 0, total: 0, percent: 2, hero: "Planning…", bar: "Planning…" },
                { tag: "scanning, total 0", phase: "scanning", done: 0, total: 0, percent: 3, hero: "Measuring your disk…", bar: "Scanning 3%" },
                { tag: "scanning, 1 of 2", phase: "scanning", done: 1, total: 2, percent: 48, hero: "Measuring your disk…", bar: "Scanning 48%" },
                { tag: "scanning, 999 of 1000", phase: "scanning", done: 999, total: 1000, percent: 92, hero: "Measuring your disk…", bar: "Scanning 92%" },
                { tag: "scanning, all", phase: "scanning", done: 5, total: 5, percent: 93, hero: "Measuring your disk…", bar: "Scanning 93%" },
                { tag: "analyzing", phase: "analyzing", done: 0, total: 0, percent: 95, hero: "Analyzing…", bar: "Analyzing…" },
                { tag: "done", phase: "done", done: 0, total: 0, percent: 100, hero: "Done…", bar: "Done" }
            ]
        }
        function test_phases(data) {
            show(progress(data.phase, data.done, data.total, ""))
            compare(findChild(toolbar, "phase").text, data.bar)
            compare(findChild(hero, "title").text, data.hero)
            compare(findChild(hero, "percent").text, data.percent + "%")
            compare(findChild(banner, "title").text, "Scanning your disk · " + data.percent + "%")
            tryCompare(findChild(hero, "ring"), "arc", Math.max(data.percent === 100 ? 1 : progress(data.phase, data.done, data.total, "").fraction, 0.02), patience)
        }

        // The pulse breathes its target between full and `low` opacity in steps, and leaves it whole when
        // it stops.
        function test_pulseBreathesAndRestsWhole() {
            let lowest = 1
            pulse.running = true
            tryVerify(() => { lowest = Math.min(lowest, breather.opacity); return lowest < 0.5 }, patience)
            verify(lowest >= pulse.low - 1e-9)
            tryVerify(() => breather.opacity > 0.9, patience)
            pulse.running = false
            compare(breather.opacity, 1)
        }

        function test_ringShowsASliverAtZero() {
            ring.fraction = 0
            tryCompare(ring, "fraction", 0, patience)
            compare(ring.arc, 0.02)
            ring.fraction = 0.5
            tryCompare(ring, "arc", 0.5, patience)
            ring.fraction = 1.7
            tryCompare(ring, "arc", 1, patience)
            ring.fraction = 0
            tryCompare(ring, "arc", 0.02, patience)
        }

        function test_paths() {
            show(progress("planning", 0, 0, ""))
            compare(findChild(banner, "path").text, "Preparing…")
            // A blank keeps the hero's line at its height.
            compare(findChild(hero, "path").text, " ")
            verify(findChild(hero, "path").height > 0)
            show(progress("scanning", 1, 4, "/srv/data/a very long folder name that goes on and on and on and on and on and on/leaf"))
            const heroPath = findChild(hero, "path")
            tryVerify(() => heroPath.width <= 460 && heroPath.truncated, patience)
            compare(heroPath.elide, Text.ElideMiddle)
            compare(findChild(banner, "path").text, "/srv/data/a very long folder name that goes on and on and on and on and on and on/leaf")
        }

        function test_stripWidth() {
            show(progress("planning", 0, 0, ""))
            // 0.02 while planning.
            tryCompare(findChild(banner, "strip"), "width", banner.width * 0.02, patience)
            compare(Format.stripShare(0.005), 0.01)
            show(progress("done", 0, 0, ""))
            tryCompare(findChild(banner, "strip"), "width", banner.width, patience)
        }

        function test_elapsedCountsFromStart() {
            hero.started = Date.now() - 5200
            hero.now = hero.started + 5200
            const elapsed = findChild(hero, "elapsed")
            compare(elapsed.text, "5 s · only sizes and dates are read")
            // The hero's clock ticks on by itself (however late a busy machine lets it): the text counts the
            // whole seconds from the start to its time.
            tryVerify(() => hero.now - hero.started >= 6000 &&
                            elapsed.text === Math.floor((hero.now - hero.started) / 1000) + " s · only sizes and dates are read",
                      patience)
            hero.started = Date.now()
            hero.now = Date.now()
            compare(findChild(hero, "elapsed").text, "0 s · only sizes and dates are read")
        }

        function test_stopCallsCancel() {
            let calls = 0
            const count = () => ++calls
            toolbar.cancel.connect(count)
            hero.cancel.connect(count)
            banner.cancel.connect(count)
            mouseClick(findChild(toolbar, "stop"))
            mouseClick(findChild(hero, "stop"))
            mouseClick(findChild(banner, "stop"))
            compare(calls, 3)
        }
    }
}
