/*
 * Keeps entries in a list ordered by use, plus a map from key to list node. find and insert move
 * the touched node to the front, and insert evicts from the back once past capacity.
 */
#include "layout/LayoutCache.h"

namespace egd::math {

std::shared_ptr<const Formula> LayoutCache::find(const std::string& key) {
    auto it = m_index.find(key);
    if (it == m_index.end())
        return nullptr;
    // splice only relinks the node, so the iterator stored in m_index stays valid.
    m_entries.splice(m_entries.begin(), m_entries, it->second);
    return it->second->second;
}

void LayoutCache::insert(const std::string& key, std::shared_ptr<const Formula> formula) {
    if (m_capacity == 0 || key.size() > m_maxKeyLength)
        return;
    if (auto it = m_index.find(key); it != m_index.end()) {
        it->second->second = std::move(formula);
        m_entries.splice(m_entries.begin(), m_entries, it->second);
        return;
    }
    m_entries.emplace_front(key, std::move(formula));
    m_index.emplace(key, m_entries.begin());
    while (m_entries.size() > m_capacity) {
        m_index.erase(m_entries.back().first);
        m_entries.pop_back();
    }
}

} // namespace egd::math
