/*
 * Resolves an interface symbol name to a glyph by scanning one constant table from the top, with
 * no state that changes after compilation. The private lookup hands back a pointer into that
 * table, or null when no row matches. One public function turns the null into a substitute glyph,
 * another turns it into a plain yes or no, and the third skips the lookup and walks the rows to
 * list the names. None of them depends on an earlier call.
 */
#include "support/symbols.h"

#include <utility>

namespace corvalen {

namespace {

// Symbol name -> code point of the Material Icons font (the names come from the design; the glyphs are
// the closest the font has).
constexpr std::pair<const char16_t*, char16_t> kSymbols[] = {
    {u"app.fill", 0xe5c3},                                             // apps
    {u"apple.logo", 0xe31e},                                           // laptop
    {u"apple.terminal", 0xeb8e},                                       // terminal
    {u"archivebox", 0xe149},                                           // archive
    {u"arrow.clockwise", 0xe5d5},                                      // refresh
    {u"arrow.down.circle", 0xf181},                                    // arrow_circle_down
    {u"arrow.down.circle.fill", 0xf181},                               // arrow_circle_down
    {u"arrow.down.right", 0xf1e4},                                     // south_east
    {u"arrow.down.right.circle", 0xe8e3},                              // trending_down
    {u"arrow.right", 0xe5c8},                                          // arrow_forward
    {u"arrow.triangle.2.circlepath", 0xe627},                          // sync
    {u"arrow.up.arrow.down", 0xe8d5},                                  // swap_vert
    {u"arrow.up.forward.circle", 0xe89e},                              // open_in_new
    {u"arrow.up.right", 0xf1e1},                                       // north_east
    {u"arrow.uturn.backward", 0xe166},                                 // undo
    {u"bell", 0xe7f4},                                                 // notifications
    {u"bell.badge", 0xe7f7},                                           // notifications_active
    {u"bell.slash", 0xe7f6},                                           // notifications_off
    {u"bolt", 0xea0b},                                                 // bolt
    {u"bookmark", 0xe866},                                             // bookmark
    {u"brain", 0xea4a},                                                // psychology
    {u"building.2", 0xe7ee},                                           // domain
    {u"calendar.badge.clock", 0xeb7b},                                 // event_repeat
    {u"chart.bar", 0xe26b},                                            // bar_chart
    {u"chart.line.uptrend.xyaxis", 0xe8e5},                            // trending_up
    {u"chart.pie", 0xe6c4},                                            // pie_chart
    {u"chart.xyaxis.line", 0xe6e1},                                    // show_chart
    {u"checklist", 0xe6b1},                                            // checklist
    {u"checkmark", 0xe5ca},                                            // check
    {u"checkmark.circle", 0xe2e6},                                     // task_alt
    {u"checkmark.circle.fill", 0xe86c},                                // check_circle
    {u"checkmark.seal", 0xef76},                                       // verified
    {u"checkmark.seal.fill", 0xef76},                                  // verified
    {u"checkmark.shield", 0xe8e8},                                     // verified_user
    {u"checkmark.shield.fill", 0xe8e8},                                // verified_user
    {u"chevron.compact.right", 0xe5cc},                                // chevron_right
    {u"chevron.down", 0xe5cf},                                         // expand_more
    {u"chevron.left", 0xe5cb},                                         // chevron_left
    {u"chevron.left.forwardslash.chevron.right", 0xe86f},              // code
    {u"chevron.right", 0xe5cc},                                        // chevron_right
    {u"chevron.up", 0xe5ce},                                           // expand_less
    {u"circle", 0xe836},                                               // radio_button_unchecked
    {u"circle.lefthalf.filled", 0xeb37},                               // contrast
    {u"clock.arrow.circlepath", 0xe889},                               // history
    {u"clock.arrow.trianglehead.counterclockwise.rotate.90", 0xe8b3},  // restore
    {u"clock.badge.checkmark", 0xe8b5},                                // schedule
    {u"cpu", 0xe30d},                                                  // developer_board
    {u"curlybraces", 0xead3},                                          // data_object
    {u"cursorarrow.click", 0xe913},                                    // touch_app
    {u"cursorarrow.rays", 0xe762},                                     // ads_click
    {u"doc", 0xe873},                                                  // description
    {u"doc.fill", 0xe873},                                             // description
    {u"doc.on.doc", 0xe14d},                                           // content_copy
    {u"doc.on.doc.fill", 0xe14d},                                      // content_copy
    {u"doc.plaintext", 0xe873},                                        // description
    {u"doc.text.magnifyingglass", 0xe880},                             // find_in_page
    {u"ellipsis.circle", 0xe5d3},                                      // more_horiz
    {u"ellipsis.circle.fill", 0xe5d3},                                 // more_horiz
    {u"exclamationmark.triangle", 0xe002},                             // warning
    {u"exclamationmark.triangle.fill", 0xe002},                        // warning
    {u"externaldrive", 0xe1db},                                        // storage
    {u"eye", 0xe8f4},                                                  // visibility
    {u"eye.fill", 0xe8f4},                                             // visibility
    {u"face.smiling", 0xe813},                                         // sentiment_satisfied
    {u"film", 0xe02c},                                                 // movie
    {u"flame", 0xef55},                                                // local_fire_department
    {u"folder", 0xe2c7},                                               // folder
    {u"folder.badge.gearshape", 0xe617},                               // folder_special
    {u"folder.fill", 0xe2c7},                                          // folder
    {u"gauge.with.dots.needle.67percent", 0xe9e4},                     // speed
    {u"gearshape", 0xe8b8},                                            // settings
    {u"gearshape.2", 0xe8b8},                                          // settings
    {u"hammer", 0xea3c},                                               // construction
    {u"hand.point.right", 0xe913},                                     // touch_app
    {u"hand.wave", 0xe766},                                            // waving_hand
    {u"hare", 0xe799},                                                 // cruelty_free
    {u"hourglass", 0xe88b},                                            // hourglass_empty
    {u"icloud", 0xe2bd},                                               // cloud
    {u"icloud.and.arrow.down", 0xe2c0},                                // cloud_download
    {u"internaldrive", 0xe1db},                                        // storage
    {u"internaldrive.fill", 0xe1db},                                   // storage
    {u"iphone.and.arrow.forward", 0xe32c},                             // smartphone
    {u"iphone.gen3", 0xe32c},                                          // smartphone
    {u"keyboard", 0xe312},                                             // keyboard
    {u"lightbulb", 0xe0f0},                                            // lightbulb
    {u"link", 0xe157},                                                 // link
    {u"list.bullet", 0xe896},                                          // list
    {u"list.bullet.rectangle", 0xe896},                                // list
    {u"lock", 0xe897},                                                 // lock
    {u"lock.shield", 0xe32a},                                          // security
    {u"macwindow", 0xe051},                                            // web
    {u"magnifyingglass", 0xe8b6},                                      // search
    {u"megaphone", 0xef49},                                            // campaign
    {u"megaphone.fill", 0xef49},                                       // campaign
    {u"memorychip", 0xe322},                                           // memory
    {u"menubar.dock.rectangle", 0xe31e},                               // laptop
    {u"menubar.rectangle", 0xe31e},                                    // laptop
    {u"moon.fill", 0xe51c},                                            // dark_mode
    {u"moon.zzz", 0xef44},                                             // bedtime
    {u"music.note", 0xe405},                                           // music_note
    {u"pause.circle.fill", 0xe1a2},                                    // pause_circle
    {u"person.badge.key", 0xe73c},                                     // key
    {u"person.crop.circle", 0xe853},                                   // account_circle
    {u"photo", 0xe410},                                                // photo
    {u"point.3.connected.trianglepath.dotted", 0xe9f4},                // hub
    {u"questionmark.circle", 0xe8fd},                                  // help_outline
    {u"rotate.3d", 0xe84d},                                            // 3d_rotation
    {u"server.rack", 0xe875},                                          // dns
    {u"shippingbox", 0xe1a1},                                          // inventory_2
    {u"sparkle", 0xe3e4},                                              // flare
    {u"sparkles", 0xe65f},                                             // auto_awesome
    {u"speedometer", 0xe9e4},                                          // speed
    {u"square.grid.2x2", 0xe9b0},                                      // grid_view
    {u"square.grid.3x3.square", 0xe3ec},                               // grid_on
    {u"square.stack.3d.up", 0xe53b},                                   // layers
    {u"star.fill", 0xe838},                                            // star
    {u"star.leadinghalf.filled", 0xe839},                              // star_half
    {u"stop.fill", 0xe047},                                            // stop
    {u"sun.max.fill", 0xe518},                                         // light_mode
    {u"terminal", 0xeb8e},                                             // terminal
    {u"text.bubble", 0xe0b7},                                          // chat
    {u"trash", 0xe872},                                                // delete
    {u"vm.swapusage", 0xe322},                                         // memory
    {u"wand.and.stars", 0xe663},                                       // auto_fix_high
    {u"waveform.path.ecg", 0xeaa2},                                    // monitor_heart
    {u"wind", 0xefd8},                                                 // air
    {u"wrench.and.screwdriver", 0xe869},                               // build
    {u"xmark", 0xe5cd},                                                // close
    {u"xmark.app", 0xe5c9},                                            // cancel
    {u"xmark.circle.fill", 0xe5c9},                                    // cancel
    {u"xmark.octagon", 0xe14b},                                        // block
};

// Gives back a pointer rather than a code point so that "no such row" stays distinct from every
// glyph value, and leaves the choice of a substitute to the caller. The pointer leads into the
// constant table, which lives as long as the process, so callers need not copy the glyph or free
// anything. For "trash" the scan stops at that row and the result points at 0xe872; for
// "trash.fill", which has no row, it runs to the end and gives null.
const char16_t* find(QStringView name) {
    // The binding has to stay a reference: `glyph` then names the member inside the table row, and
    // its address outlives the loop. Bound to a copy of each row, the address returned below would
    // dangle as soon as the function left. The rows are tried one after another and nothing here
    // relies on them being sorted, so a new row may stand anywhere; were a name entered twice, the
    // upper row would win.
    for (const auto& [symbol, glyph] : kSymbols) {
        // The whole name must be equal, with case counting: "folder" does not find "folder.fill",
        // nor does "Folder" find "folder". No part of a dotted name is dropped to reach a more
        // general row, so each variant needs its own entry even where it shares a glyph, as "doc"
        // and "doc.fill" share 0xe873. The view built from the row measures the text up to its
        // terminating null, which the u"" literals supply.
        if (name == QStringView(symbol)) return &glyph;
    }
    // Reached for an empty or null name too, since no row has an empty name; such a name is
    // treated like an unknown one.
    return nullptr;
}

}  // namespace

// Never gives an empty text, whatever the name, so a view can lay out the result without checking
// it first. The text means something only when drawn in the icon font, because the code points lie
// in Unicode's private use area, where other fonts may show nothing or something else.
QString symbolGlyph(QStringView name) {
    // The pointer is null for an unknown name, so it must be tested before it is read, as the next
    // statement does.
    const char16_t* glyph = find(name);
    // The fallback repeats the value in the "questionmark.circle" row instead of looking that row
    // up, which keeps it available even if the row were removed; whoever changes the glyph there
    // has to change it here as well. The cast gives both arms the type char16_t, so QChar receives
    // a UTF-16 code unit and not an int. One QChar is enough because the table's glyphs all lie
    // below U+10000; a code point above that would need a surrogate pair and would not fit the
    // table's second column.
    return QString(QChar(glyph ? *glyph : char16_t(0xe8fd)));
}

// The glyph alone cannot answer this: "questionmark.circle" has a row, yet gives the same
// character as a name without one. Asking the lookup directly keeps the two cases apart, true for
// the first and false for the second.
bool hasSymbol(QStringView name) {
    return find(name) != nullptr;
}

// Builds a new list on each call, so the caller owns the result and may sort or change it without
// touching the table. Each name in it passes `hasSymbol`, as both read the same rows. Names that
// share a glyph are listed separately: "terminal" and "apple.terminal" both appear, though both
// show 0xeb8e.
QStringList symbolNames() {
    QStringList names;
    // Without a length, fromUtf16 reads up to the terminating null and copies the characters, so
    // the strings do not refer back to the table. Only the name is taken; a caller that wants the
    // glyph passes the name to `symbolGlyph`.
    for (const auto& row : kSymbols) names.append(QString::fromUtf16(row.first));
    return names;
}

}  // namespace corvalen
