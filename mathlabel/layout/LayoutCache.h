#pragma once
// A bounded least-recently-used cache of typeset formulas, keyed by the LaTeX text and style.
// Layouts do not depend on the font size (sizes scale linearly), so one entry serves every size.
// Not locked: the owner serialises access.
#include "layout/Formula.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace egd::math {

class LayoutCache {
public:
    explicit LayoutCache(std::size_t capacity = 256, std::size_t maxKeyLength = 20000)
        : m_capacity(capacity), m_maxKeyLength(maxKeyLength) {}

    std::shared_ptr<const Formula> find(const std::string& key);
    // Texts longer than maxKeyLength are not kept: they would crowd out the formulas in use.
    void insert(const std::string& key, std::shared_ptr<const Formula> formula);
    std::size_t size() const { return m_entries.size(); }

private:
    using Entry = std::pair<std::string, std::shared_ptr<const Formula>>;
    std::size_t m_capacity;
    std::size_t m_maxKeyLength;
    std::list<Entry> m_entries; // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> m_index;
};

} // namespace egd::math
