// IntMap: a small open-addressing hash map from int keys to values, for the lookups that run
// every frame (event keys, timer ids). Linear probing over a power-of-two table with backward-shift
// deletion, so that no tombstones build up under steady churn and no entry costs an allocation.
// Pointers to values are valid only until the next insertion or erasure.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Velorn {

template <class V>
class IntMap {
  public:
    explicit IntMap(size_t expected = 8) { Reserve(expected); }

    V* Find(int key) {
        if (size_ == 0) return nullptr;
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (!s.full) return nullptr;
            if (s.key == key) return &s.value;
        }
    }
    const V* Find(int key) const { return const_cast<IntMap*>(this)->Find(key); }

    // The value under `key`, made with V{} when it is missing.
    V& operator[](int key) {
        if (V* found = Find(key)) return *found;
        if ((size_ + 1) * 4 > slots_.size() * 3) Rehash(slots_.size() * 2);
        size_t i = Home(key);
        while (slots_[i].full)
            i = (i + 1) & mask_;
        Slot& s = slots_[i];
        s.full = true;
        s.key = key;
        s.value = V{};
        ++size_;
        return s.value;
    }

    bool Erase(int key) {
        if (size_ == 0) return false;
        size_t i = Home(key);
        for (;; i = (i + 1) & mask_) {
            if (!slots_[i].full) return false;
            if (slots_[i].key == key) break;
        }
        // Pull later entries of the probe run back over the hole, so that every entry stays
        // reachable from its home slot without tombstones.
        for (size_t j = (i + 1) & mask_; slots_[j].full; j = (j + 1) & mask_) {
            size_t home = Home(slots_[j].key);
            bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (stays) continue;
            slots_[i].key = slots_[j].key;
            slots_[i].value = std::move(slots_[j].value);
            i = j;
        }
        slots_[i].full = false;
        slots_[i].value = V{};
        --size_;
        return true;
    }

    // Erases every entry for which pred(key, value) answers true.
    template <class F>
    void EraseIf(F&& pred) {
        std::vector<int> doomed;
        for (Slot& s : slots_) {
            if (s.full && pred(s.key, s.value)) doomed.push_back(s.key);
        }
        for (int key : doomed)
            Erase(key);
    }

    void Clear() {
        for (Slot& s : slots_) {
            s.full = false;
            s.value = V{};
        }
        size_ = 0;
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    void Reserve(size_t expected) {
        size_t capacity = 8;
        while (capacity * 3 < expected * 4 + 4)
            capacity *= 2;
        if (capacity > slots_.size()) Rehash(capacity);
    }

  private:
    struct Slot {
        int key = 0;
        bool full = false;
        V value{};
    };

    size_t Home(int key) const {
        // Fibonacci hashing spreads consecutive keys (ids, enumeration values) over the table.
        return static_cast<size_t>(static_cast<uint32_t>(key) * 2654435769u >> (32 - bits_)) & mask_;
    }

    void Rehash(size_t capacity) {
        std::vector<Slot> old = std::move(slots_);
        slots_ = std::vector<Slot>(capacity);
        mask_ = capacity - 1;
        bits_ = 0;
        while ((size_t{1} << bits_) < capacity)
            ++bits_;
        size_ = 0;
        for (Slot& s : old) {
            if (!s.full) continue;
            size_t i = Home(s.key);
            while (slots_[i].full)
                i = (i + 1) & mask_;
            slots_[i].full = true;
            slots_[i].key = s.key;
            slots_[i].value = std::move(s.value);
            ++size_;
        }
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    int bits_ = 0;
    size_t size_ = 0;
};

}  // namespace Velorn
