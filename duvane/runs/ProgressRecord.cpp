/*
 * Maps field indexes to the record's atomic words through the field list macro; zeroing and
 * copying both go through that mapping.
 */
#include "runs/ProgressRecord.hpp"

std::atomic<std::int32_t>* JobProgress::word(int k)
{
    switch (k) {
#define DUVANE_PROGRESS_CASE(index, name, type) \
    case index: return &name.word;
        DUVANE_PROGRESS_FIELDS(DUVANE_PROGRESS_CASE)
#undef DUVANE_PROGRESS_CASE
    }
    return nullptr;
}

const std::atomic<std::int32_t>* JobProgress::word(int k) const { return const_cast<JobProgress*>(this)->word(k); }

void JobProgress::zero()
{
    for (auto& w : *this) w.store(0, std::memory_order_relaxed);
}

void JobProgress::copyTo(void* out) const
{
    auto* bytes = static_cast<unsigned char*>(out);
    for (int k = 0; k < fields; ++k) {
        // Each word is loaded whole, but the words are not read as one snapshot.
        const std::int32_t value = word(k)->load(std::memory_order_relaxed);
        std::memcpy(bytes + 4 * k, &value, 4);
    }
}
