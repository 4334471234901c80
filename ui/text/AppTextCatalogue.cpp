/*
 * Keeps the one current catalogue behind a mutex; each reader gets its own shared_ptr, so a
 * catalogue replaced by setTextLookup stays alive for as long as a running calculation still holds
 * it.
 */
#include "AppTextCatalogue.h"

#include <mutex>
#include <utility>

namespace egd::AppTextCatalogue {
namespace {

struct Holder {
    std::mutex mutex;
    std::shared_ptr<const TextCatalogue> catalogue = std::make_shared<const TextCatalogue>();
};

Holder& holder() {
    static Holder instance;
    return instance;
}

} // namespace

void setTextLookup(TextLookup lookup) {
    // Built before the lock is taken, so only the pointer swap runs under it.
    auto catalogue = std::make_shared<const TextCatalogue>(std::move(lookup));
    Holder& h = holder();
    const std::lock_guard<std::mutex> lock(h.mutex);
    h.catalogue = std::move(catalogue);
}

std::shared_ptr<const TextCatalogue> current() {
    Holder& h = holder();
    const std::lock_guard<std::mutex> lock(h.mutex);
    return h.catalogue;
}

} // namespace egd::AppTextCatalogue
