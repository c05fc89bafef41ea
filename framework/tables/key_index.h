// KeyIndex: the key lookup of one table's contents, from a key to the row's position. It stores no
// keys of its own: the caller answers the key at a position, so the rows' own key fields are the
// only copy. While the keys arrive in ascending order, as the ids of most tables do, it needs no
// memory at all and finds a key by binary search; the first key out of order turns it into an
// open-addressing hash index. Built once per read, then only read.
#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace Velorn {

template <class Key>
class KeyIndex {
  public:
    // Room for `count` keys without growing.
    void reserve(size_t count) {
        m_Reserve = count;
        if (!m_Ascending) Grow(count);
    }
    size_t size() const { return m_Count; }

    // The position stored for the key, or -1. keyAt(position) answers the key of that position.
    template <class K, class KeyAt>
    int Find(const K& key, const KeyAt& keyAt) const {
        if (m_Ascending) return Search(key, keyAt);
        if (m_Slots.empty()) return -1;
        const uint32_t hash = Hash(key);
        const size_t mask = m_Slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const uint64_t slot = m_Slots[i];
            if (slot == 0) return -1;
            const int position = static_cast<int>(static_cast<uint32_t>(slot) - 1);
            if (static_cast<uint32_t>(slot >> 32) == hash && keyAt(position) == key) return position;
        }
    }

    // Stores the position under the key; false (and nothing stored) when the key is there already.
    template <class K, class KeyAt>
    bool Insert(const K& key, int position, const KeyAt& keyAt) {
        if (m_Ascending) {
            if (static_cast<size_t>(position) == m_Count && (m_Count == 0 || keyAt(position - 1) < key)) {
                ++m_Count;
                return true;
            }
            if (Search(key, keyAt) >= 0) return false;
            // Out of order: from here on a hash index, holding every position so far.
            m_Ascending = false;
            Grow(std::max(m_Reserve, m_Count + 1));
            for (size_t p = 0; p < m_Count; ++p)
                Place(Hash(keyAt(static_cast<int>(p))), static_cast<int>(p));
        }
        if ((m_Count + 1) * 2 > m_Slots.size()) Grow(m_Count + 1);
        const uint32_t hash = Hash(key);
        const size_t mask = m_Slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const uint64_t slot = m_Slots[i];
            if (slot == 0) {
                m_Slots[i] = Slot(hash, position);
                ++m_Count;
                return true;
            }
            const int existing = static_cast<int>(static_cast<uint32_t>(slot) - 1);
            if (static_cast<uint32_t>(slot >> 32) == hash && keyAt(existing) == key) return false;
        }
    }

  private:
    template <class K, class KeyAt>
    int Search(const K& key, const KeyAt& keyAt) const {
        size_t lo = 0, hi = m_Count;
        while (lo < hi) {
            size_t mid = lo + (hi - lo) / 2;
            if (keyAt(static_cast<int>(mid)) < key)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo < m_Count && keyAt(static_cast<int>(lo)) == key ? static_cast<int>(lo) : -1;
    }
    static uint32_t Hash(int key) {
        // A mixer, so that ids that count up do not fill neighbouring slots.
        uint64_t x = static_cast<uint32_t>(key) * 0x9E3779B97F4A7C15ULL;
        return static_cast<uint32_t>(x >> 32);
    }
    static uint32_t Hash(std::string_view key) {
        // Eight bytes a step, each mixed in by a multiply: keys are short names, for which the
        // standard library's byte-wise hash costs more than the rest of adding a row.
        constexpr uint64_t kMix = 0x9E3779B97F4A7C15ULL;
        uint64_t h = key.size() * kMix;
        const char* p = key.data();
        size_t left = key.size();
        for (; left >= 8; p += 8, left -= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            h = (std::rotl(h, 23) ^ word) * kMix;
        }
        if (left > 0) {
            uint64_t word = 0;
            std::memcpy(&word, p, left);
            h = (std::rotl(h, 23) ^ word) * kMix;
        }
        return static_cast<uint32_t>(h ^ (h >> 29) ^ (h >> 47));
    }
    static uint64_t Slot(uint32_t hash, int position) {
        return (static_cast<uint64_t>(hash) << 32) | (static_cast<uint32_t>(position) + 1);
    }
    void Place(uint32_t hash, int position) {
        const size_t mask = m_Slots.size() - 1;
        size_t i = hash & mask;
        while (m_Slots[i] != 0)
            i = (i + 1) & mask;
        m_Slots[i] = Slot(hash, position);
    }
    // At least twice `count` slots, keeping what is stored.
    void Grow(size_t count) {
        size_t capacity = 16;
        while (capacity < count * 2)
            capacity *= 2;
        if (capacity <= m_Slots.size()) return;
        std::vector<uint64_t> old = std::move(m_Slots);
        m_Slots.assign(capacity, 0);
        for (uint64_t slot : old)
            if (slot != 0)
                Place(static_cast<uint32_t>(slot >> 32), static_cast<int>(static_cast<uint32_t>(slot) - 1));
    }

    bool m_Ascending = true;
    size_t m_Count = 0;
    size_t m_Reserve = 0;
    std::vector<uint64_t> m_Slots;
};

}  // namespace Velorn
