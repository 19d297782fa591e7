// The text cursor blinks while the user works and for a while after the last key or click, then stays on, as
// the desktop's own fields do (GTK stops it after ten seconds): every blink redraws the window, which under
// software rendering keeps a twentieth of a core busy for as long as a field has the focus, however long the
// window is left alone. The blink's pace is the desktop's. GUI thread.
#pragma once

namespace corvalen::CursorBlink {

inline constexpr int kTimeoutMs = 10'000;

// From now on, for the whole process; a second call does nothing.
void limit();

}  // namespace corvalen::CursorBlink
