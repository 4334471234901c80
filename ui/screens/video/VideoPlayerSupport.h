#pragma once

namespace egd {

// What the embedded video players (Qt WebEngine) need from the application before they load,
// without loading the web engine itself: with OpenGL the player draws into the window's context,
// so that context must share with one made before the first window. A process that never shows
// a player pays for one OpenGL context at most, and none with the software scene graph.
namespace VideoPlayerSupport {

// Before the application object exists.
void prepareBeforeApplication();
// After the scene graph's backend is chosen, before the first window; nothing unless the window
// draws with OpenGL.
void prepareAfterApplication();

} // namespace VideoPlayerSupport
} // namespace egd
