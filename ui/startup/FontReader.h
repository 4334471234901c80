#pragma once
#include <future>
#include <thread>

namespace egd {

// Reads the system's fonts beside the rest of the start-up, on a thread of its own. The font
// configuration (its files and caches) needs no application object, so the thread starts with
// the process; Qt's font list follows once the application object exists, then the fallback
// faces of the app's face, which Qt keeps for every thread: the first screen's texts find them
// made instead of sorting every installed face themselves.
class FontReader {
public:
    FontReader();
    // Stops after the configuration when readFontList() never came, and waits.
    ~FontReader();
    FontReader(const FontReader&) = delete;
    FontReader& operator=(const FontReader&) = delete;

    // The application object exists: the thread goes on with Qt's font list. Once.
    void readFontList();
    // Waits until the thread is done; true when the app's face is there.
    bool finish();

private:
    void release(bool readList);

    std::promise<bool> m_applicationReady;
    bool m_released = false;
    bool m_faceFound = false; // written by the thread, read after it is joined
    std::thread m_thread;
};

} // namespace egd
