/*
 * Prepares the application's fonts on a background thread started by the constructor. After FcInit
 * the thread waits until release() says whether to proceed, then installs fonts and prepares
 * fallback faces. finish() releases with false if no one has, joins the thread and caches whether
 * the install succeeded.
 */
#include "FontReader.h"

#include "AppResources.h"

#include <fontconfig/fontconfig.h>

#include <utility>

namespace egd {

FontReader::FontReader() {
    std::promise<bool> faceInstalled;
    m_faceInstalled = faceInstalled.get_future();
    m_thread =
        std::thread([ready = m_applicationReady.get_future(), done = std::move(faceInstalled)]() mutable {
            // Qt starts its font list with the same call; made here, it finds the configuration read.
            FcInit();
            if (!ready.get()) {
                done.set_value(false);
                return;
            }
            const bool installed = AppResources::installFonts();
            AppResources::prepareFallbackFaces();
            done.set_value(installed);
        });
}

FontReader::~FontReader() {
    finish();
}

void FontReader::release(bool readList) {
    // The exchange makes release one-shot, since setting a promise twice throws.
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
    // The future can be read only once; later calls return the cached result.
    if (m_faceInstalled.valid())
        m_faceFound = m_faceInstalled.get();
    return m_faceFound;
}

} // namespace egd
