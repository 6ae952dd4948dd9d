// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cassert>
#include <memory>
#include <vector>

namespace ui {

template <class T>
concept HasHandlers = requires {
    typename T::Handlers;
};

// The handlers of a control array: one set for all items, each call receives the index.
template <class T> struct ArrayHandlers {};
template <HasHandlers T> struct ArrayHandlers<T> : T::Handlers {};

// Repeated controls addressed by an index from 0. Item 0 is designed; Load(i) adds
// item i as a copy of item 0 with its current properties, hidden until made visible.
// Handlers are set on the array (`txtElement.KeyPress = ...`), before or after Load.
template <class T> class ControlArray : public ArrayHandlers<T> {
public:
    // Item i is named `name`_i, so tests and accessibility tools find it.
    ControlArray(QString name, std::unique_ptr<T> first) : ControlArray(std::move(name)) {
        Add(std::move(first));
    }
    // An array whose item 0 is added later, as a menu table does.
    explicit ControlArray(QString name) : name_(std::move(name)) {}

    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    void Add(std::unique_ptr<T> item) {
        if constexpr (HasHandlers<T>)
            item->CallHandlersOf(*this);
        item->Index = static_cast<int>(items_.size());
        item->SetName(name_ + QLatin1Char('_') + QString::number(item->Index));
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
    QString name_;
    std::vector<std::unique_ptr<T>> items_;
};

} // namespace ui
