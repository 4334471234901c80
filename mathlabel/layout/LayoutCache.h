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
        : capacity_(capacity), maxKeyLength_(maxKeyLength) {}

    std::shared_ptr<const Formula> find(const std::string& key);
    // Texts longer than maxKeyLength are not kept: they would crowd out the formulas in use.
    void insert(const std::string& key, std::shared_ptr<const Formula> formula);
    std::size_t size() const { return entries_.size(); }

private:
    using Entry = std::pair<std::string, std::shared_ptr<const Formula>>;
    std::size_t capacity_;
    std::size_t maxKeyLength_;
    std::list<Entry> entries_; // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

} // namespace egd::math
