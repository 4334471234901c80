#pragma once

namespace egd {

// What the embedded video players (Qt WebEngine) need from the application before they load,
// without loading the web engine itself: the player draws into the window's OpenGL context, so
// that context must share with one made before the first window. A process that never shows a
// player pays for one small OpenGL context at most.
namespace VideoPlayerSupport {

// Before the application object exists.
void prepareBeforeApplication();
// Right after it exists, before the first window; nothing where OpenGL is not available.
void prepareAfterApplication();

} // namespace VideoPlayerSupport
} // namespace egd
