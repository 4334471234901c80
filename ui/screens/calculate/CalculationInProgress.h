#pragma once

namespace egd {

// Set while a calculation runs: the keypad, delete, Calculate, Clear and the menu button ignore
// input meanwhile. A re-entrancy guard on the UI thread, not a lock.
bool isCalculating();
void setCalculating(bool calculating);

} // namespace egd
