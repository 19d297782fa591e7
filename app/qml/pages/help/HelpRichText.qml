import QtQuick
import Corvalen

// Running text of a help article: our own Markdown as rich text, selectable with the mouse, its links
// opened in the browser (web addresses only). A screen reader reads the text without its marks.
TextEdit {
    id: richText

    required property HelpPage page
    property string markdown
    // HTML made elsewhere by the page (a caption); the Markdown's otherwise.
    property string html: page.richText(markdown, "" + Theme.accent)
    property string spoken: page.plainText(markdown)
    // Extra room between the lines of running text, in pixels (0: the font's own line spacing).
    property int extraLineSpacing: 0

    text: extraLineSpacing > 0
          ? "<div style=\"line-height:" + extraLineSpacing + "px; -qt-line-height-type:line-distance\">" + html + "</div>"
          : html
    textFormat: TextEdit.RichText
    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    color: Theme.primary
    selectionColor: Theme.alpha(Theme.accent, 0.35)
    selectedTextColor: Theme.primary
    font.pixelSize: Theme.body
    activeFocusOnTab: false
    Accessible.role: Accessible.StaticText
    Accessible.name: spoken
    onLinkActivated: (link) => page.openLink(link)

    HoverHandler {
        cursorShape: richText.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
    }
}
