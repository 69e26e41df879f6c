// What the control files share inside the controls layer, not part of its interface.
#pragma once

class TControl;

namespace controls_internal {

// The control that holds the mouse: a graphic control holds it through its parent's window.
// Constant-initialised, so no file's static initialisation can see it unset; hidden, so that it
// stays out of the library's exported names.
[[gnu::visibility("hidden")]] extern constinit TControl* CaptureControl;

} // namespace controls_internal
