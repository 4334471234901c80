#include "layout/LayoutCache.h"

namespace egd::math {

std::shared_ptr<const Formula> LayoutCache::find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end())
        return nullptr;
    entries_.splice(entries_.begin(), entries_, it->second);
    return it->second->second;
}

void LayoutCache::insert(const std::string& key, std::shared_ptr<const Formula> formula) {
    if (capacity_ == 0 || key.size() > maxKeyLength_)
        return;
    if (auto it = index_.find(key); it != index_.end()) {
        it->second->second = std::move(formula);
        entries_.splice(entries_.begin(), entries_, it->second);
        return;
    }
    entries_.emplace_front(key, std::move(formula));
    index_.emplace(key, entries_.begin());
    while (entries_.size() > capacity_) {
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
}

} // namespace egd::math
