/*
 * Builds property lists as strings and checks which of them are accepted, first by asking the
 * guard directly and then through the code that reads such files from disk. The string helpers
 * nest: repeated text becomes a value, infoWith puts it in a dictionary, and document adds the
 * prolog and the root element. The first test stays in memory with small limits, so short inputs
 * reach them. The second writes its files first, then reads them in a child on a thread with a
 * small stack, and the child's status tells which check failed.
 */
#include <pthread.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixtures/property_lists.h"
#include "fixtures/temp_dir.h"
#include "support/property_list_guard.h"
#include "tools/app_uninstaller.h"
#include "tools/duplicate_cache.h"
#include "tools/property_list.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

// The declaration and the DOCTYPE have to pass the guard, since rows expected to be tame start
// with them. This DOCTYPE names an external identifier but has no bracketed subset, which is the
// form a row further down expects to be refused.
const std::string kProlog =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

// Opening and closing tags are repeated by separate calls, so a caller can build balanced nesting
// or leave elements open on purpose. A count of zero or less gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

std::string document(const std::string& body) {
    return kProlog + "<plist version=\"1.0\">" + body + "</plist>\n";
}

// An Info.plist whose dictionary holds `value` under "a" and then a bundle identifier.
std::string infoWith(const std::string& value) {
    // The identifier comes after the value, so a reader has to get past all of the nesting to find
    // it. The dictionary is itself one level, which counts when a value is sized against a depth
    // limit.
    return document("<dict><key>a</key>" + value +
                    "<key>CFBundleIdentifier</key><string>com.vendor.x</string></dict>");
}

// Runs `body` on a thread whose stack is `bytes` long, as a reader may run on a pool's small stack.
void onSmallStack(size_t bytes, const std::function<void()>& body) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_t thread;
    // The copy lives on the heap because the thread receives only a void pointer. Once the thread
    // has started, it owns the copy and deletes it after the call; if it could not be started, the
    // branch below deletes it instead.
    auto* work = new std::function<void()>(body);
    if (pthread_create(
            &thread, &attributes,
            [](void* argument) -> void* {
                auto* f = static_cast<std::function<void()>*>(argument);
                (*f)();
                delete f;
                return nullptr;
            },
            work) != 0) {
        delete work;
        // Without a thread the body still runs, on the caller's own stack, so its checks are not
        // skipped, though they then say nothing about a small stack.
        body();
    } else {
        // The join keeps this call from returning before the body has finished. The body may
        // therefore capture the caller's locals by reference and write its result into them.
        pthread_join(thread, nullptr);
    }
    pthread_attr_destroy(&attributes);
}

}  // namespace

// The nesting the guard counts must be the nesting libplist builds: markup that libplist skips by its own
// rules (comments, CDATA, instructions, internal subsets, quoted values) could hide tags from the count.
TEST(PropertyListGuard, XmlIsTameOnlyWhenItsNestingIsPlain) {
    // The first limit is the one the rows on levels press against. The row with 2'001 elements is
    // well past both of the others, while the sibling row stays below them with 1 + 300 * 2 + 100
    // = 701 elements inside the root.
    const PropertyListGuard::Limits limits{4, 1'000, 1'000};
    struct Case {
        const char* what;
        std::string text;
        bool tame;
    };
    // Four arrays open at once are accepted and five are not, and the root element does not use up
    // a level. An empty-element tag adds none either: four open arrays around an <array/> still
    // pass. Siblings may be many, because closing a tag gives its level back. Several refused rows
    // are harmless or shallow, such as a plain comment: the guard turns down the construct itself
    // and does not try to work out what it hides.
    const std::vector<Case> cases = {
        {"four levels", document("<array><dict><key>k</key><array><array/></array></dict></array>"), true},
        {"five levels", document(repeated("<array>", 5) + repeated("</array>", 5)), false},
        {"five levels, the innermost empty",
         document(repeated("<array>", 4) + "<array/>" + repeated("</array>", 4)), true},
        {"siblings close what they open",
         document("<array>" + repeated("<array><true/></array>", 300) + repeated("<dict></dict>", 100) +
                  "</array>"),
         true},
        {"blanks inside tags", document("<array ><dict\n></dict ><array /></array\t>"), true},
        {"quotes holding other text", document("<array x='a/b' y=\"c d\"><string>x&lt;y</string></array>"),
         true},
        {"no prolog at all", "<plist><dict/></plist>", true},
        {"too many elements", document("<array>" + repeated("<true/>", 2'001) + "</array>"), false},
        {"a comment", document("<array><!-- a note --></array>"), false},
        {"closing tags in comments", document(repeated("<array><!-- </array> -->", 10)), false},
        {"a comment in the prolog", "<!-- x -->" + document("<dict/>"), false},
        {"CDATA", document("<array><string><![CDATA[</array>]]></string></array>"), false},
        {"an instruction after the prolog", document("<array><?pi </array> ?></array>"), false},
        {"an instruction after the end", document("<dict/>") + "<?pi?>", false},
        {"an internal subset",
         "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY e \"</array>\">]>" + document("<dict/>"), false},
        {"a closing tag inside a quoted value", document(repeated("<array x=\"</array>\">", 10)), false},
        {"a quote of the other kind inside a value", document("<array x='\"'></array>"), false},
        {"a closing tag that closes another element", document(repeated("<array><string></array>", 10)),
         false},
        {"a closing tag with more in it", document("<array></array x>"), false},
        {"a closing tag with no open element", "</array><plist/>", false},
        {"a tag without a name", document("<array>< array></array>"), false},
        {"an unended tag", document("<array"), false},
        {"an instruction that ends without ?", "<?xml version=\"1.0\">" + document("<dict/>"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(PropertyListGuard::xmlIsTame(c.text, limits), c.tame) << c.what;
    // A binary list is told apart as libplist does, by its whole magic.
    EXPECT_FALSE(PropertyListGuard::isTame("bplist00" + std::string(40, '\0'), limits));
    // This text shares seven characters with the magic and differs in the eighth, so it is judged
    // as XML, where text ahead of the first tag is accepted.
    EXPECT_TRUE(PropertyListGuard::isTame("bplist01<plist><dict/></plist>", limits));
}

// Files that overflowed libplist's recursion before: a 12.8 MB duplicate cache and an Info.plist whose
// nesting hides behind comments, CDATA and quoted values, and nesting just past the readers' limit. All are
// refused or read on a 128 KiB stack; nesting just within the limit still reads there.
TEST(PropertyListGuard, CraftedListsNeverOverflowASmallStack) {
    TempDir tmp;
    // Each repetition opens an array and closes it only inside a comment. A count that took the
    // commented tag as real would stay at one level, while the true depth grows to 530'000.
    const std::string bomb = repeated("<array><!-- </array> -->", 530'000);
    writeFile(tmp / "duplicate-hashes.plist",
              document("<dict><key>run</key><integer>1</integer><key>entries</key>" + bomb + "</dict>"));
    const std::vector<std::string> refused = {
        infoWith(repeated("<array><!-- </array> -->", 200'000)),
        infoWith(repeated("<array><string><![CDATA[</array>]]></string>", 100'000)),
        infoWith(repeated("<array x='</array>'>", 200'000)),
        infoWith(repeated("<array>", PropertyList::kMaxDepth) +
                 repeated("</array>", PropertyList::kMaxDepth)),
        nestedBinaryPlist("com.vendor.x", PropertyList::kMaxDepth, false),
    };
    // The outer dictionary takes one level, so kMaxDepth - 1 arrays inside it reach exactly
    // kMaxDepth. One more array, as in the refused list, is one level too many.
    const std::vector<std::string> read = {
        infoWith(repeated("<array>", PropertyList::kMaxDepth - 1) +
                 repeated("</array>", PropertyList::kMaxDepth - 1)),
        nestedBinaryPlist("com.vendor.x", PropertyList::kMaxDepth - 1, false),
    };
    for (size_t i = 0; i < refused.size(); ++i)
        writeFile(tmp / ("refused" + std::to_string(i) + ".app/Contents/Info.plist"), refused[i]);
    for (size_t i = 0; i < read.size(); ++i)
        writeFile(tmp / ("read" + std::to_string(i) + ".app/Contents/Info.plist"), read[i]);

    // A stack overflow ends the whole process, so the reads happen in a child and the test itself
    // survives to report it.
    const int status = runInChild([&] {
        int result = 0;
        onSmallStack(128 * 1024, [&] {
            DuplicateCache cache(tmp / "duplicate-hashes.plist");
            if (cache.count() != 0 || cache.run() != 1) result = 1;
            // Codes from 10 name the refused file that was read after all, and codes from 20 the
            // good file that was not: 12 is refused[2], 21 is read[1]. A later failure overwrites
            // an earlier one, so the status shows the last.
            for (size_t i = 0; i < refused.size(); ++i)
                if (PropertyList::readDictionary(
                        tmp / ("refused" + std::to_string(i) + ".app/Contents/Info.plist")))
                    result = 10 + static_cast<int>(i);
            for (size_t i = 0; i < read.size(); ++i)
                if (!AppUninstaller::app(tmp / ("read" + std::to_string(i) + ".app"), tmp.path(), false))
                    result = 20 + static_cast<int>(i);
        });
        return result;
    });
    EXPECT_EQ(status, 0) << "-1 is a crash";
}
