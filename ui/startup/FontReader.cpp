#include "FontReader.h"

#include "AppResources.h"

#include <fontconfig/fontconfig.h>

#include <utility>

namespace egd {

FontReader::FontReader() {
    m_thread = std::thread([this, ready = m_applicationReady.get_future()]() mutable {
        // Qt starts its font list with the same call; made here, it finds the configuration read.
        FcInit();
        if (!ready.get())
            return;
        m_faceFound = AppResources::installFonts();
        AppResources::prepareFallbackFaces();
    });
}

FontReader::~FontReader() {
    finish();
}

void FontReader::release(bool readList) {
    if (!std::exchange(m_released, true))
        m_applicationReady.set_value(readList);
}

void FontReader::readFontList() {
    release(true);
}

bool FontReader::finish() {
    release(false);
    if (m_thread.joinable())
        m_thread.join();
    return m_faceFound;
}

} // namespace egd
