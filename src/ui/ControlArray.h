#pragma once

#include <cassert>
#include <memory>
#include <vector>

namespace ui {

// Repeated controls addressed by an index from 0. Item 0 is designed; Load(i) adds
// item i as a copy of item 0 with its current properties, hidden until made visible.
template <class T> class ControlArray {
public:
    explicit ControlArray(std::unique_ptr<T> first) { Add(std::move(first)); }

    // A further designed item (not loaded).
    void Add(std::unique_ptr<T> item) {
        item->Index = static_cast<int>(items_.size());
        items_.push_back(std::move(item));
    }

    // A further designed item beside item 0, in the same parent.
    T& AddDesigned() {
        Add(std::make_unique<T>(items_.front()->widget()->parentWidget()));
        return *items_.back();
    }

    void Load([[maybe_unused]] int index) {
        assert(index == Count()); // items are loaded in ascending order
        Add(items_.front()->Clone());
    }

    T& operator[](int index) { return *items_.at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return *items_.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(items_.size()); }
    int UBound() const { return Count() - 1; }

private:
    std::vector<std::unique_ptr<T>> items_;
};

} // namespace ui
